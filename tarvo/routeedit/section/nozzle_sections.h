// The two nozzle modes in which the add-in interface runs the section-with command body for the
// nozzles of equipment: reflecting a nozzle plane back onto its equipment, and one equipment
// item's nozzles. Both run the section-with command (body and placement) with the nozzle flags
// the add-in entries set.
#pragma once

#include "host/db/ids.h"

// Resets the nozzle reference, then reads the object's KX_NZL_PLANE record: its first element is
// the handle of the reference equipment, whose position and whole-degree rotation are kept; the
// nozzle list takes the ids and the section-with body runs. Nothing runs for a null object or
// one without the record. The given list is emptied in every case.
void ReflectPlaneNozzles(host::ObjectId object, host::ObjectIdList& ids);

// Runs the section-with body for the equipment's nozzles and returns the result the body left;
// -1 for the null id (nothing run) or when the body made nothing.
int SectionWithForNozzle(host::ObjectId equipment);
