// One run of the outside converter: the three-line command file in the output's folder, the
// converter started by argument vector in a run folder of ours and bounded in time, and success
// judged by the output file and the absence of a file named "error" in the run folder.
#pragma once

#include "AddIn/KXJWTrans/app/jw_settings.h"

#include <filesystem>
#include <string>

namespace kxjwtrans {

enum class Direction {
    SingleExport = 1,  // DWG to JW
    BatchExport = 2,
    SingleImport = 3,  // JW to DWG
    BatchImport = 4,
};

struct RunResult {
    bool succeeded = false;
    std::wstring message;  // for the user when it failed; empty on success
};

inline constexpr wchar_t kCommandFileName[] = L"Command.txt";

// Writes the command file (source, target, options file; CR LF; UTF-8, the code of the process's
// locale), runs the converter with " CMDFILE <command file>" and deletes the command file
// afterwards. A stale "error" in the run folder is removed first; a converter that outlives the
// time limit is ended and the run fails. Relative paths are made full from the host's current
// folder.
RunResult RunConversion(const ConverterSetup& setup, Direction direction,
                        const std::filesystem::path& source, const std::filesystem::path& target);

// The converter's own options dialog: " OPTION <options file>".
RunResult RunOptions(const ConverterSetup& setup);

}  // namespace kxjwtrans
