// The stand symbols a duct height change meets at a fitting: finding the risers and the
// equipment they feed, moving the risers of a riser stretch with the fitting, and the rework of an
// elbow level change that feeds equipment through a riser. Main thread only, inside a command
// with the drawing open for writing.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct HeightChangeRun;
}

// The stand symbols ("RBS-", "RBS" and a digit) at the fitting's centre among list A and list B
// (new-height match) into risers, and the first equipment ("KK") at its centre among list B into
// equipment. risers is emptied and equipment nulled first; the flags are only ever set to 1.
// ignored is the callers' and not read. 0.
int DuctCore_FindRiserAndEquipment(int ignored, host::ObjectId fitting, host::ObjectIdList listA,
                                   host::ObjectIdList listB, int& equipmentFound, int& riserFound,
                                   host::ObjectId& equipment, host::ObjectIdList& risers);

// The stand symbols of list B whose base or top lies within 0.1 of the fitting's S401 follow the
// fitting by difference: a base at the fitting moves (the top stays, so the length shrinks or
// grows), a top at the fitting lengthens the riser by difference. A length given as "+", "-",
// empty or 0 is kept as it stands. Only the first two such risers change; they come back in first
// and second (null when fewer). listA is not read.
void DuctCore_ShiftRisersAtFitting(host::ObjectId fitting, double difference,
                                   const host::ObjectIdList& listA,
                                   const host::ObjectIdList& listB, host::ObjectId& first,
                                   host::ObjectId& second);

// 1 for the level-change symbol codes (7, 8, 9, 10, 11, 17, 18 and 23), else 0.
int DuctCore_IsLevelChangeSymbol(host::ObjectId piece);

namespace tarvo::duct {

// The elbow level change at fitting that feeds equipment through riser: the riser's new length
// J follows the new height; J of exactly 0 erases the fitting and the riser; a J on the other
// side of 0 than the old length turns the elbow over; otherwise the fitting (and a riser based at
// it) moves, the riser takes J, and the hidden lines against the equipment are redone. Without
// mayTurnOver the elbow keeps its direction whatever the sign of J.
void ReworkEquipmentRiser(const HeightChangeRun& run, host::ObjectId fitting,
                          host::ObjectId riser, host::ObjectId equipment, bool mayTurnOver = true);

// The riser stretch at fitting: its risers follow it, it moves, and the route is marked for
// reconstruction.
void ReworkRiserStretch(HeightChangeRun& run, host::ObjectId fitting);

}  // namespace tarvo::duct
