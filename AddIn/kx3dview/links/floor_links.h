// The floor and elevation links: after a conversion, the 3D block references of the parts just
// built are moved so that the plan of floor "2F" lies on that of "1F" (by two KX_FLOORLINK
// markers, lifted by the level of "1F"), and groups of parts sharing an elevation-link code move
// from their lower to their upper KX_ELEV_LINK marker, lifted by the code's height. The 2D plan is
// not changed. Main thread only, on the current drawing.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kx3d {

// Runs for the customer "モルヴァン", else only when option "3D" of [ｵﾌﾟｼｮﾝ] contains "PLANT".
void LinkFloors(const host::StringList& handles);
// Runs when option FLOOR_LINK of [ｵﾌﾟｼｮﾝ] contains "ON".
void LinkElevations(const host::StringList& handles);

namespace links {

// Whether the floor link runs for the main settings file's customer and option "3D".
bool FloorLinkApplies(const std::wstring& customer, const std::wstring& option3d);
// The handles grouped by equal ELNK texts: entries ordered by the number the text begins with
// (a new entry before the first of a value not below its own), then each group taken from the
// first entry left; within a group the handles stand in list order.
std::vector<host::StringList> ElevationGroups(
    const std::vector<std::pair<std::wstring, std::wstring>>& handleAndCode);
// Whether a marker's KX_ELEV_LINK record matches the code fields (at least 4 elements; a code of
// two fields matches any third).
bool ElevationMarkerMatches(const host::StringList& record, const host::StringList& code);

}  // namespace links

}  // namespace kx3d
