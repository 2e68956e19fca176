/*
 * Shows the page when the browser opens exactly its link, and hides it on the close button.
 * Opening any other link hides it too, so pages with different links replace one another.
 */
#include "platform/desktop/screens/PageScreen.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/DesktopBrowser.h"

namespace tuckaway {

void PageScreen::Describe(Fields& fields)
{
    fields("_link", _link);
    fields("_canvas", _canvas);
    fields("_closeButton", _closeButton);
}

void PageScreen::OnCreated()
{
    _browser.Opened.Subscribe(this, [this](const std::string& link) { _canvas->SetEnabled(link == _link); });
    _closeButton->Clicked.Subscribe(this, [this] { _canvas->SetEnabled(false); });
}

TUCKAWAY_COMPONENT(PageScreen);

}  // namespace tuckaway
