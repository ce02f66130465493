// The drawing's named plot styles: the keys of the named-object dictionary's entry
// "ACAD_PLOTSTYLENAME", whether that entry is a dictionary made in this session or the
// dictionary-with-default record a drawing file brought along (kept whole as an opaque object).
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"

#include <string>
#include <vector>

namespace host::dxf {

// The plot-style names in the dictionary's order; empty when the drawing has no such entry (or
// it is of another kind). Needs nothing open.
HOST_API std::vector<std::wstring> PlotStyleNames(const Database& db);

}  // namespace host::dxf
