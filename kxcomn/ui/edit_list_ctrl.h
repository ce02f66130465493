// CEditListCtrl: the report list of the small-controls kit, in the common library for the main
// plug-in and the add-ins. On top of the shared report list (columns as wide as their titles, the
// selected rows, column fitting, the double-click message) it edits any cell in place
// (EditSubLabel lays a CInPlaceEdit over it and stores the text the editor reports), deletes the
// selected rows with Delete and drags them, each only when its enable-state bit allows it, and
// shortens a cell text that does not fit to its longest fitting beginning and "...". With the
// owner-draw style it draws its rows itself (rows with item data in red); every paint goes
// through an off-screen canvas so the list does not flicker.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/grid/grid_notify.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/font_metrics.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <memory>
#include <string>
#include <vector>

class CInPlaceEdit;
namespace host {
class Canvas;
struct DrawItemRecord;
}

// Sent to the parent after a cell edit ended and the list stored its text; lParam: the
// editor's end-of-edit record.
inline constexpr host::MessageId kEditListEditEndedMessage = 0x3401;
// Enable-state bits.
inline constexpr unsigned long kEditListDragRows = 1;
inline constexpr unsigned long kEditListDeleteRows = 2;

class KXCOMN_API CEditListCtrl : public CListCtrlEx {
public:
    CEditListCtrl();
    ~CEditListCtrl() override;

    // The row and column under a client point; -1 (column 0) when none.
    int HitTestEx(host::PointPx point, int* column = nullptr) const;
    // A click at point: a focused row hit at or after firstEditable is edited in place (with the
    // edit-labels style); another row is selected and focused.
    void Edit(host::PointPx point, int firstEditable);
    // Lays an editor over the cell; null when the row cannot be shown, the column does not exist
    // or is narrower than 5 pixels. The editor deletes itself when the edit ends.
    CInPlaceEdit* EditSubLabel(int row, int column);
    unsigned long GetEnableState() const { return m_enableState; }
    void SetEnableState(unsigned long state) { m_enableState = state; }
    bool IsDragging() const { return m_dragImage != nullptr; }
    // The drag image while a drag runs; null otherwise.
    const host::ImageList* DragImage() const { return m_dragImage.get(); }
    const std::vector<unsigned>& GetDraggedRows() const { return m_draggedRows; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

    // text itself when it fits width in font, else its longest fitting beginning and "...".
    virtual std::wstring MakeShortString(const host::Font& font, const std::wstring& text, int width);

protected:
    // One owner-drawn row (kDrawItem of the list view).
    virtual void DrawItem(const host::DrawItemRecord& record);
    // The list's own painting into an off-screen canvas, copied to the target in one step.
    void OnPaint(host::Message& paint);
    // The visible list painted by its default painting into a canvas of its client size,
    // limited to clip. Not one of the class's exports.
    [[gnu::visibility("hidden")]] host::Canvas PaintOffScreen(const host::RectPx& clip);
    bool OnBeginDrag(const host::ListViewDragNotify& drag);
    // The drag image of the dragged rows: their union filled with mask, each row drawn at its
    // place as the list paints it, in a one-image masked list; offset is cursor's distance from
    // the union's top-left corner. Null without rows on the list.
    std::unique_ptr<host::ImageList> CreateDragImageEx(host::PointPx cursor, host::PointPx& offset,
                                                       host::Rgb mask);
    void OnEndLabelEdit(const GridEndEditNotify& record);
    bool OnKeyDown(int key);
    void EndDrag();

private:
    unsigned long m_enableState = 0;
    std::vector<unsigned> m_draggedRows;
    std::unique_ptr<host::ImageList> m_dragImage;
    unsigned m_savedStyle = 0;
};
