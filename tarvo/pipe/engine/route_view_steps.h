// Two small steps of the pipe drag: a view record filled from the host's current view, and the
// linked section brought in step with a chain of slope symbols just drawn. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <cstddef>

class CPipeView;
namespace host {
struct ViewParams;
}

// The view record gets the current view's perspective and clipping (VIEWMODE, the front clip at
// the eye unless bit 16 is set), BACKZ, FRONTZ, LENSLENGTH, the direction (VIEWDIR taken from the
// user coordinate system to world), height (VIEWSIZE, width 1) and twist. The caller sets the
// centre and makes it current.
void PipeComn_SetViewFromCurrent(host::ViewParams& view);

// The parts of the slope chain ending at the list's last part: from the part before it
// backwards, equipment and slope symbols of kinds 5 and 6, kind 7 passed over, up to the first
// part of any other kind; then the last part. Empty when the last part is no slope symbol
// (kinds 5 to 7).
host::ObjectIdList PipeComn_SlopeChain(const host::ObjectIdList& parts);

// Outside linked section drawings, the linked section of the slope chain is refreshed
// (PipeComn_SectionLinkAfterCommit).
void PipeComn_RedoSlopeChain(host::ObjectIdList& parts, CPipeView* palette);

// The linked drawings brought in step with parts just committed (engine/section/section_link.cpp):
// mode 0 an ordinary commit; in a section drawing 2 makes plan parts, 3 joins heights.
// The drag point, when given, sets the heights of a plan riser symbol a section run starts at.
// committed counts the parts of this commit at the list's end (0: all of them); outerDiameter is
// the palette's outer diameter of the size drawn (0: read from the palette).
void PipeComn_SectionLinkAfterCommit(const host::ObjectIdList& parts, CPipeView* palette, int mode,
                                     const host::Point3d* dragPoint = nullptr,
                                     std::size_t committed = 0, double outerDiameter = 0.0);
