// What one start of the launcher keeps for its whole run: the edition, the names derived from
// it, the drawing argument and where the launcher itself lies. Set by the start flow before any
// later step reads it; the splash thread reads only the settings name and the package.
#pragma once

#include "launcher/edition.h"

#include <filesystem>
#include <string>

namespace kxce {

struct LaunchContext {
    Edition edition;
    std::wstring settingsFile;  // "QZMEAEEEE2017.ini": bare, resolved in the Windows folder
    std::wstring baseName;      // "QZMEAEEEE2017."
    std::wstring drawing;       // empty, or the drawing to open in double quotes
    // The launcher's own file: its folder holds Startup.log and the language folders, its base
    // name is the caption of its message boxes.
    std::filesystem::path launcherFile;
    std::filesystem::path logPath;  // empty: the start-up log is off
};

// The caption of the launcher's message boxes: its file's base name ("kxce").
std::wstring BoxCaption(const LaunchContext& context);

}  // namespace kxce
