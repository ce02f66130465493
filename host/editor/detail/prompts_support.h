// What prompts, picks, selections and jigs share: the drawing they work on, the system
// variables they read and set, and the echo of prompts and answers.
#pragma once

#include "host/db/fwd.h"
#include "host/editor/prompt_parse.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host::detail {

// The current document's drawing, else the working database; null when there is none.
HOST_API Database* InputDatabase();

// System variables by name (GetVar/SetVar); names they do not know are kept here.
HOST_API int InputVarInt(const wchar_t* name, int fallback);
HOST_API double InputVarReal(const wchar_t* name, double fallback);
HOST_API Point3d InputVarPoint(const wchar_t* name, const Point3d& fallback);
HOST_API void SetInputVarInt(const wchar_t* name, int value);
HOST_API void SetInputVarPoint(const wchar_t* name, const Point3d& value);
// How typed angles are read now: ANGBASE and ANGDIR.
HOST_API AngleConvention CurrentAngles();

// One command-line line: the prompt followed by what answered it.
HOST_API void EchoAnswer(const std::wstring& prompt, const std::wstring& answer);

// The pick box as an aperture in drawing units: PICKBOX, one unit a pixel, or the units its pixels
// cover while the views' pixels follow their zoom.
HOST_API double DefaultAperture();

}  // namespace host::detail
