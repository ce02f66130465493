// Readers of single items of a part's KX_DUCTPARA record that the drag, the fitting insertion
// and the rebuild share: an item by a caseless key, the material number, the double-line angle
// and the placed-alone flag. A part without the record (or that cannot be opened) reads as one without the item.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// value = the rest of the first item whose first characters equal key, ignoring case; 0, or -1
// with value untouched.
int DuctCore_GetDuctParaItem(host::ObjectId id, const std::wstring& key, std::wstring& value);

// The item "材質:" as a whole number (leading digits); 0 when absent.
int DuctCore_GetMaterialNo(host::ObjectId id);

// angleDeg = the item "複線角度:" as a number; 0, or -1 with angleDeg untouched when absent.
int DuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg);

// The item "単独配置:" (placed alone) as a whole number (leading digits); 0 when absent.
int DuctCore_IsSinglePlaced(host::ObjectId id);
