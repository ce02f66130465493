// KX_BOX_SECTION: the longitudinal section (桝縦断面図) of a drainage run of catch basins joined
// by pipes. The dialog sets it up, the user picks the start basin and selects the range, and
// drags the section's outline to its place; KX_BOX_TOOL is sent to reopen the pit tool when the
// section has been placed or the dialog was cancelled. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

void BoxSectionCommand();
// Repeats the single pick with the prompt; every pick highlights its part. Enter gives the last
// part picked (un-highlighted), Esc none; a pick that hits nothing asks again.
void PickStartBasin(host::ObjectId& part, host::Point3d& picked, const std::wstring& prompt);
// The catch basins (equipment with SM01) and pipe pieces of one selection filtered on the parts'
// records; empty when the selection is cancelled.
void SelectBasinRange(host::ObjectIdList& parts, const std::wstring& prompt);
// The walk, the layout and the placement; the placement's result, 0 when the user placed it.
int BuildBasinSection(host::ObjectId startBasin, const host::ObjectIdList& parts);
// The drag of the section's outline; draws the section at the picked point. Both item lists are
// freed afterwards, whatever the result; 0 for a picked point.
int PlaceBasinSection();
