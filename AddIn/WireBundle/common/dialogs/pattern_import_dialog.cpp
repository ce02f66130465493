#include "AddIn/WireBundle/common/dialogs/pattern_import_dialog.h"

#include "AddIn/WireBundle/common/dialogs/combo_entries.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/common/files/project_list.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace {

using namespace host::style;
namespace import_ids = wirebundle::import_ids;

struct ImportColumn {
    const wchar_t* title;
    int widthPx;
    int format;
    const wchar_t* key;
};
constexpr ImportColumn kColumns[] = {
    {L"工事項目", 138, host::kListColumnLeft, L"KOUJI"},
    {L"系統番号", 70, host::kListColumnLeft, L"KEITOU"},
    {L"盤/負荷名称", 120, host::kListColumnLeft, L"BAN"},
    {L"配線ｻｲｽﾞ", 100, host::kListColumnLeft, L"HSIZE1"},
    {L"屋内", 60, host::kListColumnLeft, L"HSIZE2"},
    {L"屋外", 60, host::kListColumnLeft, L"HSIZE3"},
    {L"ﾗｯｸ上", 44, host::kListColumnCenter, L"ONRACK"},
    {L"備考", 116, host::kListColumnLeft, L"MEMO"},
};
constexpr std::size_t kRackColumn = 6;

std::wstring Numbered(const wchar_t* key, int n)
{
    return host::Format(L"%s-%03d", std::wstring(key), n);
}

host::StringList PatternNames(const std::filesystem::path& file)
{
    const host::ProfileSnapshot project(file);
    host::StringList names;
    for (int n = 1;; ++n) {
        std::wstring name = project.ReadString(L"PROJECT", Numbered(L"PATTERN", n), L"", 260);
        if (name.empty())
            return names;
        names.push_back(std::move(name));
    }
}

}  // namespace

namespace wirebundle {

host::DialogTemplate PatternImportTemplate()
{
    host::DialogTemplate t{.id = import_ids::kResource,
                           .caption = L"パターンデータの取込み",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 431, 157}};
    t.items.push_back({import_ids::kList,
                       L"ListView",
                       L"",
                       {6, 6, 425, 112},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    t.items.push_back({-1, L"Static", L"プロジェクト名", {6, 120, 60, 130}});
    t.items.push_back({import_ids::kProject,
                       L"ComboBox",
                       L"",
                       {62, 118, 200, 200},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({-1, L"Static", L"パターン", {206, 120, 240, 130}});
    t.items.push_back({import_ids::kPattern,
                       L"ComboBox",
                       L"",
                       {242, 118, 330, 200},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"取込",
                       {320, 138, 370, 152},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {375, 138, 425, 152}, kTabStop});
    return t;
}

std::vector<host::StringList> PatternRowsForImport(const std::filesystem::path& folder,
                                                   const std::wstring& project,
                                                   const std::wstring& pattern)
{
    const std::filesystem::path file = PatternProjectPath(folder, project);
    const host::StringList names = PatternNames(file);
    std::size_t number = 0;
    while (number < names.size() && names[number] != pattern)
        ++number;
    if (number == names.size())
        return {};
    const host::ProfileSnapshot snapshot(file);
    const std::wstring section = Numbered(L"PATTERN", static_cast<int>(number) + 1);
    std::vector<host::StringList> rows;
    for (int r = 1;; ++r) {
        host::StringList row;
        bool any = false;
        for (const ImportColumn& column : kColumns) {
            row.push_back(snapshot.ReadString(section, Numbered(column.key, r), L"", 260));
            any = any || !row.back().empty();
        }
        if (!any)
            return rows;
        // The rack flag reads as its integer: 1 is shown as a circle, anything else as nothing.
        row[kRackColumn] = host::WtoI(row[kRackColumn]) == 1 ? L"○" : L"";
        rows.push_back(std::move(row));
    }
}

}  // namespace wirebundle

CInsDataDlg::CInsDataDlg(std::filesystem::path folder, host::Window* owner)
    : host::Dialog(wirebundle::PatternImportTemplate(), owner),
      m_folder(std::move(folder)),
      m_owner(owner)
{
}

CInsDataDlg::~CInsDataDlg() = default;

bool CInsDataDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    if (m_list.Bind(Item(import_ids::kList))) {
        (void)m_list.SetExtendedStyle(kListViewExGridLines | kListViewExFullRowSelect);
        int index = 0;
        for (const ImportColumn& column : kColumns)
            (void)m_list.InsertColumn(index++, column.title, column.format, column.widthPx);
    }
    wirebundle::FillCombo(Item(import_ids::kProject), wirebundle::ProjectNames(m_folder, L".tpr"));
    ProjectChanged();
    if (m_owner != nullptr && m_owner->Handle().Exists()) {
        const host::RectPx owner = m_owner->Handle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        const int width = own.right - own.left, height = own.bottom - own.top;
        const int left = owner.left + ((owner.right - owner.left) - width) / 2;
        const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
        (void)Handle().Place({left, top, left + width, top + height});
    }
    return result;
}

std::wstring CInsDataDlg::Chosen(int control) const
{
    return wirebundle::SelectedComboText(Item(control));
}

void CInsDataDlg::ProjectChanged()
{
    const std::wstring project = Chosen(import_ids::kProject);
    if (project.empty())
        return;
    // A project without patterns empties the list too, so that 取込 hands over nothing of the
    // project chosen before.
    wirebundle::FillCombo(Item(import_ids::kPattern),
                          PatternNames(wirebundle::PatternProjectPath(m_folder, project)));
    PatternChanged();
}

void CInsDataDlg::PatternChanged()
{
    (void)m_list.DeleteAllItems();
    const std::wstring project = Chosen(import_ids::kProject);
    const std::wstring pattern = Chosen(import_ids::kPattern);
    if (project.empty() || pattern.empty())
        return;
    int row = 0;
    for (const host::StringList& texts :
         wirebundle::PatternRowsForImport(m_folder, project, pattern)) {
        for (std::size_t column = 0; column < texts.size(); ++column)
            (void)m_list.AddItem(row, static_cast<int>(column), texts[column]);
        ++row;
    }
}

void CInsDataDlg::OnAccept()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        for (int row = 0; row < m_list.Count(); ++row)
            rows.push_back(row);
    for (int row : rows) {
        host::StringList texts;
        for (std::size_t column = 0; column < std::size(kColumns); ++column)
            texts.push_back(m_list.ItemText(row, static_cast<int>(column)));
        m_result.push_back(std::move(texts));
    }
    End(host::kIdOk);
}

host::LResult CInsDataDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        if (control == import_ids::kProject) {
            ProjectChanged();
            return 0;
        }
        if (control == import_ids::kPattern) {
            PatternChanged();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
