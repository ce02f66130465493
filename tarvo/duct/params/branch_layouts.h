// The header layouts and code tables of the tee and cross writers (only those writers include
// this). They share the elbow writers' start values, record writer and the rise elbow's rows.
#pragma once

#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"

#include <string_view>

namespace tarvo::duct::branch {

using enum HeaderRow;

// The tee of a horizontal route; LJD151 leaves out the single-line shape.
inline constexpr HeaderRow kTeeRows[] = {PartName,     SingleProgram, SingleAngleZero,
                                         DisplayScale, BranchForm,    SingleShape,
                                         Whisker,      Arm1,          Arm2,
                                         Arm3,         Arml,          DoubleProgram,
                                         VsNo,         Material,      Hatch,
                                         DoubleAngle,  DoubleScale};
inline constexpr HeaderRow kTeeRowsWithoutShape[] = {PartName,     SingleProgram, SingleAngleZero,
                                                     DisplayScale, BranchForm,    Whisker,
                                                     Arm1,         Arm2,          Arm3,
                                                     Arml,         DoubleProgram, VsNo,
                                                     Material,     Hatch,         DoubleAngle,
                                                     DoubleScale};
// The riser tees (down, up and of a route) in their tee form; the LJD420 riser takes the rise
// elbow's rows.
inline constexpr HeaderRow kRiserTeeRows[] = {
    PartName, SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker,       Arm1,
    Arm2,     Arm3,          UpDown,          SwhType,      Arml,       DoubleProgram, VsNo,
    Material, Hatch,         DoubleAngle,     DoubleScale};
inline constexpr HeaderRow k45TeeRows[] = {
    PartName, SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker, Arm1,
    Arm2,     Arm3,          UpDown,          SwhType,      SwingNo,    Arml,    DoubleProgram,
    VsNo,     Material,      Hatch,           DoubleAngle,  DoubleScale};
inline constexpr HeaderRow kCrossRows[] = {PartName,     SingleProgram, SingleAngleZero,
                                           DisplayScale, BranchForm,    Whisker,
                                           Arm1,         Arm2,          Arm3,
                                           Arm4,         Arml,          DoubleProgram,
                                           VsNo,         Material,      Hatch,
                                           DoubleAngle,  DoubleScale};

inline constexpr CodeBlock kTeeCodes[] = {{L"LJD141", SizeBlock::T1}, {L"LJD140", SizeBlock::T2},
                                          {L"LJD150", SizeBlock::T3}, {L"LJD151", SizeBlock::T4},
                                          {L"LJD461", SizeBlock::T5}, {L"LJD440", SizeBlock::T6}};
inline constexpr CodeBlock kRiserDownCodes[] = {
    {L"LJD141", SizeBlock::T1}, {L"LJD140", SizeBlock::T2}, {L"LJD150", SizeBlock::T3},
    {L"LJD461", SizeBlock::T5}, {L"LJD440", SizeBlock::T6}, {L"LJD420", SizeBlock::E4}};
// The rising riser tee never carries the quantity items of LJD140.
inline constexpr CodeBlock kRiserUpCodes[] = {
    {L"LJD141", SizeBlock::T1}, {L"LJD140", SizeBlock::T2a}, {L"LJD150", SizeBlock::T3},
    {L"LJD461", SizeBlock::T5}, {L"LJD440", SizeBlock::T6},  {L"LJD420", SizeBlock::E4}};
inline constexpr CodeBlock kRouteRiserCodes[] = {{L"LJD141", SizeBlock::T1},
                                                 {L"LJD140", SizeBlock::T2},
                                                 {L"LJD440", SizeBlock::T6},
                                                 {L"LJD420", SizeBlock::E4}};
inline constexpr CodeBlock k45TeeCodes[] = {{L"LJD440", SizeBlock::T6},
                                            {L"LJD440X", SizeBlock::T6}};
inline constexpr CodeBlock kCrossCodes[] = {{L"LJD470", SizeBlock::C1}, {L"LJD170", SizeBlock::C2}};

// A round riser (LJD420) is written as an elbow.
bool IsRiserElbowCode(std::wstring_view code);

// The route riser's double-line angle: branch form 0 and fitting kind 3 face away from the arm,
// kind 4 along it, any other kind keeps the caller's angle; rounded to three decimals and
// brought into [0, 360).
double RouteRiserAngle(int branchForm, int kind, double armDeg, double givenAngleDeg);

}  // namespace tarvo::duct::branch
