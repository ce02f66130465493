// Names derived from a part drawing's path: its folder, name and extension, its attribute file and
// view, and the product key that route and link records use.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxcomn {

// The view name of a part drawing's view number (1 平面 ... 7 その他, from the library's texts);
// empty for any other number.
KXCOMN_API std::wstring PartViewName(int viewNumber);

// Names of the part drawing at a path, as KxComn_GetPartsInfo gives them.
struct PartDrawingNames {
    std::wstring name;              // the base name without the view suffix
    std::wstring attributeFile;     // the ".csv" of name in the same folder
    std::optional<int> viewNumber;  // the digits after the last "-"; none without a "-"
    std::wstring fileBase;          // the base name as it stands
};
KXCOMN_API PartDrawingNames PartDrawingNamesOf(std::wstring_view path);

}  // namespace kxcomn

// Splits a part's drawing path into its table file, view suffix and folders. A ".csv" path is its
// own table (the rest empty); any other path but a ".dxf" one gives the ".csv" of its name in its
// folder (the rest empty). A ".dxf" path gives its folder with a closing "\", that folder below
// the standard-parts folder (empty outside it), and, when the name ends in "-" and two digits,
// that suffix, the table being the ".csv" of the name without it. Extensions match in any case.
KXCOMN_API void SplitPartDrawingPath(std::wstring_view path, std::wstring& tablePath,
                                     std::wstring& viewSuffix, std::wstring& folder,
                                     std::wstring& relativeFolder);

extern "C" {

// Splits path into the given buffers (each may be null; each holds at least 260 characters and
// gets at most 259 and the terminating zero). "\" and "/" both separate.
//  folder: up to the (depth + 1)-th separator, or the last when there are fewer, without it;
//          empty without a separator (depth 512 gives the whole folder part);
//  fileName: after the last separator, empty without one;
//  baseName: between the last separator and the last "." after it; empty without either;
//  ext: after the last "." of the whole path; empty without one or when it is the first character.
KXCOMN_API void KxComn_ExtractFileName(wchar_t* folder, wchar_t* fileName, wchar_t* baseName,
                                       wchar_t* ext, const wchar_t* path, int depth) noexcept;

// Names of the part drawing at path (each output may be null): name, its base name without the
// view suffix ("-" and two characters: 機器A-01 gives 機器A); attributeFile, the ".csv" of that
// name in the same folder; viewName and viewNumber, from the digits after the last "-" (left
// untouched when the name has no "-"; an empty view name for a number outside 1-7); fileBase,
// the base name as it stands.
KXCOMN_API void KxComn_GetPartsInfo(std::wstring path, std::wstring* name,
                                    std::wstring* attributeFile, std::wstring* viewName,
                                    int* viewNumber, std::wstring* fileBase) noexcept;

// key = "<n>|" then, for depth 3, the third folder above the part file and "|", then the second
// and first (the one holding the file) each with "|", then the product (first field of the
// first data line of the part's ".pro" file after two skipped lines; empty without one) and "|".
// pieces, when given, gets n as text, the second and the first folder appended.
KXCOMN_API void KxComn_SplitProduct(std::wstring& key, int n, const wchar_t* path,
                                    host::StringList* pieces, int depth) noexcept;

}  // extern "C"
