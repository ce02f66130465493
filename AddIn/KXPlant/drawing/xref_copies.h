// External references of a drawing file copied into the drawing-management folder under names
// made from the drawing number, and the drawing pointed at the copies.
#pragma once

#include <filesystem>
#include <string>

namespace kxplant {

// Copies the references of the drawing file (and theirs, one level deeper each) into the target
// folder as "<folder>/<number as 10 digits>_<level>_<name>.<ext>" ("<name>.<ext>" for a number
// below 1), never overwriting, and rewrites the references to the copies; a drawing whose
// references all stay is not written. Only the reference's file name is taken: a stored path
// with ".." or folders still copies into the target folder. 0 on success; -1 the drawing
// unreadable, -2 a reference cannot be rewritten, -3 the drawing cannot be saved, or the copy's
// system error code (80 when the copy exists). Copies made before a failure stay.
int CopyExternalReferences(const std::filesystem::path& drawing,
                           const std::filesystem::path& targetFolder, int drawingNumber, int level);
// The same for a drawing that is a copy of one in originalFolder: its relative references are
// found there, beside the original, as the copy's own folder does not hold them.
int CopyExternalReferences(const std::filesystem::path& drawing,
                           const std::filesystem::path& originalFolder,
                           const std::filesystem::path& targetFolder, int drawingNumber, int level);

// The copy name of a reference as above.
std::filesystem::path XrefCopyName(const std::filesystem::path& targetFolder,
                                   const std::wstring& storedPath, int drawingNumber, int level);

}  // namespace kxplant
