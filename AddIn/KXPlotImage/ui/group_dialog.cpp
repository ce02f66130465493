/*
 * Lets the user choose which drawings the legend check covers, by moving names between two lists.
 * The lists are views of the shared LegendState: OnInit fills them and keeps copies, MoveDrawings
 * edits the state itself and shows it again, and the rows on screen are never read back as names.
 * Cancelling therefore has to write the copies back, while accepting leaves the state as edited.
 * On acceptance the group is stamped if its members changed, and then the check runs over the
 * targets.
 */
#include "AddIn/KXPlotImage/ui/group_dialog.h"

#include "AddIn/KXPlotImage/legend/drawing_group.h"
#include "AddIn/KXPlotImage/legend/legend_check.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"
#include "host/ui/window_centring.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace group_ids = kxplot::group_dialog;

host::DialogTemplate GroupDialogTemplate()
{
    using namespace host::style;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring list(host::kListViewClass);
    constexpr unsigned kList = kVisible | kTabStop | kBorder | kListViewReport |
                               kListViewShowSelAlways;
    // Rectangles are left, top, right, bottom in dialog units: the target list spans 7 to 207 and
    // the other list 239 to 439, which leaves the gap for the arrow buttons at 213 to 233.
    host::DialogTemplate t{.id = group_ids::kTemplate,
                           .caption = L"凡例チェック図面の選択",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 446, 212}};
    t.items = {
        {-1, label, L"チェック対象図面", {7, 7, 200, 17}, kVisible},
        {group_ids::kTargets, list, L"", {7, 18, 207, 184}, kList},
        {group_ids::kAdd, button, L"←", {213, 80, 233, 94}, kVisible | kTabStop},
        {group_ids::kRemove, button, L"→", {213, 100, 233, 114}, kVisible | kTabStop},
        {-1, label, L"その他図面", {239, 7, 432, 17}, kVisible},
        {group_ids::kOthers, list, L"", {239, 18, 439, 184}, kList},
        {host::kIdOk, button, L"OK", {330, 191, 380, 205},
         kVisible | kTabStop | kButtonDefaultPush},
        {host::kIdCancel, button, L"キャンセル", {389, 191, 439, 205}, kVisible | kTabStop},
    };
    return t;
}

namespace {

void PrepareDrawingList(CListCtrlExt& list, host::WindowHandle control, const wchar_t* title)
{
    (void)list.Attach(control);
    (void)list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                host::style::kListViewExGridLines);
    (void)list.InsertColumn(0, title, host::kListColumnLeft, 285);
}

// The row number of a name equals its index in the vector. MoveDrawings depends on this when it
// hands selected rows to the state, so rows must not be sorted or filtered here.
void FillDrawingList(CListCtrlExt& list, const host::StringList& names)
{
    (void)list.DeleteAllItems();
    for (std::size_t i = 0; i < names.size(); ++i)
        (void)list.AddItem(static_cast<int>(i), 0, names[i]);
}

// The targets differ from those at opening: another count, or a name (with case) not among them.
bool TargetsChanged(const host::StringList& now, const host::StringList& atOpen)
{
    if (now.size() != atOpen.size())
        return true;
    // Order does not count: {B, A} against {A, B} is unchanged, while {A, C} against {A, B} is a
    // change because C was not there.
    return std::any_of(now.begin(), now.end(), [&](const std::wstring& name) {
        return std::find(atOpen.begin(), atOpen.end(), name) == atOpen.end();
    });
}

void ActivateDrawingWindow()
{
    // Posted rather than sent, so the view handles the activation later from its own queue;
    // without an active view nothing happens.
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

}  // namespace

GroupDlg::GroupDlg() : host::Dialog(GroupDialogTemplate()) {}

GroupDlg::~GroupDlg() = default;

bool GroupDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    PrepareDrawingList(m_targetList, Item(group_ids::kTargets), L"凡例対象図面");
    PrepareDrawingList(m_otherList, Item(group_ids::kOthers), L"他図面");
    RefreshDrawingLists();
    const kxplot::WireLegendState& state = kxplot::LegendState();
    // Copies, not references: MoveDrawings alters the state's lists while the dialog is open, and
    // both OnDismiss and the comparison in OnAccept need the lists as they were here.
    m_targetsAtOpen = state.legendTargetDrawings;
    m_othersAtOpen = state.otherDrawings;
    (void)host::CentreWindowOver(Handle(), host::MainFrame().Handle());
    return true;
}

void GroupDlg::RefreshDrawingLists()
{
    const kxplot::WireLegendState& state = kxplot::LegendState();
    FillDrawingList(m_targetList, state.legendTargetDrawings);
    FillDrawingList(m_otherList, state.otherDrawings);
}

// Moves the selected rows out of one state list into the other, true meaning from the others into
// the targets. An empty selection gives a warning and leaves both lists as they are.
void GroupDlg::MoveDrawings(bool intoTargets)
{
    kxplot::WireLegendState& state = kxplot::LegendState();
    CListCtrlExt& source = intoTargets ? m_otherList : m_targetList;
    std::vector<int> selected;
    if (source.GetSelected(selected) == 0) {
        (void)host::ShowMessageBox(Handle(),
                                   intoTargets ? L"追加する図面を選択して下さい。　"
                                               : L"削除する図面を選択して下さい。　",
                                   L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        return;
    }
    // The set puts the row numbers in ascending order and drops repeats. They are indexes into the
    // source vector as it stood at the last refresh, hence the refresh after the move.
    const std::set<int> rows(selected.begin(), selected.end());
    if (intoTargets)
        (void)kxplot::MoveDrawingEntries(state.otherDrawings, state.legendTargetDrawings, rows,
                                         false);
    else
        (void)kxplot::MoveDrawingEntries(state.legendTargetDrawings, state.otherDrawings, rows,
                                         true);
    RefreshDrawingLists();
}

void GroupDlg::OnDismiss()
{
    // The moves have already reached the shared state, so closing the window alone would keep
    // them. Both lists go back together, since a moved name left one and entered the other.
    kxplot::WireLegendState& state = kxplot::LegendState();
    state.legendTargetDrawings = m_targetsAtOpen;
    state.otherDrawings = m_othersAtOpen;
    host::Dialog::OnDismiss();
}

void GroupDlg::OnAccept()
{
    (void)TransferData(true);
    kxplot::WireLegendState& state = kxplot::LegendState();
    host::Document* doc = host::DocumentManager::Get().Current();
    // Without a current drawing there is nothing to stamp or check; the dialog still closes as
    // accepted and the moved names stay in the state.
    if (doc == nullptr) {
        End(host::kIdOk);
        return;
    }
    host::DocumentLock lock(*doc);
    // An unchanged group keeps the id it has and goes straight to the check. A new id is made from
    // the local time.
    if (TargetsChanged(state.legendTargetDrawings, m_targetsAtOpen)) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        (void)localtime_r(&now, &local);
        // A nonzero result ends the dialog before RunLegendCheck, so the check does not run over a
        // group whose stamping failed.
        if (kxplot::StampDrawingGroup(doc->GetDatabase(), state.drawingFolder,
                                      state.legendTargetDrawings,
                                      kxplot::MakePickupGroupId(local)) != 0) {
            End(host::kIdOk);
            return;
        }
    }
    (void)kxplot::RunLegendCheck(state.drawingFolder, state.legendTargetDrawings);
    ActivateDrawingWindow();
    End(host::kIdOk);
}

host::LResult GroupDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // A button click arrives as a command message with the notification in the high word of wParam
    // and the control id in the low word.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == group_ids::kAdd || id == group_ids::kRemove) {
            MoveDrawings(id == group_ids::kAdd);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
