// The section piece of one cable-rack fitting: drawn again by the shape library's cable-rack
// generator in the view kind the section tables give for its part type and its direction in the
// view, placed at half the rack's section height above its level; and the small look-ups the
// cable-rack piece builders share. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_fitting_section.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::section::rack {

using tarvo::section::duct::SectionFrame;

// The range limits only when no bound is 0 and neither is the "no limit" value.
bool RackRangeLimits(double upper, double lower);

// The part's block rotation in whole degrees (360 becoming 0) plus the view angle, brought into
// 0 to below 360 by one step; false when the part is no block reference.
bool GetViewedRackRotation(host::ObjectId part, int angleDeg, int& degrees);

// Field 1 of the first element of the part's KX_LINK record as a whole number; -1 without one.
int GetRackLinkFlag(host::ObjectId part);

// The plan parts and their section pieces of one run, read like the section result.
struct RackRunPairs {
    host::ObjectIdList sources;
    host::ObjectIdList sections;

    void Add(host::ObjectId source, host::ObjectId section);
    // The first section paired with source; null when it is not listed.
    host::ObjectId Find(host::ObjectId source) const;
    bool HasSource(host::ObjectId source) const;
};

// The section piece of a source: the one the section core paired with it in this command, else
// the one the section result handed in lists, else the one of the run; null when none does.
host::ObjectId FindRackSectionOf(host::ObjectId part, const RackRunPairs& run,
                                 const host::ObjectIdList& resultSources,
                                 const host::ObjectIdList& resultSections);

// A block definition named name holding what the generator of the code type and flag draws in
// view kind from values. False (nothing left behind) for a code type outside 1 to 9, a generator
// error or no block table.
bool BuildRackSectionBlock(int flag, int codeType, const std::vector<double>& values, int kind,
                           const std::wstring& name);

// True with the new piece; false, leaving nothing behind, when the fitting gets none.
bool DrawRackFittingSection(host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece);

// For a 45-degree piece: the piece's section is cut under the section of the other 45-degree
// piece of its route group that stands at the same place and has a section. True when the group
// could be read and has members.
bool HideUnderPaired45Piece(host::ObjectId part, host::ObjectId piece);

}  // namespace tarvo::section::rack
