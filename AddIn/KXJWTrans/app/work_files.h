// The export's work files beside the drawing: the work copy made from the drawing's file and the
// removal of a drawing name together with the ".dxf" the host keeps for it.
#pragma once

#include <filesystem>

namespace kxjwtrans {

// Copies the file the host reads for drawing (its ".dxf" for a ".dwg" name) to the work drawing
// work, over an older one; false when there is no such file or it cannot be copied.
bool CopyToWorkFile(const std::filesystem::path& drawing, const std::filesystem::path& work);

// Removes file, and the ".dxf" of the same base name, where they exist.
void RemoveDrawingFiles(std::filesystem::path file);

// Whether the drawing exists, as itself or as the ".dxf" the host keeps for a ".dwg" name.
bool DrawingExists(const std::filesystem::path& drawing);

// Removes file where it exists.
void RemoveFile(const std::filesystem::path& file);

}  // namespace kxjwtrans
