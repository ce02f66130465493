// The tree grid: a report list whose first column shows a tree of rows (indented by depth, with
// +/- buttons and connecting lines) and whose further columns show each node's sub-item texts.
// Only the nodes whose ancestors are all expanded have rows; each row's item data is its node.
// Cells are edited in place, and a subtree can be moved under another node by drag and drop.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/painting.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
struct DrawItemRecord;
}

namespace kxcomn {

// Control ids of the in-place editors: over the first column, over another column, and the
// drop-down list of a choice cell.
inline constexpr int kLabelEditorId = 4659;
inline constexpr int kCellEditorId = 4660;
inline constexpr int kChoiceListId = 4661;
// The list styles the grid adds to whatever its creator gives: report view, single selection,
// selection always shown, shared image lists, owner-drawn fixed rows.
inline constexpr unsigned kSuperGridAddedStyles = 0x44D;
// The auto-scroll and hover-expand timer of a drag, and its period.
inline constexpr std::uintptr_t kDragTimerId = 1;
inline constexpr std::uint32_t kDragTimerMs = 300;
// Colours the grid paints with.
inline constexpr host::Rgb kTreeLineRgb{192, 192, 192};
inline constexpr host::Rgb kButtonFrameRgb{198, 198, 198};
// The default focus-cell colour (0x0000C0, dark red).
inline constexpr std::uint32_t kDefaultFocusCellColour = 192;
// A colour field that holds none.
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

// The text to draw in width pixels with margin: the text itself, or its first characters (at
// least one) followed by "...". Measured in canvas's current font.
KXCOMN_API std::wstring FitText(const host::Canvas& canvas, std::wstring_view text, int width,
                                int margin);

}  // namespace kxcomn

// The content of one tree node. Colours are 0x00BBGGRR numbers, kNoColour for none; per-cell
// fields are keyed by sub-item index (column - 1).
class KXCOMN_API CItemInfo {
public:
    // How a cell is edited; any value but combobox is plain text.
    enum CONTROLTYPE : int { edit = 0, combobox = 1 };

    CItemInfo() = default;

    void SetItemText(std::wstring_view text) { m_text = text; }
    const std::wstring& GetItemText() const { return m_text; }
    // Appends a sub-item text (the next column's).
    void AddSubItemText(std::wstring_view text) { m_subItems.emplace_back(text); }
    // Sets sub-item index, growing the array with empty texts as needed.
    void SetSubItemText(int index, std::wstring_view text);
    // Empty at or beyond the count; a negative index throws std::invalid_argument.
    std::wstring GetSubItemText(int index) const;
    int GetItemCount() const { return static_cast<int>(m_subItems.size()); }

    void SetControlType(int subItem, CONTROLTYPE type) { m_controlTypes[subItem] = type; }
    // False when the sub-item has none; type is then left alone.
    bool GetControlType(int subItem, CONTROLTYPE& type) const;
    // The choices offered by a drop-down cell; the record keeps its own copy.
    void SetListData(int subItem, const std::vector<std::wstring>& choices);
    // Null when the sub-item has no choice list.
    const std::vector<std::wstring>* GetListData(int subItem) const;

    void SetCellColor(int subItem, std::uint32_t colour) { m_cellColours[subItem] = colour; }
    std::uint32_t GetCellColor(int subItem) const;  // kNoColour when none
    void SetSubItemImage(int subItem, int image) { m_subItemImages[subItem] = image; }
    int GetSubItemImage(int subItem) const;  // -1 when none

    void SetCheck(bool checked) { m_check = checked ? 1 : 0; }
    bool GetCheck() const { return m_check != 0; }
    void SetImage(int image) { m_image = image; }
    int GetImage() const { return m_image; }
    void SetItemData(void* data) { m_data = data; }
    void* GetItemData() const { return m_data; }
    void SetBkColor(std::uint32_t colour) { m_bkColour = colour; }
    std::uint32_t GetBkColor() const { return m_bkColour; }

    // Copies another record's content as a moved subtree keeps it: texts, the control types of
    // the sub-items it has (with copies of their choice lists), cell colours, check, image, item
    // data (the same pointer), background colour and the sub-item images that are not -1.
    void CopyObjects(const CItemInfo& from);

private:
    void* m_data = nullptr;  // the caller's; never followed
    std::map<int, CONTROLTYPE> m_controlTypes;
    std::map<int, std::uint32_t> m_cellColours;
    std::map<int, std::vector<std::wstring>> m_choiceLists;
    std::wstring m_text;
    std::vector<std::wstring> m_subItems;
    unsigned m_check = 0;
    int m_image = -1;
    std::map<int, int> m_subItemImages;
    std::uint32_t m_bkColour = kxcomn::kNoColour;
};

class CListEditCtrl;

class KXCOMN_API CSuperGridCtrl : public host::ListView {
public:
    // One node: its record, its children in display order, whether they are folded away, its
    // cached row and its depth (roots 1).
    class KXCOMN_API CTreeItem {
    public:
        explicit CTreeItem(std::unique_ptr<CItemInfo> info) : m_info(std::move(info)) {}
        ~CTreeItem();
        CTreeItem(const CTreeItem&) = delete;
        CTreeItem& operator=(const CTreeItem&) = delete;

    private:
        friend class CSuperGridCtrl;
        std::vector<std::unique_ptr<CTreeItem>> m_children;
        CTreeItem* m_parent = nullptr;
        std::unique_ptr<CItemInfo> m_info;
        unsigned m_folded = 0;
        int m_row = -1;
        int m_indent = -1;
    };

    CSuperGridCtrl();
    ~CSuperGridCtrl() override;

    // Tree queries.
    static CTreeItem* ParentOf(const CTreeItem* node) { return node->m_parent; }
    static const std::vector<std::unique_ptr<CTreeItem>>& ChildrenOf(const CTreeItem* node)
    {
        return node->m_children;
    }
    static int ChildCount(const CTreeItem* node)
    {
        return static_cast<int>(node->m_children.size());
    }
    static bool HasChildItems(const CTreeItem* node) { return !node->m_children.empty(); }
    static bool IsFolded(const CTreeItem* node) { return node->m_folded != 0; }
    static int Indent(const CTreeItem* node) { return node->m_indent; }
    static int CachedRow(const CTreeItem* node) { return node->m_row; }
    static CItemInfo* InfoOf(const CTreeItem* node) { return node->m_info.get(); }
    const std::vector<std::unique_ptr<CTreeItem>>& Roots() const { return m_roots; }
    int RootIndex(const CTreeItem* node) const;  // -1 when not a root
    bool IsRoot(const CTreeItem* node) const { return RootIndex(node) >= 0; }
    // True when other is node itself or lies in node's subtree.
    static bool IsDescendant(const CTreeItem* node, const CTreeItem* other);
    int HeaderColumnCount() const;  // the header's column count
    int FirstSelectedRow() const { return GetNextItem(-1, host::kListNextSelected); }
    CTreeItem* NodeOfRow(int row) const;  // the row's node; null for a missing row
    int CurrentColumn() const { return m_currentColumn; }
    void SetCurrentColumn(int column) { m_currentColumn = column; }

    // Row operations. Records passed in are owned by the tree from then on.
    CTreeItem* AddRoot(std::unique_ptr<CItemInfo> info = nullptr);
    // Null without a parent. show: give the new node a row at once (the parent is expanded and
    // has a row); otherwise the parent becomes folded.
    CTreeItem* AddChild(CTreeItem* parent, std::unique_ptr<CItemInfo> info = nullptr,
                        bool show = false);
    void DeleteItemAtRow(CTreeItem* node, int row);
    void ClearTree();
    // Inserts the rows of a folded node's children below row; returns the last row inserted,
    // or row when nothing was.
    int ExpandItem(CTreeItem* node, int row);
    // Removes the rows of the node's shown descendants, folding every expanded one.
    void CollapseItem(CTreeItem* node);
    // Expands the node and every node below it; lastRow gets the last row inserted.
    void ExpandSubtree(CTreeItem* node, int& lastRow);
    int RowOfItem(const CTreeItem* node) const;  // the node's row; -1 under a folded ancestor
    void RenumberRows();                         // refreshes every cached row
    void SetInfo(CTreeItem* node, std::unique_ptr<CItemInfo> info, bool refresh = false);
    // Unlinks a non-root node from its parent; with deleteNode it is deleted with its record and
    // subtree, otherwise it is handed back (null when deleted or not found).
    std::unique_ptr<CTreeItem> RemoveFromTree(CTreeItem* node, bool deleteNode = true,
                                              bool* found = nullptr);
    // Copies source's subtree under target (records through DuplicateInfo); false without target.
    bool CopySubtree(CTreeItem* source, CTreeItem* target);
    void RefreshRow(int row);  // repaints the row at once; nothing for -1

    // Overridable steps.
    virtual std::unique_ptr<CItemInfo> DuplicateInfo(const CItemInfo& info);  // default: none
    virtual int IconOfItem(const CTreeItem* node);                            // default 0
    virtual std::uint32_t FocusCellColour();
    virtual void ApplyEditedText(CTreeItem* node, const host::ListViewItem& item);
    virtual void BeginCellEdit(unsigned flags, host::PointPx point,
                               const host::ListViewHitTest& hit);
    virtual std::unique_ptr<host::ImageList> MakeDragImage(int row);
    virtual bool CanExpand(CTreeItem* node, int row);
    virtual bool AfterExpand(CTreeItem* node, int row);
    virtual bool CanCollapse(CTreeItem* node);
    virtual bool AfterCollapse(CTreeItem* node);
    virtual bool CanDeleteByKey(CTreeItem* node, int row);
    virtual bool CanExpandSubtree(CTreeItem* node, int row);
    virtual bool CanCollapseByKey(CTreeItem* node, int row);
    virtual bool CanExpandByKey(CTreeItem* node, int row);
    virtual bool HandleEnterKey();  // true: handled; false lets the grid open an editor
    virtual bool CanProcessClick(const host::ListViewHitTest& hit);

    // In-place editing and painting helpers.
    // Opens an editor over a cell of a column other than the first; null when the row cannot be
    // made visible. The editor deletes itself.
    CListEditCtrl* EditSubItem(int row, int column);
    void ShowColumn(int column);  // scrolls so that the column shows whole
    int RowHeight() const;        // the font's character height + external leading + 4
    // The expand button of a node drawn in a row's bounds.
    host::RectPx ExpandButtonRect(const CTreeItem* node, const host::RectPx& bounds) const;
    // The image size the rows are laid out with (indentation step and button size).
    host::SizePx ImageSize() const { return {m_cxImage, m_cyImage}; }
    void SetImageSize(host::SizePx size)
    {
        m_cxImage = size.cx;
        m_cyImage = size.cy;
    }
    // The small images and check boxes the rows draw; not owned.
    void SetSmallImageList(const host::ImageList* images) { m_smallImages = images; }
    void SetStateImageList(const host::ImageList* images) { m_stateImages = images; }
    host::ImageList& SubItemImageList() { return m_subItemImages; }
    bool IsDragging() const { return m_dragging != 0; }
    int DragSourceRow() const { return m_dragSource; }
    int DropTargetRow() const { return m_dropTarget; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnBound() override;

protected:
    void DrawItem(const host::DrawItemRecord& record);
    void DrawTreeItem(host::Canvas& canvas, const CTreeItem* node, int row,
                      const host::RectPx& bounds);
    bool HitTestOnSign(host::PointPx point, const host::ListViewHitTest& hit);
    host::Font ListFont() const;

private:
    static std::unique_ptr<CTreeItem> UnlinkFrom(CTreeItem* parent, const CTreeItem* node,
                                                 bool& found);
    void CopyBelow(const CTreeItem* source, CTreeItem* target);
    void InsertRowOf(const CTreeItem* node, int row, bool withCheck);
    void HideChildren(CTreeItem* node, int firstRow);
    void SetRedraw(bool on);
    void SelectRow(int row);
    bool ExpandOrCollapse(CTreeItem* node, int row, int& showRow);
    bool OnKeyDownNotify(int key);
    void OnEndLabelEdit(const host::ListViewItem& item);
    void BeginDrag(int row, host::PointPx point);
    void OnDragMove(host::Message& m);
    void OnDragTimer();
    void OnDrop();
    void EndDrag();
    int CurrentRowHeight() const;

    int m_cxImage = 0;
    int m_cyImage = 0;
    host::ImageList m_subItemImages;
    std::vector<std::unique_ptr<CTreeItem>> m_roots;
    int m_currentColumn = 0;
    int m_dragSource = -1;
    int m_dropTarget = -1;
    unsigned m_dragging = 0;
    host::Pen m_linePen{host::kPenSolid, 1, kxcomn::kTreeLineRgb};
    host::Pen m_buttonPen{host::kPenSolid, 1, kxcomn::kButtonFrameRgb};
    host::Pen m_signPen{host::kPenSolid, 1, host::Rgb{0, 0, 0}};
    host::Brush m_buttonBrush = host::SolidBrush(host::Rgb{255, 255, 255});
    const host::ImageList* m_smallImages = nullptr;
    const host::ImageList* m_stateImages = nullptr;
    std::unique_ptr<host::ImageList> m_dragImage;
};
