// Part file paths, display names, old materials and fitting folders of the duct palette.
#include "tarvo/duct/palette/duct_library_paths.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/old_materials.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <cstddef>
#include <string>

namespace {

// Builds and takes apart paths in the parts library by plain text work on backslashes, dots and
// format patterns. The fitting functions put the standard-parts folder into one of the patterns
// below, and the choice of pattern depends on shape, placement mode, duct type and the palette's
// bus-duct mode. Display names and old materials are looked up through the library's table
// readers, which get their folder from the part path or the current route.
constexpr wchar_t kDisplayNameTable[] = L"表示名変換テーブル.csv";
constexpr wchar_t kTableExtension[] = L".csv";

// The fitting folders below the standard-parts folder ("%s" the parts folder).
constexpr wchar_t kRectFittingFolder[] = L"%s\\経路部品\\ダクト継手\\角ダクト継手\\";
constexpr wchar_t kRoundFittingFolder[] = L"%s\\経路部品\\ダクト継手\\丸ダクト継手\\";
// The file patterns take two texts in this order, parts folder then file name; the folder patterns
// above take only the first.
constexpr wchar_t kRectFittingFile[] = L"%s\\経路部品\\ダクト継手\\角ダクト継手\\%s";
constexpr wchar_t kBusDuctFittingFile[] = L"%s\\経路部品\\バスダクト継手\\角ダクト継手\\%s";
constexpr wchar_t kRoundFittingFile[] = L"%s\\経路部品\\ダクト継手\\丸ダクト継手\\%s";
constexpr wchar_t kFlexFittingFile[] = L"%s\\経路部品\\ダクト継手\\フレキシブルダクト継手\\%s";
constexpr wchar_t kSilencedFlexFittingFile[] =
    L"%s\\経路部品\\ダクト継手\\消音フレキシブルダクト継手\\%s";

}  // namespace

bool DuctView_HasPartsSetting()
{
    return tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey);
}

int DuctView_IsHyphenatedTableName(const CDuctView* /*palette*/, const std::wstring& path)
{
    const host::PathParts parts = host::SplitPath(path);
    if (!host::EqualCaseless(parts.extension, kTableExtension))
        return -1;
    // Only the base name is searched, so a hyphen in a folder name does not count: "C:\a-b\x.csv"
    // gives 0.
    return parts.baseName.find(L'-') != std::wstring::npos ? 1 : 0;
}

void DuctView_SplitPartPath(const CDuctView* /*palette*/, const std::wstring& partPath,
                            std::wstring& parentFolder, std::wstring& baseName)
{
    const std::size_t last = partPath.rfind(L'\\');
    const std::wstring fileName = last == std::wstring::npos ? partPath : partPath.substr(last + 1);
    // The first dot ends the name, so "C:\parts\round\elbow.v2.csv" gives "elbow" with parent
    // "round". Without a dot, find returns npos and substr keeps the whole name.
    baseName = fileName.substr(0, fileName.find(L'.'));
    parentFolder.clear();
    // A backslash at position 0 has no folder name before it, and last - 1 below would wrap round
    // to a huge index.
    if (last == std::wstring::npos || last == 0)
        return;
    const std::size_t before = partPath.rfind(L'\\', last - 1);
    // With a single backslash, as in "round\elbow.csv", the parent name starts at the beginning of
    // the path.
    const std::size_t start = before == std::wstring::npos ? 0 : before + 1;
    parentFolder = partPath.substr(start, last - start);
}

void DuctView_ConvertDisplayName(const CDuctView* /*palette*/, const std::wstring& partPath,
                                 const std::wstring& /*unused*/, std::wstring& name)
{
    const std::size_t last = partPath.rfind(L'\\');
    // The trailing backslash is kept so that the table name can be appended directly; a bare file
    // name gives an empty folder and thus a relative table path.
    const std::wstring folder =
        last == std::wstring::npos ? std::wstring() : partPath.substr(0, last + 1);
    const host::StringList fields = tarvo::duct::ReadFlatTable(folder + kDisplayNameTable);
    if (const std::wstring* shown = tarvo::duct::FieldAfter(fields, name))
        name = *shown;
}

void DuctView_GetPartFilePaths(const std::wstring& first, const std::wstring& second,
                               int materialNumber, std::wstring* type, std::wstring* material,
                               std::wstring* folder, std::wstring* tablePath)
{
    // The route folder is read at the time of the call, so the same arguments can give other paths
    // after the route changes.
    tarvo::duct::OldMaterialPaths(tarvo::duct::CurrentRouteFolder(), first, second, materialNumber,
                                  type, material, folder, tablePath);
}

void DuctView_GetHeightReferenceList(const CDuctView* /*palette*/, host::StringList& list)
{
    // The texts are appended without clearing, so a list that is filled twice holds six rows.
    // Their order sets the row numbers: top 0, centre 1, bottom 2.
    list.push_back(tarvo::LoadText(tarvo::res::kReferenceTopText));
    list.push_back(tarvo::LoadText(tarvo::res::kReferenceCentreText));
    list.push_back(tarvo::LoadText(tarvo::res::kReferenceBottomText));
}

std::wstring DuctView_GetFittingFolder(std::wstring& path, int rectangular)
{
    path = host::Format(rectangular != 0 ? kRectFittingFolder : kRoundFittingFolder,
                        tarvo::duct::StandardPartsFolder());
    return path;
}

void DuctView_GetFittingPartPath(const CDuctView* /*palette*/, int rectangular, int placementMode,
                                 int ductType, const std::wstring& partFile, std::wstring& path)
{
    // Without the setting there is no parts folder to put into a pattern, so the caller gets its
    // file name back unchanged.
    if (!DuctView_HasPartsSetting()) {
        path = partFile;
        return;
    }
    const bool flexiblePlacement = placementMode == 1 || placementMode == 2;
    const wchar_t* format = kRoundFittingFile;
    // The shape is tested first, so placement mode and duct type matter only for round ducts. For
    // example, round with mode 2 and type 2 gives the silenced flexible folder, while mode 0 with
    // type 2 stays with the round one.
    if (rectangular != 0)
        format = tarvo::duct::DuctPaletteGlobals().busDuctMode == 1 ? kBusDuctFittingFile
                                                                    : kRectFittingFile;
    else if (flexiblePlacement && ductType == 2)
        format = kSilencedFlexFittingFile;
    else if (flexiblePlacement && ductType == 1)
        format = kFlexFittingFile;
    path = host::Format(format, tarvo::duct::StandardPartsFolder(), partFile);
}
