// The contact sheet of the cable-rack branches and cross: the two-sided branch, the one-sided
// branch and the cross in both rack representations, each in its six views at the unit factors
// 1 and 10 (the record ten times), followed by rows of the rung representations' plans over the
// widths at which their rung sets change.
#pragma once

#include "ductform/gen/frame.h"

#include "host/base/result.h"
#include "host/db/fwd.h"

#include <array>
#include <filesystem>
#include <span>
#include <string_view>

namespace ductform::sheet {

// The branch and cross codes the sheet draws, side-rail code before rung code of each kind.
inline constexpr std::array<std::string_view, 6> kRackBranchCodes{"LJDF50", "LJDF5A", "LJDF60",
                                                                  "LJDF6A", "LJDF7B", "LJDF7C"};

// The record a branch or cross code is drawn from at unit factor 1: equal widths 300 for the
// two-sided branch, run 600 and branch 400 for the one-sided branch, x arms 600 and y arms 400
// for the cross, heights 100.
std::array<double, gen::kMaxRecordLength> RackBranchRecord(std::string_view code);

// One row of plans of a rung representation: the code and the width, at unit factor 1, that
// changes from plan to plan (the branch's width of LJDF5A and LJDF6A, the y arms' of LJDF7C).
struct RungSetRow {
    std::string_view code;
    std::span<const double> widths;
};
std::span<const RungSetRow> RungSetRows() noexcept;

// The record of a rung-set plan: the code's record with the varied width set, at unit factor 1.
std::array<double, gen::kMaxRecordLength> RungSetRecord(std::string_view code, double width);

// Draws the blocks "KXRACKBR_<code>_U<1|10>_<type>" (a row per code and unit, a column per view)
// and "KXRACKBR_<code>_U<1|10>_W<width>" (the rung-set rows, plan type 1, a column per width), and
// inserts them in model space, each labelled and scaled to one size; a view a code refuses leaves
// its cell empty. The linetypes of linFile are loaded first when it can be read. The library state
// is as before when it returns. The number of blocks drawn; an error when one could not be added.
host::Result<int> WriteRackBranchSheet(host::Database& db, const std::filesystem::path& linFile);

}  // namespace ductform::sheet
