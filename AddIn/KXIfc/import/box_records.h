// Box records from the IFC shape representations of objects shown as plain solids: one record
// of ten texts per body item (extruded rectangle, circle or closed polygon), with the object's
// placement raised by its storey elevation, its surface colour and presentation layer. The
// objects that get records leave the IFC text, so that the host import does not bring them in.
//
// Record fields: 0 depth and extrusion direction ("d,x,y,z"); 1 and 2 the profile (rectangle X
// and Y; "0" and the radius; "0,first,end" twice for vertices of the profile point store);
// 3 object placement (location, axis, reference direction: nine numbers; an object placed inside
// other objects' placements below the storey has theirs applied, turns included); 4 group key
// "G<n>,#<representation>"; 5 placement of the solid in the object; 6-8 red, green, blue ("-1"
// when none); 9 layer ("_IFC_OTHER" when none).
#pragma once

#include "host/base/text.h"

#include <vector>

namespace kxifc {

class CIfcText;
class StoreyElevations;

namespace box_field {
inline constexpr std::size_t kExtrusion = 0, kProfileA = 1, kProfileB = 2, kPlacement = 3,
                             kGroupKey = 4, kSolidPlacement = 5, kRed = 6, kGreen = 7, kBlue = 8,
                             kLayer = 9, kCount = 10;
}

// The box step of the import rewrite: candidates are the objects the property relations name,
// then (with "\IFC\BoxObject.csv") the objects whose record holds one of its words; placements
// are raised by the elevation of the object's storey. Appends to the box list and profile point
// store of the import state; true when an object line was removed.
bool CollectBoxRecords(CIfcText& text, const StoreyElevations& elevations,
                       host::StringList candidates);

}  // namespace kxifc
