/*
 * Keeps the dialog in the text widget itself and adds each new line to what is shown there, or
 * replaces it if that is blank. The first frame empties the widget, so lines added earlier are
 * lost.
 */
#include "game/Scenery/CharacterStylization/IntroDialog.h"

#include "engine/core/Strings.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void IntroDialog::Describe(Fields& fields)
{
    fields("_text", _text);
}

void IntroDialog::UpdateDialog(const std::string& txt)
{
    const std::string& shown = _text->GetText();
    _text->SetText(Trim(shown).empty() ? txt : shown + '\n' + txt);
}

void IntroDialog::OnFirstFrame()
{
    _text->SetText({});
}

TUCKAWAY_COMPONENT(IntroDialog);

}  // namespace tuckaway
