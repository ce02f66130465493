// Small services of the route-edit unit over a part's display: the system's major version, an
// entity's line weight and line type, a route part's layer, colour, line type and weight set on
// its block's lines and on the reference, and its block's lines returned to layer "0". Main
// thread only.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"

#include <string>

// The operating system's major version as the host reports it; 0 when it cannot be read.
int GetOsMajorVersion();

// The entity's line weight and line-type name; outputs left as they were when it cannot be
// opened. Always 0.
int GetLineWeightAndType(host::ObjectId id, host::LineWeight& weight, std::wstring& linetype);

// Every line of the block reference's definition, then the reference itself, take the layer,
// colour index, line type and line weight; the definition is shared, so every reference to it
// shows the change. 0, or -1 when the id is no block reference open for write or its definition
// cannot be opened.
int SetRouteBlockProperties(host::ObjectId id, const std::wstring& layer, int colorIndex,
                            host::LineWeight weight, const std::wstring& linetype);

// Every line of the part's block definition on the named layer (ignoring case) goes back to layer
// "0"; nothing when the part is no block reference.
void ReturnLinesToLayerZero(host::ObjectId part, const std::wstring& layer);
