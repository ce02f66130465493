// What the import rewrite does with the BE-Bridge property sets of an object: takes a set out
// of the IFC text into the object's property list (with the optional check of pipe material
// codes), decides from the data class whether the program rebuilds the object, and shifts the
// heights of its placement points by the storey elevation.
#pragma once

#include "host/base/text.h"

#include <string_view>
#include <vector>

namespace kxifc {

class CIfcText;
struct PipeMaterialRows;

inline constexpr std::wstring_view kBeBridgePrefix = L"Pset_BE-Bridge_";

// Removes the first element equal to value at or after start; false when there is none or
// start lies outside the list.
bool RemoveIndexFrom(std::vector<unsigned>& list, unsigned value, std::size_t start = 0);

// Takes the BE-Bridge set whose id is relatingSetId out of the text: appends it (set name,
// then name and value pairs) to out, marks its line taken ("*") and notes the line in handled.
// A PipeCommon set whose material codes the (non-empty) table does not know stays; then the
// line restoreLine (when >= 0 and marked taken) gets its mark back off and leaves handled.
bool TakeBeBridgeSet(CIfcText& text, host::StringList& out,
                     const std::vector<std::size_t>& setLines,
                     const std::vector<std::size_t>& valueLines, std::wstring_view relatingSetId,
                     std::vector<unsigned>& handled, const PipeMaterialRows& table,
                     long long restoreLine);

// Whether the program rebuilds the object: data_class "P" or "D" of its Common set, or "K"
// when the IFC option text is exactly "TARVO".
bool IsRebuildDataClass(const host::StringList& list, std::wstring_view optionText);

// Adds offset to the z of the placement points of the Common set and of the route points
// ("cp") of the FlexibleSegment set, in place; incomplete route points are dropped.
void ShiftPlacementHeights(host::StringList& list, double offset);

}  // namespace kxifc
