// What the part-name page does with "次へ": the entered folder levels closed up from the top, a
// folder made for each below the base folder, and the part's file names derived from the part
// name and the folder that holds it. Names that would leave the base folder are refused.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kxup {

// The page's eleven texts, in the page's order.
struct PartNameFields {
    std::wstring partName;
    std::wstring baseFolder;             // the part folder of the folder step; never changed
    std::array<std::wstring, 3> levels;  // the level names as entered
    std::wstring resultFolder;           // the folder that will hold the part
    std::wstring tableFileName;          // "<part>.csv"
    std::wstring partNameCopy;
    std::wstring tablePath;          // "<result folder>\<part>.csv"
    std::wstring partPath;           // "<result folder>\<part>"
    std::wstring folderDisplayName;  // the last component of the result folder
};

// The non-empty levels moved up to fill level 1, 2, 3 in their order.
std::array<std::wstring, 3> CloseLevelGaps(const std::array<std::wstring, 3>& levels);

// True when the name can be a folder or file name below the base folder: it holds no ".." and no
// "\" or "/", which would lead out of it or into another folder.
bool IsPlainName(std::wstring_view name);

// "次へ" on the fields: nullopt when the part name or a level is no plain name (message 193
// shown, nothing made, the page stays). Otherwise makes the folders (a failure per level shown
// with message 153, 154 or 155) and gives the end code: 1 when the deepest entered level's
// folder was made (or none was entered), else 10 plus that level with the result folder back
// at its parent.
std::optional<int> AcceptPartName(PartNameFields& fields);

// The wizard's step result for the page's end code: 0 next, 2 back ("戻る", 3), -1 cancel (2),
// 1 show it again (11 to 13, and 1 with an empty part name, which message 143 refuses).
int PartNamePageStepResult(int endCode, const PartNameFields& fields);

}  // namespace kxup
