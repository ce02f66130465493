// What the information dialog's drop-down fields offer and the two look-ups behind them: the text
// lists of the add-in folder (A-material or B-material member, material and grade lists,
// chosen by the line's A材/別途 value), the work items and construction names of the attribute
// table, and the CI-NET code of a B-material line from the B-material settings, with its template
// expanded from the dialog's dimension fields. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/code_tables.h"

#include "host/base/text.h"

#include <array>
#include <optional>
#include <string>

namespace kxostd {

// The three folders the dialog reads from, fixed when it opens; a folder whose key is missing is
// empty.
struct InfoFolders {
    std::wstring addinFolder;  // "<ｼｽﾃﾑ>\Addin\標準図": the text lists, 標準図用B材設定.csv
    std::wstring partsFolder;  // 標準部品: 属性IDパラメータ.csv
    std::wstring dataFolder;  // 標準図ﾃﾞｰﾀ of section Custom: 記号サイズデータ.dat
};
InfoFolders InfoFoldersOf(const std::wstring& mainSettingsFile);

// The folder, "\" and the name; the name alone for an empty folder.
std::wstring InInfoFolder(const std::wstring& folder, const std::wstring& name);

// The entries of a text list file, one a line (an empty line an empty entry, the line break not
// part of it, lines cut at 259 characters); one entry " " for a file without lines; nullopt when
// the file cannot be read.
std::optional<host::StringList> ReadTextList(const std::wstring& path);

// The member, material and grade list files for an A材/別途 value: the A-material ones
// for "A" and "1" (any case), the B-material ones for anything else, empty included.
std::array<std::wstring, 3> MaterialListFiles(const std::wstring& aMaterialValue);

// The two lists the dialog takes from the attribute table.
struct AttributeLists {
    host::StringList workItems;          // column 2 of the S501 lines (any case), in file order
    host::StringList constructionNames;  // column 2 of every line, in file order
};
// The lists of 属性IDパラメータ.csv in the parts folder; both empty when it cannot be read.
AttributeLists ReadAttributeLists(const std::wstring& partsFolder);

// The first construction name equal to the text without regard to case.
std::optional<std::wstring> FindConstructionName(const AttributeLists& lists,
                                                 const std::wstring& text);

// Column 5 of the first B-material line whose member (column 0) and material (column 2) equal
// the two without regard to case; kNoCinetCode when none matches or that column is empty.
std::wstring BMaterialTemplate(const CodeTable& bMaterialSettings, const std::wstring& member,
                               const std::wstring& material);

// The template expanded with the texts of the dimension fields 寸法1, 寸法2 and 寸法3 for the
// size tokens SSL0, SSW0 and SSH0.
std::wstring ExpandWithDimensions(const std::wstring& codeTemplate,
                                  const std::array<std::wstring, 3>& dimensions);

// The code a changed member or material gives the line: only for a B-material line with an empty
// A材/別途 value whose CI-NET code (field 18) is already set; nullopt when nothing changes.
std::optional<std::wstring> UpdatedBMaterialCode(const CodeTable& bMaterialSettings,
                                                 const std::wstring& aMaterialValue,
                                                 const std::wstring& currentCode,
                                                 const std::wstring& member,
                                                 const std::wstring& material,
                                                 const std::array<std::wstring, 3>& dimensions);

}  // namespace kxostd
