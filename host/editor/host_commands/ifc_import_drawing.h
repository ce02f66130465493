// The drawings the IFC import writes: the imported objects as AEC stand-in members carrying
// their property sets in a reference drawing "<base>-ifc.dxf" beside the target, and the target
// itself made from the template with that drawing attached as an external reference.
#pragma once

#include "host/base/result.h"
#include "host/editor/host_commands/ifc_import_reader.h"

#include <filesystem>

namespace host::commands {

// The reference drawing's file beside target.
std::filesystem::path IfcImportReferencePath(const std::filesystem::path& target);

// Writes both drawings (each through a temporary file). The template's reader error (file, line,
// field) or the writer's error naming the path; nothing is written when the template cannot be
// read.
Status WriteIfcImportDrawings(const std::vector<IfcImportedObject>& objects,
                              const std::filesystem::path& templatePath,
                              const std::filesystem::path& target, std::wstring& reason);

}  // namespace host::commands
