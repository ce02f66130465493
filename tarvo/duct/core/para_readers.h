// Readers of single items of a part's KX_DUCTPARA record that the drag, the fitting insertion
// and the rebuild share: an item by a caseless key, the material number, the double-line angle,
// the hatch pattern, the double-line program, the placed-alone flag and the side offset of
// riser-type symbols. A part without the record (or that cannot be opened) reads as one without
// the item. Each reader keeps its own matching rule: the key at the start of an item, with case,
// the first item winning, unless said otherwise (DuctCore_GetFittingSizes lets a later duplicate
// win). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// value = the rest of the first item whose first characters equal key, ignoring case; 0, or -1
// with value untouched.
int DuctCore_GetDuctParaItem(host::ObjectId id, const std::wstring& key, std::wstring& value);
// The same reader under the name the fitting commands call.
int DuctCore_GetDuctParaIgnoreCase(host::ObjectId id, const std::wstring& key, std::wstring& value);

// The item "材質:" as a whole number (leading digits); 0 when absent.
int DuctCore_GetMaterialNo(host::ObjectId id);

// angleDeg = the item "複線角度:" as a number; 0, or -1 with angleDeg untouched when absent.
int DuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg);

// The item "単独配置:" (placed alone) as a whole number (leading digits); 0 when absent.
int DuctCore_IsSinglePlaced(host::ObjectId id);

// The item "Hatch:" (the hatch pattern name); empty when absent.
std::wstring DuctCore_GetHatchName(host::ObjectId id);

// The item "複線PG:" (the fitting code of the shape library, "LJD110"); empty when absent.
std::wstring DuctCore_GetDoubleLineProgram(host::ObjectId id);

// True when the part's "複線PG:" is a branch tee's code: LJD141 (direct) or LJD461 (round branch).
bool IsDuctBranchTeePart(host::ObjectId id);

// The shift of a riser-type symbol's connection toward section side side ("A" to "D"): only for
// "RBST" and "RBT" symbols, side A with VsNo 5 or 6 and sides B, C, D with VsNo 1 to 6; then the
// vector (0, Z2) turned by the block's rotation (rounded to a whole degree) for 0, 90, 180 and 270
// degrees. offset keeps its values otherwise, and always its z.
void DuctCore_GetSymbolSideOffset(const std::wstring& side, host::ObjectId id,
                                  host::Point3d& offset);
