#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"

#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/common/files/project_list.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/header_bar.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace host::style;
namespace list_ids = wirebundle::project_list_ids;

int Ask(host::WindowHandle owner, const std::wstring& text, host::MessageBoxIcon icon)
{
    return host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::YesNo, icon);
}

void Tell(host::WindowHandle owner, const std::wstring& text, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok, icon);
}

}  // namespace

namespace wirebundle {

namespace {

host::DialogTemplate GeneralTemplate()
{
    host::DialogTemplate t{.id = list_ids::kGeneralResource,
                           .caption = L"プロジェクト一覧",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 162, 277}};
    t.items.push_back({list_ids::kGeneralPrompt, L"Static", L"", {6, 4, 156, 20}});
    t.items.push_back(
        {list_ids::kGeneralList,
         L"ListView",
         L"",
         {6, 22, 156, 250},
         kBorder | kTabStop | kListViewReport | kListViewShowSelAlways | kListViewSingleSel});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"OK",
                       {50, 256, 100, 270},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {106, 256, 156, 270}, kTabStop});
    return t;
}

host::DialogTemplate CustomerTemplate()
{
    host::DialogTemplate t{.id = list_ids::kResource,
                           .caption = L"プロジェクト一覧",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 262, 277}};
    t.items.push_back({-1,
                       L"Static",
                       L"プロジェクトを選択し［OK］ボタンをクリックして下さい。",
                       {6, 6, 256, 16}});
    t.items.push_back({list_ids::kList,
                       L"ListView",
                       L"",
                       {6, 20, 256, 250},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    t.items.push_back({list_ids::kDelete, L"Button", L"削除", {6, 256, 56, 270}, kTabStop});
    t.items.push_back({list_ids::kCopy, L"Button", L"コピー", {60, 256, 110, 270}, kTabStop});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"OK",
                       {150, 256, 200, 270},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {206, 256, 256, 270}, kTabStop});
    return t;
}

}  // namespace

host::DialogTemplate ProjectListTemplate(BuildKind build)
{
    return build == BuildKind::General ? GeneralTemplate() : CustomerTemplate();
}

}  // namespace wirebundle

CProjList::CProjList(wirebundle::BuildKind build, std::wstring text, std::filesystem::path folder,
                     host::Window* owner)
    : host::Dialog(wirebundle::ProjectListTemplate(build), owner),
      m_build(build),
      m_text(std::move(text)),
      m_folder(std::move(folder)),
      m_owner(owner)
{
}

CProjList::~CProjList() = default;

bool CProjList::OnInit()
{
    const bool result = host::Dialog::OnInit();
    if (m_build == wirebundle::BuildKind::General)
        InitGeneral();
    else
        InitCustomer();
    return result;
}

void CProjList::InitGeneral()
{
    (void)Item(list_ids::kGeneralPrompt)
        .SetText(m_text.empty() ? std::wstring(wirebundle::kPickProjectPrompt) : m_text);
    if (!m_list.Bind(Item(list_ids::kGeneralList)))
        return;
    (void)m_list.SetExtendedStyle(kListViewExGridLines | kListViewExFullRowSelect);
    (void)m_list.InsertColumn(0, L"プロジェクト名", host::kListColumnCenter, 252);
    // Centred across the owner, never left of the screen; top level with the owner's.
    if (m_owner != nullptr && m_owner->Handle().Exists()) {
        const host::RectPx owner = m_owner->Handle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        const int width = own.right - own.left, height = own.bottom - own.top;
        const int left = std::max(0, owner.left + ((owner.right - owner.left) - width) / 2);
        (void)Handle().Place({left, owner.top, left + width, owner.top + height});
    }
    Fill();
}

void CProjList::InitCustomer()
{
    if (!m_list.Bind(Item(list_ids::kList)))
        return;
    (void)m_list.SetExtendedStyle(kListViewExGridLines | kListViewExFullRowSelect);
    (void)m_list.InsertColumn(0, L"プロジェクト名", host::kListColumnCenter, 190);
    (void)m_list.InsertColumn(1, L"作成日付", host::kListColumnCenter, 118);
    (void)m_list.InsertColumn(2, L"更新日付", host::kListColumnCenter, 118);
    if (m_owner != nullptr && m_owner->Handle().Exists()) {
        const host::RectPx owner = m_owner->Handle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        (void)Handle().Place({owner.left, owner.top, owner.left + (own.right - own.left),
                              owner.top + (own.bottom - own.top)});
    }
    Fill();
    if (m_list.Count() == 0)
        Tell(Handle(), L"プロジェクトは存在しません。", host::MessageBoxIcon::None);
}

void CProjList::Fill()
{
    (void)m_list.DeleteAllItems();
    const bool general = m_build == wirebundle::BuildKind::General;
    if (general && m_folder.empty())
        return;
    int row = 0;
    for (const std::wstring& name :
         wirebundle::ProjectNames(m_folder, general ? L".pr2" : L".tpr")) {
        (void)m_list.AddItem(row, 0, name);
        if (!general) {
            const std::filesystem::path file = wirebundle::PatternProjectPath(m_folder, name);
            (void)m_list.AddItem(
                row, 1, host::ReadProfileString(file, L"PROJECT", L"CREATEDATE", L"", 128));
            (void)m_list.AddItem(
                row, 2, host::ReadProfileString(file, L"PROJECT", L"UPDATEDATE", L"", 128));
        }
        ++row;
    }
}

std::wstring CProjList::SingleSelected() const
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) != 1)
        return {};
    return m_list.ItemText(rows.front(), 0);
}

void CProjList::OnAccept()
{
    // The general list takes one row at most; the customer list wants exactly one.
    const std::wstring name = SingleSelected();
    if (name.empty())
        return;
    m_result = name;
    End(host::kIdOk);
}

void CProjList::Copy()
{
    const std::wstring source = SingleSelected();
    if (source.empty())
        return;
    std::wstring typed;
    for (;;) {
        CNewProjDlg name(2, this);
        name.SetName(typed);
        if (name.RunModal() != host::kIdOk)
            return;
        typed = name.Name();
        if (!host::PathExists(wirebundle::PatternProjectPath(m_folder, typed)))
            break;
        Tell(Handle(), L"同名のプロジェクトが既に存在します。", host::MessageBoxIcon::Error);
    }
    const wirebundle::ProjectOutcome copied =
        wirebundle::CopyPatternProject(m_folder, source, typed);
    if (!copied.ok) {
        Tell(Handle(), copied.error, host::MessageBoxIcon::Error);
        return;
    }
    Fill();
}

void CProjList::Delete()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    if (Ask(Handle(), L"選択されたプロジェクトを削除してよろしいですか？",
            host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    // Last row first: removing a row never moves one still to be treated.
    for (int row : rows) {
        const std::wstring name = m_list.ItemText(row, 0);
        if (name == m_text &&
            Ask(Handle(),
                host::Format(L"[%s]は現在表示中のプロジェクトです。\n本当に削除しますか？", name),
                host::MessageBoxIcon::Question) != host::kIdYes)
            continue;
        if (host::RemoveFile(wirebundle::PatternProjectPath(m_folder, name)) == host::Status::Ok) {
            (void)m_list.DeleteItem(row);
            continue;
        }
        if (Ask(Handle(),
                host::Format(L"ファイルの削除に失敗しました(%d)。処理を続けますか？",
                             host::LastSystemError()),
                host::MessageBoxIcon::Error) != host::kIdYes)
            return;
    }
}

void CProjList::SortBy(int column)
{
    // One direction for every column, toggled by each click: the first click sorts descending.
    m_descending = !m_descending;
    std::vector<std::array<std::wstring, 3>> rows;
    for (int row = 0; row < m_list.Count(); ++row)
        rows.push_back({m_list.ItemText(row, 0), m_list.ItemText(row, 1), m_list.ItemText(row, 2)});
    const auto key = static_cast<std::size_t>(std::clamp(column, 0, 2));
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return m_descending ? b[key] < a[key] : a[key] < b[key];  // by character code
    });
    (void)m_list.DeleteAllItems();
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t cell = 0; cell < 3; ++cell)
            (void)m_list.AddItem(static_cast<int>(row), static_cast<int>(cell), rows[row][cell]);
}

host::LResult CProjList::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify && m_build == wirebundle::BuildKind::Customer) {
        const auto* note = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
        if (note != nullptr && note->header.code == host::notify::kListColumnClick &&
            note->header.from == m_list.Handle()) {
            SortBy(note->subItem);
            return 0;
        }
    }
    if (m.id == kxcomn::kListDoubleClickMessage) {
        OnAccept();
        return 0;
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        if (m_build == wirebundle::BuildKind::Customer && control == list_ids::kCopy) {
            Copy();
            return 0;
        }
        if (m_build == wirebundle::BuildKind::Customer && control == list_ids::kDelete) {
            Delete();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
