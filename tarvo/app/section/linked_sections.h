// Making and rebuilding the linked section drawing of a plan: which picked or listed objects go
// to the section maker of which route kind, with which direction and interval, and the plan's
// list of the objects its section drawing shows. Route kinds: 1 pipe, 2 duct, 4 cable rack,
// 5 flexible duct. Main thread only; the partner document is current only while a maker, the
// clearing or the ladder works in it.
#pragma once

// Removes from the current document's section object list the entries of erased objects, of
// solids, of equipment and of the given kind (ducts with $P0K "1" count as 5); entries that do
// not resolve and objects of other kinds stay. With [ｵﾌﾟｼｮﾝ] SECTION_ALL_CREATE "NO" the whole
// list is emptied. Nothing without a record.
void KxceComn_DropSectionObjects(int kind);
// The section command body: the user picks the objects (and for an "F" direction first the
// base line), the partner section drawing is cleared and drawn again from them with its ladder,
// the section object list is renewed, and the section is rebuilt. A cancelled or empty pick, or
// a pick of nothing the makers draw, ends it without change.
void KxceComn_MakeLinkedSection(int kind);
// The rebuild command body: draws the sections of everything on the current document's section
// object list again (entries of erased objects are dropped), with the direction and interval of
// the kind's palette, then its ladder, then tidies the section's equipment.
void KxceComn_RebuildLinkedSection(int kind);
// In the partner section drawing, of two section copies of one plan equipment item the one its
// plan item does not link back to is erased with its route group; the rest is hidden again under
// the section's direction. Nothing without a partner.
void KxceComn_TidySectionEquipment();

namespace tarvo {

// The section commands, by route kind: the common bodies above unless [ｵﾌﾟｼｮﾝ]
// SECTION_ALL_CREATE is "NO", when the route's own command runs (not part of this plug-in yet:
// it says so on the command line).
void RunSectionCommand(const wchar_t* commandName, int kind, bool rebuild);

}  // namespace tarvo
