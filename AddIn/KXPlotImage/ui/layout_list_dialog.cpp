/*
 * Asks which of the offered layouts are to be plotted and passes the answer on through the shared
 * PlotImage state. OnInit shows offeredLayouts with all rows ticked, and OnAccept replaces
 * chosenLayouts by the names still ticked. Cancelling empties offeredLayouts and does not touch
 * chosenLayouts.
 */
#include "AddIn/KXPlotImage/ui/layout_list_dialog.h"

#include "AddIn/KXPlotImage/plot/plot_image_state.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace kxplot {

host::DialogTemplate LayoutListTemplate()
{
    using namespace host::style;
    // The buttons are centred: 60 units are free left of OK and 276 - 216 = 60 right of the cancel
    // button.
    host::DialogTemplate t{.id = layout_list::kResource,
                           .caption = L"レイアウト一覧",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 276, 170}};
    t.items.push_back({layout_list::kList, L"ListView", L"", {7, 7, 269, 142},
                       kListViewReport | kListViewShowSelAlways | kBorder | kTabStop,
                       kExClientEdge});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {60, 149, 120, 163},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {156, 149, 216, 163}, kTabStop});
    return t;
}

CLayoutList::CLayoutList(host::Window* parent)
    : host::Dialog(LayoutListTemplate(), parent), m_list(std::make_unique<host::ListView>())
{
}

CLayoutList::~CLayoutList() = default;

bool CLayoutList::OnInit()
{
    (void)host::Dialog::OnInit();
    host::ListView* list = m_list.get();
    // The check box style is set before the rows go in, because a list view keeps ticks as state
    // images which that style creates.
    if (list->Bind(Item(layout_list::kList))) {
        (void)list->SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                     host::style::kListViewExCheckBoxes |
                                     host::style::kListViewExGridLines);
        (void)list->InsertColumn(0, L"レイアウトタブ名称", 380);
        const host::StringList& offered = PlotImage().offeredLayouts;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            // The tick goes to the row number InsertItem returns, not to i, so it lands on the row
            // really inserted.
            const int row = list->InsertItem(static_cast<int>(i), offered[i]);
            (void)list->SetCheck(row, true);
        }
    }
    (void)host::CentreWindowOver(Handle(), Handle().Parent());
    return true;
}

void CLayoutList::OnAccept()
{
    host::StringList chosen;
    for (int row = 0; row < m_list->Count(); ++row)
        if (m_list->IsChecked(row))
            chosen.push_back(m_list->ItemText(row));
    // With nothing ticked the dialog stays open and the earlier chosenLayouts survives.
    if (chosen.empty()) {
        (void)host::ShowMessageBox(Handle(), L"レイアウトタブを指定して下さい。　", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    PlotImage().chosenLayouts = std::move(chosen);
    End(host::kIdOk);
}

void CLayoutList::OnDismiss()
{
    // The emptied list is what a cancelled dialog leaves in the shared state, besides the
    // kIdCancel result.
    PlotImage().offeredLayouts.clear();
    End(host::kIdCancel);
}

host::LResult CLayoutList::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

}  // namespace kxplot
