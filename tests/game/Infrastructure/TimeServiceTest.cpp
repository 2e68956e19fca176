/*
 * Checks how the game's clock is set from a time server's one-line answer and what it falls back
 * on when there is none. A loopback server plays the time server; Serve and Answer put its address
 * in the options, so they come before the launch. A test then awaits InitializeTime and compares
 * the service's clock with the answer or with the device clock of the fixture. The bounds for a
 * believable answer are tested on ParseAnswer alone, without a game.
 */
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LoopbackServer.h"
#include "support/InfrastructureTest.h"

#include <sys/socket.h>

namespace tuckaway {

/// So that a failed expectation shows the time rather than its bytes.
inline void PrintTo(DateTime time, std::ostream* out)
{
    *out << fmt::format("{}", time);
}

namespace {

using testing::ElementsAre;

// A well-formed answer for 12:00:00 on 1 March 2026; the year has two digits.
constexpr const char* MarchAnswer = "\n61100 26-03-01 12:00:00 00 0 0 512.3 UTC *\n";

class TimeServiceTest : public InfrastructureTest {
protected:
    void Serve(LoopbackServer::Handler handler)
    {
        server.emplace(std::move(handler));
        options.daytime = {LoopbackServer::Host, server->Port()};
    }

    void Answer(std::string text)
    {
        // The text is copied into the handler, which runs after this method has returned.
        Serve([text](int socket) { LoopbackServer::Send(socket, text); });
    }

    TimeService& Time() { return Get<TimeService>(); }
    double SecondsSince(DateTime moment) { return (Time().UtcNow() - moment).TotalSeconds(); }

    // Launches the game itself, so the server and options must be ready before the call. A failed
    // query logs one error, raises no event and leaves the service on the device clock.
    void ExpectTheQueryToFail()
    {
        Launch();
        // Starts after the launch, so that errors logged while launching are not counted.
        const Log::Capture log;
        Time().OnInitialized.Subscribe(&listener, [] { ADD_FAILURE(); });
        Await(Time().InitializeTime());
        EXPECT_THAT(log.errors, ElementsAre("ERROR TAKE SERVER TIME"));
        EXPECT_FALSE(Time().Initialized());
        EXPECT_NEAR(SecondsSince(time.UtcNow()), 0, 1e-5);
    }

    std::optional<LoopbackServer> server;
    Object listener;
};

TEST_F(TimeServiceTest, IsTheAnswerPlusTheTimeSinceIt)
{
    Answer(MarchAnswer);
    Launch();
    int raised = 0;
    Time().OnInitialized.Subscribe(&listener, [&] { ++raised; });
    // Time that passes before the query must go into the start time and not into the current time.
    time.Advance(100);
    const double runningTime = Clock::RealTime();

    const Task<> query = Time().InitializeTime();
    EXPECT_FALSE(Time().Initialized()) << "the answer is taken on a later frame";
    Away(1);
    Step();

    EXPECT_EQ(raised, 1);
    // The hour away and the single frame are added to the answer, although the service was not yet
    // initialized when the hour began.
    EXPECT_NEAR(SecondsSince(DateTime(2026, 3, 1, 12)), 3600 + FrameTime, 1e-5);
    // The start is the answer less the running time at the query: after exactly 100 seconds of
    // running it would be 11:58:20.
    EXPECT_NEAR((DateTime(2026, 3, 1, 12) - Time().UtcStartTime()).TotalSeconds(), runningTime, 1e-5);
}

TEST_F(TimeServiceTest, TheBuiltInServerAnswersFromTheDeviceClock)
{
    Launch();
    time.SetUtcNow(DateTime(2031, 12, 31, 23, 59, 7));
    // UtcNow does not read the device clock afresh on each call; the new date arrives with the
    // query below.
    EXPECT_EQ(Time().UtcNow().Year(), 2026) << "setting the device's clock alone moves nothing";

    Await(Time().InitializeTime());

    EXPECT_TRUE(Time().Initialized());
    EXPECT_NEAR(SecondsSince(time.UtcNow()), 0, 1e-5);
}

TEST_F(TimeServiceTest, RubbishFails)
{
    // The last entry is a good answer followed by 1024 spaces, so its length alone makes it fail.
    for (const std::string& answer : std::vector<std::string>{
             "", "\n60735 25-03-01 12:00:0", "Saturday, March 1, 2025 12:00:00-UTC", "\n60735 25-02-30 12:00:00 ",
             "\n60735 25-03-01 25:00:00 ", "\n60735 25-03-01T12:00:00 ", MarchAnswer + std::string(1024, ' ')}) {
        SCOPED_TRACE(answer);
        Answer(answer);
        ExpectTheQueryToFail();
    }
}

// An answer counts from 2026-01-01 00:00:00, that moment included, up to 366 days after the
// device's time. For a device at 2026-03-17 10:00:00 the last one taken is 2027-03-18 10:00:00,
// and a second later gives none. With a device in 1970 the 366 days run from the start of 2026, so
// 2027-01-02 00:00:01 is one second too late.
TEST(TimeServiceAnswerTest, AnAnswerThatCannotBeThePresentIsNone)
{
    const DateTime device(2026, 3, 17, 10);
    const std::optional<DateTime> none;
    const struct {
        const char* answer;
        DateTime device;
        std::optional<DateTime> taken;
    } cases[] = {
        {"70-01-01 00:00:00", device, none},  // The epoch: before the source, not fifty years on.
        {"99-12-31 23:59:59", device, none},
        {"68-01-19 03:14:08", device, none},  // The last year read as 20yy, decades ahead of the device.
        {"25-12-31 23:59:59", device, none},
        {"26-01-01 00:00:00", device, DateTime(2026, 1, 1)},
        {"26-03-17 09:00:00", device, DateTime(2026, 3, 17, 9)},
        {"27-03-18 10:00:00", device, DateTime(2027, 3, 18, 10)},  // A device set a year behind.
        {"27-03-18 10:00:01", device, none},
        {"26-06-01 12:00:00", DateTime(1970, 1, 1), DateTime(2026, 6, 1, 12)},  // A device that lost its clock.
        {"27-01-02 00:00:01", DateTime(1970, 1, 1), none},
        {"26-13-01 00:00:00", device, none},
        {"26-02-29 00:00:00", device, none},
        {"2026-03-17 10:00", device, none},
    };
    for (const auto& [answer, deviceNow, taken] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(TimeService::ParseAnswer(std::string("\n61116 ") + answer + " 00 0 0 0.0 UTC *\n", deviceNow), taken);
    }
}

// The answer is well formed, so this shows that a time refused by the bounds ends like any failed
// query.
TEST_F(TimeServiceTest, AnAnswerFromBeforeTheSourceKeepsTheDeviceClock)
{
    Answer("\n40587 70-01-01 00:00:00 00 0 0 0.0 UTC *\n");
    ExpectTheQueryToFail();
}

TEST_F(TimeServiceTest, ARefusalFails)
{
    Answer(MarchAnswer);
    // The options keep the port, where nothing listens any longer.
    server.reset();
    ExpectTheQueryToFail();
}

TEST_F(TimeServiceTest, ASilentServerIsGivenUpAfterThreeSeconds)
{
    Serve([](int socket) {
        char byte = 0;
        // The client sends nothing, so this blocks until it hangs up. Returning at once would
        // close the connection, which is an empty answer and not silence.
        recv(socket, &byte, 1, 0);
    });
    // Measured in real time, because the wait is on a real socket and the fixture's clock does not
    // follow it. The upper limit leaves room for the launch, which is timed as well.
    const auto start = std::chrono::steady_clock::now();
    ExpectTheQueryToFail();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 3);
    EXPECT_LT(waited, 10);
}

TEST_F(TimeServiceTest, AFailureAfterASuccessReturnsToTheDeviceClockAndStaysInitialized)
{
    Answer(MarchAnswer);
    Launch();
    Await(Time().InitializeTime());
    // The second query fails after a good one: the March time is dropped for the device clock, but
    // Initialized stays true.
    Get<DesktopDevice>().SetReachable(false);
    const Log::Capture log;

    Await(Time().InitializeTime());

    EXPECT_TRUE(Time().Initialized());
    EXPECT_NEAR(SecondsSince(time.UtcNow()), 0, 1e-5);
}

TEST_F(TimeServiceTest, OfflineOnlyARealCheckRaisesNoConnection)
{
    options.offline = true;
    Launch();
    int raised = 0;
    Time().NoConnection.Subscribe(&listener, [&] { ++raised; });

    // Both calls answer false. With true the check is silent; with false it also raises
    // NoConnection.
    EXPECT_FALSE(Time().CheckConnect(true));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Time().CheckConnect(false));
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace tuckaway
