#include "AddIn/KXJWTrans/app/batch_flow.h"

#include "AddIn/KXJWTrans/app/batch_log.h"
#include "AddIn/KXJWTrans/app/converter_run.h"
#include "AddIn/KXJWTrans/app/import_resave.h"
#include "AddIn/KXJWTrans/app/side_preparation.h"
#include "AddIn/KXJWTrans/app/work_files.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"

#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;

fs::path OutputBeside(const fs::path& source, const std::optional<fs::path>& saveFolder,
                      const wchar_t* extension)
{
    fs::path target = saveFolder ? *saveFolder / source.filename() : source;
    return target.replace_extension(extension);
}

// Whether the entry goes on after the overwrite question; cancelled is set by Cancel.
bool MayWrite(const fs::path& target, Overwrite& decision, const BatchCallbacks& callbacks,
              bool& cancelled)
{
    if (decision == Overwrite::All || !DrawingExists(target))
        return true;
    const std::optional<Overwrite> answer =
        callbacks.askOverwrite ? callbacks.askOverwrite(target) : std::optional<Overwrite>();
    if (!answer) {
        cancelled = true;
        return false;
    }
    decision = *answer;
    return decision != Overwrite::Skip;
}

// The entry copied to the work file of its folder and flattened into the prepared copy; the
// copy's path, or nullopt when either step failed (no work file is left then).
std::optional<fs::path> PreparedCopyOf(const fs::path& entry,
                                       const std::vector<std::wstring>& purgeLayers)
{
    const fs::path work = entry.parent_path() / kWorkFileName;
    if (!CopyToWorkFile(entry, work))
        return std::nullopt;
    auto copy = PrepareInSideDatabase(work, purgeLayers);
    if (!copy) {
        RemoveDrawingFiles(work);
        return std::nullopt;
    }
    return *copy;
}

void WarnThrough(const BatchCallbacks& callbacks, const std::wstring& message)
{
    if (callbacks.warn && !message.empty())
        callbacks.warn(message);
}

Summary SummaryOf(const BatchOutcome& outcome)
{
    if (outcome.cancelled)
        return Summary::None;
    if (outcome.converted > 0)
        return Summary::Converted;
    return outcome.errors > 0 ? Summary::Errors : Summary::None;
}

}  // namespace

fs::path ExportTarget(const fs::path& source, const std::optional<fs::path>& saveFolder, JwType type)
{
    return OutputBeside(source, saveFolder, type == JwType::Jww ? L".JWW" : L".JWC");
}

fs::path ImportTarget(const fs::path& source, const std::optional<fs::path>& saveFolder)
{
    return OutputBeside(source, saveFolder, L".DWG");
}

BatchOutcome RunBatchExport(const ConverterSetup& setup, const fs::path& logFile, std::time_t start,
                            const BatchRequest& request, const std::vector<std::wstring>& purgeLayers,
                            Overwrite& decision, const BatchCallbacks& callbacks)
{
    BatchOutcome outcome;
    BatchLog log;
    (void)log.Open(logFile, true, start);  // without a log the batch still runs
    for (const fs::path& entry : request.files) {
        if (entry.empty())
            continue;
        const fs::path target = ExportTarget(entry, request.saveFolder, request.type);
        if (!MayWrite(target, decision, callbacks, outcome.cancelled)) {
            if (outcome.cancelled)
                break;
            continue;
        }
        const std::optional<fs::path> copy = PreparedCopyOf(entry, purgeLayers);
        if (!copy) {
            log.PreparationFailed(host::PathToText(entry));
            ++outcome.errors;
            continue;
        }
        const RunResult run = RunConversion(setup, Direction::BatchExport, *copy, target);
        if (run.succeeded) {
            ++outcome.converted;
            log.Converted(host::PathToText(entry), host::PathToText(target));
        } else {
            WarnThrough(callbacks, run.message);
            log.Failed(host::PathToText(entry), host::PathToText(target));
        }
        RemoveDrawingFiles(*copy);
        fs::path backup = *copy;
        RemoveFile(backup.replace_extension(L".bak"));
    }
    log.Close();
    outcome.summary = SummaryOf(outcome);
    return outcome;
}

BatchOutcome RunBatchImport(const ConverterSetup& setup, const fs::path& logFile, std::time_t start,
                            const BatchRequest& request, Overwrite& decision,
                            const BatchCallbacks& callbacks)
{
    BatchOutcome outcome;
    BatchLog log;
    (void)log.Open(logFile, false, start);
    for (const fs::path& entry : request.files) {
        if (entry.empty())
            continue;
        const fs::path target = ImportTarget(entry, request.saveFolder);
        if (!MayWrite(target, decision, callbacks, outcome.cancelled)) {
            if (outcome.cancelled)
                break;
            continue;
        }
        const RunResult run = RunConversion(setup, Direction::BatchImport, entry, target);
        if (!run.succeeded) {
            WarnThrough(callbacks, run.message);
            log.Failed(host::PathToText(entry), host::PathToText(target));
            ++outcome.errors;
            continue;
        }
        // The converter's drawing is kept when the host cannot re-save it; the reason is logged.
        (void)ResaveImported(target);
        ++outcome.converted;
        log.Converted(host::PathToText(entry), host::PathToText(target));
    }
    log.Close();
    outcome.summary = SummaryOf(outcome);
    return outcome;
}

}  // namespace kxjwtrans
