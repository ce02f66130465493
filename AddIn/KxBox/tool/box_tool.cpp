/*
 * Shows the pit tool and sends the drawing the command that belongs to the button pressed. One
 * table of buttons feeds both ends: the dialog template is laid out from it, and the result of the
 * dialog is looked up in it again. A press reaches the message handler, which ends the dialog with
 * the button's id minus 100; the command function takes that result from the modal run, finds the
 * row and sends its command. The dialog is gone by then, and a result without a row sends nothing.
 */
#include "AddIn/KxBox/tool/box_tool.h"

#include "hostutil/commands.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace tid = kxbox::tool_ids;

// One button: its id, text, place (x, y, w, h in dialog units) and the command its result sends.
struct ToolButton {
    // Must lie between kDepthStudy and kOrderD, or the message handler will not end the dialog for
    // it.
    int id;
    const wchar_t* text;
    int x, y, w, h;
    const wchar_t* command;
};
// Turns ids 201 to 207 into results 101 to 107. The handler and the lookup must use the same
// offset to meet at the same row.
constexpr int kResultOffset = 100;
// The rows stand in the order in which the buttons are added to the template, so kOrderD comes
// fourth here although its id is the highest.
constexpr ToolButton kButtons[] = {
    {tid::kDepthStudy, L"桝深さ検討ツール", 5, 6, 116, 14, L"KX_SET_MLEVEL"},
    {tid::kOrderI, L"個別", 9, 36, 25, 14, L"KX_BOX_ORDERI"},
    {tid::kOrderL, L"一括", 36, 36, 25, 14, L"KX_BOX_ORDERL"},
    {tid::kOrderM, L"変更", 64, 36, 25, 14, L"KX_BOX_ORDERM"},
    {tid::kOrderD, L"クリア", 92, 36, 25, 14, L"KX_BOX_ORDERD"},
    {tid::kPitList, L"桝リスト作成", 5, 62, 116, 14, L"KX_MSL_MASU"},
    {tid::kSection, L"桝縦断図作成", 5, 82, 116, 14, L"KX_BOX_SECTION"},
};

}  // namespace

CBoxTool::CBoxTool(host::Window* parent) : host::Dialog(kxbox::BoxToolTemplate(), parent) {}

CBoxTool::~CBoxTool() = default;

host::LResult CBoxTool::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        // The low word of wParam holds the id of the control that sent the command.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= tid::kDepthStudy && id <= tid::kOrderD)
            End(id - kResultOffset);
    }
    return host::Dialog::OnMessage(m);
}

namespace kxbox {

host::DialogTemplate BoxToolTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = tid::kResource,
                           .caption = L"桝ツール",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 126, 103}};
    // The table keeps width and height, while the template takes the right and bottom edges: 9,
    // 36, 25, 14 becomes 9, 36, 34, 50.
    for (const ToolButton& b : kButtons)
        t.items.push_back({b.id,
                           std::wstring(host::kButtonClass),
                           b.text,
                           {b.x, b.y, b.x + b.w, b.y + b.h},
                           kTabStop});
    // After the buttons it frames, so that it does not paint over them.
    t.items.push_back(
        {-1, std::wstring(host::kButtonClass), L"桝No設定", {5, 23, 121, 56}, kButtonGroupBox});
    return t;
}

const wchar_t* CommandOfToolResult(int result)
{
    for (const ToolButton& b : kButtons)
        if (b.id - kResultOffset == result)
            return b.command;
    return nullptr;
}

void KxBox_CmdTool()
{
    int result = host::kIdCancel;
    {
        // The inner block destroys the dialog before the command is sent, so only the plain result
        // outlives it.
        CBoxTool tool(&host::MainFrame());
        result = tool.RunModal();
    }
    if (const wchar_t* command = CommandOfToolResult(result))
        (void)ApiComn_sendCommand(command, true, false, true);
}

}  // namespace kxbox
