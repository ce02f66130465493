// The plan heights of the parts a section commit leaves at equipment: going back from the route's
// last piece, each part's plan counterpart takes the height the section gives it, a plan riser
// symbol has its rise reworked to reach it. Main thread only; the plan document is current and
// locked (the caller's frame).
#pragma once

#include "host/db/ids.h"

#include <cstddef>
#include <string>

namespace host {
class Document;
}

namespace tarvo::pipe {

// What the walk reads of the commit: the route part list (drawing order), how many parts at its
// end this commit made (0: all of them), the palette's outer diameter of the size drawn and
// whether heights are measured at the pipe's centre ("COP").
struct SectionPlanHeightsInput {
    const host::ObjectIdList* routeParts = nullptr;
    std::size_t committed = 0;
    double outerDiameter = 0.0;
    bool centre = false;
};

// The riser's rise reworked to reach height from its S401: S304 = height - S401, and when that
// turns the old S304's sign, S401 = height and S304 grows by the old S304; SELV follows and the
// record is written. topText (may be null) gets the old S401 + S304. False, nothing changed, when
// the riser has no S401 or its S304 is a mark ("+", "-").
bool ReworkRiserToHeight(host::ObjectId riser, double height, std::wstring* topText);

}  // namespace tarvo::pipe

// Nothing with the centre reference, an empty list, fewer than two committed parts or a last part
// that is no route piece. The reference height is the insertion height of the part before the
// last (a reducer's: the height of its connection point nearest the last piece, then of its far
// one); nothing when that part is a tee without $P40. From the last part back to the first of the
// commit each plan counterpart takes S401 = the reference height (a reducer's its own insertion
// height; a plan riser symbol its rise reworked). The walk stops before a sloped section piece,
// after a vertical piece, and at the commit's first part unless that is a vertical piece. Past a
// route piece (when half the part before's $P40 exceeds half the outer diameter) or a reducer
// (otherwise) the reference becomes the far height.
void PipeComn_SectionPlanHeights(const tarvo::pipe::SectionPlanHeightsInput& input,
                                 host::Document& plan);
