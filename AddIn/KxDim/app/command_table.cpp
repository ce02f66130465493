// KxDim.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its seven commands in registration order; its replace reactor lives from the
// load to the unload.
#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/app/menu_dialog.h"
#include "AddIn/KxDim/chain/dim_make_command.h"
#include "AddIn/KxDim/edit/route_length_change.h"
#include "AddIn/KxDim/edit/text_move.h"
#include "AddIn/KxDim/edit/xline_align.h"
#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/KxDim/links/dim_replace.h"
#include "AddIn/KxDim/settings/dim_setting_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
constexpr char kFile[] = "AddIn/KxDim/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"TESSAL", L"KX_DIM_DIALOG", kModal, &kxdim::DimDialog_Command, "", 0},
    {L"TESSAL", L"KX_DIM_MAKE", kModal, &kxdim::DimMake_Command, "", 0},
    {L"TESSAL", L"KX_DIM_MOVE", kPickSet, &kxdim::DimMove_Command, "", 0},
    {L"TESSAL", L"KX_DIM_EDITTEXT", kModal, &kxdim::DimEditText_Command, "", 0},
    {L"TESSAL", L"KX_DIM_EDITXLINE", kModal, &kxdim::DimEditXLine_Command, "", 0},
    {L"TESSAL", L"KX_DIM_CONFIG", kModal, &kxdim::DimConfig_Command, "", 0},
    {L"TESSAL", L"KX_DIM_HANDLE", kModal, &kxdim::DimHandle_Command, "", 0},
};

// The block-replace reactor lives as long as the add-in is loaded.
bool RegisterDimReplaceAtLoad(void* /*appId*/)
{
    kxdim::RegisterDimReplace();
    return true;
}

const AddInHooks kHooks = {.load = &RegisterDimReplaceAtLoad, .unload = &kxdim::UnregisterDimReplace};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the texts live in their own file.
    static const AddInPolicy policy = {
        .moduleName = L"KxDim.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = kxdim::DimTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
