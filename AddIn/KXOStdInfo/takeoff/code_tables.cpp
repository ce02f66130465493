/*
 * Loads the take-off's text tables into memory and answers lookups on them by scanning lines from
 * the top. TakeoffFoldersOf gives the folders, LoadCodeTables reads the fixed tables from them,
 * and ReadMemberList reads a member's list on demand through the folders kept in the loaded
 * tables. Failures travel as empty values: a missing key gives an empty folder, that an empty
 * path, and that an empty table in which every lookup finds nothing.
 */
#include "AddIn/KXOStdInfo/takeoff/code_tables.h"

#include "hostutil/files_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/text.h"

namespace kxostd {

namespace {

constexpr wchar_t kSeparator = L'|';
constexpr std::size_t kMemberCodeLength = 14;

// Field returns a reference, so its "nothing there" answer needs a string that outlives the call.
const std::wstring& Empty()
{
    static const std::wstring empty;
    return empty;
}

std::wstring FolderKey(const std::wstring& mainSettingsFile, const wchar_t* key)
{
    if (mainSettingsFile.empty())
        return {};
    return hostutil::ReadEnvText(mainSettingsFile, L"環境設定", key).value_or(L"");
}

// An empty folder must give an empty path, since a bare name would otherwise be sought from the
// root or the current directory. The backslash is added only where missing: "C:\Std" and "C:\Std\"
// both give "C:\Std\a.csv".
std::wstring Below(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return {};
    return folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

// The attribute code lists: the lines of 属性IDパラメータ.csv of each ID the take-off uses.
std::map<std::wstring, CodeTable> ReadCodeLists(const std::wstring& partsFolder)
{
    std::map<std::wstring, CodeTable> lists;
    // Creating the entries first makes the map its own filter: the find below drops lines whose ID
    // has no entry.
    for (const wchar_t* id : kCodeListIds)
        lists[id];
    const CodeTable parameters = ReadCodeTable(Below(partsFolder, L"属性IDパラメータ.csv"));
    for (const host::StringList& line : parameters.lines) {
        if (line.empty())
            continue;
        const auto list = lists.find(host::ToUpperAscii(line[0]));
        // The whole line is kept, ID included, so the code stays in column 1 and the text in
        // column 2, where DisplayOf looks.
        if (list != lists.end())
            list->second.lines.push_back(line);
    }
    return lists;
}

}  // namespace

// The reference points into the table and holds only while its lines are unchanged.
const std::wstring& CodeTable::Field(std::size_t line, std::size_t column) const
{
    if (line >= lines.size() || column >= lines[line].size())
        return Empty();
    return lines[line][column];
}

const CodeTable& TakeoffCodeTables::CodeList(const std::wstring& id) const
{
    static const CodeTable none;
    const auto found = attributeCodeLists.find(host::ToUpperAscii(id));
    return found != attributeCodeLists.end() ? found->second : none;
}

TakeoffFolders TakeoffFoldersOf(const std::wstring& mainSettingsFile)
{
    const std::wstring system = FolderKey(mainSettingsFile, L"ｼｽﾃﾑ");
    TakeoffFolders folders;
    if (!system.empty()) {
        folders.stdFolder = Below(system, L"Addin\\標準図");
        folders.takeoffFolder = Below(system, L"拾い\\");
    }
    folders.partsFolder = FolderKey(mainSettingsFile, L"標準部品");
    return folders;
}

CodeTable ReadCodeTable(const std::wstring& path)
{
    CodeTable table;
    if (path.empty())
        return table;
    auto lines = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection{}, kSeparator);
    if (lines)
        table.lines = std::move(*lines);
    return table;
}

TakeoffCodeTables LoadCodeTables(const TakeoffFolders& folders)
{
    TakeoffCodeTables tables;
    tables.folders = folders;
    tables.bMaterialSettings = ReadCodeTable(Below(folders.stdFolder, L"標準図用B材設定.csv"));
    tables.memberCodes =
        ReadCodeTable(Below(folders.stdFolder, L"標準図用部材名ＣＩＮＥＴコード.csv"));
    tables.useAssignments = ReadCodeTable(Below(folders.stdFolder, L"標準図用B材用途当込み.csv"));
    tables.workClassCodes =
        ReadCodeTable(Below(folders.takeoffFolder, L"工事区分コードテーブル.csv"));
    tables.attributeCodeLists = ReadCodeLists(folders.partsFolder);
    return tables;
}

// The first matching line decides, even when its value column is missing: the result is then ""
// and later lines are not tried. Lines too short to have the key column are passed over, so an
// empty key matches only a column that exists and is empty.
std::wstring FindValue(const CodeTable& table, const std::wstring& key, std::size_t keyColumn,
                       std::size_t valueColumn)
{
    for (std::size_t line = 0; line < table.Size(); ++line)
        if (keyColumn < table.lines[line].size() &&
            host::EqualCaseless(table.lines[line][keyColumn], key))
            return table.Field(line, valueColumn);
    return {};
}

// The fixed size lets callers index columns 0 to 11 without a check, whether the line is short or
// the member unknown.
std::array<std::wstring, 12> BMaterialSettingOf(const TakeoffCodeTables& tables,
                                                const std::wstring& member)
{
    std::array<std::wstring, 12> columns;
    const CodeTable& settings = tables.bMaterialSettings;
    for (std::size_t line = 0; line < settings.Size(); ++line) {
        if (settings.lines[line].empty() || !host::EqualCaseless(settings.lines[line][0], member))
            continue;
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column] = settings.Field(line, column);
        break;
    }
    return columns;
}

MemberList ReadMemberList(const TakeoffCodeTables& tables, const std::wstring& path,
                          const std::wstring& member)
{
    MemberList list;
    CodeTable table = ReadCodeTable(path);
    // A file that exists but holds no data line also leads to the fallback.
    if (table.lines.empty()) {
        if (member.size() < kMemberCodeLength)
            return list;
        // A 16-character name is looked up by its first 14 characters, so names differing only
        // after those share one list file.
        const std::wstring file =
            FindValue(tables.memberCodes, member.substr(0, kMemberCodeLength), 0, 2);
        if (file.empty())
            return list;
        table = ReadCodeTable(Below(tables.folders.stdFolder, file));
    }
    // All four columns are pushed for every line, blanks included, because TakeListLine uses one
    // index across the four lists.
    for (std::size_t line = 0; line < table.Size(); ++line) {
        list.materials.push_back(table.Field(line, 0));
        list.grades.push_back(table.Field(line, 1));
        list.templates.push_back(table.Field(line, 2));
        list.members.push_back(table.Field(line, 3));
    }
    return list;
}

// There is no break, so the last match wins, unlike in FindValue. With lines "M|X" and then "m|",
// member "M" gets the empty code, not "X" or the placeholder.
std::wstring CodeOfAMember(const TakeoffCodeTables& tables, const std::wstring& member)
{
    std::wstring code = kNoCinetCode;
    const CodeTable& codes = tables.memberCodes;
    // A short line has an empty column 1: it gives the empty code, as a line "member|" does.
    for (std::size_t line = 0; line < codes.Size(); ++line)
        if (!codes.lines[line].empty() && host::EqualCaseless(codes.lines[line][0], member))
            code = codes.Field(line, 1);
    return code;
}

std::wstring TemplateOfBMember(const TakeoffCodeTables& tables, const std::wstring& memberKey)
{
    const std::wstring codeTemplate = BMaterialSettingOf(tables, memberKey)[5];
    return codeTemplate.empty() ? std::wstring(kNoCinetCode) : codeTemplate;
}

}  // namespace kxostd
