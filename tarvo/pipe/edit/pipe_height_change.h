// The height change of a selection of pipe route parts: the parts moved to the typed height,
// the fittings between different levels regenerated and the reference heights turned back into
// centre heights. With the gas-piping variant every part regenerated must still find its gas
// material; when one does not, the whole change is taken back inside the command. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// height: the typed height; located: the picked parts (the first gives the height reference
// $TCB); points are handed on; parents and branches: the two sets of the selection, changed in
// place (riser marks handled leave them).
void PipeComn_PipeHeightChange(double height, host::ObjectIdList located,
                               std::vector<host::Point3d> points, host::ObjectIdList* parents,
                               host::ObjectIdList* branches);

namespace tarvo::pipe {

// How the moved parts meet those that keep their height: through the regenerated vertical
// level-change fittings, or through 45-degree rises (freeAngle: a slope at any angle).
struct LevelChangeForm {
    bool fortyFive = false;
    int freeAngle = 0;
};

// The height change above with the level changes of form.
void ChangePipeHeight(double height, host::ObjectIdList located, std::vector<host::Point3d> points,
                      host::ObjectIdList* parents, host::ObjectIdList* branches,
                      LevelChangeForm form);

}  // namespace tarvo::pipe
