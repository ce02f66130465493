// The flag-mark page CHataDlg: the settings of section 旗上げ and the attribute lists of the
// classes, edited row by row; moving a row moves its id with it.
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/ui/annotation_dialog.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/db/entities/arrowhead_names.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"

namespace {

namespace aids = kxwater::annotation_ids;
constexpr int kColumnWidthPx = 132;

void Report(const wchar_t* text, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, L"", host::MessageBoxButtons::Ok, icon);
}

void Refuse(const wchar_t* text)
{
    Report(text, host::MessageBoxIcon::Error);
}

}  // namespace

CHataDlg::CHataDlg()
    : host::Dialog(kxwater::FlagPageTemplate()),
      m_list(std::make_unique<CListCtrlEx>()),
      m_titles(kxwater::AttributeTitles::Read())
{
}

CHataDlg::~CHataDlg() = default;

bool CHataDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    using kxwater::kFlagSection;
    using kxwater::WaterSetting;
    std::wstring separator = L" ";
    (void)WaterSetting(kFlagSection, L"区切り記号", separator);

    (void)m_colors.Bind(Item(aids::kColor));
    m_colors.FillColors();
    (void)m_colors.SetSelection(host::WtoI(WaterSetting(kFlagSection, L"色")) + 1);
    (void)m_arrows.Bind(Item(aids::kArrow));
    m_arrows.FillArrowHeads();
    (void)m_arrows.SelectArrowHead(WaterSetting(kFlagSection, L"矢印"));
    (void)m_arrows.RemoveArrowHead(host::arrowhead::kUserArrowheadName);

    (void)Item(aids::kTextHeight).SetText(WaterSetting(kFlagSection, L"文字高さ"));
    (void)Item(aids::kLeaderAngle).SetText(WaterSetting(kFlagSection, L"引出し角"));
    (void)Item(aids::kLeaderLength).SetText(WaterSetting(kFlagSection, L"引出し長"));
    (void)Item(aids::kSeparator).SetText(separator);
    (void)Item(aids::kArrowSize).SetText(WaterSetting(kFlagSection, L"矢印サイズ"));

    (void)m_list->Bind(Item(aids::kAttributes));
    (void)m_list->InsertColumn(0, L"属性値", host::kListColumnLeft, kColumnWidthPx);
    (void)m_list->SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                   host::style::kListViewExGridLines);

    (void)m_titleBox.Bind(Item(aids::kTitles));
    for (const std::wstring& title : m_titles.Titles())
        (void)m_titleBox.AddString(title);
    (void)m_titleBox.SetSelection(0);
    (void)m_classBox.Bind(Item(aids::kClass));
    for (const wchar_t* key : kxwater::kPageClassKeys)
        (void)m_classBox.AddString(key);
    (void)m_classBox.SetSelection(0);

    for (std::size_t i = 0; i < kxwater::kPageClassKeys.size(); ++i)
        m_classIds[i] = kxwater::ClassIdsOf(WaterSetting(kFlagSection, kxwater::kPageClassKeys[i]));
    FillList();
    for (int id : {host::kIdOk, host::kIdCancel}) {
        (void)Item(id).Show(host::ShowCommand::Hide);
        (void)Item(id).Enable(false);
    }
    return true;
}

int CHataDlg::ClassIndex() const
{
    const int index = m_classBox.Selection();
    return index < 0 ? 0 : index;
}

const host::StringList& CHataDlg::ClassIds(int classIndex) const
{
    return m_classIds.at(static_cast<std::size_t>(classIndex));
}

std::wstring CHataDlg::ItemText(int id) const
{
    return Item(id).Text();
}

int CHataDlg::SelectedRow() const
{
    std::vector<int> rows;
    (void)m_list->GetSelected(rows);
    return rows.empty() ? -1 : rows.front();
}

void CHataDlg::SelectRow(int row)
{
    (void)m_list->SetItemState(-1, 0, host::kListStateSelected | host::kListStateFocused);
    (void)m_list->SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                               host::kListStateSelected | host::kListStateFocused);
    (void)m_list->EnsureVisible(row);
}

void CHataDlg::FillList()
{
    (void)m_list->DeleteAllItems();
    int row = 0;
    for (const std::wstring& id : ClassIds(ClassIndex()))
        (void)m_list->AddItem(row++, 0, m_titles.IdToTitle(id));
}

void CHataDlg::ChangeClass()
{
    FillList();
}

void CHataDlg::MoveSelected(int step)
{
    const int row = SelectedRow();
    if (row < 0) {
        Refuse(L"選択されていません。");
        return;
    }
    // The ids move with their rows, so an id without title is written back as it was.
    if (!kxwater::MoveClassRow(m_classIds[static_cast<std::size_t>(ClassIndex())], row, step))
        return;
    const int other = row + step;
    for (int column = 0; column < m_list->ColumnCount(); ++column) {
        const std::wstring mine = m_list->ItemText(row, column);
        (void)m_list->SetItemText(row, column, m_list->ItemText(other, column));
        (void)m_list->SetItemText(other, column, mine);
    }
    SelectRow(other);
}

void CHataDlg::AddSelectedTitle()
{
    const int titleIndex = m_titleBox.Selection();
    if (titleIndex < 0)
        return;
    const std::wstring title = m_titles.Titles().at(static_cast<std::size_t>(titleIndex));
    for (int row = 0; row < m_list->Count(); ++row)
        if (m_list->ItemText(row, 0) == title) {
            Refuse(L"既に登録されています。");
            return;
        }
    m_classIds[static_cast<std::size_t>(ClassIndex())].push_back(m_titles.IdAt(titleIndex));
    (void)m_list->AddItem(m_list->Count(), 0, title);
}

void CHataDlg::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0) {
        Refuse(L"選択されていません。");
        return;
    }
    host::StringList& list = m_classIds[static_cast<std::size_t>(ClassIndex())];
    if (row < static_cast<int>(list.size()))
        list.erase(list.begin() + row);
    (void)m_list->DeleteItem(row);
}

void CHataDlg::EditSelected()
{
    const int row = SelectedRow();
    if (row < 0) {
        Refuse(L"選択されていません。");
        return;
    }
    const int titleIndex = m_titleBox.Selection();
    if (titleIndex < 0)
        return;
    const std::wstring title = m_titles.Titles().at(static_cast<std::size_t>(titleIndex));
    for (int other = 0; other < m_list->Count(); ++other)
        if (m_list->ItemText(other, 0) == title) {
            Refuse(L"既に登録されています。");
            return;
        }
    host::StringList& list = m_classIds[static_cast<std::size_t>(ClassIndex())];
    if (row < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(row)] = m_titles.IdAt(titleIndex);
    (void)m_list->SetItemText(row, 0, title);
}

void CHataDlg::Save()
{
    if (kxwater::Water_SaveFlagMarkSettings(*this))
        Report(L"旗上げ環境を設定しました。", host::MessageBoxIcon::Information);
    else
        Report(L"旗上げ環境の設定に失敗しました。", host::MessageBoxIcon::Error);
}

host::LResult CHataDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id == aids::kClass && code == host::notify::kComboSelChange) {
            ChangeClass();
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case aids::kUp:
                    MoveSelected(-1);
                    return 0;
                case aids::kDown:
                    MoveSelected(1);
                    return 0;
                case aids::kAdd:
                    AddSelectedTitle();
                    return 0;
                case aids::kDelete:
                    DeleteSelected();
                    return 0;
                case aids::kEdit:
                    EditSelected();
                    return 0;
                case host::kIdOk:
                    Save();
                    return 0;
                default:
                    break;
            }
        }
    }
    if (m.id == host::msg::kNotify) {
        const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
        if (change != nullptr && change->header.from == Item(aids::kAttributes) &&
            change->header.code == host::notify::kListItemChanged &&
            (change->newState & host::kListStateSelected) != 0 && change->item >= 0) {
            const std::wstring text = m_list->ItemText(change->item, 0);
            for (int row = 0; row < m_titleBox.Count(); ++row)
                if (m_titleBox.ItemText(row) == text) {
                    (void)m_titleBox.SetSelection(row);
                    break;
                }
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
