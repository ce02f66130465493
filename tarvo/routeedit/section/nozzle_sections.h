// The two nozzle modes in which the add-in interface runs the section-with command body for the
// nozzles of equipment: reflecting a nozzle plane back onto its equipment, and one equipment
// item's nozzles. The body is the section-with command's; it registers itself here at load.
#pragma once

#include "host/db/ids.h"

#include <functional>

namespace tarvo::section {

// The section-with command body as the nozzle modes run it.
using SectionWithBody = std::function<void()>;
// Registers the body; an empty one unregisters it.
void RegisterSectionWithBody(SectionWithBody body);
// Runs the registered body; false, with nothing run, while none is registered.
bool RunSectionWithBody();

}  // namespace tarvo::section

// Resets the nozzle reference, then reads the object's KX_NZL_PLANE record: its first element is
// the handle of the reference equipment, whose position and whole-degree rotation are kept; the
// nozzle list takes the ids and the section-with body runs. Nothing runs for a null object or
// one without the record. The given list is emptied in every case.
void ReflectPlaneNozzles(host::ObjectId object, host::ObjectIdList& ids);

// Runs the section-with body for the equipment's nozzles and returns the result the body left;
// -1 for the null id (nothing run) or when the body made nothing.
int SectionWithForNozzle(host::ObjectId equipment);
