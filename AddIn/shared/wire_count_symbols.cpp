/*
 * Turns the symbol folder into a list of drawing paths, and such a list into preview pictures with
 * labelled rows. The paths come from the sort file's records, or from the folder itself when there
 * are none, and are not checked for existence at that stage. The preview builder resolves each
 * path to a real file and skips those without one. No state is kept here between calls, and the
 * lists and images filled belong to the caller.
 */
#include "AddIn/shared/wire_count_symbols.h"

#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <optional>
#include <vector>

namespace kxaddin {

namespace {

constexpr wchar_t kSymbolFolder[] = L"配線条数";
constexpr wchar_t kSortFile[] = L"ソート順定義.csv";
constexpr wchar_t kEnvironmentSection[] = L"環境設定";
constexpr wchar_t kPreviewSizeKey[] = L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ";
constexpr int kDefaultPreviewPx = 64;
constexpr int kLargestPreviewPx = 128;
constexpr host::Rgb kPreviewMask{0, 0, 0};

// The file a listed path stands for: itself, else the ".kxf" of the same base name.
std::optional<std::wstring> FoundDrawing(const std::wstring& path)
{
    if (host::IsRegularFile(path))
        return path;
    const std::size_t dot = path.rfind(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    // A dot before the last slash belongs to a folder name: "C:\a.b\sym" has no extension to
    // replace, so it has no twin.
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return std::nullopt;
    const std::wstring twin = path.substr(0, dot) + L".kxf";
    if (host::IsRegularFile(twin))
        return twin;
    return std::nullopt;
}

// The file's name as the file system spells it.
std::wstring FoundName(const std::wstring& path)
{
    // The label takes the spelling found on disk; if the lookup finds nothing, the listed path's
    // own file name is used.
    const auto real = host::FindCaseless(path);
    return host::PathToText(real ? real->filename() : host::NormalizePath(path).filename());
}

}  // namespace

std::wstring WireCountSymbolFolder()
{
    return kxcomn::ReadSystemFolder() + L"\\" + kSymbolFolder;
}

std::wstring WireCountSortFilePath()
{
    return WireCountSymbolFolder() + L"\\" + kSortFile;
}

void ListWireCountSymbols(bool shownOnly, host::StringList& paths)
{
    const std::wstring folder = WireCountSymbolFolder();
    std::vector<host::StringList*> records;
    const std::wstring sortFile = WireCountSortFilePath();
    (void)KxComn_ReadConfigFile(sortFile.c_str(), records, 0, nullptr, L"|", 0);
    for (const host::StringList* record : records) {
        if (record == nullptr || record->empty())
            continue;
        // A record with only a name counts as shown, and so does any second field other than
        // exactly "0".
        if (shownOnly && record->size() >= 2 && (*record)[1] == L"0")
            continue;
        paths.push_back(folder + L"\\" + record->front() + L".dxf");
    }
    // Noted before the records are freed, and counted over all of them: a sort file that hides
    // every symbol gives an empty list, not the folder's contents.
    const bool anyRecord = !records.empty();
    KxComn_RemoveAllFree(records);
    if (anyRecord)
        return;
    // The host lists a folder sorted by name, as the platform's file search gives it.
    for (const std::wstring& name : host::ListFiles(folder, L"*.dxf"))
        paths.push_back(folder + L"\\" + name);
}

int WireCountPreviewSizePx()
{
    const std::wstring value =
        KxComn_GetEnv(KXCE_INIFILE.c_str(), kEnvironmentSection, kPreviewSizeKey);
    if (value.empty())
        return kDefaultPreviewPx;
    const int size = host::WtoI(value);
    // 0 and 128 are kept, while -1 and 129 give 64. 0 is a valid setting that turns the pictures
    // off.
    return size < 0 || size > kLargestPreviewPx ? kDefaultPreviewPx : size;
}

bool BuildWireCountPreviews(const host::StringList& paths, CListCtrlEx& list,
                            host::ImageList& images, host::StringList* nameCache)
{
    const int sizePx = WireCountPreviewSizePx();
    const host::RectPx square{0, 0, sizePx, sizePx};
    int made = 0;
    for (const std::wstring& path : paths) {
        const auto found = FoundDrawing(path);
        if (!found)
            continue;
        int image = -1;
        // The image list is created only once a drawing has been found, and one the caller has
        // already created is reused. When there is no picture, the row is still added, with image
        // -1.
        if (sizePx > 0 && (images.IsCreated() || images.Create(sizePx, sizePx, 0))) {
            // The reader takes the listed path and falls back to the twin itself.
            host::DeviceBitmap bitmap;
            KxComn_CreateImageBitMap(bitmap, path.c_str(), list.Handle(), square, 0);
            image = images.Add(bitmap.image, kPreviewMask);
        }
        const std::wstring name = FoundName(*found);
        // Only the last extension is cut: "A.1.kxf" is labelled "A.1", while the name cache keeps
        // "A.1.kxf".
        const std::size_t dot = name.rfind(L'.');
        (void)list.AddItem(made, 0, dot == std::wstring::npos ? name : name.substr(0, dot), made,
                           image);
        if (nameCache != nullptr)
            nameCache->push_back(name);
        // Advances only for drawings found, so rows have no gaps: if the first of three paths is
        // missing, the others become rows 0 and 1. Names are appended to the cache, so its indexes
        // match the rows only if it came in empty.
        ++made;
    }
    if (made > 0 && images.IsCreated())
        (void)list.SetImageList(host::kListImageNormal, &images);
    return made > 0;
}

}  // namespace kxaddin
