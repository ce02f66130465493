// The materials a pipe or conduit use offers: its material definition file ("材質定義.mtl" in
// the use's folder of the parts library), a "|" table whose fields name the materials. The
// palettes list them; a use whose file is gone or names none lists no material, and that is
// said rather than left to an empty list. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo {

// Every field of every line of the file in order, empty ones included (a line's closing "|"
// leaves one). Empty, said once naming the file, when it is missing or names no material; a
// file that cannot be read its reader has said.
host::StringList MaterialDefinitionFields(const std::wstring& file);

}  // namespace tarvo
