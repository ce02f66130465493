// The NF duct fitting table: how a fitting's shape-program code and KX_DUCTPARA dimensions become
// an NF kind, NF name and up to ten named values, with the look-ups around it (which blocks take
// part in the duct export, a block's code and size texts, bend angles, the elbow family and the
// nozzle codes of outlet necks).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

struct NfDuctElement;

// Fills the element from the fitting row of its code: the code, orientation and the parameters
// after "複線倍率:" are read again from the entity's KX_DUCTPARA (they replace the ones passed
// in; items is the caller's copy of that record, used for the value keys). False, for a code the
// table does not hold.
bool NfDuct_ApplyFittingTable(host::ObjectId entity, std::wstring_view code, int orientation,
                              const host::StringList& items, NfDuctElement& element);
// The element's shape-program code: "複線PG:" of a duct piece or fitting (KX_LINK kind 2), the
// part's SNAM ("制気口" for every grille) for kind 0. False when the block gives none.
bool NfDuct_ReadCode(host::ObjectId entity, int linkKind, NfDuctElement& element);
// Whether the block takes part in the duct export.
bool NfDuct_IsExportable(host::ObjectId entity, int linkKind, std::wstring_view code);
// Size texts by element class: S121/S122 or S120 of a duct, the integer of "W1:" (else "W2:") of
// a fitting, $P40 of an outlet or part. Always true.
bool NfDuct_ReadSizeTexts(host::ObjectId entity, NfDuctElement& element);
// The bend angle in radians of the element at index: V3 of an "ELBW", V2 of a "CRNR", "REDE" or
// "DELB"; 0 for any other kind or a negative index.
double NfDuct_BendAngle(int index);
bool NfDuct_IsElbowFamily(std::wstring_view code);
// The 14-character nozzle code of an outlet neck size (exact sizes only; "NOZ" and 11 blanks
// otherwise).
std::wstring NfDuct_NozzleCode(double size);
