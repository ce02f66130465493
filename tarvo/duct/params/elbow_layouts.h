// The header layouts and code tables the elbow writers share, with the start values and the
// record writer that the tee, cross and straight-piece writers use too (only the parameter
// writers include this).
#pragma once

#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"

#include <span>
#include <string>

namespace tarvo::duct::elbow {

using enum HeaderRow;

inline constexpr HeaderRow kPlainRows[] = {
    PartName,    SingleProgram, SingleAngleZero, DisplayScale,  BranchForm, Whisker,  Arm1,
    Arm2,        Arml,          Elbrl,           DoubleProgram, VsNo,       Material, Hatch,
    DoubleAngle, DoubleScale};
// The X/Y swing and 45-degree elbows.
inline constexpr HeaderRow kSwingRows[] = {
    PartName,      SingleProgram, SingleAngleZero, DisplayScale, BranchForm,  Whisker,
    Arm1,          Arm2,          UpDown,          SwhType,      SwingNo,     Arml,
    DoubleProgram, VsNo,          Material,        Hatch,        DoubleAngle, DoubleScale};
// The rise, slope and incline elbows.
inline constexpr HeaderRow kRiseRows[] = {
    PartName, SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker,
    Arm1,     Arm2,          UpDown,          SwhType,      Arml,       DoubleProgram,
    VsNo,     Material,      Hatch,           DoubleAngle,  DoubleScale};

inline constexpr CodeBlock kPlainCodes[] = {
    {L"LJD120", SizeBlock::E1}, {L"LJD120T", SizeBlock::E2}, {L"LJD121K", SizeBlock::E3},
    {L"LJD420", SizeBlock::E4}, {L"LJD421", SizeBlock::E5},  {L"LMJD12A", SizeBlock::E6},
    {L"LJD126", SizeBlock::E7}, {L"LJD121", SizeBlock::E8}};
inline constexpr CodeBlock kXYCodes[] = {{L"LJD120", SizeBlock::E1},  {L"LJD120T", SizeBlock::E1},
                                         {L"LJD420", SizeBlock::E4},  {L"LJD420X", SizeBlock::E4},
                                         {L"LJD420Y", SizeBlock::E4}, {L"LJD421", SizeBlock::E5},
                                         {L"LJD421X", SizeBlock::E5}, {L"LJD421Y", SizeBlock::E5}};
// The rise and incline elbows.
inline constexpr CodeBlock kRiseCodes[] = {{L"LJD120", SizeBlock::E2},
                                           {L"LJD120T", SizeBlock::E2},
                                           {L"LJD121K", SizeBlock::E3},
                                           {L"LJD420", SizeBlock::E4},
                                           {L"LJD421", SizeBlock::E5}};
inline constexpr CodeBlock kSlopeCodes[] = {{L"LJD120", SizeBlock::E2},
                                            {L"LJD120T", SizeBlock::E2},
                                            {L"LJD121K", SizeBlock::E3},
                                            {L"LJD420", SizeBlock::E4}};
inline constexpr CodeBlock k45Codes[] = {
    {L"LJD120", SizeBlock::E2}, {L"LJD120T", SizeBlock::E2}, {L"LJD121K", SizeBlock::E3},
    {L"LJD420", SizeBlock::E4}, {L"LJD420X", SizeBlock::E4}, {L"LJD420Y", SizeBlock::E4},
    {L"LJD421", SizeBlock::E5}, {L"LJD421X", SizeBlock::E5}, {L"LJD421Y", SizeBlock::E5}};

// The values every elbow header starts from: part name and single-line program by shape, branch
// form and whisker.
HeaderValues StartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                         unsigned singleProgramId, int branchForm, int whisker);
// The swing elbows' start (X/Y and 45-degree): with their rise, swing type and swing number.
HeaderValues SwingValues(int shape, int branchForm, int whisker, int upDown, int swhType,
                         int swingNo);
// The fitting's arms, code, representation type, material and double-line angle.
void SetFitting(HeaderValues& values, double arm1Deg, double arm2Deg, std::wstring code, int vsNo,
                int material, double doubleAngleDeg);
// The rows, then the block codes gives values.code; returns 0.
int Write(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
          const HeaderValues& values, const FittingSizeRecord& sizes, int update);

}  // namespace tarvo::duct::elbow
