// 3DStorey.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its two commands in the group "KX3DSTOREY" (transparent, with the
// pick-first set); the unload forgets the element and the storey height found.
#include "AddIn/3DStorey/dialog/storey_command.h"
#include "AddIn/3DStorey/element/create_command.h"
#include "AddIn/3DStorey/storey/element_params.h"
#include "AddIn/3DStorey/storey/storey_height.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/shared/frame_policy.h"
#include "AddIn/shared/frame_state.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickFirst = 0x3;
constexpr char kFile[] = "AddIn/3DStorey/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX3DSTOREY", L"KX_3DSTOREY", kTransparentPickFirst, &storey::StoreyCommand, "", 0},
    {L"KX3DSTOREY", storey::kCreateCommand, kTransparentPickFirst, &storey::CreateElementCommand,
     "", 0},
};

// The steel unit's floor look-ups read the main settings file from its state.
bool KeepSettingsFile(void* /*appId*/)
{
    steel3d::Steel3D_State().mainSettingsFile = State().settingsFile;
    return true;
}

void ForgetStorey()
{
    storey::DestroyStoreyDialog();
    storey::ResetCurrentElement();
    storey::ResetFrameStoreyHeight();
    steel3d::Steel3D_ResetState();
}

const AddInHooks kHooks = {.load = &KeepSettingsFile, .unload = &ForgetStorey};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"3DStorey.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
