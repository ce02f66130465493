// The two attribute ID tables of the standard-parts folder: 属性IDタイトル.csv gives every
// attribute ID its title (rows of ID and title), 属性IDパラメータ.csv the allowed values of choice
// attributes (rows of ID, code stored in the record, label shown; one row per value, in display
// order). Both are "|"-separated table files (see tables.h).
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxcomn {

// String ids of the tables' file names in the library's string table.
inline constexpr unsigned kAttributeTitleTableName = 136;      // 属性IDタイトル.csv
inline constexpr unsigned kAttributeParameterTableName = 137;  // 属性IDパラメータ.csv

// Key 標準部品 of section 環境設定 of the main settings file (names from the string table);
// nullopt when the key is missing.
KXCOMN_API std::optional<std::wstring> StandardPartsFolder();

// "<standard-parts folder>\<file name of string id>"; nullopt when the key is missing.
KXCOMN_API std::optional<std::wstring> StandardPartsFile(unsigned fileNameId);

// The rows of an ID table; empty when it is missing or unreadable (logged then with its name).
KXCOMN_API std::vector<host::StringList> ReadIdTable(const std::wstring& path);

// "--<ID>--": the title of an ID the title table does not name.
KXCOMN_API std::wstring MissingTitle(std::wstring_view attributeId);

// The title of attributeId in rows of ID and title: column 2 of the first row whose column 1
// equals it (ignoring case; rows with one column never match), MissingTitle when there is none
// or it is empty. Null rows are passed over.
KXCOMN_API std::wstring TitleOf(const std::vector<host::StringList*>& rows,
                                std::wstring_view attributeId);
KXCOMN_API std::wstring TitleOf(const std::vector<host::StringList>& rows,
                                std::wstring_view attributeId);

// The title table of the standard-parts folder, read once for many look-ups (reading a whole
// record with titles).
class KXCOMN_API AttributeTitles {
public:
    // Reads the table now.
    static AttributeTitles Load();

    // As TitleOf; empty when the standard-parts key was missing.
    std::wstring Title(std::wstring_view attributeId) const;

private:
    bool m_haveFolder = false;
    std::vector<host::StringList> m_rows;
};

}  // namespace kxcomn
