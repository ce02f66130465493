// Duct lines from their start elements: the order in which the starts open lines, and the depth
// first walk that appends every element reached from a start to its line, with the junction rule
// at fittings where a run branches.
#pragma once

#include <vector>

namespace kxrvmnf {
class NfLineTable;
// More neighbours at one node than a junction can weigh: the run stops with kTooManyNeighbours
// and message 131 naming the limit.
inline constexpr int kMaxNeighbours = 50;
inline constexpr int kTooManyNeighbours = -14;
}  // namespace kxrvmnf

// Larger size numbers first, a vertical before a straight duct of the same size, the starts an
// in-line P360 or P361 outlet connects to last. False for an empty list.
bool NfLine_OrderStarts(std::vector<int>& starts);
// Appends to the line every element reached from element: 0 when the line holds elements, -1
// for an invalid element, an empty line or a junction at an element that is no fitting;
// kTooManyNeighbours (after message 131) when a node has more than 50 neighbours.
int NfLine_Trace(int line, int element, kxrvmnf::NfLineTable& lines);
// Reorders the elements by the distance of their elevation from height, nearest first; true.
bool NfLine_SortByElevation(std::vector<int>& elements, double height);
