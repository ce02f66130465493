// What the virtual grid asks of its owner: one notification per question, sent to the parent
// with the grid's one record, and the defaults it answers with when nothing is sent.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "host/ui/canvas.h"
#include "host/ui/image_list.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

// Asks the owner about cells, header sections and editing by filling the shared record m_notify,
// sending it to the parent window and reading the answer back from the same record. A query method
// puts its default into an answer field first, so a parent that leaves the record alone has
// accepted that default. Because the record is shared, one request overwrites what an earlier one
// left there: a method must finish its nested queries before it presets its own field, and must
// read its answer before asking again. Pointers to a section or canvas are lent for one send and
// then cleared.
void CVirtualGridCtrl::Send(int code)
{
    const host::WindowHandle window = Handle();
    m_notify.hdr.from = window;
    m_notify.hdr.id = static_cast<std::uintptr_t>(window.Id());
    m_notify.hdr.code = code;
    host::Send(window.Parent(), host::msg::kNotify, m_notify.hdr.id,
               host::LParamFromPointer(&m_notify));
}

// The column and row stay in the record after the send; header requests, which go through Send
// alone, do not refresh them.
void CVirtualGridCtrl::SendCell(int code, GridCell cell)
{
    m_notify.column = cell.column;
    m_notify.row = cell.row;
    Send(code);
}

bool CVirtualGridCtrl::CanFocusCell(GridCell cell)
{
    // A cell that fails this check gets false without a request, and GetAt below is not reached
    // with it.
    if (!IsCellValid(cell, true, true))
        return false;
    const bool fixed = cell.column < m_fixed.GetCount();
    // A fixed column presets false without a look at its tab stop, yet the request still goes out,
    // so the owner can allow the focus there.
    m_notify.answerA = !fixed && m_columns.GetAt(cell.column).GetTabStop();
    SendCell(GVN_QUERYTABSTOP, cell);
    return m_notify.answerA;
}

int CVirtualGridCtrl::GetEditStyle(GridCell cell)
{
    const CGridColumn* column = GetColumn(cell.column);
    if (column == nullptr)
        return 0;
    m_notify.answerE = column->GetEditStyle();
    SendCell(GVN_GETEDITSTYLE, cell);
    return m_notify.answerE;
}

bool CVirtualGridCtrl::IsCellReadOnly(GridCell cell)
{
    // An invalid cell counts as read-only and the owner is not asked.
    if (!IsCellValid(cell, true, false))
        return true;
    // One of the three is enough to preset true: with two fixed columns, a cell in column 1 is
    // read-only even when the grid and the column allow writing. The owner can still overrule it.
    m_notify.answerB = m_readOnly || cell.column < m_fixed.GetCount() ||
                       m_columns.GetAt(cell.column).GetReadOnly();
    SendCell(GVN_QUERYREADONLY, cell);
    return m_notify.answerB;
}

void CVirtualGridCtrl::EditButtonPress(GridCell cell)
{
    SendCell(GVN_EDITBUTTON, cell);
}

host::StringList CVirtualGridCtrl::GetEditList(GridCell cell)
{
    m_notify.strings = m_columns.GetAt(cell.column).GetPickList();  // throws outside the columns
    SendCell(GVN_GETEDITLIST, cell);
    return m_notify.strings;
}

bool CVirtualGridCtrl::QueryEditShow(GridCell cell)
{
    // Unlike the read-only query, this one is also sent for an invalid cell, with false as the
    // preset.
    m_notify.answerC = IsCellValid(cell, true, true);
    SendCell(GVN_QUERYEDITSHOW, cell);
    return m_notify.answerC;
}

host::LResult CVirtualGridCtrl::CellNotify(GridCell cell)
{
    const host::WindowHandle window = Handle();
    // The header is filled here instead of through Send because the caller needs the parent's
    // result, which Send drops.
    m_notify.hdr = {window, static_cast<std::uintptr_t>(window.Id()), GVN_CELLNOTIFY};
    m_notify.column = cell.column;
    m_notify.row = cell.row;
    return host::Send(window.Parent(), host::msg::kNotify, m_notify.hdr.id,
                      host::LParamFromPointer(&m_notify));
}

namespace {

// A fixed area drawn in 3D sits one pixel lower inside its cells.
int GridFixedRaise(const CGridFixed& fixed)
{
    return fixed.GetCount() > 0 && !fixed.GetFlat() ? 1 : 0;
}

}  // namespace

host::PointPx CVirtualGridCtrl::GetTextIndent(GridCell cell)
{
    host::PointPx indent{m_textLeftIndent, m_textTopIndent};
    // Both calls send requests through the same record, so the indent is kept in a local until
    // they are done. A check box or image replaces the left indent by 2 and, with a 3D fixed area,
    // lowers the text by one: a top indent of 3 becomes 4.
    if (GetCheckKind(cell) != 0 || GetCellImage(cell) >= 0) {
        indent.x = 2;
        indent.y += GridFixedRaise(m_fixed);
    }
    m_notify.point = indent;
    SendCell(GVN_GETTEXTINDENT, cell);
    return m_notify.point;
}

host::PointPx CVirtualGridCtrl::GetCellImageIndent(GridCell cell)
{
    m_notify.point = {m_imageIndent.x, m_imageIndent.y + GridFixedRaise(m_fixed)};
    SendCell(GVN_GETIMAGEINDENT, cell);
    return m_notify.point;
}

bool CVirtualGridCtrl::QueryHeaderClick(CGridHeaderSection& section)
{
    const CGridColumn* column = GetColumn(section.GetColumnIndex());
    m_notify.section = &section;
    // A section without a column is judged by the other two conditions alone; one with subsections
    // presets false.
    m_notify.answerA = m_columnClick && (column == nullptr || column->GetHeaderClickAllowed()) &&
                       !section.HasSubSections();
    Send(GVN_QUERYHEADERCLICK);
    m_notify.section = nullptr;  // sections go with the header's rebuilds
    return m_notify.answerA;
}

void CVirtualGridCtrl::HeaderClick(CGridHeaderSection& section)
{
    m_notify.section = &section;
    Send(GVN_HEADERCLICK);
    m_notify.section = nullptr;
}

int CVirtualGridCtrl::GetCheckKind(GridCell cell)
{
    const CGridColumn* column = GetColumn(cell.column);
    // With check boxes turned off the kind is 0 whatever the column says, and no request is sent.
    if (!m_checkBoxes || column == nullptr)
        return 0;
    m_notify.checkKind = column->GetCheckKind();
    SendCell(GVN_GETCHECKKIND, cell);
    return m_notify.checkKind;
}

int CVirtualGridCtrl::GetCheckState(GridCell cell)
{
    m_notify.checkState = 0;
    SendCell(GVN_GETCHECKSTATE, cell);
    return m_notify.checkState;
}

int CVirtualGridCtrl::GetHeaderImage(CGridHeaderSection& section)
{
    const host::ImageList* images = m_header.GetImageList();
    if (images == nullptr || images->Count() == 0)
        return -1;
    m_notify.section = &section;
    // The preset is the section's column index, so images laid out in column order need no answer.
    // With 4 images, column 3 gives image 3, while column 5 gives -1 because 5 is past the list.
    m_notify.image = section.GetColumnIndex();
    Send(GVN_GETHEADERIMAGE);
    m_notify.section = nullptr;
    return m_notify.image < images->Count() ? m_notify.image : -1;
}

std::wstring CVirtualGridCtrl::GetCellText(GridCell cell)
{
    m_notify.request = kxcomn::kCellDataText;
    // The low three flag bits are cleared so that GetCellColors, which reads the flags later, sees
    // what this answer set and not what an earlier cell left.
    m_notify.cellFlags &= static_cast<unsigned char>(~0x7u);
    m_notify.text.clear();
    SendCell(GVN_GETCELLDATA, cell);
    return m_notify.text;
}

int CVirtualGridCtrl::GetCellImage(GridCell cell)
{
    m_notify.request = kxcomn::kCellDataImage;
    m_notify.cellFlags &= static_cast<unsigned char>(~0x7u);
    // Stays -1 when the owner does not answer; GetTextIndent takes a negative number as no image.
    m_notify.image = -1;
    SendCell(GVN_GETCELLDATA, cell);
    return m_notify.image;
}

void CVirtualGridCtrl::GetCellColors(GridCell cell, host::Canvas& canvas)
{
    const bool focusDrawn = IsCellFocused(cell) && IsFocusVisible();
    // A grid without a window counts as enabled.
    const bool enabled = Handle().IsEnabled() || Handle().IsNull();
    if (cell.column < m_fixed.GetCount()) {
        canvas.SetBackRgb(m_fixed.GetColor());
        canvas.Use(host::Font{m_fixed.GetFont()});
    } else {
        // The flags are those of the owner's answer to the cell's preceding request.
        const bool windowColoured =
            kxcomn::IsSteelGridRevision(*this)
                ? (m_notify.cellFlags & kxcomn::kCellFlagButtonFace) == 0
                : (m_notify.cellFlags & kxcomn::kCellFlagReadOnly) != 0;
        canvas.SetBackRgb(host::SystemColor(windowColoured ? host::sys_color::kWindow
                                                           : host::sys_color::kButtonFace));
        canvas.Use(host::Font{m_gridFont});
        canvas.SetTextRgb(host::SystemColor(host::sys_color::kWindowText));
        if (!enabled)
            canvas.SetTextRgb(host::SystemColor(host::sys_color::kGrayText));
        // The highlight needs the input focus or m_alwaysShowFocus; otherwise the focus cell gets
        // the button face and keeps the plain text colour. A disabled grid skips this step and
        // keeps its grey text.
        if (enabled && focusDrawn && m_focusSelected) {
            const bool focused = host::FocusedWindow() == Handle() && !Handle().IsNull();
            if (focused || m_alwaysShowFocus) {
                canvas.SetBackRgb(host::SystemColor(host::sys_color::kHighlight));
                canvas.SetTextRgb(host::SystemColor(host::sys_color::kHighlightText));
            } else {
                canvas.SetBackRgb(host::SystemColor(host::sys_color::kButtonFace));
            }
        }
    }
    // The focus cell keeps the grid's highlight: the owner is not asked for it.
    if (focusDrawn)
        return;
    m_notify.request = kxcomn::kCellDataColors;
    m_notify.cellFlags &= static_cast<unsigned char>(~0x7u);
    m_notify.canvas = &canvas;
    SendCell(GVN_GETCELLDATA, cell);
    // The canvas belongs to the caller and may be a local, as in GetCellTextBounds, so the record
    // must not keep its address.
    m_notify.canvas = nullptr;
}

void CVirtualGridCtrl::SetEditText(GridCell cell, std::wstring& text)
{
    m_notify.text = text;
    SendCell(GVN_SETCELLTEXT, cell);
    // The owner may alter the text while storing it, and the caller's string takes over the
    // altered version.
    text = m_notify.text;
}

void CVirtualGridCtrl::CellClick(GridCell cell, int code)
{
    const bool enabled = code == GVN_CELLDBLCLICK ? m_notifyDblClick : m_notifyClick;
    if (!enabled || kxcomn::IsSteelGridRevision(*this) || !IsCellValid(cell, true, true))
        return;
    m_notify.answerA =
        cell.column >= m_fixed.GetCount() && m_columns.GetAt(cell.column).GetTabStop();
    SendCell(code, cell);
}

void CVirtualGridCtrl::CheckClick(GridCell cell)
{
    SendCell(kxcomn::IsSteelGridRevision(*this) ? GVN_GETCELLDATA : GVN_CHECKCLICK, cell);
}

bool CVirtualGridCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify || m.lParam == 0 || kxcomn::IsSteelGridRevision(*this))
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    // The grid's own requests come back here too; they are for the owner, not for the grid.
    // -176 is also the grid's header-image request, so only a record that is not the grid's
    // own is an end of editing.
    if (header == &m_notify.hdr)
        return false;
    if (header->code == host::notify::kListEndLabelEdit) {
        const auto* end = host::PointerFromParam<const GridEndEditNotify>(m.lParam);
        // Without a text nothing is stored, but the notification is still consumed.
        if (end->text != nullptr) {
            std::wstring text = end->text;
            SetEditText({end->subItem, end->item}, text);
        }
        result = 0;
        return true;
    }
    if (header->code == kGridEditTabCode) {
        // Tab in a free-standing editor: on to the next cell, or the previous with Shift.
        const int move = host::KeyState(host::kVirtualKeyShift) < 0 ? kGridMovePrevious : kGridMoveNext;
        // The focus moves before the owner is told, so GVN_TABMOVE carries the cell that has the
        // focus afterwards.
        SetFocusCell(GetCursorCell(m_focusCell, move), true, true);
        SendCell(GVN_TABMOVE, m_focusCell);
        result = 0;
        return true;
    }
    return false;
}

host::RectPx CVirtualGridCtrl::GetCellTextBounds(GridCell cell)
{
    if (cell.column < 0 || cell.column >= m_columns.GetCount())
        return {};
    // A measuring surface with the cell's font, as a client DC would have it.
    host::Canvas canvas(1, 1);
    // Selects the cell's font into the canvas, so it has to come before the measuring.
    GetCellColors(cell, canvas);
    const host::PointPx indent = GetTextIndent(cell);
    // A row outside the grid measures as empty text, and its text is not asked for.
    const std::wstring text =
        cell.row >= 0 && cell.row < m_rows.GetCount() ? GetCellText(cell) : std::wstring();
    const CGridColumn& column = m_columns.GetAt(cell.column);
    host::RectPx rect{};
    // A word-wrapping column measures in its own width, from nothing high.
    if (column.GetWordWrap()) {
        const host::RectPx textRect = GetTextRect(cell);
        rect = {0, 0, textRect.Width(), 0};
    }
    host::RectPx bounds = CalcTextRect(canvas, rect, indent.x, column.GetAlignment(),
                                       column.GetMultiLine(), column.GetWordWrap(), text);
    // Shifts the box to the origin: one from (6, 2) to (46, 18) comes back as (0, 0) to (40, 16),
    // a size without a position.
    bounds.Offset(-bounds.left, -bounds.top);
    return bounds;
}
