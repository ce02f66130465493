// The tree grid's painting (owner-drawn rows with tree lines, +/- buttons, images, check boxes and
// the focused cell), its mouse and keyboard handling, in-place editing and drag and drop.
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/list_edit_ctrl.h"
#include "kxcomn/ui/property_list_ctrl.h"
#include "kxcomn/ui/super_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace {

constexpr int kKeySpace = 0x20;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDelete = 0x2E;
constexpr int kKeyNumpadMultiply = 0x6A;
// Mouse key flags of a mouse move.
constexpr host::WParam kMouseRightButton = 0x2;
constexpr host::WParam kMouseMiddleButton = 0x10;
// Text layout of labels and cells: single line, vertically centred, no prefix, external leading.
constexpr unsigned kCellTextFlags = 0xA24;
// Check boxes in the list's state image bits: index 1 unchecked, 2 checked.
constexpr unsigned kCheckedState = host::ListStateImage(2);
constexpr unsigned kUncheckedState = host::ListStateImage(1);

// The low byte is red and the third byte blue, so 192 (0x0000C0) becomes {192, 0, 0}. The top byte
// is dropped, which would turn kNoColour into plain white; DrawItem therefore tests a record's
// colours for kNoColour before converting them.
host::Rgb RgbOf(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour & 0xFF),
            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

unsigned AlignmentOf(const host::ListViewColumn&)
{
    return host::text_flag::kLeft;  // the host's columns are all left-aligned
}

}  // namespace

namespace kxcomn {

// The whole text is accepted when it fits exactly, margin included; otherwise characters are
// dropped from the end, measuring again after each one. At least one character stays, so in a very
// narrow column the result can still be wider than width.
std::wstring FitText(const host::Canvas& canvas, std::wstring_view text, int width, int margin)
{
    if (text.empty() || margin + canvas.MeasureText(text).cx <= width)
        return std::wstring(text);
    const int dotsWidth = canvas.MeasureText(L"...").cx;
    std::size_t keep = text.size();
    // With characters 10 pixels wide, dots of 15, a margin of 2 and a width of 60, eight
    // characters shrink to four: five need 67, four need 57. The comparison is strict here, so a
    // shortened text ends at least one pixel short of width.
    while (keep > 1 && canvas.MeasureText(text.substr(0, keep)).cx + dotsWidth + margin >= width)
        --keep;
    return std::wstring(text.substr(0, keep)) + L"...";
}

}  // namespace kxcomn

// The font is asked of the window on each call instead of being cached, so row height, painting
// and the drag image follow whatever font the window has at that moment.
host::Font CSuperGridCtrl::ListFont() const
{
    return host::Font{kxcomn::FontOfWindow(Handle())};
}

int CSuperGridCtrl::RowHeight() const
{
    // The host's fonts have no external leading.
    return host::MeasureFont(ListFont()).heightPx + 4;
}

// Rows have a fixed height, so row 0 stands for all of them. An empty list has no row to measure
// and falls back to the height computed from the font.
int CSuperGridCtrl::CurrentRowHeight() const
{
    const auto bounds = ItemRect(0);
    return bounds ? bounds->Height() : RowHeight();
}

void CSuperGridCtrl::OnBound()
{
    // The first argument removes no styles, so what the creator asked for stays and the grid's own
    // styles are added to it.
    Handle().ModifyStyle(0, kxcomn::kSuperGridAddedStyles);
}

// --- painting ----------------------------------------------------------------------------------

host::RectPx CSuperGridCtrl::ExpandButtonRect(const CTreeItem* node,
                                              const host::RectPx& bounds) const
{
    // With a 16 by 16 image size, a row from 0 to 20 and depth 1, the button is 11 by 11, its
    // centre is at (8, 10) and the result is {3, 5, 14, 16}. The vertical centre is the same
    // expression as midY in DrawTreeItem; change both together, or the sign and the lines leave
    // the box's centre.
    const int cx = m_cxImage;
    const int cy = m_cyImage;
    const int w = (cx >> 1) + 3;
    const int h = (cy >> 1) + 3;
    const int centreX = bounds.left + node->m_indent * cx - (cx >> 1);
    const int centreY = bounds.top + ((bounds.Height() - cy) >> 1) + (cx >> 1);
    const int left = centreX - (w >> 1);
    const int top = centreY - (h >> 1);
    return {left, top, left + w, top + h};
}

// Lines go first and the button last, because the filled box has to cover the line that runs
// through its centre. Root rows get no connecting line of their own, as the line part needs a
// parent.
void CSuperGridCtrl::DrawTreeItem(host::Canvas& canvas, const CTreeItem* node, int row,
                                  const host::RectPx& bounds)
{
    const int cx = m_cxImage;
    const int cy = m_cyImage;
    const int firstColumn = ColumnWidth(0);
    const int midY = bounds.top + ((bounds.Height() - cy) >> 1) + (cx >> 1);
    // Gives the x of the middle of a level's indentation step: with cx 16 and the row starting at
    // 0, level 1 is at 8 and level 2 at 24. The vertical lines of different rows join up because
    // each row computes them this way.
    auto levelX = [&](int level) { return bounds.left + level * cx - (cx >> 1); };
    // The horizontal piece runs half a step from the level's centre towards the image and is cut
    // at the first column's width, so it does not run into the next column.
    auto stub = [&](int level) {
        canvas.DrawLine({levelX(level), midY},
                        {std::min(levelX(level) + (cx >> 1), firstColumn), midY});
    };
    canvas.Use(m_linePen);
    if (const CTreeItem* parent = node->m_parent) {
        // The last child's vertical line stops at midY and forms an elbow; any other child's line
        // runs to the row's bottom, where it meets the line of the row below.
        const bool last = parent->m_children.back().get() == node;
        stub(node->m_indent);
        canvas.DrawLine({levelX(node->m_indent), bounds.top},
                        {levelX(node->m_indent), last ? midY : bounds.bottom});
        // Levels above: a line goes through when that ancestor has a later sibling, found from
        // the cached rows of the siblings.
        for (const CTreeItem* up = parent; up->m_parent != nullptr; up = up->m_parent) {
            const auto& siblings = up->m_parent->m_children;
            // The siblings are walked from the last one back. Say row is 5 and the ancestor sits
            // at row 2: a sibling at row 9 lies below, so the line is drawn; if the walk reaches
            // the ancestor itself first, nothing follows it and the level stays blank. Stale
            // cached rows would give wrong lines here, which is why rows are renumbered after a
            // move.
            for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
                if ((*it)->m_row > row) {
                    canvas.DrawLine({levelX(up->m_indent), bounds.top},
                                    {levelX(up->m_indent), bounds.bottom});
                    break;
                }
                if (it->get() == up)
                    break;
            }
        }
    }
    if (!HasChildItems(node))
        return;
    const host::RectPx box = ExpandButtonRect(node, bounds);
    const int centreX = levelX(node->m_indent);
    canvas.Use(m_buttonBrush);
    canvas.Use(m_buttonPen);
    canvas.DrawRect(box);
    canvas.Use(m_signPen);
    canvas.DrawLine({centreX - 2, midY}, {centreX + 3, midY});
    // The horizontal stroke alone reads as minus; a folded node gets the vertical stroke too,
    // which makes the plus.
    if (node->m_folded != 0) {
        canvas.DrawLine({centreX, midY - 2}, {centreX, midY + 3});
    } else {
        // An expanded node starts the line its children continue: one step to the right of its own
        // centre, from the image's bottom edge to the row's bottom. With cx 16 at depth 1 that is
        // x 24, the children's own level centre.
        canvas.Use(m_linePen);
        const int x = centreX + cx;
        canvas.DrawLine({x, bounds.top + ((bounds.Height() - cy) >> 1) + cy}, {x, bounds.bottom});
    }
}

// Paints one row in layers, each covering the one before: image and tree lines, row background,
// record colour, focused cell, check box, texts. Texts and colours come from the node's record,
// while selection, drop highlight and check state come from the list row, so both have to be kept
// in step.
void CSuperGridCtrl::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.controlType != host::kOwnerDrawListView)
        return;
    if (m_smallImages == nullptr)
        return;  // no small image list: rows are not painted
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    auto* node = reinterpret_cast<CTreeItem*>(record.itemData);
    if (node == nullptr)
        return;
    const host::RectPx bounds = record.rect;
    const int cx = m_cxImage;
    const int indent = ItemIndent(row);
    const int firstColumn = ColumnWidth(0);
    const bool selected =
        (ItemState(row, host::kListStateSelected) & host::kListStateSelected) != 0;
    const bool dropTarget =
        (ItemState(row, host::kListStateDropHilited) & host::kListStateDropHilited) != 0;
    const host::Rgb back = selected ? kxcomn::kHighlightRgb : host::classic_color::kWindow;
    const host::Rgb text = selected ? kxcomn::kHighlightTextRgb : host::classic_color::kWindowText;
    canvas.Use(ListFont());
    // Text has to be drawn without a background of its own, or it would paint over the cell
    // colours and the focus fill beneath it.
    canvas.SetBackTransparent(true);

    // An icon of -1 leaves the row's stored image alone and draws none. Any other icon is written
    // to the row only when it differs, so a repaint normally changes nothing in the list;
    // MakeDragImage later reads the stored image back.
    const int image = IconOfItem(node);
    if (image != -1 && image != ItemImage(row))
        SetItemImage(row, image);
    const int imageX = bounds.left + indent * cx;
    // The number of pixels by which the image's slot passes the first column's right edge. With cx
    // 16, depth 2 and a column of 40, the slot ends at 48, the overflow is 8 and the image is
    // clipped at 40. Once the overflow exceeds a full slot, neither the image nor the tree lines
    // are drawn.
    const int overflow = bounds.left + (indent + 1) * cx - firstColumn;
    if (overflow <= cx) {
        const int imageY = bounds.top + (bounds.Height() - m_cyImage + 1) / 2;
        if (image >= 0) {
            host::RectPx clip{imageX, imageY, imageX + cx, imageY + m_cyImage};
            if (bounds.left + (indent + 1) * cx > firstColumn - 2)
                clip.right = imageX + cx - overflow;
            // The clip belongs to the image alone; restoring the saved state keeps it from cutting
            // off the tree lines and everything painted afterwards.
            const int level = canvas.PushState();
            canvas.SetClip(&clip);
            m_smallImages->Draw(
                canvas, image, {imageX, imageY},
                dropTarget ? host::image_list::kDrawSelected : host::image_list::kDrawTransparent);
            canvas.PopState(level);
        }
        DrawTreeItem(canvas, node, row, bounds);
    }

    // The label area and the focused first cell.
    const int checkWidth =
        m_stateImages != nullptr && (ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0
            ? m_stateImages->ImageSize().cx
            : 0;
    // Fills start two pixels past the image, while the label starts after the check box, so the
    // box stands on the row's background. Both are capped at the first column's width, which
    // leaves an empty label when the depth uses up the column.
    const int labelLeft = std::min(bounds.left + (indent + 1) * cx + 2, firstColumn);
    const host::RectPx label{std::min(bounds.left + (indent + 1) * cx + checkWidth, firstColumn),
                             bounds.top, firstColumn, bounds.bottom};
    // Runs to the end of the row, not just of the first column: sub-item cells without a colour of
    // their own rely on this background, so it has to come before they are painted.
    canvas.FillSolid({labelLeft, bounds.top, bounds.right, bounds.bottom}, back);
    host::Rgb labelBack = back;
    if (node->m_info->GetBkColor() != kxcomn::kNoColour) {
        labelBack = RgbOf(node->m_info->GetBkColor());
        canvas.FillSolid({labelLeft, bounds.top, label.right, bounds.bottom}, labelBack);
    }
    // Painted after the record's own colour, so the focused cell stays recognisable on a coloured
    // row.
    if (selected && m_currentColumn == 0) {
        labelBack = RgbOf(FocusCellColour());
        canvas.FillSolid({labelLeft, bounds.top, label.right, bounds.bottom}, labelBack);
        canvas.DrawFocusBox({labelLeft, bounds.top, label.right, bounds.bottom});
    }
    // The state holds a one-based image index from bit 12 up, with 0 for no box. The checked
    // state, index 2, thus draws image 1 of the list. The box is left out when the first column
    // has no room for it.
    const unsigned stateImage = ItemState(row, host::kListStateImageMask) >> 12;
    if (stateImage != 0 && m_stateImages != nullptr &&
        bounds.left + (indent + 1) * cx + m_stateImages->ImageSize().cx < firstColumn) {
        const int y = bounds.top + (bounds.Height() - m_stateImages->ImageSize().cy + 1) / 2;
        m_stateImages->Draw(canvas, static_cast<int>(stateImage) - 1,
                            {bounds.left + indent * cx + m_stateImages->ImageSize().cx, y},
                            host::image_list::kDrawTransparent);
    }
    canvas.SetTextRgb(text);
    {
        const std::wstring shown =
            kxcomn::FitText(canvas, node->m_info->GetItemText(), label.Width(), 2);
        host::RectPx box{label.left + 2, bounds.top, label.right - 2, bounds.bottom};
        canvas.DrawTextIn(box, shown, kCellTextFlags);
    }

    // Sub-items.
    const host::RectPx clipBox = canvas.ClipBox();
    // Advances for each column, including those skipped below for lying outside the clip box;
    // otherwise the cells after a skipped one would be drawn too far left.
    int cellLeft = label.right;
    for (int column = 1; column < ColumnCount(); ++column) {
        const int width = ColumnWidth(column);
        const host::RectPx cell{cellLeft, bounds.top, cellLeft + width, bounds.bottom};
        cellLeft = cell.right;
        const int sub = column - 1;
        if (cell.right > clipBox.left && cell.left < clipBox.right) {
            if (node->m_info->GetCellColor(sub) != kxcomn::kNoColour)
                canvas.FillSolid(cell, RgbOf(node->m_info->GetCellColor(sub)));
            int imagePart = 0;
            if (const int subImage = node->m_info->GetSubItemImage(sub); subImage != -1) {
                m_subItemImages.Draw(
                    canvas, subImage,
                    {cell.left, bounds.top + (bounds.Height() - m_cyImage + 1) / 2},
                    host::image_list::kDrawTransparent);
                // Reserves the image's width and a two-pixel gap, so the text is fitted to what
                // remains and the focus fill does not cover the image.
                imagePart = cx + 2;
            }
            const std::wstring full = node->m_info->GetSubItemText(sub);
            const std::wstring shown = kxcomn::FitText(canvas, full, width - imagePart, 6);
            // A shortened text is drawn from the left whatever the column's alignment, so that its
            // kept beginning is what shows.
            const unsigned align =
                shown == full ? AlignmentOf(*Column(column)) : host::text_flag::kLeft;
            // The focus mark of these columns is left out while a drag is under way.
            if (selected && m_dragging == 0 && column == m_currentColumn) {
                const host::RectPx focus{cell.left + imagePart, cell.top, cell.right, cell.bottom};
                canvas.FillSolid(focus, RgbOf(FocusCellColour()));
                canvas.DrawFocusBox(focus);
            }
            host::RectPx box{cell.left + imagePart + 6, cell.top, cell.right - 6, cell.bottom};
            canvas.DrawTextIn(box, shown, kCellTextFlags | align);
        }
        CItemInfo::CONTROLTYPE type{};
        // Just a picture of a drop-down arrow, drawn over the cell's right end on the selected row
        // to show that the cell offers choices. It comes after the text so that the text cannot
        // cover it.
        if (selected && node->m_info->GetControlType(sub, type) && type == CItemInfo::combobox) {
            const int arrow = host::kScrollBarPx;
            canvas.DrawControlPart({cell.right - arrow, cell.top, cell.right, cell.bottom},
                                   host::part::kScroll, host::part::kScrollDown);
        }
    }
}

// --- mouse -------------------------------------------------------------------------------------

bool CSuperGridCtrl::ExpandOrCollapse(CTreeItem* node, int row, int& showRow)
{
    // Common path for a click on the sign and a double click. The Can hooks may refuse, in which
    // case the result is false and showRow is untouched, so callers preset it to -1. After an
    // expansion showRow is the last row inserted; after a collapse it is -1. The results of the
    // After hooks are not used.
    bool done = false;
    SetRedraw(false);
    if (node->m_folded != 0) {
        if (CanExpand(node, row)) {
            showRow = ExpandItem(node, row);
            AfterExpand(node, row);
            done = true;
        }
    } else if (CanCollapse(node)) {
        CollapseItem(node);
        AfterCollapse(node);
        showRow = -1;
        done = true;
    }
    // Reached on a refusal too, because there is no early return above; leaving redraw off would
    // freeze the grid's display.
    SetRedraw(true);
    return done;
}

// Does two jobs for a click: it flips the check box when the point lies on it, and folds or
// unfolds the node when the point lies on its button. The result speaks for the button alone, so
// after a click on the check box the caller carries on as for any click on the row.
bool CSuperGridCtrl::HitTestOnSign(host::PointPx point, const host::ListViewHitTest& hit)
{
    if (hit.item < 0)
        return false;
    const int row = hit.item;
    CTreeItem* node = NodeOfRow(row);
    const auto bounds = ItemRect(row);
    if ((ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0 && node != nullptr && bounds &&
        m_stateImages != nullptr) {
        // The box sits between the image and the label.
        const int boxLeft = bounds->left + (node->m_indent + 1) * m_cxImage;
        if (point.x > boxLeft && point.x < boxLeft + m_stateImages->ImageSize().cx) {
            const bool checked = IsChecked(row);
            // The row's box and the record each flip their own value, so they stay in step only if
            // they were equal before the click.
            SetCheck(row, !checked);
            node->m_info->SetCheck(!node->m_info->GetCheck());
        }
    }
    if (node == nullptr || !HasChildItems(node) || !bounds ||
        !ExpandButtonRect(node, *bounds).Contains(point))
        return false;
    int showRow = -1;
    // A refusal by a hook counts as no hit, so the click is then treated as one on the row.
    if (!ExpandOrCollapse(node, row, showRow))
        return false;
    RefreshRow(row);
    // After an expansion the last new row is scrolled into view, after a collapse the node's own
    // row.
    EnsureVisible(showRow >= 0 ? showRow : node->m_row, false);
    return true;
}

// The first column gets its editor here, from behind the image to the column's end; other columns
// go to EditSubItem. The outcome of an edit comes back later as an end-edit notification in
// OnReflected, so nothing is returned or stored.
void CSuperGridCtrl::BeginCellEdit(unsigned, host::PointPx, const host::ListViewHitTest& hit)
{
    if (hit.subItem > 0) {
        EditSubItem(hit.item, hit.subItem);
        return;
    }
    const auto bounds = ItemRect(hit.item);
    CTreeItem* node = NodeOfRow(hit.item);
    if (!bounds || node == nullptr)
        return;
    const host::RectPx label{bounds->left + (node->m_indent + 1) * m_cxImage, bounds->top,
                             ColumnWidth(0), bounds->bottom};
    auto* editor = new CListEditCtrl(hit.item, 0, ItemText(hit.item, 0));
    if (!editor->Create({.className = std::wstring(host::kEditClass),
                         .style = host::style::kChild | host::style::kVisible |
                                  host::style::kBorder | host::style::kEditAutoHScroll,
                         .rect = label,
                         .parent = Handle(),
                         .id = kxcomn::kLabelEditorId}))
        return;  // a refused create has already deleted it
}

CListEditCtrl* CSuperGridCtrl::EditSubItem(int row, int column)
{
    // Scrolling has to come before the row's rectangle is read, or the editor would be placed
    // where the row used to be.
    if (!EnsureVisible(row, true))
        return nullptr;
    auto bounds = ItemRect(row);
    if (!bounds)
        return nullptr;
    int left = bounds->left;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c);
    const host::RectPx client = Handle().ClientRect();
    // The editor is cut at the client area's right edge. With columns of 100, 80 and 120 and a
    // client width of 250, column 2 would span 180 to 300 and its editor spans 180 to 250.
    host::RectPx cell{left, bounds->top, std::min(left + ColumnWidth(column), client.right),
                      bounds->bottom};
    CTreeItem* node = NodeOfRow(row);
    // Moves the editor's left edge past the cell's image, which stays visible during the edit.
    if (node != nullptr && node->m_info->GetSubItemImage(column - 1) != -1)
        cell.left += m_cxImage;
    auto* editor = new CListEditCtrl(row, column, ItemText(row, column));
    // Every host column is left-aligned, so the box is too.
    if (!editor->Create({.className = std::wstring(host::kEditClass),
                         .style = host::style::kChild | host::style::kVisible |
                                  host::style::kBorder | host::style::kEditAutoHScroll |
                                  host::style::kEditLeft,
                         .rect = cell,
                         .parent = Handle(),
                         .id = kxcomn::kCellEditorId}))
        return nullptr;
    return editor;
}

void CSuperGridCtrl::ShowColumn(int column)
{
    // The host's list never scrolls sideways: every column is laid out from the left edge, so a
    // column is as visible as it can be already. Repaint to move the focused cell.
    (void)column;
    Handle().Invalidate();
}

// --- keys --------------------------------------------------------------------------------------

bool CSuperGridCtrl::PreTranslate(host::Message& m)
{
    // Takes key presses aimed at the grid's own window. Keys typed into an in-place editor carry
    // that editor's window and pass through, so arrows and Enter keep their meaning there.
    if (m.id != host::msg::kKeyDown || m.window != Handle())
        return false;
    const int selected = FirstSelectedRow();
    switch (static_cast<int>(m.wParam)) {
        case kxcomn::kKeyEnter: {
            if (HandleEnterKey())
                return true;
            // Without a selected row or a current column there is nothing to edit, and the key is
            // left to normal processing.
            if (m_currentColumn == -1 || selected == -1)
                return false;
            host::ListViewHitTest hit;
            hit.item = selected;
            hit.subItem = m_currentColumn;
            if (m_currentColumn > 0)
                EditSubItem(selected, m_currentColumn);
            else
                BeginCellEdit(0, {}, hit);
            return true;
        }
        case kKeyLeft:
            // Left and Right move the current cell, not the list. At either end the column is
            // clamped and the key is still consumed, so the list does not act on it.
            if (--m_currentColumn < 0) {
                m_currentColumn = 0;
                return true;
            }
            ShowColumn(m_currentColumn);
            RefreshRow(selected);
            return true;
        case kKeyRight:
            // With three columns the last index is 2: pressing Right there gives 3, which is put
            // back to 2.
            if (++m_currentColumn > HeaderColumnCount() - 1) {
                m_currentColumn = HeaderColumnCount() - 1;
                return true;
            }
            ShowColumn(m_currentColumn);
            RefreshRow(selected);
            return true;
        default:
            return false;
    }
}

// Handles keys that PreTranslate let through and the list then reported. All of them act on the
// selected row; without one nothing happens. The keypad keys ask hooks of their own instead of
// going through ExpandOrCollapse, and the After hooks are not called from here.
bool CSuperGridCtrl::OnKeyDownNotify(int key)
{
    const int row = FirstSelectedRow();
    if (row == -1)
        return false;
    CTreeItem* node = NodeOfRow(row);
    switch (key) {
        case kKeySpace:
            // Flips the record's flag; the row's own box is not set here.
            if ((ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0 && node != nullptr)
                node->m_info->SetCheck(!node->m_info->GetCheck());
            return true;
        case kKeyDelete:
            if (node != nullptr && CanDeleteByKey(node, row))
                DeleteItemAtRow(node, row);
            return true;
        case kKeyNumpadMultiply: {
            // Starts at the node's own row, so that when the hook refuses or nothing is inserted,
            // the redraw and the scrolling below concern just that row.
            int last = row;
            SetRedraw(false);
            if (node != nullptr && CanExpandSubtree(node, row))
                ExpandSubtree(node, last);
            SetRedraw(true);
            RedrawItems(row, last);
            EnsureVisible(last, false);
            return true;
        }
        case kxcomn::kKeyNumpadPlus: {
            int last = 0;
            if (node != nullptr && CanExpandByKey(node, row))
                last = ExpandItem(node, row);
            RefreshRow(row);
            EnsureVisible(last, false);
            return true;
        }
        case kxcomn::kKeyNumpadMinus:
            if (node != nullptr && CanCollapseByKey(node, row))
                CollapseItem(node);
            RefreshRow(row);
            return true;
        default:
            return false;
    }
}

// --- end of an edit ----------------------------------------------------------------------------

void CSuperGridCtrl::ApplyEditedText(CTreeItem* node, const host::ListViewItem& item)
{
    // The text lives in two places: DrawItem paints from the record, while the editors and the
    // drag image read it from the list row. An override has to keep both up to date. Column 2, for
    // instance, is sub-item 1 in the record but stays 2 for the list.
    if (CItemInfo* info = node->m_info.get()) {
        // The record is changed in place: it stays the node's, and the row is set below.
        if (item.subItem == 0)
            info->SetItemText(item.text);
        else
            info->SetSubItemText(item.subItem - 1, item.text);
    }
    SetItemText(item.item, item.subItem, item.text);
}

// The row is looked up again when the edit ends; if it has no node by then, the text is dropped.
void CSuperGridCtrl::OnEndLabelEdit(const host::ListViewItem& item)
{
    if (item.item == -1)
        return;
    if (CTreeItem* node = NodeOfRow(item.item))
        ApplyEditedText(node, item);
}

// --- messages ----------------------------------------------------------------------------------

bool CSuperGridCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem) {
        DrawItem(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
        result = 1;
        return true;
    }
    if (m.id != host::msg::kNotify)
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    // Notifications sent by any other window are left unhandled.
    if (header->from != Handle())
        return false;
    switch (header->code) {
        case host::notify::kListEndLabelEdit: {
            const auto* n = host::PointerFromParam<const kxcomn::ListEditNotify>(m.lParam);
            // A cancelled edit changes neither the record nor the row.
            if (!n->cancelled)
                OnEndLabelEdit(n->item);
            result = 0;
            return true;
        }
        case host::notify::kListKeyDown:
            OnKeyDownNotify(host::PointerFromParam<const host::ListViewKeyNotify>(m.lParam)->key);
            result = 0;
            return true;
        case host::notify::kDoubleClick: {
            Handle().TakeFocus();
            host::ListViewHitTest hit;
            // The notification's own position is not used: the point comes from the last message,
            // converted from screen to client coordinates, and the list then fills in the row and
            // column.
            hit.point = Handle().ToClient(host::LastMessagePos());
            host::Send(Handle(), host::msg::kListViewHitTest, 0, host::LParamFromPointer(&hit));
            result = 0;
            // The order matters: the hook can stop everything, then the sign gets its chance. If
            // the sign handled the click, going on would toggle the same node a second time and
            // undo it.
            if (!CanProcessClick(hit) || HitTestOnSign(hit.point, hit) || hit.item < 0)
                return true;
            const int row = FirstSelectedRow();
            CTreeItem* node = NodeOfRow(row);
            int showRow = -1;
            if (node != nullptr && HasChildItems(node) && ExpandOrCollapse(node, row, showRow)) {
                RefreshRow(row);
                EnsureVisible(showRow >= 0 ? showRow : 0, false);
            }
            return true;
        }
        case host::notify::kListBeginDrag: {
            const auto* n = host::PointerFromParam<const host::ListViewDragNotify>(m.lParam);
            BeginDrag(n->item, n->point);
            result = 0;
            return true;
        }
        default:
            return false;
    }
}

host::LResult CSuperGridCtrl::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kHScroll:
        case host::msg::kVScroll:
            // Pulls the focus away from an open in-place editor before the rows move beneath it.
            if (host::FocusedWindow() != Handle())
                Handle().TakeFocus();
            return Default(m);
        case host::msg::kLeftButtonDown: {
            if (host::FocusedWindow() != Handle())
                Handle().TakeFocus();
            host::ListViewHitTest hit;
            hit.point = host::PointFromLParam(m.lParam);
            host::Send(Handle(), host::msg::kListViewHitTest, 0, host::LParamFromPointer(&hit));
            // A click that is refused, used up by the expand button or outside the rows ends here
            // without default handling, so it leaves the selection as it was.
            if (!CanProcessClick(hit) || HitTestOnSign(hit.point, hit) || hit.item < 0)
                return 0;
            // Set before the default handling selects the row, so that any painting this causes
            // already marks the clicked cell. The editor is opened after that, once the list has
            // dealt with the click.
            m_currentColumn = hit.subItem;  // the header keeps its columns in display order
            ShowColumn(m_currentColumn);
            Default(m);
            BeginCellEdit(static_cast<unsigned>(m.wParam), hit.point, hit);
            RefreshRow(hit.item);
            return 0;
        }
        case host::msg::kMouseMove:
            if (m_dragging != 0)
                OnDragMove(m);
            return Default(m);
        case host::msg::kLeftButtonUp:
            // During a drag the button's release means a drop, and the list does not get to see
            // it.
            if (m_dragging != 0) {
                OnDrop();
                return 0;
            }
            return Default(m);
        case host::msg::kTimer:
            if (m.wParam == kxcomn::kDragTimerId) {
                Default(m);
                OnDragTimer();
                return 0;
            }
            return Default(m);
        default:
            return Default(m);
    }
}

// --- drag and drop -----------------------------------------------------------------------------

std::unique_ptr<host::ImageList> CSuperGridCtrl::MakeDragImage(int row)
{
    // Renders the row's first column as a picture: its image at the left and its text four pixels
    // beyond the image's width. White is the mask colour, so white pixels turn transparent when
    // dragged. A missing row or a failed creation gives null, and BeginDrag then starts no drag.
    const auto bounds = ItemRect(row);
    if (!bounds)
        return nullptr;
    // A first column of zero width still has to give a bitmap with some area.
    const int width = std::max(1, ColumnWidth(0));
    const int height = bounds->Height();
    auto images = std::make_unique<host::ImageList>();
    if (!images->Create(width, height, host::image_list::kColor24 | host::image_list::kMask))
        return nullptr;
    host::Canvas canvas(width, height, host::classic_color::kWindow);
    if (m_smallImages != nullptr)
        m_smallImages->Draw(canvas, ItemImage(row), {0, 0}, host::image_list::kDrawTransparent);
    canvas.Use(ListFont());
    canvas.SetBackTransparent(true);
    canvas.DrawTextAt({m_cxImage + 4, 0}, ItemText(row, 0));
    images->Add(canvas.RenderToBitmap(), host::Rgb{255, 255, 255});
    return images;
}

void CSuperGridCtrl::BeginDrag(int row, host::PointPx point)
{
    m_dragSource = row;
    m_dragImage = MakeDragImage(row);
    if (!m_dragImage)
        return;
    m_dragImage->BeginDrag(0, {0, 0});
    host::ImageList::DragEnter(Handle(), point);
    // Capture keeps the mouse messages coming when the pointer leaves the grid. The drag handlers
    // also take its loss as the sign to cancel.
    Handle().CaptureMouse();
    // Set last, once the image and the capture are in place: mouse moves and button releases are
    // treated as part of a drag only while this is set.
    m_dragging = 1;
}

// Abandons a drag without touching the tree: removes the drop highlight, ends the image drag, then
// gives up the capture. The image is released after the image list has finished dragging with it.
// OnDrop has its own copy of these steps, so a change here usually belongs there as well.
void CSuperGridCtrl::EndDrag()
{
    if (m_dropTarget != -1)
        SetItemState(m_dropTarget, 0, host::kListStateDropHilited);
    host::ImageList::DragLeave(Handle());
    host::ImageList::EndDrag();
    host::ReleaseMouse();
    m_dragging = 0;
    m_dragImage.reset();
    Handle().Invalidate();
}

void CSuperGridCtrl::OnDragMove(host::Message& m)
{
    // Stopped on each move and started again below if needed, so the timer fires only after the
    // pointer has rested for 300 ms; passing over a folded node does not open it.
    host::StopTimer(Handle(), kxcomn::kDragTimerId);
    const host::WParam keys = m.wParam;
    if (host::MouseCaptureWindow() != Handle() || keys == kMouseRightButton ||
        keys == kMouseMiddleButton || host::KeyState(kxcomn::kKeyEscape) != 0) {
        EndDrag();
        return;
    }
    const host::PointPx point = host::PointFromLParam(m.lParam);
    host::ImageList::DragMove(point);
    m_dropTarget = HitTest(point);
    // Clears the highlight from the other rows, so that one row at most shows as the target
    // however fast the pointer moves.
    for (int row = GetNextItem(-1, host::kListNextAll); row != -1;
         row = GetNextItem(row, host::kListNextAll)) {
        if (row != m_dropTarget && (ItemState(row, host::kListStateDropHilited) != 0))
            SetItemState(row, 0, host::kListStateDropHilited);
    }
    if (m_dropTarget == -1)
        return;
    SetItemState(m_dropTarget, host::kListStateDropHilited, host::kListStateDropHilited);
    const host::RectPx client = Handle().ClientRect();
    const CTreeItem* target = NodeOfRow(m_dropTarget);
    // The scrolling zones are one image height deep: with a client area from 0 to 200 and images
    // 16 high, y up to 16 or from 184 on.
    const bool nearEdge = point.y <= client.top + m_cyImage || point.y >= client.bottom - m_cyImage;
    if (nearEdge || (target != nullptr && HasChildItems(target) && target->m_folded != 0))
        host::StartTimer(Handle(), kxcomn::kDragTimerId, kxcomn::kDragTimerMs);
}

void CSuperGridCtrl::OnDragTimer()
{
    // The capture can be lost without a mouse move to report it, so the timer checks for it too.
    if (host::MouseCaptureWindow() != Handle()) {
        EndDrag();
        host::StopTimer(Handle(), kxcomn::kDragTimerId);
        return;
    }
    // Rearmed first, so scrolling goes on while the pointer rests at the edge; it is stopped
    // further down once nothing scrolls any more.
    host::StartTimer(Handle(), kxcomn::kDragTimerId, kxcomn::kDragTimerMs);
    const host::PointPx point = Handle().ToClient(host::CursorPos());
    const host::RectPx client = Handle().ClientRect();
    const int top = TopIndex();
    // Upwards it scrolls one row at a time. Downwards it asks for the row just below the page:
    // with top row 5, a height of 200 and rows of 20, rows 5 to 14 show and row 15 is requested,
    // limited to the last row.
    if (point.y <= client.top + m_cyImage && top > 0)
        EnsureVisible(top - 1, false);
    else if (point.y >= client.bottom - m_cyImage)
        EnsureVisible(std::min(Count() - 1, top + std::max(1, client.Height() /
                                                                  std::max(1, CurrentRowHeight()))),
                      false);
    // A changed top row means the list did scroll. The timer is left running for the next step,
    // and no node is opened while rows are moving under the pointer.
    if (TopIndex() != top) {
        host::ImageList::DragMove(point);
        return;
    }
    host::StopTimer(Handle(), kxcomn::kDragTimerId);
    host::ImageList::DragMove(point);
    m_dropTarget = HitTest(point);
    CTreeItem* target = NodeOfRow(m_dropTarget);
    CTreeItem* source = NodeOfRow(m_dragSource);
    // The pointer has rested on a folded node, so it is opened to let the user reach its children
    // as targets. The nodes are fetched before the expansion because inserting rows shifts row
    // numbers but not the nodes.
    if (target != nullptr && HasChildItems(target) && target->m_folded != 0 && source != nullptr) {
        SetRedraw(false);
        int last = m_dropTarget;
        if (CanExpand(target, m_dropTarget)) {
            last = ExpandItem(target, m_dropTarget);
            AfterExpand(target, m_dropTarget);
        }
        m_dragSource = RowOfItem(source);  // its row may have moved
        SetRedraw(true);
        EnsureVisible(last, false);
        Handle().Invalidate();
    }
    host::StopTimer(Handle(), kxcomn::kDragTimerId);
}

void CSuperGridCtrl::OnDrop()
{
    host::StopTimer(Handle(), kxcomn::kDragTimerId);
    host::ImageList::DragLeave(Handle());
    host::ImageList::EndDrag();
    host::ReleaseMouse();
    m_dragging = 0;
    m_dragImage.reset();
    if (m_dropTarget != -1)
        SetItemState(m_dropTarget, 0, host::kListStateDropHilited);
    CTreeItem* target = NodeOfRow(m_dropTarget);
    CTreeItem* source = NodeOfRow(m_dragSource);
    // Refuses a drop that has no target or source, changes nothing (onto itself or its present
    // parent), moves a root, which RemoveFromTree does not handle, or puts a node into its own
    // subtree, where the copy would be deleted along with the source.
    if (target == nullptr || source == nullptr || target == source || IsRoot(source) ||
        source->m_parent == target || IsDescendant(source, target))
        return;
    SetRedraw(false);
    // A move is a copy followed by a deletion, in that order, so a failed copy leaves the source
    // where it was. Records are copied through DuplicateInfo, which a derived class has to
    // override if the moved nodes are to keep their content.
    if (CopySubtree(source, target)) {
        SelectRow(target->m_row);
        m_dragSource = -1;
        // Looked up after the copy, because rows may have shifted since the drag began.
        const int sourceRow = RowOfItem(source);
        DeleteItem(sourceRow);
        // With the source's own row gone, its children have moved up into its place: a source at
        // row 4 with children at 5 and 6 now has them at 4 and 5, hence the same row number.
        HideChildren(source, sourceRow);
        // The rows refer to their nodes by plain pointer, so they have to be gone before the nodes
        // are deleted. Redraw is still off, so no half-finished state is painted.
        RemoveFromTree(source, true);
        // Brings the cached rows up to date before painting resumes, since the tree lines are
        // worked out from them.
        RenumberRows();
    }
    SetRedraw(true);
    Handle().Invalidate();
}
