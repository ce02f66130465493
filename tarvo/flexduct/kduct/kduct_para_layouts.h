// The item layouts and code tables of the flexible-duct parameter writers: each writer's own rows
// between the leading and the closing block, and for each writer the fitting codes it accepts,
// in the order they are tested, with their size blocks. Only the writers include this.
#pragma once

#include "tarvo/flexduct/kduct/kduct_para_frame.h"

namespace tarvo::duct::flex::layout {

using enum HeaderRow;
using SB = SizeBlock;

inline constexpr auto kTwoArmRows = FlexRows({Arm1, Arm2});
inline constexpr auto kSwingRows = FlexRows({Arm1, Arm2, UpDown, SwhType, SwingNo});
inline constexpr auto kRiseRows = FlexRows({Arm1, Arm2, UpDown, SwhType});
inline constexpr auto kTeeRows = FlexRows({Arm1, Arm2, Arm3});
inline constexpr auto kCrossRows = FlexRows({Arm1, Arm2, Arm3, Arm4});
inline constexpr auto kRiserTeeRows = FlexRows({Arm1, Arm2, Arm3, UpDown, SwhType});
inline constexpr auto k45TeeRows = FlexRows({Arm1, Arm2, Arm3, UpDown, SwhType, SwingNo});
inline constexpr auto kHopperRows =
    FlexRows({Arm1, Arm2, Reve, Ptcg, Hflg, Hle1, Hle2, Hle3, Odix, Odiy, Odiz});
inline constexpr auto kSModelRows = FlexRows({Arm1, Reve, Ptcg, Hflg, Hle1, Hle2, Hle3});
inline constexpr auto kOneArmRows = FlexRows({Arm1});
// The transition writes its move distance (LJD111 only) between ARML and the fitting code.
inline constexpr HeaderRow kTransitionRows[] = {
    PartName,      SingleProgram, SingleAngleZero, ScaleOfValues,      BranchForm, Whisker, Arm1,
    Conv,          ArmlOfValues,  DoubleProgram,   VsNo,               Material,
    DoubleAngleAsGiven, DoubleScale};
inline constexpr HeaderRow kTransitionMoveRows[] = {
    PartName,     SingleProgram, SingleAngleZero, ScaleOfValues, BranchForm,
    Whisker,      Arm1,          Conv,            ArmlOfValues,  MoveDistance,
    DoubleProgram, VsNo,         Material,        DoubleAngleAsGiven, DoubleScale};
// The stand duct: no whisker, no VsNo; its angles as given; its sizes always all three.
inline constexpr HeaderRow kStandDuctRows[] = {
    PartName,     SingleProgram,          SingleAngle, ScaleOfValues,      BranchForm, Arm1,
    ArmlOfValues, DoubleProgramStandDuct, Material,    DoubleAngleAsGiven, DoubleScale};

inline constexpr CodeBlock kPlainElbowCodes[] = {
    {L"LJD120", SB::F120}, {L"LJD420", SB::E4}, {L"LJD421", SB::E5}};
inline constexpr CodeBlock kXYElbowCodes[] = {
    {L"LJD420", SB::E4}, {L"LJD420X", SB::E4}, {L"LJD420Y", SB::E4},
    {L"LJD421", SB::E5}, {L"LJD421X", SB::E5}, {L"LJD421Y", SB::E5}};
inline constexpr CodeBlock kSwingElbowCodes[] = {
    {L"LJD120", SB::F120}, {L"LJD420", SB::E4},  {L"LJD420X", SB::E4}, {L"LJD420Y", SB::E4},
    {L"LJD421", SB::E5},   {L"LJD421X", SB::E5}, {L"LJD421Y", SB::E5}};
inline constexpr CodeBlock kBranchCodes[] = {{L"LJD141", SB::F141},
                                             {L"LJD150", SB::F150},
                                             {L"LJD140", SB::F140},
                                             {L"LJD461", SB::F461},
                                             {L"LJD440", SB::T6}};
inline constexpr CodeBlock kCrossCodes[] = {{L"LJD470", SB::C1}};
inline constexpr CodeBlock kRouteTeeCodes[] = {
    {L"LJD141", SB::F141}, {L"LJD140", SB::F140}, {L"LJD440", SB::T6}};
inline constexpr CodeBlock k45TeeCodes[] = {{L"LJD440", SB::T6}, {L"LJD440X", SB::T6}};
// The vertical elbow and both incline elbows.
inline constexpr CodeBlock kRiseElbowCodes[] = {
    {L"LJD120", SB::F120}, {L"LJD420", SB::E4}, {L"LJD421", SB::E5}};
inline constexpr CodeBlock kRiserElbowCodes[] = {{L"LJD120", SB::F120}, {L"LJD420", SB::E4}};
// LJD120 is the elbow a riser tee falls back to: its list ends at the closing block.
inline constexpr CodeBlock kRiserTeeCodes[] = {
    {L"LJD120", SB::None}, {L"LJD440", SB::T6},   {L"LJD461", SB::F461},
    {L"LJD141", SB::F141}, {L"LJD140", SB::F140}, {L"LJD150", SB::F150}};
inline constexpr CodeBlock kRiserTeeElbowCodes[] = {{L"LJD420", SB::E4}};
inline constexpr CodeBlock kHopperCodes[] = {{L"LJD110", SB::F110}, {L"LJD410", SB::F410}};
inline constexpr CodeBlock kSModelCodes[] = {{L"LJD11E", SB::F11E}, {L"LJD410", SB::F410}};
inline constexpr CodeBlock kTransitionCodes[] = {{L"LJD411", SB::F411}, {L"LJD111", SB::F111}};
inline constexpr CodeBlock kRouteJointCodes[] = {{L"RTTORTM1", SB::J1}};

}  // namespace tarvo::duct::flex::layout
