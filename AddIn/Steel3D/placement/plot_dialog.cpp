/*
 * Runs the modeless window that steers a placement: it keeps floor, height, level and angle in
 * step with their controls and passes button presses on to the drag or to a command. Messages
 * enter through one dispatcher, which sorts out the drag's own messages and then the control
 * notifications. Handlers that change a value first read the controls into the members and write
 * them back afterwards. Ending the window destroys it on screen at once, while its object is
 * handed to the placement state to be released later.
 */
#include "AddIn/Steel3D/placement/plot_dialog.h"

#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"

#include "host/base/modules.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/view.h"

#include <cwchar>

namespace steel3d {

namespace {

constexpr wchar_t kBadAngleMessage[] = L"角度を正しく入力して下さい。　";
constexpr int kTurnImageWidth = 16;

// Gives the drawing the focus back after a button of the window was pressed.
void ActivateDrawing()
{
    // Posted, not sent, so the view handles it only after the current button message is finished.
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

std::wstring OneDecimal(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.1lf", value);
    return buffer;
}

}  // namespace

CLadderPlotDlg::CLadderPlotDlg(host::Window* parent)
    : CLadderPlotDlg(parent, PlotDialogTemplate(), kPlotControlIds)
{
}

// Lets another window reuse this logic with its own layout. Its ids say which controls exist and
// whether the height is an edit field or a list.
CLadderPlotDlg::CLadderPlotDlg(host::Window* parent, const host::DialogTemplate& layout,
                               const PlotControlIds& ids)
    : host::Dialog(layout, parent), m_ids(ids)
{
}

CLadderPlotDlg::~CLadderPlotDlg()
{
    // A retired window was already destroyed on screen, so only one that still exists is destroyed
    // here.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

void CLadderPlotDlg::ExchangeData(host::DataExchange& exchange)
{
    // The lists are bound to their controls first, because the floor text below is read through
    // the bound list.
    exchange.Control(m_ids.floor, m_floorList);
    exchange.Control(m_ids.height, m_heightList);
    exchange.Control(m_ids.el, m_elList);
    // The floor list has no edit field: its text is the selected entry's.
    if (exchange.Saving()) {
        const int selected = m_floorList.Selection();
        // No selection gives an empty floor. The text is only read, never written to the list; the
        // selection has to be set on the list itself.
        m_strFloor = selected >= 0 ? m_floorList.ItemText(selected) : std::wstring();
    }
    exchange.Text(m_ids.height, m_strHeight);
    exchange.Text(m_ids.el, m_strEL);
    exchange.Text(m_ids.angle, m_strAngle);
}

bool CLadderPlotDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    SetUpTurnButtons();
    SetUpToolTips();
    PlaceOverView();
    InitValues();
    return true;
}

void CLadderPlotDlg::InitValues()
{
    m_strAngle = L"0.0";
    m_dAngle = 0;
    SteelState& steel = Steel3D_State();
    steel.isCustomerVariant = Steel3D_IsCustomerVariant() ? 1 : 0;
    steel.realPrecision = Steel3D_GetRealPrecision();
    // Filled only while empty, so a later call keeps the heights listed and the one chosen; the
    // angle, in contrast, goes back to 0 each time.
    if (m_heightList.Count() == 0) {
        (void)m_heightList.AddString(L"0");
        (void)m_heightList.SetSelection(0);
        m_strHeight = L"0";
        m_dHeight = 0;
    }
    Placement().projectName = Steel3D_GetDrawingProject(Steel3D_FindFrameBlock());
    // Floors and levels belong to a project, so without one both lists are disabled and only the
    // plain values are shown.
    const bool project = !Placement().projectName.empty();
    (void)m_floorList.Handle().Enable(project);
    (void)m_elList.Handle().Enable(project);
    if (project)
        SyncLevels(LevelSync::Opened);
    else
        (void)TransferData(false);
}

void CLadderPlotDlg::SetUpTurnButtons()
{
    // Registered first, so that the load by the same id just below can find the bitmap.
    RegisterPlotDialogBitmap(host::ThisModule(), m_ids.turnBitmap);
    // Both pictures are needed: with fewer than two images the buttons are left as the layout made
    // them.
    if (host::LoadModuleImageList(m_turnImages, host::ThisModule(), m_ids.turnBitmap,
                                  kTurnImageWidth, {255, 255, 255}) < 2)
        return;
    (void)host::Send(Item(m_ids.turnLeft), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_turnImages.ExtractIcon(1)));
    (void)host::Send(Item(m_ids.turnRight), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_turnImages.ExtractIcon(0)));
}

void CLadderPlotDlg::SetUpToolTips()
{
    if (!m_toolTip.Create(Handle()))
        return;
    const std::pair<int, const wchar_t*> tips[] = {{m_ids.pickHeight, L"設置高さ取得"},
                                                   {m_ids.turnLeft, L"左90°回転"},
                                                   {m_ids.turnRight, L"右90°回転"}};
    for (const auto& [id, text] : tips) {
        const host::WindowHandle button = Item(id);
        host::ToolInfo tool;
        // With this flag the id is the button's window handle and not a number, so the tip belongs
        // to the whole button.
        tool.flags = host::kToolIdIsWindow;
        tool.window = Handle();
        tool.id = button.Value();
        tool.text = text;
        (void)m_toolTip.AddTool(tool);
    }
}

void CLadderPlotDlg::PlaceOverView()
{
    host::View* view = host::MainFrame().ActiveView();
    if (view == nullptr)
        return;
    const host::RectPx screen = view->Handle().ScreenRect();
    const host::RectPx placed = Handle().PlacedRect();
    // Keeps the window's size and moves its corner to the view's top left: a window from 100 to
    // 340 over a view starting at 50 gets 50 to 290. Without an active view it stays where it was
    // created.
    const host::RectPx at{screen.left, screen.top, screen.left + placed.right - placed.left,
                          screen.top + placed.bottom - placed.top};
    (void)Handle().PlaceEx(host::PlaceAtTop(), at, host::place::kNoSize | host::place::kShowWindow);
}

// Only takes over the entries. The base class is not called, so confirming does not close the
// window.
void CLadderPlotDlg::OnAccept()
{
    (void)TransferData(true);
}

// Cancels whatever command runs before the window itself is ended. The check against the current
// window keeps one that was already retired meanwhile from being ended a second time.
void CLadderPlotDlg::OnDismiss()
{
    Steel3D_TypeToCommandLine(L"\x1b");
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    // The Escape ends a running drag, whose cancel ends the window; without one it ends now.
    if (Placement().dragRunning == 0 && PlotDialog() == this)
        EndPlacementWindow();
}

void CLadderPlotDlg::EndPlacementWindow()
{
    // Only moves the object's ownership, so the handler that called this can still return through
    // it.
    RetirePlotDialog();
}

bool CLadderPlotDlg::PreTranslate(host::Message& m)
{
    // The tip window does not see the buttons' mouse messages by itself; without this relay no tip
    // would appear. The message still takes its normal way afterwards.
    if (m.id == host::msg::kMouseMove || m.id == host::msg::kLeftButtonDown ||
        m.id == host::msg::kLeftButtonUp)
        m_toolTip.RelayEvent(m);
    return host::Dialog::PreTranslate(m);
}

void CLadderPlotDlg::OnTurn(double degrees)
{
    (void)TransferData(true);
    // Adds to the number and not to the text, so hidden decimals survive: 12.34 turned by 90 is
    // 102.34, shown as "102.3". The controls are read first so that writing back does not
    // overwrite other entries.
    m_dAngle += degrees;
    (void)Steel3D_NormalizeDegrees(&m_dAngle);
    m_strAngle = OneDecimal(m_dAngle);
    (void)TransferData(false);
    ActivateDrawing();
}

void CLadderPlotDlg::OnAngleLeft()
{
    (void)TransferData(true);
    // A good entry changes only the number; the text stays as typed, even when the number was
    // normalized.
    if (Steel3D_IsSignedDecimal(m_strAngle)) {
        m_dAngle = std::wcstod(m_strAngle.c_str(), nullptr);
        (void)Steel3D_NormalizeDegrees(&m_dAngle);
        return;
    }
    (void)host::ShowMessageBox(Handle(), kBadAngleMessage, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    m_strAngle = L"0";
    // The text goes to "0" in any case, but a window may choose to keep its last good angle as the
    // number.
    if (!KeepsAngleOnBadEntry())
        m_dAngle = 0;
    (void)TransferData(false);
}

void CLadderPlotDlg::OnPickHeightButton()
{
    // While a drag runs the press goes to that drag. Otherwise the window's height command is
    // sent, if it has one. The pointer is cleared when the drag returns, which is what makes this
    // choice reliable.
    if (m_pDrag != nullptr)
        CDrag::GoFreeFuncEx();
    else if (const wchar_t* command = HeightCommand())
        (void)ApiComn_sendCommand(command, true, false, false);
    ActivateDrawing();
}

host::LResult CLadderPlotDlg::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus:
            return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_FOCUS:
        case DRAGMSG_FREE:
        case DRAGMSG_OPTION:
            return OnDragMessage(m);
        default:
            break;
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // The low word names the control and the high word says what happened to it. A cancel command
    // carries 0 in the high word like a button click, matches none of the buttons below and so
    // reaches the base class.
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    // Ids are compared only when the window has the control: 0 names none.
    const auto is = [id](int control) { return control != 0 && id == control; };
    if (code == host::notify::kButtonClicked) {
        if (is(m_ids.pickHeight)) {
            OnPickHeightButton();
            return 0;
        }
        if (is(m_ids.turnLeft)) {
            OnTurn(90);
            return 0;
        }
        if (is(m_ids.turnRight)) {
            OnTurn(-90);
            return 0;
        }
    }
    if (code == host::notify::kComboSelChange) {
        if (is(m_ids.floor)) {
            OnFloorSelected();
            return 0;
        }
        // The same id may be a list or an edit field, and the two send different codes;
        // heightIsEdit decides which branch may answer for it.
        if (is(m_ids.height) && !m_ids.heightIsEdit) {
            OnHeightSelected();
            return 0;
        }
        if (is(m_ids.el)) {
            OnElSelected();
            return 0;
        }
    }
    if (code == host::notify::kComboKillFocus) {
        if (is(m_ids.floor)) {
            (void)TransferData(true);
            return 0;
        }
        if (is(m_ids.height) && !m_ids.heightIsEdit) {
            OnHeightLeft();
            return 0;
        }
        if (is(m_ids.el)) {
            OnElLeft();
            return 0;
        }
    }
    if (code == host::notify::kEditKillFocus && is(m_ids.height) && m_ids.heightIsEdit) {
        OnHeightLeft();
        return 0;
    }
    if (code == host::notify::kEditKillFocus && is(m_ids.angle)) {
        OnAngleLeft();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

CLadderPlotDlg* PlotDialog()
{
    // Null without a window, and also when the placement window is of another type, so callers
    // have to test the result.
    return dynamic_cast<CLadderPlotDlg*>(Placement().plotDlg.get());
}

void RetirePlotDialog()
{
    PlacementState& placement = Placement();
    if (!placement.plotDlg)
        return;
    // Destroyed while the state still owns it, so the handler of a message sent by the destruction
    // still finds its object. If no drag is running, the retired object stays until a later drag
    // returns, another window is retired or the state is reset.
    if (placement.plotDlg->Handle().Exists())
        (void)placement.plotDlg->Handle().Destroy();
    // Its messages may still be on the way out of the drag: the object goes after the drag.
    placement.retiredDlg = std::move(placement.plotDlg);
}

}  // namespace steel3d
