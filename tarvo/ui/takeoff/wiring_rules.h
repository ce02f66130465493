// Wiring quantities: the wire, cable, earth-wire and conduit lines of a wiring route piece from
// its notation texts (S002, MW02, MW03, ...), and the normal bends of wiring parts.
#pragma once

#include "tarvo/ui/takeoff/report_tree.h"

#include <string>
#include <vector>

// S002 (also when empty), then MW02, MW03, ... up to the first empty one; a text with "!" keeps
// what lies after the first "!" (up to a second one), and is skipped when that is empty.
std::vector<std::wstring> Report_WireTexts(host::ObjectId part);
// The lines of every text of the piece, then its insulation. 0; 1 when a middle-classification
// code is missing from the code table (error 701).
int Report_AddWiringPiece(MidGroups& groups, host::ObjectId part, int mode);
// One normal bend of the conduit in parentheses of S002 in group "E040". 0; 1 when the part
// needs no bend or "E040" is missing from the code table.
int Report_AddWiringPart(MidGroups& groups, host::ObjectId part);
