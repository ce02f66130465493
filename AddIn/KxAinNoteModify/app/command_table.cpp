// KxAinNoteModify.arx's record on the add-in frame: it loads with or without Tarvo.arx (the steps
// that need it are then skipped), keeps the main settings file's path, chooses a language module
// and registers its five commands in group KXADDIN, in this order; the unload destroys the palette.
#include "AddIn/KxAinNoteModify/app/note_edit_state.h"
#include "AddIn/KxAinNoteModify/commands/delete_package.h"
#include "AddIn/KxAinNoteModify/commands/note_operations.h"
#include "AddIn/KxAinNoteModify/palette/note_palette.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr wchar_t kGroup[] = L"KXADDIN";
constexpr unsigned kPickSet = 2;
constexpr char kFile[] = "AddIn/KxAinNoteModify/app/command_table.cpp";

// A palette that cannot be made ends the command quietly.
void NoteModifyCommand()
{
    (void)kxnotemodify::ShowNotePalette();
}

// The palette goes before the commands are taken back, and the state with it.
void Unload()
{
    kxnotemodify::DestroyNotePalette();
    kxnotemodify::ResetNoteState();
}

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_AIN_NOTEMODIFY", kPickSet, &NoteModifyCommand, "", 0},
    {kGroup, L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE", kPickSet, &kxnotemodify::ChangeNoteCommand, "",
     0},
    {kGroup, L"KX_AIN_NOTEMODIFY_PACKAGECHANGE", kPickSet, &kxnotemodify::PackageChangeCommand, "",
     0},
    {kGroup, L"KX_AIN_NOTEMODIFY_ADDITION", kPickSet, &kxnotemodify::AddNotesCommand, "", 0},
    {kGroup, L"KX_AIN_NOTEMODIFY_DELETE", kPickSet, &kxnotemodify::DeleteNoteCommand, "", 0},
};

const AddInHooks kHooks = {.unload = &Unload};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxAinNoteModify.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
