#include "game/UI/Popups/Orders/DialogPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Helpers/LocalizationHelper.h"

namespace tuckaway {
namespace {

constexpr float SecondsPerWord = 0.05f;

}  // namespace

DialogPanel::DialogPanel(IPopupAnimatable& popupAnimatable, CharactersConfig& charactersConfig)
    : PopupPanel(popupAnimatable), _charactersConfig(charactersConfig)
{}

void DialogPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_dialogTxt", _dialogTxt);
    fields("_characterImage", _characterImage);
    fields("_skipBtn", _skipBtn);
    fields("_continueBtn", _continueBtn);
}

void DialogPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _skipBtn->Clicked.Subscribe(this, &DialogPanel::OnSkipClick);
    _continueBtn->Clicked.Subscribe(this, &DialogPanel::OnContinueClick);
}

Task<> DialogPanel::Init(DialogConfig dialogConfig, std::function<void()> callback)
{
    _dialogConfig = std::move(dialogConfig);
    _callback = std::move(callback);
    _currDialogId = 0;
    _characterImage->SetSprite(_charactersConfig.GetCharacterSprite(_dialogConfig.CharacterId));
    // An empty dialog completes at once, so the callback still runs; in ShowDialog(0) the at()
    // call would throw.
    if (_dialogConfig.DialogIds.empty()) {
        Log::Error("EMPTY DIALOG FOR {}", _dialogConfig.CharacterId);
        Complete();
        co_return;
    }
    co_await ShowDialog(0);
}

Task<> DialogPanel::ShowDialog(int dialogId)
{
    const std::string line = LocalizationHelper::GetText(_dialogConfig.DialogIds.at(dialogId));
    _isLock = true;
    _continueBtn->GetNode().SetActive(false);

    std::string spoken;
    // One word is added every 0.05 seconds, so ten words take about half a second.
    for (const std::string& word : Split(Trim(line), ' ')) {
        // No space after the last word: it would push a centred line aside, after a "！" where no space belongs.
        spoken += spoken.empty() ? word : ' ' + word;
        _dialogTxt->SetText(spoken);
        co_await Delay(SecondsPerWord);
        // A hidden panel ends the typing, but the lines after the loop still run, so the button
        // and the lock are released either way.
        if (!IsActive()) {
            break;
        }
    }

    _continueBtn->GetNode().SetActive(true);
    _isLock = false;
}

void DialogPanel::OnContinueClick()
{
    if (_isLock) {
        return;
    }
    // With three lines, two taps move the index to 1 and 2, and the third makes it 3 and
    // completes.
    if (++_currDialogId < std::ssize(_dialogConfig.DialogIds)) {
        ShowDialog(_currDialogId);
    } else {
        Complete();
    }
}

void DialogPanel::Complete()
{
    OnComplete.Raise();
    // A copy, since the callback may start the next dialog.
    if (const auto callback = _callback) {
        callback();
    }
}

TUCKAWAY_COMPONENT(DialogPanel);

}  // namespace tuckaway
