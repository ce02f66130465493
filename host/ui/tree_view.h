// Tree views: items under parents in sibling order, with a number, images, expanded and
// selected states. Expanding asks the parent first (notify::kTreeItemExpanding), selecting tells
// it (notify::kTreeSelChanged), deleting tells it per item (notify::kTreeDeleteItem), all with
// kNotify and TreeViewNotify; label edits as in list views. The left button tells the parent
// (notify::kClick) before it selects the row under it, so the parent still sees the old
// selection; a double click (notify::kDoubleClick) opens or closes the row, the right button
// tells notify::kRightClick. A parent that answers non-zero keeps the tree from its own action.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cstdint>
#include <optional>

#include <string>
#include <string_view>

namespace host {

class ImageList;

// An item of a tree view; 0 is none. Stays valid until the item is deleted.
using TreeItem = std::uintptr_t;
// Insert positions and the invisible root, with the platform's values.
constexpr TreeItem kTreeRoot = static_cast<TreeItem>(-0x10000);
constexpr TreeItem kTreeFirst = static_cast<TreeItem>(-0x0FFFF);
constexpr TreeItem kTreeLast = static_cast<TreeItem>(-0x0FFFE);
constexpr TreeItem kTreeSort = static_cast<TreeItem>(-0x0FFFD);

namespace msg {
constexpr MessageId kTreeDeleteItem = 0x1101;   // lParam: item (kTreeRoot: all)
constexpr MessageId kTreeExpand = 0x1102;       // wParam: kTreeCollapse/Expand/Toggle, lParam: item
constexpr MessageId kTreeGetItemRect = 0x1104;  // wParam: 1 text only, lParam: RectPx* (item in:
                                                // left low 32 bits, top high 32 bits)
constexpr MessageId kTreeGetCount = 0x1105;
constexpr MessageId kTreeGetImageList = 0x1108;  // wParam: kTreeImageNormal / kTreeImageState
constexpr MessageId kTreeSetImageList = 0x1109;  // lParam: const ImageList*; answers the old one
constexpr MessageId kTreeGetNextItem = 0x110A;   // wParam: kTreeNext..., lParam: item
constexpr MessageId kTreeSelectItem = 0x110B;    // wParam: kTreeCaret, lParam: item (0: none)
constexpr MessageId kTreeHitTest = 0x1111;       // lParam: TreeViewHitTest*; answers the item
constexpr MessageId kTreeSortChildren = 0x1113;  // wParam: 1 recursive, lParam: parent
constexpr MessageId kTreeEnsureVisible = 0x1114;
constexpr MessageId kTreeSortChildrenBy = 0x1115;  // lParam: const TreeViewSortBy*
constexpr MessageId kTreeInsertItem = 0x1132;  // lParam: const TreeViewInsert*; answers the item
constexpr MessageId kTreeGetItem = 0x113E;     // lParam: TreeViewItem* (item in)
constexpr MessageId kTreeSetItem = 0x113F;
constexpr MessageId kTreeEditLabel = 0x1141;        // lParam: item; answers 1 when editing began
constexpr MessageId kTreeEndEditLabelNow = 0x1116;  // wParam: 1 cancel
}  // namespace msg

namespace style {
constexpr unsigned kTreeHasButtons = 0x1;
constexpr unsigned kTreeHasLines = 0x2;
constexpr unsigned kTreeLinesAtRoot = 0x4;
constexpr unsigned kTreeEditLabels = 0x8;
constexpr unsigned kTreeShowSelectionAlways = 0x20;
}  // namespace style

// Expand actions.
constexpr unsigned kTreeCollapse = 0x1;
constexpr unsigned kTreeExpand = 0x2;
constexpr unsigned kTreeToggle = 0x3;
// GetNextItem relations.
constexpr unsigned kTreeNextRoot = 0x0;
constexpr unsigned kTreeNext = 0x1;
constexpr unsigned kTreePrevious = 0x2;
constexpr unsigned kTreeParent = 0x3;
constexpr unsigned kTreeChild = 0x4;
constexpr unsigned kTreeFirstVisible = 0x5;
constexpr unsigned kTreeNextVisible = 0x6;
constexpr unsigned kTreeCaret = 0x9;
// Item states.
constexpr unsigned kTreeStateSelected = 0x2;
constexpr unsigned kTreeStateExpanded = 0x20;
// Set when the item is first expanded; never cleared while the item lives.
constexpr unsigned kTreeStateExpandedOnce = 0x40;
// Image list kinds.
constexpr int kTreeImageNormal = 0;
constexpr int kTreeImageState = 2;
// The children flag of an item: 1 shows an expand button before any child is there (the parent
// fills the item when it first expands), 0 never shows one; kTreeChildrenCounted shows one when
// the item has children.
constexpr int kTreeChildrenCounted = -2;

struct TreeViewItem {
    TreeItem item = 0;
    std::wstring text{};
    int image = -1;
    int selectedImage = -1;
    LParam param = 0;
    unsigned state = 0;
    int children = kTreeChildrenCounted;
};

struct TreeViewInsert {
    TreeItem parent = kTreeRoot;
    TreeItem after = kTreeLast;  // a sibling, or kTreeFirst, kTreeLast, kTreeSort
    TreeViewItem item{};
};

// action: kTreeCollapse / kTreeExpand for expanding (answer non-zero to refuse); for selection
// changes oldItem and newItem; for deletion oldItem.
struct TreeViewNotify {
    NotifyHeader header{};
    unsigned action = 0;
    TreeViewItem oldItem{};
    TreeViewItem newItem{};
};

struct TreeViewLabelNotify {
    NotifyHeader header{};
    TreeItem item = 0;
    std::wstring text{};
    bool cancelled = false;
};

// Orders two items by their numbers: negative, 0 or positive; data is the caller's value.
using TreeCompareProc = int (*)(LParam first, LParam second, LParam data);

struct TreeViewSortBy {
    TreeItem parent = kTreeRoot;
    TreeCompareProc compare = nullptr;
    LParam data = 0;
};

struct TreeViewHitTest {
    PointPx point{};
    TreeItem item = 0;
};

namespace notify {
constexpr int kTreeSelChanging = -450;
constexpr int kTreeItemExpanded = -455;
constexpr int kTreeBeginLabelEdit = -459;
constexpr int kTreeEndLabelEdit = -460;
}  // namespace notify

// The procedure of the "TreeView" class.
HOST_API LResult TreeViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API TreeView : public Window {
public:
    ~TreeView() override;
    // 0 when parent or after is not an item of this tree.
    TreeItem InsertItem(std::wstring_view text, TreeItem parent = kTreeRoot,
                        TreeItem after = kTreeLast, int image = -1, int selectedImage = -1,
                        LParam data = 0);
    bool DeleteItem(TreeItem item);  // with its children; kTreeRoot: all
    int Count() const;
    std::wstring ItemText(TreeItem item) const;
    bool SetItemText(TreeItem item, std::wstring_view text);
    LParam ItemData(TreeItem item) const;
    bool SetItemData(TreeItem item, LParam data);
    std::optional<TreeViewItem> Item(TreeItem item) const;

    TreeItem Root() const;                // the first top-level item
    TreeItem Child(TreeItem item) const;  // kTreeRoot: the first top-level item
    TreeItem NextSibling(TreeItem item) const;
    TreeItem PreviousSibling(TreeItem item) const;
    TreeItem Parent(TreeItem item) const;  // 0 for a top-level item
    TreeItem NextVisible(TreeItem item) const;
    TreeItem FirstVisible() const;

    bool Expand(TreeItem item, unsigned action = kTreeExpand);  // false when refused or no item
    bool IsExpanded(TreeItem item) const;
    bool Select(TreeItem item);  // 0: none
    TreeItem Selection() const;
    bool SortChildren(TreeItem parent, bool recursive = false);  // caseless by text
    // The children of parent (not their children) in the order compare gives (stable); false for
    // no item or no function.
    bool SortChildrenBy(TreeItem parent, TreeCompareProc compare, LParam data);
    // The image list of a kind (not owned; null when none). SetImageList returns the previous one.
    const ImageList* GetImageList(int kind = kTreeImageNormal) const;
    const ImageList* SetImageList(const ImageList* list, int kind = kTreeImageNormal);
    bool EnsureVisible(TreeItem item);                           // expands the parents
    TreeItem HitTest(PointPx client) const;
    std::optional<RectPx> ItemRect(TreeItem item, bool textOnly = false) const;  // none: hidden
    bool EditLabel(TreeItem item);
    void EndEditLabel(bool cancel);
};

}  // namespace host
