// The header layouts, code tables and shared rules of the straight-piece writers (only those
// writers include this).
#pragma once

#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"

namespace tarvo::duct::straight {

using enum HeaderRow;

inline constexpr HeaderRow kHopperRows[] = {PartName,      SingleProgram, SingleAngleZero,
                                            DisplayScale,  BranchForm,    Whisker,
                                            Arm1,          Arm2,          Reve,
                                            Ptcg,          Hflg,          Hle1,
                                            Hle2,          Hle3,          Odix,
                                            Odiy,          Odiz,          Arml,
                                            DoubleProgram, VsNo,          Material,
                                            Hatch,         DoubleAngle,   DoubleScale};
// The route's offset piece; the add-in's offset piece has no Hatch.
inline constexpr HeaderRow kSModelRows[] = {PartName,     SingleProgram, SingleAngleZero,
                                            DisplayScale, BranchForm,    Whisker,
                                            Arm1,         Reve,          Ptcg,
                                            Hflg,         Hle1,          Hle2,
                                            Hle3,         Arml,          DoubleProgram,
                                            VsNo,         Material,      Hatch,
                                            DoubleAngle,  DoubleScale};
inline constexpr HeaderRow kOffsetPieceRows[] = {PartName,     SingleProgram, SingleAngleZero,
                                                 DisplayScale, BranchForm,    Whisker,
                                                 Arm1,         Reve,          Ptcg,
                                                 Hflg,         Hle1,          Hle2,
                                                 Hle3,         Arml,          DoubleProgram,
                                                 VsNo,         Material,      DoubleAngle,
                                                 DoubleScale};
// The transition; LJD111 carries its move distance after ARML.
inline constexpr HeaderRow kTransitionRows[] = {
    PartName,   SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker, Arm1,
    Conv,       Arml,          DoubleProgram,   VsNo,         Material,   Hatch,   DoubleAngle,
    DoubleScale};
inline constexpr HeaderRow kTransitionRowsWithMove[] = {
    PartName,    SingleProgram, SingleAngleZero, DisplayScale,  BranchForm, Whisker,  Arm1,
    Conv,        Arml,          MoveDistance,    DoubleProgram, VsNo,       Material, Hatch,
    DoubleAngle, DoubleScale};
inline constexpr HeaderRow kRouteJointRows[] = {
    PartName,    SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker,
    Arm1,        Arml,          DoubleProgram,   VsNo,         Material,   Hatch,
    DoubleAngle, DoubleScale};
// The stand duct: no whisker, VsNo or Hatch; its double-line angle is written as given.
inline constexpr HeaderRow kStandDuctRows[] = {
    PartName, SingleProgram,          SingleAngle, DisplayScale,       BranchForm, Arm1,
    Arml,     DoubleProgramStandDuct, Material,    DoubleAngleAsGiven, DoubleScale};
inline constexpr HeaderRow kInlinePartRows[] = {
    PartName,      SingleProgram, SingleAngleZero, DisplayScale, BranchForm, Whisker, Arm1, Arml,
    DoubleProgram, VsNo,          Material,        DoubleAngle,  DoubleScale};

inline constexpr CodeBlock kHopperCodes[] = {{L"LJD110", SizeBlock::H1},
                                             {L"LJD410", SizeBlock::H2}};
inline constexpr CodeBlock kSModelCodes[] = {{L"LJD11E", SizeBlock::O1},
                                             {L"LJD410", SizeBlock::H2}};
inline constexpr CodeBlock kTransitionCodes[] = {{L"LJD111", SizeBlock::Q1},
                                                 {L"LJD411", SizeBlock::Q2}};
inline constexpr CodeBlock kRouteJointCodes[] = {{L"RTTORTM1", SizeBlock::J1}};
inline constexpr CodeBlock kInlinePartCodes[] = {{L"LMDP011", SizeBlock::V1},
                                                 {L"LJD11T", SizeBlock::V2},
                                                 {L"LJD113", SizeBlock::V3},
                                                 {L"LJD113D", SizeBlock::V4},
                                                 {L"LJD11C", SizeBlock::V5}};

// The reducer's and the offsets' double-line angle: ARM1 turned by 180 for a reversed
// rectangular piece and for a round one that is not reversed, below 360.
double ReducerAngle(int shape, int reve, double arm1Deg);

// The reducer's and offsets' options into the header values.
void SetOffsetOptions(HeaderValues& values, int reve, int ptcg, int hflg, double hle1, double hle2,
                      double hle3);

// The size-block context with the engine's slope values, the reducer-incline mark and the stand
// duct's current size texts.
SizeBlockContext StraightPieceContext();

// The rows, then the block codes gives values.code, in the straight-piece context; returns 0.
int Write(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
          const HeaderValues& values, const FittingSizeRecord& sizes, int update);

}  // namespace tarvo::duct::straight
