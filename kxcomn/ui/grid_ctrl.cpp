// The grid's cells, focus cell, mouse and keyboard handling, incremental search and in-place
// editors. Painting is in grid_ctrl_paint.cpp.
#include "kxcomn/ui/grid_ctrl.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <map>

namespace {

// Turns mouse and key messages into moves of the focus cell and into edits in a child window laid
// over a cell. OnMessage and OnReflected hand input to handlers that find the cell with
// CellHitTest, move m_focusRow and m_focusColumn through SelectCell and open editors through
// EditCell. That pair is kept beside the list view's own focused and selected rows, so the two
// have to be brought together after a move. An editor runs under a replaced window procedure that
// posts its end to the grid; OnCommand then calls EndInPlaceEdit, and OnEndInPlaceEdit writes the
// accepted value.
constexpr unsigned kGridKeySpace = 0x20;
constexpr unsigned kGridKeyPageUp = 0x21, kGridKeyPageDown = 0x22, kGridKeyEnd = 0x23,
                   kGridKeyHome = 0x24;
constexpr unsigned kGridKeyLeft = 0x25, kGridKeyUp = 0x26, kGridKeyRight = 0x27,
                   kGridKeyDown = 0x28;
constexpr unsigned kGridKeyF2 = 0x71;
constexpr unsigned kGridKeyEnter = 0x0D, kGridKeyEscape = 0x1B;
constexpr host::LResult kWantAllKeys = 0x4;
constexpr int kComboDropHeightPx = 204;
constexpr int kComboMinDroppedWidthPx = 70;
constexpr int kImageIndentPx = 16;

// What an open editor replaced: kept per editor window, so that editors of several grids never
// share it, and dropped when the editor's window is gone.
struct EditorHooks {
    host::WindowProc previous = nullptr;
    host::WindowHandle grid;
};

// One table serves the editors of all grids, keyed by the editor's window value; it is built on
// first use.
std::map<std::uintptr_t, EditorHooks>& HooksTable()
{
    static std::map<std::uintptr_t, EditorHooks> table;
    return table;
}

// Hands a message to the procedure the editor had before it was hooked, or to the default
// procedure when the window has no entry.
host::LResult PassOn(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                     host::LParam lParam)
{
    auto& table = HooksTable();
    const auto found = table.find(w.Value());
    if (found == table.end())
        return host::DefaultProcedure(w, id, wParam, lParam);
    // Copied out first, because the erase below invalidates the iterator while the call still
    // needs the procedure.
    const host::WindowProc previous = found->second.previous;
    // This is the last message a window gets. The entry must go with it, or a later window given
    // the same value would find a stale procedure.
    if (id == host::msg::kNcDestroy)
        table.erase(found);
    return host::CallProcedure(previous, w, id, wParam, lParam);
}

host::WindowHandle GridOf(host::WindowHandle editor)
{
    const auto found = HooksTable().find(editor.Value());
    return found == HooksTable().end() ? host::WindowHandle{} : found->second.grid;
}

// Records the outcome in the editor's user data, where EndInPlaceEdit reads it, and then tells the
// grid. The command is posted, so the editor is not destroyed while its own procedure is still
// running.
void PostDone(host::WindowHandle editor, std::uintptr_t data)
{
    editor.SetUserData(static_cast<host::LParam>(data));
    host::Post(GridOf(editor), host::msg::kCommand,
               host::MakeWParam(kxcomn::kGridEditorId, kxcomn::kGridEditorDoneCode),
               editor.AsLParam());
}

// The edit box editor: keeps every key from dialog navigation; Enter and Esc end the edit.
host::LResult EditBoxProcedure(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                               host::LParam lParam)
{
    switch (id) {
        case host::msg::kGetDialogCode:
            return kWantAllKeys;
        case host::msg::kChar:
            if (wParam == kGridKeyEscape || wParam == kGridKeyEnter) {
                // The high word tells the kind of editor and the low word the outcome: Esc sets 1,
                // cancelled, and Enter leaves 0, accepted.
                PostDone(w, kxcomn::kGridEditBoxData | (wParam == kGridKeyEscape ? 1u : 0u));
                return 0;
            }
            break;
        default:
            break;
    }
    return PassOn(w, id, wParam, lParam);
}

// The combo editor. The extended combo here is one window with its field and list, so it takes
// the part of the inner combo box and of its edit field: Enter and Esc pressed in it come back as
// kGridEditorDoneMessage with the key, which ends the edit.
host::LResult ComboProcedure(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                             host::LParam lParam)
{
    switch (id) {
        case host::msg::kGetDialogCode:
            return kWantAllKeys;
        case host::msg::kKeyDown:
            if (wParam == kGridKeyEscape || wParam == kGridKeyEnter) {
                host::Post(w, kxcomn::kGridEditorDoneMessage, wParam);
                return 0;
            }
            break;
        case host::msg::kKeyUp:
        case host::msg::kChar:
            // The key press has already asked for the end of the edit, so its character and its
            // release are kept from the combo.
            if (wParam == kGridKeyEscape || wParam == kGridKeyEnter)
                return 0;
            break;
        case kxcomn::kGridEditorDoneMessage:
            if (wParam == kGridKeyEscape || wParam == kGridKeyEnter)
                PostDone(w, kxcomn::kGridComboData | (wParam == kGridKeyEscape ? 1u : 0u));
            return 0;
        case kxcomn::kGridComboCloseMessage:
            // EndInPlaceEdit posts this message, so the combo goes only after the calls that ended
            // the edit have returned.
            w.Destroy();
            return 0;
        default:
            break;
    }
    return PassOn(w, id, wParam, lParam);
}

bool CtrlOrShiftHeld()
{
    // A negative key state means the key is down.
    return host::KeyState(host::kVirtualKeyControl) < 0 ||
           host::KeyState(host::kVirtualKeyShift) < 0;
}

}  // namespace

CGridCtrl::CGridCtrl()
{
    ResetColorsToSystem();
}

CGridCtrl::~CGridCtrl()
{
    if (m_editor.Exists())
        m_editor.Destroy();
}

void CGridCtrl::OnBound()
{
    const host::WindowHandle w = Handle();
    // Label editing is taken off because the grid opens its own editors, and clipping children
    // keeps the grid from painting over an open one.
    w.ModifyStyle(host::style::kListViewSmallIcon | host::style::kListViewEditLabels,
                  host::style::kListViewReport | host::style::kClipChildren);
    const unsigned bits =
        host::style::kListViewExFullRowSelect | host::style::kListViewExSubItemImages;
    // The same bits serve as mask and value, so other extended styles, grid lines among them, keep
    // their setting.
    host::Send(w, host::msg::kListViewSetExtendedStyle, bits, bits);
    CacheVisuals();
    if (m_searchTip.Create(w))
        m_searchTip.AddTool(
            {host::kToolTrack | host::kToolAbsolute, w, kxcomn::kGridSearchToolId, {}, L""});
}

// ---- geometry and focus -------------------------------------------------------------------

int CGridCtrl::GetColumnCount() const
{
    return ColumnCount();
}

bool CGridCtrl::HasGridLines() const
{
    return (ExtendedStyle() & host::style::kListViewExGridLines) != 0;
}

// Returns 1 and fills row, column and the optional rect on a hit; on a miss it returns 0 and
// leaves them untouched, which is why callers can preset -1.
int CGridCtrl::CellHitTest(host::PointPx point, int& row, int& column, host::RectPx* rect)
{
    // Rows are tried from the top index for one page, cut at the row count: top 10, page 5 and 13
    // rows tries 10, 11 and 12.
    const int last = std::min(TopIndex() + CountPerPage(), Count());
    for (int r = TopIndex(); r < last; ++r) {
        const auto rowRect = ItemRect(r);
        if (!rowRect || point.y < rowRect->top || point.y >= rowRect->bottom)
            continue;
        if (point.x >= rowRect->right)
            return 0;
        int left = rowRect->left;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int right = left + ColumnWidth(c);
            // A column's right edge belongs to the next column. With widths 50 and 80 from 0, x =
            // 49 hits column 0 and x = 50 hits column 1; a column of width 0 cannot be hit.
            if (right > point.x) {
                row = r;
                column = c;
                if (rect != nullptr)
                    *rect = {left, rowRect->top, right, rowRect->bottom};
                return 1;
            }
            left = right;
        }
        return 0;
    }
    return 0;
}

bool CGridCtrl::GetCellRect(int row, int column, host::RectPx& rect)
{
    const auto rowRect = ItemRect(row);
    if (!rowRect)
        return false;
    rect = CellRectAt(row, column, *rowRect);
    return true;
}

// Takes only top and bottom from the row's rectangle; left and right are summed from the column
// widths in unscrolled coordinates and shifted by the scroll position at the end.
host::RectPx CGridCtrl::CellRectAt(int, int column, const host::RectPx& rowRect) const
{
    host::RectPx rect = rowRect;
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c);
    rect.left = left;
    rect.right = left + ColumnWidth(column);
    // Leaves the lines themselves outside the cell. With widths 50 and 80 and a scroll of 20,
    // column 1 runs from 50 to 130, becomes 51 to 130 here and ends as 31 to 110.
    if (HasGridLines()) {
        rect.left += 1;
        rect.bottom -= 1;
    }
    rect.left -= ScrollX();
    rect.right -= ScrollX();
    return rect;
}

// Clips the cell to the client area, so an editor placed over a partly visible cell does not reach
// beyond the grid.
void CGridCtrl::ValidateCellRect(host::RectPx& rect)
{
    rect = host::IntersectionOf(rect, Handle().ClientRect());
}

// Returns the distance scrolled, 0 when nothing moved; EditCell uses that to tell whether a
// rectangle it was given still fits. The column is not checked here, so callers check it first.
int CGridCtrl::EnsureColVisible(int column)
{
    if (Count() == 0)
        return 0;
    const auto row0 = ItemRect(0);
    if (!row0)
        return 0;
    int left = row0->left;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c);
    const int right = left + ColumnWidth(column);
    const host::RectPx client = Handle().ClientRect();
    if (left >= client.left && right <= client.right)
        return 0;
    int dx = 0;
    if (right - left > client.Width()) {
        // A column wider than the view cannot fit, so its left edge is brought to the view's left.
        dx = left - client.left;
    } else {
        const int alignLeft = left - client.left;
        const int alignRight = right - client.right;
        // Takes the shorter way. In a view from 0 to 200, a column from 180 to 260 needs 180 to
        // align left or 60 to align right and scrolls by 60; one from -30 to 50 scrolls by -30.
        dx = std::abs(alignLeft) < std::abs(alignRight) ? alignLeft : alignRight;
    }
    Scroll(dx);
    return dx;
}

// Moves the grid's focus cell and scrolls it into view, but leaves the list view's selection to
// the caller or to default handling. False means that nothing changed, either because the cell is
// already current or because it is out of range.
bool CGridCtrl::SelectCell(int row, int column, bool redraw)
{
    // The current cell counts as a change when its row is not selected, so that callers go on to
    // select the row again.
    if (row == m_focusRow && column == m_focusColumn &&
        ItemState(row, host::kListStateSelected) != 0)
        return false;
    if (row < 0 || row >= Count() || column < 0 || column >= GetColumnCount())
        return false;
    const int oldRow = m_focusRow;
    m_focusRow = row;
    m_focusColumn = column;
    EnsureVisible(row);
    EnsureColVisible(column);
    if (redraw) {
        // The old row is repainted to lose its focus cell, and the new one only if it differs, to
        // avoid asking twice.
        RedrawItem(oldRow);
        if (row != oldRow)
            RedrawItem(row);
    }
    return true;
}

// Reduces the selection to the focus row, which ends up both selected and focused in the list
// view. Callers that want the new row kept must therefore call SelectCell first.
void CGridCtrl::DeselectAll()
{
    // The search resumes after row r, so clearing r does not disturb it.
    for (int r = GetNextItem(-1, host::kListNextSelected); r >= 0;
         r = GetNextItem(r, host::kListNextSelected)) {
        if (r != m_focusRow)
            SetItemState(r, 0, host::kListStateSelected);
    }
    // The focus row may be -1 or lie past the end after rows were removed; then nothing is
    // selected.
    if (m_focusRow >= 0 && m_focusRow < Count())
        SetItemState(m_focusRow, host::kListStateSelected | host::kListStateFocused,
                     host::kListStateSelected | host::kListStateFocused);
}

void CGridCtrl::RedrawItem(int row, bool onlyIfVisible)
{
    if (row < 0 || row >= Count())
        return;
    // One row beyond the page still passes, which covers a partly shown last row: with top 10 and
    // page 5, row 15 is repainted and row 16 is not.
    if (onlyIfVisible && (row < TopIndex() || row > TopIndex() + CountPerPage()))
        return;
    if (const auto rect = ItemRect(row))
        Handle().Invalidate(&*rect);
}

// Asks the list view for its own focused row, which can differ from m_focusRow while a key is
// being handled.
int CGridCtrl::GetFocused() const
{
    return GetNextItem(-1, host::kListNextFocused);
}

void CGridCtrl::GetFocusedCell(int& row, int& column) const
{
    row = m_focusRow;
    column = m_focusColumn;
}

// ---- message routing ----------------------------------------------------------------------

host::LResult CGridCtrl::OnMessage(host::Message& m)
{
    namespace msg = host::msg;
    // Handlers that are followed by a plain return of 0 pass the message to Default themselves
    // where the list view should see it; calling Default here as well would process it twice.
    switch (m.id) {
        case msg::kLeftButtonDown:
            OnLButtonDown(static_cast<unsigned>(m.wParam), host::PointFromLParam(m.lParam));
            return 0;
        case msg::kLeftButtonDoubleClick:
            OnLButtonDblClk(static_cast<unsigned>(m.wParam), host::PointFromLParam(m.lParam));
            return 0;
        case msg::kRightButtonDown:
            OnRButtonDown(static_cast<unsigned>(m.wParam), host::PointFromLParam(m.lParam));
            return 0;
        case msg::kKeyDown:
            OnKeyDown(static_cast<unsigned>(m.wParam), host::LowWord(m.lParam),
                      host::HighWord(m.lParam));
            return 0;
        case msg::kChar:
            OnChar(static_cast<unsigned>(m.wParam), host::LowWord(m.lParam),
                   host::HighWord(m.lParam));
            return 0;
        case msg::kSetFocus: {
            // The list view takes the focus change first, so the repaint asked for afterwards
            // shows the new state.
            const host::LResult result = Default(m);
            OnSetFocus(host::WindowHandle::FromValue(m.wParam));
            return result;
        }
        case msg::kKillFocus: {
            const host::LResult result = Default(m);
            OnKillFocus(host::WindowHandle::FromValue(m.wParam));
            return result;
        }
        case msg::kSysColorChange:
            OnSysColorChange();
            return Default(m);
        case msg::kListViewSetImageList: {
            // The new list has to be in place before OnSetImageList recomputes the cached visuals.
            const host::LResult result = Default(m);
            OnSetImageList(static_cast<int>(m.wParam),
                           host::PointerFromParam<const host::ImageList>(m.lParam));
            return result;
        }
        case msg::kDestroy:
            // Marks the teardown before default handling, so an image list change from then on no
            // longer refreshes the visuals.
            OnDestroy();
            return Default(m);
        case msg::kTimer:
            if (m.wParam == kxcomn::kGridSearchTimerId) {
                OnTimer(m.wParam);
                return 0;
            }
            return Default(m);
        case msg::kCommand:
            if (OnCommand(host::LowWord(m.wParam), host::HighWord(m.wParam),
                          host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.lParam))))
                return 0;
            return Default(m);
        default:
            return Default(m);
    }
}

bool CGridCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify)
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    switch (header->code) {
        case host::notify::kClick:
            OnLClick(*host::PointerFromParam<const host::ListViewNotify>(m.lParam));
            result = 0;
            return true;
        case host::notify::kRightClick:
            OnRClick(*host::PointerFromParam<const host::ListViewNotify>(m.lParam));
            result = 0;
            return true;
        case host::notify::kCustomDraw:
            result = OnCustomDraw(*host::PointerFromParam<host::NotifyCustomDraw>(m.lParam));
            return true;
        default:
            return false;
    }
}

// ---- mouse --------------------------------------------------------------------------------

void CGridCtrl::OnLButtonDown(unsigned flags, host::PointPx point)
{
    host::Message m{Handle(), host::msg::kLeftButtonDown, flags,
                    host::MakeLParam(point.x, point.y)};
    // With an editor open the press is spent on ending that edit; it neither moves the focus cell
    // nor reaches the list view.
    if (m_editor.Exists()) {
        // The editor closes itself through its focus loss.
        Handle().TakeFocus();
        return;
    }
    int row = -1, column = -1;
    host::RectPx rect;
    // A handler that returns true has dealt with the press, and the list view does not get it.
    if (CellHitTest(point, row, column, &rect) != 0 && OnCellLBtnDown(row, column, rect, point))
        return;
    Default(m);
}

void CGridCtrl::OnLClick(const host::ListViewNotify&)
{
    // The position comes from the last message, in screen coordinates, and not from the
    // notification.
    const host::PointPx point = Handle().ToClient(host::LastMessagePos());
    int row = -1, column = -1;
    host::RectPx rect;
    if (CellHitTest(point, row, column, &rect) != 0)
        OnCellLBtnUp(row, column, rect, point);
}

void CGridCtrl::OnLButtonDblClk(unsigned flags, host::PointPx point)
{
    Default(
        {Handle(), host::msg::kLeftButtonDoubleClick, flags, host::MakeLParam(point.x, point.y)});
    int row = -1, column = -1;
    host::RectPx rect;
    if (CellHitTest(point, row, column, &rect) != 0)
        OnCellDblClick(row, column, rect);
}

void CGridCtrl::OnRButtonDown(unsigned flags, host::PointPx point)
{
    if (m_editor.Exists()) {
        Handle().TakeFocus();
        return;
    }
    int row = -1, column = -1;
    host::RectPx rect;
    // The cell is chosen before default handling sees the press.
    if (CellHitTest(point, row, column, &rect) != 0)
        OnCellRBtnDown(row, column, rect, point);
    Default({Handle(), host::msg::kRightButtonDown, flags, host::MakeLParam(point.x, point.y)});
}

void CGridCtrl::OnRClick(const host::ListViewNotify&)
{
    const host::PointPx point = Handle().ToClient(host::LastMessagePos());
    int row = -1, column = -1;
    host::RectPx rect;
    if (CellHitTest(point, row, column, &rect) != 0)
        OnCellRBtnUp(row, column, rect, point);
}

// A press on another cell moves the focus there and lets the list view select the row. A press on
// the cell that is already current and selected opens its editor, unless Ctrl or Shift is held for
// a change of selection.
bool CGridCtrl::OnCellLBtnDown(int row, int column, const host::RectPx& rect, host::PointPx)
{
    // m_focusRow is still the old row here, so the selection shrinks to that row before the move.
    if (column != m_focusColumn)
        DeselectAll();
    // Inside the same row the row selection stays as it is, so the grid asks for the repaint
    // itself.
    if (SelectCell(row, column, row == m_focusRow) || CtrlOrShiftHeld())
        return false;  // the list view selects the row
    return EditCell(row, column, &rect);
}

void CGridCtrl::OnCellLBtnUp(int, int, const host::RectPx&, host::PointPx) {}

void CGridCtrl::OnCellRBtnDown(int row, int column, const host::RectPx&, host::PointPx)
{
    // With Ctrl or Shift held the focus cell and selection are left to the list view.
    if (CtrlOrShiftHeld())
        return;
    const bool columnChanged = column != m_focusColumn;
    if (columnChanged)
        DeselectAll();
    SelectCell(row, column, columnChanged);
}

void CGridCtrl::OnCellRBtnUp(int, int, const host::RectPx&, host::PointPx) {}

void CGridCtrl::OnCellDblClick(int row, int column, const host::RectPx& rect)
{
    EditCell(row, column, &rect);
}

void CGridCtrl::OnCheckBoxClick(int row, int)
{
    RedrawItem(row);
}

void CGridCtrl::OnCustomCellClick(int, int) {}

void CGridCtrl::OnSetFocus(host::WindowHandle)
{
    RedrawItem(m_focusRow);
}

void CGridCtrl::OnKillFocus(host::WindowHandle)
{
    RedrawItem(m_focusRow);
}

void CGridCtrl::OnSysColorChange()
{
    // Colours that do not come from the system stay as they are.
    if (m_systemColors)
        CacheVisuals();
}

void CGridCtrl::OnSetImageList(int kind, const host::ImageList*)
{
    if (kind == host::kListImageSmall && !m_destroying)
        CacheVisuals();
}

void CGridCtrl::OnDestroy()
{
    m_destroying = true;
}

// ---- keyboard and search ------------------------------------------------------------------

void CGridCtrl::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    const host::Message m{Handle(), host::msg::kKeyDown, key, host::MakeLParam(repeat, flags)};
    const bool ctrl = host::KeyState(host::kVirtualKeyControl) < 0;
    auto moveColumn = [&](int column) {
        // SelectCell refuses a column out of range, so Left in column 0 or Right in the last
        // column changes nothing, and the selection survives.
        if (SelectCell(m_focusRow, column, true))
            DeselectAll();
    };
    switch (key) {
        case kGridKeySpace:
            // While a search is running a space extends it; otherwise it edits the cell like F2.
            // OnChar does not take the space, so it is not added twice.
            if (m_incrementalSearch && !m_search.empty()) {
                OnIncrementalSearch(L' ');
                Default(m);
                return;
            }
            [[fallthrough]];
        case kGridKeyF2:
            EditCell(m_focusRow, m_focusColumn);
            return;
        case kGridKeyLeft:
            moveColumn(m_focusColumn - 1);
            return;
        case kGridKeyRight:
            moveColumn(m_focusColumn + 1);
            return;
        case kGridKeyHome:
        case kGridKeyEnd:
            if (!ctrl) {
                moveColumn(key == kGridKeyHome ? 0 : GetColumnCount() - 1);
                return;
            }
            break;
        case kGridKeyUp:
        case kGridKeyDown:
            // The grid's focus row moves first, without a repaint, and the list view then moves
            // its own. At the first or last row SelectCell refuses the step.
            SelectCell(m_focusRow + (key == kGridKeyUp ? -1 : 1), m_focusColumn, false);
            Default(m);
            return;
        case kGridKeyPageUp:
        case kGridKeyPageDown:
            break;
        default:
            Default(m);
            return;
    }
    // Page keys and Ctrl+Home/End: the list view moves its focused row and the grid follows.
    Default(m);
    const int oldRow = m_focusRow;
    // Read only after default handling has moved the list view's focus. With no focused row this
    // is -1, which RedrawItem ignores.
    m_focusRow = GetFocused();
    RedrawItem(oldRow);
    RedrawItem(m_focusRow, false);
}

void CGridCtrl::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    // Control characters, the space and Delete's 0x7F are not search text and go to the list view.
    if (m_incrementalSearch && character > kGridKeySpace && character != 0x7F) {
        OnIncrementalSearch(static_cast<wchar_t>(character));
        return;
    }
    Default({Handle(), host::msg::kChar, character, host::MakeLParam(repeat, flags)});
}

void CGridCtrl::OnIncrementalSearch(wchar_t character)
{
    // Once the string has m_bufferLen characters a further one is dropped, but the search still
    // runs and the timer is still started.
    if (m_search.size() < m_bufferLen) {
        m_search.push_back(character);
        m_searchTip.UpdateTipText(Handle(), kxcomn::kGridSearchToolId, m_search + L"_");
        m_searchTip.TrackPosition(Handle().ToScreen({5, 5}));
        m_searchTip.TrackActivate(true, Handle(), kxcomn::kGridSearchToolId);
    }
    // A full search string is not extended (the platform beeps; the host has no sound).
    const int count = Count();
    // Starts at the focus row itself, so a longer string can stay on a row that still matches.
    // With 5 rows and focus row 3 the order is 3, 4, 0, 1, 2.
    const int start = std::max(m_focusRow, 0);
    auto matches = [&](int row) {
        const std::wstring text = ItemText(row, m_focusColumn);
        return host::StartsWithCaseless(text, m_search);
    };
    for (int i = 0; i < count; ++i) {
        const int row = (start + i) % count;
        if (!matches(row))
            continue;
        // False here means that the matching row is already current and selected, so there is
        // nothing to deselect. Without a match the focus stays and the typed text is kept.
        if (SelectCell(row, m_focusColumn, false))
            DeselectAll();
        break;
    }
    host::StartTimer(Handle(), kxcomn::kGridSearchTimerId, m_searchTimeoutMs);
}

void CGridCtrl::OnTimer(std::uintptr_t id)
{
    if (id != kxcomn::kGridSearchTimerId)
        return;
    // After the pause the next character begins a new search; the timer is stopped so that it does
    // not repeat.
    m_search.clear();
    m_searchTip.TrackActivate(false, Handle(), kxcomn::kGridSearchToolId);
    host::StopTimer(Handle(), kxcomn::kGridSearchTimerId);
}

// ---- editing ------------------------------------------------------------------------------

int CGridCtrl::OnGetCellType(int, int)
{
    // A regular cell has no editor: EditCell returns false for it unless a derived class reports
    // another type.
    return CellRegular;
}

void CGridCtrl::OnGetComboBoxItems(int, int, bool&, std::vector<std::wstring>&, std::vector<int>&)
{
}

// Scrolls the cell into view and starts what its type calls for. The result tells whether the
// action was taken; OnCellLBtnDown passes it on to decide whether the list view still gets the
// press.
bool CGridCtrl::EditCell(int row, int column, const host::RectPx* given)
{
    if (row < 0 || row >= Count() || column < 0 || column >= GetColumnCount())
        return false;
    EnsureVisible(row);
    const bool scrolled = EnsureColVisible(column) != 0;
    host::RectPx rect;
    // A rectangle measured before a horizontal scroll no longer matches the cell and is measured
    // again.
    if (given != nullptr && !scrolled)
        rect = *given;
    else if (!GetCellRect(row, column, rect))
        return false;
    ValidateCellRect(rect);
    const int type = OnGetCellType(row, column);
    switch (type) {
        case CellCustom:
            OnCustomCellClick(row, column);
            return true;
        case CellEditBox: {
            host::ListViewItem item{host::kListItemImage, row, column};
            host::Send(Handle(), host::msg::kListViewGetItem, 0, host::LParamFromPointer(&item));
            // Leaves the cell's image uncovered: an editor that would start at 51 starts at 67.
            if (item.image >= 0 && GetImageList(host::kListImageSmall) != nullptr)
                rect.left += kImageIndentPx;
            return CreateInPlaceEdit(row, column, rect);
        }
        case CellComboList:
        case CellComboEdit:
            return CreateInPlaceCombo(row, column, rect, type == CellComboEdit);
        case CellCheckOn:
        case CellCheckOff:
            // With several rows selected the click goes to those whose cell in this column has the
            // clicked cell's type, so checked and unchecked rows are not mixed. The type was read
            // before the loop, so redrawing or toggling a row does not alter the comparison.
            if (SelectedCount() <= 1) {
                OnCheckBoxClick(row, column);
            } else {
                for (int r = GetNextItem(-1, host::kListNextSelected); r >= 0;
                     r = GetNextItem(r, host::kListNextSelected)) {
                    if (OnGetCellType(r, column) == type)
                        OnCheckBoxClick(r, column);
                }
            }
            return true;
        default:
            return false;
    }
}

bool CGridCtrl::CreateInPlaceEdit(int row, int column, const host::RectPx& rect)
{
    const host::WindowHandle edit =
        host::NewWindow({L"Edit", L"",
                         host::style::kChild | host::style::kVisible | host::style::kBorder |
                             host::style::kEditAutoHScroll,
                         0, rect, Handle(), kxcomn::kGridEditorId});
    if (edit.IsNull())
        return false;
    // The old procedure is stored together with the grid, because PassOn needs the one and
    // PostDone the other.
    HooksTable()[edit.Value()] = {edit.ReplaceProcedure(&EditBoxProcedure), Handle()};
    // Until PostDone changes it this value carries no cancel mark, so an edit that ends by losing
    // the focus is accepted.
    edit.SetUserData(static_cast<host::LParam>(kxcomn::kGridEditBoxData));
    // Set before the focus moves, so that OnCommand recognises the editor's notifications from
    // then on.
    m_editor = edit;
    m_editRow = row;
    m_editColumn = column;
    edit.TakeFocus();
    host::Send(edit, host::msg::kEditLimitText, m_editLimit);
    edit.SetText(ItemText(row, column));
    // Selects the whole text, so typing replaces it.
    host::Send(edit, host::msg::kEditSetSel, 0, -1);
    return true;
}

bool CGridCtrl::CreateInPlaceCombo(int row, int column, const host::RectPx& rect, bool editable)
{
    bool useImages = false;
    std::vector<std::wstring> items;
    std::vector<int> images;
    OnGetComboBoxItems(row, column, useImages, items, images);
    // A combo box is created with the height of its dropped list included: a cell top of 100 gives
    // 99 to 303. The placement further down sets the field's own height.
    const host::RectPx dropped{rect.left, rect.top - 1, rect.right,
                               rect.top - 1 + kComboDropHeightPx};
    const host::WindowHandle combo = host::NewWindow(
        {L"ComboBoxEx32", L"",
         host::style::kChild | host::style::kVisible | host::style::kBorder | 0x40u |
             (editable ? host::style::kComboDropDown : host::style::kComboDropList),
         0, dropped, Handle(), kxcomn::kGridEditorId});
    if (combo.IsNull())
        return false;
    // The field keeps the cell's height.
    combo.PlaceEx({}, {rect.left, rect.top - 1, rect.right, rect.bottom - 1},
                  host::place::kNoZOrder | host::place::kNoActivate);
    HooksTable()[combo.Value()] = {combo.ReplaceProcedure(&ComboProcedure), Handle()};
    combo.SetUserData(static_cast<host::LParam>(kxcomn::kGridComboData));
    combo.TakeFocus();
    if (editable)
        host::Send(combo, host::msg::kEditLimitText, m_editLimit);
    // A narrow cell still gets a readable list: a width of 40 drops 70 wide, a width of 120 stays
    // 120.
    host::Send(combo, host::msg::kComboSetDroppedWidth,
               static_cast<host::WParam>(std::max(kComboMinDroppedWidthPx, rect.Width())));
    for (std::size_t i = 0; i < items.size(); ++i) {
        host::ComboExItem item{-1, items[i]};
        // The image list may be shorter than the item list; items beyond it are inserted without
        // an image.
        if (useImages && i < images.size())
            item.image = item.selectedImage = images[i];
        host::Send(combo, host::msg::kComboExInsertItem, 0, host::LParamFromPointer(&item));
    }
    const std::wstring current = ItemText(row, column);
    const auto found = static_cast<int>(host::Send(combo, host::msg::kComboFindStringExact,
                                                   static_cast<host::WParam>(-1),
                                                   host::LParamFromPointer(current.c_str())));
    // A cell text that is not among the items is kept as typed text in an editable combo; a
    // list-only combo opens with nothing chosen.
    if (found >= 0)
        host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(found));
    else if (editable)
        combo.SetText(current);
    host::Send(combo, host::msg::kComboShowDropDown, 1);
    // Set after the filling and dropping, so notifications raised by that setup do not match
    // m_editor and OnCommand leaves them alone.
    m_editor = combo;
    m_editRow = row;
    m_editColumn = column;
    return true;
}

bool CGridCtrl::OnCommand(unsigned id, unsigned code, host::WindowHandle from)
{
    // Only the current editor is heard. A done command still queued after a focus loss has ended
    // the edit finds m_editor empty and does nothing here.
    if (id != static_cast<unsigned>(kxcomn::kGridEditorId) || from != m_editor || from.IsNull())
        return false;
    if (code == static_cast<unsigned>(host::notify::kComboSelChange)) {
        // A choice clicked in the dropped list commits it.
        host::Post(from, kxcomn::kGridEditorDoneMessage, kGridKeyEnter);
        return true;
    }
    if (code != static_cast<unsigned>(host::notify::kComboKillFocus) &&
        code != static_cast<unsigned>(host::notify::kEditKillFocus) &&
        code != static_cast<unsigned>(kxcomn::kGridEditorDoneCode))
        return false;
    // Ending an edit moves the focus and destroys windows, which can raise another focus loss from
    // the same editor; that one is swallowed instead of ending the edit a second time.
    if (m_ending)
        return true;
    m_ending = true;
    EndInPlaceEdit(from, code != static_cast<unsigned>(kxcomn::kGridEditorDoneCode));
    m_ending = false;
    return true;
}

// Collects the editor's value, offers it to OnEndInPlaceEdit and closes the editor if it is
// accepted. Returns false with the editor still open when the value is refused.
bool CGridCtrl::EndInPlaceEdit(host::WindowHandle editor, bool focusLost)
{
    const auto data = static_cast<std::uintptr_t>(editor.UserData());
    const unsigned kind = host::HighWord(data);
    const bool cancelled = host::LowWord(data) == 1;
    std::wstring text;
    int image = -1;
    if (kind == 1) {
        text = editor.Text();
    } else {
        const bool editable =
            (editor.Style() & host::style::kComboTypeMask) != host::style::kComboDropList;
        int index = -1;
        // Typed text is looked up among the items to find its image. Text that matches no item
        // leaves the index negative, so it is kept as typed and the image stays -1.
        if (editable) {
            text = editor.Text();
            index = static_cast<int>(host::Send(editor, host::msg::kComboFindStringExact,
                                                static_cast<host::WParam>(-1),
                                                host::LParamFromPointer(text.c_str())));
        } else {
            index = static_cast<int>(host::Send(editor, host::msg::kComboGetCurSel));
        }
        host::ComboExItem item{index};
        if (index >= 0 &&
            host::Send(editor, host::msg::kComboExGetItem, 0, host::LParamFromPointer(&item))) {
            text = item.text;
            image = item.image;
        }
    }
    // On a refusal the editor gets the focus back, and m_editor and the edited cell stay set for
    // the next attempt.
    if (!OnEndInPlaceEdit(m_editRow, m_editColumn, cancelled, text, image)) {
        editor.TakeFocus();
        return false;
    }
    m_editRow = m_editColumn = -1;
    // Cleared before the window closes, so notifications sent while it goes no longer count as
    // coming from the current editor.
    m_editor = {};
    // The edit box is destroyed at once; the combo gets a posted message and closes itself later,
    // when its own handling is finished.
    if (kind == 1)
        editor.Destroy();
    else
        host::Post(editor, kxcomn::kGridComboCloseMessage);
    // An editor that lost the focus to another window leaves it there (taking it back would
    // close that window's own editor, in a second grid for one).
    if (!focusLost || host::FocusedWindow() == editor || host::FocusedWindow().IsNull())
        Handle().TakeFocus();
    return true;
}

bool CGridCtrl::OnEndInPlaceEdit(int row, int column, bool cancelled, const std::wstring& text,
                                 int image)
{
    // A cancelled edit returns true as well: the editor may close, and nothing is written.
    if (cancelled)
        return true;
    // An image is written only when the combo supplied one and the grid has small images;
    // otherwise the cell keeps its own.
    const bool images = image >= 0 && GetImageList(host::kListImageSmall) != nullptr;
    auto write = [&](int r) {
        SetItemText(r, column, text);
        if (images) {
            host::ListViewItem item{host::kListItemImage, r, column, {}, image};
            host::Send(Handle(), host::msg::kListViewSetItem, 0, host::LParamFromPointer(&item));
        }
    };
    if (SelectedCount() <= 1) {
        write(row);
        return true;
    }
    // With several rows selected the value goes to the selected rows whose cell type equals that
    // of the edited cell. The type is taken before the first write, so a write that changes a
    // cell's type does not shift the comparison.
    const int type = OnGetCellType(row, column);
    for (int r = GetNextItem(-1, host::kListNextSelected); r >= 0;
         r = GetNextItem(r, host::kListNextSelected)) {
        if (OnGetCellType(r, column) == type)
            write(r);
    }
    return true;
}
