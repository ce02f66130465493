// A moved fitting, symbol or piece of equipment of an accepted route edit put in its new place:
// its adjustable fitting shape regenerated, the drag's mirror carried over, placed where its
// preview stands, hatched again, and the hidden lines of what it overlaps before and after the
// move redone. Main thread only.
#pragma once

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Puts the part of moved-part record index where the drag left its preview. 0; -1 when the index
// is out of range, the record's preview is missing or no block reference, or the part is no
// block reference (nothing changes then).
int RefitLinkedPart(RouteEditModel& model, CDrag& drag, unsigned index);

}  // namespace tarvo::routeedit
