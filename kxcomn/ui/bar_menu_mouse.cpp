// The folder-bar menu's messages: hot tracking, the press loops for items, headers and scroll
// arrows, item dragging, the timers, the cursor and tooltips.
#include "kxcomn/ui/bar_menu_ctrl.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/capture_loop.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/pump.h"

namespace {

// Three timers share the bar's window, each with its own consumer: OnTimer handles the hover and
// blink ticks, while the arrow ticks are taken inside PressArrow's capture loop and ignored if
// they reach OnTimer. The ids must stay distinct, since that loop tells its own tick from the
// others by id alone.
constexpr std::uintptr_t kHoverTimer = 1;
constexpr std::uintptr_t kArrowTimer = 2;
constexpr std::uintptr_t kBlinkTimer = 3;
constexpr std::uint32_t kHoverMs = 100;
constexpr std::uint32_t kArrowMs = 300;

// For the mouse messages, whose lParam holds client coordinates. The context menu message carries
// a screen point and must not be passed on as one of these.
host::PointPx ClientPointOf(const host::Message& m)
{
    return host::PointFromLParam(m.lParam);
}

}  // namespace

host::LResult CBarMenuCtrl::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            // The default handling runs first. Tooltips and the blink period may have been set
            // before there was a window, so whatever needs the handle is started here.
            const host::LResult result = Default(m);
            if (m_toolTips)
                EnsureToolTip();
            if (m_blinkPeriodMs > 0)
                host::StartTimer(Handle(), kBlinkTimer,
                                 static_cast<std::uint32_t>(m_blinkPeriodMs));
            return result;
        }
        case host::msg::kPaint:
            OnPaint(m);
            return 0;
        case host::msg::kEraseBackground:
            // Reports the background as erased, so it is not wiped separately before OnPaint
            // draws.
            return 1;
        case host::msg::kSize:
            OnSize();
            return Default(m);
        case host::msg::kSysColorChange:
            ReadSystemColors();
            RepaintAll();
            return 0;
        case host::msg::kSetCursor:
            // A non-zero result ends the cursor handling; the default would put back the window's
            // own cursor.
            return OnSetCursor() ? 1 : 0;
        case host::msg::kMouseMove:
            OnMouseMove(ClientPointOf(m));
            return 0;
        case host::msg::kLeftButtonDown:
            OnLButtonDown(ClientPointOf(m));
            return 0;
        case host::msg::kLeftButtonUp:
            OnLButtonUp(ClientPointOf(m));
            return 0;
        case host::msg::kTimer:
            OnTimer(static_cast<std::uintptr_t>(m.wParam));
            return 0;
        case host::msg::kContextMenu:
            OnContextMenu(host::WindowHandle::FromValue(m.wParam), host::PointFromLParam(m.lParam));
            return 0;
        case WM_BARMENU_NOTIFY:
            // Sent by a label editor that is ending. It has the same message id as the bar's own
            // reports to its owner, and the result goes back to the editor.
            return OnEndLabelEdit(m.wParam, m.lParam);
        default:
            return Default(m);
    }
}

void CBarMenuCtrl::OnSize()
{
    m_upArrowShown = m_downArrowShown = false;
    const host::RectPx inside = GetInsideRect();
    // Child windows of closed folders are placed too, so one opened later already fits. With the
    // z-order flag the empty first argument has no effect.
    for (const auto& folder : m_folders)
        if (!folder->m_child.IsNull())
            folder->m_child.PlaceEx({}, inside, host::place::kNoZOrder);
}

bool CBarMenuCtrl::OnSetCursor()
{
    int index = -1;
    const int hit = HitTestEx(Handle().ToClient(host::CursorPos()), index);
    // The hand promises that a click opens the folder, so a locked bar, which refuses switching,
    // keeps the arrow over its headers.
    host::SetCursorShape(hit == 0 && !m_lock ? m_handCursor : host::kCursorArrow);
    return true;
}

void CBarMenuCtrl::OnMouseMove(host::PointPx point)
{
    int index = -1;
    const int hit = HitTestEx(point, index);
    // The old highlight goes before the new one is set, so moving from a header to an item never
    // leaves both hot.
    if (hit != 0 && m_hotFolder != -1)
        HighlightFolder(-1);
    if (hit != 1 && m_hotItem != -1)
        HighlightItem(-1);
    if (hit == 1) {
        HighlightItem(index, false);
        // OnMessage has no case for the mouse leaving the window, so this timer polls for it.
        // Without it, a fast move from an item straight out of the bar would leave the item
        // highlighted.
        host::StartTimer(Handle(), kHoverTimer, kHoverMs);
    } else if (hit == 0) {
        HighlightFolder(index);
        host::StartTimer(Handle(), kHoverTimer, kHoverMs);
    }
}

void CBarMenuCtrl::OnTimer(std::uintptr_t id)
{
    if (id == kHoverTimer) {
        const host::PointPx point = Handle().ToClient(host::CursorPos());
        // While the cursor stays inside, the timer keeps running; the first tick that finds it
        // outside clears both highlights and stops the polling.
        if (!Handle().ClientRect().Contains(point)) {
            HighlightFolder(-1);
            HighlightItem(-1);
            host::StopTimer(Handle(), kHoverTimer);
        }
    } else if (id == kBlinkTimer) {
        AnimBlinkTick();
    }
}

void CBarMenuCtrl::OnLButtonDown(host::PointPx point)
{
    // Taking the focus first makes an open label editor lose it and report its text before the
    // press is acted on.
    Handle().TakeFocus();
    int index = -1;
    switch (HitTestEx(point, index)) {
        case 0:
            PressFolder(index);
            break;
        case 1:
            PressItem(index);
            break;
        case 2:
        case 3:
            // Both arrows share this branch, so the hit test is repeated to pass on which one it
            // was: 2 for up, 3 for down.
            PressArrow(HitTestEx(point, index));
            break;
        default:
            break;
    }
}

void CBarMenuCtrl::OnLButtonUp(host::PointPx point)
{
    int index = -1;
    // The press loops act on the release they wait for themselves. A release that is dispatched
    // here clicks the item under it, without regard to where the button went down.
    if (HitTestEx(point, index) == 1)
        ClickItem(index);
}

void CBarMenuCtrl::ClickItem(int item)
{
    // Draws the old selection at zero offset, so an icon caught in mid-blink does not stay
    // shifted.
    if (m_blinkPeriodMs > 0 && IsValidItem(m_selItem))
        DrawAnimItem(0, 0, m_selItem);
    if ((m_flags & BarFlagSelHighlight) != 0) {
        // Both the item losing the highlight and the one gaining it need a repaint. The old index
        // may be -1, which the validity check skips; the extra pixel on each side covers the frame
        // around the icon.
        for (int framed : {m_selItem, item}) {
            if (!IsValidItem(framed))
                continue;
            host::RectPx icon;
            GetIconRect(m_selFolder, framed, icon);
            icon.Inflate(1, 1);
            Handle().Invalidate(&icon, false);
        }
    }
    // Stored before the owner is told, so a handler that asks for the selected item gets the new
    // one. Folder 2 and item 3 arrive as 0x00030002.
    m_selItem = item;
    Notify(BarNotifyItemClick,
           static_cast<host::LParam>(
               host::MakeWParam(static_cast<unsigned>(m_selFolder), static_cast<unsigned>(item))));
}

// Moves an item so that it lands before the one now at position to; to may equal the item count,
// meaning the end. Both indexes refer to the order before the move, and from must be valid.
void CBarMenuCtrl::MoveItem(int from, int to)
{
    auto& items = FolderAt(m_selFolder)->m_items;
    std::unique_ptr<CBarItem> moved = std::move(items[static_cast<std::size_t>(from)]);
    items.erase(items.begin() + from);
    // Removing the item shifts the later ones down by one. Moving 1 to 3 in A B C D leaves A C D,
    // so B goes in at 2, giving A C B D.
    if (to > from)
        --to;
    items.insert(items.begin() + to, std::move(moved));
}

// Press loops -------------------------------------------------------------------------------------

void CBarMenuCtrl::PressItem(int item)
{
    const host::WindowHandle holder = host::MouseCaptureWindow();
    if (holder.IsNull() || holder == Handle()) {
        Handle().CaptureMouse();
        HighlightItem(item, true);
        bool dragging = false;
        host::PointPx release{};
        const host::CaptureEnd end =
            host::RunCaptureLoop(Handle(), host::msg::kLeftButtonUp, [&](host::Message& m) {
                if (m.window != Handle())
                    return host::CaptureStep::Dispatch;
                // Swallowed so that OnSetCursor cannot replace the drag or no-drop cursor with the
                // arrow during the loop.
                if (m.id == host::msg::kSetCursor)
                    return host::CaptureStep::Handled;
                if (m.id == host::msg::kLeftButtonUp) {
                    release = ClientPointOf(m);
                    return host::CaptureStep::Handled;
                }
                if (m.id != host::msg::kMouseMove)
                    return host::CaptureStep::Dispatch;
                const host::PointPx point = ClientPointOf(m);
                int index = -1;
                const int hit = HitTestEx(point, index);
                if (!dragging) {
                    // A drag starts when the pointer leaves the items, not when it crosses from
                    // one to the next. Until then the item under it is hot, and drawn pressed only
                    // if it is the one first pressed. Once begun, a drag lasts until the loop
                    // ends.
                    if (hit == 1)
                        HighlightItem(index, index == item);
                    else if ((m_flags & BarFlagDragItems) != 0) {
                        dragging = true;
                        host::SetCursorShape(m_dragCursor);
                    }
                    return host::CaptureStep::Handled;
                }
                const host::RectPx inside = GetInsideRect();
                host::RectPx last{};
                if (GetItemCount() > 0)
                    GetItemRect(m_selFolder, GetItemCount() - 1, last);
                // The free space after the last item also accepts a drop. With the last item
                // ending at 200 and the inside area at 300, y = 250 marks the position after the
                // last item; 300 and beyond show the no-drop cursor.
                const bool belowLast = m_vertical ? point.y > last.bottom && point.y < inside.bottom
                                                  : point.x > last.right && point.x < inside.right;
                if (hit == 1) {
                    SetDragMark(index);
                    host::SetCursorShape(m_dragCursor);
                } else if (belowLast) {
                    SetDragMark(GetItemCount());
                    host::SetCursorShape(m_dragCursor);
                } else {
                    SetDragMark(-1);
                    host::SetCursorShape(m_noDropCursor);
                }
                return host::CaptureStep::Handled;
            });
        // Any other end of the loop, such as losing the capture, neither clicks nor moves
        // anything.
        if (end == host::CaptureEnd::Released) {
            if (m_hotItemPressed && m_hotItem != -1)
                HighlightItem(-1);
            int index = -1;
            // Tested afresh at the release point, because the last mouse move handled may have
            // been somewhere else.
            const int hit = HitTestEx(release, index);
            const host::RectPx inside = GetInsideRect();
            host::RectPx last{};
            if (GetItemCount() > 0)
                GetItemRect(m_selFolder, GetItemCount() - 1, last);
            const bool belowLast = m_vertical ? release.y > last.bottom && release.y < inside.bottom
                                              : release.x > last.right && release.x < inside.right;
            // Stays -1 when there is nothing to move: no drag, a drop on the dragged item itself,
            // or one outside the items and the space after them.
            int target = -1;
            if (!dragging && hit == 1 && index == item)
                ClickItem(item);
            else if (dragging && hit == 1 && index != item)
                target = index;
            else if (dragging && hit != 1 && belowLast)
                target = GetItemCount();
            if (target >= 0) {
                BarNotifyInfo info;
                info.folder = m_selFolder;
                info.dragSource = item;
                // The owner decides: the order changes only on a non-zero answer. The info is a
                // local, so the pointer is good only during the call.
                if (Notify(BarNotifyItemDrag, host::LParamFromPointer(&info)) != 0)
                    MoveItem(item, target);
            }
        }
        // The owner is called while the bar may still hold the capture and its handler can pass it
        // on, so it is released only if it is still the bar's.
        if (host::MouseCaptureWindow() == Handle())
            host::ReleaseMouse();
        if (dragging) {
            SetDragMark(-1);
            host::SetCursorShape(host::kCursorArrow);
            RepaintAll();
        }
    }
    // Reached also when the loop was skipped. The flag is cleared before the repaint is requested,
    // so the icon is not painted as pressed again.
    const bool wasPressed = m_hotItemPressed;
    m_hotItemPressed = false;
    if (wasPressed && IsValidItem(m_hotItem)) {
        host::RectPx icon;
        GetIconRect(m_selFolder, m_hotItem, icon);
        icon.Inflate(1, 1);
        Handle().Invalidate(&icon, false);
    }
}

void CBarMenuCtrl::PressFolder(int folder)
{
    host::RectPx header;
    GetFolderRect(folder, header);
    const host::WindowHandle holder = host::MouseCaptureWindow();
    // Another window is tracking the mouse, so no press begins; the header is just repainted.
    if (!holder.IsNull() && holder != Handle()) {
        Handle().Invalidate(&header, false);
        return;
    }
    Handle().CaptureMouse();
    host::Canvas* dc = host::BackingCanvas(Handle());
    bool pressed = true;
    if (dc != nullptr)
        DrawFolder(*dc, folder, header, true);
    host::PointPx release{};
    bool released = false;
    host::RunCaptureLoop(Handle(), host::msg::kLeftButtonUp, [&](host::Message& m) {
        // Tested before the window check, so keys meant for other windows are swallowed as well
        // while the button is down; Escape alone is let through.
        if (m.id == host::msg::kKeyDown || m.id == host::msg::kChar || m.id == host::msg::kKeyUp)
            return static_cast<int>(m.wParam) == kxcomn::kKeyEscape ? host::CaptureStep::Dispatch
                                                                    : host::CaptureStep::Handled;
        if (m.window != Handle())
            return host::CaptureStep::Dispatch;
        if (m.id == host::msg::kMouseMove) {
            const bool over = header.Contains(ClientPointOf(m));
            // Redraws only when the pointer crosses the header's edge. Without a canvas nothing is
            // drawn at once, but the state is still tracked.
            if (over != pressed && dc != nullptr)
                DrawFolder(*dc, folder, header, over);
            pressed = over;
            return host::CaptureStep::Handled;
        }
        if (m.id == host::msg::kLeftButtonUp) {
            release = ClientPointOf(m);
            released = true;
            return host::CaptureStep::Handled;
        }
        return host::CaptureStep::Dispatch;
    });
    if (host::MouseCaptureWindow() == Handle())
        host::ReleaseMouse();
    // Still drawn pressed when the loop ended over the header; had the pointer left it, the loop
    // would have drawn it raised already.
    if (pressed)
        Handle().Invalidate(&header, false);
    int index = -1;
    // The released flag matters because the point starts as (0, 0), which could itself lie on a
    // header. The header under the release decides, and the folder already open is not opened
    // again.
    if (released && HitTestEx(release, index) == 0 && index != m_selFolder)
        SetSelFolder(index);
}

// Scrolls by one whole item and returns false when that way is exhausted. Arrow 2 goes back; any
// other value goes forward.
bool CBarMenuCtrl::ScrollStep(int arrow)
{
    if (arrow == 2) {
        if (m_firstItem <= 0)
            return false;
        --m_firstItem;
    } else {
        const int count = GetItemCount();
        if (count == 0)
            return false;
        host::RectPx last;
        GetItemRect(m_selFolder, count - 1, last);
        const host::RectPx inside = GetInsideRect();
        // Forward steps stop once the last item ends within the inside area. With that area ending
        // at 300, a last item ending at 320 allows a step and one ending at exactly 300 does not.
        if ((m_vertical ? last.bottom : last.right) <= (m_vertical ? inside.bottom : inside.right))
            return false;
        ++m_firstItem;
    }
    RepaintInside();
    return true;
}

void CBarMenuCtrl::PressArrow(int arrow)
{
    // A copy, so the loop keeps testing against the arrow as it was when pressed, even if a
    // repaint during scrolling changes the member. The pressed flag is a reference, so its changes
    // are stored in the bar itself.
    const host::RectPx rect = arrow == 2 ? m_upArrowRect : m_downArrowRect;
    bool& pressed = arrow == 2 ? m_upArrowPressed : m_downArrowPressed;
    m_scrolling = true;
    Handle().CaptureMouse();
    pressed = true;
    Handle().Invalidate(&rect, false);
    host::StartTimer(Handle(), kArrowTimer, kArrowMs);
    // The step that moves the last possible item into view is checked again at once, so the
    // loop ends as soon as nothing more can scroll.
    const auto canScroll = [&] {
        if (arrow == 2)
            return m_firstItem > 0;
        const int count = GetItemCount();
        if (count == 0)
            return false;
        host::RectPx last;
        GetItemRect(m_selFolder, count - 1, last);
        const host::RectPx inside = GetInsideRect();
        return (m_vertical ? last.bottom : last.right) >
               (m_vertical ? inside.bottom : inside.right);
    };
    host::PointPx release{};
    const host::CaptureEnd end =
        host::RunCaptureLoop(Handle(), host::msg::kLeftButtonUp, [&](host::Message& m) {
            if (m.window != Handle())
                return host::CaptureStep::Dispatch;
            switch (m.id) {
                case host::msg::kMouseMove: {
                    const bool over = rect.Contains(ClientPointOf(m));
                    if (over != pressed)
                        Handle().Invalidate(&rect, false);
                    pressed = over;
                    return host::CaptureStep::Handled;
                }
                case host::msg::kTimer:
                    // Hover and blink ticks are passed on, so they keep working while an arrow is
                    // held.
                    if (m.wParam != kArrowTimer)
                        return host::CaptureStep::Dispatch;
                    // With the pointer off the arrow the tick does nothing, but the timer runs on
                    // and scrolling resumes when the pointer returns.
                    if (pressed && (!ScrollStep(arrow) || !canScroll()))
                        return host::CaptureStep::Stop;
                    return host::CaptureStep::Handled;
                case host::msg::kLeftButtonUp:
                    release = ClientPointOf(m);
                    return host::CaptureStep::Handled;
                default:
                    return host::CaptureStep::Dispatch;
            }
        });
    // The release adds a step of its own, so a click shorter than 300 ms still scrolls one item,
    // and a hold of 700 ms scrolls up to three: at 300, at 600 and on release. A loop stopped at
    // the end of the list adds none.
    if (end == host::CaptureEnd::Released && rect.Contains(release))
        ScrollStep(arrow);
    host::StopTimer(Handle(), kArrowTimer);
    if (host::MouseCaptureWindow() == Handle())
        host::ReleaseMouse();
    m_upArrowPressed = m_downArrowPressed = false;
    m_upArrowShown = m_downArrowShown = false;
    m_scrolling = false;
    RepaintInside();
}

// Tooltips ----------------------------------------------------------------------------------------

void CBarMenuCtrl::EnsureToolTip()
{
    if (m_toolTip || !Handle().Exists())
        return;
    m_toolTip = std::make_unique<host::ToolTip>();
    if (!m_toolTip->Create(Handle())) {
        m_toolTip.reset();
        return;
    }
    m_toolTip->Activate(true);
    host::ToolInfo tool;
    // The whole window is registered as a single tool identified by its handle, so the text has to
    // be swapped as the mouse moves from item to item.
    tool.flags = host::kToolIdIsWindow;
    tool.window = Handle();
    tool.id = Handle().Value();
    m_toolTip->AddTool(tool);
}

bool CBarMenuCtrl::PreTranslate(host::Message& m)
{
    if (m_toolTips) {
        // Covers tooltips turned on after the window was made, which the create message can no
        // longer do.
        EnsureToolTip();
        if (m_toolTip && m.id == host::msg::kMouseMove && m.window == Handle()) {
            int index = -1;
            if (HitTestEx(ClientPointOf(m), index) == 1) {
                // The text is set before the event is relayed, so a tip that comes up shows the
                // item now under the mouse.
                m_toolTip->UpdateTipText(Handle(), Handle().Value(), GetItemText(index));
                m_toolTip->RelayEvent(m);
                m_toolTip->Activate(true);
            } else {
                m_toolTip->Activate(false);
            }
        }
    }
    // The tooltip work does not consume the message; the base class alone decides whether it goes
    // on to OnMessage.
    return Palette::PreTranslate(m);
}
