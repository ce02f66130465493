// The size change run in a section drawing of a linked plan: the section parts and their plan
// counterparts changed together, the sizes of the two drawings matched afterwards, riser marks of
// the plan met again by the parts the section's run made, and the new parts of both drawings
// linked to each other. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::pipe {

// True when the current document is a section drawing of a linked plan.
bool SizeChangeInSection();

// The arguments are those of the plan's size change, all of them parts of the current section
// drawing. Nothing changes when a located, parent or branch part has no counterpart in the plan.
void ChangeSectionRunSize(const std::wstring& sizeText, const host::ObjectIdList& located,
                          const std::vector<host::Point3d>& points, host::ObjectIdList& parents,
                          host::ObjectIdList& branches, int fromCommand);

}  // namespace tarvo::pipe
