// The duct lines of a run: how outlets join the ducts under them, which elements can start a
// line, and one line per start traced through its connections, with the outlets, 3D-placed
// elements and side tees put after their hosts.
#pragma once

#include <vector>

namespace kxrvmnf {
class NfLineTable;
}

// Joins the outlets placed by their own points to the duct, elbow or vertical duct under them.
// True.
bool NfDuct_TreatOutlets();
// The start elements in the order they open lines; false (the export ends with -2) when there
// are none.
bool NfDuct_FindStartElements(std::vector<int>& starts);
// One line per start not yet in a line, then the attached elements. 0; -14 when the lines or
// one node's neighbours exceed what the table holds (the message has been shown).
int NfDuct_BuildSystems(kxrvmnf::NfLineTable& lines, const std::vector<int>& starts);
