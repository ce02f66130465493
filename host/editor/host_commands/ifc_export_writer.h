// The host's IFC export: model space written as an IFC2X3 text (ISO 10303-21). Project and
// building with their owner history, units and context; every 3D block reference (one whose
// block holds a solid or a mesh) as a building-element proxy shaped by an extruded box of its
// extents; one presentation layer per drawing layer of those references, with its colour. No
// site, no storey and no containment: the plug-ins that rewrite the file add their own.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"

#include <filesystem>
#include <string>

namespace host::commands {

struct IfcExportNames {
    std::wstring timeStamp;     // the file's time stamp as the caller gives it
    std::wstring organization;  // the writing organisation
};

// The IFC text of the drawing's model space.
std::string IfcExportText(const Database& db, const IfcExportNames& names);

// Writes the text through a temporary file and a rename; the old file stays whole on failure.
Status WriteIfcExport(const Database& db, const IfcExportNames& names,
                      const std::filesystem::path& path);

}  // namespace host::commands
