// KX_TA_MAKESLEEVECOM: sleeves placed one after another in a beam the user shows, each where a
// picked route piece crosses the beam or at a distance from a reference line, with the values the
// sleeve-creation dialog holds at that moment, and each with its tag.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

class cKXta_SleeveInfoDlg;

namespace kxta {

// The command body: kPickCancel when the beam pick or a reference pick was cancelled, 0 in every
// other ending. Without a dialog it says so and draws nothing.
int MakeSleeves(cKXta_SleeveInfoDlg* dialog);

// The sleeve's place from a reference line at distance d toward the side of the direction point:
// the crossings of the unbounded line s-e with the beam's edges, their middle moved by d along
// the beam; the route record gets its ends across the beam there. False when the line misses an
// edge.
bool PlaceFromReferenceLine(const host::Point3d& s, const host::Point3d& e,
                            const host::Point3d& directionPoint, double d, BeamInfo& beam,
                            RoutePieceInfo& route, host::Point3d& position);

// The distance prompt: 1 with the typed value (it becomes the last distance) or, for Enter, the
// last distance; 0 when cancelled.
int AskSleeveDistance(double& distance);
// The side prompt: 1 with the point at elevation 0, 0 when none was given.
int AskDrawingSide(host::Point3d& point);

}  // namespace kxta
