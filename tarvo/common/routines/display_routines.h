// Redrawing and showing or blanking one entity, as the engines ask after changing it, the current
// line settings taken from a route, and the display of the working drawing. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"

// Mode 0: the host's redraw of the display; 1 makes the entity visible and 2 invisible (only
// when its visibility differs), 3 highlights and 4 unhighlights it; other modes do nothing.
// Normal, or Error when the entity does not open.
host::Status KxceComn_Redraw(host::ObjectId entity, int mode);

// True when the entity opens and is visible.
bool KxceComn_IsVisible(host::ObjectId entity);

// Makes the route part's layer, linetype, line weight and colour current: the line weight in
// every open document (each locked for the change), then linetype, layer and colour in all
// drawings. Nothing when the part does not open.
void KxceComn_SetCurrentFromRoute(host::ObjectId routePart);

// When the working drawing is not the current document's, its own document flushes its graphics;
// then the current display is updated.
void KxceComn_RefreshWorkingDocDisplay();
