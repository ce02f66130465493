/*
 * Lets the user gather the files of a batch conversion and returns them as a request. Search and
 * the browse buttons fill the list, Remove thins it out, and the two convert buttons pass through
 * Confirm, which checks the save folder, asks the closing question and ends the dialog. The
 * controls and the members are kept in step by TransferData: true reads the controls into the
 * members, false writes them back, so handlers read first and write after a change. Rows of the
 * list and entries of m_files share their index, and selection and removal depend on it. One class
 * serves both directions, with m_exporting choosing the texts, the file types and the
 * confirmation.
 */
#include "AddIn/KXJWTrans/ui/file_list_dialog.h"

#include "AddIn/KXJWTrans/app/file_search.h"
#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;
namespace ids = file_list_ids;

struct ListItem {
    int id;
    std::wstring_view windowClass;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

// A file whose time cannot be read gives 0 instead of an exception, so it can still be listed.
std::time_t ModifiedAt(const fs::path& file)
{
    std::error_code error;
    const auto at = fs::last_write_time(file, error);
    if (error)
        return 0;
    // The file clock may have its own epoch and a finer tick than the system clock, so the time is
    // converted first and then cast to the precision that to_time_t accepts.
    return std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(at)));
}

std::uintmax_t SizeOf(const fs::path& file)
{
    std::error_code error;
    // On an error file_size returns the largest possible value, which must not reach the list; 0
    // is shown instead.
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// A folder the user typed, with or without a trailing separator.
bool FolderExists(const std::wstring& folder)
{
    // Trailing separators are cut but one character is always left: /data// becomes /data, while /
    // stays the root. An empty text is no folder.
    std::wstring text = folder;
    while (text.size() > 1 && (text.back() == L'\\' || text.back() == L'/'))
        text.pop_back();
    std::error_code error;
    return !text.empty() && fs::is_directory(host::ToPath(text), error);
}

}  // namespace

host::DialogTemplate FileListTemplate()
{
    using namespace host::style;
    // OK is a single unit in size and hidden in OnInit; the convert buttons take its place and end
    // the dialog through Confirm.
    const ListItem items[] = {
        {host::kIdOk, host::kButtonClass, L"OK", 0, 0, 1, 1, kButtonDefaultPush},
        {host::kIdCancel, host::kButtonClass, L"キャンセル", 342, 202, 50, 14, kTabStop},
        {ids::kList, host::kListViewClass, L"", 7, 7, 385, 130,
         kBorder | kTabStop | kListViewReport | kListViewShowSelAlways},
        {ids::kConvertAll, host::kButtonClass, L"一括変換", 230, 202, 50, 14, kTabStop},
        {ids::kConvertSelected, host::kButtonClass, L"選択変換", 286, 202, 50, 14, kTabStop},
        {ids::kToSaveFolder, host::kButtonClass, L"保存場所", 7, 180, 50, 10, kButtonAutoCheckBox | kTabStop},
        {ids::kSaveFolder, host::kEditClass, L"", 60, 178, 280, 14, kBorder | kTabStop | kEditAutoHScroll},
        {ids::kBrowseSave, host::kButtonClass, L"参照", 342, 178, 50, 14, kTabStop},
        {-1, host::kStaticClass, L"検索ﾌｫﾙﾀﾞ", 7, 145, 50, 10, 0},
        {ids::kSearchFolder, host::kEditClass, L"", 60, 142, 224, 14, kBorder | kTabStop | kEditAutoHScroll},
        {ids::kBrowseSearch, host::kButtonClass, L"参照", 286, 142, 50, 14, kTabStop},
        {ids::kSearch, host::kButtonClass, L"再検索", 342, 142, 50, 14, kTabStop},
        {ids::kDwg, host::kButtonClass, L"DWG", 60, 162, 40, 10, kButtonAutoCheckBox | kTabStop},
        {-1, host::kStaticClass, L"ﾌｧｲﾙﾀｲﾌﾟ", 7, 162, 50, 10, 0},
        {ids::kJww, host::kButtonClass, L"JWW", 104, 162, 40, 10, kButtonAutoCheckBox | kTabStop},
        {ids::kJwc, host::kButtonClass, L"JWC", 148, 162, 40, 10, kButtonAutoCheckBox | kTabStop},
        {ids::kSubfolders, host::kButtonClass, L"ｻﾌﾞﾌｫﾙﾀﾞの検索", 196, 162, 80, 10,
         kButtonAutoCheckBox | kTabStop},
        {ids::kRemove, host::kButtonClass, L"削除", 7, 202, 50, 14, kTabStop},
    };
    // The rightmost controls end at 342 + 50 = 392 and the lowest at 202 + 14 = 216, so 399 by 223
    // leaves a margin of 7.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"ﾌｧｲﾙ一覧",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 399, 223}};
    for (const ListItem& c : items)
        t.items.push_back(
            {c.id, std::wstring(c.windowClass), c.text, {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

// An export starts with DWG ticked, an import with both JWW and JWC, so a first search works
// without touching the boxes.
FileListDialog::FileListDialog(bool exporting)
    : host::Dialog(FileListTemplate(), &host::MainFrame()), m_exporting(exporting),
      m_dwg(exporting ? 1 : 0), m_jww(exporting ? 0 : 1), m_jwc(exporting ? 0 : 1)
{
}

// The boxes of the other direction are disabled, so their ticks stay cleared. The list has to be
// attached before the columns are added, and the columns must exist before ShowFiles writes into
// them.
bool FileListDialog::OnInit()
{
    (void)Handle().SetText(m_exporting ? L"KX→JWCAD変換ﾌｧｲﾙ選択" : L"JWCAD→KX変換ﾌｧｲﾙ選択");
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    (void)Item(m_exporting ? ids::kJww : ids::kDwg).Enable(false);
    if (m_exporting)
        (void)Item(ids::kJwc).Enable(false);
    (void)m_list.Attach(Item(ids::kList));
    (void)m_list.SetExtendedStyle(0x21);  // grid lines, full-row select
    (void)m_list.InsertColumn(0, L"ﾊﾟｽ名", host::kListColumnLeft, 400);
    (void)m_list.InsertColumn(1, L"ｻｲｽﾞ", host::kListColumnRight, 65);
    (void)m_list.InsertColumn(2, L"更新日時", host::kListColumnLeft, 100);
    return host::Dialog::OnInit();
}

// Serves both directions of a transfer. A control left out here would neither show its member nor
// update it.
void FileListDialog::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(ids::kSearchFolder, m_searchFolder);
    exchange.Text(ids::kSaveFolder, m_saveFolder);
    exchange.Check(ids::kDwg, m_dwg);
    exchange.Check(ids::kJww, m_jww);
    exchange.Check(ids::kJwc, m_jwc);
    exchange.Check(ids::kSubfolders, m_subfolders);
    exchange.Check(ids::kToSaveFolder, m_toSaveFolder);
}

// Rebuilds m_files and the visible rows together, so that row n is always m_files[n]. Empty paths
// are dropped before the rows are numbered, which keeps the two aligned. The argument must not be
// m_files itself, as that is cleared before the loop reads the argument.
void FileListDialog::ShowFiles(const std::vector<fs::path>& files)
{
    m_files.clear();
    for (const fs::path& file : files)
        if (!file.empty())
            m_files.push_back(file);
    (void)m_list.DeleteAllItems();
    for (std::size_t row = 0; row < m_files.size(); ++row) {
        // The other columns are filled at the position AddItem returns.
        const int at = m_list.AddItem(static_cast<int>(row), 0, host::PathToText(m_files[row]));
        (void)m_list.SetItemText(at, 1, SizeText(SizeOf(m_files[row])));
        (void)m_list.SetItemText(at, 2, ListTimeText(ModifiedAt(m_files[row])));
    }
    m_request.files = m_files;
}

void FileListDialog::Search()
{
    // Reads the controls first, so that a folder just typed or a box just ticked counts for this
    // search.
    if (!TransferData(true))
        return;
    // Only the boxes of the current direction are looked at. With none ticked the list stays empty
    // and goes to SearchFiles like that.
    std::vector<std::wstring> types;
    if (m_exporting) {
        if (m_dwg != 0)
            types.push_back(L"DWG");
    } else {
        if (m_jww != 0)
            types.push_back(L"JWW");
        if (m_jwc != 0)
            types.push_back(L"JWC");
    }
    const SearchResult found = SearchFiles(m_searchFolder, types, m_subfolders != 0);
    // A search that could not be carried out is reported and leaves the earlier list as it was.
    if (found.end != SearchEnd::Found) {
        Warn(SearchMessage(found.end));
        return;
    }
    if (found.files.empty()) {
        (void)m_list.DeleteAllItems();
        return;
    }
    ShowFiles(found.files);
}

// Sorts the rows in ascending order, which the binary search in RemoveSelected requires and the
// reversed walk in ConvertSelected builds on.
std::vector<int> FileListDialog::SelectedRows() const
{
    std::vector<int> rows;
    (void)m_list.GetSelected(rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Expects the controls to be read already and the files to be in the request. Each refusal returns
// without ending the dialog, so the user can correct the input and try again.
void FileListDialog::Confirm()
{
    if (m_toSaveFolder != 0) {
        // Checked before the question, so nobody confirms a conversion whose target folder does
        // not exist.
        if (!FolderExists(m_saveFolder)) {
            Warn(L"保存場所が見つかりません。 ");
            return;
        }
        m_request.saveFolder = host::ToPath(m_saveFolder);
    } else {
        // An earlier attempt may have stored a folder and then been refused at the question;
        // without the reset it would still apply after the box is cleared.
        m_request.saveFolder.reset();
    }
    if (m_exporting) {
        const std::optional<JwType> type = ConfirmExport(true);
        if (!type)
            return;
        // Only an export has a type to choose; an import just asks for consent.
        m_request.type = *type;
    } else if (!ConfirmImport()) {
        return;
    }
    // The one place in this class that ends the dialog with OK, which is what makes
    // ChooseBatchFiles return the request.
    End(host::kIdOk);
}

void FileListDialog::ConvertAll()
{
    if (!TransferData(true))
        return;
    if (m_files.empty()) {
        Warn(L"処理対象のファイルがありません。 ");
        return;
    }
    Confirm();
}

void FileListDialog::ConvertSelected()
{
    if (!TransferData(true))
        return;
    // Taken after the transfer and checked before the request is touched, so an empty selection
    // changes nothing.
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Warn(L"ファイルが選択されていません。 ");
        return;
    }
    // From the last selected row up to the first.
    m_request.files.clear();
    // Rows 1, 3 and 4 are requested as 4, 3, 1.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_request.files.push_back(m_files[static_cast<std::size_t>(*row)]);
    Confirm();
}

void FileListDialog::RemoveSelected()
{
    if (!TransferData(true))
        return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Warn(L"ファイルが選択されていません。 ");
        return;
    }
    std::vector<fs::path> kept;
    // Walks all files and keeps those whose row is not selected: with rows 0 and 2 of four
    // removed, the files of rows 1 and 3 remain.
    for (std::size_t row = 0; row < m_files.size(); ++row)
        if (!std::binary_search(rows.begin(), rows.end(), static_cast<int>(row)))
            kept.push_back(m_files[row]);
    // Redrawing the whole list renumbers the rows; the two kept files become rows 0 and 1,
    // matching m_files again.
    ShowFiles(kept);
    (void)TransferData(false);
}

void FileListDialog::BrowseSave()
{
    const auto folder = host::BrowseForFolder(L"変換後のﾌｧｲﾙを保存するﾌｫﾙﾀﾞを選択して下さい。", L"");
    // A cancelled or empty choice leaves the folder and the tick as they are.
    if (!folder || folder->empty())
        return;
    (void)TransferData(true);
    // The controls were read just before, because writing the members back would otherwise undo
    // whatever the user had changed since the last transfer.
    m_saveFolder = *folder;
    // Choosing a folder also ticks the box, without which Confirm would ignore the folder.
    m_toSaveFolder = 1;
    (void)TransferData(false);
}

void FileListDialog::BrowseSearch()
{
    const auto folder = host::BrowseForFolder(
        m_exporting ? L"KX→JWCAD変換を行うﾌｧｲﾙの参照ﾌｫﾙﾀﾞを選択して下さい。"
                    : L"JWCAD→KX変換を行うﾌｧｲﾙの参照ﾌｫﾙﾀﾞを選択して下さい。",
        L"");
    if (!folder || folder->empty())
        return;
    (void)TransferData(true);
    // Set between reading and writing the controls. Search reads them again, so the new folder
    // must already stand in its box or the old one would be searched.
    m_searchFolder = *folder;
    (void)TransferData(false);
    Search();
}

// Handles the clicks on the dialog's own buttons. The check boxes, OK, Cancel and all other
// messages go to the base class.
host::LResult FileListDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kSearch:
                Search();
                return 0;
            case ids::kBrowseSearch:
                BrowseSearch();
                return 0;
            case ids::kBrowseSave:
                BrowseSave();
                return 0;
            case ids::kConvertAll:
                ConvertAll();
                return 0;
            case ids::kConvertSelected:
                ConvertSelected();
                return 0;
            case ids::kRemove:
                RemoveSelected();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

std::optional<BatchRequest> ChooseBatchFiles(bool exporting)
{
    FileListDialog dialog(exporting);
    if (dialog.RunModal() != host::kIdOk)
        return std::nullopt;
    // The request is copied into the result, so it outlives the dialog, which ends with this
    // function.
    return dialog.Request();
}

}  // namespace kxjwtrans
