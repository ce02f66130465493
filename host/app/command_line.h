// hostcad's command line: what the options ask for, checked before anything runs.
#pragma once

#include "host/base/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostCommandLine {
    std::optional<std::filesystem::path> root;          // --root
    std::optional<std::filesystem::path> openPath;      // --open
    std::optional<std::filesystem::path> templatePath;  // --new
    std::vector<std::filesystem::path> modules;         // --load, in order
    std::optional<std::filesystem::path> loaderList;    // --loader-list
    std::vector<std::filesystem::path> scripts;         // --script, in order
    std::optional<std::filesystem::path> saveAs;        // --save-as
    std::optional<std::filesystem::path> render;        // --render
    std::optional<std::filesystem::path> standIns;      // --stand-ins
    std::optional<std::filesystem::path> dataProblems;  // --data-problems
    std::optional<std::filesystem::path> pictureViews;  // --picture-views
    std::vector<std::wstring> supportFolders;           // --support, every value's folders in order
    bool quiet = false;                                 // --quiet
    bool help = false;                                  // --help: the usage, nothing else
};

// The options after the program name. InvalidInput, with a message naming the option, for an
// unknown option, a missing value, an option given twice that takes one value, --open with
// --new, a --root that names no folder, or a --render name that is neither .png nor .svg.
// --help (or -h) where an option may stand asks for the usage alone; what follows is not
// checked then.
Result<HostCommandLine> ParseHostCommandLine(const std::vector<std::string>& args);

// The usage text: the synopsis, then every option with what it does and the exit codes.
const char* HostUsage();

}  // namespace host
