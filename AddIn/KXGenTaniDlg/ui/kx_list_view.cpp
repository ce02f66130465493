/*
 * Supplies the cell types, choices and colours that CGridCtrl asks for through its callbacks. The
 * owner fills the flags and choice texts, and the callbacks read them on each request. The menu is
 * built when the control is bound, and its result is sent to the parent window.
 */
#include "AddIn/KXGenTaniDlg/ui/kx_list_view.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"

#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace {

// Shading of an even row: the background 15 darker, the text 60 lighter, each part kept in 0..255.
std::uint8_t ShiftedPart(std::uint8_t part, int by)
{
    // Adding as int avoids wrap-around: 10 - 15 gives -5 and is kept at 0, 230 + 60 gives 290 and
    // is kept at 255.
    return static_cast<std::uint8_t>(std::clamp(int{part} + by, 0, 255));
}

host::Rgb Shifted(host::Rgb colour, int by)
{
    return {ShiftedPart(colour.r, by), ShiftedPart(colour.g, by), ShiftedPart(colour.b, by)};
}

}  // namespace

KxListView::KxListView() = default;
KxListView::~KxListView() = default;

void KxListView::OnBound()
{
    CGridCtrl::OnBound();
    m_menu = std::make_unique<host::Menu>();
    (void)m_menu->AddItem(gentani::kCustomObjectItem, gentani::LoadText(gentani::res::kCustomObjectMenu));
    (void)m_menu->AddItem(gentani::kSingleSectionItem, gentani::LoadText(gentani::res::kSingleSectionMenu));
}

void KxListView::OnCellRBtnUp(int /*row*/, int /*column*/, const host::RectPx& /*rect*/,
                              host::PointPx point)
{
    if (m_menu == nullptr)
        return;
    const int chosen = host::TrackPopup(*m_menu, Handle().ToScreen(point), Handle(),
                                        host::kTrackReturnCommand | host::kTrackRightButton);
    // The row comes from the selection, not from the cell clicked: with rows 2 and 3 selected, a
    // click on row 5 reports 2. Without a selection nothing is sent.
    const int row = GetNextItem(-1, host::kListNextSelected);
    if (row < 0)
        return;
    // Row 2 with item 1 gives 0x20001.
    const auto wParam = (static_cast<host::WParam>(row) << 16) | static_cast<host::WParam>(chosen);
    (void)host::Send(Handle().Parent(), gentani::kRowMenuMessage, wParam, 0);
}

void KxListView::OnCheckBoxClick(int row, int column)
{
    // A row without a flag changes nothing here, but the click still reaches the grid.
    if (row >= 0 && static_cast<std::size_t>(row) < m_checks.size())
        m_checks[row] = m_checks[row] == 0 ? 1 : 0;
    CGridCtrl::OnCheckBoxClick(row, column);
}

// The list reports no custom cells, so this is never reached.
void KxListView::OnCustomCellClick(int /*row*/, int /*column*/) {}

void KxListView::OnGetComboBoxItems(int row, int column, bool& useImages,
                                    std::vector<std::wstring>& items, std::vector<int>& images)
{
    CGridCtrl::OnGetComboBoxItems(row, column, useImages, items, images);
    // Appended, so entries supplied by the base class stay in front.
    items.insert(items.end(), m_choices.begin(), m_choices.end());
}

// The tick is derived from the flag on each request, so flipping the flag is enough to change the
// cell type.
int KxListView::OnGetCellType(int row, int column)
{
    if (column == 0)
        return IsTicked(row) ? CellCheckOn : CellCheckOff;
    return column == 1 ? CellComboList : CellRegular;
}

bool KxListView::OnGetCellColors(int row, int column, host::Rgb& text, host::Rgb& back,
                                 unsigned char& /*fontStyle*/)
{
    // Returning false leaves both colours as passed in. Rows count from 0, so the first one is
    // shaded.
    if (OnGetCellType(row, column) == CellSeparator || row % 2 != 0 ||
        ItemState(row, host::kListStateSelected) != 0)
        return false;
    back = Shifted(back, -15);
    text = Shifted(text, 60);
    return true;
}

// A row beyond the end of the flags counts as unticked.
bool KxListView::IsTicked(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < m_checks.size() && m_checks[row] != 0;
}
