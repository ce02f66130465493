// The import option files: the material files that say which kinds, use items, types and
// materials each CEQ use number allows, the option file that keeps a whole choice, the pages of
// cells the option dialog shows and the rules that check the cells into the option tables.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace kxceq {

struct ExchangeState;
struct OptionFilePaths;

inline constexpr std::size_t kDuctRows = 16;     // rows 2k rectangular, 2k+1 round, k = use
inline constexpr std::size_t kDuctColumns = 5;   // CEQ use item, kind, use item, type, material
inline constexpr std::size_t kPipeRows = 30;
inline constexpr std::size_t kPipeColumns = 4;   // CEQ use item, kind, use item, pipe material

// The cells of the option dialog's two lists. A row or cell that is not there reads as empty.
struct OptionPages {
    std::vector<host::StringList> ductRows;
    std::vector<host::StringList> pipeRows;
};

// The paths the option dialog starts with: the material files and the default option file of
// "<system>\KXCeq\Option\", OptionFileInUse 0.
OptionFilePaths StartingOptionPaths();

// Default duct rows from the duct material file (the first choice of each list).
void FillDefaultDuctRows(const OptionFilePaths& paths, OptionPages& pages);

// Default pipe rows from the pipe material file and the material definition files of the parts
// library. A definition file that cannot be read shows "材質を取得することが失敗でした！" and
// stops: the rows before stay and this row keeps its first three cells. False then.
bool FillDefaultPipeRows(const OptionFilePaths& paths, OptionPages& pages);

// Every row from an option file. A file that cannot be decoded, or an entry "用途%d" of its three
// sections that is missing or holds no "|", shows an error naming the file (and the entry's line)
// and leaves pages and the file as they were: false.
bool FillRowsFromOptionFile(const std::wstring& optionFile, OptionPages& pages);

// The OK of the option dialog: duct rows 0 to 15, then pipe rows 0 to 29, columns 1 on, each cell
// tested by its column's rule and stored in the option tables at once when it passes. The first
// cell that fails shows its message and ends the step: the cells before it stay stored. True when
// every cell passed.
bool StoreOptionPages(ExchangeState& state, const OptionPages& pages);

// Writes pages as an option file: sections 角ダクト, 丸ダクト (each entry with the CEQ use item of
// its rectangular row) and 配管, entries "用途%d=" with the fields joined by "|", an empty line
// between sections, CR LF line ends, in the file's own encoding (CP932 for a new file). The old
// file stays whole when the write fails: false then, with the reason logged.
bool WriteOptionFile(const std::wstring& optionFile, const OptionPages& pages);

// The lists of a material or option file: one key's value split at "|"; a missing section or key
// gives the empty list, which allows only the empty value.
host::StringList OptionList(const std::wstring& file, const std::wstring& section,
                            const std::wstring& key);

// The first line of the material definition file "<standard parts>\経路\配管\<kind>\<use>\材質定義.mtl"
// split at "|"; nullopt when the file cannot be read.
std::optional<host::StringList> PipeMaterials(const std::wstring& kind, const std::wstring& use);

}  // namespace kxceq
