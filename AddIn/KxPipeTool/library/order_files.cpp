/*
 * Reads, edits and rewrites the files that hold the display order of categories and uses. Reading
 * for display places names by their position fields, while an update takes them in line order.
 * Both ways of writing build the text from a plain list of names, numbering it afresh below the
 * old leading comments. Nothing is cached, so each call starts from what is on disk.
 */
#include "AddIn/KxPipeTool/library/order_files.h"

#include "AddIn/KxPipeTool/library/library_text.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

#include <algorithm>
#include <cwchar>

namespace kxpipetool {
namespace fs = std::filesystem;
namespace {

// The position of an order line, or 0 when its field is not a number from 1.
int PositionOf(const host::StringList& fields)
{
    if (fields.size() < 2 || fields[1].empty())
        return 0;
    wchar_t* end = nullptr;
    const long value = std::wcstol(fields[1].c_str(), &end, 10);
    // The upper bound limits how far one line can grow the list in ReadOrderFile. "3" gives 3;
    // "3x", "0" and a number too large for long give 0.
    if (*end != L'\0' || value < 1 || value > 100000)
        return 0;
    return static_cast<int>(value);
}

bool IsComment(const std::wstring& line)
{
    return !line.empty() && line.front() == L'#';
}

// The leading comment lines of the order file at path, which a rewrite keeps.
std::vector<std::wstring> LeadingComments(const fs::path& path)
{
    std::vector<std::wstring> comments;
    if (auto lines = ReadLibraryLines(path)) {
        for (const std::wstring& line : *lines) {
            // The first other line, even an empty one, ends the block; comments further down are
            // not returned.
            if (!IsComment(line))
                break;
            comments.push_back(line);
        }
    }
    return comments;
}

std::wstring OrderText(const std::vector<std::wstring>& comments, const host::StringList& names)
{
    std::wstring text;
    for (const std::wstring& comment : comments)
        text += comment + L"\n";
    // Numbers come from the index alone, so gaps and duplicates in the old numbering do not
    // survive a rewrite.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += names[i] + L"|" + std::to_wstring(i + 1) + L"\n";
    return text;
}

}  // namespace

fs::path CategoryOrderPath(const fs::path& routeFolder)
{
    return routeFolder / host::ToPath(L"配管.odr");
}

fs::path UseOrderPath(const fs::path& routeFolder, std::wstring_view category)
{
    const std::wstring name(category);
    return routeFolder / host::ToPath(name) / host::ToPath(name + L".odr");
}

host::StringList ReadOrderFile(const fs::path& path)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    host::StringList names;
    if (!rows)
        return names;
    // At least one slot per line; a position beyond that grows the list and leaves empty names
    // between. When two lines share a position, the later one stays.
    names.resize(rows->size());
    host::StringList unplaced;
    for (const host::StringList& fields : *rows) {
        const int position = PositionOf(fields);
        if (position == 0) {
            unplaced.push_back(fields.empty() ? std::wstring() : fields[0]);
            continue;
        }
        if (static_cast<std::size_t>(position) > names.size())
            names.resize(position);
        names[position - 1] = fields[0];
    }
    // Slots that only lines without a position made room for go to those lines.
    std::size_t next = 0;
    // With a|3, b|x, c|1 there are three slots: c takes the first, a the third, and b the empty
    // second. A gap is filled wherever it lies, so with a|5 and b|x, b comes first.
    for (std::wstring& unplacedName : unplaced) {
        while (next < names.size() && !names[next].empty())
            ++next;
        if (next < names.size())
            names[next++] = std::move(unplacedName);
        else
            names.push_back(std::move(unplacedName));
    }
    return names;
}

host::StringList ListNames(const fs::path& folder, std::wstring_view baseName)
{
    host::StringList names = ReadOrderFile(folder / host::ToPath(std::wstring(baseName) + L".odr"));
    // The list is empty both for an unreadable file and for one without rows, so either case falls
    // back to the folders.
    if (!names.empty())
        return names;
    for (const std::wstring& entry : host::ListFiles(folder, L"*.*", host::ListKind::Folders)) {
        if (entry == L"." || entry == L"..")
            continue;
        const std::size_t dot = entry.rfind(L'.');
        names.push_back(dot == std::wstring::npos ? entry : entry.substr(0, dot));
    }
    return names;
}

int UpdateOrderFile(const fs::path& routeFolder, OrderChange change, std::wstring_view category,
                    std::wstring_view newName, std::wstring_view oldName)
{
    const fs::path path =
        category.empty() ? CategoryOrderPath(routeFolder) : UseOrderPath(routeFolder, category);
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    host::StringList names;
    // The position field is ignored here: the new numbers follow the order of the lines.
    for (const host::StringList& fields : *rows)
        names.push_back(fields.empty() ? std::wstring() : fields[0]);

    // A name already present on Add, or an oldName that is not found, leaves the names as they
    // are; the file is still rewritten and the result is 0.
    switch (change) {
        case OrderChange::Add:
            if (std::find(names.begin(), names.end(), newName) == names.end())
                names.emplace_back(newName);
            break;
        case OrderChange::Rename:
            std::replace(names.begin(), names.end(), std::wstring(oldName), std::wstring(newName));
            break;
        case OrderChange::Remove:
            if (auto it = std::find(names.begin(), names.end(), oldName); it != names.end())
                names.erase(it);
            break;
    }
    // The comments are read while the text is being built, before the write replaces the file that
    // holds them.
    if (WriteLibraryFile(path, OrderText(LeadingComments(path), names)) != host::Status::Ok)
        return -3;
    return 0;
}

int WriteAllOrderFiles(const fs::path& routeFolder, const std::vector<UseRow>& rows)
{
    host::StringList categories;
    // Marks rows already gathered under an earlier category. Rows (A,1), (B,2), (A,3) give the
    // categories A, B, with uses 1, 3 for A and 2 for B.
    std::vector<bool> marked(rows.size(), false);
    std::vector<std::pair<std::wstring, host::StringList>> uses;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (marked[i])
            continue;
        marked[i] = true;
        categories.push_back(rows[i].first);
        host::StringList names{rows[i].second};
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (!marked[j] && rows[j].first == rows[i].first) {
                marked[j] = true;
                names.push_back(rows[j].second);
            }
        }
        uses.emplace_back(rows[i].first, std::move(names));
    }
    // Goes first, so that the return of -1 leaves the use order files untouched.
    const fs::path categoryPath = CategoryOrderPath(routeFolder);
    if (WriteLibraryFile(categoryPath, OrderText(LeadingComments(categoryPath), categories)) !=
        host::Status::Ok)
        return -1;
    // A use order file that cannot be written leaves that category's old order; the others
    // are still written.
    for (const auto& [category, names] : uses) {
        const fs::path usePath = UseOrderPath(routeFolder, category);
        (void)WriteLibraryFile(usePath, OrderText(LeadingComments(usePath), names));
    }
    return 0;
}

}  // namespace kxpipetool
