// hostcad's command line: what the options ask for, checked before anything runs.
#pragma once

#include "host/base/result.h"

#include <filesystem>
#include <optional>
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
    bool quiet = false;                                 // --quiet
};

// The options after the program name. InvalidInput, with a message naming the option, for an
// unknown option, a missing value, an option given twice that takes one value, or --open with
// --new.
Result<HostCommandLine> ParseHostCommandLine(const std::vector<std::string>& args);

// The usage text, one option group a line.
const char* HostUsage();

}  // namespace host
