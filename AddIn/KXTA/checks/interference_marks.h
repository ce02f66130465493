// The marks of the interference checks on layer "_KX_INTERFERENCE": red rectangles round hit
// equipment and route pieces, and the circle that stands in for the route - route check's mark
// block. Plain entities without extended data, found again by layer and class.
#pragma once

#include "AddIn/KXTA/checks/equipment_box.h"
#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

inline constexpr wchar_t kInterferenceLayer[] = L"_KX_INTERFERENCE";
inline constexpr int kMarkColour = 1;

// The rectangle through corners 4, 3, 1 and 2; 1.
int DrawEquipmentMark(const EquipmentBox& box);
// The rectangle round the piece's strip of its width; 1.
int DrawPieceMark(const RoutePieceInfo& piece);
// A circle at the plan point (elevation 0); false when it could not be appended.
bool DrawCircleMark(const host::Point3d& centre, double radius, host::ObjectId layer, int colour);

}  // namespace kxta
