// Names derived from part drawing paths.
#include "kxcomn/data/part_paths.h"

#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/result.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <vector>

namespace kxcomn {
namespace {

// The caller's name buffers hold this many characters, the terminating zero included.
constexpr std::size_t kNameBufferChars = 260;

// The texts of the views have consecutive ids in view order, 153 for view 1 up to 159 for view 7.
// The built-in names below must keep that same order.
constexpr unsigned kFirstViewNameId = 153;
constexpr std::array<const wchar_t*, 7> kBuiltInViewNames = {L"平面", L"底面", L"右側面", L"左側面",
                                                             L"正面", L"背面", L"その他"};

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

std::vector<std::size_t> SeparatorPositions(std::wstring_view path)
{
    // Positions come out in ascending order; FolderAbove counts levels back from the end and the
    // path splitters take the last one as the start of the file name.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (IsSeparator(path[i]))
            positions.push_back(i);
    return positions;
}

void CopyToBuffer(wchar_t* buffer, std::wstring_view text)
{
    // A null buffer means the caller does not want this part.
    if (buffer == nullptr)
        return;
    const auto count = std::min(text.size(), kNameBufferChars - 1);
    std::wmemcpy(buffer, text.data(), count);
    buffer[count] = L'\0';
}

// The name of the folder level above the file (1: the folder holding it); empty when the
// path is not that deep.
std::wstring FolderAbove(std::wstring_view path, const std::vector<std::size_t>& separators,
                         std::size_t level)
{
    // level must be at least 1. In "C:\parts\elbow\a.dxf" the separators are at 2, 8 and 14: level
    // 1 gives "elbow" (9 to 13), level 2 "parts", level 3 "C:" because nothing precedes it, and
    // level 4 is empty.
    if (separators.size() < level)
        return {};
    const auto end = separators[separators.size() - level];
    const auto start =
        separators.size() > level ? separators[separators.size() - level - 1] + 1 : 0;
    return std::wstring(path.substr(start, end - start));
}

// The product of a part file: its ".pro" file (the three characters after the file name's "."
// replaced), first field of the first data line after two skipped lines. A file name without a
// dot has no product file.
std::wstring ReadProduct(std::wstring_view path)
{
    const std::optional<std::size_t> dot = host::FileNameDot(path);
    if (!dot)
        return {};
    std::wstring proPath(path.substr(0, *dot + 1));
    proPath += L"pro";
    // What follows the three replaced characters is kept: "elbow.dxf" gives "elbow.pro",
    // "elbow.dxfx" gives "elbow.prox".
    if (*dot + 4 < path.size())
        proPath += path.substr(*dot + 4);
    // Parsed once while the file is unchanged: every new route piece's key reads it.
    const auto rows = kxcomn::ReadSharedTable(host::PathArg(proPath), 2, L'|');
    // A product table that cannot be read counts as no product; KxComn_SplitProduct then leaves
    // that field of its key empty.
    if (!rows)
        return {};
    for (const kxcomn::NumberedRow& row : **rows)
        if (!row.fields.empty())
            return row.fields.front();
    return {};
}

}  // namespace

std::wstring PartViewName(int viewNumber)
{
    // Views count from 1, the array from 0. Numbers outside 1 to 7 give an empty name before an id
    // or index is formed from them.
    if (viewNumber < 1 || viewNumber > static_cast<int>(kBuiltInViewNames.size()))
        return {};
    // A language module may rename the views; the built-in names stand in when the library's
    // texts lack them.
    auto name = LoadText(kFirstViewNameId + static_cast<unsigned>(viewNumber - 1));
    return name.empty() ? std::wstring(kBuiltInViewNames[viewNumber - 1]) : name;
}

}  // namespace kxcomn

void KxComn_ExtractFileName(wchar_t* folder, wchar_t* fileName, wchar_t* baseName, wchar_t* ext,
                            const wchar_t* path, int depth) noexcept
{
    // A null path leaves the four buffers as they were.
    if (path == nullptr)
        return;
    // The function is noexcept, so an exception leaving it would end the program; Guarded keeps it
    // inside.
    host::Guarded(0, [&] {
        const std::wstring_view text(path);
        const auto separators = kxcomn::SeparatorPositions(text);
        const auto lastDot = text.rfind(L'.');
        std::wstring_view folderPart, namePart, basePart, extPart;
        if (!separators.empty()) {
            // depth counts separators from the front and is held within the path. For
            // "C:\parts\elbow\a.dxf" depth 0 or less gives "C:", 1 gives "C:\parts", and 2 or more
            // gives the whole folder "C:\parts\elbow".
            const auto index = std::min<std::size_t>(std::max(depth, 0), separators.size() - 1);
            folderPart = text.substr(0, separators[index]);
            namePart = text.substr(separators.back() + 1);
            // A dot before the last separator belongs to a folder name and must not end the base
            // name.
            if (lastDot != std::wstring_view::npos && lastDot > separators.back())
                basePart = text.substr(separators.back() + 1, lastDot - separators.back() - 1);
        }
        if (lastDot != std::wstring_view::npos && lastDot > 0)
            extPart = text.substr(lastDot + 1);
        kxcomn::CopyToBuffer(folder, folderPart);
        kxcomn::CopyToBuffer(fileName, namePart);
        kxcomn::CopyToBuffer(baseName, basePart);
        kxcomn::CopyToBuffer(ext, extPart);
        return 0;
    });
}

// Takes the view number from the text after the last dash and removes the dash and two characters
// from the name. "C:\parts\elbow-03.dxf" gives fileBase "elbow-03", view 3, name "elbow" and the
// attribute file "C:\parts\elbow.csv". Without a dash viewNumber stays unset and name equals
// fileBase.
kxcomn::PartDrawingNames kxcomn::PartDrawingNamesOf(std::wstring_view path)
{
    const auto parts = host::SplitPath(std::wstring(path));
    PartDrawingNames names;
    names.fileBase = parts.baseName;
    std::wstring base = parts.baseName;
    const int dash = host::FindLast(base, L'-');
    if (dash >= 0) {
        names.viewNumber = host::WtoI(host::Mid(base, dash + 1));
        base = host::Left(base, dash) + host::Mid(base, dash + 3);
    }
    names.attributeFile = parts.drive + parts.folder + base + L".csv";
    names.name = std::move(base);
    return names;
}

void SplitPartDrawingPath(std::wstring_view path, std::wstring& tablePath,
                          std::wstring& viewSuffix, std::wstring& folder,
                          std::wstring& relativeFolder)
{
    // The outputs are cleared before path is read, so path must not be a view of one of them.
    // Clearing also leaves those that do not apply to the kind of file empty.
    tablePath.clear();
    viewSuffix.clear();
    folder.clear();
    relativeFolder.clear();
    auto endsWith = [&](std::wstring_view ext) {
        return path.size() >= ext.size() &&
               host::CompareCaseless(path.substr(path.size() - ext.size()), ext) == 0;
    };
    // A table path is handed back unchanged. Files other than DXF get the table of the same name
    // beside them, and DXF files alone go on to the folder and view suffix.
    if (endsWith(L".csv")) {
        tablePath = path;
        return;
    }
    const std::vector<std::size_t> separators = kxcomn::SeparatorPositions(path);
    const std::size_t nameStart = separators.empty() ? 0 : separators.back() + 1;
    const std::wstring_view parent =
        separators.empty() ? std::wstring_view() : path.substr(0, separators.back());
    std::wstring_view name = path.substr(nameStart);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring_view::npos)
        name = name.substr(0, dot);
    if (!endsWith(L".dxf")) {
        tablePath = std::wstring(parent) + L"\\" + std::wstring(name) + L".csv";
        return;
    }
    folder = std::wstring(parent) + L"\\";
    std::wstring parts = host::ReadProfileString(KXCE_INIFILE, L"環境設定", L"標準部品", L"", 512);
    // Trailing separators are dropped so that "C:\lib" and "C:\lib\" in the settings work alike
    // and the separator test below looks at the right character.
    while (!parts.empty() && kxcomn::IsSeparator(parts.back()))
        parts.pop_back();
    // The character after the root must be a separator, or "C:\library\" would count as lying
    // below "C:\lib". For that root "C:\lib\pipe\" gives "pipe\"; the root folder itself gives an
    // empty string, as does a folder outside it.
    if (!parts.empty() && folder.size() > parts.size() &&
        host::StartsWithCaseless(folder, parts) && kxcomn::IsSeparator(folder[parts.size()]))
        relativeFolder = folder.substr(parts.size() + 1);
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    // Exactly a dash and two digits at the end count as a view suffix: "elbow-03" gives "-03" and
    // the table "elbow.csv", while "elbow-3" keeps its whole name.
    const bool suffixed = name.size() >= 3 && name[name.size() - 3] == L'-' &&
                          digit(name[name.size() - 2]) && digit(name.back());
    if (suffixed) {
        viewSuffix = name.substr(name.size() - 3);
        name.remove_suffix(3);
    }
    tablePath = folder + std::wstring(name) + L".csv";
}

void KxComn_GetPartsInfo(std::wstring path, std::wstring* name, std::wstring* attributeFile,
                         std::wstring* viewName, int* viewNumber, std::wstring* fileBase) noexcept
{
    host::Guarded(0, [&] {
        const kxcomn::PartDrawingNames names = kxcomn::PartDrawingNamesOf(path);
        // A name without a dash has no view, and viewName and viewNumber then keep what the caller
        // put in them. A number outside 1 to 7 is still handed out, with an empty view name.
        if (names.viewNumber) {
            if (viewName != nullptr)
                *viewName = kxcomn::PartViewName(*names.viewNumber);
            if (viewNumber != nullptr)
                *viewNumber = *names.viewNumber;
        }
        if (name != nullptr)
            *name = names.name;
        if (attributeFile != nullptr)
            *attributeFile = names.attributeFile;
        if (fileBase != nullptr)
            *fileBase = names.fileBase;
        return 0;
    });
}

// Builds a key of fields that each end in "|": number, the two folders above the file with the
// outer one first, and product. With n 5 and "C:\parts\elbow\a.dxf" it starts "5|parts|elbow|", at
// depth 3 "5|C:|parts|elbow|". pieces is appended to, not cleared, and gets the number and the two
// folders but neither the third folder nor the product.
void KxComn_SplitProduct(std::wstring& key, int n, const wchar_t* path, host::StringList* pieces,
                         int depth) noexcept
{
    host::Guarded(0, [&] {
        const std::wstring number = host::Format(L"%d", n);
        key = number + L"|";
        if (pieces != nullptr)
            pieces->push_back(number);
        const std::wstring_view text = path != nullptr ? path : L"";
        const auto separators = kxcomn::SeparatorPositions(text);
        const auto first = kxcomn::FolderAbove(text, separators, 1);
        const auto second = kxcomn::FolderAbove(text, separators, 2);
        if (depth == 3)
            key += kxcomn::FolderAbove(text, separators, 3) + L"|";
        key += second + L"|" + first + L"|";
        if (pieces != nullptr) {
            pieces->push_back(second);
            pieces->push_back(first);
        }
        // The closing bar is added even without a product, so the number of fields stays fixed for
        // a given depth: a null path with n 5 gives "5||||", or one bar more at depth 3.
        if (path != nullptr)
            key += kxcomn::ReadProduct(text);
        key += L"|";
        return 0;
    });
}
