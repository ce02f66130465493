// The add-in interface's drawing of a pipe section: a firewall over the pipe section engine.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

extern "C" {
// DrawRouteSection of the plan objects ids (reordered as the engine does) with the transform, the
// upper and lower levels, the direction code ("A" to "D", "F"; null "A"), the two extents it
// grows, the centre of the turn and the free angle in degrees; a new group, no riser reference.
// Nothing for a null list or extents, or when the engine fails.
[[gnu::visibility("default")]] void KXAddinDrawPipeSection(
    host::ObjectIdList* ids, host::Matrix3d transform, double upper, double lower,
    const wchar_t* code, host::Extents3d* planExtents, host::Extents3d* sectionExtents,
    host::Point3d centre, double freeAngleDeg) noexcept;
}
