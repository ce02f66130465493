// The live preview of a flexible-duct route at the point being drawn: the pieces the next click
// will create there (elbows, tees, crosses, reducers, transitions, incline and riser elbows,
// riser tees and the straight edge pieces between them), chosen by the preview kind 0 to 23 that
// the drag callbacks decide. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;

// Replaces the whole preview list of drag (old pieces deleted, their block definitions erased
// when nothing refers to them) by the pieces of kind at points (count of them, at most five;
// missing ones are the first, or the origin without any). Each piece is appended enabled under
// its text, the tag, one blank and its table path; the kind's visibility rule then shows or
// hides pieces by list position. The kind is stored as the engine's preview kind even when it
// builds nothing (any value outside 0 to 23). Returns 0.
int KDuctCore_DrawRoutePreview(int kind, dragdata* drag, const host::Point3d* points, int count,
                               CKDuctView& palette);
