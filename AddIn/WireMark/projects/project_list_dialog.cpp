/*
 * Fills a three-column list with the projects found in the folder and lets the user sort them,
 * delete them and pick one. The entries from ListProjects are dropped once the rows are filled, so
 * from then on the list control holds the only copy: SortBy, DeleteSelected and OnAccept read the
 * cells back. OnMessage routes column clicks, the delete button and double clicks to these methods
 * and leaves the rest to the base dialog. A pick ends the dialog with OK and leaves the name in
 * m_chosen.
 */
#include "AddIn/WireMark/projects/project_list_dialog.h"

#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/projects/parent_corner.h"
#include "AddIn/WireMark/projects/project_listing.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <array>

namespace {

constexpr wchar_t kProjectListCaption[] = L"プロジェクト一覧";
constexpr int kProjectColumns = 3;
// Longest cell text a sort keeps, since SortBy reads the cells cut to this length and writes them
// back; the dates are read with a limit of 128, so they fit.
constexpr std::size_t kProjectCellChars = 255;

host::DialogTemplate ProjectListTemplate()
{
    using namespace host::style;
    using namespace wiremark::project_list;
    host::DialogTemplate t{.id = kResource,
                           .caption = kProjectListCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 262, 277}};
    t.items.push_back({-1,
                       L"Static",
                       L"プロジェクトを選択し［OK］ボタンをクリックして下さい。",
                       {7, 5, 255, 14}});
    t.items.push_back({kList,
                       L"ListView",
                       L"",
                       {7, 18, 255, 250},
                       kTabStop | kBorder | kListViewReport | kListViewShowSelAlways});
    t.items.push_back({kDelete, L"Button", L"削除", {7, 256, 57, 270}, kButtonPush | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {150, 256, 200, 270}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {205, 256, 255, 270}, kButtonPush | kTabStop});
    return t;
}

int AskProjectQuestion(host::WindowHandle owner, const std::wstring& text,
                       host::MessageBoxIcon icon)
{
    return host::ShowMessageBox(owner, text, kProjectListCaption, host::MessageBoxButtons::YesNo,
                                icon);
}

}  // namespace

CProjList::CProjList(std::wstring current, host::Window* parent)
    : host::Dialog(ProjectListTemplate(), parent), m_current(std::move(current))
{
}

CProjList::~CProjList() = default;

bool CProjList::OnInit()
{
    // Without the list there is nothing to show, so the dialog closes as cancelled before any
    // column or row is added.
    if (!m_list.Bind(Item(wiremark::project_list::kList))) {
        End(host::kIdCancel);
        return true;
    }
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    (void)m_list.InsertColumn(0, L"プロジェクト名", host::kListColumnCenter, 190);
    (void)m_list.InsertColumn(1, L"作成日付", host::kListColumnCenter, 118);
    (void)m_list.InsertColumn(2, L"更新日付", host::kListColumnCenter, 118);
    wiremark::PlaceAtParentCorner(*this);
    const std::vector<wiremark::ProjectEntry> projects =
        wiremark::ListProjects(kxcomn::ReadSystemFolder());
    for (std::size_t i = 0; i < projects.size(); ++i) {
        const int row = static_cast<int>(i);
        (void)m_list.AddItem(row, 0, projects[i].name);
        (void)m_list.AddItem(row, 1, projects[i].created);
        (void)m_list.AddItem(row, 2, projects[i].updated);
    }
    // An empty folder and a missing one look the same here; the dialog still opens after the
    // message, with no rows to pick.
    if (projects.empty())
        (void)host::ShowMessageBox(Handle(), L"プロジェクトは存在しません。", kProjectListCaption);
    return host::Dialog::OnInit();
}

// Reads all cells into memory, sorts the rows there and writes the texts back into the same items,
// so no item is added or removed. Dates are compared as the text written in the project file.
void CProjList::SortBy(int column)
{
    // The column indexes the row arrays below, so anything outside 0 to 2 must stop here.
    if (column < 0 || column >= kProjectColumns)
        return;
    // Every click flips the direction, whichever column it is on: the first sorts descending.
    m_descending = !m_descending;
    std::vector<std::array<std::wstring, kProjectColumns>> rows(
        static_cast<std::size_t>(m_list.Count()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < kProjectColumns; ++c)
            rows[i][c] = m_list.ItemText(static_cast<int>(i), c).substr(0, kProjectCellChars);
    // Equal rows must compare false in both directions, so descending tests order > 0 instead of
    // negating the ascending result; the stable sort then leaves them in their previous order.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int order = wiremark::CompareCodeUnits(a[column], b[column]);
        return m_descending ? order > 0 : order < 0;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < kProjectColumns; ++c)
            (void)m_list.SetItemText(static_cast<int>(i), c, rows[i][c]);
}

// Removes the project files themselves, and a row goes only after its file is gone. Declining the
// extra question for the open project skips that row alone, while declining after a failed removal
// ends the run and leaves the remaining rows untouched.
void CProjList::DeleteSelected()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    if (AskProjectQuestion(Handle(), L"選択されたプロジェクトを削除してよろしいですか？",
                           host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    const std::wstring system = kxcomn::ReadSystemFolder();
    for (int row : rows) {  // last to first, so the positions stay right
        const std::wstring name = m_list.ItemText(row, 0);
        // The palette keeps the open project in memory; its next save writes the file again.
        if (name == m_current &&
            AskProjectQuestion(
                Handle(),
                host::Format(L"[%s]は現在表示中のプロジェクトです。\n本当に削除しますか？", name),
                host::MessageBoxIcon::Question) != host::kIdYes)
            continue;
        if (host::RemoveFile(wiremark::ProjectFilePath(system, name)) == host::Status::Ok) {
            (void)m_list.DeleteItem(row);
            continue;
        }
        if (AskProjectQuestion(Handle(),
                               host::Format(L"ファイルの削除に失敗しました(%d)。処理を続けますか？",
                                            host::LastSystemError()),
                               host::MessageBoxIcon::Error) != host::kIdYes)
            return;
    }
}

void CProjList::OnAccept()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) != 1)
        return;
    // Taken from the cell, as a row number says nothing about the project once the list has been
    // sorted.
    m_chosen = m_list.ItemText(rows.front(), 0);
    End(host::kIdOk);
}

host::LResult CProjList::OnMessage(host::Message& m)
{
    using namespace wiremark::project_list;
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == kxcomn::kListDoubleClickMessage) {
        OnAccept();
        return 0;
    }
    if (m.id == host::msg::kNotify) {
        const auto* note = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
        // The sender is checked too, so a column click from another control goes on to the base
        // class; subItem is the clicked column.
        if (note->header.code == host::notify::kListColumnClick &&
            note->header.from == m_list.Handle()) {
            SortBy(note->subItem);
            return 0;
        }
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == kDelete) {
        DeleteSelected();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
