/*
 * Lets the user collect the files of a batch and hands them over through the shared ExchangeState.
 * A search fills BatchFileList and ShowRows mirrors it in the list control; removing rows or
 * converting a selection reads the paths back from the first column and stores a new list. Both
 * conversion buttons end in ConfirmAndEnd, which stores the save location, asks for confirmation
 * and closes the dialog with OK. BatchDirection must be set before the dialog opens, since it
 * decides the file type, the texts and whether a DXF version is offered.
 */
#include "AddIn/KXCeq/ui/file_list_dialog.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/ui/small_dialogs.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/window_centring.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace kxceq {

namespace {

namespace fs = std::filesystem;
namespace fids = file_list_ids;
using namespace host::style;

// The order is part of the contract: OnMessage stores the picked index plus one in DxfOutVersion,
// so the AutoCAD 2000 entry at index 2 is stored as 3. Reordering the names would change what a
// choice means.
constexpr const wchar_t* kVersionNames[] = {L"AutoCAD 2007 DXF", L"AutoCAD 2004/LT2004 DXF",
                                            L"AutoCAD 2000/LT2000 DXF", L"AutoCAD R12/LT2 DXF"};

host::DialogTemplate FileListTemplate()
{
    host::DialogTemplate t{.id = fids::kDialog,
                           .caption = L"ﾌｧｲﾙ一覧",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 399, 223}};
    // Converts position and size to the corner rectangle the template stores, so the remove button
    // at 7, 184 with size 47 by 13 ends at 54, 197.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) { t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style}); };
    add(-1, L"Static", L"検索ﾌｫﾙﾀﾞ", 7, 9, 36, 9, 0);
    add(fids::kSearchFolder, L"Edit", L"", 50, 7, 289, 12, kBorder | kTabStop);
    add(fids::kBrowseSearch, L"Button", L"参照", 344, 7, 47, 13, kTabStop);
    add(fids::kSearch, L"Button", L"再検索", 344, 23, 47, 13, kTabStop);
    add(-1, L"Static", L"ﾌｧｲﾙﾀｲﾌﾟ", 7, 25, 41, 9, 0);
    add(fids::kDwgBox, L"Button", L"DWG", 49, 24, 32, 12, kButtonAutoCheckBox | kTabStop);
    add(fids::kCeqBox, L"Button", L"CEQ", 97, 24, 32, 12, kButtonAutoCheckBox | kTabStop);
    add(fids::kSubFolders, L"Button", L"ｻﾌﾞﾌｫﾙﾀﾞの検索", 269, 25, 69, 9, kButtonAutoCheckBox | kTabStop);
    add(fids::kList, L"ListView", L"", 7, 39, 385, 140,
        host::style::kListViewReport | host::style::kListViewShowSelAlways | kBorder | kTabStop);
    add(fids::kRemove, L"Button", L"削除", 7, 184, 47, 13, kTabStop);
    add(fids::kSaveToFolder, L"Button", L"保存場所", 66, 186, 48, 10, kButtonAutoCheckBox | kTabStop);
    add(fids::kSaveFolder, L"Edit", L"", 114, 185, 224, 12, kBorder | kTabStop);
    add(fids::kBrowseSave, L"Button", L"参照", 344, 184, 47, 13, kTabStop);
    add(fids::kVersionLabel, L"Static", L"DXFバージョン：", 10, 205, 48, 8, 0);
    // The height of 63 includes the dropped list, as the platform expects for a combo box; the
    // closed field is much lower.
    add(fids::kVersion, L"ComboBox", L"", 59, 203, 128, 63,
        host::style::kComboDropList | kVScroll | kTabStop);
    add(fids::kConvertAll, L"Button", L"一括変換", 196, 202, 59, 14, kTabStop);
    add(fids::kConvertSelected, L"Button", L"選択変換", 264, 202, 59, 14, kTabStop);
    add(host::kIdCancel, L"Button", L"キャンセル", 332, 202, 59, 14, kTabStop);
    return t;
}

// "a.b.dwg" gives "dwg" and "plan." gives an empty text. A name without a dot is returned whole,
// so a file called just "dwg" matches a search for DWG.
std::wstring ExtensionOf(const std::wstring& name)
{
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(dot + 1);
}

// Walks the tree depth first and appends to one shared result. With a.dwg, a folder b and c.dwg,
// the files of b land between the other two.
void SearchInto(const std::wstring& folder, const std::wstring& wanted, bool subFolders,
                host::StringList& found)
{
    std::vector<fs::directory_entry> entries;
    // A folder that cannot be opened yields no entries through the error code instead of an
    // exception, so the search goes on with its siblings.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(host::NormalizePath(folder), ec))
        entries.push_back(entry);
    // A directory iterator promises no order, so the entries are collected and sorted before any
    // is visited.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        const std::wstring name = host::PathToText(entry.path().filename());
        const std::wstring path = folder + L"\\" + name;
        // Folders are tested first: one named "old.dwg" is searched or skipped but never listed as
        // a file.
        if (entry.is_directory(ec)) {
            if (subFolders)
                SearchInto(path, wanted, subFolders, found);
        } else if (host::EqualCaseless(ExtensionOf(name), wanted)) {
            found.push_back(path);
        }
    }
}

// Empty text counts as no folder, and a path that cannot be queried gives false rather than an
// exception.
bool FolderExists(const std::wstring& folder)
{
    std::error_code ec;
    return !folder.empty() && fs::is_directory(host::NormalizePath(folder), ec);
}

std::wstring SizeText(const fs::path& file)
{
    std::error_code ec;
    const auto bytes = fs::file_size(file, ec);
    // Whole kilobytes plus one: 1500 bytes give 1500 / 1024 + 1 = 2 KB. An empty file and one
    // whose size cannot be read both show 1 KB.
    return host::Format(L"%d KB", static_cast<int>((ec ? 0 : bytes) / 1024 + 1));
}

std::wstring TimeText(const fs::path& file)
{
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    // Without a readable time the cell stays empty and the row is still listed.
    if (ec)
        return {};
    // The file clock and the system clock differ by a constant: carry the offset over.
    const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        written - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&seconds, &local);
    wchar_t text[32] = {};
    std::wcsftime(text, 32, L"20%y/%m/%d %H:%M", &local);
    return text;
}

}  // namespace

host::StringList SearchBatchFiles(const std::wstring& folder, const std::wstring& wanted,
                                  bool subFolders)
{
    // SearchInto adds its own separator, so trailing ones are cut first: "C:\work\\" and "C:\work"
    // give the same paths.
    std::wstring base = folder;
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/'))
        base.pop_back();
    host::StringList found;
    SearchInto(base, wanted, subFolders, found);
    return found;
}

// The list wrapper exists from here on but has no window until OnInit binds it to the control.
FileListDialog::FileListDialog(ExchangeState& state, host::Window* parent)
    : host::Dialog(FileListTemplate(), parent), m_state(state), m_list(std::make_unique<CListCtrlEx>())
{
}

// Defined here because the header only declares CListCtrlEx, and the unique_ptr needs the complete
// type to delete it.
FileListDialog::~FileListDialog() = default;

bool FileListDialog::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == 1;
}

void FileListDialog::SetChecked(int id, bool on) const
{
    host::Send(Item(id), host::msg::kButtonSetCheck, on ? 1 : 0);
}

bool FileListDialog::OnInit()
{
    (void)host::Dialog::OnInit();
    // Direction 1 is the export from drawings; any other value is treated as the import side.
    const bool exportSide = m_state.BatchDirection == 1;
    // The box of the other file type is disabled. The box that fits the direction can still be
    // unticked, and OnSearch then asks for a file type.
    Item(exportSide ? fids::kCeqBox : fids::kDwgBox).Enable(false);
    SetChecked(fids::kDwgBox, exportSide);
    SetChecked(fids::kCeqBox, !exportSide);
    SetChecked(fids::kSubFolders, true);
    SetChecked(fids::kSaveToFolder, false);
    // The DXF version concerns written exchange files, so the import side hides both the choice
    // and its label.
    if (!exportSide) {
        Item(fids::kVersion).Show(host::ShowCommand::Hide);
        Item(fids::kVersionLabel).Show(host::ShowCommand::Hide);
    }
    // Binding comes first because the style and column calls below act on the bound control.
    m_list->Bind(Item(fids::kList));
    m_list->SetExtendedStyle(host::style::kListViewExFullRowSelect | host::style::kListViewExGridLines);
    m_list->InsertColumn(0, L"ﾊﾟｽ名", host::kListColumnLeft, 400);
    m_list->InsertColumn(1, L"ｻｲｽﾞ", host::kListColumnRight, 65);
    m_list->InsertColumn(2, L"更新日時", host::kListColumnLeft, 100);
    // Appended in order: the box's sorting, if any, does not reorder them. The version itself
    // changes only when the user picks one.
    host::ComboBox* versions = nullptr;
    // A temporary wrapper that is used just to fill the control; it is unbound again before it
    // goes out of scope.
    host::ComboBox box;
    if (box.Bind(Item(fids::kVersion)))
        versions = &box;
    if (versions != nullptr) {
        versions->ResetContent();
        for (const wchar_t* name : kVersionNames)
            (void)versions->InsertString(-1, name);
        (void)versions->SetSelection(0);
        (void)versions->Unbind();
    }
    Handle().SetText(exportSide ? L"KX→DXF/CEQ変換ﾌｧｲﾙ選択" : L"DXF/CEQ→KX変換ﾌｧｲﾙ選択");
    (void)host::CentreWindowOver(Handle(), Handle().Owner().Exists() ? Handle().Owner()
                                                                     : host::WindowHandle());
    return true;
}

void FileListDialog::OnAccept()
{
}

void FileListDialog::Warn(const wchar_t* text) const
{
    host::ShowMessageBox(Handle(), text, L"KXCeq", host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Warning);
}

// Rebuilds every row from the state. Column 0 must hold the full path unchanged, because OnRemove
// and OnConvertSelected read it back as the file to keep or convert.
void FileListDialog::ShowRows()
{
    m_list->DeleteAllItems();
    int row = 0;
    for (const std::wstring& path : m_state.BatchFileList) {
        const fs::path file = host::NormalizePath(path);
        m_list->AddItem(row, 0, path);
        m_list->AddItem(row, 1, SizeText(file));
        m_list->AddItem(row, 2, TimeText(file));
        ++row;
    }
}

void FileListDialog::OnBrowseSearch()
{
    const auto folder = host::BrowseForFolder(
        m_state.BatchDirection == 1 ? L"KX→DXF/CEQ変換を行うﾌｧｲﾙの参照ﾌｫﾙﾀﾞを選択して下さい。"
                                    : L"DXF/CEQ→KX変換を行うﾌｧｲﾙの参照ﾌｫﾙﾀﾞを選択して下さい。",
        L"");
    if (!folder || folder->empty())
        return;
    Item(fids::kSearchFolder).SetText(*folder);
    // Choosing a folder starts the search at once, with the boxes as they stand; a cancelled
    // choice leaves the text and the rows alone.
    OnSearch();
}

void FileListDialog::OnBrowseSave()
{
    const auto folder = host::BrowseForFolder(L"変換後のﾌｧｲﾙを保存するﾌｫﾙﾀﾞを選択して下さい。", L"");
    if (!folder || folder->empty())
        return;
    Item(fids::kSaveFolder).SetText(*folder);
    // Ticks the box as well, since ConfirmAndEnd ignores the folder text while it is unticked.
    SetChecked(fids::kSaveToFolder, true);
}

void FileListDialog::OnSearch()
{
    const std::wstring folder = Item(fids::kSearchFolder).Text();
    if (folder.empty())
        return Warn(L"検索フォルダを指定して下さい。 ");
    if (!FolderExists(folder))
        return Warn(L"検索フォルダが存在しません。 ");
    // Direction and tick must agree to give an extension. Its letter case does not matter, as the
    // search compares without regard to case.
    std::wstring wanted;
    if (m_state.BatchDirection == 1 && Checked(fids::kDwgBox))
        wanted = L"DWG";
    else if (m_state.BatchDirection != 1 && Checked(fids::kCeqBox))
        wanted = L"ceq";
    else
        return Warn(L"ファイルタイプを指定して下さい。 ");
    host::StringList found = SearchBatchFiles(folder, wanted, Checked(fids::kSubFolders));
    // An empty result clears the rows but leaves BatchFileList as it was. The conversion handlers
    // look at the rows first and refuse to start on an empty list.
    if (found.empty()) {
        m_list->DeleteAllItems();
        return;
    }
    m_state.BatchFileList = std::move(found);
    ShowRows();
}

void FileListDialog::OnRemove()
{
    if (m_list->SelectedCount() == 0)
        return Warn(L"ファイルが選択されていません。 ");
    // Collects the rows that stay rather than deleting the selected ones, so row numbers do not
    // shift during the loop. With B selected among A, B and C, the new list is A, C.
    host::StringList kept;
    for (int row = 0; row < m_list->Count(); ++row) {
        const std::wstring path = m_list->ItemText(row, 0);
        if ((m_list->ItemState(row, host::kListStateSelected) & host::kListStateSelected) == 0 &&
            !path.empty())
            kept.push_back(path);
    }
    m_state.BatchFileList = std::move(kept);
    ShowRows();
}

void FileListDialog::OnConvertAll()
{
    if (m_list->Count() == 0)
        return Warn(L"処理対象のファイルがありません。");
    ConfirmAndEnd();
}

void FileListDialog::OnConvertSelected()
{
    std::vector<int> rows;
    // Fills rows with the selected row numbers and returns how many there are.
    if (m_list->GetSelected(rows) == 0)
        return Warn(L"ファイルが選択されていません。 ");
    host::StringList chosen;
    for (int row : rows) {
        std::wstring path = m_list->ItemText(row, 0);
        if (!path.empty())
            chosen.push_back(std::move(path));
    }
    // From here the batch sees just the selected files, in row order.
    m_state.BatchFileList = std::move(chosen);
    ConfirmAndEnd();
}

// Reached from both conversion buttons once BatchFileList is settled. The caller of the dialog
// starts converting on OK, so everything the batch reads must be in the state before End.
void FileListDialog::ConfirmAndEnd()
{
    if (Checked(fids::kSaveToFolder)) {
        m_state.BatchSaveToFolder = 1;
        m_state.BatchSaveFolder = Item(fids::kSaveFolder).Text();
        // A missing folder keeps the dialog open so that the user can correct the text; the
        // confirmation is not shown.
        if (!FolderExists(m_state.BatchSaveFolder))
            return Warn(L"保存場所が見つかりません。 ");
    } else {
        // The flag alone is reset; the folder text in the state is kept.
        m_state.BatchSaveToFolder = 0;
    }
    ConversionConfirmDialog confirm(m_state, m_state.BatchDirection == 1, this);
    // A refused confirmation returns to the open file list.
    if (confirm.RunModal() == host::kIdOk)
        End(host::kIdOk);
}

host::LResult FileListDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id == fids::kVersion && code == host::notify::kComboSelChange) {
            const int index = static_cast<int>(host::Send(Item(fids::kVersion), host::msg::kComboGetCurSel));
            // The index is negative when nothing is selected; then the stored version is kept. The
            // four entries give 1 to 4.
            if (index >= 0)
                m_state.DxfOutVersion = index + 1;
            return 0;
        }
        // The check boxes have no case here because their state is read when a search or
        // conversion starts. Cancel goes on to the base class.
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case fids::kBrowseSearch: OnBrowseSearch(); return 0;
                case fids::kBrowseSave: OnBrowseSave(); return 0;
                case fids::kSearch: OnSearch(); return 0;
                case fids::kRemove: OnRemove(); return 0;
                case fids::kConvertAll: OnConvertAll(); return 0;
                case fids::kConvertSelected: OnConvertSelected(); return 0;
                default: break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxceq
