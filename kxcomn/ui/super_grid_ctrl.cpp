// The tree grid's records and nodes, and the row operations that keep the list's rows equal to a
// depth-first walk of the shown nodes.
#include "kxcomn/ui/super_grid_ctrl.h"

#include "host/ui/messages.h"

#include <algorithm>
#include <stdexcept>

// --- CItemInfo ---------------------------------------------------------------------------------

void CItemInfo::SetSubItemText(int index, std::wstring_view text)
{
    if (index < 0)
        throw std::invalid_argument("sub-item index below 0");
    if (static_cast<std::size_t>(index) >= m_subItems.size())
        m_subItems.resize(static_cast<std::size_t>(index) + 1);
    m_subItems[static_cast<std::size_t>(index)] = text;
}

std::wstring CItemInfo::GetSubItemText(int index) const
{
    if (index < 0)
        throw std::invalid_argument("sub-item index below 0");
    return static_cast<std::size_t>(index) < m_subItems.size()
               ? m_subItems[static_cast<std::size_t>(index)]
               : std::wstring();
}

bool CItemInfo::GetControlType(int subItem, CONTROLTYPE& type) const
{
    const auto it = m_controlTypes.find(subItem);
    if (it == m_controlTypes.end())
        return false;
    type = it->second;
    return true;
}

void CItemInfo::SetListData(int subItem, const std::vector<std::wstring>& choices)
{
    m_choiceLists[subItem] = choices;
}

const std::vector<std::wstring>* CItemInfo::GetListData(int subItem) const
{
    const auto it = m_choiceLists.find(subItem);
    return it == m_choiceLists.end() ? nullptr : &it->second;
}

std::uint32_t CItemInfo::GetCellColor(int subItem) const
{
    const auto it = m_cellColours.find(subItem);
    return it == m_cellColours.end() ? kxcomn::kNoColour : it->second;
}

int CItemInfo::GetSubItemImage(int subItem) const
{
    const auto it = m_subItemImages.find(subItem);
    return it == m_subItemImages.end() ? -1 : it->second;
}

void CItemInfo::CopyObjects(const CItemInfo& from)
{
    m_text = from.m_text;
    m_subItems = from.m_subItems;
    // Control types travel only for the sub-items the source has texts for.
    for (int i = 0; i < from.GetItemCount(); ++i) {
        CONTROLTYPE type{};
        if (!from.GetControlType(i, type))
            continue;
        m_controlTypes[i] = type;
        if (const auto* choices = from.GetListData(i))
            m_choiceLists[i] = *choices;
    }
    for (const auto& [subItem, colour] : from.m_cellColours)
        m_cellColours[subItem] = colour;
    m_check = from.m_check;
    m_image = from.m_image;
    m_data = from.m_data;
    m_bkColour = from.m_bkColour;
    for (const auto& [subItem, image] : from.m_subItemImages) {
        if (image != -1)
            m_subItemImages[subItem] = image;
    }
}

// --- nodes and queries -------------------------------------------------------------------------

CSuperGridCtrl::CTreeItem::~CTreeItem() = default;

CSuperGridCtrl::CSuperGridCtrl() = default;

CSuperGridCtrl::~CSuperGridCtrl()
{
    // The rows point at the nodes: the window goes first.
    if (Handle().Exists())
        Handle().Destroy();
    m_roots.clear();
}

int CSuperGridCtrl::RootIndex(const CTreeItem* node) const
{
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        if (m_roots[i].get() == node)
            return static_cast<int>(i);
    }
    return -1;
}

bool CSuperGridCtrl::IsDescendant(const CTreeItem* node, const CTreeItem* other)
{
    for (const CTreeItem* up = other; up != nullptr; up = up->m_parent) {
        if (up == node)
            return true;
    }
    return false;
}

int CSuperGridCtrl::HeaderColumnCount() const
{
    return Handle().Exists() ? ColumnCount() : 0;
}

CSuperGridCtrl::CTreeItem* CSuperGridCtrl::NodeOfRow(int row) const
{
    if (row < 0 || row >= Count())
        return nullptr;
    return reinterpret_cast<CTreeItem*>(ItemData(row));
}

// --- rows --------------------------------------------------------------------------------------

void CSuperGridCtrl::SetRedraw(bool on)
{
    host::Send(Handle(), host::msg::kSetRedraw, on ? 1 : 0);
}

void CSuperGridCtrl::SelectRow(int row)
{
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    SetItemState(row, both, both);
}

void CSuperGridCtrl::InsertRowOf(const CTreeItem* node, int row, bool withCheck)
{
    host::ListViewItem item;
    item.mask = host::kListItemText | host::kListItemParam | host::kListItemIndent;
    item.item = row;
    item.text = node->m_info->GetItemText();
    item.param = reinterpret_cast<host::LParam>(node);
    item.indent = node->m_indent;
    const int at = static_cast<int>(
        host::Send(Handle(), host::msg::kListViewInsertItem, 0, host::LParamFromPointer(&item)));
    if (at < 0)
        return;
    if (withCheck && node->m_info->GetCheck())
        SetCheck(at, true);
    for (int i = 0; i < node->m_info->GetItemCount(); ++i)
        SetItemText(at, i + 1, node->m_info->GetSubItemText(i));
}

CSuperGridCtrl::CTreeItem* CSuperGridCtrl::AddRoot(std::unique_ptr<CItemInfo> info)
{
    auto node = std::make_unique<CTreeItem>(info ? std::move(info) : std::make_unique<CItemInfo>());
    node->m_indent = 1;
    node->m_row = Count();
    InsertRowOf(node.get(), Count(), false);  // a root row never shows its record's check
    m_roots.push_back(std::move(node));
    return m_roots.back().get();
}

CSuperGridCtrl::CTreeItem* CSuperGridCtrl::AddChild(CTreeItem* parent,
                                                    std::unique_ptr<CItemInfo> info, bool show)
{
    if (parent == nullptr)
        return nullptr;
    auto owned =
        std::make_unique<CTreeItem>(info ? std::move(info) : std::make_unique<CItemInfo>());
    owned->m_indent = parent->m_indent + 1;
    owned->m_parent = parent;
    CTreeItem* node = owned.get();
    parent->m_children.push_back(std::move(owned));
    if (show) {
        InsertRowOf(node, RowOfItem(node), true);
        RenumberRows();
    } else {
        parent->m_folded = 1;
    }
    return node;
}

namespace {

// Counts the rows before target in a walk of node's shown subtree (node's row included); true
// when target was reached, so the caller stops counting.
bool CountRowsBefore(const CSuperGridCtrl::CTreeItem* node, const CSuperGridCtrl::CTreeItem* target,
                     int& rows)
{
    if (node == target)
        return true;
    ++rows;
    if (CSuperGridCtrl::IsFolded(node))
        return false;
    for (const auto& child : CSuperGridCtrl::ChildrenOf(node)) {
        if (CountRowsBefore(child.get(), target, rows))
            return true;
    }
    return false;
}

}  // namespace

int CSuperGridCtrl::RowOfItem(const CTreeItem* node) const
{
    if (node == nullptr)
        return -1;
    for (const CTreeItem* up = node->m_parent; up != nullptr; up = up->m_parent) {
        if (up->m_folded != 0)
            return -1;
    }
    int rows = 0;
    for (const auto& root : m_roots) {
        if (CountRowsBefore(root.get(), node, rows))
            return rows;
    }
    return -1;
}

void CSuperGridCtrl::RenumberRows()
{
    const int count = Count();
    for (int row = 0; row < count; ++row) {
        if (CTreeItem* node = NodeOfRow(row))
            node->m_row = row;
    }
}

void CSuperGridCtrl::SetInfo(CTreeItem* node, std::unique_ptr<CItemInfo> info, bool refresh)
{
    if (node == nullptr || !info)
        return;
    if (node->m_info.get() != info.get())
        node->m_info = std::move(info);
    else
        (void)info.release();  // the node's own record handed back
    if (!refresh || node->m_row == -1)
        return;
    SetRedraw(false);
    SetItemText(node->m_row, 0, node->m_info->GetItemText());
    for (int i = 0; i < node->m_info->GetItemCount(); ++i)
        SetItemText(node->m_row, i + 1, node->m_info->GetSubItemText(i));
    SetRedraw(true);
}

int CSuperGridCtrl::ExpandItem(CTreeItem* node, int row)
{
    int last = row;
    if (node != nullptr && HasChildItems(node) && node->m_folded != 0) {
        SetItemIndent(row, node->m_indent);
        node->m_folded = 0;
        for (const auto& child : node->m_children)
            InsertRowOf(child.get(), ++last, true);
    }
    RenumberRows();
    return last;
}

void CSuperGridCtrl::HideChildren(CTreeItem* node, int firstRow)
{
    if (node->m_folded != 0 || !HasChildItems(node))
        return;
    node->m_folded = 1;
    for (const auto& child : node->m_children) {
        HideChildren(child.get(), firstRow + 1);
        DeleteItem(firstRow);  // the child's own row, moved up to firstRow
    }
}

void CSuperGridCtrl::CollapseItem(CTreeItem* node)
{
    if (node == nullptr || !HasChildItems(node))
        return;
    SetRedraw(false);
    HideChildren(node, RowOfItem(node) + 1);
    RenumberRows();
    SetRedraw(true);
}

void CSuperGridCtrl::ExpandSubtree(CTreeItem* node, int& lastRow)
{
    if (node == nullptr || !HasChildItems(node))
        return;
    lastRow = ExpandItem(node, RowOfItem(node));
    for (const auto& child : node->m_children)
        ExpandSubtree(child.get(), lastRow);
}

void CSuperGridCtrl::DeleteItemAtRow(CTreeItem* node, int row)
{
    if (node == nullptr)
        return;
    SetRedraw(false);
    DeleteItem(row);
    HideChildren(node, row);
    if (node->m_parent != nullptr) {
        RemoveFromTree(node, true);
    } else if (const int at = RootIndex(node); at >= 0) {
        m_roots.erase(m_roots.begin() + at);
    }
    RenumberRows();
    if (row >= 1)
        SelectRow(row < Count() ? row : row - 1);
    SetRedraw(true);
    Handle().Invalidate();
    Handle().PaintNow();
}

void CSuperGridCtrl::ClearTree()
{
    SetRedraw(false);
    DeleteAllItems();
    m_roots.clear();
    SetRedraw(true);
    Handle().Invalidate();
    Handle().PaintNow();
}

std::unique_ptr<CSuperGridCtrl::CTreeItem> CSuperGridCtrl::RemoveFromTree(CTreeItem* node,
                                                                          bool deleteNode,
                                                                          bool* found)
{
    bool removed = false;
    std::unique_ptr<CTreeItem> unlinked;
    for (const auto& root : m_roots) {
        unlinked = UnlinkFrom(root.get(), node, removed);
        if (removed)
            break;
    }
    if (found != nullptr)
        *found = removed;
    if (deleteNode)
        unlinked.reset();
    return unlinked;
}

std::unique_ptr<CSuperGridCtrl::CTreeItem> CSuperGridCtrl::UnlinkFrom(CTreeItem* parent,
                                                                      const CTreeItem* node,
                                                                      bool& found)
{
    auto& children = parent->m_children;
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() == node) {
            std::unique_ptr<CTreeItem> unlinked = std::move(*it);
            children.erase(it);
            found = true;
            return unlinked;
        }
        auto below = UnlinkFrom(it->get(), node, found);
        if (found)
            return below;
    }
    return nullptr;
}

bool CSuperGridCtrl::CopySubtree(CTreeItem* source, CTreeItem* target)
{
    if (target == nullptr || source == nullptr)
        return false;
    CTreeItem* copy = AddChild(target, DuplicateInfo(*source->m_info), target->m_folded == 0);
    for (const auto& child : source->m_children)
        CopyBelow(child.get(), copy);
    return true;
}

void CSuperGridCtrl::CopyBelow(const CTreeItem* source, CTreeItem* target)
{
    CTreeItem* copy = AddChild(target, DuplicateInfo(*source->m_info), false);
    for (const auto& child : source->m_children)
        CopyBelow(child.get(), copy);
}

void CSuperGridCtrl::RefreshRow(int row)
{
    if (row == -1)
        return;
    if (const auto bounds = ItemRect(row)) {
        Handle().Invalidate(&*bounds);
        Handle().PaintNow();
    }
}

// --- default overridable steps -----------------------------------------------------------------

std::unique_ptr<CItemInfo> CSuperGridCtrl::DuplicateInfo(const CItemInfo&)
{
    return nullptr;
}

int CSuperGridCtrl::IconOfItem(const CTreeItem*)
{
    return 0;
}

std::uint32_t CSuperGridCtrl::FocusCellColour()
{
    return kxcomn::kDefaultFocusCellColour;
}

bool CSuperGridCtrl::CanExpand(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::AfterExpand(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::CanCollapse(CTreeItem*)
{
    return true;
}
bool CSuperGridCtrl::AfterCollapse(CTreeItem*)
{
    return true;
}
bool CSuperGridCtrl::CanDeleteByKey(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::CanExpandSubtree(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::CanCollapseByKey(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::CanExpandByKey(CTreeItem*, int)
{
    return true;
}
bool CSuperGridCtrl::HandleEnterKey()
{
    return false;
}
bool CSuperGridCtrl::CanProcessClick(const host::ListViewHitTest&)
{
    return true;
}
