#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class Canvas;
class DesktopBrowser;

/// A page of text that shows when its link is opened.
class PageScreen final : public Component {
public:
    explicit PageScreen(DesktopBrowser& browser) : _browser(browser) {}

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    DesktopBrowser& _browser;
    std::string _link;
    Ref<Canvas> _canvas;
    Ref<Button> _closeButton;
};

}  // namespace tuckaway
