// Where a wiring route ends at equipment: the route group taken over, the wire's length carried
// to the equipment's connection point when the route stops short of it (end symbols on), the
// KX_KKWIRING records that link the wire and the equipment both ways, the vertical length S390
// and the summed value S225; the upkeep of KX_KKWIRING when a linked piece is rebuilt; and the
// take-over of the wire kind, height and bend radius from a part a route starts on. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

class CWiringView;
struct dragdata;

namespace tarvo::wiring {

// The equipment end of a route: the equipment, its connection point met (1-based number) and
// whether end symbols are on (the route's last entry then stands for the end symbol).
struct EquipmentEnd {
    host::ObjectId equipment;
    int connectionNumber = 0;
    bool endSymbols = false;
};
// Records the end on the route's parts; the piece that carries the end data, or null when the
// route is empty.
host::ObjectId RecordEquipmentEnd(const EquipmentEnd& end, const host::ObjectIdList& route);
// The first piece of a route drawn from equipment and that equipment linked both ways in
// KX_KKWIRING, at the equipment's connection point nearest the piece's start, and the
// equipment's watch attached, as an equipment end links its piece. Nothing when the piece has no
// route points or the equipment no connection point.
void LinkStartEquipment(host::ObjectId piece, host::ObjectId equipment);

// The wire kind a part names: category, division and use. For a wiring part (link kind 3) its
// KX_LINK fields 1 to 3; for equipment (kind 0) the row of 電気工事区分.csv whose first column
// is its S501 (case ignored). Empty fields when the table has no such row.
struct WireKind {
    std::wstring category, division, use;
};
// nullopt when the part has no KX_LINK or is neither equipment nor a wiring part.
std::optional<WireKind> WireKindOfPart(host::ObjectId part);
// The use an equipment connection point asks for: its "SPE<n>" attribute (or "SPEX" when that
// is empty) looked up in 属性IDパラメータ.csv; empty when the value is empty, "-" or not listed.
std::wstring UseOfConnection(host::ObjectId equipment, int connectionNumber);

}  // namespace tarvo::wiring

// The drag engine's equipment end at its EndConnectionNumber, with the palette's end symbols
// (289).
void RecordEquipmentWiringEnd(host::ObjectId equipment, const host::ObjectIdList& route,
                              int connectionNumber, const CWiringView& palette);
// After a wiring piece was rebuilt: the replacement that carries on (the only one, or the second
// of several) keeps the piece's KX_KKWIRING and its S304 gains the distance to the equipment's
// connection point; the equipment's pairs name it first and lose those of erased pieces. With
// two replacements the other loses the record; the first carries on instead when it lies nearer
// the equipment's connection point (a piece linked where it starts).
void UpdateEquipmentWiringRecord(const host::ObjectIdList& replacements);
// The palette takes the part's wire kind, height, wire name, display and bend radius (see
// WireKindOfPart); drag gives the point whose nearest equipment connection point decides the
// use. 0 taken (or nothing to take); -1 no KX_LINK, or neither equipment nor a wiring part.
int TakeOverWiringSettings(host::ObjectId part, CWiringView& palette, const dragdata* drag);
