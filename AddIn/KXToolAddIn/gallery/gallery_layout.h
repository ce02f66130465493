// Where the part drawing gallery puts its next part: rows of 30 parts from the origin, each part
// the pitch to the right of the last, a new row the pitch above everything placed; and whether
// the next run restarts at the origin or goes on after the last part. Kept while the add-in is
// loaded.
#pragma once

#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

namespace kxtool {

inline constexpr int kGalleryRowLength = 30;
inline constexpr double kGalleryPitch = 1500.0;

struct GalleryLayout {
    host::Point3d next{0, 0, 0};
    int inRow = 1;           // the place in its row of the part placed next, from 1
    host::Extents3d placed;  // everything placed since the last restart
    double pitch = kGalleryPitch;
    int restart = 1;  // positive: the next run starts again at the origin
};

// The add-in's layout. Main thread only.
GalleryLayout& Gallery();

// A run's start: at the origin, first in its row, nothing placed, when the restart switch is on.
void StartGalleryRun(GalleryLayout& layout);

// After a part whose extents are given: the next point to its right, or at the start of a new row
// above everything placed after the last of a row. A part reaching no further right than x < 0
// leaves the layout as it was.
void AdvanceGallery(GalleryLayout& layout, const host::Extents3d& part);

// TOOL_DxfContinue: negates the restart switch; true when the next run now restarts.
bool ToggleGalleryRestart(GalleryLayout& layout);

}  // namespace kxtool
