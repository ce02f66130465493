// CListCtrlExt: the report list of the suite's dialogs with its options. On top of the shared
// report list (columns as wide as their titles, a row or a cell in one call, the selected rows,
// fitted columns, the double-click message) it can sort by a click on a column header (numbers,
// dates or text by the first cell's kind, with an arrow in the sorted column's header), reorder
// rows by dragging them (one drag image of every selected row, a drop-target row that follows the
// cursor, scrolling at the edges, drop after the target or, with Shift, before it), delete the
// selected rows with Delete, edit a cell in place and paint through an off-screen canvas so it
// does not flicker. Owner-drawn rows cut their texts with an ellipsis. The class is registered
// by the name "CListCtrlExt" and found through the host's class dictionary.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/db/class_info.h"
#include "host/ui/image_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CInPlaceEdit;

namespace host {
class Canvas;
struct DrawItemRecord;
}  // namespace host

namespace kxcomn {

// Sent to the parent (wParam 0, lParam 0) after a cell edit ended and the list stored its text.
inline constexpr host::MessageId kListEditEndedMessage = 0x3401;
// Sent to the parent (wParam 0, lParam 0) after Delete removed the selected rows.
inline constexpr host::MessageId kListRowsDeletedMessage = 0x3402;
// Mode flags.
inline constexpr int kListDragRows = 1;
inline constexpr int kListDeleteRows = 2;
inline constexpr int kListPaintOffScreen = 4;
inline constexpr int kListSortByHeader = 8;
// The control id of the cell editor.
inline constexpr int kListCellEditorId = 219;

// Registers the class "CListCtrlExt" in the class dictionary (the load of a module that hands
// the list to others by its class name).
KXCOMN_API void RegisterListCtrlExtClass();

}  // namespace kxcomn

class KXCOMN_API CListCtrlExt : public CListCtrlEx, public host::TypedObject {
public:
    // The header bar of the list, bound to the list view's own header: it keeps the sort state
    // and draws the sorted column's item with its arrow over the bar's own painting.
    class KXCOMN_API CListHeaderCtrl : public host::Window {
    public:
        int m_sortColumn = -1;
        int m_ascending = 1;
        // The header item: text with an end ellipsis by its format, and the arrow when sorted.
        virtual void DrawItem(host::Canvas& canvas, int item, const host::RectPx& rect,
                              bool pressed);
        host::LResult OnMessage(host::Message& m) override;
    };

    CListCtrlExt();
    ~CListCtrlExt() override;

    // Binds the control for its own handling with the header-click sort; Attach only reaches the
    // control, its messages left to the list view.
    bool Subclass(host::WindowHandle list);
    bool Attach(host::WindowHandle list);

    void SetModeFlags(int flags) { m_modeFlags = flags; }
    int ModeFlags() const { return m_modeFlags; }

    // The shared list's column, with the header bound for the sort arrow.
    int InsertColumn(int index, const std::wstring& title, int format = host::kListColumnLeft,
                     int width = -1, int subItem = -1);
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

    // The column becomes the sort state (0 <= column < column counter) and the rows are sorted.
    void Sort(int column, bool ascending);
    void Sort();
    int SortColumn() const { return m_header.m_sortColumn; }
    bool SortAscending() const { return m_header.m_ascending != 0; }

    // The text when it fits the width, else the shared buffer holding its cut form with "...".
    const wchar_t* MakeShortString(host::Canvas& canvas, const wchar_t* text, int width);
    virtual void DrawItem(const host::DrawItemRecord& record);

    // Item data: the address of the row's host::StringList, one text per column.
    static int _CompareFunction(host::LParam first, host::LParam second, CListCtrlExt* list);

    // The class registered as "CListCtrlExt", looked up once in the class dictionary.
    static const host::ClassInfo* desc();
    const host::ClassInfo* isA() const { return desc(); }
    static CListCtrlExt* cast(host::TypedObject* object);
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override { return Type(); }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void BindHeader();
    bool OnHeaderClick(host::Message& m);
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
    bool m_ownHandling = true;
    CListHeaderCtrl m_header;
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
