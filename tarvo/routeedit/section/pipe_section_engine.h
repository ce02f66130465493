// The pipe section engine: draws, into the working drawing, the section view of plan objects of
// pipe work (route pieces, risers, fittings and route symbols, equipment) as block references
// seen along the view direction, x along the section and y the height, each tied to its plan
// object by KX_PLANE and all collected in one group. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>

// Draws the section of ids (reordered: sloped route pieces first). code "A" to "D" turns the
// plan by 0, 270, 180 or 90 degrees about centre for the drawing (another code, "F", by
// freeAngleDeg), hiding the plan references meanwhile, and turns it back at the end. With
// different upper and lower levels route pieces and parts outside them are left out. The pieces
// join group (a new anonymous group when null). planExtents grows by the plan references,
// sectionExtents by the pieces. The code is stored as the current direction code even for an
// empty list.
void DrawRouteSection(host::ObjectIdList& ids, const host::Matrix3d& transform, double upper,
                      double lower, const std::wstring& code, host::Extents3d& planExtents,
                      host::Extents3d& sectionExtents, const host::Point3d& centre,
                      double freeAngleDeg, host::ObjectId group = {},
                      const host::Point3d* riserReference = nullptr);

// Registers the engine with the pipe route commands' linked sections; at the plug-in's load.
void RegisterPipeSectionEngine();
