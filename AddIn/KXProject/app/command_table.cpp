// KXProject.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeps the main
// settings file's path when Tarvo.arx gives it, chooses its language module and registers its
// three commands in group KXPROJ (transparent, with the pick-first set). The two commands of the
// main project dialog stand in for it until it is built; the frame dialog's command still
// follows KX_SETPROJECT_MWAKU, as the frame dialog waits for it.
#include "AddIn/KXProject/app/project_commands.h"
#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr wchar_t kGroup[] = L"KXPROJ";
constexpr char kFile[] = "AddIn/KXProject/app/command_table.cpp";
constexpr char kMainDialog[] = "the main project dialog";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_SETPROJECT", kTransparentPickSet, &kxproject::SetProject_Command, "", 0},
    {kGroup, L"KX_SETPROJECT_ATT", kTransparentPickSet, nullptr, kMainDialog,
     kxproject::text::kMenuCaption},
    {.group = kGroup,
     .name = L"KX_SETPROJECT_MWAKU",
     .flagWord = kTransparentPickSet,
     .run = nullptr,
     .owner = kMainDialog,
     .captionId = kxproject::text::kMenuCaption,
     .afterStandIn = &kxproject::SendFrameDialog},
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
