// Listing the parts library's folders and tables in the order of their order files.
#include "kxcomn/data/route/folder_lists.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kOrderFileExtension[] = L".odr";
constexpr wchar_t kTableExtension[] = L".csv";

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

std::size_t LastSeparator(std::wstring_view text)
{
    const auto it = std::find_if(text.rbegin(), text.rend(), IsSeparator);
    return it == text.rend() ? std::wstring_view::npos
                             : static_cast<std::size_t>(text.rend() - it - 1);
}

std::wstring WithoutTrailingSeparators(std::wstring_view text)
{
    while (!text.empty() && IsSeparator(text.back()))
        text.remove_suffix(1);
    return std::wstring(text);
}

// The text after the last separator (all of it without one).
std::wstring LastName(std::wstring_view path)
{
    const auto sep = LastSeparator(path);
    return std::wstring(sep == std::wstring_view::npos ? path : path.substr(sep + 1));
}

// A file's name without its folder and extension.
std::wstring BaseName(std::wstring_view path)
{
    std::wstring name = LastName(path);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

bool EndsWithCaseless(std::wstring_view text, std::wstring_view end)
{
    return text.size() >= end.size() &&
           host::EqualCaseless(text.substr(text.size() - end.size()), end);
}

// ---- Enumeration ---------------------------------------------------------------------------

struct FoundEntry {
    std::wstring name;
    std::wstring path;  // in the caller's form
    bool isFolder = false;
    bool isLink = false;
};

FoundEntry Describe(std::wstring name, std::wstring path)
{
    std::error_code ec;
    const fs::path real = host::PathArg(path).Resolve();
    FoundEntry entry{std::move(name), std::move(path)};
    entry.isFolder = fs::is_directory(real, ec);
    entry.isLink = fs::is_symlink(real, ec);
    return entry;
}

// The entries pattern matches: with "*" or "?" in its last name, the matching entries of its
// folder; otherwise the one entry it names, when that exists.
std::vector<FoundEntry> Enumerate(std::wstring_view pattern)
{
    std::vector<FoundEntry> found;
    const auto sep = LastSeparator(pattern);
    const std::wstring_view namePattern =
        sep == std::wstring_view::npos ? pattern : pattern.substr(sep + 1);
    if (namePattern.find_first_of(L"*?") == std::wstring_view::npos) {
        const std::wstring path = WithoutTrailingSeparators(pattern);
        if (!path.empty() && host::PathExists(path))
            found.push_back(Describe(LastName(path), path));
        return found;
    }
    const std::wstring folder(sep == std::wstring_view::npos ? std::wstring_view()
                                                             : pattern.substr(0, sep));
    for (std::wstring& name : host::ListFiles(folder.empty() ? std::wstring(L".") : folder,
                                              namePattern, host::ListKind::Both)) {
        if (name == L"." || name == L"..")
            continue;
        std::wstring path = folder.empty() ? name : folder + L"\\" + name;
        found.push_back(Describe(std::move(name), std::move(path)));
    }
    return found;
}

void FindFiles(std::wstring_view pattern, std::wstring_view extension, host::StringList& paths,
               int& count)
{
    for (FoundEntry& entry : Enumerate(pattern)) {
        if (entry.isFolder) {
            if (!entry.isLink)
                FindFiles(entry.path + L"\\*", extension, paths, count);
        } else if (EndsWithCaseless(entry.name, extension)) {
            paths.push_back(std::move(entry.path));
            ++count;
        }
    }
}

// ---- Display order -------------------------------------------------------------------------

// The file's name and line for a warning: "<file>:<line>: ".
std::wstring AtLine(const std::wstring& file, int line)
{
    return host::Format(L"%s:%d: ", file, line);
}

// The indexes of names in display order by the order file; nullopt when it cannot be read or
// holds no data row, so the found order stands. An unreadable or empty one is warned about, and
// so is each row whose position is no whole number from 1: its name is left out of the list.
// Nothing found needs no order, and its file is not looked for.
std::optional<std::vector<std::size_t>> DisplayOrder(const std::wstring& orderFile,
                                                     const host::StringList& names)
{
    if (names.empty())
        return std::nullopt;
    auto rows = kxcomn::ReadNumberedTable(orderFile, 0, L'|');
    if (!rows) {
        // A file there that cannot be read the reader has said.
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(orderFile + L": not found; the found order is kept");
        return std::nullopt;
    }
    if (rows->empty()) {
        kxcomn::WarnDataOnce(orderFile + L": no order row; the found order is kept");
        return std::nullopt;
    }
    const std::size_t count = names.size();
    std::vector<std::optional<std::size_t>> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto row =
            std::find_if(rows->begin(), rows->end(), [&](const kxcomn::NumberedRow& r) {
                return host::EqualCaseless(r.fields[0], names[i]);
            });
        if (row == rows->end())
            continue;
        const auto position =
            row->fields.size() >= 2 ? host::ParseIntStrict(row->fields[1]) : std::nullopt;
        if (position && *position >= 1 && static_cast<std::size_t>(*position) > count)
            continue;  // the place of a folder that is not there
        if (!position || *position < 1) {
            kxcomn::WarnDataOnce(
                AtLine(orderFile, row->line) + L"field 2 (position) of " + names[i] + L": \"" +
                (row->fields.size() >= 2 ? row->fields[1] : std::wstring()) +
                L"\" is no position; it is left out");
            continue;
        }
        positions[static_cast<std::size_t>(*position) - 1] = i;  // a later entry replaces
    }
    std::vector<std::size_t> order;
    for (const auto& index : positions)
        if (index)
            order.push_back(*index);
    return order;
}

host::StringList Reordered(const host::StringList& list, const std::vector<std::size_t>& order)
{
    host::StringList out;
    out.reserve(order.size());
    for (const std::size_t i : order)
        out.push_back(list[i]);
    return out;
}

// "<folder>\<last name of folder>.odr"
std::wstring OrderFileOf(const std::wstring& folder)
{
    return host::Format(L"%s\\%s", folder, LastName(folder)) + kOrderFileExtension;
}

// The standard-parts folder; nullopt when the setting is missing or empty.
std::optional<std::wstring> StandardPartsFolder()
{
    const std::wstring section = kxcomn::LoadText(kxcomn::res::kEnvironmentSection);
    const std::wstring key = kxcomn::LoadText(kxcomn::res::kStandardPartsKey);
    auto folder = kxcomn::ReadMainSetting(section, key);
    if (!folder || folder->empty())
        return std::nullopt;
    return folder;
}

template <class F>
void GuardedVoid(F&& body) noexcept
{
    host::Guarded(0, [&] {
        body();
        return 0;
    });
}

}  // namespace

namespace kxcomn::route {

FoundFolders SubFolders(std::wstring_view pattern)
{
    FoundFolders found;
    for (FoundEntry& entry : Enumerate(pattern)) {
        if (!entry.isFolder)
            continue;
        found.names.push_back(std::move(entry.name));
        found.paths.push_back(std::move(entry.path));
    }
    return found;
}

host::StringList PartTables(std::wstring_view folder)
{
    const std::wstring base = WithoutTrailingSeparators(folder);
    host::StringList files;
    int count = 0;
    FindFiles(base, kTableExtension, files, count);
    host::StringList baseNames;
    for (const std::wstring& file : files)
        baseNames.push_back(BaseName(file));
    if (const auto order = DisplayOrder(OrderFileOf(base), baseNames))
        return Reordered(files, *order);
    return files;
}

std::wstring TableDisplayName(std::wstring_view path)
{
    const auto sep = LastSeparator(path);
    if (sep == std::wstring_view::npos)
        return {};
    std::wstring name = host::ToUpperWide(path.substr(sep + 1));
    host::ReplaceAll(name, L".CSV", L"");
    return name;
}

}  // namespace kxcomn::route

void RootComn_FileFind(const wchar_t* pattern, const wchar_t* extension, host::StringList& paths,
                       int& count) noexcept
{
    if (pattern == nullptr || extension == nullptr)
        return;
    GuardedVoid([&] { FindFiles(pattern, extension, paths, count); });
}

void RootComn_DirectoryFind(const wchar_t* pattern, host::StringList& names,
                            host::StringList& paths, int& count) noexcept
{
    if (pattern == nullptr)
        return;
    GuardedVoid([&] {
        kxcomn::route::FoundFolders found = kxcomn::route::SubFolders(pattern);
        count += static_cast<int>(found.names.size());
        std::move(found.names.begin(), found.names.end(), std::back_inserter(names));
        std::move(found.paths.begin(), found.paths.end(), std::back_inserter(paths));
    });
}

bool RootComn_DivisionComboboxDataSetting(const wchar_t* kindFolder, host::StringList& names,
                                          std::wstring& firstPath) noexcept
{
    if (kindFolder == nullptr)
        return false;
    return host::Guarded(false, [&] {
        const auto standardParts = StandardPartsFolder();
        if (!standardParts)
            return false;
        const std::wstring kind = WithoutTrailingSeparators(kindFolder);
        const std::wstring folder = *standardParts + kind;
        names.clear();
        kxcomn::route::FoundFolders folders = kxcomn::route::SubFolders(folder + L"\\*");
        host::StringList found = std::move(folders.names);
        host::StringList paths = std::move(folders.paths);
        // The order file is named after the kind folder's own last name.
        const std::wstring orderFile =
            host::Format(L"%s%s\\%s", *standardParts, kind, LastName(kind)) + kOrderFileExtension;
        if (const auto order = DisplayOrder(orderFile, found)) {
            found = Reordered(found, *order);
            paths = Reordered(paths, *order);
        }
        names = std::move(found);
        if (paths.empty())
            return false;
        firstPath = paths.front();
        return true;
    });
}

void RootComn_KindComboboxDataSetting(const wchar_t* folder, host::StringList& files,
                                      std::wstring& /*unused*/) noexcept
{
    GuardedVoid([&] {
        files.clear();
        if (folder != nullptr)
            files = kxcomn::route::PartTables(folder);
    });
}

void RootComn_MaterialComboboxDataSetting(const wchar_t* folder, host::StringList& files,
                                          std::wstring& /*unused*/) noexcept
{
    GuardedVoid([&] {
        files.clear();
        if (folder == nullptr)
            return;
        files = kxcomn::route::PartTables(folder);
        // Each material folder holds its size table, named after it; a folder whose table is
        // gone or is no file gives no material, and that is said, naming the table, as is a
        // table without a line.
        const std::wstring base = WithoutTrailingSeparators(folder);
        for (const std::wstring& name : kxcomn::route::SubFolders(base + L"\\*").names) {
            const std::wstring table = host::Format(L"%s\\%s\\%s", base, name, name) +
                                       kTableExtension;
            if (kxcomn::CanReadFile(host::PathArg(table))) {
                // Listed all the same; its palette lists come out empty, and that is said.
                const auto rows = kxcomn::ReadNumberedTable(table, 0, L'|');
                if (rows && rows->empty())
                    kxcomn::WarnDataOnce(table + L": empty; the material " + name +
                                         L" has no sizes");
                continue;
            }
            std::error_code error;
            const bool there = std::filesystem::exists(host::PathArg(table).Resolve(), error);
            kxcomn::WarnDataOnce(table + (there ? L": is no readable file" : L": not found") +
                                 L"; the material " + name + L" is not listed");
        }
    });
}

void RootComn_MaterialComboboxDataChange(const host::StringList& paths,
                                         host::StringList& names) noexcept
{
    GuardedVoid([&] {
        names.clear();
        for (const std::wstring& path : paths)
            names.push_back(kxcomn::route::TableDisplayName(path));
    });
}

void RootComn_ChangeComboboxDataFromCsv(std::wstring& text) noexcept
{
    GuardedVoid([&] { text = kxcomn::route::TableDisplayName(text); });
}
