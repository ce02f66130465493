// The text tables behind the take-off codes of standard drawings: the B-material settings, the
// members' CI-NET codes, the uses assigned to work items, the attribute code lists (S501, SC01,
// SC03 to SC06), the work-class codes and the member lists. Every table is "|"-separated with "#"
// comments and an "end" line (any case); a missing or empty file is an empty table, without a
// message. A line shorter than another reads as having empty trailing fields, so the columns of a
// line always stay together. Main thread only.
#pragma once

#include "host/base/text.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kxostd {

// The placeholder CI-NET code of a record for which no code is found (14 characters).
inline constexpr wchar_t kNoCinetCode[] = L"Z9999999999999";

// The three folders the tables lie in, fixed when the take-off check opens; a folder whose key is
// missing is empty, and every file below it is then not found.
struct TakeoffFolders {
    std::wstring stdFolder;      // "<ｼｽﾃﾑ>\Addin\標準図"
    std::wstring takeoffFolder;  // "<ｼｽﾃﾑ>\拾い\"
    std::wstring partsFolder;    // 標準部品
};
// The folders named by the main settings file (section 環境設定).
TakeoffFolders TakeoffFoldersOf(const std::wstring& mainSettingsFile);

// One table: its data lines in file order, each line's fields; Field gives "" past a line's end.
struct CodeTable {
    std::vector<host::StringList> lines;
    const std::wstring& Field(std::size_t line, std::size_t column) const;
    std::size_t Size() const { return lines.size(); }
};

// The attribute IDs whose code lists the take-off uses.
inline constexpr const wchar_t* kCodeListIds[] = {L"S501", L"SC01", L"SC03",
                                                  L"SC04", L"SC05", L"SC06"};

struct TakeoffCodeTables {
    CodeTable bMaterialSettings;  // 標準図用B材設定.csv
    CodeTable memberCodes;        // 標準図用部材名ＣＩＮＥＴコード.csv
    CodeTable useAssignments;     // 標準図用B材用途当込み.csv
    CodeTable workClassCodes;     // 工事区分コードテーブル.csv
    // Per ID of kCodeListIds (upper case): its lines of 属性IDパラメータ.csv, column 1 the code and
    // column 2 the display text; the ID's column 0 is kept as it stands.
    std::map<std::wstring, CodeTable> attributeCodeLists;
    TakeoffFolders folders;

    // The ID's list; an empty table for any other ID.
    const CodeTable& CodeList(const std::wstring& id) const;
};

// Reads one table; an empty table when the file is missing, unreadable or holds no data line.
CodeTable ReadCodeTable(const std::wstring& path);

// Tables 1 to 5 from the folders.
TakeoffCodeTables LoadCodeTables(const TakeoffFolders& folders);

// The value column of the first line whose key column equals the key without regard to case; ""
// when none does or the line has no such column.
std::wstring FindValue(const CodeTable& table, const std::wstring& key, std::size_t keyColumn,
                       std::size_t valueColumn);

// The twelve columns of the first B-material line of the member (any case); all empty for none.
std::array<std::wstring, 12> BMaterialSettingOf(const TakeoffCodeTables& tables,
                                                const std::wstring& member);

// A member list: material, 仕様 (grade), CI-NET code template and member name, line by line.
struct MemberList {
    host::StringList materials;
    host::StringList grades;
    host::StringList templates;
    host::StringList members;
};
// The list at path; when it cannot be read and the member name has 14 characters or more, once
// more the file that the MemberCodes line of its first 14 characters names (column 2) in the
// standard-drawing folder. Empty when neither gives one.
MemberList ReadMemberList(const TakeoffCodeTables& tables, const std::wstring& path,
                          const std::wstring& member);

// The CI-NET code of an A-material member: column 1 of the last MemberCodes line of the member,
// an empty one included; kNoCinetCode when none.
std::wstring CodeOfAMember(const TakeoffCodeTables& tables, const std::wstring& member);

// The CI-NET code template of a B-material member: column 5 of its first B-material line when not
// empty; kNoCinetCode otherwise.
std::wstring TemplateOfBMember(const TakeoffCodeTables& tables, const std::wstring& memberKey);

}  // namespace kxostd
