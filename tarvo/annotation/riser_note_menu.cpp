// The riser-note menu window: its buttons, its folding lower part, its settings button and the
// drag messages it answers as the owner of the placing and stretching drags.
#include "tarvo/annotation/riser_note_menu.h"

#include "tarvo/annotation/riser_note_dialogs.h"
#include "tarvo/annotation/riser_note_menu_place.h"
#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/annotation/riser_note_stretch.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/palette_handover.h"

#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag_data.h"

#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <memory>

namespace {

using namespace host::style;
namespace menu_ids = riser_menu;

// Holds the only menu object. Callers get the owning pointer by reference so that they can replace
// or reset it.
std::unique_ptr<CATNoteMenuDlg>& MenuObject()
{
    static std::unique_ptr<CATNoteMenuDlg> menu;
    return menu;
}

}  // namespace

host::DialogTemplate RiserNoteMenuTemplate()
{
    host::DialogTemplate t{.id = menu_ids::kResource,
                           .caption = L"竪管注記",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 124, 62}};
    t.items.push_back({menu_ids::kPlace, L"Button", L"記入", {4, 4, 40, 18}, kTabStop});
    t.items.push_back({menu_ids::kStretch, L"Button", L"引出線延長", {42, 4, 92, 18}, kTabStop});
    t.items.push_back({menu_ids::kExpand, L"Button", L"↓", {94, 4, 120, 18}, kTabStop});
    t.items.push_back({menu_ids::kSizeChange, L"Button", L"サイズ変更", {4, 20, 60, 34}, kTabStop});
    t.items.push_back({menu_ids::kReverseArrows, L"Button", L"矢印反転", {62, 20, 120, 34}, kTabStop});
    // The separator marks the fold: OnInit takes its lower edge as the height of the collapsed
    // window, so controls that fold away belong below it.
    t.items.push_back({menu_ids::kSeparator, L"Static", L"", {4, 37, 120, 38}, kLabelSunken});
    t.items.push_back({menu_ids::kSettings, L"Button", L"詳細設定", {4, 42, 60, 56}, kTabStop});
    return t;
}

CATNoteMenuDlg::CATNoteMenuDlg(host::Window* parent)
    : host::Dialog(RiserNoteMenuTemplate(), parent), m_parent(parent)
{
}

bool CATNoteMenuDlg::Create()
{
    return CreateModeless(m_parent);
}

bool CATNoteMenuDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // Measured before the window is resized, while it still has the template's full size.
    // ToggleExpanded goes back to this height later.
    const host::RectPx placed = Handle().ScreenRect();
    m_width = placed.right - placed.left;
    m_fullHeight = placed.bottom - placed.top;
    // Used only when the separator has no window. Otherwise the height runs from the window's top
    // to the separator's bottom: 100 and 170 give 70.
    m_collapsedHeight = 62;
    if (const host::WindowHandle separator = Item(menu_ids::kSeparator); separator.Exists())
        m_collapsedHeight = separator.ScreenRect().bottom - placed.top;
    // Without an active view the window stays where it was created.
    host::RectPx at{placed.left, placed.top, 0, 0};
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx area = view->Handle().ScreenRect();
        at = {area.left, area.top, 0, 0};
    }
    (void)Handle().PlaceEx({}, {at.left, at.top, at.left + m_width, at.top + m_collapsedHeight},
                           host::place::kNoZOrder);
    // The lower part, with the settings button, opens with "↓" only.
    (void)Item(menu_ids::kSeparator).Show(host::ShowCommand::Hide);
    (void)Item(menu_ids::kSettings).Show(host::ShowCommand::Hide);
    expanded = false;
    return result;
}

void CATNoteMenuDlg::OnDismiss()
{
    // The running command is cancelled before the window goes, since this window answers the
    // messages of its drag. The window is only hidden, and ShowRiserNoteMenu brings the same one
    // back.
    if (dragRunning || pickRunning)
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)Handle().Show(host::ShowCommand::Hide);
}

void CATNoteMenuDlg::ToggleExpanded()
{
    expanded = !expanded;
    const host::ShowCommand show = expanded ? host::ShowCommand::Show : host::ShowCommand::Hide;
    (void)Item(menu_ids::kSeparator).Show(show);
    (void)Item(menu_ids::kSettings).Show(show);
    (void)Item(menu_ids::kExpand).SetText(
        tarvo::LoadText(expanded ? tarvo::res::kSectionArrowUp : tarvo::res::kSectionArrowDown));
    // Starts from the window's present place, so a menu the user has moved folds and unfolds where
    // it stands.
    const host::RectPx placed = Handle().PlacedRect();
    const int height = expanded ? m_fullHeight : m_collapsedHeight;
    (void)Handle().PlaceEx({}, {placed.left, placed.top, placed.left + m_width, placed.top + height},
                           host::place::kNoZOrder | host::place::kNoMove);
}

void CATNoteMenuDlg::SendWhileMenuMode(const wchar_t* command) const
{
    // Outside menu mode the click does nothing.
    if (!RiserNote_State().menuMode)
        return;
    (void)hostutil::SendCommandLine(command, dragRunning || pickRunning, true, false);
}

void CATNoteMenuDlg::OpenSettings()
{
    CAnnotation3Dlg details(&host::MainFrame(), 1);
    // Leaving the dialog in another way than OK changes neither the settings nor a running drag.
    if (details.RunModal() != host::kIdOk)
        return;
    RiserNoteState& state = RiserNote_State();
    double textSize = 0.0, textGap = 0.0, angle = 0.0, notation = 0.0, pitch = 0.0, arrowLength = 0.0;
    // Style, size drawing and extra text start from the current settings, as they are handed to
    // GetLayoutValues by pointer along with the plain results.
    int arrowLine = 0, signOn = 0, style = state.settings.menuStyle, drawSize = state.settings.drawSize;
    double signHeight = 0.0;
    std::wstring extra = state.settings.sizePrefix;
    details.GetLayoutValues(textSize, textGap, angle, notation, pitch, arrowLine, arrowLength,
                            &style, &drawSize, &extra);
    details.GetRouteSignValues(signOn, signHeight);
    (void)RiserNote_SetLayoutSettings(textSize, textGap, angle, notation, pitch, arrowLine,
                                      arrowLength);
    (void)RiserNote_SetRouteSignSettings(signOn, signHeight);
    (void)RiserNote_SetMenuSettings(style, drawSize, extra);
    // A drag under way works from the placement state, so it is given the new style and extra text
    // at once. Kind, scale, text height and width factor are passed back as they are.
    if (dragRunning)
        RiserNote_SetState(state.settings.menuStyle, state.kind, state.scale,
                           state.styleTextHeight, state.widthFactor, {}, state.settings.sizePrefix,
                           true);
}

host::LResult CATNoteMenuDlg::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        // Answered alike in every mode, before the stretching or placing code is asked.
        case DRAGMSG_CANCEL: return 0;
        case DRAGMSG_MOVE:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_UNDO:
        case DRAGMSG_OPTION:
            // mode tells which command owns the drag: 2 is stretching, 1 is placing. In any other
            // mode accepting answers 0 and the rest answer 1, with no drawing done.
            if (mode == 2)
                return RiserNoteStretch_OnDragMessage(*this, m);
            if (mode == 1)
                return RiserNotePlace_OnDragMessage(*this, m);
            return m.id == DRAGMSG_ACCEPT ? 0 : 1;
        case host::msg::kCommand:
            // Only button clicks are handled here. Other notifications, and clicks on ids not
            // listed, go on to the base dialog.
            if (host::HighWord(m.wParam) == host::notify::kButtonClicked) {
                switch (static_cast<int>(host::LowWord(m.wParam))) {
                    case menu_ids::kPlace: SendWhileMenuMode(L"KX_ANNO_STAND2"); return 0;
                    case menu_ids::kStretch: SendWhileMenuMode(L"KX_ANNO_TNSTRETCH"); return 0;
                    case menu_ids::kSizeChange: SendWhileMenuMode(L"KX_ANNO_TNSIZECHG"); return 0;
                    case menu_ids::kSettings: OpenSettings(); return 0;
                    // Unlike placing, stretching and size change, this command is sent outside
                    // menu mode too.
                    case menu_ids::kReverseArrows:
                        (void)hostutil::SendCommandLine(L"KX_ANNO_REVERSEARROW",
                                                        dragRunning || pickRunning, true, false);
                        return 0;
                    case menu_ids::kExpand: ToggleExpanded(); return 0;
                    default: break;
                }
            }
            return host::Dialog::OnMessage(m);
        default: return host::Dialog::OnMessage(m);
    }
}

// The pointer is borrowed and null while no menu object exists. An object may outlast its window,
// so ask RiserNoteMenu_IsUp before using the window.
CATNoteMenuDlg* RiserNoteMenu()
{
    return MenuObject().get();
}

bool RiserNoteMenu_IsUp()
{
    const CATNoteMenuDlg* menu = RiserNoteMenu();
    return menu != nullptr && menu->Handle().Exists();
}

void ShowRiserNoteMenu()
{
    // Loaded on every call, even if the menu is already on screen.
    RiserNote_LoadSettings(true);
    std::unique_ptr<CATNoteMenuDlg>& menu = MenuObject();
    if (menu != nullptr && menu->Handle().Exists()) {
        if (!menu->Handle().IsVisible()) {
            (void)menu->Handle().Show(host::ShowCommand::Show);
            // A menu coming back from hiding starts with no pick pending; a flag left set would
            // make the next OnDismiss send a cancel.
            menu->pickRunning = false;
        }
    } else {
        // Also reached when an object is left whose window is gone; the new one takes its place.
        menu = std::make_unique<CATNoteMenuDlg>(&host::MainFrame());
        if (!menu->Create()) {
            // Without a window the object is dropped, so RiserNoteMenu returns null rather than a
            // menu that cannot be shown.
            menu.reset();
            return;
        }
        (void)menu->Handle().Show(host::ShowCommand::Show);
    }
    KxComn_SetCurrentWindow(menu->Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
}

int RunRiserNoteDrag(CATNoteMenuDlg& menu, const host::Point3d& start)
{
    // Chooses by the same mode values as OnMessage, so mode must be set before the drag starts;
    // otherwise no drag runs and the result is 0. start matters for placing only.
    if (menu.mode == 2)
        return RiserNoteStretch_RunDrag(menu);
    if (menu.mode == 1)
        return RiserNotePlace_RunDrag(menu, start);
    return 0;
}

void RiserNote_ResetMenu()
{
    std::unique_ptr<CATNoteMenuDlg>& menu = MenuObject();
    // The window is destroyed while its object still exists, and only then is the object released.
    // The next ShowRiserNoteMenu builds both anew.
    if (menu != nullptr && menu->Handle().Exists())
        (void)menu->Handle().Destroy();
    menu.reset();
}
