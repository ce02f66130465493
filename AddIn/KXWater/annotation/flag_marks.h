// Flag marks in water viewports: multileaders showing a part's attribute values, drawn clear of
// each other and of the parts on the current viewport's own flag-mark layer, which no other
// viewport shows. Kx_Water_aFlgMark marks a selection or the whole drawing; Kx_Water_mFlgMark
// marks one part and lets the user place its leader and text.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace kxwater {

enum class FlagMarkMode { Automatic, Manual };

// Marks the selected parts (entities with KX_LINK or KX_ATTR) in the current water viewport.
// Automatic: Enter at the prompt marks every part of the drawing and first erases this
// viewport's old marks. Manual: one pick or window, of which the first part is marked. True when
// marks were attempted in a water viewport; false after a cancel, outside a viewport (with the
// message saying why), in a viewport without clip boundary (silently), or for an empty manual
// selection. The new marks' ids go to made when given.
bool Water_DrawFlagMarks(FlagMarkMode mode, host::ObjectIdList* made);

// Kx_Water_mFlgMark: one mark, whose leader point and text position the user then gives. OSMODE
// is back as it was however the command ends; a cancelled point or drag leaves no mark.
void Water_PlaceFlagMarkManually();

// The drag of a placed mark: each update puts its landing and its text at the cursor; the pick
// adds a copy of it to the drawing (0: the drag ends).
void Water_SampleFlagMark(dragdata* data);
int Water_AddDraggedEntity(dragdata* data);

void CommandFlagMarksAutomatic();
void CommandFlagMarkManual();

}  // namespace kxwater
