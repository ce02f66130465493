/*
 * Ties command names to their bodies in two tables that reach the host by different ways.
 * ToolCommands only hands out the first as a span for the frame to register, while
 * RegisterGalleryCommands adds the second to the host's command stack itself. Both tables have
 * static storage, so the span, names and function pointers stay valid as long as the module is
 * loaded.
 */
#include "AddIn/KXToolAddIn/app/command_table.h"

#include "AddIn/KXToolAddIn/app/tool_commands.h"
#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"
#include "AddIn/KXToolAddIn/placeatt/place_att_command.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_command.h"
#include "AddIn/KXToolAddIn/selection/quick_select.h"
#include "AddIn/KXToolAddIn/statusbar/status_bar_commands.h"

#include "host/editor/command_stack.h"

namespace kxtool {

namespace {

using host::CommandFlags;
using kxaddin::FrameCommand;

constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
// Both bits together: kTransparent 1 | kPickSet 2 = 3.
constexpr unsigned kTransparentPickSet = 3;
constexpr unsigned kTransparent = 1;
constexpr CommandFlags kRedrawInterruptible = CommandFlags::Redraw | CommandFlags::Interruptible;

// Rows that end after the 0 leave the remaining members to FrameCommand's defaults. The two
// KX_TOLL_TIP names are also sent as text by setToolTip_Disp, so a changed spelling here must be
// changed there too.
constexpr FrameCommand kCommands[] = {
    {kCommandGroup, L"TOOL_QUICK_SELECT", kTransparent, &QuickSelect_Command, "", 0, nullptr,
     nullptr, kRedrawInterruptible},
    {kCommandGroup, L"TOOL_EXT_EDIT", kModal, &QuickEdit_Command, "", 0},
    {kCommandGroup, L"TOOL_PLACE_ATT", kPickSet, &PlaceAtt_Command, "", 0},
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
    void (*body)();
};
constexpr GalleryCommand kGallery[] = {{L"TOOL_DxfDraw", &DxfDraw_Command},
                                       {L"TOOL_DxfPitch", &DxfPitch_Command},
                                       {L"TOOL_DxfContinue", &DxfContinue_Command}};

}  // namespace

std::span<const FrameCommand> ToolCommands()
{
    return kCommands;
}

bool RegisterGalleryCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const GalleryCommand& row : kGallery) {
        // The one name fills both name arguments. A refusal ends the loop, and StartTool then
        // gives up the load before it installs the message filter.
        if (commands.Add(kCommandGroup, row.name, row.name,
                         CommandFlags::Transparent | CommandFlags::NoHistory,
                         row.body) != host::Status::Ok)
            return false;
    }
    return true;
}

}  // namespace kxtool
