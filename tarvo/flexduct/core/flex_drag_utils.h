// Small operations of the flexible-duct route drag: the letter count of the drag's preview
// symbols, the link kind of a KX_LINK record, a table path's file name exchanged and the length
// of a sloped run. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

class CDrag;

// Counts the drag's previews by the letters after "RB" of their block names (counters zeroed
// first, in this order): elbow "L", tee "T", cross "C", incline "SL", riser tee "ST", hopper
// "H" (fifth letter "R" or "W" not counted), square-to-round "V", 45-degree "4", 90-degree
// "9", hopper with hidden side "H" with fifth letter "H", offset "MS". The number of previews,
// counted or not; 0 for a null drag.
int KDuctCore_CountPreviewKinds(const CDrag* drag, int& elbow, int& tee, int& cross, int& incline,
                                int& riserTee, int& hopper, int& squareToRound, int& deg45,
                                int& deg90, int& hiddenHopper, int& offset);

// 0 for an empty record; else the digit that follows the tenth "|" of its first item (0 when
// there is none or it is no digit).
int KDuctCore_ParseLinkKind(const host::StringList& link);

// path := its folder (up to and including the last "\") followed by name ("B" and "C:\x\A.csv"
// give "C:\x\B"); 0, or -1 with path left empty when it is empty.
int KDuctCore_ReplaceFileName(const std::wstring& name, std::wstring& path);

// length / cos(angle) for an angle other than 0 (degrees), else length.
double KDuctCore_SlopeLength(double length, double angleDeg);
