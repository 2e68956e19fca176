/*
 * Shows the terms window and holds the flow until it is accepted. DoStep passes over the window if
 * an answer is already on record, while ShowGdprUI makes no such check and opens it regardless.
 * Both end in the same stored task, so at most one window is open at a time.
 */
#include "game/Infrastructure/Consent/GdprStep.h"

#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/Infrastructure/Consent/ConsentLog.h"
#include "game/Infrastructure/Consent/GDPRWindowController.h"
#include "game/Infrastructure/Consent/UserConsentContext.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"
#include "platform/Device.h"

namespace tuckaway {

GdprStep::GdprStep(const UserConsentSettings& settings, UserConsentContext& context, SceneManager& scenes,
                   const IDevice& device)
    : _settings(settings), _context(context), _scenes(scenes), _device(device)
{}

Task<> GdprStep::DoStep()
{
    ConsentLog::Info("Gdpr step started");
    if (_context.GdprEverAnswered()) {
        ConsentLog::Info("Found GDPR consent, skip the step.");
        co_return;
    }
    ConsentLog::Info("No GDPR consent yet, starting the own-window flow.");
    co_await ShowGdprUI();
}

Task<> GdprStep::ShowGdprUI()
{
    // A finished or never started task counts as not running, so a call after acceptance opens a
    // new window.
    if (!_window.IsRunning()) {
        _window = RunWindow();
    }
    return _window;
}

Task<> GdprStep::RunWindow()
{
    ConsentLog::Info("Android lang: {}", _device.Language());
    const Ref<GDPRWindowController> window =
        _scenes.Persistent().Instantiate<GDPRWindowController>(_settings.gdprWindow);
    window->Initialize(_settings);
    ConsentLog::Info("GDPR window is shown! Wait for confirmation");

    co_await Until([window] { return window->IsAccepted(); });
    // The answer is recorded before the window goes, and the window must last until here because
    // the wait above keeps reading it.
    _context.SetGdprConsent();
    ConsentLog::Info("GDPR consent received!");
    window->GetNode().Destroy();
}

}  // namespace tuckaway
