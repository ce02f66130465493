// The "TreeView" class: items in a tree, expansion with the parent's consent, selection, walks,
// sorting, geometry for hit tests and label editing.
#include "host/ui/tree_view.h"

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/label_edit.h"
#include "host/ui/image_list.h"

#include <algorithm>
#include <map>
#include <vector>

namespace host {

namespace {

// Keeps a tree of items in a map from id to node and answers the window messages that change,
// walk, hit-test and paint it. TreeView holds no tree data: its methods send messages, and
// TreeState::OnMessage does the work. What shows on screen is worked out afresh from the expanded
// bits by VisibleRows, and painting, hit tests and scrolling index that list starting at top.
// Several operations notify the parent window, whose handler may change the tree meanwhile, so ids
// are looked up again afterwards instead of carrying node pointers across the call.
constexpr int kIndentPx = 19;

// The item-rectangle message carries the item in the rectangle it fills: left holds the low 32
// bits, top the high ones.
TreeItem ItemFromRect(const RectPx& rect)
{
    // The casts through uint32_t stop a negative left from sign-extending into the high half: left
    // -1 must give 0xFFFFFFFF, not a value with all the high bits set as well.
    return static_cast<TreeItem>(static_cast<std::uint32_t>(rect.left)) |
           static_cast<TreeItem>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.top))
                                 << 32);
}

// Links are ids, not pointers. A node's id stands in its parent's children, in display order, and
// parent names the owner of that list, so both ends must change together.
struct Node {
    TreeViewItem data;
    TreeItem parent = 0;
    std::vector<TreeItem> children;
};

// State of one tree. The hidden root stays in nodes under kTreeRoot, even when everything is
// deleted, so top-level items have a parent node like the others and code may index the root
// without a check.
struct TreeState {
    std::map<TreeItem, Node> nodes{{kTreeRoot, Node{{kTreeRoot}, 0, {}}}};
    // Ids only count up and are not reused, so the id of a deleted item fails its lookup instead
    // of reaching a newer item.
    TreeItem next = 0x100;
    // 0 for none. It must agree with the kTreeStateSelected bit: Insert strips that bit, setting
    // an item keeps the node's own, and Select moves it.
    TreeItem selected = 0;
    // The item whose label is being edited, 0 for none. Deleting that item does not reset this, so
    // it is tested with IsItem before use.
    TreeItem editing = 0;
    int top = 0;  // first visible row
    // Both lists are borrowed: whoever sets one must keep it alive for as long as it is set here.
    const ImageList* images = nullptr;
    const ImageList* stateImages = nullptr;

    // The pointer survives inserts, since std::map does not move its elements, but not the erasure
    // of the item itself.
    Node* Find(TreeItem item)
    {
        const auto it = nodes.find(item);
        return it == nodes.end() ? nullptr : &it->second;
    }
    // Leaves out the hidden root, so that it cannot be selected, edited or overwritten like an
    // item.
    bool IsItem(TreeItem item) { return item != kTreeRoot && Find(item) != nullptr; }

    // Whether the item shows an expand button: its children flag, else whether it has children.
    static bool HasButton(const Node& node)
    {
        // Any other flag overrides the real list: a positive one puts a button on an item without
        // children, which lets its parent window supply them on the first expansion.
        if (node.data.children == kTreeChildrenCounted)
            return !node.children.empty();
        return node.data.children > 0;
    }

    // Rows as shown: items whose parents are all expanded, in order, with their depth.
    std::vector<std::pair<TreeItem, int>> VisibleRows()
    {
        std::vector<std::pair<TreeItem, int>> rows;
        // Depth-first walk; the lambda receives itself as an argument because it cannot name
        // itself. With A expanded over B, followed by its sibling C, the rows are (A, 0), (B, 1),
        // (C, 0). Collapsing A drops B and everything below it, whatever B's own expanded bit
        // says.
        const auto walk = [&](const auto& self, TreeItem parent, int depth) -> void {
            for (TreeItem child : nodes[parent].children) {
                rows.emplace_back(child, depth);
                if ((nodes[child].data.state & kTreeStateExpanded) != 0)
                    self(self, child, depth + 1);
            }
        };
        walk(walk, kTreeRoot, 0);
        return rows;
    }

    // Makes the copy that notifications and callers get in place of the node. An unknown id, 0 or
    // the root yields a default item, which is how a notification says "no item".
    TreeViewItem Public(TreeItem item)
    {
        Node* node = Find(item);
        if (node == nullptr || item == kTreeRoot)
            return {};
        TreeViewItem copy = node->data;
        copy.item = item;
        return copy;
    }

    // Answers the new id, or 0 with the tree unchanged when the parent or the sibling to insert
    // after is not found. A parent of 0 means the hidden root. The caller's data is copied, so it
    // need not outlive the call.
    TreeItem Insert(WindowHandle w, const TreeViewInsert* insert)
    {
        if (insert == nullptr)
            return 0;
        Node* parent = Find(insert->parent == 0 ? kTreeRoot : insert->parent);
        if (parent == nullptr)
            return 0;
        auto& siblings = parent->children;
        auto at = siblings.end();
        if (insert->after == kTreeFirst) {
            at = siblings.begin();
        } else if (insert->after == kTreeSort) {
            // Stops at the first sibling that sorts after the new text, which gives a sorted
            // result only if the siblings are sorted already. "banana" into "Apple", "Cherry"
            // lands before "Cherry"; an equal text lands behind the existing one.
            at = std::find_if(siblings.begin(), siblings.end(), [&](TreeItem s) {
                return CompareCaseless(insert->item.text, nodes[s].data.text) < 0;
            });
        } else if (insert->after != kTreeLast) {
            // The sibling must be a child of this same parent; an id from another branch refuses
            // the insert.
            at = std::find(siblings.begin(), siblings.end(), insert->after);
            if (at == siblings.end())
                return 0;
            ++at;
        }
        const TreeItem item = next++;
        siblings.insert(at, item);
        Node node{insert->item, insert->parent == 0 ? kTreeRoot : insert->parent, {}};
        node.data.item = item;
        // A new item cannot arrive selected: only Select sets this bit, which keeps it in step
        // with the selected field.
        node.data.state &= ~kTreeStateSelected;
        nodes.emplace(item, std::move(node));
        w.Invalidate();
        return item;
    }

    // Removes the subtree from the bottom up, so the parent window hears of the descendants first:
    // deleting A over B and C reports B, C, then A. For the root it removes all items and keeps
    // the root itself.
    void Delete(WindowHandle w, TreeItem item)
    {
        Node* node = Find(item);
        if (node == nullptr)
            return;
        // A copy, because each recursive call erases its item from the list being walked.
        const std::vector<TreeItem> children = node->children;
        for (TreeItem child : children)
            Delete(w, child);
        if (item == kTreeRoot)
            return;
        if (selected == item)
            selected = 0;  // no selection change is reported for a deleted item
        TreeViewNotify n;
        // Reported while the node still exists, so the notification can carry the item's text and
        // data.
        n.oldItem = Public(item);
        detail::NotifyParent(w, notify::kTreeDeleteItem, n);
        auto& siblings = nodes[nodes[item].parent].children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
        nodes.erase(item);
        w.Invalidate();
    }

    // True means the item is in the state asked for, even if it was there before the call. False
    // means an unknown item, the root, an action other than expand, collapse or toggle, or a
    // refusal by the parent window.
    bool Expand(WindowHandle w, TreeItem item, unsigned action)
    {
        Node* node = Find(item);
        if (node == nullptr || item == kTreeRoot)
            return false;
        const bool expanded = (node->data.state & kTreeStateExpanded) != 0;
        // A toggle is resolved first, so the parent window is told the actual direction.
        const unsigned what =
            action == kTreeToggle ? (expanded ? kTreeCollapse : kTreeExpand) : action;
        if (what != kTreeExpand && what != kTreeCollapse)
            return false;
        if ((what == kTreeExpand) == expanded)
            return true;  // nothing to do, nothing to ask
        TreeViewNotify n;
        n.action = what;
        n.newItem = Public(item);
        // An item with an expand button but no children yet is asked about too: that is when
        // its parent fills it.
        if ((!node->children.empty() || HasButton(*node)) &&
            detail::NotifyParent(w, notify::kTreeItemExpanding, n) != 0)
            return false;
        node = Find(item);  // the parent may have changed the tree
        if (node == nullptr)
            return false;
        if (what == kTreeExpand) {
            // The "once" bit is left alone by a collapse, so it records that the item has been
            // open at some time.
            node->data.state |= kTreeStateExpanded | kTreeStateExpandedOnce;
        } else {
            node->data.state &= ~kTreeStateExpanded;
        }
        // Copied again so that the second notification shows the new state bits and whatever the
        // handler of the first one changed.
        n.newItem = Public(item);
        detail::NotifyParent(w, notify::kTreeItemExpanded, n);
        w.Invalidate();
        return true;
    }

    // Item 0 clears the selection. Choosing the current item again succeeds without notifying;
    // otherwise the parent window is asked first, and a nonzero answer leaves everything as it
    // was.
    bool Select(WindowHandle w, TreeItem item)
    {
        if (item != 0 && !IsItem(item))
            return false;
        if (item == selected)
            return true;
        TreeViewNotify n;
        n.oldItem = Public(selected);
        n.newItem = Public(item);
        if (detail::NotifyParent(w, notify::kTreeSelChanging, n) != 0)
            return false;
        // Looked up only now, after the parent window was asked. With nothing selected before,
        // Find gives null and there is no bit to clear.
        if (Node* old = Find(selected))
            old->data.state &= ~kTreeStateSelected;
        selected = item;
        if (Node* now = Find(item))
            now->data.state |= kTreeStateSelected;
        n.newItem = Public(item);
        detail::NotifyParent(w, notify::kTreeSelChanged, n);
        w.Invalidate();
        return true;
    }

    // Answers 0 where there is no such neighbour. The first three relations concern the whole tree
    // and ignore item; the others need an item that exists.
    TreeItem Next(TreeItem item, unsigned relation)
    {
        if (relation == kTreeNextRoot)
            return nodes[kTreeRoot].children.empty() ? 0 : nodes[kTreeRoot].children.front();
        if (relation == kTreeCaret)
            return selected;
        if (relation == kTreeFirstVisible) {
            const auto rows = VisibleRows();
            return top < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(top)].first
                                                       : 0;
        }
        Node* node = Find(item);
        if (node == nullptr)
            return 0;
        switch (relation) {
            case kTreeChild:
                return node->children.empty() ? 0 : node->children.front();
            case kTreeParent:
                // A top-level item answers 0 here, so walking upwards ends without the caller
                // meeting the hidden root.
                return node->parent == kTreeRoot ? 0 : node->parent;
            case kTreeNext:
            case kTreePrevious: {
                // The root is in no child list: the search below would end at end(), and stepping
                // from there is undefined.
                if (item == kTreeRoot)
                    return 0;
                const auto& siblings = nodes[node->parent].children;
                const auto it = std::find(siblings.begin(), siblings.end(), item);
                if (relation == kTreeNext)
                    return it + 1 == siblings.end() ? 0 : *(it + 1);
                return it == siblings.begin() ? 0 : *(it - 1);
            }
            case kTreeNextVisible: {
                const auto rows = VisibleRows();
                // Written as i + 1 < size because size - 1 would wrap around on an empty list. The
                // last row, and an item hidden under a collapsed parent, both answer 0.
                for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
                    if (rows[i].first == item)
                        return rows[i + 1].first;
                }
                return 0;
            }
            default:
                return 0;
        }
    }

    // The parent must exist, since indexing nodes with an unknown id would add an empty node; the
    // message handler checks this first.
    void Sort(TreeItem parent, bool recursive)
    {
        auto& children = nodes[parent].children;
        // A stable sort, so items whose texts differ only in case keep their present order.
        std::stable_sort(children.begin(), children.end(), [&](TreeItem a, TreeItem b) {
            return CompareCaseless(nodes[a].data.text, nodes[b].data.text) < 0;
        });
        if (recursive) {
            for (TreeItem child : children)
                Sort(child, true);
        }
    }

    // Orders the direct children only. The callback sees the two items' param values, not their
    // ids or texts, and a negative answer puts the first one ahead. Its answers must be
    // consistent, as std::stable_sort requires a proper ordering.
    void SortBy(const TreeViewSortBy& by)
    {
        auto& children = nodes[by.parent].children;
        std::stable_sort(children.begin(), children.end(), [&](TreeItem a, TreeItem b) {
            return by.compare(nodes[a].data.param, nodes[b].data.param, by.data) < 0;
        });
    }

    // The visible row at a client point with its depth; nullopt when none.
    std::optional<std::pair<TreeItem, int>> RowAt(WindowHandle w, PointPx point)
    {
        const auto rows = VisibleRows();
        // Negative y is caught before the division, which rounds towards zero and would otherwise
        // count a point just above the window as the row at top.
        const int row = point.y < 0 ? -1 : top + point.y / detail::kRowHeightPx;
        if (row < 0 || row >= static_cast<int>(rows.size()) || !w.ClientRect().Contains(point))
            return std::nullopt;
        return rows[static_cast<std::size_t>(row)];
    }

    // A left press: on an expand button it opens or closes the item; elsewhere the parent hears
    // of the click before the row under it becomes the selection.
    void Press(WindowHandle w, PointPx point)
    {
        w.TakeFocus();
        const auto row = RowAt(w, point);
        if (row && (w.Style() & style::kTreeHasButtons) != 0 && HasButton(nodes[row->first])) {
            // The button takes up the last indent step before the item. At depth 1 with root lines
            // the indent is 38, so x from 19 to 37 hits it. At depth 0 without root lines the
            // range is -19 to -1, outside the client area, so that item has no button to press.
            const int buttonRight = Indent(w, row->second);
            if (point.x >= buttonRight - kIndentPx && point.x < buttonRight) {
                Expand(w, row->first, kTreeToggle);
                return;
            }
        }
        TreeViewNotify click;
        click.newItem = Public(row ? row->first : 0);
        // A nonzero answer keeps the selection as it is. The row is checked again because the
        // handler may have deleted it. A press on empty space is reported with an empty item and
        // selects nothing.
        if (detail::NotifyParent(w, notify::kClick, click) == 0 && row && IsItem(row->first))
            Select(w, row->first);
    }

    int Indent(WindowHandle w, int depth) const
    {
        const bool rootLines = (w.Style() & style::kTreeLinesAtRoot) != 0;
        return (depth + (rootLines ? 1 : 0)) * kIndentPx;
    }

    // Gives no rectangle for an item that is unknown or under a collapsed parent. A row scrolled
    // out of view still gets one: row 2 with top at 5 has y at minus three row heights. With
    // textOnly just the left edge moves; the right stays at the client width.
    std::optional<RectPx> RowRect(WindowHandle w, TreeItem item, bool textOnly)
    {
        const auto rows = VisibleRows();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[static_cast<std::size_t>(i)].first != item)
                continue;
            const int y = (i - top) * detail::kRowHeightPx;
            RectPx r{0, y, w.ClientRect().Width(), y + detail::kRowHeightPx};
            if (textOnly)
                r.left = Indent(w, rows[static_cast<std::size_t>(i)].second) +
                         (nodes[item].data.image >= 0 ? 18 : 0);
            return r;
        }
        return std::nullopt;
    }

    // Null text means the edit was abandoned. ParentKeepsLabel has to answer false in that case,
    // because the text is dereferenced once it answers true.
    void EndEdit(WindowHandle w, const std::wstring* text)
    {
        if (!IsItem(editing))
            return;
        // Cleared before the parent window is notified, so a handler that ends the edit again
        // finds none open.
        const TreeItem item = std::exchange(editing, 0);
        if (detail::ParentKeepsLabel<TreeViewLabelNotify>(w, notify::kTreeEndLabelEdit, item,
                                                          text) &&
            IsItem(item)) {
            nodes[item].data.text = *text;
            w.Invalidate();
        }
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx inside = detail::DrawSunkenField(canvas, w.ClientRect());
        canvas.SetBackTransparent(true);
        const auto rows = VisibleRows();
        const bool lines = (w.Style() & style::kTreeHasLines) != 0;
        const bool buttons = (w.Style() & style::kTreeHasButtons) != 0;
        canvas.Use(Pen{kPenSolid, 1, classic_color::kShadow});
        for (int i = top; i < static_cast<int>(rows.size()); ++i) {
            const auto [item, depth] = rows[static_cast<std::size_t>(i)];
            const int y = inside.top + (i - top) * detail::kRowHeightPx;
            // Tested on the row's upper edge, so a last row that only partly fits is still drawn.
            if (y >= inside.bottom)
                break;
            const Node& node = nodes[item];
            const int x = inside.left + Indent(w, depth);
            const int midY = y + detail::kRowHeightPx / 2;
            // Half an indent step is 9 pixels. An item at the left edge has no room for a
            // connector, so the test skips it; at an indent of 19 the line runs 10 pixels from the
            // edge.
            if (lines && x - kIndentPx / 2 > inside.left) {
                canvas.DrawLine({x - kIndentPx / 2, y}, {x - kIndentPx / 2, midY});
                canvas.DrawLine({x - kIndentPx / 2, midY}, {x - 2, midY});
            }
            if (buttons && HasButton(node) && x - kIndentPx / 2 > inside.left) {
                // A 9 by 9 box centred on the connector. It is filled after the lines are drawn,
                // to cover them where they cross it. The horizontal stroke makes a minus; a
                // collapsed item gets the vertical one too, making a plus.
                const RectPx box{x - kIndentPx / 2 - 4, midY - 4, x - kIndentPx / 2 + 5, midY + 5};
                canvas.FillSolid(box, classic_color::kWindow);
                canvas.FrameBox(box, SolidBrush(classic_color::kShadow));
                canvas.DrawLine({box.left + 2, midY}, {box.right - 2, midY});
                if ((node.data.state & kTreeStateExpanded) == 0)
                    canvas.DrawLine({x - kIndentPx / 2, box.top + 2},
                                    {x - kIndentPx / 2, box.bottom - 2});
            }
            int textLeft = x;
            // The normal image decides whether there is a picture at all; selectedImage only
            // replaces it while the item is selected.
            const int image = item == selected ? node.data.selectedImage : node.data.image;
            if (node.data.image >= 0) {
                // With no list, or when drawing fails, a 16 pixel wide frame holds the place. Text
                // moves by 18 either way, the same offset RowRect uses.
                if (images == nullptr || !images->Draw(canvas, image, {x, y}))
                    canvas.FrameBox({x, y + 1, x + 16, y + detail::kRowHeightPx - 1},
                                    SolidBrush(classic_color::kShadow));
                textLeft += 18;
            }
            // The 4 extra pixels leave 2 on each side of the text: the highlight fills the whole
            // box, then the left edge moves in by 2 for the text.
            RectPx label{textLeft, y, textLeft + canvas.MeasureText(node.data.text).cx + 4,
                         y + detail::kRowHeightPx};
            if (item == selected)
                canvas.FillSolid(label, Rgb{0, 0, 128});
            canvas.SetTextRgb(item == selected ? classic_color::kWindow
                                               : classic_color::kWindowText);
            label.left += 2;
            // kNoPrefix draws an ampersand in an item's text as it is, instead of underlining the
            // next letter.
            canvas.DrawTextIn(label, node.data.text,
                              text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix);
        }
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        // Only meaningful for messages that carry an item in lParam; the cases that receive a
        // pointer or a point there do not use it.
        const auto item = static_cast<TreeItem>(lParam);
        switch (id) {
            case msg::kTreeInsertItem:
                return static_cast<LResult>(
                    Insert(w, PointerFromParam<const TreeViewInsert>(lParam)));
            case msg::kTreeDeleteItem:
                if (Find(item) == nullptr)
                    return 0;
                Delete(w, item);
                return 1;
            case msg::kTreeExpand:
                return Expand(w, item, static_cast<unsigned>(wParam)) ? 1 : 0;
            case msg::kTreeGetItemRect: {
                auto* rect = PointerFromParam<RectPx>(lParam);
                if (rect == nullptr)
                    return 0;
                // The id must be read out before the answer is written, as both use the same
                // rectangle.
                const TreeItem asked = ItemFromRect(*rect);
                const auto r = RowRect(w, asked, wParam != 0);
                if (!r)
                    return 0;
                *rect = *r;
                return 1;
            }
            case msg::kTreeGetCount:
                // The hidden root is not counted.
                return static_cast<LResult>(nodes.size() - 1);
            case msg::kTreeGetNextItem:
                return static_cast<LResult>(Next(item, static_cast<unsigned>(wParam)));
            case msg::kTreeSelectItem:
                return Select(w, item) ? 1 : 0;
            case msg::kTreeHitTest: {
                auto* hit = PointerFromParam<TreeViewHitTest>(lParam);
                if (hit == nullptr)
                    return 0;
                const auto row = RowAt(w, hit->point);
                hit->item = row ? row->first : 0;
                return static_cast<LResult>(hit->item);
            }
            case msg::kTreeSortChildren:
                if (Find(item) == nullptr)
                    return 0;
                Sort(item, wParam != 0);
                w.Invalidate();
                return 1;
            case msg::kTreeSortChildrenBy: {
                const auto* by = PointerFromParam<const TreeViewSortBy>(lParam);
                if (by == nullptr || by->compare == nullptr || Find(by->parent) == nullptr)
                    return 0;
                SortBy(*by);
                w.Invalidate();
                return 1;
            }
            case msg::kTreeGetImageList:
                return LParamFromPointer(const_cast<ImageList*>(
                    wParam == static_cast<WParam>(kTreeImageState) ? stateImages : images));
            case msg::kTreeSetImageList: {
                // A reference to the chosen pointer, so the exchange below replaces the right list
                // and answers the previous one.
                const ImageList*& slot =
                    wParam == static_cast<WParam>(kTreeImageState) ? stateImages : images;
                const ImageList* old = std::exchange(slot, PointerFromParam<ImageList>(lParam));
                w.Invalidate();
                return LParamFromPointer(const_cast<ImageList*>(old));
            }
            case msg::kLeftButtonDown:
                Press(w, PointFromLParam(lParam));
                return 0;
            case msg::kLeftButtonDoubleClick: {
                const auto row = RowAt(w, PointFromLParam(lParam));
                TreeViewNotify click;
                click.newItem = Public(row ? row->first : 0);
                // Double-clicking anywhere on a row toggles it unless the parent window answers
                // nonzero.
                if (detail::NotifyParent(w, notify::kDoubleClick, click) == 0 && row &&
                    IsItem(row->first))
                    Expand(w, row->first, kTreeToggle);
                return 0;
            }
            case msg::kRightButtonDown: {
                const auto row = RowAt(w, PointFromLParam(lParam));
                TreeViewNotify click;
                click.newItem = Public(row ? row->first : 0);
                detail::NotifyParent(w, notify::kRightClick, click);
                return 0;
            }
            case msg::kTreeEnsureVisible: {
                if (!IsItem(item))
                    return 0;
                // Opens the ancestors from the nearest outwards. Refusals are not looked at here:
                // they show up below as the item missing from the visible rows.
                for (TreeItem p = nodes[item].parent; p != kTreeRoot; p = nodes[p].parent)
                    Expand(w, p, kTreeExpand);
                const auto rows = VisibleRows();
                // Counts whole rows only, and at least one so that the scrolling below still works
                // in a very low window. With 5 rows visible, top at 0 and the item at row 7, top
                // becomes 3 and the item is the last full row.
                const int visible = std::max(1, w.ClientRect().Height() / detail::kRowHeightPx);
                for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                    if (rows[static_cast<std::size_t>(i)].first != item)
                        continue;
                    if (i < top)
                        top = i;
                    else if (i >= top + visible)
                        top = i - visible + 1;
                    return 1;
                }
                return 0;  // a parent refused to expand
            }
            case msg::kTreeGetItem:
            case msg::kTreeSetItem: {
                auto* data = PointerFromParam<TreeViewItem>(lParam);
                if (data == nullptr || !IsItem(data->item))
                    return 0;
                if (id == msg::kTreeGetItem) {
                    *data = Public(data->item);
                } else {
                    Node& node = nodes[data->item];
                    // These bits belong to the tree, not the caller: a caller's stale copy must
                    // not expand an item without asking or disturb the single selection. All other
                    // fields are replaced, so a caller changing one must read the item first.
                    const unsigned kept = node.data.state & (kTreeStateExpanded |
                                                             kTreeStateExpandedOnce |
                                                             kTreeStateSelected);
                    node.data = *data;
                    node.data.state = kept;
                    w.Invalidate();
                }
                return 1;
            }
            case msg::kTreeEditLabel: {
                // Only one label is edited at a time, so an open edit is abandoned before the new
                // one is asked for, even if the new one is then refused.
                EndEdit(w, nullptr);
                if (!IsItem(item) ||
                    !detail::ParentAllowsLabelEdit<TreeViewLabelNotify>(
                        w, notify::kTreeBeginLabelEdit, item, nodes[item].data.text))
                    return 0;
                editing = item;
                return 1;
            }
            case msg::kTreeEndEditLabelNow:
                EndEdit(w, nullptr);
                return 1;
            case msg::kUserSetValue:
                return detail::TypeLabel(lParam, IsItem(editing),
                                         [&](const std::wstring* text) { EndEdit(w, text); });
            case msg::kUserSelect: {
                // A user picks a visible row by its index or its text.
                const auto* value = PointerFromParam<const UserValue>(lParam);
                if (value == nullptr || !w.IsEnabled())
                    return 0;
                // An index counts from the first row of the whole list, not from top, so scrolling
                // does not change what it picks. Among equal texts the uppermost row wins. The
                // choice goes through Select, so the parent window can still refuse it.
                const auto rows = VisibleRows();
                TreeItem pick = 0;
                for (int i = 0; i < static_cast<int>(rows.size()) && pick == 0; ++i) {
                    const TreeItem candidate = rows[static_cast<std::size_t>(i)].first;
                    if (const int* index = std::get_if<int>(value)) {
                        if (*index == i)
                            pick = candidate;
                    } else if (EqualCaseless(nodes[candidate].data.text,
                                             std::get<std::wstring>(*value))) {
                        pick = candidate;
                    }
                }
                return pick != 0 && Select(w, pick) ? 1 : 0;
            }
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                w.Validate();
                return 0;
            default:
                // Unlike an answer of 0, an empty result marks the message as not handled here.
                return std::nullopt;
        }
    }
};

LParam ItemParam(TreeItem item)
{
    return static_cast<LParam>(item);
}

}  // namespace

LResult TreeViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<TreeState>(window, id, wParam, lParam);
}

TreeView::~TreeView() = default;

// Answers the new id or 0. The structure can live on the stack because the handler copies the item
// out of it.
TreeItem TreeView::InsertItem(std::wstring_view text, TreeItem parent, TreeItem after, int image,
                              int selectedImage, LParam data)
{
    TreeViewInsert insert;
    insert.parent = parent;
    insert.after = after;
    insert.item.text = text;
    insert.item.image = image;
    insert.item.selectedImage = selectedImage;
    insert.item.param = data;
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeInsertItem, 0, LParamFromPointer(&insert)));
}

bool TreeView::DeleteItem(TreeItem item)
{
    return Send(Handle(), msg::kTreeDeleteItem, 0, ItemParam(item)) != 0;
}

int TreeView::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kTreeGetCount));
}

// The structure goes both ways: its item field tells the handler which one to read, and the whole
// is then overwritten with the copy.
std::optional<TreeViewItem> TreeView::Item(TreeItem item) const
{
    TreeViewItem data;
    data.item = item;
    if (Send(Handle(), msg::kTreeGetItem, 0, LParamFromPointer(&data)) == 0)
        return std::nullopt;
    return data;
}

// An unknown item and an item without text both give an empty string; use Item to tell them apart.
std::wstring TreeView::ItemText(TreeItem item) const
{
    const auto data = Item(item);
    return data ? data->text : std::wstring();
}

bool TreeView::SetItemText(TreeItem item, std::wstring_view text)
{
    // Reads the whole item before changing the text, because the message replaces all its fields;
    // sending only the text would reset the images and data.
    auto data = Item(item);
    if (!data)
        return false;
    data->text = text;
    return Send(Handle(), msg::kTreeSetItem, 0, LParamFromPointer(&*data)) != 0;
}

// 0 may be the stored value or mean that the item is unknown.
LParam TreeView::ItemData(TreeItem item) const
{
    const auto data = Item(item);
    return data ? data->param : 0;
}

bool TreeView::SetItemData(TreeItem item, LParam value)
{
    auto data = Item(item);
    if (!data)
        return false;
    data->param = value;
    return Send(Handle(), msg::kTreeSetItem, 0, LParamFromPointer(&*data)) != 0;
}

TreeItem TreeView::Root() const
{
    return static_cast<TreeItem>(Send(Handle(), msg::kTreeGetNextItem, kTreeNextRoot, 0));
}

TreeItem TreeView::Child(TreeItem item) const
{
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeGetNextItem, kTreeChild, ItemParam(item)));
}

TreeItem TreeView::NextSibling(TreeItem item) const
{
    return static_cast<TreeItem>(Send(Handle(), msg::kTreeGetNextItem, kTreeNext, ItemParam(item)));
}

TreeItem TreeView::PreviousSibling(TreeItem item) const
{
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeGetNextItem, kTreePrevious, ItemParam(item)));
}

TreeItem TreeView::Parent(TreeItem item) const
{
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeGetNextItem, kTreeParent, ItemParam(item)));
}

TreeItem TreeView::NextVisible(TreeItem item) const
{
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeGetNextItem, kTreeNextVisible, ItemParam(item)));
}

TreeItem TreeView::FirstVisible() const
{
    return static_cast<TreeItem>(Send(Handle(), msg::kTreeGetNextItem, kTreeFirstVisible, 0));
}

bool TreeView::Expand(TreeItem item, unsigned action)
{
    return Send(Handle(), msg::kTreeExpand, action, ItemParam(item)) != 0;
}

bool TreeView::IsExpanded(TreeItem item) const
{
    const auto data = Item(item);
    return data && (data->state & kTreeStateExpanded) != 0;
}

// Item 0 removes the selection; the hidden root is refused.
bool TreeView::Select(TreeItem item)
{
    return Send(Handle(), msg::kTreeSelectItem, kTreeCaret, ItemParam(item)) != 0;
}

TreeItem TreeView::Selection() const
{
    return static_cast<TreeItem>(Send(Handle(), msg::kTreeGetNextItem, kTreeCaret, 0));
}

bool TreeView::SortChildren(TreeItem parent, bool recursive)
{
    return Send(Handle(), msg::kTreeSortChildren, recursive ? 1 : 0, ItemParam(parent)) != 0;
}

// False for a null callback or an unknown parent. Unlike an insert, this does not turn parent 0
// into the root, so pass kTreeRoot to sort the top level.
bool TreeView::SortChildrenBy(TreeItem parent, TreeCompareProc compare, LParam data)
{
    const TreeViewSortBy by{parent, compare, data};
    return Send(Handle(), msg::kTreeSortChildrenBy, 0, LParamFromPointer(&by)) != 0;
}

const ImageList* TreeView::GetImageList(int kind) const
{
    return PointerFromParam<const ImageList>(
        Send(Handle(), msg::kTreeGetImageList, static_cast<WParam>(kind)));
}

// Returns the list that was set before. The tree keeps only the pointer and does not delete the
// old list.
const ImageList* TreeView::SetImageList(const ImageList* list, int kind)
{
    return PointerFromParam<const ImageList>(
        Send(Handle(), msg::kTreeSetImageList, static_cast<WParam>(kind),
             LParamFromPointer(const_cast<ImageList*>(list))));
}

bool TreeView::EnsureVisible(TreeItem item)
{
    return Send(Handle(), msg::kTreeEnsureVisible, 0, ItemParam(item)) != 0;
}

TreeItem TreeView::HitTest(PointPx client) const
{
    TreeViewHitTest hit;
    hit.point = client;
    return static_cast<TreeItem>(
        Send(Handle(), msg::kTreeHitTest, 0, LParamFromPointer(&hit)));
}

std::optional<RectPx> TreeView::ItemRect(TreeItem item, bool textOnly) const
{
    RectPx rect{};
    // The inverse of ItemFromRect: item 0x100 travels as left 256, top 0, and item 0x100000100 as
    // left 256, top 1.
    rect.left = static_cast<int>(static_cast<std::uint32_t>(item & 0xFFFFFFFFu));
    rect.top = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(item) >> 32));
    if (Send(Handle(), msg::kTreeGetItemRect, textOnly ? 1 : 0, LParamFromPointer(&rect)) ==
        0)
        return std::nullopt;
    return rect;
}

bool TreeView::EditLabel(TreeItem item)
{
    return Send(Handle(), msg::kTreeEditLabel, 0, ItemParam(item)) != 0;
}

void TreeView::EndEditLabel(bool cancel)
{
    Send(Handle(), msg::kTreeEndEditLabelNow, cancel ? 1 : 0);
}

}  // namespace host
