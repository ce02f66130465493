// The virtual grid's window messages: double-buffered painting, scrolling, the title tip on mouse
// moves, header sizing and press tracking, keys, characters and the editor's end.
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"
#include "kxcomn/ui/grid/virtual_grid_user.h"

#include "host/ui/input_messages.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_scroll_bars.h"

#include <algorithm>

namespace {

// The platform's scroll codes.
constexpr unsigned kGridScrollLineUp = 0, kGridScrollLineDown = 1, kGridScrollPageUp = 2, kGridScrollPageDown = 3, kGridScrollThumbPosition = 4,
                   kGridScrollThumbTrack = 5;
// Taken off the right edge of the tip's rectangle. The hover rectangle gets 2 back, so for a cell
// ending at 100 the tip ends at 94 and the hover area at 96.
constexpr int kTitleTipRightIndent = 6;
// Answers to the dialog-code message, with the platform's numbers.
constexpr host::LResult kWantArrows = 0x0001, kWantChars = 0x0080;

}  // namespace

// A case either consumes the message and returns its own answer, or does its work and then hands
// the message to Default. The mouse cases share two states: m_sizing, held between
// BeginColumnSizing and EndColumnSizing, and m_pressedSection, set by OnLeftButtonDown for a
// header press. Sizing is tested first on a move and on button-up, and while either state holds,
// moves reach neither the title tip nor Default.
host::LResult CVirtualGridCtrl::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kPaint: {
            host::PaintScope scope(m);
            host::Canvas& target = scope.Target();
            if (!m_doubleBuffered) {
                Paint(target);
                return 0;
            }
            // Everything of one paint goes to an off-screen canvas first, then one copy.
            const host::RectPx clip = target.ClipBox();
            const host::SizePx size = GetClientArea().Size();
            // The memory canvas has the size of the whole client area, not of the clip, so Paint
            // uses the same client coordinates on either canvas. It gets the same clip box, so
            // cells outside it are still skipped, and only that box is copied back.
            host::Canvas memory(size.cx, size.cy, host::SystemColor(host::sys_color::kWindow));
            memory.SetClip(&clip);
            Paint(memory);
            target.Blit(clip, memory, {clip.left, clip.top});
            return 0;
        }
        // A nonzero answer tells the platform that the background is done. Nothing is filled here,
        // so Paint has to cover the clip itself; PaintFreeArea does it where there are no cells.
        case kEraseBackground:
            return 1;
        case kHScroll:
            OnScroll(host::scroll_bar::kHorizontal, host::LowWord(m.wParam));
            return 0;
        case kVScroll:
            OnScroll(host::scroll_bar::kVertical, host::LowWord(m.wParam));
            return 0;
        case kMouseMove: {
            const host::PointPx point = host::PointFromLParam(m.lParam);
            if (m_sizing) {
                MoveColumnSizing(point.x);
                return 0;
            }
            if (m_pressedSection != nullptr) {
                const bool inside = m_pressedRect.Contains(point);
                // Only crossing the edge of the pressed section repaints it. The flag kept here
                // also decides at button-up whether the press counts as a click.
                if (inside != m_pressedInside) {
                    m_pressedInside = inside;
                    Handle().Invalidate(&m_pressedRect);
                }
                return 0;
            }
            OnMouseMove(point);
            return Default(m);
        }
        case host::msg::kUserSelect:
            return m.lParam != 0 ? VirtualGridUserSelect(
                                       *this, *host::PointerFromParam<const host::UserValue>(m.lParam))
                                 : 0;
        case kLeftButtonDown:
        case kLeftButtonDoubleClick:
            OnLeftButtonDown(host::PointFromLParam(m.lParam), m.id == kLeftButtonDoubleClick);
            return Default(m);
        case kLeftButtonUp:
            if (m_sizing) {
                EndColumnSizing(true);
                return 0;
            }
            if (CGridHeaderSection* pressed = m_pressedSection) {
                const bool inside = m_pressedInside;
                // The press is copied and cleared before HeaderClick, so whatever the click sets
                // off finds no press pending. Letting go outside the section just ends the press.
                m_pressedSection = nullptr;
                if (host::MouseCaptureWindow() == Handle())
                    host::ReleaseMouse();
                Handle().Invalidate(&m_pressedRect);
                if (inside)
                    HeaderClick(*pressed);
                return 0;
            }
            return Default(m);
        case kNcHitTest:
            // The hit-test message carries a screen position. It is kept in client coordinates
            // because the set-cursor message has no position of its own, and that case needs one
            // to find a header edge.
            m_hitTestPoint = Handle().ToClient(host::PointFromLParam(m.lParam));
            return Default(m);
        case kSetCursor:
            // While sizing, the resize cursor stays even when the mouse has left the header. The
            // answer 1 stops further cursor handling.
            if (m_sizing || (m_showHeader && GetHeaderRect().Contains(m_hitTestPoint) &&
                             GetResizeSectionAt(m_hitTestPoint) != nullptr)) {
                host::SetCursorShape(host::kCursorSizeWestEast);
                return 1;
            }
            return Default(m);
        case kGetDialogCode:
            // The arrows always; the characters too while cells may be edited.
            return m_rowSelect || !m_allowEdit ? kWantArrows : kWantArrows | kWantChars;
        case kSetFocus: {
            const host::LResult answer = Default(m);
            if (m_rows.GetCount() > 0) {
                InvalidateFocus();
                if (!m_editor)
                    ActivateFocus();
            }
            return answer;
        }
        case kKillFocus: {
            const host::LResult answer = Default(m);
            // The platform passes the window that receives the focus. If that is the grid's own
            // editor, the focus cell is repainted but DeactivateFocus is not called.
            const auto to = host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.wParam));
            if (m_rows.GetCount() > 0) {
                InvalidateFocus();
                if (m_editor && to != m_editor->Handle())
                    DeactivateFocus();
            }
            return answer;
        }
        case kKeyDown:
            OnKeyDown(static_cast<int>(m.wParam));
            return Default(m);
        case kChar:
            // Every printable character opens the editor, the Japanese ones included.
            if (m_allowEdit && m.wParam >= 32 && m.wParam != 127) {
                // Control characters such as Tab (9), Enter (13) and Escape (27) fail the test
                // above and go to Default, so they do not open the editor here.
                ShowEditChar(static_cast<wchar_t>(m.wParam));
                return 0;
            }
            return Default(m);
        case kUser:
            OnEditorLeft();
            return 0;
        case kCommand:
            OnCommand(host::LowWord(m.wParam));
            return 0;
        case kRightButtonDown:
            OnRightButtonDown(host::PointFromLParam(m.lParam));
            return Default(m);
        case kSetFont: {
            // The grid font is the one the grid is given; its parts and heights follow it.
            const host::LResult answer = Default(m);
            // When no font description comes back, the present font and the heights made from it
            // stay.
            if (const host::FontSpec* font =
                    host::FontObjectSpec(static_cast<host::FontHandle>(m.wParam))) {
                m_gridFont = *font;
                UpdateFonts();
            }
            return answer;
        }
        case kSysKeyDown:
            m_titleTip.Hide();
            return Default(m);
        default:
            return Default(m);
    }
}

// Sets the bar's position and marks what moves for repainting; OnScroll updates the visible area
// afterwards. Negative positions become 0, so callers may subtract a full step unchecked: position
// 5 less a step of 20 gives -15 and ends at 0.
void CVirtualGridCtrl::ScrollTo(int bar, int position, bool wholeClient)
{
    host::SetWindowScrollBar(Handle(), bar, {0, 0, 0, std::max(position, 0)},
                             host::scroll_info::kPosition);
    if (wholeClient) {
        Handle().Invalidate();
    } else {
        // Fixed columns keep their place when the rest moves sideways, so only the area to their
        // right is repainted. It keeps the client area's full height and so includes the header.
        host::RectPx scrolling = GetClientArea();
        scrolling.left = GetFixedRect().right;
        Handle().Invalidate(&scrolling);
    }
}

void CVirtualGridCtrl::OnScroll(int bar, unsigned code)
{
    m_titleTip.Hide();
    const auto state = host::WindowScrollBar(Handle(), bar);
    const int position = state ? state->position : 0;
    const bool horizontal = bar == host::scroll_bar::kHorizontal;
    const int line = horizontal ? m_horzLine : 1;
    switch (code) {
        case kGridScrollLineUp:
            // At position 0 a vertical step up is dropped, which spares a repaint of the whole
            // client area; a horizontal one is passed on and clamped by ScrollTo.
            if (horizontal || position > 0)
                ScrollTo(bar, position - line, !horizontal);
            break;
        case kGridScrollLineDown: ScrollTo(bar, position + line, !horizontal); break;
        case kGridScrollPageUp:
            if (horizontal || position > 0)
                ScrollTo(bar, position - m_horzPage, true);
            break;
        case kGridScrollPageDown: ScrollTo(bar, position + m_horzPage, true); break;
        case kGridScrollThumbPosition:
        case kGridScrollThumbTrack:
            if (state)
                ScrollTo(bar, state->position, true);
            break;
        default: break;
    }
    // Both calls run for every code, also for those the switch ignores, and after the new position
    // has been set.
    UpdateVisibleArea();
    UpdateEdit(false);
}

void CVirtualGridCtrl::OnMouseMove(host::PointPx point)
{
    if (!m_bTitleTips)
        return;
    std::wstring text;
    host::RectPx rect;
    // A header section wins over a cell. The rectangle is filled only along with a text that is
    // not empty, and the return below keeps an unset one from being used.
    if (CGridHeaderSection* section = m_showHeader ? GetSectionAt(point) : nullptr) {
        text = section->GetCaption();
        if (!text.empty())
            rect = GetSectionRect(*section);
    } else if (const GridCell cell = GetCellAt(point.x, point.y); cell.column >= 0 && cell.row >= 0) {
        text = GetCellText(cell);
        if (!text.empty())
            rect = GetCellRect(cell);
    }
    if (text.empty())
        return;
    rect.right -= kTitleTipRightIndent;
    host::RectPx hover = rect;
    hover.right += 2;
    m_titleTip.Show(rect, text, 0, &hover, &m_gridFont, kTitleTipDefaultColor,
                    kTitleTipDefaultColor);
}
