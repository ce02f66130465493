// One file's first half of the registration run: the drawing number, the target folder, the
// stored copy and the drawing rows. What it made, or the error text the run shows.
#pragma once

#include "AddIn/KXPlant/commands/registration_run.h"

#include <optional>
#include <string>

namespace kxplant {

struct StoredDrawing {
    int drawingNumber = 0;
    std::wstring targetFolder{};  // ends with a backslash
    std::wstring storedPath{};
    std::wstring sourcePath{};  // the file copied (relative references are found beside it)
    bool isDrawing = false;  // DXF (or a ".dwg" name read as the DXF beside it): equipment follows
};

struct DrawingFileOutcome {
    std::optional<StoredDrawing> stored{};
    std::wstring error{};  // empty when the step worked
};

DrawingFileOutcome RegisterDrawingFile(const RegistrationSetup& setup, const RegistrationRow& row,
                                       unsigned facilityCode);

// Whether text is exactly one folder name: not empty, no separator, not "." or "..".
bool IsOneFolderName(const std::wstring& text);

}  // namespace kxplant
