/*
 * Runs the overlay list as the single store of its rows: there is no separate model, so a button
 * click reads the list into OverlayRow values, passes them to an action and, after a removal,
 * writes them back. Notifications from the list keep the ticks to one. The dialog object lives in
 * a global pointer, and its window may be gone while the object remains, so callers go through
 * OverlayDialog(), which tests the window. OnInit must bind the list and create its columns before
 * rows are added.
 */
#include "AddIn/KxXrefCommands/overlay/overlay_dialog.h"

#include "AddIn/KxXrefCommands/overlay/overlay_actions.h"
#include "AddIn/KxXrefCommands/ui/chosen_file_path.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/db/database.h"
#include "host/db/xref_graph.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace overlay_ids = kxxref::overlay_ids;
using kxxref::OverlayRow;

namespace {

constexpr wchar_t kBoxCaption[] = L"KxXrefCommands";
constexpr wchar_t kAlreadyListed[] = L"\n%sは\nすでに追加されています";
constexpr int kNameColumn = 0;
constexpr int kFolderColumn = 1;
constexpr unsigned kOverlayChecked = 2;  // the state image of a ticked box

// Owns the dialog object until a new one replaces it or CloseOverlayDialog resets it, even when
// its window no longer exists.
std::unique_ptr<CXrefAttach> g_overlayDialog;  // main thread only

// Built in code, in dialog units. Item rectangles are left, top, right, bottom, not widths: the
// list and the last button both end at x = 403, leaving the same margin of 7 in the 410 width as
// on the left.
host::DialogTemplate OverlayTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = overlay_ids::kResource,
                           .caption = L"図面重ね合わせ",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 410, 155}};
    t.items.push_back({-1,
                       L"Static",
                       L"外部参照一覧    ※建築図面を1つだけチェックして下さい",
                       {7, 5, 300, 14},
                       0});
    t.items.push_back({overlay_ids::kList,
                       L"ListView",
                       L"",
                       {7, 16, 403, 128},
                       kBorder | kTabStop | kListViewReport});
    const int top = 134;
    t.items.push_back(
        {overlay_ids::kAdd, L"Button", L"追加", {7, top, 57, top + 14}, kButtonPush | kTabStop});
    t.items.push_back({overlay_ids::kRemove,
                       L"Button",
                       L"削除",
                       {61, top, 111, top + 14},
                       kButtonPush | kTabStop});
    t.items.push_back({overlay_ids::kAttach,
                       L"Button",
                       L"ｱﾀｯﾁ",
                       {299, top, 349, top + 14},
                       kButtonPush | kTabStop});
    t.items.push_back({overlay_ids::kDetach,
                       L"Button",
                       L"ﾃﾞﾀｯﾁ",
                       {353, top, 403, top + 14},
                       kButtonPush | kTabStop});
    return t;
}

}  // namespace

CXrefAttach::CXrefAttach(host::Window* parent) : host::Dialog(OverlayTemplate(), parent) {}

CXrefAttach::~CXrefAttach() = default;

bool CXrefAttach::OnInit()
{
    // The base class goes first, then Bind; the m_list calls after it need the bound control.
    const bool result = host::Dialog::OnInit();
    (void)m_list.Bind(Item(overlay_ids::kList));
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExCheckBoxes |
                                  host::style::kListViewExFullRowSelect);
    // The columns take 39% and 60% of the client width, truncated to whole pixels: a width of 510
    // gives 198 and 306, which leaves 6 free.
    const int width = m_list.Handle().ClientRect().right;
    (void)m_list.InsertColumn(kNameColumn, L"ﾌｧｲﾙ名", static_cast<int>(width * 0.39));
    (void)m_list.InsertColumn(kFolderColumn, L"ﾊﾟｽ名", static_cast<int>(width * 0.6));
    (void)m_list.DeleteAllItems();
    ListDrawingReferences();
    return result;
}

void CXrefAttach::OnDismiss()
{
    End(host::kIdCancel);
}

// A snapshot in list order. Later changes to the list do not reach it, so a caller that alters the
// rows has to hand them to SetRows.
std::vector<OverlayRow> CXrefAttach::Rows() const
{
    std::vector<OverlayRow> rows;
    for (int i = 0; i < m_list.Count(); ++i)
        rows.push_back({.fileName = m_list.ItemText(i, kNameColumn),
                        .folder = m_list.ItemText(i, kFolderColumn),
                        .checked = m_list.IsChecked(i),
                        .selected = (m_list.ItemState(i, host::kListStateSelected) &
                                     host::kListStateSelected) != 0});
    return rows;
}

// Rebuilds the list from nothing, restoring ticks and selection as well, so the rows an action
// kept look as they did before. Each item is appended and then filled through the index InsertItem
// returned.
void CXrefAttach::SetRows(const std::vector<OverlayRow>& rows)
{
    (void)m_list.DeleteAllItems();
    for (const OverlayRow& row : rows) {
        const int at = m_list.InsertItem(m_list.Count(), row.fileName);
        (void)m_list.SetItemText(at, kFolderColumn, row.folder);
        (void)m_list.SetCheck(at, row.checked);
        (void)m_list.SetItemState(at, row.selected ? host::kListStateSelected : 0,
                                  host::kListStateSelected);
    }
}

// Keeps rows and the list control in step: both grow or neither does. That lets a second copy of a
// path in the same batch be caught by IsListed. The check and selection of the row are not carried
// over to the list.
bool CXrefAttach::AddRow(const OverlayRow& row, std::vector<OverlayRow>& rows)
{
    if (kxxref::IsListed(rows, row)) {
        (void)host::ShowMessageBox(
            Handle(), host::Format(kAlreadyListed, row.folder + L"\\" + row.fileName), kBoxCaption,
            host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    rows.push_back(row);
    const int at = m_list.InsertItem(m_list.Count(), row.fileName);
    (void)m_list.SetItemText(at, kFolderColumn, row.folder);
    return true;
}

// Starts from an empty vector, which matches the list because OnInit has just cleared it.
void CXrefAttach::ListDrawingReferences()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto graph = host::XrefGraph(*db);
    if (!graph)
        return;
    std::vector<OverlayRow> rows;
    // Begins at 1, so entry 0 of the graph is not listed. A path that RowOfPath cannot split is
    // skipped silently.
    for (std::size_t i = 1; i < graph->size(); ++i)
        if (auto row = kxxref::RowOfPath((*graph)[i].path))
            (void)AddRow(*row, rows);
}

void CXrefAttach::AddFiles()
{
    const auto chosen = host::RunFileDialog(
        {.extension = L"dwg", .filter = L"図面 (*.dwg)|*.dwg;*.dxf||", .multiSelect = true});
    // A cancelled dialog returns here, before the list's selection is touched.
    if (!chosen)
        return;
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    // Read after the selection is cleared, and needed by AddRow to find duplicates both among the
    // listed rows and among the files just chosen.
    std::vector<OverlayRow> rows = Rows();
    for (const std::wstring& path : *chosen)
        if (auto row = kxxref::RowOfPath(kxxref::ChosenFilePath(path)))
            (void)AddRow(*row, rows);
}

// Unticking a row sends another change notification, but its new state is not the ticked one, so
// OnMessage does not call this again for it.
void CXrefAttach::KeepOneChecked(int checked)
{
    for (int row = 0; row < m_list.Count(); ++row)
        if (row != checked && m_list.IsChecked(row))
            (void)m_list.SetCheck(row, false);
}

host::LResult CXrefAttach::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus:
            return 1;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            // The sender and code are tested first, because lParam may be read as a ListViewNotify
            // only for this kind of notification.
            if (header != nullptr && header->from == m_list.Handle() &&
                header->code == host::notify::kListItemChanged) {
                const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
                // Reacts to the step from not ticked to ticked. A selection change, or a change
                // that leaves the box ticked, passes through without touching the other rows.
                if ((change->newState & host::kListStateImageMask) ==
                        host::ListStateImage(kOverlayChecked) &&
                    (change->oldState & host::kListStateImageMask) !=
                        host::ListStateImage(kOverlayChecked))
                    KeepOneChecked(change->item);
            }
            break;
        }
        case host::msg::kCommand: {
            if (host::HighWord(m.wParam) != static_cast<unsigned>(host::notify::kButtonClicked))
                break;
            // One snapshot serves the three actions below; AddFiles takes its own, since it clears
            // the selection first.
            std::vector<OverlayRow> rows = Rows();
            switch (host::LowWord(m.wParam)) {
                case overlay_ids::kAdd:
                    AddFiles();
                    return 0;
                case overlay_ids::kRemove:
                    kxxref::RemoveSelectedRows(rows);
                    // Removal is the one action that changes the vector, so it alone is written
                    // back to the list.
                    SetRows(rows);
                    return 0;
                case overlay_ids::kAttach:
                    kxxref::AttachOverlayRows(rows);
                    return 0;
                case overlay_ids::kDetach:
                    kxxref::DetachSelectedRows(rows);
                    return 0;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    // Whatever was not answered above, including a notification that was handled and commands with
    // other ids, still goes to the base class.
    return host::Dialog::OnMessage(m);
}

namespace kxxref {

// An object whose window has gone counts as no dialog, so the command below makes a new one.
CXrefAttach* OverlayDialog()
{
    return g_overlayDialog && g_overlayDialog->Handle().Exists() ? g_overlayDialog.get() : nullptr;
}

void XrefAttach_Command()
{
    if (OverlayDialog() == nullptr) {
        // In force until the end of this block, so it covers both construction and window
        // creation.
        const host::ScopedResourceModule ours(host::ThisModule());
        auto dialog = std::make_unique<CXrefAttach>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return;
        // Stored only once the window exists: a failed CreateModeless destroys the local object
        // and leaves the global as it was. The assignment also destroys an earlier dialog object
        // whose window is gone.
        g_overlayDialog = std::move(dialog);
    }
    (void)g_overlayDialog->Handle().TakeFocus();
    // Done on each run of the command, also when the dialog was already open, since another window
    // may have been registered in between.
    KxComn_SetCurrentWindow(g_overlayDialog->Handle(), true, host::msg::kCommand, host::kIdCancel,
                            0);
    (void)g_overlayDialog->Handle().Show(host::ShowCommand::Show);
}

void CloseOverlayDialog()
{
    g_overlayDialog.reset();
}

}  // namespace kxxref
