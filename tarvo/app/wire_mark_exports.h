// The exports of the wire-count note add-in "WireMark.arx" that the main plug-in binds by name at
// run time, with the types it calls them through. The add-in owns what they do.
#pragma once

#include "host/db/ids.h"

namespace tarvo {

inline constexpr wchar_t kWireMarkModule[] = L"WireMark.arx";
inline constexpr wchar_t kChangeTextScaleExport[] = L"ChangeTextScale";
inline constexpr wchar_t kChangeBrokenSymbolScaleExport[] = L"ChangeBrokenSymbolScale";
inline constexpr wchar_t kAutoMoveJosuExport[] = L"AutoMoveJosu";
// The add-in's command that finishes a drawing-scale change on its notes.
inline constexpr wchar_t kChangeScale2Command[] = L"KXWT_CHANGESCALE2";

// Rescales the wire-count texts of the wire-size pieces.
using ChangeTextScaleFunc = void (*)(const host::ObjectIdList& pieces);
// Rescales the break symbols of the wiring pieces; scale is the drawing scale they were drawn at.
using ChangeBrokenSymbolScaleFunc = void (*)(const host::ObjectIdList& pieces, double scale);
// Moves a wire-count note of the route piece automatically; point is x, y, z. The add-in's code.
using AutoMoveJosuFunc = int (*)(host::ObjectId route, host::ObjectId note, const double* point,
                                 int mode);

}  // namespace tarvo
