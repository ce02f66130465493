#include "AddIn/KXOStdInfo/ui/takeoff_check_dialog.h"

#include "AddIn/KXOStdInfo/takeoff/output.h"
#include "AddIn/KXOStdInfo/ui/dialog_items.h"
#include "AddIn/KXOStdInfo/ui/file_out_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/view_corner.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

namespace kxostd {

namespace {

namespace ids = takeoff_ids;

constexpr std::array<int, 6> kComboIds = {ids::kMember, ids::kUse,       ids::kConstruction,
                                          ids::kSupply, ids::kNightWork, ids::kLining};
// The list column each combo shows and edits: member, then the five codes.
constexpr std::array<int, 6> kComboColumns = {5, 18, 19, 20, 21, 22};
constexpr int kCinetColumn = 17;
constexpr int kTextLimit = 259;
// The code list each of combos 2301 to 2305 offers.
constexpr std::array<const wchar_t*, 5> kComboCodeLists = {L"SC01", L"SC03", L"SC04", L"SC05",
                                                           L"SC06"};
// Each column's width is the list's width at opening divided by its figure.
constexpr std::array<int, kTakeoffColumnCount> kWidthDivisors = {
    13, 9, 11, 16, 20, 6, 15, 15, 15, 15, 15, 15, 15, 15, 26, 26, 15, 10, 20, 20, 20, 20, 20};

}  // namespace

host::DialogTemplate TakeoffCheckTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"標準図拾い確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 579, 432}};
    const unsigned combo = kComboDropDown | kVScroll | kTabStop;
    t.items = {
        Item(ids::kList, L"ListView", L"", 7, 7, 565, 330,
             kListViewReport | kListViewShowSelAlways | kBorder | kTabStop),
        Label(L"部材", 7, 345, 40, 8),
        Item(ids::kMember, L"ComboBox", L"", 50, 343, 160, 120, combo),
        Label(L"CI-NETｺｰﾄﾞ", 220, 345, 50, 8),
        Item(ids::kCinetCode, L"Edit", L"", 275, 343, 110, 12,
             kEditAutoHScroll | kBorder | kTabStop),
        Label(L"用途ｺｰﾄﾞ", 7, 365, 40, 8),
        Item(ids::kUse, L"ComboBox", L"", 50, 363, 100, 120, combo),
        Label(L"施工ｺｰﾄﾞ", 160, 365, 40, 8),
        Item(ids::kConstruction, L"ComboBox", L"", 200, 363, 100, 120, combo),
        Label(L"支給区分", 310, 365, 40, 8),
        Item(ids::kSupply, L"ComboBox", L"", 350, 363, 100, 120, combo),
        Label(L"夜間区分", 7, 385, 40, 8),
        Item(ids::kNightWork, L"ComboBox", L"", 50, 383, 100, 120, combo),
        Label(L"内張区分", 160, 385, 40, 8),
        Item(ids::kLining, L"ComboBox", L"", 200, 383, 100, 120, combo),
        Item(ids::kFileOutput, L"Button", L"ﾌｧｲﾙ 出力", 7, 410, 60, 14, kButtonPush | kTabStop),
        Item(host::kIdOk, L"Button", L"登録", 450, 410, 55, 14, kButtonDefaultPush | kTabStop),
        Item(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 515, 410, 55, 14, kButtonPush | kTabStop),
    };
    return t;
}

}  // namespace kxostd

CCollectInfJob::CCollectInfJob() : host::Dialog(kxostd::TakeoffCheckTemplate(), nullptr) {}

CCollectInfJob::~CCollectInfJob() = default;

int CCollectInfJob::DoModal(const host::ObjectIdList& sheetNoTexts)
{
    m_sheetNoTexts = sheetNoTexts;
    return RunModal();
}

bool CCollectInfJob::OnInit()
{
    using namespace kxostd;
    (void)host::Dialog::OnInit();
    kxaddin::MoveToViewCorner(Handle());
    (void)m_list.Bind(Item(takeoff_ids::kList));
    for (std::size_t i = 0; i < m_combos.size(); ++i)
        (void)m_combos[i].Bind(Item(kComboIds[i]));
    m_tables.folders = TakeoffFoldersOf(kxaddin::State().settingsFile);
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    InsertTakeoffColumns(m_list);
    const int width = m_list.Handle().ClientRect().Width();
    for (int column = 0; column < kTakeoffColumnCount; ++column)
        (void)m_list.SetColumnWidth(column, width / kWidthDivisors[column]);

    m_rows.CollectRows(m_sheetNoTexts);
    if (m_rows.Entries().empty()) {
        (void)host::ShowMessageBox(Handle(), kNoInformationMessage, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        End(0);
        return true;
    }
    m_tables = LoadCodeTables(m_tables.folders);
    m_rows.FillList(m_list, ListValuesFrom(m_tables));
    m_rows.RowsFromList(m_list);

    (void)m_list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    m_current = m_list.Count() > 0 ? 0 : -1;
    for (std::size_t i = 1; i < m_combos.size(); ++i) {
        m_combos[i].ResetContent();
        for (const std::wstring& text : CodeComboItems(m_tables, kComboCodeLists[i - 1]))
            (void)m_combos[i].AddString(text);
    }
    ShowLine(m_current);
    return true;
}

void CCollectInfJob::FillMemberCombo(int line)
{
    kxostd::TakeoffRow* row = m_rows.RowOfLine(line);
    if (row == nullptr)
        return;
    kxostd::TakeoffLine texts;
    for (int column = 0; column < kxostd::kTakeoffColumnCount; ++column)
        texts[column] = m_list.ItemText(line, column);
    kxostd::MemberChoices choices = kxostd::MemberChoicesOf(m_tables, texts, *row);
    m_memberList = std::move(choices.list);
    m_combos[0].ResetContent();
    for (const std::wstring& item : choices.items)
        (void)m_combos[0].AddString(item);
    (void)m_list.SetItemText(line, 5, texts[5]);
}

void CCollectInfJob::ShowLine(int line)
{
    using namespace kxostd;
    if (line < 0)
        return;
    FillMemberCombo(line);
    (void)Item(takeoff_ids::kCinetCode)
        .SetText(m_list.ItemText(line, kCinetColumn).substr(0, kTextLimit));
    for (std::size_t i = 0; i < m_combos.size(); ++i)
        (void)m_combos[i].Handle().SetText(
            m_list.ItemText(line, kComboColumns[i]).substr(0, kTextLimit));
}

void CCollectInfJob::OnSelection()
{
    m_current = m_list.GetNextItem(-1, host::kListNextSelected);
    ShowLine(m_current);
}

void CCollectInfJob::OnFileOutput()
{
    using namespace kxostd;
    m_rows.RowsFromList(m_list);
    CFileOutDlg dialog(m_tables.folders.stdFolder, this);
    if (dialog.RunModal() != host::kIdOk)
        return;
    (void)WriteTakeoffFile(m_rows.Entries(), m_tables, dialog.m_choice, Handle());
}

void CCollectInfJob::OnAccept()
{
    m_rows.RowsFromList(m_list);
    if (const auto refusal = m_rows.WriteBackRows())
        (void)host::ShowMessageBox(Handle(), *refusal, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
    m_rows.FreeRows();
    End(host::kIdOk);
}

void CCollectInfJob::OnDismiss()
{
    const int answer =
        host::ShowMessageBox(Handle(), kxostd::kDiscardQuestion, L"",
                             host::MessageBoxButtons::OkCancel, host::MessageBoxIcon::None, 1);
    if (answer != host::kIdOk)
        return;
    m_rows.FreeRows();
    End(host::kIdCancel);
}

host::LResult CCollectInfJob::OnMessage(host::Message& m)
{
    using namespace kxostd;
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->id == takeoff_ids::kList &&
            (header->code == host::notify::kClick ||
             header->code == host::notify::kListItemChanged))
            OnSelection();
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id == takeoff_ids::kMember && m_current >= 0 &&
            (code == host::notify::kComboSelChange || code == host::notify::kComboEditChange)) {
            TakeoffLine texts;
            for (int column = 0; column < kTakeoffColumnCount; ++column)
                texts[column] = m_list.ItemText(m_current, column);
            const std::wstring member = code == host::notify::kComboSelChange
                                            ? m_combos[0].ItemText(m_combos[0].Selection())
                                            : m_combos[0].Handle().Text();
            std::optional<std::wstring> shown =
                code == host::notify::kComboSelChange
                    ? std::optional<std::wstring>(
                          ChooseMember(m_tables, m_memberList, member, texts))
                    : TypeMember(m_tables, m_memberList, member, texts);
            for (int column = 0; column < kTakeoffColumnCount; ++column)
                (void)m_list.SetItemText(m_current, column, texts[column]);
            if (shown)
                (void)Item(takeoff_ids::kCinetCode).SetText(*shown);
        }
        for (std::size_t i = 1; i < m_combos.size(); ++i)
            if (id == kComboIds[i] && m_current >= 0 &&
                (code == host::notify::kComboSelChange || code == host::notify::kComboEditChange)) {
                const std::wstring text = code == host::notify::kComboSelChange
                                              ? m_combos[i].ItemText(m_combos[i].Selection())
                                              : m_combos[i].Handle().Text();
                (void)m_list.SetItemText(m_current, kComboColumns[i], text);
            }
        m_current = m_list.GetNextItem(-1, host::kListNextSelected);
        if (id == takeoff_ids::kCinetCode && code == host::notify::kEditChange && m_current >= 0)
            (void)m_list.SetItemText(m_current, kCinetColumn, Item(takeoff_ids::kCinetCode).Text());
        if (id == takeoff_ids::kFileOutput && code == host::notify::kButtonClicked) {
            OnFileOutput();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
