// The working copy on which the area information is set: "<base>_Area.dxf" beside the saved
// drawing. The name is made from the file name alone (a folder with a full stop in its name keeps
// it), and the copy is always DXF, since that is what the drawing was saved as.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kxreport {

// "<folder>/<base>_Area.dxf" for "<folder>/<base>.<ext>" (or "<folder>/<base>"); nullopt for a
// path without a file name.
std::optional<std::filesystem::path> AreaWorkingCopyPath(const std::filesystem::path& drawing);

// Copies the drawing file to the working copy, replacing only that copy: written to a temporary
// file beside it and renamed over it. False (the old copy, if any, untouched) when it cannot be
// read or written.
bool WriteAreaWorkingCopy(const std::filesystem::path& drawing, const std::filesystem::path& copy);

}  // namespace kxreport
