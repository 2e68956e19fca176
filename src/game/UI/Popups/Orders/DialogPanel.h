#pragma once

#include "engine/core/Event.h"
#include "game/Configs/DialogsConfig.h"
#include "game/UI/Framework/PopupPanel.h"

#include <functional>

namespace tuckaway {

class Button;
class CharactersConfig;
class Image;
class Text;

/// A character speaks, a word at a time and a line to a tap. No screen opens it yet; whoever does also shows and
/// hides it.
class DialogPanel final : public PopupPanel {
public:
    DialogPanel(IPopupAnimatable& popupAnimatable, CharactersConfig& charactersConfig);

    void Describe(Fields& fields) override;

    Task<> Init(DialogConfig dialogConfig, std::function<void()> callback);
    /// Stops short when the panel is hidden.
    Task<> ShowDialog(int dialogId);
    void OnContinueClick();
    void OnSkipClick() { Complete(); }
    void Complete();

    /// Before the callback.
    Event<> OnComplete;

private:
    void OnCreated() override;

    const CharactersConfig& _charactersConfig;

    Ref<Text> _dialogTxt;
    Ref<Image> _characterImage;
    Ref<Button> _skipBtn;
    Ref<Button> _continueBtn;

    DialogConfig _dialogConfig;
    int _currDialogId = 0;
    bool _isLock = false;
    std::function<void()> _callback;
};

}  // namespace tuckaway
