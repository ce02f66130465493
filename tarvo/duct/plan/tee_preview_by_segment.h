// The tee preview of the route drag for a branch drawn off an existing run: the run arms are seen
// from the tee's centre, the branch takes the direction of its own segment, which need not start
// at the centre. Points are drawing coordinates. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>

struct DuctRedrawPalette;

// The tee at centre with run arms toward run1End and run2End and the branch along the segment
// branchStart-branchEnd, redrawn and named as DuctCore_DrawTeePreview does (doubleLine the
// regenerate flag, typeNumber the material, transition the round-branch flag, branchMode the gap
// mode, tableFlag the collar flag; tableName may be null). The redraw's result.
int DuctCore_DrawTeePreviewBySegment(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const host::Point3d& run1End, const host::Point3d& centre,
                                     const host::Point3d& branchStart,
                                     const host::Point3d& run2End, const host::Point3d& branchEnd,
                                     host::Point3d& out1, host::Point3d& out2,
                                     host::Point3d& out3, int doubleLine, int typeNumber,
                                     int transition, int branchMode, std::wstring* tableName,
                                     int tableFlag);
