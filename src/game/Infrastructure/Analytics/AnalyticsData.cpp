/*
 * Counts play time and three kinds of events, and gathers their changes into few announcements. A
 * counter change only sets a flag; Update, given the length of a frame, turns the flag into one
 * `Changed` event.
 */
#include "game/Infrastructure/Analytics/AnalyticsData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void AnalyticsSaveData::Describe(Fields& fields)
{
    SavedNumber(fields, "PlaySeconds", PlaySeconds, "saved seconds");
    SavedNumber(fields, "DailyCompleteCount", DailyCompleteCount);
    SavedNumber(fields, "OrdersCompleteCount", OrdersCompleteCount);
    SavedNumber(fields, "LevelsStarted", LevelsStarted);
}

void AnalyticsData::AddCounter(AnalyticsSaveDataType type)
{
    switch (type) {
    case AnalyticsSaveDataType::DailyCompleteCount:
        AddToCount(Data.DailyCompleteCount, 1);
        break;
    case AnalyticsSaveDataType::OrdersCompleteCount:
        AddToCount(Data.OrdersCompleteCount, 1);
        break;
    case AnalyticsSaveDataType::LevelsStarted:
        AddToCount(Data.LevelsStarted, 1);
        break;
    }
    _innerChange = true;
}

void AnalyticsData::SetCounter(AnalyticsSaveDataType type, int count)
{
    if (type == AnalyticsSaveDataType::LevelsStarted) {
        Data.LevelsStarted = count;
        _innerChange = true;
    }
}

void AnalyticsData::Update(float deltaTime)
{
    // After some dozens of hours a frame is less than the float can add, so what it could not take is carried over.
    const float before = Data.PlaySeconds;
    // At 131072 seconds floats lie 1/64 apart. A frame of 0.007 is less than half of that and adds
    // nothing, so it is carried; the next adds 0.014, which rounds up to 0.0156 and leaves -0.0016
    // to carry.
    _uncountedSeconds += deltaTime;
    Data.PlaySeconds += _uncountedSeconds;
    _uncountedSeconds -= Data.PlaySeconds - before;

    _sendSeconds += deltaTime;
    // The timer also runs while nothing changes, so the first change after a quiet second is
    // announced by the next update.
    if (_sendSeconds > 1 && _innerChange) {
        _sendSeconds = 0;
        _innerChange = false;
        Changed.Raise(true);
    }
}

}  // namespace tuckaway
