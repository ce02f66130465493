#include "AddIn/KxLinkFile/dialogs/link_file_dialog.h"

#include "AddIn/KxLinkFile/app/link_state.h"
#include "AddIn/KxLinkFile/dialogs/dialog_common.h"
#include "AddIn/KxLinkFile/links/link_marks.h"
#include "AddIn/KxLinkFile/links/link_paths.h"
#include "AddIn/KxLinkFile/open/link_open.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxlinkfile {

namespace {

namespace dialogIds = link_dialog_ids;

void Show(host::WindowHandle control, bool shown)
{
    (void)control.Show(shown ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

}  // namespace

CLinkFileDlg::CLinkFileDlg(LinkDialogMode mode, host::ObjectId linkedEntity)
    : host::Dialog(LinkFileDialogTemplate(mode), nullptr),
      m_mode(mode),
      m_linkedEntity(linkedEntity)
{
}

bool CLinkFileDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    const bool reference = m_mode == LinkDialogMode::Reference;
    (void)m_list.Bind(Item(dialogIds::kList));
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    (void)m_list.InsertColumn(kNameColumn, L"ファイル名", host::kListColumnLeft, 250);
    (void)m_list.InsertColumn(kPathColumn, L"", host::kListColumnLeft, 0);
    if (reference)
        for (const LinkEntry& entry : LinkFileState::Get().links)
            AppendRow(entry);
    Show(Item(dialogIds::kRegister), !reference);
    Show(Item(dialogIds::kUpdate), reference);
    Show(Item(dialogIds::kOpenFile), reference);
    Show(Item(dialogIds::kCloseDrawing), reference);
    ApplyButtonRule();
    (void)Item(dialogIds::kCloseDrawing).Enable(false);
    if (reference && ConfigOn(kClosingKey))
        (void)host::Send(Item(dialogIds::kCloseDrawing), host::msg::kButtonSetCheck, 1);
    MoveToViewCorner(Handle());
    return true;
}

void CLinkFileDlg::ApplyButtonRule()
{
    const int rows = m_list.Count();
    (void)Item(dialogIds::kDelete).Enable(rows > 0);
    (void)Item(dialogIds::kUp).Enable(rows > 1);
    (void)Item(dialogIds::kDown).Enable(rows > 1);
}

void CLinkFileDlg::AppendRow(const LinkEntry& entry)
{
    const int row = m_list.InsertItem(m_list.Count(), entry.fileName);
    (void)m_list.SetItemText(row, kPathColumn, entry.relativePath);
}

LinkList CLinkFileDlg::Rows() const
{
    LinkList rows;
    for (int row = 0; row < m_list.Count(); ++row)
        rows.push_back({m_list.ItemText(row, kNameColumn), m_list.ItemText(row, kPathColumn)});
    return rows;
}

std::vector<int> CLinkFileDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, host::kListNextSelected); row >= 0;
         row = m_list.GetNextItem(row, host::kListNextSelected))
        rows.push_back(row);
    return rows;
}

void CLinkFileDlg::Warn(const std::wstring& text) const
{
    (void)host::ShowMessageBox(Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

void CLinkFileDlg::AddFiles()
{
    const std::wstring folder = DrawingFolder();
    const auto chosen = host::RunFileDialog({.folder = folder,
                                             .filter = L"すべてのファイル (*.*)|*.*||",
                                             .mustExist = true,
                                             .multiSelect = true});
    if (chosen) {
        const std::wstring& drawing = LinkFileState::Get().drawingPath;
        for (const std::wstring& chosenFile : *chosen) {
            const std::wstring file = WindowsFormOf(chosenFile);
            const std::wstring relative = MakeRelativePath(folder, file).value_or(L"");
            bool taken = false;
            for (int row = 0; row < m_list.Count() && !taken; ++row)
                taken = m_list.ItemText(row, kPathColumn) == relative;
            if (taken)
                Warn(host::Format(L"%s : 既に登録されています。", file));
            else if (!IsOnDrawingDrive(file, drawing) || relative.empty())
                Warn(host::Format(L"%s : カレント図面と同一ドライブに存在しません。", file));
            else
                AppendRow({FileNameOf(file), relative});
        }
    }
    ApplyButtonRule();
}

void CLinkFileDlg::DeleteRows()
{
    std::vector<int> rows = SelectedRows();
    std::sort(rows.rbegin(), rows.rend());  // the highest first: the others keep their places
    for (const int row : rows)
        (void)m_list.DeleteItem(row);
    ApplyButtonRule();
}

void CLinkFileDlg::MoveRows(bool up)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    if (rows.back() - rows.front() + 1 != static_cast<int>(rows.size())) {
        Warn(L"行の選択が不正です。");
        return;
    }
    if ((up && rows.front() == 0) || (!up && rows.back() == m_list.Count() - 1))
        return;
    // The row beside the run goes to its other end; the run moves one place with its selection.
    const int passed = up ? rows.front() - 1 : rows.back() + 1;
    const LinkEntry moved{m_list.ItemText(passed, kNameColumn),
                          m_list.ItemText(passed, kPathColumn)};
    (void)m_list.DeleteItem(passed);
    const int at = up ? rows.back() : rows.front();
    const int row = m_list.InsertItem(at, moved.fileName);
    (void)m_list.SetItemText(row, kPathColumn, moved.relativePath);
    (void)m_list.SetItemState(row, 0, host::kListStateSelected | host::kListStateFocused);
    const int lead = up ? rows.front() - 1 : rows.back() + 1;
    (void)m_list.SetItemState(lead, host::kListStateSelected | host::kListStateFocused,
                              host::kListStateSelected | host::kListStateFocused);
    (void)m_list.SetSelectionMark(lead);
    (void)m_list.EnsureVisible(lead);
    (void)m_list.Handle().TakeFocus();
}

void CLinkFileDlg::Register()
{
    LinkFileState::Get().links = Rows();
    if (LinkFileState::Get().links.empty()) {
        Warn(L"リンクファイル情報が設定されていません。");
        return;
    }
    StartCommand(L"KX_SAVE_FILE");
}

void CLinkFileDlg::Update()
{
    if (host::ShowMessageBox(Handle(), L"リンク情報を更新します。", L"",
                             host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return;
    LinkFileState::Get().links = Rows();
    (void)WriteLinkRecord(m_linkedEntity, LinkFileState::Get().links);
}

void CLinkFileDlg::OpenFile()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || rows.size() > 1) {
        Warn(rows.empty() ? L"ファイルが選択されていません。"
                          : L"複数のファイルが選択されています。");
        return;
    }
    std::wstring folder = DrawingFolder();
    if (!folder.empty())
        folder.pop_back();
    m_chosenFile = MakeAbsolutePath(folder, m_list.ItemText(rows.front(), kPathColumn));
    m_closeChoice = host::Send(Item(dialogIds::kCloseDrawing), host::msg::kButtonGetCheck) != 0;
    WriteConfigOn(kClosingKey, m_closeChoice);
    if (IsDrawingName(m_chosenFile)) {
        LinkFileState::Get().links = Rows();
        (void)WriteLinkRecord(m_linkedEntity, LinkFileState::Get().links);
        End(host::kIdOk);
        return;
    }
    (void)OpenOtherFile(m_chosenFile);
}

int CLinkFileDlg::ColumnAt(int row, int x) const
{
    const auto rect = m_list.ItemRect(row);
    if (!rect)
        return -1;
    int left = rect->left;
    for (int column = 0; column < m_list.ColumnCount(); ++column) {
        const int width = m_list.ColumnWidth(column);
        if (x >= left && x <= left + width && width > 0)
            return column;
        left += width;
    }
    return -1;
}

void CLinkFileDlg::ListClicked(bool doubleClick)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    const host::PointPx cursor = m_list.Handle().ToClient(host::CursorPos());
    const int column = ColumnAt(rows.front(), cursor.x);
    if (doubleClick) {
        if (column == kPathColumn)
            m_list.EditPath(rows.front());
        return;
    }
    if (column != kNameColumn)
        return;
    (void)Item(dialogIds::kCloseDrawing)
        .Enable(rows.size() < 2 && IsDrawingName(m_list.ItemText(rows.front(), kNameColumn)));
}

void CLinkFileDlg::OnAccept()
{
    if (m_mode == LinkDialogMode::Definition)
        Register();  // 登録; OK is ignored in reference mode, where 登録 is hidden
}

void CLinkFileDlg::OnDismiss()
{
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    End(host::kIdCancel);
}

host::LResult CLinkFileDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header->id == static_cast<std::uintptr_t>(dialogIds::kList) &&
            (header->code == host::notify::kClick || header->code == host::notify::kDoubleClick))
            ListClicked(header->code == host::notify::kDoubleClick);
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case dialogIds::kAdd:
                AddFiles();
                return 0;
            case dialogIds::kDelete:
                DeleteRows();
                return 0;
            case dialogIds::kUp:
                MoveRows(true);
                return 0;
            case dialogIds::kDown:
                MoveRows(false);
                return 0;
            case dialogIds::kUpdate:
                Update();
                return 0;
            case dialogIds::kOpenFile:
                OpenFile();
                return 0;
            case dialogIds::kRegister:
                OnAccept();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CLinkFileDlg::OnFinalDestroy()
{
    // Every way the dialog ends brings the launcher back; a reference takes its marks away.
    (void)ApiComn_sendCommand(L"KX_LINK_FILE", true, false, false);
    if (m_mode == LinkDialogMode::Reference)
        (void)EraseLinkMarks();
    if (m_freeWhenDestroyed)
        delete this;
}

void ShowDefinitionDialog()
{
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
    auto* dialog = new CLinkFileDlg(LinkDialogMode::Definition, {});
    dialog->FreeWhenDestroyed();
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;  // a refused window ran OnFinalDestroy, which freed the object
    RegisterAndShow(dialog->Handle());
}

}  // namespace kxlinkfile
