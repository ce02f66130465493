// What the flexible-duct parameter writers share, over the duct writers' frame (header rows and
// size blocks): the leading block of every list (part name, single-line program, "単線角度:0.0",
// "単線倍率:" of the engine's symbol scale, "直付二又:", "髭有無:"), the closing block ("ARML:",
// "複線PG:", "VsNo:", "材質:", "複線角度:", "複線倍率:1.0"), the run of a family's calculator
// and the record writer into the engine's current parameter list. Values are all "%f" and "%d".
// Only the flexible-duct writers include this.
#pragma once

#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/flexduct/kduct/kduct_para_calculator.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"

#include <array>
#include <cstddef>
#include <span>

namespace tarvo::duct::flex {

inline constexpr HeaderRow kLeadingRows[] = {HeaderRow::PartName,        HeaderRow::SingleProgram,
                                            HeaderRow::SingleAngleZero, HeaderRow::ScaleOfValues,
                                            HeaderRow::BranchForm,      HeaderRow::Whisker};
inline constexpr HeaderRow kClosingRows[] = {HeaderRow::ArmlOfValues, HeaderRow::DoubleProgram,
                                            HeaderRow::VsNo,         HeaderRow::Material,
                                            HeaderRow::DoubleAngleAsGiven,
                                            HeaderRow::DoubleScale};

// A writer's rows: the leading block, its own rows, the closing block.
template <std::size_t N>
constexpr std::array<HeaderRow, 12 + N> FlexRows(const HeaderRow (&own)[N])
{
    std::array<HeaderRow, 12 + N> rows{};
    std::size_t at = 0;
    for (const HeaderRow row : kLeadingRows)
        rows[at++] = row;
    for (const HeaderRow row : own)
        rows[at++] = row;
    for (const HeaderRow row : kClosingRows)
        rows[at++] = row;
    return rows;
}

// Part name by shape (0 round), single-line program, direct and whisker flags, the engine's
// symbol scale and, as ARML, its symbol length.
HeaderValues FlexStartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                             unsigned singleProgramId, int direct, int whisker);

// Zeroes the outputs of io and runs the family's calculator (CurrentParaCalculator).
void RunParaCalculator(ParaFamily family, const ParaCalcArgs& args, ParaFitting& io);

// The bend leg length of the engine's bend radius between the directions 180 and turnDeg.
double FlexBendLeg(double turnDeg);

// angle rounded half up to whole degrees (KxComn_C4O5I).
double RoundedAngle(double angleDeg);
// angle less 360 when it is 360 or more (once).
constexpr double OnceBelow360(double angleDeg)
{
    return kxcomn::OnceBelowFullTurn(angleDeg);
}

// The rows, then the size items of the block codes gives io's code (none when no row matches),
// into the engine's current parameter list; code and VsNo are the calculator's, the double-line
// angle values.doubleAngleDeg as it stands. Frees io's groups. Returns 0.
int WriteFlexPara(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
                  HeaderValues& values, ParaFitting& io, int update);

}  // namespace tarvo::duct::flex
