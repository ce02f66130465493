// KX_IFC_IN: the user's IFC file copied into the system folder, the copy rewritten, then either
// box solids made in the current drawing (IFC option "BoxOnly"), the rebuild run at once
// (IFCTEST "ON") or the copy handed to the host's -AecifcImport, whose end the import chain
// takes up (import_chain.h). The picked file is read whole first (import_file_check.h): a file
// that is missing or damaged is refused with its own name and line before anything is copied.
// The target drawing is never removed first: the host import writes it through a temporary file
// renamed over it only when it has read the IFC file, so a failed import leaves the drawing the
// user had. Every failure shows the user a box and ends a script job with a failure.
#pragma once

#include <string>

namespace kxifc {

// The drawing proposed for a picked IFC file: the path lower-cased as a whole, then ".ifc"
// replaced by ".dwg".
std::wstring ProposedDrawingPath(const std::wstring& picked);
// Drawings are written as DXF: the file a ".dwg" name stands for.
std::wstring DrawingFileWritten(const std::wstring& drawing);
// The watchdog's wait: IFCTIMEUP as a whole number of milliseconds; 0, negative or not a
// number: 1000.
int WatchdogWaitMs(const std::wstring& text);
// "<system folder>\temp_$1$.ifc".
std::wstring WorkingCopyPath();

void ImportIfcFile();

// The reason a box-only import made no box: the missing box table or a file without box bodies.
std::wstring NoBoxReason(const std::wstring& pickedFile);

}  // namespace kxifc
