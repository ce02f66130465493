// CListCtrlExt: the report list of the stacked-floor dialog. On top of the shared report list
// (columns as wide as their titles, a row or a cell in one call, the selected rows, fitted
// columns, the double-click message 0x3400) it reorders rows by dragging them (one drag image of
// every selected row, a drop-target row that follows the cursor, scrolling at the edges, drop
// after the target or, with Shift, before it), deletes the selected rows with Delete, edits a
// cell in place, and paints through an off-screen canvas so it does not flicker.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/image_list.h"

#include <memory>
#include <vector>

class CInPlaceEdit;

namespace kx3d {

// Sent to the parent (wParam 0, lParam 0) after a cell edit ended and the list stored its text.
inline constexpr host::MessageId kListEditEndedMessage = 0x3401;
// Sent to the parent (wParam 0, lParam 0) after Delete removed the selected rows.
inline constexpr host::MessageId kListRowsDeletedMessage = 0x3402;
// Mode flags.
inline constexpr int kListDragRows = 1;
inline constexpr int kListDeleteRows = 2;
// The control id of the cell editor.
inline constexpr int kListCellEditorId = 219;

}  // namespace kx3d

class CListCtrlExt : public CListCtrlEx {
public:
    CListCtrlExt();
    ~CListCtrlExt() override;

    void SetModeFlags(int flags) { m_modeFlags = flags; }
    int ModeFlags() const { return m_modeFlags; }
    // Column 0 without replace inserts a row at row with the text, data and image; otherwise the
    // cell's text (and, other than -1, the row's image) is set. Answers the row or the result.
    int SetCell(int row, int column, const std::wstring& text, bool replace, host::LParam data = 0,
                int image = -1);
    // The visible row under a client point and the column there (both edges belong to the
    // column); -1 when none.
    int HitTestWithColumn(host::PointPx point, int* column) const;
    // A click at point: a focused row hit at or after firstEditable is edited in place (with
    // the edit-labels style); another row is selected and focused.
    void EditAt(host::PointPx point, int firstEditable);
    // Lays the cell editor over the cell; null when the column does not exist or is narrower
    // than 5 pixels. The editor deletes itself when the edit ends.
    CInPlaceEdit* StartCellEditor(int row, int column);

    bool IsDragging() const { return m_dragImage != nullptr; }
    const std::vector<unsigned>& DraggedRows() const { return m_dragList; }
    int DropIndex() const { return m_dropIndex; }
    int DropHighlightRow() const { return m_dropHighlight; }
    bool IsScrolling() const { return m_scrollTimer != 0; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void OnPaint(host::Message& paint);
    void BeginDrag(const host::ListViewDragNotify& drag);
    std::unique_ptr<host::ImageList> DragImageOf(const host::RectPx& rows) const;
    void DragTo(host::PointPx client);
    void ScrollOneRow();
    void HighlightDropRow(int row);
    void EndDragAndDrop();
    void DropRows();
    void MoveRow(int source, int at);
    void StopScrollTimer();
    bool DeleteSelectedRows();

    int m_modeFlags = 0;
    std::vector<unsigned> m_dragList;
    int m_dropIndex = -1;
    std::unique_ptr<host::ImageList> m_dragImage;
    int m_dropHighlight = -1;
    unsigned m_dropHighlightState = 0;
    unsigned m_savedStyle = 0;
    bool m_shiftHeld = false;
    int m_scrollDirection = 0;  // 0 none, 1 up, 2 down
    std::uintptr_t m_scrollTimer = 0;
};
