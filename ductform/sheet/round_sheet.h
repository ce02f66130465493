// The contact sheet of the round and elbow codes of the generator frame: every code in each of
// its six views, drawn plain, under the customer-variant flag and at the larger project unit (its
// record ten times), as blocks of a host drawing laid out in a labelled grid. Hidden edges keep
// their linetypes, the hiding outline lies on its own layer, the connection points are small
// numbered circles in list order.
#pragma once

#include "ductform/sheet/sheet_blocks.h"

#include "host/base/result.h"
#include "host/db/fwd.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace ductform::sheet {

// Draws the blocks "KXRND_<code>_<variant>_<type>" (variant S plain, C customer flag, F factor
// 10) and inserts them in model space, a row per code and variant and a column per view, each
// labelled (the factor-10 blocks inserted at a tenth, so every row shows at one size). The linetypes of linFile are loaded first when it can be read (else hidden edges are
// drawn solid). The library state is as before when it returns. The number of blocks drawn; an
// error when one could not be added. When codes is not empty only those codes are drawn. The
// two-sided tee's clip cases, when drawn, take a row each after its other rows: their side views
// (types 5 and 6), plain only.
enum class ClipCaseRows { Drawn, Left };
host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile,
                                         std::span<const std::string_view> codes = {},
                                         ClipCaseRows clipCases = ClipCaseRows::Drawn);

// The round tees, the codes of the tee sheet.
inline constexpr std::string_view kRoundTeeCodes[] = {"LJD450", "LJD440", "LJD450y", "LJD440x"};
// The rectangular branch tees, the codes of the rectangular tee sheet.
inline constexpr std::string_view kRectTeeCodes[] = {"LJD140", "LJD14A", "LJD141"};
// The Y-branch tee and the rectangular cross, the codes of the branch sheet.
inline constexpr std::string_view kBranchCodes[] = {"LJD150", "LJD170"};
// The two-sided tee and the round-to-rectangular transition, the codes of the second tee sheet.
inline constexpr std::string_view kTwoSidedTeeCodes[] = {"LJD151", "LJD411"};

}  // namespace ductform::sheet
