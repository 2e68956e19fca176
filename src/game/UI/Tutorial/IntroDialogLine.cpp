/*
 * Types a localized line into its text one word at a time, in a coroutine that Activate starts and
 * does not wait for. Deactivate ends the typing by switching the node off, which the loop checks
 * after each pause.
 */
#include "game/UI/Tutorial/IntroDialogLine.h"

#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"

namespace tuckaway {

namespace {

constexpr float TypingFontSize = 46;
constexpr float WordDelay = 0.05f;

}  // namespace

void IntroDialogLine::Describe(Fields& fields)
{
    fields.Optional("_dialogTxt", _dialogTxt);
    fields("_textId", _textId);
}

void IntroDialogLine::SetFontSize(float size)
{
    _dialogTxt->SetColor({0.5f, 0.5f, 0.5f, 1});
    _dialogTxt->SetFontSize(size);
}

Task<> IntroDialogLine::Type()
{
    // Without a text there is nothing to type, and the node is left as it was.
    if (!_dialogTxt) {
        co_return;
    }
    const std::string line = LocalizationHelper::GetText(_textId);
    _dialogTxt->SetText({});
    _dialogTxt->SetFontSize(TypingFontSize);
    GetNode().SetActive(true);
    for (const auto& word : Split(Trim(line), ' ')) {
        // "Hello my friend" shows as "Hello", then "Hello my", then the whole line, with 0.05
        // seconds after each step.
        const std::string& spoken = _dialogTxt->GetText();
        _dialogTxt->SetText(spoken.empty() ? word : fmt::format("{} {}", spoken, word));
        co_await Delay(WordDelay);
        if (!GetNode().IsActive()) {
            break;
        }
    }
}

TUCKAWAY_COMPONENT(IntroDialogLine);

}  // namespace tuckaway
