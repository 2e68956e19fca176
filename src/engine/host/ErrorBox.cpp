/*
 * Shows SDL's simple error box with no parent window, and turns SDL's zero for success into true.
 */
#include "engine/host/ErrorBox.h"

#include <SDL.h>

namespace tuckaway {

bool ShowErrorBox(const std::string& title, const std::string& text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace tuckaway
