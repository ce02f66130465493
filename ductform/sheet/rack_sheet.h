// The contact sheet of the cable-rack codes of the generator table: every rack code in each of its
// six views, at the unit factors 1 and 10 (the record ten times) and at the bend
// angles 90, 45 and 10 degrees, as labelled blocks of a host drawing. Hidden edges keep their
// linetypes, the hiding outline lies on its own layer, the connection points are small numbered
// circles in list order.
#pragma once

#include "ductform/gen/frame.h"
#include "ductform/sheet/sheet_blocks.h"

#include "host/base/result.h"
#include "host/db/fwd.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ductform::sheet {

// Whether the code is a cable-rack code (the straight pieces "LRDF..." and the fittings
// "LJDF...").
bool IsRackCode(std::string_view code) noexcept;

// The record a rack code is drawn from in the view at the bend angle, at unit factor 1: a table
// row for the codes whose record needs more than sizes, else by the row's keys (widths 300,
// heights 100, lengths 1000, angle keys the bend angle, the rest 0).
std::array<double, gen::kMaxRecordLength> RackSheetRecord(const gen::FrameRow& row,
                                                          std::uint32_t type, double angleDeg);

// Draws the blocks "KXRACK_<code>_U<1|10>_<angle>_<type>" and inserts them in model space, a row
// per code and unit and a column per angle and view, each labelled and scaled to one size; a view
// a code refuses leaves its cell empty. The linetypes of linFile are loaded first when it can be
// read. The library state is as before when it returns. The number of blocks drawn; an error when
// one could not be added.
host::Result<int> WriteRackFittingSheet(host::Database& db, const std::filesystem::path& linFile);

}  // namespace ductform::sheet
