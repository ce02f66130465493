// OWireBundle.arx's record on the add-in frame, the customer build of the multiple-wiring add-in:
// it refuses to load without Tarvo.arx and its KXAddinGetIniFile and registers its eight commands
// in table order; its texts are its own, so it chooses no language module and adds no menu.
#include "AddIn/OWireBundle/commands/note_commands.h"
#include "AddIn/OWireBundle/commands/set_commands.h"
#include "AddIn/OWireBundle/palette/main_dialog.h"
#include "AddIn/WireBundle/common/check_dialog.h"
#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/OWireBundle/app/command_table.cpp";

void CheckAtt_Command()
{
    // The typed check has no colour setting of its own: it marks with colour index 0.
    wirebundle::CheckTrunkNumbers(wirebundle::BuildKind::Customer, 0, true);
}

void RecoverColor_Command()
{
    wirebundle::RecoverMarkedColors(wirebundle::BuildKind::Customer);
}

constexpr FrameCommand kCommands[] = {
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE", kTransparentPickSet, &owirebundle::PatternEditorCommand,
     "", 0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_AUTOSET", kTransparentPickSet, &owirebundle::AutoSetCommand,
     "", 0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_MANUALSET", kTransparentPickSet,
     &owirebundle::ManualSetCommand, "", 0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_DRAWNOTE", kTransparentPickSet, &owirebundle::DrawNoteCommand,
     "", 0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_LOCATE", kTransparentPickSet, &owirebundle::LocateCommand, "",
     0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_CHECKATT", kTransparentPickSet, &CheckAtt_Command, "", 0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_RECOVERCOLOR", kTransparentPickSet, &RecoverColor_Command, "",
     0},
    {L"OWIREBUNDLE", L"KX_OWIREBUNDLE_LIST", kTransparentPickSet, &owirebundle::ListCommand, "", 0},
};

void Unload()
{
    wirebundle::ReleaseCheckDialog();
    owirebundle::DestroyPatternEditor();
    owirebundle::ReleaseNote();
}

const AddInHooks kHooks = {.unload = &Unload};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"OWireBundle.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule =
            wirebundle::BuildTraitsOf(wirebundle::BuildKind::Customer).choosesLanguage,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
