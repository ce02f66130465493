// The division record KX_KUKAKU_ATTR on a division polyline: written from a room record, read
// back into one, and the divisions of one kind collected from model space. A division's kind is
// its layer. Main thread only.
#pragma once

#include "AddIn/KxKXCAL/ventilation/kanki_room_record.h"

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

class cKXCAL_ComFunc;

namespace kxcal {
inline constexpr wchar_t kDivisionApp[] = L"KX_KUKAKU_ATTR";
}

// The layer of the kind's divisions: "_KX_ガス使用量計算区画" for kind 2, "_KX_N値計算区画" for
// any other kind (the add-in's texts; an empty text keeps the name given before).
std::wstring Kanki_DivisionLayerName(int kind);
// Replaces the division's record with the room record's items (kind 1: KROOM, KNVAL, KCALFURYO,
// KFIXFURYO, KYAREA; kind 2: the first four, KGASS, KCOMMENT, KKVAL, KQVAL; reals as "%g"),
// under the current document's write lock. False, nothing written, when it cannot be opened.
bool Kanki_WriteDivisionAttr(host::ObjectId division, const KankiRoomRecord& record);
// Overwrites the fields whose keys the division's record holds (keys trimmed, compared
// exactly; the value is the text after the first "|", cut at a second one), then the unit texts
// of the gas. False, record untouched, when the entity has no record; the kind is never touched.
bool Kanki_ReadDivisionAttr(host::ObjectId division, KankiRoomRecord& record, cKXCAL_ComFunc& calc);
// The units of K and Q from the gas-use table's row of the record's gas (exact name); false,
// record unchanged, when the table has no such row.
bool Kanki_LookupGasUnits(cKXCAL_ComFunc& calc, KankiRoomRecord& record);
// The records of the model-space entities on the layer (exact name) that carry one, in drawing
// order; each read into a cleared record, so a key a division lacks reads empty. Always true.
bool Kanki_CollectDivisions(std::wstring_view layer, std::vector<KankiRoomRecord>& records,
                            cKXCAL_ComFunc& calc);
