// The drawing registration dialog: its start (connection, settings, lists, viewer), the file list
// buttons and the kind change. The preview is in touroku_preview.cpp, the run in
// commands/registration_run.cpp.
#include "AddIn/KXPlant/ui/touroku_dlg.h"

#include "AddIn/KXPlant/app/strings.h"
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/connection_settings.h"
#include "AddIn/KXPlant/ui/ex_list_messages.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/drawing_viewer.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

using namespace kxplant::touroku;

constexpr int kFileColumn = 0;
constexpr int kKindColumn = 1;
constexpr wchar_t kManagementSection[] = L"図面管理";
constexpr wchar_t kManagementKey[] = L"Folder";
// The code tables: table id and field of the facility and of the drawing kind.
constexpr int kDrawingTableId = 1;
constexpr wchar_t kFacilityField[] = L"F002";
constexpr int kKindTableId = 3;
constexpr wchar_t kKindField[] = L"F005";

// Every doubled backslash made single, as a path chosen in the file dialog is listed.
std::wstring SingleBackslashes(std::wstring path)
{
    for (std::size_t at = path.find(L"\\\\"); at != std::wstring::npos; at = path.find(L"\\\\", at))
        path.erase(at, 1);
    return path;
}

}  // namespace

namespace kxplant::touroku {

bool FmDb_IsViewableFile(const std::wstring& path)
{
    static constexpr const wchar_t* kViewable[] = {L"BMP", L"JPG", L"JPEG", L"TIFF", L"TIF", L"DXF",
                                                   L"DWG", L"JWC", L"JWK",  L"SFC",  L"P21"};
    const std::size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return false;
    const std::wstring extension = path.substr(dot + 1);
    return std::any_of(std::begin(kViewable), std::end(kViewable),
                       [&](const wchar_t* known) { return host::EqualCaseless(extension, known); });
}

}  // namespace kxplant::touroku

CTourokuDlg::CTourokuDlg() : host::Dialog(TourokuTemplate()) {}

CTourokuDlg::~CTourokuDlg()
{
    if (m_database)
        m_database->Close();
}

bool CTourokuDlg::ConnectAndReadSettings()
{
    m_database = std::make_unique<CAdoDatabase>();
    const kxplant::db::ConnectionSettings settings = kxplant::db::ReadConnectionSettings();
    if (!kxplant::db::AreValid(settings)) {
        (void)host::ShowMessageBox(Handle(), kxplant::db::kInvalidSettingsText, kErrorCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        m_database.reset();
        return false;
    }
    if (!m_database->IsOpen() &&
        kxplant::db::OpenWithSettings(*m_database, settings, kErrorCaption, true) != 0) {
        (void)host::ShowMessageBox(Handle(), kCannotConnect, kSystemErrorCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    m_managementFolder = KxComn_GetEnv(KXCE_INIFILE.c_str(), kManagementSection, kManagementKey);
    if (m_managementFolder.empty()) {
        (void)host::ShowMessageBox(Handle(), kNoManagementFolder, kSystemErrorCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    return true;
}

bool CTourokuDlg::OnInit()
{
    if (!m_list.Bind(Item(kFileList)) || !m_previewBox.Bind(Item(kPreviewBox)) ||
        !m_progress.Bind(Item(kProgressBar)) || !m_facilityBox.Bind(Item(kFacilityBox)) ||
        !m_kindBox.Bind(Item(kKindBox)) || !ConnectAndReadSettings()) {
        End(host::kIdCancel);
        return true;
    }
    SetUpList();
    (void)Item(kProgressText).Show(host::ShowCommand::Hide);
    (void)m_progress.Handle().Show(host::ShowCommand::Hide);
    FillFacilities();
    FillKinds();
    CreateViewer();
    m_previewBox.SetCheck(host::kChecked);
    return host::Dialog::OnInit();
}

void CTourokuDlg::SetUpList()
{
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    (void)m_list.InsertColumn(kFileColumn, L"ﾌｧｲﾙ名", host::kListColumnLeft, 255);
    (void)m_list.InsertColumn(kKindColumn, L"種類", host::kListColumnCenter, 100);
    m_list.SetReadOnlyColumn(kFileColumn, true);
    m_list.SetComboColumn(kKindColumn, true);
}

void CTourokuDlg::FillFacilities()
{
    const std::wstring table =
        FmDb_GetCodeTableName(m_database.get(), kDrawingTableId, kFacilityField);
    if (table.empty())
        return;
    host::StringList rows;
    const int count =
        FmDb_Select(m_database.get(), table, {L"code", L"name"}, rows, {}, {}, L"AND");
    for (int i = 0; i + 1 < count; i += 2) {
        m_facilityCodes.push_back(
            static_cast<unsigned>(host::WtoI(rows[static_cast<std::size_t>(i)])));
        (void)m_facilityBox.AddString(rows[static_cast<std::size_t>(i) + 1]);
    }
}

void CTourokuDlg::FillKinds()
{
    const std::wstring table = FmDb_GetCodeTableName(m_database.get(), kKindTableId, kKindField);
    if (table.empty())
        return;
    host::StringList rows;
    const int count =
        FmDb_Select(m_database.get(), table, {L"name", L"code"}, rows, {}, {}, L"AND");
    for (int i = 0; i + 1 < count; i += 2) {
        (void)m_kindBox.AddString(rows[static_cast<std::size_t>(i)]);
        m_kindNames.push_back(rows[static_cast<std::size_t>(i)]);
        m_kindCodes.push_back(
            static_cast<unsigned>(host::WtoI(rows[static_cast<std::size_t>(i) + 1])));
    }
}

void CTourokuDlg::AddFiles()
{
    host::FileDialogSpec spec;
    spec.filter = kFileFilter;
    spec.mustExist = true;
    spec.multiSelect = true;
    const std::optional<host::StringList> chosen = host::RunFileDialog(spec);
    if (!chosen)
        return;
    for (const std::wstring& path : *chosen)
        AddPath(SingleBackslashes(path));
}

void CTourokuDlg::AddPath(std::wstring path)
{
    if (std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end()) {
        const std::wstring text = host::Format(kAlreadyListed, path);
        host::Print(text);
        (void)host::ShowMessageBox(Handle(), text, kxplant::kCaption);
        return;
    }
    // The host's paths may use either separator.
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    m_paths.push_back(std::move(path));
    const int row = m_list.InsertListItem(m_fileCount, kFileColumn, name);
    (void)m_list.InsertListItem(row, kKindColumn, L"");
    ++m_fileCount;
}

void CTourokuDlg::RemoveSelected()
{
    const int before = m_fileCount;
    for (int row = m_list.Count() - 1; row >= 0; --row) {
        if (m_list.ItemState(row, host::kListStateSelected) == 0)
            continue;
        (void)m_list.DeleteItem(row);
        m_paths.erase(m_paths.begin() + row);
        --m_fileCount;
    }
    if (m_fileCount != before) {
        m_currentRow = -1;
        m_list.SetCurrentRow(-1);
    }
    if (m_list.Count() == 0) {
        ShowOrHideViewer();
        Handle().Invalidate();
    }
}

void CTourokuDlg::RemoveAll()
{
    (void)m_list.DeleteAllItems();
    m_paths.clear();
    m_fileCount = 0;
    m_currentRow = -1;
    m_list.SetCurrentRow(-1);
    ShowOrHideViewer();
    Handle().Invalidate();
}

void CTourokuDlg::ApplyKind()
{
    const int chosen = m_kindBox.Selection();
    if (chosen < 0)
        return;
    const std::wstring kind = m_kindBox.ItemText(chosen);
    const auto ticked = [this](int id) {
        return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
    };
    const bool everyRow = ticked(kAllRows);
    if (!everyRow && !ticked(kSelectedRows))
        return;
    const wchar_t* question = everyRow ? kChangeAllKinds : kChangeSelectedKinds;
    if (host::ShowMessageBox(Handle(), host::Format(question, kind), kxplant::kCaption,
                             host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Question) != host::kIdOk)
        return;
    for (int row = 0; row < m_list.Count(); ++row)
        if (everyRow || m_list.ItemState(row, host::kListStateSelected) != 0)
            (void)m_list.SetItemText(row, kKindColumn, kind);
    (void)host::Send(Item(everyRow ? kAllRows : kSelectedRows), host::msg::kButtonSetCheck,
                     host::kUnchecked);
    (void)m_kindBox.SetSelection(-1);
}

host::LResult CTourokuDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case kAddFiles:
                AddFiles();
                return 0;
            case kRemoveSelected:
                RemoveSelected();
                return 0;
            case kRemoveAll:
                RemoveAll();
                return 0;
            case kApplyKind:
                ApplyKind();
                return 0;
            case kPreviewBox:
                ShowOrHideViewer();
                Handle().Invalidate();
                return 0;
            case kRegister:
                Register();
                return 0;
            default:
                break;
        }
    }
    if (m.id == kxplant::kListRowChangedMessage && static_cast<int>(m.wParam) == kFileList) {
        const int row = static_cast<int>(m.lParam);
        if (row >= 0 && row != m_currentRow) {
            m_currentRow = row;
            PreviewRow(row);
        }
        return 0;
    }
    if (m.id == kxplant::kListChoicesMessage && m.wParam != 0) {
        const auto* cell = host::PointerFromParam<const kxplant::ExListCellRef>(m.wParam);
        if (cell->controlId == kFileList) {
            auto* choices = host::PointerFromParam<host::StringList>(m.lParam);
            choices->insert(choices->end(), m_kindNames.begin(), m_kindNames.end());
        }
        return 0;
    }
    if (m.id == host::msg::kPaint) {
        Paint(m);
        return 0;
    }
    if (m.id == host::msg::kDrawItem && m.lParam != 0 &&
        PaintPreviewArea(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam)))
        return 1;
    return host::Dialog::OnMessage(m);
}
