// Serial numbers of the take-off list drawn into the drawing on the check layer, each run after
// erasing the numbers of the last: framed numbers (a COUNTER block each) beside every listed
// element, framed numbers stacked where elements share a number point, or one number leader per
// point listing its numbers. Reads the item handle list and the sizes of the work record.
#pragma once

#include "AddIn/KxAinReport/numbering/number_position.h"

#include "host/geom/point_vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kxreport {

// The frame of a number: half its width and height.
struct FrameSize {
    double halfWidth = 0;   // W2
    double halfHeight = 0;  // H2
};
FrameSize FrameOf(const NumberSizes& sizes);

// Where the j-th (from 0) of the k framed numbers of one point goes: stacked upward in steps
// of 2 x H2, centred on the anchor.
host::Point3d StackedNumberPoint(const host::Point3d& anchor, int j, int k, double halfHeight);

// The direction (degrees) a route piece's leader leaves its middle: the direction of its first
// two connection points folded below 180, less 55, kept from 0 to below 360.
double PieceLeaderAngle(const host::Point3d& c0, const host::Point3d& c1);

// One number point of a leader-capable run.
struct NumberGroup {
    int itemClass = kOtherEntityClass;  // kHiddenGroup: numbers consumed, never drawn
    host::Point3d anchor;
    host::Vector3d leaderEnd;  // from the anchor
    double angleDeg = 0;
    std::vector<int> numbers;
};
inline constexpr int kHiddenGroup = -99;

// The inputs of a run beside the list (the work record's item handle list).
struct NumberingInput {
    NumberSizes sizes;
    bool additions = false;  // 加算有り: a repeated row still consumes a number
};

// The sizes of the work record's numbering (text height, leader proportions), the drawing's
// scale and the add-in's B-size option.
NumberingInput CurrentNumberingInput();

// Pass 1 of the leader-capable run over the handles, in list order: the number points.
std::vector<NumberGroup> CollectNumberGroups(const std::vector<std::wstring>& handles,
                                             const NumberingInput& input, bool leaders);

// Framed numbering: 0; -1 when the main plug-in's text maker is missing (numbers drawn so far
// stay).
int DrawFramedNumbers(const std::vector<std::wstring>& handles, const NumberingInput& input);
// Leader-capable numbering, with leaders or stacked framed numbers: 0; -1 as above.
int DrawNumberGroups(const std::vector<std::wstring>& handles, const NumberingInput& input,
                     bool leaders);

// The list number of the first row with the whole handle; 0 when it is not listed.
int ListNumberOf(std::uint64_t handle);

}  // namespace kxreport
