// The section-with entries of the add-in interface: each sets the section state's flags for the
// call, runs the section-with command as the flags ask and clears them again, so that add-ins
// reach the command by name without linking the plug-in.
#pragma once

#include "host/db/ids.h"

extern "C" {
// The section-with command for an add-in: pipe routes only, the base length from their extents,
// no level lines, every height. Returns 0.
[[gnu::visibility("default")]] int KXAddinSectionWith() noexcept;
// The nozzle plane reflected onto its equipment: ReflectPlaneNozzles with a copy of ids (none
// when null). Returns 0.
[[gnu::visibility("default")]] int KXAddinReflectPlaneNozzle(
    host::ObjectId object, const host::ObjectIdList* ids) noexcept;
// The section of one item of equipment's nozzles: SectionWithForNozzle's result (0 made, 1 the
// section base point cancelled, -1 nothing made); -1 when the call fails.
[[gnu::visibility("default")]] int KXAddinSectionWithForNozzle(host::ObjectId equipment) noexcept;
}
