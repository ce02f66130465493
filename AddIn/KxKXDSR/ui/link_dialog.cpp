// The load-symbol list window: its columns, the saved list of the project, the row store and the
// selected row its buttons hand to the commands, and the button states.
#include "AddIn/KxKXDSR/ui/link_dialog.h"

#include "AddIn/KxKXDSR/ui/link_window.h"
#include "AddIn/KxKXDSR/ui/saved_list.h"
#include "AddIn/KxKXDSR/workbook/panel_workbook.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/editor/command_line_window.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = link_ids;

constexpr int kCellCount = 4;
constexpr std::size_t kShownCharacters = 255;
constexpr wchar_t kEscapeChar = 0x1B;
constexpr wchar_t kWindowCaption[] = L"負荷記号付加";

struct Column {
    const wchar_t* title;
    int widthDivisor;  // of the list's client width
};
constexpr Column kColumns[kCellCount] = {
    {L"負荷記号", 6}, {L"負荷名称", 3}, {L"容量", 6}, {L"配線(仕様)", 3}};

kxdsr::LoadRow RowOf(const host::StringList& cells)
{
    const auto cell = [&](std::size_t i) { return i < cells.size() ? host::Trim(cells[i]) : L""; };
    return {cell(0), cell(1), cell(2), cell(3)};
}

}  // namespace

namespace kxdsr {

ListSettings MainPlugInListSettings()
{
    return {
        [] {
            std::wstring folder;
            return kxaddin::MainConfigData(L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", folder) ? folder
                                                                                 : std::wstring();
        },
        [] {
            std::wstring project;
            const auto get =
                kxaddin::MainExportAs<kxaddin::exports::GetProjectFn>(L"KXAddinGetProject");
            return get != nullptr && get(&project) == 0 ? project : std::wstring();
        },
        [] {
            std::wstring folder;
            return kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", folder) ? folder : std::wstring();
        }};
}

}  // namespace kxdsr

cKXDSR_LinkDlg::cKXDSR_LinkDlg(host::Window* parent, kxdsr::ListSettings place)
    : host::Dialog(LinkDialogTemplate(), parent), m_place(std::move(place))
{
}

cKXDSR_LinkDlg::~cKXDSR_LinkDlg() = default;

int cKXDSR_LinkDlg::Message(const wchar_t* text, host::MessageBoxIcon icon,
                            host::MessageBoxButtons buttons) const
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    return host::ShowMessageBox(Handle(), text, kWindowCaption, buttons, icon);
}

bool cKXDSR_LinkDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list.Bind(Item(ids::kList));
    // The untitled column goes in first, so that the titled ones push it to the end.
    (void)m_list.InsertColumn(0, L"", 500);
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    InitColumns();
    LoadSavedList();
    kxaddin::MoveToViewCorner(Handle());
    UpdateButtons();
    return true;
}

void cKXDSR_LinkDlg::InitColumns()
{
    const int width = m_list.Handle().ClientRect().right;
    for (int i = 0; i < kCellCount; ++i)
        (void)m_list.InsertColumn(i, kColumns[i].title, width / kColumns[i].widthDivisor);
}

void cKXDSR_LinkDlg::SetCell(int row, int column, const std::wstring& text)
{
    const std::wstring shown = text.substr(0, kShownCharacters);
    if (column == 0)
        (void)m_list.InsertItem(row, shown);
    else
        (void)m_list.SetItemText(row, column, shown);
}

void cKXDSR_LinkDlg::UpdateButtons()
{
    const bool rows = m_list.Count() > 0 && !m_list.ItemText(0, 0).empty();
    (void)Item(ids::kAutoSet).Enable(rows);
    (void)Item(ids::kSingleSet).Enable(rows);
}

void cKXDSR_LinkDlg::LoadSavedList()
{
    (void)m_list.DeleteAllItems();
    const auto path = kxdsr::SavedListPath(m_place.storeFolder(), m_place.project());
    if (!path)
        return;
    auto read = host::ReadTextFile(*path);
    if (!read)
        return;
    const host::StringList lines = host::Split(read->text, L"\n");
    int row = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::wstring line = host::TrimRight(lines[i], L"\r");
        if (line.empty() && i + 1 == lines.size())
            break;  // after the last line break
        line = kxcomn::DecodeTableEscapes(line);
        const host::StringList cells = kxdsr::SplitSavedLine(line);
        for (int k = 0; k < kCellCount; ++k)
            SetCell(row, k, cells[static_cast<std::size_t>(k)]);
        ++row;
    }
}

void cKXDSR_LinkDlg::SaveList()
{
    if (m_list.Count() == 0) {
        (void)Message(L"データがありません。", host::MessageBoxIcon::Error);
        return;
    }
    const std::wstring folder = m_place.storeFolder();
    const std::wstring project = folder.empty() ? std::wstring() : m_place.project();
    const auto path = kxdsr::SavedListPath(folder, project);
    if (!path) {
        (void)Message(L"プロジェクトが設定されていません。", host::MessageBoxIcon::Error);
        return;
    }
    std::vector<host::StringList> rows;
    for (int row = 0; row < m_list.Count(); ++row) {
        host::StringList cells;
        for (int k = 0; k < kCellCount; ++k)
            cells.push_back(m_list.ItemText(row, k));
        rows.push_back(std::move(cells));
    }
    if (host::WriteTextFile(*path, kxdsr::SavedListText(rows), host::TextEncoding::Cp932) !=
        host::Status::Ok) {
        (void)Message(L"ファイルのオープンに失敗しました", host::MessageBoxIcon::Information);
        return;
    }
    (void)Message(L"データを保存しました", host::MessageBoxIcon::Information);
}

void cKXDSR_LinkDlg::CollectRows()
{
    m_rows.clear();
    for (int row = 0; row < m_list.Count(); ++row) {
        host::StringList cells;
        for (int k = 0; k < kCellCount; ++k)
            cells.push_back(m_list.ItemText(row, k));
        m_rows.push_back(RowOf(cells));
    }
}

void cKXDSR_LinkDlg::TakeSelectedRow(int row)
{
    host::StringList cells;
    if (row >= 0)
        for (int k = 0; k < kCellCount; ++k)
            cells.push_back(m_list.ItemText(row, k));
    m_selected = RowOf(cells);
    m_hasSelected = true;
}

int cKXDSR_LinkDlg::LoadFromWorkbook()
{
    kxdsr::PanelDefinition definition;
    const kxdsr::DefinitionRead read =
        kxdsr::ReadDefinitionFile(m_place.systemFolder ? m_place.systemFolder() : L"", definition);
    if (read == kxdsr::DefinitionRead::Unreadable)
        (void)Message(L"定義ファイルを読み込めません。", host::MessageBoxIcon::Error);
    if (read != kxdsr::DefinitionRead::Valid) {
        (void)Message(L"定義ファイルが無効です。", host::MessageBoxIcon::Error);
        return -1;
    }
    host::FileDialogSpec spec;
    spec.extension = L".xls";
    spec.filter = kxdsr::kPanelBookFilter;
    spec.multiSelect = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen)
        return -1;
    const std::wstring path = chosen->empty() ? std::wstring() : chosen->front();
    std::vector<host::StringList> rows;
    const kxdsr::WorkbookFailure failure = kxdsr::ReadPanelRows(path, definition, rows);
    const bool replaced = failure == kxdsr::WorkbookFailure::None ||
                          failure == kxdsr::WorkbookFailure::CloseSheet ||
                          failure == kxdsr::WorkbookFailure::Close;
    if (replaced) {
        (void)m_list.DeleteAllItems();
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t k = 0; k < rows[row].size(); ++k)
                SetCell(static_cast<int>(row), static_cast<int>(k), rows[row][k]);
    }
    if (failure != kxdsr::WorkbookFailure::None) {
        (void)Message(kxdsr::FailureText(failure), host::MessageBoxIcon::Error);
        return -1;
    }
    return 0;
}

void cKXDSR_LinkDlg::OnButton(int id)
{
    switch (id) {
        case ids::kAutoSet:
            CollectRows();
            (void)ApiComn_sendCommand(L"KX_DSR_LINKALLSET", true, false, true);
            return;
        case ids::kSingleSet:
            TakeSelectedRow(m_list.GetNextItem(-1, host::kListNextSelected));
            (void)ApiComn_sendCommand(L"KX_DSR_LINKSET", true, false, true);
            return;
        case ids::kReadBook:
            if (Message(L"現在のデータをクリアし、\nファイルからデータを読み込みます。\nよろしいで"
                        L"すか？",
                        host::MessageBoxIcon::Question,
                        host::MessageBoxButtons::YesNo) == host::kIdYes &&
                LoadFromWorkbook() == 0)
                UpdateButtons();
            return;
        case ids::kEraseNotes:
            (void)ApiComn_sendCommand(L"KX_DSR_LINKERASE", true, false, true);
            return;
        case ids::kSaveList:
            SaveList();
            return;
        default:
            return;
    }
}

void cKXDSR_LinkDlg::OnDismiss()
{
    if (!Handle().Exists() || Handle().IsBeingDestroyed())
        return;
    // A command still waiting for input is cancelled, as two Escapes typed on the command line.
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    for (int i = 0; i < 2; ++i)
        (void)host::Post(line, host::msg::kChar, static_cast<host::WParam>(kEscapeChar), 0);
    (void)Handle().Destroy();
}

host::LResult cKXDSR_LinkDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kClose) {
        OnDismiss();
        return 0;
    }
    if (m.id == host::msg::kDestroy) {
        kxdsr::ForgetLinkWindow(this);
        return host::Dialog::OnMessage(m);
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= ids::kAutoSet && id <= ids::kSaveList && id != ids::kList) {
            OnButton(id);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
