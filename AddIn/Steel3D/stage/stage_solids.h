// The stage plug-in's 3D solids: a closed outline made into a region and extruded up by a height
// or swept along a vector, in the true colour of a colour index, on the stage layer of model
// space, always with the material of that colour. 0 when the solid was made or nothing was to
// be made; -1, with a line on the command line and nothing left in the drawing, when the outline
// bounds no region or the solid cannot be made.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The solid of the height standing on z = baseHeight (the outline's z replaced by it); a height
// below 0.5 makes nothing.
int Steel3D_MakeStageSolid(std::vector<host::Point3d> outline, double baseHeight, double height,
                           int colorIndex, int transparency);
// The same; id hands the new solid back (null when none was made).
int Steel3D_MakeStageSolidWithId(std::vector<host::Point3d> outline, double baseHeight,
                                 double height, int colorIndex, int transparency,
                                 host::ObjectId& id);
// The solid the outline sweeps, where it lies, along the direction (its length from the vector).
int Steel3D_MakeSweptStageSolid(std::vector<host::Point3d> outline, const host::Vector3d& direction,
                                int colorIndex, int transparency);
