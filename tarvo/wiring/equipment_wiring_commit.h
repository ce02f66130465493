// The click that ends the equipment drag of the standard-equipment wiring: the preview made again
// with its records, each piece becoming a route line or bend block with the wire's records, one
// route group per wire together with its two equipment, and the pieces cut under the equipment
// they meet. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>

struct dragdata;
class CWiringView;

namespace tarvo::wiring {

// The equipment an E_KIKI1/E_KIKI2 text names: only a live object of the working drawing; null
// for an unknown, erased or malformed id.
host::ObjectId EquipmentOfWireRecord(const std::wstring& text);

// The height difference S390 of a straight piece at height b to its equipment at heights c and
// d (none for missing equipment, which count as at b): "0" without equipment, else "%lf" of
// |c - b| + |d - b|.
std::wstring WireRiseText(double b, const double* c, const double* d);

// The equipment a preview piece joins (E_KIKI1, E_KIKI2); for a straight piece equipment whose
// height is fixed (ETAT 2) counts as missing.
struct WireEquipment {
    host::ObjectId first;
    host::ObjectId second;
};
WireEquipment EquipmentOfWirePiece(const host::Entity& piece, bool skipFixedHeight);

// The ends of the route line a straight preview piece becomes: its core points E_SHIN1 and
// E_SHIN2 where it has them, else its own ends.
std::pair<host::Point3d, host::Point3d> WireCorePoints(const host::Line& piece);

// S390 of a straight preview piece at the given height from the heights (S401) of its equipment.
std::wstring RiseOfWirePiece(const host::Entity& piece, double height);

// A committed wire piece broken as hidden line under each of the equipment it joins.
void CutWireUnderEquipment(const WireEquipment& ends, host::ObjectId part);

// The wires of the drag made drawing blocks; their ids. The preview is emptied.
host::ObjectIdList CommitEquipmentWires(CWiringView& palette, dragdata& drag);

}  // namespace tarvo::wiring
