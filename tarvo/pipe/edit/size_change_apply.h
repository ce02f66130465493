// The size change of a selection of pipe route parts inside one 3D suspension and annotation
// keep: the run reworked, the parts of the new size collected and checked against the gas
// materials; a part without its gas material takes the whole change back inside the command.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// newSize: the size text; moved: the picked parts (the first gives the height reference $TCB);
// parents: the run, in route order (its first part is checked for gas data), refilled with the
// parts that now have the new size; branches: the neighbours that keep their size;
// keepEndFitting: a run ending at a fitting leaves it at its size; resume3D: the 3D updates are
// given back at the end; changed, when given, gets every changed part once; created, when given,
// the parts the run's re-fit and reducers made; refused, when given, is set when the gas check
// refused the size (the change taken back, or never begun).
void PipeComn_SizeChangeApply(const std::wstring& newSize, host::ObjectIdList moved,
                              std::vector<host::Point3d> points, host::ObjectIdList& parents,
                              host::ObjectIdList& branches, int keepEndFitting, bool resume3D,
                              host::ObjectIdList* changed,
                              host::ObjectIdList* created = nullptr,
                              bool* refused = nullptr);
