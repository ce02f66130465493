#include "AddIn/KXToolAddIn/app/command_table.h"

#include "AddIn/KXToolAddIn/app/tool_commands.h"
#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_command.h"
#include "AddIn/KXToolAddIn/selection/quick_select.h"
#include "AddIn/KXToolAddIn/statusbar/status_bar_commands.h"
#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"

#include <functional>

namespace kxtool {

namespace {

using host::CommandFlags;
using kxaddin::FrameCommand;

constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
constexpr unsigned kTransparentPickSet = 3;
constexpr unsigned kTransparent = 1;
constexpr CommandFlags kRedrawInterruptible = CommandFlags::Redraw | CommandFlags::Interruptible;
constexpr char kFile[] = "AddIn/KXToolAddIn/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kCommandGroup, L"TOOL_QUICK_SELECT", kTransparent, &QuickSelect_Command, "", 0, nullptr,
     nullptr, kRedrawInterruptible},
    {kCommandGroup, L"TOOL_EXT_EDIT", kModal, &QuickEdit_Command, "", 0},
    {kCommandGroup, L"TOOL_PLACE_ATT", kPickSet, nullptr, "Attribute value placement", 0},
    {kCommandGroup, L"TOOL_ATTR_EDIT", kModal, &AttrEdit_Command, "", 0},
    {kCommandGroup, L"TOOL_KK_ROTATE", kPickSet, &RotateEquipment_Command, "", 0},
    {kCommandGroup, L"TI_START", kTransparentPickSet, &PickAddOn_Command, "", 0, nullptr, nullptr,
     CommandFlags::Interruptible},
    {kCommandGroup, L"TI_END", kTransparentPickSet, &PickAddOff_Command, "", 0, nullptr, nullptr,
     CommandFlags::Interruptible},
    {kCommandGroup, L"KX_TOLL_TIP_ON", kModal, &TipsOn_Command, "", 0},
    {kCommandGroup, L"KX_TOLL_TIP_OFF", kModal, &TipsOff_Command, "", 0},
};

struct GalleryCommand {
    const wchar_t* name;
    void (*body)();  // null: a stand-in that says the command is not available yet
};
constexpr GalleryCommand kGallery[] = {{L"TOOL_DxfDraw", nullptr},
                                       {L"TOOL_DxfPitch", &DxfPitch_Command},
                                       {L"TOOL_DxfContinue", &DxfContinue_Command}};
constexpr char kGalleryOwner[] = "Part drawing gallery placement";

}  // namespace

std::span<const FrameCommand> ToolCommands()
{
    return kCommands;
}

bool RegisterGalleryCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const GalleryCommand& row : kGallery) {
        const std::wstring name = row.name;
        std::function<void()> body = row.body;
        if (row.body == nullptr)
            body = [name] { host::PrintF(L"\n%s is not available yet\n", name); };
        if (commands.Add(kCommandGroup, row.name, row.name,
                         CommandFlags::Transparent | CommandFlags::NoHistory,
                         std::move(body)) != host::Status::Ok)
            return false;
    }
    return true;
}

std::vector<std::string> GalleryStandInLines()
{
    std::vector<std::string> lines;
    for (const GalleryCommand& row : kGallery)
        if (row.body == nullptr)
            lines.push_back(
                hostutil::StandInLine("command", host::ToUtf8(row.name), kFile, kGalleryOwner));
    return lines;
}

}  // namespace kxtool
