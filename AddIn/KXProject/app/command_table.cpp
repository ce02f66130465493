// KXProject.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeps the main
// settings file's path when Tarvo.arx gives it, chooses its language module and registers its
// three commands in group KXPROJ (transparent, with the pick-first set).
#include "AddIn/KXProject/app/project_commands.h"
#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr wchar_t kGroup[] = L"KXPROJ";
constexpr char kFile[] = "AddIn/KXProject/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_SETPROJECT", kTransparentPickSet, &kxproject::SetProject_Command, "", 0},
    {kGroup, L"KX_SETPROJECT_ATT", kTransparentPickSet, &kxproject::SetProjectAtt_Command, "", 0},
    {kGroup, L"KX_SETPROJECT_MWAKU", kTransparentPickSet, &kxproject::SetProjectMwaku_Command, "",
     0},
};

const AddInHooks kHooks = {.load = &kxproject::AddMenuAtLoad};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXProject.arx",
        .binding = MainBinding::OptionalAtExtras,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = kxproject::ProjectTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
