// KxPipeTool.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile, keeps the main settings file's name, and registers Kx_PipeTool in the group
// "PipeTool" (transparent, kept out of the command history).
#include "AddIn/KxPipeTool/app/pipe_command.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 0x1;
constexpr char kFile[] = "AddIn/KxPipeTool/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"PipeTool", L"Kx_PipeTool", kTransparent, &kxpipetool::PipeToolCommand, "", 0, nullptr,
     nullptr, host::CommandFlags::NoHistory},
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxPipeTool.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = false,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
    };
    return policy;
}

}  // namespace kxaddin
