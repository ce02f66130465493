// Putting a steel entity on a named layer of the working drawing, the layer made on the fly
// (on, thawed, unlocked, Continuous, the default line weight) when the drawing lacks it.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Color;
class Entity;
}  // namespace host

// A missing layer gets colour index colorIndex when above 0, else the host's default layer
// colour; an existing layer is left as it is. Always 0: a layer the host refuses leaves the
// entity on its own layer.
int Steel3D_SetLayer(host::Entity& entity, const std::wstring& layer, int colorIndex);
// The same with a full colour for a missing layer.
int Steel3D_SetLayerColor(host::Entity& entity, const std::wstring& layer,
                          const host::Color& color);

// The working drawing's layer of that name in any case (an existing "STEEL" serves "steel"),
// made with the host's default properties when there is none. True with its id; false, id
// unchanged, without a working drawing or when the host refuses the layer.
bool Steel_EnsureLayer(const std::wstring& name, host::ObjectId& id);
