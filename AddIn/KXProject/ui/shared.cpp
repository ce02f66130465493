#include "AddIn/KXProject/ui/shared.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_paths.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/editor/document_view.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>

namespace kxproject {

namespace {

constexpr int kColourColumn = 5;
constexpr int kUpRadio = 206;
constexpr int kDownRadio = 207;

void ShowNoProjects()
{
    (void)host::ShowMessageBox({}, ProjectText(text::kNoProjects), ProjectText(text::kMenuCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

std::wstring OwnName(const std::wstring& folder)
{
    std::wstring path = folder;
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool ContainsPrj(const std::wstring& name)
{
    std::wstring lower = name;
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return lower.find(L".prj") != std::wstring::npos;
}

void AddRvmRows(const std::wstring& folder, CListCtrlEx& list)
{
    const std::wstring own = OwnName(folder);
    for (const std::wstring& name : host::ListFiles(folder, L"*.*", host::ListKind::Both)) {
        if (name.empty() || name[0] == L'.')
            continue;
        const std::wstring path = JoinPath(folder, name);
        const std::filesystem::path real = host::NormalizePath(path);
        std::error_code error;
        if (std::filesystem::is_directory(real, error))
            AddRvmRows(path, list);
        else if (ContainsPrj(name))
            (void)list.AddItem(list.Count(), 0, own);
    }
}

// Whether inner is folder itself or lies below it.
bool IsAtOrBelow(const std::filesystem::path& inner, const std::filesystem::path& folder)
{
    auto f = folder.begin();
    auto i = inner.begin();
    for (; f != folder.end(); ++f, ++i)
        if (i == inner.end() || *i != *f)
            return false;
    return true;
}

// Folders a delete must never empty: anything not strictly below the host root, and any folder
// that is or holds a project store, the Custom folder or the system folder.
bool IsProtected(const std::filesystem::path& real)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(real, error);
    const std::filesystem::path root = std::filesystem::weakly_canonical(host::HostRoot(), error);
    if (canonical.empty() || canonical == root || !IsAtOrBelow(canonical, root))
        return true;
    for (const std::wstring& kept :
         {StoreFolder(Variant::Standard), StoreFolder(Variant::Rvm), SystemFolder()}) {
        if (kept.empty())
            continue;
        std::error_code ignored;
        const auto place = std::filesystem::weakly_canonical(host::NormalizePath(kept), ignored);
        if (!place.empty() && IsAtOrBelow(place, canonical))
            return true;
    }
    return false;
}

int DeleteInside(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return host::syserr::kPathNotFound;
    for (const auto& entry : entries) {
        const std::filesystem::path path = entry.path();
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            if (const int code = DeleteInside(path); code != 0)
                return code;
            if (!std::filesystem::remove(path, error) || error)
                return host::syserr::kAccessDenied;
            continue;
        }
        // A read-only file is not deleted, as the platform refuses it, whoever runs.
        const auto perms = entry.symlink_status(error).permissions();
        if ((perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            return host::syserr::kAccessDenied;
        if (host::RemoveFile(host::PathArg(path)) != host::Status::Ok)
            return host::LastSystemError();
    }
    return 0;
}

void SelectAfterDelete(CListCtrlEx& list, int firstSelected)
{
    const int count = list.Count();
    if (count == 0)
        return;
    const int row = std::min(firstSelected, count - 1);
    (void)list.SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                            host::kListStateSelected | host::kListStateFocused);
}

bool DeleteRows(CListCtrlEx& list, CComboListCtrl* colours)
{
    std::vector<int> rows;
    if (list.GetSelected(rows) == 0)
        return false;
    for (int row : rows) {  // last to first
        (void)list.DeleteItem(row);
        if (colours != nullptr)
            colours->RemoveCellColor(row, kColourColumn);
    }
    (void)list.SetItemState(-1, 0, host::kListStateSelected);
    SelectAfterDelete(list, rows.back());
    return true;
}

int FindRowBy(const host::ListView& list, const host::StringList& values, int count, int skipRow,
              bool rvm)
{
    for (int row = 0; row < list.Count(); ++row) {
        if (row == skipRow)
            continue;
        bool equal = true;
        for (int column = 0; column < count && equal; ++column) {
            const int value = rvm ? RvmValueIndex(column) : column;
            if (value < 0)
                continue;
            const std::wstring wanted =
                static_cast<std::size_t>(value) < values.size() ? values[value] : std::wstring();
            equal = list.ItemText(row, column) == wanted;
        }
        if (equal)
            return row;
    }
    return -1;
}

void FillSorted(host::ComboBox& combo, std::vector<int> numbers, bool ascending)
{
    if (ascending)
        std::stable_sort(numbers.begin(), numbers.end());
    else
        std::stable_sort(numbers.begin(), numbers.end(), std::greater<int>());
    combo.ResetContent();
    for (int number : numbers)
        (void)combo.AddString(host::Format(L"%d", number));
}

std::vector<int> Numbers(const host::ComboBox& combo)
{
    std::vector<int> numbers;
    for (int i = 0; i < combo.Count(); ++i)
        numbers.push_back(host::WtoI(combo.ItemText(i)));
    return numbers;
}

}  // namespace

int PrjDlg_ListProjects(const std::wstring& folder, CListCtrlEx& list)
{
    (void)list.DeleteAllItems();
    int rows = 0;
    for (const std::wstring& name : host::ListFiles(folder, L"*.prj")) {
        const std::wstring stem = name.substr(0, name.rfind(L'.'));
        if (stem.empty() || stem == kTemporaryProject)
            continue;
        (void)list.AddItem(rows++, 0, stem);
    }
    if (rows == 0)
        ShowNoProjects();
    return rows;
}

int PrjDlg_ListProjectFolders(const std::wstring& folder, CListCtrlEx& list, int firstRow)
{
    if (firstRow == -1)
        (void)list.DeleteAllItems();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(host::NormalizePath(folder), error)) {
        ShowNoProjects();
        return 0;
    }
    AddRvmRows(folder, list);
    return list.Count();
}

int PrjDlg_DeleteTree(const std::wstring& folder)
{
    if (folder.empty())
        return host::syserr::kAccessDenied;
    const std::filesystem::path real = host::NormalizePath(folder);
    if (IsProtected(real))
        return host::syserr::kAccessDenied;
    return DeleteInside(real);
}

bool PrjDlg_DeleteSelectedRows(CComboListCtrl& list)
{
    return DeleteRows(list, CurrentVariant() == Variant::Rvm ? &list : nullptr);
}

bool PrjDlg_DeleteSelectedRowsPlain(CListCtrlEx& list)
{
    return DeleteRows(list, nullptr);
}

int RvmValueIndex(int column)
{
    if (column < 4)
        return column;
    switch (column) {
        case 4:
            return 8;
        case 5:
            return -1;
        case 6:
            return 10;
        case 7:
            return 4;
        default:
            return column + 4;
    }
}

int PrjDlg_FindRow(const host::ListView& list, const host::StringList& values, int count,
                   int skipRow)
{
    return FindRowBy(list, values, count, skipRow, CurrentVariant() == Variant::Rvm);
}

int PrjDlg_FindRowPlain(const host::ListView& list, const host::StringList& values, int count,
                        int skipRow)
{
    return FindRowBy(list, values, count, skipRow, false);
}

int PrjDlg_GetInsertDirection(const host::Dialog& dialog)
{
    if (host::Send(dialog.Item(kUpRadio), host::msg::kButtonGetCheck) == 1)
        return 1;
    if (host::Send(dialog.Item(kDownRadio), host::msg::kButtonGetCheck) == 1)
        return 2;
    return 0;
}

int PrjDlg_InsertNumberSorted(host::ComboBox& combo, const std::wstring& text, bool ascending)
{
    std::vector<int> numbers = Numbers(combo);
    if (combo.FindStringExact(-1, text) < 0)
        numbers.push_back(host::WtoI(text));
    FillSorted(combo, std::move(numbers), ascending);
    const int index = combo.FindStringExact(-1, text);
    return index < 0 ? -1 : index;
}

void PrjDlg_SortNumbers(host::ComboBox& combo, bool ascending)
{
    FillSorted(combo, Numbers(combo), ascending);
}

void PlaceAtTopLeftOf(host::WindowHandle dialog, host::WindowHandle owner)
{
    if (owner.IsNull())
        return;
    const host::RectPx corner = owner.ScreenRect();
    const host::RectPx own = dialog.ScreenRect();
    (void)dialog.Place({corner.left, corner.top, corner.left + own.right - own.left,
                        corner.top + own.bottom - own.top});
}

void PlaceOnActiveView(host::WindowHandle dialog)
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (!views.empty())
        PlaceAtTopLeftOf(dialog, views.front());
}

host::Rgb PrjDlg_ColourFromIndex(const std::wstring& index)
{
    return host::AciToRgb(host::WtoI(index));
}

int PrjDlg_IndexFromColour(host::Rgb colour, std::wstring& text)
{
    const int index = host::NearestColorIndex(colour);
    text = host::Format(L"%d", index);
    return index;
}

}  // namespace kxproject
