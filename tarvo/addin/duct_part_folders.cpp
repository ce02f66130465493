// The duct folder names, route tables and standard line weight of the add-in interface.
#include "tarvo/addin/duct_part_folders.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/duct/library/library_paths.h"

#include "host/db/color.h"

#include <array>

namespace tarvo::addin {
namespace {

// Maps a system code, a shape flag and a material kind to fixed folder names, then joins these to
// the standard-parts folder as route table paths and layer keys. Both path functions read the
// folder setting anew on each call.
constexpr wchar_t kRouteFolder[] = L"\\経路\\ダクト\\";

struct SystemNames {
    int code;
    const wchar_t* text;
    const wchar_t* folder;
};
// System codes not listed are supply air.
constexpr std::array<SystemNames, 5> kSystems = {{
    {3, L"OA", L"外気ダクト"},
    {4, L"RA", L"還気ダクト"},
    {5, L"RA", L"還気ダクト"},
    {6, L"EA", L"排気ダクト"},
    {7, L"SM", L"排煙ダクト"},
}};
// The code 0 here is not compared with anything: SystemOf falls back to this entry for whatever
// kSystems lacks, such as 1, 2 or -1.
constexpr SystemNames kSupply = {0, L"SA", L"給気ダクト"};

// The reference returned points to a constant with static lifetime, so callers may keep it.
const SystemNames& SystemOf(int code)
{
    for (const SystemNames& names : kSystems)
        if (names.code == code)
            return names;
    return kSupply;
}

// The route folder below the standard-parts folder, without its trailing "\" (LibraryFilePath
// puts one before each name).
std::wstring RouteFolderPath()
{
    std::wstring folder = kRouteFolder;
    folder.pop_back();
    return folder;
}

}  // namespace

DuctPartFolders DuctFoldersOf(int systemCode, bool rectangular, int material)
{
    const SystemNames& system = SystemOf(systemCode);
    DuctPartFolders folders;
    folders.route = kRouteFolder;
    folders.systemCode = system.text;
    folders.system = system.folder;
    // The shape is decided first, so a rectangular duct ignores the material kind: material 1
    // still gives "亜鉛鉄板".
    if (rectangular) {
        folders.shape = L"角ダクト";
        folders.material = L"亜鉛鉄板";
        folders.grade = L"低速(アングル)";
    } else if (material == 1) {
        folders.shape = L"丸ダクト";
        folders.material = L"アルミフレキ";
        folders.grade = L"保温無し";
    } else if (material == 2) {
        folders.shape = L"丸ダクト";
        folders.material = L"消音フレキ";
        folders.grade = L"一般";
    } else {
        folders.shape = L"丸ダクト";
        folders.material = L"スパイラル";
        folders.grade = L"亜鉛鉄板（低速）";
    }
    return folders;
}

std::optional<std::wstring> DuctRouteTablePath(const DuctPartFolders& folders,
                                               const std::wstring& extension)
{
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    if (parts.empty())
        return std::nullopt;
    // The grade is passed twice, once as the last folder and once as the file name. System 4,
    // rectangular, ".csv" ends in "角ダクト\還気ダクト\亜鉛鉄板\低速(アングル)\低速(アングル).csv".
    return tarvo::duct::LibraryFilePath(
        parts, RouteFolderPath(),
        {folders.shape, folders.system, folders.material, folders.grade, folders.grade}, extension);
}

std::optional<std::wstring> DuctRouteLayerKey(const DuctPartFolders& folders)
{
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    if (parts.empty())
        return std::nullopt;
    // The route text brings its own leading and trailing "\", so a separator is added only between
    // shape and system.
    return parts + folders.route + folders.shape + L"\\" + folders.system;
}

int StandardLineWeight(int widthHundredths)
{
    return widthHundredths == 0 ? 0 : host::StandardLineWeightAtLeast(widthHundredths);
}

}  // namespace tarvo::addin
