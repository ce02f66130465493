// The texts of the parts list: single-line texts in paper space, left and middle aligned on
// their point, marked with KX_ISOTABLE so that the next run removes them.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class Entity;
}

namespace kxisopipe {

// Appends to the current drawing's "*Paper_Space" (the entity is consumed either way): 0, 1 no
// drawing, 2 no paper-space block, 3 refused.
int IsoPipe_AppendToPaperSpace(std::unique_ptr<host::Entity> entity, host::ObjectId* id = nullptr);

// A text squeezed to maxWidth when it is wider (0: no limit), on the layer when one is named
// (made when missing). Nothing is left behind when it cannot be appended.
host::ObjectId IsoPipe_WriteTableText(const std::wstring& text, double height, double widthFactor,
                                      double maxWidth, const host::Point3d& position,
                                      const std::wstring& layer);

}  // namespace kxisopipe
