// The editable report list: in-place cell editing, Delete and drag of the selected rows, and the
// shortened cell texts.
#include "kxcomn/ui/edit_list_ctrl.h"

#include "kxcomn/ui/grid/in_place_edit.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/image.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <algorithm>

namespace {

constexpr int kEditListKeyDelete = 0x2E;
constexpr int kEditListNarrowestColumn = 5;
constexpr int kEditListEditIndent = 4, kEditListEditRightGap = 3;
constexpr wchar_t kEditListEllipsis[] = L"...";
// The drag image's transparent colour.
constexpr host::Rgb kEditListDragMask{0, 255, 0};
// A row whose item data is set is marked: red text, on light grey unless highlighted.
constexpr host::Rgb kEditListMarkedText{255, 0, 0};
constexpr host::Rgb kEditListMarkedBack{230, 230, 230};
constexpr unsigned kEditListRowText =
    host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix;
// Columns after the first keep their text 6 pixels away from both cell borders; the running column
// edge starts 2 pixels left of the label's right side.
constexpr int kEditListCellInset = 6, kEditListFirstEdgeLeft = 2;

unsigned EditListTextAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::text_flag::kRight;
    if (format == host::kListColumnCenter)
        return host::text_flag::kCenter;
    return 0;
}

// The same choice as EditListTextAlignment, but in edit control styles, so that a cell's text
// stays on its side when the editor opens over it. An unknown format counts as left.
unsigned EditorAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::style::kEditRight;
    if (format == host::kListColumnCenter)
        return host::style::kEditCenter;
    return host::style::kEditLeft;
}

}  // namespace

CEditListCtrl::CEditListCtrl() = default;

CEditListCtrl::~CEditListCtrl()
{
    // A drag still running is ended before the member releases the image it shows. The window is
    // left alone here, unlike in EndDrag.
    if (m_dragImage)
        host::ImageList::EndDrag();
}

// Takes the row from the list's own hit test, then adds up column widths from the row's left edge
// until the point falls inside one. Both borders count as inside and the first match wins: with
// widths 100 and 50 from 0, x = 100 is column 0, x = 101 is column 1 and x = 151 is no hit.
int CEditListCtrl::HitTestEx(host::PointPx point, int* column) const
{
    // Written first, so that every failing return leaves the caller with column 0.
    if (column != nullptr)
        *column = 0;
    const int row = HitTest(point);
    if (row < 0)
        return -1;
    const std::optional<host::RectPx> bounds = ItemRect(row);
    if (!bounds)
        return -1;
    int left = bounds->left;
    for (int c = 0; c < ColumnCount(); ++c) {
        const int width = ColumnWidth(c);
        if (point.x >= left && point.x <= left + width) {
            if (column != nullptr)
                *column = c;
            return row;
        }
        left += width;
    }
    return -1;
}

void CEditListCtrl::Edit(host::PointPx point, int firstEditable)
{
    int column = 0;
    const int row = HitTestEx(point, &column);
    if (row < 0)
        return;
    // The first click on a row therefore only focuses it, and a later one opens the editor. A
    // click left of firstEditable on the focused row falls through to selecting it again.
    if (ItemState(row, host::kListStateFocused) != 0 && column >= firstEditable) {
        if (Handle().Style() & host::style::kListViewEditLabels)
            (void)EditSubLabel(row, column);
        // Without the edit-labels style a click on an editable cell of the focused row does
        // nothing at all.
        return;
    }
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    (void)SetItemState(row, both, both);
}

CInPlaceEdit* CEditListCtrl::EditSubLabel(int row, int column)
{
    // EnsureVisible may scroll the list, so the row's rectangle must be read after it.
    if (!EnsureVisible(row) || column < 0 || column >= ColumnCount() ||
        ColumnWidth(column) < kEditListNarrowestColumn)
        return nullptr;
    std::optional<host::RectPx> rowRect = ItemRect(row);
    if (!rowRect)
        return nullptr;
    int offset = 0;
    for (int c = 0; c < column; ++c)
        offset += ColumnWidth(c);
    const host::RectPx client = Handle().ClientRect();
    // A cell starting outside the client area is scrolled to the left border, and the rectangle is
    // moved by the same distance instead of being read again. With the row at 0, an offset of 500
    // and a client 300 wide, the list scrolls by 500, the row's left becomes -500 and the cell
    // starts at 0.
    if (rowRect->left + offset < 0 || rowRect->left + offset > client.right) {
        (void)Scroll(rowRect->left + offset);
        rowRect->Offset(-(rowRect->left + offset), 0);
    }
    host::RectPx rect = *rowRect;
    rect.left = rowRect->left + offset + kEditListEditIndent;
    // Counted from the already indented left side: a 100 pixel column at 0 gives an editor from 4
    // to 101, cut at the client's right border.
    rect.right = std::min(client.right, rect.left + ColumnWidth(column) - kEditListEditRightGap);
    const std::optional<host::ListViewColumn> heading = Column(column);
    auto* editor = new CInPlaceEdit(row, column, ItemText(row, column));
    if (!editor->CreateOver(Handle(), rect, EditorAlignment(heading ? heading->format : 0),
                            kInPlaceEditorId, true))
        return nullptr;
    return editor;
}

// Drops characters from the end until the rest and the dots fit. If each letter takes 10 pixels
// and the dots 15, "ABCDEF" in 50 pixels becomes "ABC...", 45 wide.
std::wstring CEditListCtrl::MakeShortString(const host::Font& font, const std::wstring& text,
                                            int width)
{
    if (host::MeasureTextWidth(font, text) <= width)
        return text;
    const int ellipsis = host::MeasureTextWidth(font, kEditListEllipsis);
    std::wstring kept = text;
    // At least one character stays, so in a very narrow cell the result can still be wider than
    // width.
    while (kept.size() > 1 && host::MeasureTextWidth(font, kept) + ellipsis > width)
        kept.pop_back();
    return kept.substr(0, std::max<std::size_t>(kept.size(), 1)) + kEditListEllipsis;
}

void CEditListCtrl::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.itemId < 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    host::RectPx label = ItemRect(row, host::kListRectLabel).value_or(record.rect);
    host::RectPx highlight = ItemRect(row, host::kListRectBounds).value_or(record.rect);
    // Starting at the label leaves whatever the list shows to the left of it, such as an icon,
    // outside the coloured bar.
    highlight.left = label.left;
    const int parentWidth = Handle().Parent().ClientRect().Width();
    // The bar is stretched to 2 pixels short of the parent's width when the row's columns end
    // before the parent does.
    if (parentWidth > highlight.right)
        highlight.right = parentWidth - 2;

    const unsigned state = ItemState(row, ~0u);
    // A drop target is highlighted in any case, a selected row only if the list has the
    // show-selection-always style.
    const bool highlighted =
        (state & host::kListStateDropHilited) != 0 ||
        ((state & host::kListStateSelected) != 0 &&
         (Handle().Style() & host::style::kListViewShowSelAlways) != 0);
    const bool marked = ItemData(row) != 0;
    host::Rgb text = highlighted ? host::SystemColor(host::sys_color::kHighlightText)
                                 : host::SystemColor(host::sys_color::kWindowText);
    const host::Rgb back = highlighted ? host::SystemColor(host::sys_color::kHighlight)
                           : marked    ? kEditListMarkedBack
                                       : host::SystemColor(host::sys_color::kWindow);
    // Comes after the highlight choice on purpose: a marked row that is highlighted keeps the
    // highlight background but still gets red text.
    if (marked)
        text = kEditListMarkedText;

    // Everything set on the canvas from here on is undone by PopState, which also has to run
    // before the local font goes out of scope.
    const int level = canvas.PushState();
    const host::Font font{kxcomn::FontOfWindow(Handle())};
    (void)canvas.Use(font);
    canvas.FillSolid(highlight, back);
    (void)canvas.SetTextRgb(text);
    (void)canvas.SetBackTransparent(true);
    host::RectPx first = label;
    (void)canvas.DrawTextIn(first, MakeShortString(font, ItemText(row, 0), label.Width()),
                            kEditListRowText);
    // With label.right at 100 the edge starts at 98; a second column of 80 pixels then has its
    // text between 104 and 172, and the edge moves on to 178.
    int edge = label.right - kEditListFirstEdgeLeft;
    for (int column = 1; column < ColumnCount(); ++column) {
        const std::optional<host::ListViewColumn> info = Column(column);
        if (!info)
            break;
        host::RectPx cell{edge + kEditListCellInset, highlight.top,
                          edge + info->widthPx - kEditListCellInset, highlight.bottom};
        (void)canvas.DrawTextIn(cell, MakeShortString(font, ItemText(row, column), cell.Width()),
                                kEditListRowText | EditListTextAlignment(info->format));
        edge += info->widthPx;
    }
    // The focused row keeps its state while another window has the keyboard focus, hence the
    // second test.
    if ((state & host::kListStateFocused) != 0 && host::FocusedWindow() == Handle())
        canvas.DrawFocusBox(highlight);
    canvas.PopState(level);
}

void CEditListCtrl::OnPaint(host::Message& paint)
{
    // A paint without a canvas draws nothing of a list (only a render draws it): the default.
    if (paint.wParam == 0) {
        (void)CListCtrlEx::OnMessage(paint);
        return;
    }
    host::PaintScope scope(paint);
    host::Canvas& target = scope.Target();
    // Only the part that needs repainting and lies in the client area is painted and copied.
    const host::RectPx clip = host::IntersectionOf(target.ClipBox(), Handle().ClientRect());
    const host::Canvas memory = PaintOffScreen(clip);
    (void)target.Blit(clip, memory, clip.TopLeft());
}

// Paints through the base class directly, because this class's own OnMessage would send kPaint
// back to OnPaint, which calls this method.
host::Canvas CEditListCtrl::PaintOffScreen(const host::RectPx& clip)
{
    const host::RectPx client = Handle().ClientRect();
    // The canvas has the size of the whole client area, not of clip, so list coordinates are valid
    // in it unchanged and callers copy from the same position they draw to.
    host::Canvas memory(client.Width(), client.Height(),
                        host::SystemColor(host::sys_color::kWindow));
    memory.SetClip(&clip);
    // The list's default painting, with the off-screen canvas as its target.
    host::Message own{Handle(), host::msg::kPaint, host::WParamFromPointer(&memory), 0, 0, {}};
    (void)CListCtrlEx::OnMessage(own);
    return memory;
}

// A null text means that there is nothing to store: the cell keeps its text, but the parent is
// told all the same.
void CEditListCtrl::OnEndLabelEdit(const GridEndEditNotify& record)
{
    if (record.text != nullptr)
        (void)SetItemText(record.item, record.subItem, record.text);
    (void)host::Send(Handle().Parent(), kEditListEditEndedMessage, 0,
                     host::LParamFromPointer(&record));
}

bool CEditListCtrl::OnKeyDown(int key)
{
    if (key != kEditListKeyDelete || !(m_enableState & kEditListDeleteRows))
        return false;
    // Runs from the last row up because a deletion moves the later rows down by one index: with
    // rows 1 and 2 selected, deleting row 1 first would turn row 2 into row 1 and the loop would
    // miss it.
    for (int row = Count() - 1; row >= 0; --row)
        if (ItemState(row, host::kListStateSelected) != 0)
            (void)DeleteItem(row);
    return true;
}

// Collects the rectangles of the dragged rows into one bounding box and copies each row from an
// off-screen painting to its place in it. Rows between them that are not dragged keep the mask
// colour and so are transparent.
std::unique_ptr<host::ImageList> CEditListCtrl::CreateDragImageEx(host::PointPx cursor,
                                                                  host::PointPx& offset,
                                                                  host::Rgb mask)
{
    host::RectPx all{};
    for (const unsigned row : m_draggedRows)
        if (const auto rect = ItemRect(static_cast<int>(row)))
            all = host::Union(all, *rect);
    // Covers both an empty selection and rows without a rectangle; the caller then starts no drag.
    if (all.IsEmpty())
        return nullptr;
    // Each row's own image is the row as the list paints it; a row scrolled out of the client
    // area has no pixels there and stays transparent.
    const host::Canvas painted = PaintOffScreen(Handle().ClientRect());
    host::Canvas image(all.Width(), all.Height(), mask);
    for (const unsigned row : m_draggedRows)
        if (const auto rect = ItemRect(static_cast<int>(row))) {
            host::RectPx at = *rect;
            // From list to image coordinates: with the box starting at y = 40, a row at y = 60 is
            // drawn at y = 20.
            at.Offset(-all.left, -all.top);
            (void)image.Blit(at, painted, rect->TopLeft());
        }
    auto images = std::make_unique<host::ImageList>();
    // Add must answer index 0, as BeginDrag later asks for image 0.
    if (!images->Create(all.Width(), all.Height(),
                        host::image_list::kMask | host::image_list::kColor24) ||
        images->Add(image.RenderToBitmap(), mask) != 0)
        return nullptr;
    // Set only on success; it keeps the image at the place under the cursor where the drag began.
    offset = {cursor.x - all.left, cursor.y - all.top};
    return images;
}

// Returns whether dragging is enabled, not whether a drag image was made; IsDragging tells the
// latter.
bool CEditListCtrl::OnBeginDrag(const host::ListViewDragNotify& drag)
{
    if (!(m_enableState & kEditListDragRows))
        return false;
    m_draggedRows.clear();
    // The rows are noted now, so a later change of the selection does not alter what is being
    // dragged.
    for (int row = 0; row < Count(); ++row)
        if (ItemState(row, host::kListStateSelected) != 0)
            m_draggedRows.push_back(static_cast<unsigned>(row));
    // Single selection is switched off for the drag; the old style is kept so that EndDrag can put
    // it back.
    if (Handle().Style() & host::style::kListViewSingleSel) {
        m_savedStyle = Handle().Style();
        (void)Handle().ModifyStyle(host::style::kListViewSingleSel, 0);
    }
    if (m_draggedRows.empty())
        return true;
    host::PointPx hotSpot{};
    m_dragImage = CreateDragImageEx(drag.point, hotSpot, kEditListDragMask);
    if (!m_dragImage)
        return true;
    (void)m_dragImage->BeginDrag(0, hotSpot);
    (void)host::ImageList::DragEnter({}, Handle().ToScreen(drag.point));
    // With the mouse captured, moves and the button release reach the list even outside its
    // window; the release is what calls EndDrag.
    Handle().CaptureMouse();
    return true;
}

// Takes back what OnBeginDrag set up. The dragged rows are not cleared, so GetDraggedRows still
// answers after the drop until the next drag begins.
void CEditListCtrl::EndDrag()
{
    if (host::MouseCaptureWindow() == Handle())
        host::ReleaseMouse();
    (void)host::ImageList::EndDrag();
    m_dragImage.reset();
    // Zero means nothing to restore, which works because a saved style contains the
    // single-selection bit. Only that bit is put back, leaving other style changes made meanwhile.
    if (m_savedStyle != 0) {
        (void)Handle().ModifyStyle(0, m_savedStyle & host::style::kListViewSingleSel);
        m_savedStyle = 0;
    }
}

host::LResult CEditListCtrl::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kPaint:
            OnPaint(m);
            return 0;
        // The key goes on to the base class whether or not rows were deleted.
        case kKeyDown:
            (void)OnKeyDown(static_cast<int>(m.wParam));
            return CListCtrlEx::OnMessage(m);
        case kMouseMove:
            // While a drag image exists, moves and the button release belong to the drag and are
            // kept from the base class.
            if (m_dragImage) {
                (void)host::ImageList::DragMove(Handle().ToScreen(host::PointFromLParam(m.lParam)));
                return 0;
            }
            return CListCtrlEx::OnMessage(m);
        case kLeftButtonUp:
            if (m_dragImage) {
                EndDrag();
                return 0;
            }
            return CListCtrlEx::OnMessage(m);
        default:
            return CListCtrlEx::OnMessage(m);
    }
}

bool CEditListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        // Notification records begin with this header, so it can be read before the code tells
        // which full record lParam points to.
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // The id has to match too: the same code can come from the list's own label editing, whose
        // record is not a GridEndEditNotify.
        if (header->code == host::notify::kListEndLabelEdit &&
            header->id == static_cast<std::uintptr_t>(kInPlaceEditorId)) {
            OnEndLabelEdit(*host::PointerFromParam<const GridEndEditNotify>(m.lParam));
            result = 0;
            return true;
        }
        if (header->code == host::notify::kListBeginDrag) {
            (void)OnBeginDrag(*host::PointerFromParam<const host::ListViewDragNotify>(m.lParam));
            result = 0;
            return true;
        }
    }
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        // Other owner-drawn controls send the same message, so only list view records are drawn
        // here.
        if (record->controlType == host::kOwnerDrawListView) {
            DrawItem(*record);
            result = 1;
            return true;
        }
    }
    return CListCtrlEx::OnReflected(m, result);
}
