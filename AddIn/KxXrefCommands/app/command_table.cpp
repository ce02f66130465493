// KxXrefCommands.arx's record on the add-in frame: it refuses to load, silently, without
// Tarvo.arx and its KXAddinGetIniFile; its seven commands go into the group KXADDIN, which other
// add-ins share, so the unload removes them one by one.
#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/apply/apply_layer_sets.h"
#include "AddIn/KxXrefCommands/extract/extraction.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"
#include "AddIn/KxXrefCommands/marks/origin_mark.h"
#include "AddIn/KxXrefCommands/overlay/overlay_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr wchar_t kGroup[] = L"KXADDIN";
constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
constexpr unsigned kSession = 0x200000;  // runs in the application context
constexpr char kFile[] = "AddIn/KxXrefCommands/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_XREFMARK", kPickSet, &kxxref::XrefMark_Command, "", 0},
    {kGroup, L"KX_XREFATTACH", kPickSet, &kxxref::XrefAttach_Command, "", 0},
    {kGroup, L"KX_XREFLAYER", kPickSet, &kxxref::XrefGroupLayer_Command, "", 0},
    {kGroup, L"KX_XREFGROUPLAYER", kPickSet, &kxxref::XrefGroupLayer_Command, "", 0},
    {kGroup, L"KX_XREF_EXTRACT", kModal, &kxxref::XrefExtract_Command, "", 0},
    {kGroup, L"KX_XREF_CREATENEW", kSession, &kxxref::XrefCreateNew_Command, "", 0},
    {kGroup, L"KX_XREF_ENTCHANGE", kModal, &kxxref::XrefEntChange_Command, "", 0},
};

// The dialogs and the hand-over data go before the module's code does.
void ForgetModuleState()
{
    kxxref::CloseOverlayDialog();
    kxxref::CloseLayerSetDialog();
    kxxref::ResetHandOver();
}

const AddInHooks kHooks = {.unload = &ForgetModuleState};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxXrefCommands.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
