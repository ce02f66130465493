// Water viewports on a layout: Kx_Water_Viewport takes the area (two corners, or an existing
// viewport to replace) and shows the frame settings dialog; Kx_Water_Layout builds the viewport,
// clipped by a boundary that carries the boundary record, turned by the frame rotation and showing
// only layer "0", the program's layers of the frame scale and its own annotation layers.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Database;
}

namespace kxwater {

// The layers a new water viewport freezes for itself: the other viewports' annotation layers,
// the background-only layers, the frame layer and the other scale classes' layers. ownHandle is
// the replaced viewport's handle text (empty for none); an empty base name marks no layer as
// another viewport's.
host::ObjectIdList LayersHiddenInWaterViewport(host::Database& db, const std::wstring& scaleText,
                                               const std::wstring& ownHandle,
                                               const std::wstring& flagBase,
                                               const std::wstring& routeBase);

void Water_PickViewportArea();
void Water_MakeLayoutViewport();

void CommandWaterViewport();
void CommandWaterLayout();

}  // namespace kxwater
