// The virtual grid's in-place editor, its button and its pick list.
#include "kxcomn/ui/grid/grid_edit.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace {

// Runs cell editing in the grid with three windows: the text editor, a button at its right end and
// a pop-up list made on first use. ShowEdit places the editor and adds the button; HideEdit closes
// the list, destroys the button and hides the editor. Keys reach OnMessage and go to the grid,
// move the list's selection or stay with the edit control. Button and list call back into the
// editor, where m_listVisible records whether the list is open and m_modified whether the text has
// changed since SetText last filled it.
constexpr int kGridEditKeyReturn = 0x0D, kGridEditKeyEscape = 0x1B, kGridEditKeyLeft = 0x25,
              kGridEditKeyUp = 0x26, kGridEditKeyRight = 0x27, kGridEditKeyDown = 0x28;
constexpr host::LResult kGridEditWantAllKeys = 0x0004 | 0x0001 | 0x0002 | 0x0080;
// A pick list without entries is this wide; every list is 6 pixels taller than its rows when
// it shows fewer than the most.
constexpr int kEmptyPickListWidth = 100;
constexpr int kPickListExtraHeight = 6;

host::Font GridEditFont(host::WindowHandle window)
{
    const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(window));
    return host::Font{spec != nullptr ? *spec : host::FontSpec{}};
}

}  // namespace

CGridEdit::CGridEdit() : m_button(this), m_buttonWidth(host::kScrollBarPx) {}

CGridEdit::~CGridEdit()
{
    // The list's window is created on the grid when there is one, so it does not go away with the
    // editor's window and is destroyed here.
    if (m_pickList && m_pickList->Handle().Exists())
        m_pickList->Handle().Destroy();
}

void CGridEdit::ShowEdit()
{
    if (m_grid == nullptr)
        return;
    m_grid->m_editing = true;
    m_grid->m_focusSelected = true;
    UpdateColors();
    UpdateBounds();
    // The focus moves only within the grid: when another window has it, showing the editor does
    // not take it away.
    const host::WindowHandle focus = host::FocusedWindow();
    if (focus == m_grid->Handle() || focus == Handle())
        Handle().TakeFocus();
    UpdateButton();
}

void CGridEdit::HideEdit()
{
    if (m_grid == nullptr || !Handle().IsVisible())
        return;
    if (m_listVisible)
        CloseUp(false);
    // Destroyed rather than hidden, because UpdateButton skips an existing button; the next
    // ShowEdit then makes one for that cell's size and edit style.
    if (m_button.Handle().Exists())
        m_button.Handle().Destroy();
    m_grid->m_editing = false;
    // The focus goes back to the grid before the editor hides, which would drop it: handing it
    // back is no end of the edit.
    m_defocusing = true;
    if (host::FocusedWindow() == Handle())
        m_grid->Handle().TakeFocus();
    Handle().Show(host::ShowCommand::Hide);
    m_defocusing = false;
}

void CGridEdit::UpdateContents()
{
    if (m_grid == nullptr)
        return;
    const kxcomn::GridCell cell = m_grid->GetEditCell();
    if (!m_grid->CanEditCell(cell))
        return;
    if (const CGridColumn* column = m_grid->GetColumn(cell.column))
        m_alignment = column->GetAlignment();
    // The text stands where the cell shows it: left, right (1) or centred (2).
    const unsigned aligned = m_alignment == 1   ? host::style::kEditRight
                             : m_alignment == 2 ? host::style::kEditCenter
                                                : host::style::kEditLeft;
    (void)Handle().ModifyStyle(host::style::kEditRight | host::style::kEditCenter, aligned);
    SetText(m_grid->GetEditText(cell));
    SelectAllText();
}

void CGridEdit::SetText(const std::wstring& text)
{
    (void)Handle().SetText(text);
    // Text put in by code does not count as an edit, so the arrow keys stay with the control until
    // the text is changed.
    m_modified = false;
}

void CGridEdit::UpdateStyle()
{
    const int style = m_grid == nullptr || m_grid->GetReadOnly()
                          ? kGridEditPlain
                          : m_grid->GetEditStyle(m_grid->GetEditCell());
    if (style != m_editStyle) {
        m_editStyle = style;
        Handle().Invalidate();
    }
}

void CGridEdit::UpdateBounds()
{
    if (m_grid == nullptr)
        return;
    const kxcomn::GridCell cell = m_grid->GetEditCell();
    host::RectPx rect = m_grid->GetEditRect(cell);
    // A cell partly scrolled under the fixed area or the header gets an editor over its uncovered
    // part only: a cell starting at 30 with a fixed area ending at 50 gives a left edge of 50.
    rect.left = std::max(rect.left, m_grid->GetFixedRect().right);
    rect.top = std::max(rect.top, m_grid->GetHeaderRect().bottom);
    Handle().PlaceEx(host::PlaceAtTop(), rect, host::place::kShowWindow);
}

void CGridEdit::UpdateButton()
{
    if (m_editStyle == kGridEditPlain || m_button.Handle().Exists())
        return;
    const host::RectPx client = Handle().ClientRect();
    host::WindowSpec spec;
    spec.style = host::style::kChild | host::style::kVisible;
    spec.rect = {client.right - m_buttonWidth, 0, client.right, client.bottom};
    spec.parent = Handle();
    (void)m_button.Create(spec);
}

CGridListBox* CGridEdit::GetDropList()
{
    if (!m_pickList) {
        m_pickList = std::make_unique<CGridListBox>(this);
        host::WindowSpec spec;
        spec.className = L"ListBox";
        spec.style = host::style::kPopup | host::style::kBorder | host::style::kVScroll;
        spec.parent = m_grid != nullptr ? m_grid->Handle() : Handle();
        if (!m_pickList->Create(spec))
            return nullptr;
    }
    return m_pickList.get();
}

void CGridEdit::DropDown()
{
    if (m_editStyle != kGridEditPickList && m_editStyle != kGridEditPickListFree)
        return;
    if (m_grid == nullptr || m_listVisible)
        return;
    CGridListBox* list = GetDropList();
    if (list == nullptr)
        return;
    // The entries are filled in before the bounds, which are measured from them.
    const int found = UpdateListItems();
    UpdateListBounds();
    // Shown without activation, so that typing and the arrow keys keep going to the editor.
    list->Handle().PlaceEx(host::PlaceTopmost(), list->m_bounds,
                           host::place::kShowWindow | host::place::kNoActivate);
    m_listVisible = true;
    Handle().Invalidate();
    list->SetSelection(found >= 0 ? found : (list->Count() > 0 ? 0 : -1));
}

int CGridEdit::UpdateListItems()
{
    CGridListBox* list = GetDropList();
    if (list == nullptr || m_grid == nullptr)
        return -1;
    list->ResetContent();
    for (const std::wstring& item : m_grid->GetEditList(m_grid->GetEditCell()))
        list->AddString(item);
    return list->FindStringExact(-1, Handle().Text());
}

void CGridEdit::UpdateListBounds()
{
    CGridListBox* list = GetDropList();
    if (list == nullptr || m_grid == nullptr)
        return;
    host::SetWindowFont(list->Handle(), host::WindowFont(Handle()));
    const host::Font font = GridEditFont(Handle());
    // The list is a pop-up window, so the cell is converted to screen coordinates.
    const host::RectPx cell = host::MapRect(m_grid->Handle(), {}, m_grid->GetCellRect(m_grid->GetEditCell()));
    const int rows = list->Count();
    int width = rows == 0 ? kEmptyPickListWidth : 0;
    for (int i = 0; i < rows; ++i)
        width = std::max(width, host::MeasureTextWidth(font, list->ItemText(i)));
    width = std::max(width, cell.Width());
    const int rowHeight = static_cast<int>(host::Send(list->Handle(), host::msg::kListBoxGetItemHeight));
    int height = rowHeight + kPickListExtraHeight;
    // With rows 16 pixels high and a limit of 8, 3 rows give 16 * 3 + 6 = 54, and 8 or more give
    // 16 * 8 = 128. An empty list, or a limit of 0, keeps the one-row height of 22.
    if (rows > 0 && m_dropDownRows > 0)
        height = rows < m_dropDownRows ? rowHeight * rows + kPickListExtraHeight
                                       : rowHeight * m_dropDownRows;
    // The list ends one pixel short of the cell's right edge, so any extra width goes to the left:
    // a cell ending at 200 and a width of 120 give x = 79. It also overlaps the cell's bottom by
    // one pixel.
    const int x = cell.right - width - 1;
    const int y = cell.bottom - 1;
    list->m_bounds = {x, y, x + width, y + height};
}

void CGridEdit::CloseUp(bool accept)
{
    if (!m_listVisible)
        return;
    if (host::MouseCaptureWindow() == m_pickList->Handle())
        host::ReleaseMouse();
    m_pickList->Handle().Show(host::ShowCommand::Hide);
    // Cleared before the value is passed on, so that a CloseUp reached again from the grid's code
    // returns at once.
    m_listVisible = false;
    Handle().Invalidate();
    UpdateListValue(accept);
}

void CGridEdit::UpdateListValue(bool accept)
{
    if (m_grid == nullptr || !m_pickList)
        return;
    const int index = m_pickList->Selection();
    // The grid is told of a close whether or not it was accepted, with a negative index when
    // nothing is selected; only an accepted choice goes on to change the text.
    m_grid->EditCloseUp(m_grid->GetEditCell(), index, accept);
    if (!accept || index < 0)
        return;
    std::wstring text = m_pickList->ItemText(index);
    SetText(text);
    SelectAllText();
    // SetText has cleared m_modified, so the choice is written to the grid here instead of waiting
    // for ApplyEdit.
    m_grid->SetEditText(m_grid->GetEditCell(), text);
}

void CGridEdit::SetDropListVisible(bool visible)
{
    if (visible)
        DropDown();
    else
        CloseUp(false);
}

bool CGridEdit::CanAcceptKey(unsigned key)
{
    return m_grid != nullptr && m_grid->CanEditAcceptKey(m_grid->GetEditCell(), key);
}

bool CGridEdit::IsOwnPart(host::WindowHandle window) const
{
    // The null test keeps a loss of focus to no window from matching a button that has not been
    // created.
    return (!window.IsNull() && window == m_button.Handle()) ||
           (m_pickList && window == m_pickList->Handle());
}

void CGridEdit::SelectAllText()
{
    SetSel(0, -1);
}

void CGridEdit::ButtonPressed()
{
    if (m_editStyle == kGridEditPickList || m_editStyle == kGridEditPickListFree)
        SetDropListVisible(!m_listVisible);
}

void CGridEdit::ButtonReleased()
{
    if (m_editStyle != kGridEditEllipsis || m_grid == nullptr)
        return;
    const kxcomn::GridCell cell = m_grid->GetFocusCell();
    if (cell.column >= 0 && cell.row >= 0)
        m_grid->EditButtonPress(cell);
}

// Sets handled when the key is used up here; otherwise OnMessage gives it to the edit control's
// default handling.
void CGridEdit::OnEditKeyDown(host::Message& m, host::LResult& result, bool& handled)
{
    const int key = static_cast<int>(m.wParam);
    handled = false;
    if (m_grid == nullptr)
        return;
    switch (key) {
        case kGridEditKeyReturn:
            // The text is applied before the grid gets a Down key, so that it goes to the cell it
            // was typed in.
            m_grid->ApplyEdit();
            m_grid->OnKeyDown(kGridEditKeyDown);
            handled = true;
            break;
        case kGridEditKeyLeft:
        case kGridEditKeyRight:
        case kGridEditKeyUp:
        case kGridEditKeyDown:
            if (m_listVisible && (key == kGridEditKeyUp || key == kGridEditKeyDown)) {
                const int step = key == kGridEditKeyUp ? -1 : 1;
                // With 3 entries and the last (2) selected, Down gives 3 and is clamped to 2; with
                // nothing selected (-1), either key gives 0.
                const int at = std::clamp(m_pickList->Selection() + step, 0,
                                          std::max(m_pickList->Count() - 1, 0));
                m_pickList->SetSelection(at);
                handled = true;
            } else if (m_modified) {
                // Only changed text turns an arrow key into a grid key; in unchanged text it stays
                // unhandled and moves the caret.
                m_grid->ApplyEdit();
                m_grid->OnKeyDown(key);
                handled = true;
            }
            break;
        case kGridEditKeyEscape:
            // Escape on an open list closes just the list; a further Escape cancels the edit and
            // still reaches the control's default handling.
            if (m_listVisible) {
                CloseUp(false);
                handled = true;
                break;
            }
            m_grid->CancelEdit();
            break;
        default: break;
    }
    result = 0;
}

host::LResult CGridEdit::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kGetDialogCode:
            return kGridEditWantAllKeys;
        case kContextMenu:
            return 0;
        case kKeyDown: {
            host::LResult result = 0;
            bool handled = false;
            OnEditKeyDown(m, result, handled);
            return handled ? result : Default(m);
        }
        case kKeyUp:
            return m_grid != nullptr ? host::Send(m_grid->Handle(), m.id, m.wParam, m.lParam) : 0;
        case kChar:
            // Control characters (Return, Escape, Tab) were the key-down's to handle.
            if (m.wParam < 0x20 && m.wParam != L'\b')
                return 0;
            if (!CanAcceptKey(static_cast<unsigned>(m.wParam)))
                return 0;
            m_modified = true;
            return Default(m);
        case host::msg::kUserSetValue:
            m_modified = true;
            return Default(m);
        case kLeftButtonDown:
            if (m_listVisible)
                CloseUp(false);
            return Default(m);
        case kGridEditSelectAllMessage:
            SelectAllText();
            return 0;
        case kKillFocus: {
            const host::LResult answer = Default(m);
            // The message names the window that receives the focus; a move to the button or the
            // list is still part of the edit.
            const auto to = host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.wParam));
            if (!IsOwnPart(to)) {
                if (m_listVisible)
                    CloseUp(false);
                // Posted, so the grid handles the end of the edit after the focus change is
                // complete.
                if (m_grid != nullptr && !m_defocusing)
                    host::Post(m_grid->Handle(), kUser);
            }
            return answer;
        }
        default:
            return Default(m);
    }
}

host::LResult CGridButton::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kPaint:
            Paint(m);
            return 0;
        case kEraseBackground:
            return 1;
        case kLeftButtonDown:
        case kLeftButtonDoubleClick:
            m_pressed = true;
            Handle().Invalidate();
            // The capture brings the release here even when the mouse has left the button, so the
            // pressed look cannot stick.
            Handle().CaptureMouse();
            m_editor->ButtonPressed();
            return 0;
        case kLeftButtonUp: {
            const bool wasPressed = m_pressed;
            m_pressed = false;
            if (host::MouseCaptureWindow() == Handle())
                host::ReleaseMouse();
            Handle().Invalidate();
            if (wasPressed)
                m_editor->ButtonReleased();
            return 0;
        }
        default:
            return Default(m);
    }
}

void CGridButton::Paint(const host::Message& m)
{
    host::PaintScope scope(m);
    host::Canvas& canvas = scope.Target();
    host::RectPx rect = Handle().ClientRect();
    canvas.FillSolid(rect, host::SystemColor(host::sys_color::kButtonFace));
    host::RectPx edge = rect;
    canvas.DrawEdgeFrame(edge, m_pressed ? host::edge::kSunkenOuter : host::edge::kRaised,
                         host::edge::kRect | (m_pressed ? host::edge::kFlat : 0u));
    const int width = rect.Width();
    // For a button 17 pixels wide d is 7, or 8 while pressed, which shifts the glyph one pixel
    // right and down. Unpressed, the ellipsis is three 2-pixel squares starting 4, 7 and 10 pixels
    // from the left.
    const int d = width / 2 - 1 + (m_pressed ? 1 : 0);
    const host::Rgb black{0, 0, 0};
    const int style = m_editor->GetEditStyle();
    if (style == kGridEditEllipsis) {
        for (const int dx : {-3, 0, 3})
            canvas.FillSolid({rect.left + d + dx, rect.top + d, rect.left + d + dx + 2, rect.top + d + 2}, black);
    } else if (style == kGridEditPickList || style == kGridEditPickListFree) {
        // At a width of 17 the unpressed centre is 8, and the four rows narrow from 7 pixels to 1
        // as half falls from 3 to 0, forming a triangle that points down. An even width moves the
        // centre one pixel left.
        const int centre = rect.left + d + 1 + (width % 2 == 0 ? -1 : 0);
        int half = 3;
        for (int y = rect.top + d - 1; y <= rect.top + d + 2; ++y, --half)
            canvas.FillSolid({centre - half, y, centre + half + 1, y + 1}, black);
    }
}

host::LResult CGridListBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kLeftButtonUp) {
        // The list box finishes its own click handling first, since CloseUp hides it and reads its
        // selection. A release outside the client area closes the list without accepting.
        const host::LResult answer = Default(m);
        const bool inside = Handle().ClientRect().Contains(host::PointFromLParam(m.lParam));
        m_editor->CloseUp(inside);
        return answer;
    }
    return Default(m);
}
