// Clearing a linked section drawing before it is drawn again: its level ladder, its solids and
// the section elements of one route kind or of all kinds, with their route groups. Main thread
// only.
#pragma once

struct SecPlanRecord;

namespace host {
class Database;
}

namespace tarvo {

// Erases the level ladder's lines and texts (those without KX_LINK) from the drawing's model
// space, so that a full ladder drawn again replaces the old one instead of lying over it.
void EraseSectionLadder(host::Database& db);

}  // namespace tarvo

// In the current document, when it is a section drawing: erases the ladder's lines and texts,
// the 3D solids and AEC members, and the elements of the kind (-1 every kind; 2 takes flexible
// ducts too, 5 flexible ducts only; -k equipment connected to routes of kind k) with their route
// groups, then the anonymous groups left empty. The outs, when given, are lowered (raised) to
// 1000 beyond the lowest (highest) element level found past them.
void KxceComn_ClearSectionDrawing(int kind, double* lowestLevel, double* highestLevel);
void KxceComn_ClearSectionKind(int kind);
// Kind -1; arguments are ignored.
void KxceComn_ClearSectionAll();
// Clears the partner section drawing of equipment, pipes, ducts, cable racks and flexible ducts;
// nothing without a partner.
void KxceComn_ClearPartnerSection();
// Releases the lists of a copy of a plan record.
void KxceComn_FreeSectionWork(SecPlanRecord& record);
