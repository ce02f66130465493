// The contact sheet of the round and elbow codes of the generator frame: every code in each of
// its six views, drawn plain, under the customer-variant flag and at the larger project unit (its
// record ten times), as blocks of a host drawing laid out in a labelled grid. Hidden edges keep
// their linetypes, the hiding outline lies on its own layer, the connection points are small
// numbered circles in list order.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace ductform::sheet {

// The layer of the hiding outlines (meaning 2), drawn in its own colour.
inline constexpr wchar_t kHidingLayer[] = L"_KX_HIDE";

// Draws the blocks "KXRND_<code>_<variant>_<type>" (variant S plain, C customer flag, F factor
// 10) and inserts them in model space, a row per code and variant and a column per view, each
// labelled (the factor-10 blocks inserted at a tenth, so every row shows at one size). The linetypes of linFile are loaded first when it can be read (else hidden edges are
// drawn solid). The library state is as before when it returns. The number of blocks drawn; an
// error when one could not be added.
host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile);
// The same sheet with the rows of the codes named only (in the frame's order); every code of the
// frame when codes is empty.
host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile,
                                         std::span<const std::string_view> codes);

}  // namespace ductform::sheet
