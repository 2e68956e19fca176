/*
 * Declares the list of dialogues, each with an id, a speaker and its lines, and a lookup by id.
 */
#pragma once

#include "game/Core/CharacterId.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct DialogConfig {
    int Id = 0;
    // The type is qualified because the member has the same name and hides it inside the struct.
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// The text keys of the lines, in order.
    std::vector<std::string> DialogIds;

    void Describe(Fields& fields);
};

/// What the characters say.
class DialogsConfig final {
public:
    DialogsConfig() = default;
    explicit DialogsConfig(std::vector<DialogConfig> dialogs) : _dialogs(std::move(dialogs)) {}

    void Describe(Fields& fields);

    const std::vector<DialogConfig>& Dialogs() const { return _dialogs; }
    const DialogConfig* GetDialogConfigById(int id) const;

private:
    std::vector<DialogConfig> _dialogs;
};

}  // namespace tuckaway
