/*
 * Keeps channels, permissions and scheduled notifications in one state, which is loaded once at
 * the start. Each change is made in memory first and then the whole state is saved.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/Options.h"

namespace tuckaway {

void DesktopNotifications::Scheduled::Describe(Fields& fields)
{
    fields("channel", channelId);
    fields("fireTime", fireTime);
    fields("title", title);
    fields("text", text);
    fields("smallIcon", smallIcon);
    fields("largeIcon", largeIcon);
}

void DesktopNotifications::Channel::Describe(Fields& fields)
{
    fields("id", id);
    fields("name", name);
    fields("description", description);
    fields("importance", importance);
}

void DesktopNotifications::State::Describe(Fields& fields)
{
    fields("permissions", permissions);
    fields("channels", channels);
    fields("scheduled", scheduled);
}

// The file is declared before the state, so it is ready when the state is loaded from it.
DesktopNotifications::DesktopNotifications(const Options& options)
    : _file(options.dataDir / "notifications.json"), _state(_file.Load<State>().value_or(State{}))
{}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel)
{
    // Registering a known id replaces its channel and moves it to the end: a, b and then a again
    // leaves b, a.
    std::erase_if(_state.channels, [&](const Channel& known) { return known.id == channel.id; });
    _state.channels.push_back({channel});
    _file.Save(_state);
}

void DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channelId)
{
    _state.scheduled.push_back({notification, channelId});
    _file.Save(_state);
}

void DesktopNotifications::CancelAll()
{
    // Channels and permissions outlive this.
    _state.scheduled.clear();
    _file.Save(_state);
}

void DesktopNotifications::RequestPermission(const std::string& permission)
{
    // A set, so asking twice keeps one entry.
    _state.permissions.insert(permission);
    _file.Save(_state);
}

}  // namespace tuckaway
