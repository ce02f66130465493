// A light-weight polyline as a list of line items of the shape library, for the library's
// point-in-outline test.
#pragma once

#include "ductform/model/entity_model.h"

namespace host {
class Polyline;
}

// One line item per pair of consecutive vertices (n - 1 lines for n vertices, in vertex order,
// z 0); the caller frees the list with KXFreeGroupAll. Null for fewer than two vertices, or when
// memory is short (nothing is then left allocated).
KXGroup* PolylineToLineGroup(const host::Polyline& polyline);
