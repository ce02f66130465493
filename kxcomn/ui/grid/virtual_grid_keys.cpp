// The virtual grid's keys and clipboard: focus moves, Tab, typing into a cell, copying the focus
// cell or row and pasting a block of tab-separated lines cell by cell.
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "host/base/text.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/window_scroll_bars.h"

#include <algorithm>

namespace {

// Turns key presses and menu commands into focus moves, editing and clipboard transfers. Tab is
// taken in PreTranslate before normal dispatch and the remaining keys in OnKeyDown; both get a
// target from GetCursorCell and hand it to SetFocusCell. Copying gathers GetCellText results into
// one string for PutOnClipboard. Pasting cuts the clipboard text into lines and then fields, and
// writes each through SetEditText, counting rows and columns from the focus cell.
constexpr int kVirtualGridKeyTab = 0x09, kVirtualGridKeyPageUp = 0x21, kVirtualGridKeyPageDown = 0x22,
              kVirtualGridKeyEnd = 0x23, kVirtualGridKeyHome = 0x24, kVirtualGridKeyLeft = 0x25, kVirtualGridKeyUp = 0x26,
              kVirtualGridKeyRight = 0x27, kVirtualGridKeyDown = 0x28, kVirtualGridKeyC = 0x43, kVirtualGridKeyV = 0x56;

bool GridKeyHeld(int key)
{
    // A negative state has its high bit set, which means the key is down; the toggle bit does not
    // affect the sign.
    return host::KeyState(key) < 0;
}

std::wstring TrimmedPiece(std::wstring_view piece)
{
    // Only spaces are stripped, so a carriage return at the end of a line survives and is left to
    // PasteFromClipboard. A piece of nothing but spaces comes back empty, and GridPastePieces
    // drops it.
    const auto first = piece.find_first_not_of(L' ');
    if (first == std::wstring_view::npos)
        return {};
    const auto last = piece.find_last_not_of(L' ');
    return std::wstring(piece.substr(first, last - first + 1));
}

// Non-empty pieces of text between separators, each trimmed of spaces at both ends.
std::vector<std::wstring> GridPastePieces(std::wstring_view text, wchar_t separator)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without another separator find gives npos, and min turns that into the text's end. For
        // "a,b" split at the comma, end is 1 and then 3, so start becomes 4 and the loop stops.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (std::wstring piece = TrimmedPiece(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

void PutOnClipboard(host::WindowHandle owner, const std::wstring& text)
{
    // Opening can fail while another window holds the clipboard; nothing is copied then. After a
    // successful open the clipboard must be closed again, or other programs stay locked out.
    if (!host::OpenClipboard(owner))
        return;
    (void)host::EmptyClipboard();
    (void)host::SetClipboardUnicodeText(text);
    host::CloseClipboard();
}

}  // namespace

bool CVirtualGridCtrl::PreTranslate(host::Message& m)
{
    if (m.id != host::msg::kKeyDown || static_cast<int>(m.wParam) != kVirtualGridKeyTab)
        return false;
    // Tab is also taken from the cell editor, which has a window of its own and would otherwise
    // receive the key itself.
    if (m.window != Handle() && !(m_editor && m.window == m_editor->Handle()))
        return false;
    // Tab belongs to the grid, never to the dialog: without Tab navigation it does nothing.
    if (!(m_navigationFlags & kGridNavigateTab))
        return true;
    const int move = GridKeyHeld(host::kVirtualKeyShift) ? kGridMovePrevious : kGridMoveNext;
    SetFocusCell(GetCursorCell(m_focusCell, move), true, true);
    // Sent after SetFocusCell, so the notification carries the focus cell as it stands once the
    // move is done.
    if (!kxcomn::IsSteelGridRevision(*this))
        SendCell(GVN_TABMOVE, m_focusCell);
    return true;
}

void CVirtualGridCtrl::OnKeyDown(int key)
{
    if (!(m_navigationFlags & kGridNavigateKeys))
        return;
    const bool control = GridKeyHeld(host::kVirtualKeyControl);
    const auto moveTo = [this](GridCell cell) { SetFocusCell(cell, true, true); };
    switch (key) {
        case kVirtualGridKeyTab:
            if (m_navigationFlags & kGridNavigateTab)
                moveTo(GetCursorCell(m_focusCell, kGridMoveNext));
            break;
        case kVirtualGridKeyPageUp: moveTo(GetCursorCell(m_focusCell, kGridMovePageUp)); break;
        case kVirtualGridKeyPageDown: moveTo(GetCursorCell(m_focusCell, kGridMovePageDown)); break;
        case kVirtualGridKeyHome:
            // With row select the focus covers a whole row, so Home and End go to the ends of the
            // grid even without Control.
            moveTo(GetCursorCell(m_focusCell, control || m_rowSelect ? kGridMoveGridHome : kGridMoveHome));
            break;
        case kVirtualGridKeyEnd:
            moveTo(GetCursorCell(m_focusCell, control || m_rowSelect ? kGridMoveGridEnd : kGridMoveEnd));
            break;
        case kVirtualGridKeyLeft:
        case kVirtualGridKeyRight: {
            const bool left = key == kVirtualGridKeyLeft;
            if (m_rowSelect) {
                // GetScrollOffset is the negated scroll position, so it is negated back. At
                // position 40 with m_horzLine 20, Right asks for 60 and Left for 20.
                // UpdateVisibleArea must follow, as m_leftColumn is derived from that position.
                const int position = -GetScrollOffset().x + (left ? -m_horzLine : m_horzLine);
                ScrollTo(host::scroll_bar::kHorizontal, position, false);
                UpdateVisibleArea();
            }
            moveTo(GetCursorCell(m_focusCell, left ? kGridMoveLeft : kGridMoveRight));
            break;
        }
        case kVirtualGridKeyUp: {
            // When selection is off the move starts from the top visible row instead of the focus
            // cell, so Up leads just above what is shown.
            const GridCell from = m_allowSelect ? m_focusCell : GridCell{GetFirstVisibleColumn(), m_topRow};
            moveTo(GetCursorCell(from, kGridMoveUp));
            break;
        }
        case kVirtualGridKeyDown: {
            GridCell from = m_focusCell;
            if (!m_allowSelect) {
                from = {GetFirstVisibleColumn(), m_topRow + std::max(m_visibleRows - 1, 0)};
                // A last row cut off by the grid's lower edge is not counted as shown. With
                // m_topRow 10 and five visible rows the start is row 14, or 13 if row 14 is cut,
                // so that Down aims at the cut row.
                if (GetRowTopBottom(from.row).bottom > GetGridRect().bottom)
                    --from.row;
            }
            moveTo(GetCursorCell(from, kGridMoveDown));
            break;
        }
        case kVirtualGridKeyC:
            if (control)
                CopyFocusCell();
            break;
        case kVirtualGridKeyV:
            if (control && !FocusCellFlaggedReadOnly())
                PasteFromClipboard();
            break;
        default:
            if (key >= 0x80 && key <= 0xFF && m_allowEdit)
                ShowEditor();
            break;
    }
}

void CVirtualGridCtrl::CopyFocusCell()
{
    PutOnClipboard(Handle(), GetCellText(m_focusCell));
}

void CVirtualGridCtrl::CopyFocusRow()
{
    std::wstring row;
    // Fixed and zero-width columns are copied as well, with tabs between the cells and none at the
    // end.
    for (int column = 0; column < m_columns.GetCount(); ++column) {
        if (column > 0)
            row += L'\t';
        row += GetCellText({column, m_focusCell.row});
    }
    PutOnClipboard(Handle(), row);
}

void CVirtualGridCtrl::PasteFromClipboard()
{
    // A read-only focus cell refuses the whole paste, whereas read-only cells further into the
    // block are merely passed over.
    if (IsCellReadOnly(m_focusCell))
        return;
    if (!host::OpenClipboard(Handle()))
        return;
    const std::optional<std::wstring> text = host::ClipboardUnicodeText();
    // Closed before any cell is written, so the clipboard is not held while SetEditText runs.
    host::CloseClipboard();
    if (!text)
        return;
    const std::vector<std::wstring> lines = GridPastePieces(*text, L'\n');
    const int lastRow = m_rows.GetCount() - 1;
    const int lastColumn = m_columns.GetCount() - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With the focus at column 2, row 5, a block of two by two fills columns 2 and 3 of rows 5
        // and 6. Whatever reaches past the last row or column is dropped.
        const int row = m_focusCell.row + static_cast<int>(i);
        if (row > lastRow)
            break;
        const std::vector<std::wstring> fields = GridPastePieces(lines[i], L'\t');
        for (std::size_t j = 0; j < fields.size(); ++j) {
            const int column = m_focusCell.column + static_cast<int>(j);
            if (column > lastColumn)
                break;
            std::wstring field = fields[j];
            // Lines ending in CR LF keep their CR after the split at LF, so "b\r" is cut to "b". A
            // field that starts with CR has no text and leaves its cell alone, yet a blank CR LF
            // line still uses up a row. Pieces are never empty, so front() is valid.
            if (field.front() == L'\r')
                continue;
            if (const auto cr = field.find(L'\r'); cr != std::wstring::npos)
                field.erase(cr);
            // The block is pasted cell by cell: a read-only cell inside it keeps its text.
            if (IsCellReadOnly({column, row}))
                continue;
            SetEditText({column, row}, field);
        }
    }
    Handle().Invalidate();
}

void CVirtualGridCtrl::OnCommand(unsigned id)
{
    switch (id) {
        case kGridCommandCopyCell: CopyFocusCell(); break;
        case kGridCommandCopyRow: CopyFocusRow(); break;
        case kGridCommandPaste:
        case kGridCommandPasteToo: PasteFromClipboard(); break;
        default: break;
    }
}
