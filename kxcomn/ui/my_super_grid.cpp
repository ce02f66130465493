// The attribute tree grid.
#include "kxcomn/ui/my_super_grid.h"

#include "kxcomn/module.h"
#include "kxcomn/ui/combo_in_list_view.h"
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/tree_grid_images.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"

#include <algorithm>

namespace {

// The dropped list is this many cells high.
constexpr int kChoiceRows = 11;

}  // namespace

CMySuperGrid::CMySuperGrid() = default;

CMySuperGrid::~CMySuperGrid() = default;

host::LResult CMySuperGrid::OnMessage(host::Message& m)
{
    // Only creation is handled here. The base class goes first, so that the list exists when the
    // images are set, and -1 from any step makes the creation fail.
    if (m.id != host::msg::kCreate)
        return CSuperGridCtrl::OnMessage(m);
    if (CSuperGridCtrl::OnMessage(m) == -1)
        return -1;
    kxcomn::RegisterTreeGridImages();
    const auto strip = host::LoadModuleBitmap(kxcomn::LibraryModule(), kxcomn::kTreeGridBitmapId);
    if (!strip ||
        !m_images.Create(kxcomn::kTreeGridImagePx, kxcomn::kTreeGridImagePx,
                         host::image_list::kColor4 | host::image_list::kMask) ||
        m_images.Add(*strip, kxcomn::kTreeGridMaskRgb) < 0)
        return -1;
    // The list is given a pointer to the member, so the images live as long as the grid object.
    SetSmallImageList(&m_images);
    SetImageSize(m_images.ImageSize());
    return 0;
}

// Hands the caller a new record filled from the given one, and the caller owns it.
std::unique_ptr<CItemInfo> CMySuperGrid::DuplicateInfo(const CItemInfo& info)
{
    auto copy = std::make_unique<CItemInfo>();
    copy->CopyObjects(info);
    return copy;
}

// An image set on the record wins, with -1 meaning none. Otherwise the strip's order counts: 0 for
// an unfolded parent, 1 for a folded one and 2 for an item without children. No node gives 0.
int CMySuperGrid::IconOfItem(const CTreeItem* node)
{
    if (node == nullptr)
        return 0;
    if (const int image = InfoOf(node)->GetImage(); image != -1)
        return image;
    if (!HasChildItems(node))
        return 2;
    return IsFolded(node) ? 1 : 0;
}

std::uint32_t CMySuperGrid::FocusCellColour()
{
    return m_focusCellColour;
}

// The record has no entry for the tree column 0, so grid column 3 is entry 2 of the record.
// choices is written only when the result is true.
bool CMySuperGrid::IsChoiceCell(int row, int column,
                                const std::vector<std::wstring>*& choices) const
{
    const CTreeItem* node = NodeOfRow(row);
    CItemInfo::CONTROLTYPE type{};
    if (node == nullptr || column < 1 || !InfoOf(node)->GetControlType(column - 1, type) ||
        type != CItemInfo::combobox)
        return false;
    choices = InfoOf(node)->GetListData(column - 1);
    return true;
}

// Only choice cells open an editor from here; for others the call does nothing.
void CMySuperGrid::BeginCellEdit(unsigned, host::PointPx, const host::ListViewHitTest& hit)
{
    const std::vector<std::wstring>* choices = nullptr;
    if (IsChoiceCell(hit.item, hit.subItem, choices))
        ShowChoices(hit.item, hit.subItem, choices);
}

// False leaves the key unused, when no row or column is current or the cell has no choices. True
// means the key was taken, even if ShowChoices could not open the list.
bool CMySuperGrid::HandleEnterKey()
{
    const int row = FirstSelectedRow();
    if (row == -1 || CurrentColumn() == -1 || NodeOfRow(row) == nullptr)
        return false;
    const std::vector<std::wstring>* choices = nullptr;
    if (!IsChoiceCell(row, CurrentColumn(), choices))  // the header keeps display order
        return false;
    ShowChoices(row, CurrentColumn(), choices);
    return true;
}

std::unique_ptr<host::ImageList> CMySuperGrid::MakeDragImage(int row)
{
    // Without an image there is nothing to drag; the switch is asked anew each time, so it can
    // change while the grid is in use.
    return m_dragEnabled != 0 ? CSuperGridCtrl::MakeDragImage(row) : nullptr;
}

CComboInListView* CMySuperGrid::ShowChoices(int row, int column,
                                            const std::vector<std::wstring>* choices)
{
    // Scrolling comes before the rectangle is asked for, since it moves the row.
    const std::wstring current = ItemText(row, column);
    if (!EnsureVisible(row, true))
        return nullptr;
    const auto bounds = ItemRect(row);
    if (!bounds)
        return nullptr;
    // With the row starting at 4 and columns 0 and 1 being 100 and 80 wide, column 2 starts at
    // 184. The right edge is held inside the client area.
    int left = bounds->left;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c);
    const host::RectPx client = Handle().ClientRect();
    host::RectPx cell{left, bounds->top, std::min(left + ColumnWidth(column), client.right),
                      bounds->bottom};
    // A combo box takes its dropped height from its creation rectangle, so rows 17 high give 187.
    // The closed box does not take this height.
    cell.bottom = cell.top + kChoiceRows * bounds->Height();
    // A choice cell without a list still gets a drop-down, just an empty one.
    auto* combo = new CComboInListView(row, column,
                                       choices != nullptr ? *choices : std::vector<std::wstring>{});
    if (!combo->Create({.className = std::wstring(host::kComboBoxClass),
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kVScroll | host::style::kHScroll |
                                 host::style::kComboDisableNoScroll | host::style::kComboDropList,
                        .exStyle = host::style::kExClientEdge,
                        .rect = cell,
                        .parent = Handle(),
                        .id = kxcomn::kChoiceListId}))
        return nullptr;
    // The scroll width follows the widest choice in the combo's own font: 120 pixels give 126.
    // Without choices it is 6.
    int extent = 0;
    {
        host::Canvas measure(1, 1);
        measure.Use(host::Font{kxcomn::FontOfWindow(combo->Handle())});
        for (int i = 0; i < combo->Count(); ++i)
            extent = std::max(extent, measure.MeasureText(combo->ItemText(i)).cx);
    }
    combo->SetHorizontalExtent(extent + 6);
    combo->ShowDropDown(true);
    // Searching from -1 starts at the first entry. When nothing matches, -1 leaves the box without
    // a selection.
    const int match = combo->FindString(-1, current);
    combo->SetSelection(match >= 0 ? match : -1);
    return combo;
}
