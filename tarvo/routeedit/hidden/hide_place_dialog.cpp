// Dialog 912: the list of laying places by position and the moves of the selected place.
#include "tarvo/routeedit/hidden/hide_place_dialog.h"

#include "tarvo/common/resources.h"

#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

#include <string>
#include <utility>

namespace {

namespace hide_place_ids = tarvo::hide_place;

// Shows an ordered list of places and lets the user shift one row at a time. The dialog is built
// from HidePlaceTemplate, OnInit fills the list from m_places, and OnMessage turns clicks on the
// two arrow buttons into MoveSelected calls. MoveSelected changes m_places and the visible rows
// together, so Places() matches what is shown at any time.
constexpr int kHidePlacePositionColumnPx = 60, kHidePlaceNameColumnPx = 160;

// Counts from one: index 0 reads "1：". The text belongs to the row, not to the place, and is not
// changed by a move.
std::wstring HidePlacePosition(std::size_t index)
{
    return std::to_wstring(index + 1) + L"：";
}

}  // namespace

namespace tarvo::hide_place {

host::DialogTemplate HidePlaceTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"敷設場所と優先順位";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 200, 130};
    // Each rectangle holds left, top, right and bottom edges: the list ends at 160 and the button
    // column runs from 166 to 196 in a dialog 200 wide.
    t.items = {
        {kPlaceList, L"ListView", L"", {4, 4, 160, 126},
         kListViewReport | kListViewShowSelAlways | kBorder | kTabStop | kGroup},
        {kUpButton, L"Button", L"↑", {166, 30, 196, 44}, kTabStop},
        {kDownButton, L"Button", L"↓", {166, 48, 196, 62}, kTabStop},
        {host::kIdOk, L"Button", L"OK", {166, 94, 196, 108}, kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {166, 112, 196, 126}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::hide_place

// The list is taken by value and moved into the member, so reordering does not touch the caller's
// own list.
CHidePlaceDlg::CHidePlaceDlg(host::StringList places, host::Window* parent)
    : host::Dialog(tarvo::hide_place::HidePlaceTemplate(), parent), m_places(std::move(places))
{
}

CHidePlaceDlg::~CHidePlaceDlg() = default;

bool CHidePlaceDlg::OnInit()
{
    m_list = std::make_unique<host::ListView>();
    // When the control cannot be bound, the dialog still opens, without columns or rows.
    if (m_list->Bind(Item(hide_place_ids::kPlaceList))) {
        (void)m_list->SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                       host::style::kListViewExGridLines);
        (void)m_list->InsertColumn(0, L"優先順位", kHidePlacePositionColumnPx);
        (void)m_list->InsertColumn(1, L"敷設場所", kHidePlaceNameColumnPx);
        for (std::size_t i = 0; i < m_places.size(); ++i) {
            // The second column is filled through the row number the insert returns, not through
            // i.
            const int row = m_list->InsertItem(static_cast<int>(i), HidePlacePosition(i));
            (void)m_list->SetItemText(row, 1, m_places[i]);
        }
    }
    return host::Dialog::OnInit();
}

void CHidePlaceDlg::MoveSelected(int step)
{
    if (!m_list || m_list->SelectedCount() != 1) {
        (void)host::ShowMessageBox(Handle(), hide_place_ids::kOneRowOnly,
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    // Starting from -1 searches from the first row on; the count check above makes the row found
    // the only selected one.
    const int row = m_list->GetNextItem(-1, host::kListNextSelected);
    const int other = row + step;
    // With three places, row 2 and step 1 give 3, which is past the end, so nothing changes.
    if (row < 0 || other < 0 || other >= static_cast<int>(m_places.size()))
        return;  // ↑ on the first row, ↓ on the last
    // The data is swapped first and both rows are then rewritten from it. Only the name column
    // changes, so the position numbers stay in sequence.
    std::swap(m_places[static_cast<std::size_t>(row)], m_places[static_cast<std::size_t>(other)]);
    (void)m_list->SetItemText(row, 1, m_places[static_cast<std::size_t>(row)]);
    (void)m_list->SetItemText(other, 1, m_places[static_cast<std::size_t>(other)]);
    // The selection follows the moved place, so repeated clicks carry it further. Clearing the old
    // row keeps exactly one row selected, which the next move requires; the focus then returns
    // from the button to the list.
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    (void)m_list->SetItemState(row, 0, both);
    (void)m_list->SetItemState(other, both, both);
    (void)m_list->Handle().TakeFocus();
}

host::LResult CHidePlaceDlg::OnMessage(host::Message& m)
{
    // The high word of wParam holds the notification code and the low word the control id. Only
    // clicks on the two arrows are consumed here; OK, cancel and everything else go on to the base
    // class.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == hide_place_ids::kUpButton || id == hide_place_ids::kDownButton) {
            MoveSelected(id == hide_place_ids::kUpButton ? -1 : 1);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
