// The cable-rack routes in the linked section drawing: the section of listed parts with its
// level-zero line and text, the maker the shared section routines call, and the commands
// KX_RACK_CONST, KX_RACK_RECONST and KX_RACK_CURSEC. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::rack {

// Draws the sections of parts into the linked section drawing of the current plan drawing, from
// the first part's insert point in the palette's direction (directionText, when not empty,
// overrides it; remembered: the direction and spacing kept for the shared section routines, taken
// from the palette once while they are empty). Without remembered the level-zero line and
// "FL±0" go in on "_KX_SECTION_MLINE"/"_KX_SECTION_MTEXT" left of the section; with it the
// extents join the shared section extents. zoom frames the section. The list is consumed.
// -1 with the section-side message and nothing drawn without a linked section drawing; 0
// otherwise.
int MakeRackSection(host::ObjectIdList& parts, const std::wstring& directionText, bool zoom,
                    bool remembered);
// The rack maker of the shared section routines: a copy of the list drawn remembered without
// zoom; the list is emptied.
void MakeRackSectionOf(host::ObjectIdList& parts);
// Puts the maker into the shared section routines' registry (at load).
void RegisterRackSectionMaker();

// KX_RACK_CONST, KX_RACK_RECONST and KX_RACK_CURSEC.
void MakeRackLinkedSections();
void RebuildRackLinkedSections();
void RackSectionOfCurrentRoute();

}  // namespace tarvo::rack
