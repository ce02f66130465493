// KX_TA_ATMOVESLEEVECOM: the sleeves of one beam that stand too close to their neighbour are
// pushed away from a sleeve the user keeps fixed, one after the other outwards in both
// directions; the spacing check then marks what is still too close. Only the sleeve references
// move: their tags stay where they are.
#pragma once

#include "AddIn/KXTA/sleeves/sleeve_spacing.h"

#include <vector>

namespace kxta {

// The command body; true when it ran to the end (also when nothing had to move).
bool KxTa_AutoCorrectSleeves();

// kPickNormal with a sleeve of the list (which is emptied), kPickCancel when cancelled.
int KxTa_PickSleeveOnBeam(host::ObjectIdList& ids, host::ObjectId& picked);

// Splits the sorted items at the anchor and spreads each side away from it: the back side
// against the beam direction, the front side along it. kPickNormal.
int KxTa_SplitAtAnchor(std::vector<SleeveCheckItem>& items, host::ObjectId anchor,
                       double beamDirection);
// One side's walk: item 0 the anchor, the last item a beam end; each too-close next sleeve moves
// by the missing distance along the direction, so that a push travels down the list.
void KxTa_SpreadSleeves(std::vector<SleeveCheckItem>& items, double moveDirection);

// Move one sleeve reference and record its new position in the item; false when it cannot be
// opened for writing or is no block reference.
bool KxTa_MoveSleeveBy(SleeveCheckItem& item, double distance, double direction);
bool KxTa_MoveSleeveTo(SleeveCheckItem& item, const host::Point3d& point);

}  // namespace kxta
