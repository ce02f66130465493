// Favourites of the design manager and the command that fills them.
#include "tarvo/ui/designmgr/favourites.h"

#include "tarvo/ui/designmgr/list_file.h"
#include "tarvo/ui/designmgr/part_search.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace tarvo::ui {
namespace {

constexpr wchar_t kFavouritesName[] = L"\\お気に入り";
constexpr wchar_t kEquipmentPrefix[] = L"KK";
// The longest category name read from the command line.
constexpr std::size_t kCategoryChars = 255;

std::wstring WithoutTrailingSeparators(std::wstring folder)
{
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder;
}

std::wstring StandardPartsFolder()
{
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), L"環境設定", L"標準部品");
}

// An equipment part by its part name: the name its block had before it was made anonymous.
bool IsEquipmentBlock(host::ObjectId part)
{
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return false;
    return host::StartsWithCaseless(name.data(), kEquipmentPrefix);
}

bool IsFolder(const std::wstring& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(host::PathArg(path).Resolve(), ec);
}

// A parametric part's table from field 1 of its link: a path below the standard-parts folder as
// it is, "P..." losing the P, a path from another machine losing its first two components; its
// ".pat" named ".csv".
std::wstring ParametricTablePath(std::wstring field)
{
    if (!field.empty() && field.front() != L'\\') {
        if (field.front() == L'P') {
            field.erase(0, 1);
        } else if (const std::size_t first = field.find(L'\\'); first != std::wstring::npos) {
            if (const std::size_t second = field.find(L'\\', first + 1); second != std::wstring::npos)
                field.erase(0, second);
        }
    }
    if (const std::size_t dot = field.size() >= 4 ? field.size() - 4 : std::wstring::npos;
        dot != std::wstring::npos && host::EqualCaseless(field.substr(dot), L".pat"))
        field.replace(dot, 4, L".csv");
    return field;
}

// The value after the field that begins with id; empty when there is none.
std::wstring ValueAfter(const host::StringList& fields, const std::wstring& id)
{
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i].starts_with(id))
            return fields[i + 1];
    return {};
}

// The first table of the folder whose SSNM and SDNM are the part's, from the parts folder on.
std::optional<std::wstring> MatchingTable(const std::wstring& partsFolder,
                                          const std::wstring& folder, const std::wstring& name,
                                          const std::wstring& drawingName)
{
    const std::wstring base = WithoutTrailingSeparators(partsFolder);
    std::wstring named = folder;
    if (!named.empty() && named.front() != L'\\' && named.front() != L'/')
        named.insert(0, L"\\");
    const std::wstring searched = base + named;
    // Field 4 names the part's folder, or a folder and the start of the tables' names.
    std::wstring directory = WithoutTrailingSeparators(searched);
    std::wstring prefix;
    if (!IsFolder(directory)) {
        const std::size_t end = searched.find_last_of(L"\\/");
        directory = end == std::wstring::npos ? searched : searched.substr(0, end);
        prefix = end == std::wstring::npos ? L"" : searched.substr(end + 1);
    }
    for (const std::wstring& file : host::ListFiles(directory, prefix + L"*.csv")) {
        const std::wstring path = directory + L"\\" + file;
        auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
        if (!rows)
            continue;
        host::StringList fields;
        for (const host::StringList& row : *rows)
            fields.insert(fields.end(), row.begin(), row.end());
        if (ValueAfter(fields, L"SSNM") == name && ValueAfter(fields, L"SDNM") == drawingName)
            return path.substr(base.size());
    }
    return std::nullopt;
}

}  // namespace

std::wstring FavouritesFolder()
{
    const std::wstring system = WithoutTrailingSeparators(kxcomn::ReadSystemFolder());
    return system.empty() ? std::wstring() : system + kFavouritesName;
}

std::optional<std::wstring> FavouriteListFile(const std::wstring& category)
{
    const std::wstring folder = FavouritesFolder();
    // The name becomes a path component: one component only, and an existing one.
    if (folder.empty() || category.empty() || category == L"." || category == L".." ||
        category.find_first_of(L"\\/:") != std::wstring::npos)
        return std::nullopt;
    if (!IsFolder(folder + L"\\" + category))
        return std::nullopt;
    return folder + L"\\" + category + kPartsListFileName;
}

std::optional<std::wstring> FavouriteTablePath(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return std::nullopt;
    const host::StringList fields = host::Split(link->front(), L"|");
    CAttributeData attributes;
    const std::wstring name = attributes.GetValueAttID(part, L"SSNM");
    const std::wstring drawingName = attributes.GetValueAttID(part, L"SDNM");
    // A parametric part's name begins with P and its link names its pattern file; a library
    // part whose name merely begins with P (PUMP-A) has none there and is found as any other.
    const bool parametric = name.starts_with(L"P") || drawingName.starts_with(L"P");
    if (parametric && fields.size() > 1 && !fields[1].empty())
        return ParametricTablePath(fields[1]);
    if (fields.size() < 5)
        return std::nullopt;
    return MatchingTable(StandardPartsFolder(), fields[4], name, drawingName);
}

bool AddToFavourites(host::ObjectId part, const std::wstring& category)
{
    if (!IsEquipmentBlock(part))
        return false;
    const auto listFile = FavouriteListFile(category);
    const auto table = listFile ? FavouriteTablePath(part) : std::nullopt;
    if (!table || FindInListFile(*listFile, *table, 0) >= 0)
        return false;
    return AppendListLine(*listFile, *table);
}

void FavoriteCommand()
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    const host::Document* doc = host::DocumentManager::Get().Current();
    const bool implied = doc != nullptr && !doc->PickFirst().empty();
    auto selection = host::SelectionSet::Select(implied ? L"I" : L"", &filter);
    if (!selection)
        return;
    host::ObjectIdList equipment;
    for (const host::ObjectId id : selection->Ids())
        if (IsEquipmentBlock(id))
            equipment.push_back(id);
    if (equipment.empty())
        return;
    const host::Answer<std::wstring> answer = host::PromptString({});
    if (answer.status != host::Status::Normal)
        return;
    const std::wstring category = answer.value.substr(0, kCategoryChars);
    for (const host::ObjectId id : equipment)
        (void)AddToFavourites(id, category);
}

}  // namespace tarvo::ui
