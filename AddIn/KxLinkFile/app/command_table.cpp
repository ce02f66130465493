// KxLinkFile.arx's record on the add-in frame: it loads with or without Tarvo.arx, keeps the main
// settings file's path when Tarvo.arx offers it, reads its settings from it at load, and
// registers its six commands in group KX; each command has its body. Its unload destroys the
// launcher before the module goes and forgets the links.
#include "AddIn/KxLinkFile/app/link_commands.h"
#include "AddIn/KxLinkFile/open/link_open.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kSession = 0x200000;
constexpr unsigned kTransparent = 0x1;
constexpr unsigned kTransparentPickSet = 0x3;
constexpr host::CommandFlags kNoHistory = host::CommandFlags::NoHistory;
constexpr wchar_t kGroup[] = L"KX";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_LINK_FILE", kTransparentPickSet, &kxlinkfile::LinkFile_Command, "", 0, nullptr},
    {kGroup, L"KX_LOAD_FILE", kTransparentPickSet, &kxlinkfile::LoadFile_Command, "", 0, nullptr,
     nullptr, kNoHistory},
    {kGroup, L"KX_LOAD_FILE_TEXT", kTransparentPickSet, &kxlinkfile::LoadFileText_Command, "", 0,
     nullptr, nullptr, kNoHistory},
    {kGroup, L"KX_DEF_FILE", kTransparent, &kxlinkfile::DefFile_Command, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"KX_SAVE_FILE", kTransparent, &kxlinkfile::SaveFile_Command, "", 0, nullptr, nullptr,
     kNoHistory},
    {kGroup, L"OPEN_DWG", kSession, &kxlinkfile::OpenDwg_Command, "", 0, nullptr, nullptr,
     kNoHistory},
};

constexpr AddInHooks kHooks = {.load = &kxlinkfile::LoadLinkFile,
                               .unload = &kxlinkfile::UnloadLinkFile};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KxLinkFile.arx",
    .binding = MainBinding::OptionalAtExtras,
    .lookUp = MainLookUp::AttachHandle,
    .keepsSettingsPath = true,
    .commands = kCommands,
    .commandFile = "AddIn/KxLinkFile/app/command_table.cpp",
    .hooks = &kHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
