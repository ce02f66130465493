// An external reference's drawing read into a side database, found from the referring drawing's
// folder as the host resolves references (FindXrefFile).
#pragma once

#include "host/base/result.h"
#include "host/db/xref_graph.h"
#include "host/dxf/dxf_file.h"
#include "host/export.h"

namespace host::dxf {

// FileNotFound naming the stored path when the referenced file is not there.
HOST_API Result<ReadOutcome> ReadXrefDrawing(const Database& referring, const XrefNode& node);

}  // namespace host::dxf
