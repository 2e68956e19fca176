/*
 * Finds a dialogue by its id in the authored list, and logs an error when the id is unknown.
 */
#include "game/Configs/DialogsConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void DialogConfig::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("CharacterId", CharacterId);
    fields("DialogIds", DialogIds);
}

void DialogsConfig::Describe(Fields& fields)
{
    fields("_dialogs", _dialogs);
}

const DialogConfig* DialogsConfig::GetDialogConfigById(int id) const
{
    const DialogConfig* dialog = FindFirst(_dialogs, &DialogConfig::Id, id);
    if (!dialog) {
        Log::Error("CANT FIND DIALOG WITH ID {}", id);
    }
    // Null after the error, otherwise a pointer into _dialogs that the caller does not own.
    return dialog;
}

}  // namespace tuckaway
