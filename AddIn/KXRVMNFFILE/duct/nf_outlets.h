// Air outlets as attached duct elements (record type "DUCT12  ", NF kind "DMCR"): grilles (the
// part code "制気口") and the parametric outlets P363, P361 and P360, with their values, names,
// plan points and heights from their attributes and their KX_SEIKIKO_SLOPE record.
#pragma once

#include "host/db/ids.h"

#include <string_view>

struct NfDuctElement;
struct NfDuctLink;
struct NfSlopeBlock;

// Outlet type of a part code: 0 grille, 1 P363, 2 P361, 3 P360; -1 for any other code.
int NfDuct_OutletType(std::wstring_view code);
// Fills the outlet element and sets the link's has-heights flag. Always true.
bool NfDuct_SetOutlet(host::ObjectId entity, std::wstring_view code, NfDuctElement& element,
                      NfDuctLink& link);
// The slope block from KX_SEIKIKO_SLOPE and the plan points of the outlet.
void NfDuct_SetOutletPlan(host::ObjectId entity, NfDuctElement& element, int outletType);
void NfDuct_SetOutletHeights(host::ObjectId entity, NfDuctElement& element, int outletType);
// KX_SEIKIKO_SLOPE of a sloped outlet: with seven or more items, name and points A and B into
// the block (present flag 1, kind 1, point M zero) and true; false, block untouched, otherwise.
bool NfDuct_ReadOutletSlope(host::ObjectId entity, NfSlopeBlock& block);
