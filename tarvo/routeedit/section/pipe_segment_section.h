// Where pipe route pieces and risers appear in a pipe section, and their section pieces: a piece
// across the view is a pipe stretched between its two ends (cut at the level band), one seen
// end-on a riser symbol, a riser a vertical pipe between two heights. Points are (plan x after
// the view turn, height, plan z) passed through the run's transform. Main thread only.
#pragma once

#include "tarvo/routeedit/section/section_engine_run.h"

#include "host/db/ids.h"

// The section of one route piece of the run, with the fittings and equipment at its ends.
void DrawSegmentSection(tarvo::section::SectionEngineRun& run, host::ObjectId segment);
// The section of one riser symbol of the run.
void DrawRiserSection(tarvo::section::SectionEngineRun& run, host::ObjectId riser);

namespace tarvo::section {

// The vertical extent of a riser's single piece: the band, or without one S401 - 1000 to
// S401 + S304 + 1000 (-1200 to 4000 when S304 is 0); S401 set with S304 "+" runs to the upper
// edge, "-" to the lower, another S304 from S401 to S401 + S304 clipped to the band. nullopt when
// a given band leaves nothing of it.
struct RiserSpan {
    double bottom = 0.0;
    double top = 0.0;
};
std::optional<RiserSpan> SingleRiserSpan(const std::wstring& s401, const std::wstring& s304,
                                         bool hasBand, double upper, double lower);

}  // namespace tarvo::section
