// The batch conversions over the files the user chose: each entry's JW or DWG target named, the
// overwrite question asked for a target that exists, the export's work copy prepared in a side
// database, the converter run and each outcome logged. The dialogs stay outside: the overwrite
// question and the converter's messages come in as callbacks, so the flows run without a window.
#pragma once

#include "AddIn/KXJWTrans/app/jw_settings.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kxjwtrans {

enum class JwType { Jww = 1, Jwc = 2 };

// The overwrite dialog's answer; it outlives the batch, so "all" holds for later batches too.
enum class Overwrite { Skip = 0, ThisFile = 1, All = 2 };

inline constexpr wchar_t kWorkFileName[] = L"KXJWTRANSWORK.DWG";

struct BatchRequest {
    std::vector<std::filesystem::path> files;  // in processing order; empty entries are skipped
    std::optional<std::filesystem::path> saveFolder;  // the outputs go there, else beside each source
    JwType type = JwType::Jww;
};

enum class Summary { None, Converted, Errors };

struct BatchOutcome {
    int converted = 0;
    int errors = 0;        // preparation errors of an export, failed conversions of an import
    bool cancelled = false;  // Cancel in the overwrite dialog: no summary
    Summary summary = Summary::None;
};

struct BatchCallbacks {
    // The overwrite dialog for an existing target; nullopt is Cancel.
    std::function<std::optional<Overwrite>(const std::filesystem::path& target)> askOverwrite;
    // A converter run's message when it failed.
    std::function<void(const std::wstring& message)> warn;
};

// The JW file an export of source writes: in saveFolder when given, else beside the source,
// with the source's base name and ".JWW" or ".JWC".
std::filesystem::path ExportTarget(const std::filesystem::path& source,
                                   const std::optional<std::filesystem::path>& saveFolder,
                                   JwType type);

// The drawing an import of source writes: as above, with ".DWG".
std::filesystem::path ImportTarget(const std::filesystem::path& source,
                                   const std::optional<std::filesystem::path>& saveFolder);

// The batch export: the log at logFile made anew with its head at start; decision is the
// overwrite decision kept between batches.
BatchOutcome RunBatchExport(const ConverterSetup& setup, const std::filesystem::path& logFile,
                            std::time_t start, const BatchRequest& request,
                            const std::vector<std::wstring>& purgeLayers, Overwrite& decision,
                            const BatchCallbacks& callbacks);

// The batch import; each converted drawing is re-saved through the host.
BatchOutcome RunBatchImport(const ConverterSetup& setup, const std::filesystem::path& logFile,
                            std::time_t start, const BatchRequest& request, Overwrite& decision,
                            const BatchCallbacks& callbacks);

}  // namespace kxjwtrans
