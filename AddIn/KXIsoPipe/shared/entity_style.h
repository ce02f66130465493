// The drawing style of an entity as the isometric commands copy it from a plan object to the
// object that replaces it, and the line test of the hidden-line and dimension commands.
#pragma once

#include "host/db/entity.h"

#include <string>

namespace host {
class Line;
}

namespace kxisopipe {

struct EntityStyle {
    std::wstring layer;
    std::wstring linetype;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    int colorIndex = 256;
};

EntityStyle EntityStyleOf(const host::Entity& entity);

// The target takes the source's layer, linetype, line weight and colour index.
void CopyEntityProperties(const host::Entity& source, host::Entity& target);

// The entity when it is a line (or derives from one); null otherwise and for null.
host::Line* AsLine(host::Entity* entity);

}  // namespace kxisopipe
