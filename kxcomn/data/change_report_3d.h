// The change report the main plug-in hands to the 3D add-ins: one record per changed object, in
// the layout both sides read. Header only, so that an add-in includes it without linking the
// main plug-in.
#pragma once

#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

// One queued change.
struct KX3DParam {
    host::ObjectId id;
    // The block the object referenced when it was reported; empty for an object that could not be
    // opened or is no block reference.
    std::wstring blockName;
    // 0 a new object, 2 a changed one whose old model is replaced; handed on unchanged.
    std::int32_t mode = 0;
    // What a plug-in reporting a route part knows of its 3D model: the 3D part name (the rack's
    // fitting or piece code), the view number ("VsNo:") and the part type of its engine. Empty
    // and 0 for every other report.
    std::wstring partName3D;
    std::int32_t vsNo = 0;
    std::int32_t partType = 0;
};

using KX3DParamList = std::vector<KX3DParam>;

// The refresh export of a 3D add-in: takes the address of the caller's list and reads it during
// the call only; the caller empties it afterwards.
using KX3DRefreshFunction = void (*)(KX3DParamList* queue);
