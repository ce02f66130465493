// KXOStdInfo.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile, keeps the main settings file's path and loads only for the customer variant;
// its one command KX_STD_INF (transparent) in the group "KX", which the unload removes whole.
#include "AddIn/KXOStdInfo/app/customer_variant.h"
#include "AddIn/KXOStdInfo/app/std_inf_command.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/shared/frame_policy.h"
#include "AddIn/shared/frame_state.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/KXOStdInfo/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KX", L"KX_STD_INF", kTransparentPickSet, &kxostd::StdInf_Command, "", 0},
};

// Silent refusal for every other variant: the frame then takes the command back.
bool LoadsForCustomer(void* /*appId*/)
{
    kxostd::ResetSettings();
    return kxostd::IsCustomerVariant(State().settingsFile);
}

void ForgetWindows()
{
    kxostd::DropMainDialog();
    kxostd::ResetSettings();
}

const AddInHooks kHooks = {.load = &LoadsForCustomer, .unload = &ForgetWindows};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXOStdInfo.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = false,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
