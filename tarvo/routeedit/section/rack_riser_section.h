// The section piece of a vertical cable-rack piece (an "RBS" part other than a slope piece): a
// vertical strip between its bottom and top heights, read from its own attributes, from the
// neighbours already sectioned in the run and from the height range, its ends on the
// neighbours' section pieces. Main thread only.
#pragma once

#include "tarvo/routeedit/section/rack_piece_section.h"

#include "host/db/ids.h"

#include <string>

namespace tarvo::section::rack {

// The strip's two heights from a riser's S401 and S304 texts when no sectioned neighbour bounds
// it, before the clamps shared with the other cases (see DrawRackRiserSection).
struct RackRiserSpan {
    double first = 0.0;   // F, the start
    double second = 0.0;  // G, the end
};
RackRiserSpan RackRiserFreeSpan(const std::wstring& s401Text, const std::wstring& s304Text,
                                double upper, double lower);
// The clamps every span gets afterwards: "no limit" values to the default heights, the
// sign-only marker in the range (0, 0), the range (or the default heights in section-with-plan
// mode), and the free ends of a riser with one or no connected part.
void ClampRackRiserSpan(RackRiserSpan& span, const std::wstring& s304Text, double upper,
                        double lower, bool sectionWithPlan, int connected);

// True with the new piece; false when the piece gets none.
bool DrawRackRiserSection(host::ObjectId part, RackRunPairs& run, const RackResultLists& result,
                          const host::ObjectIdList& equipment, const SectionFrame& frame,
                          host::ObjectId& piece);

}  // namespace tarvo::section::rack
