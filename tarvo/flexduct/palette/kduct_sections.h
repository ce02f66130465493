// The flexible-duct routes in the linked section drawing: the section of listed parts with its
// level lines and texts, the maker the shared section routines call, and the commands
// KX_KDUCT_CONST, KX_KDUCT_RECONST and KX_KDUCT_CURSEC. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::flexduct {

// One level line of the section: its height, its text and whether it is the ±0 line.
struct KDuctSectionLevel {
    double height = 0.0;
    std::wstring text;
    bool zero = false;
};
// The ±0 line ("FL±0"), then the multiples of spacing above 0 up to upper ("FL+500" ...), then
// those below 0 down to lower ("FL-500" ...). Spacing 0 or less: the ±0 line only.
std::vector<KDuctSectionLevel> SectionLevels(double lower, double upper, double spacing);

// Draws the sections of parts into the linked section drawing of the current plan drawing: the
// section drawer draws the parts from the first part's insert point in the palette's direction
// (stored: the direction kept for the shared section routines); without stored the level lines
// of the parts' S401 range widened by 1000 either way go in on "_KX_SECTION_MLINE" with their
// texts on "_KX_SECTION_MTEXT", with stored the extents join the shared section extents; setView
// frames the section. -1 with the section-side message and nothing changed without a linked
// section drawing or with a direction other than A to D; 0 otherwise.
int MakeKDuctSectionView(const host::ObjectIdList& parts, bool setView, bool stored);
// The flexible-duct maker of the shared section routines; the list is emptied.
void MakeKDuctSectionViewForAll(host::ObjectIdList& parts);
// Puts the maker into the shared section routines' registry (at load).
void RegisterKDuctSectionMaker();

// KX_KDUCT_CONST, KX_KDUCT_RECONST and KX_KDUCT_CURSEC.
void MakeKDuctLinkedSections();
void RebuildKDuctLinkedSections();
void KDuctSectionOfLastRoute();

}  // namespace tarvo::flexduct
