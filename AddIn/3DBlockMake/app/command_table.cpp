// 3DBlockMake.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeping the
// main settings file's path when Tarvo.arx gives it; its eight modal commands of group
// BLOCKCREATE in registration order; the palette and the module's values go at unload.
#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/build/block_build.h"
#include "AddIn/3DBlockMake/palette/palette_commands.h"
#include "AddIn/3DBlockMake/points/point_store.h"
#include "AddIn/3DBlockMake/ui/point_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr wchar_t kGroup[] = L"BLOCKCREATE";
constexpr char kFile[] = "AddIn/3DBlockMake/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_3DBLOCKMAKE", kModal, &block3d::Command3DBlockMake, "", 0},
    {kGroup, L"KX_3DBC_01", kModal, &block3d::Command3DBC01, "", 0},
    {kGroup, L"KX_3DAS_01", kModal, &block3d::Command3DAS01, "", 0},
    {kGroup, L"KX_3DGH_01", kModal, &block3d::Command3DGH01, "", 0},
    {kGroup, L"KX_3DCP_01", kModal, &block3d::Command3DCP01, "", 0},
    {kGroup, L"KX_3DAT_01", kModal, &block3d::Command3DAT01, "", 0},
    {kGroup, L"KX_3DCK_01", kModal, &block3d::Command3DCK01, "", 0},
    {kGroup, L"KX_3DCK_02", kModal, &block3d::Command3DCK02, "", 0},
};

bool StartFresh(void* /*appId*/)
{
    block3d::ResetState();
    return true;
}

// The palette goes with the module: the frame then takes the eight commands back one by one.
void Unload()
{
    block3d::DestroyPalette();
    block3d::ClearPoints();
    block3d::ResetState();
}

constexpr AddInHooks kHooks = {.load = &StartFresh, .unload = &Unload};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    // Built at the first call, in the load: the texts live in their own file.
    static const AddInPolicy policy = {
        .moduleName = L"3DBlockMake.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = block3d::BlockTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
