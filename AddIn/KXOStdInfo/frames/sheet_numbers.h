// The sheet-number texts that identify the standard drawings: single-line texts (never multi-line
// texts) on the sheet-number layer, the name matched with its letter case. Their information
// groups start with KX_STDINF01. The layer name is the one StdDwg_ReadLayerSettings left.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxostd {

inline constexpr wchar_t kFirstInfoApp[] = L"KX_STDINF01";

// True for a single-line text on the sheet-number layer; false for anything else or an id that
// cannot be opened.
bool StdDwg_IsSheetNoText(host::ObjectId id);

// The first sheet-number text inside the frame, in selection order; false and the null id when
// the frame has none.
bool StdDwg_FindSheetNoText(const std::vector<host::Point3d>& outline, host::ObjectId& id);

// Empties ids, then every sheet-number text of the drawing in selection order; true when any.
bool StdDwg_CollectSheetNoTexts(host::ObjectIdList& ids);

// The text's string in half-width characters, whatever its length; false, sheetNo unchanged, for
// an id that is no single-line text.
bool StdDwg_GetSheetNo(host::ObjectId id, std::wstring& sheetNo);

// Full-width letters, digits, signs and katakana to their half-width forms ("Ａ－１２": "A-12").
std::wstring StdDwg_ToHalfWidth(const std::wstring& source);

// Moves the ids without KX_STDINF01 (or that cannot be opened) from ids to uninformed, both
// keeping their order; null ids are dropped. uninformed is emptied first.
void StdDwg_SplitByInfo(host::ObjectIdList& ids, host::ObjectIdList& uninformed);

}  // namespace kxostd
