// The annotations of a replaced route block kept on its replacement: an automatic route sign where
// the settings ask for one, and the old block's run handed to the route-edit rebuild, which
// places the notes on the new block again. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// Called by the route engines once newBlock exists. text is the automatic sign's text (empty, or
// the old block's use "S303"); defaultKind stands in for an old block without a route kind; with
// readHeight 1 the old block's start height "S401" goes to the rebuild. point, the two reals and
// flag are not used. Nothing in a section drawing or while the carry-over is suppressed. 0.
int CarryAnnotationToReplacedBlock(host::ObjectId oldBlock, host::ObjectId newBlock,
                                   std::wstring text, host::Point3d point, int defaultKind,
                                   double unused1, double unused2, bool flag, int readHeight);

// Whether the carry-over puts an old block's notes on its replacement again: with the keep switch
// on, the carry not suppressed, the route-edit rebuild registered and outside a section drawing. A rebuild clears its
// replacement's own notes to make room for the carried ones only then, so that a piece is never
// left without notes.
bool CarriesAnnotationToReplacedBlock();
