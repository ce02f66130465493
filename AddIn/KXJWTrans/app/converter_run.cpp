#include "AddIn/KXJWTrans/app/converter_run.h"

#include "host/base/paths.h"
#include "host/base/process_launcher.h"
#include "host/base/text_file.h"

#include <system_error>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;

bool IsExport(Direction direction)
{
    return direction == Direction::SingleExport || direction == Direction::BatchExport;
}

RunResult Failed(const wchar_t* message)
{
    return {false, message};
}

// In the multibyte code of a process's locale here, UTF-8 without a mark, so that the converter
// can open every path it reads; lines end with CR LF as a text-mode stream writes them.
bool WriteCommandFile(const fs::path& file, const fs::path& source, const fs::path& target,
                      const fs::path& options)
{
    host::TextFile out;
    if (out.Open(file, L"wt", host::TextFile::kUtf8) != host::Status::Ok)
        return false;
    bool written = true;
    for (const fs::path& line : {source, target, options})
        written = out.Write(host::PathToText(line) + L"\n") == host::Status::Ok && written;
    return out.Close() == host::Status::Ok && written;
}

// A run folder without an "error" left from an earlier run; false when it cannot be had.
bool PrepareRunFolder(const fs::path& runFolder)
{
    std::error_code error;
    fs::create_directories(runFolder, error);
    fs::remove(runFolder / L"error", error);
    return fs::is_directory(runFolder) && !fs::exists(runFolder / L"error");
}

// Whether the converter ran to its end (not started, killed at the limit or by a signal: no).
bool RunConverter(const ConverterSetup& setup, const wchar_t* request, const fs::path& file)
{
    if (!PrepareRunFolder(setup.runFolder))
        return false;
    host::ProcessLaunch launch;
    launch.program = setup.converter;
    launch.arguments = {request, host::PathToText(file)};
    launch.timeLimit = setup.timeLimit;
    launch.workingDirectory = setup.runFolder;
    return host::RunProcess(launch).end == host::ProcessEnd::Exited;
}

}  // namespace

RunResult RunConversion(const ConverterSetup& setup, Direction direction,
                        const fs::path& sourceGiven, const fs::path& targetGiven)
{
    const bool exporting = IsExport(direction);
    // The converter runs in our run folder, where a path relative to the host's folder (a
    // search folder typed so) names nothing: it is handed full paths.
    std::error_code error;
    const fs::path source = fs::absolute(sourceGiven, error);
    const fs::path target = fs::absolute(targetGiven, error);
    const fs::path commandFile = target.parent_path() / kCommandFileName;
    if (!WriteCommandFile(commandFile, source, target, setup.optionsFile))
        return Failed(exporting ? L"ＫＸ→ＪＷＣＡＤ変換前処理に失敗しました。"
                                : L"ＪＷＣＡＤ→ＫＸ変換前処理に失敗しました。");
    const bool ran = RunConverter(setup, L"CMDFILE", commandFile);
    const bool succeeded =
        ran && fs::exists(target, error) && !fs::exists(setup.runFolder / L"error", error);
    fs::remove(commandFile, error);
    if (succeeded)
        return {true, {}};
    return Failed(exporting ? L"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。"
                            : L"ＪＷＣＡＤ→ＫＸ変換処理でエラーが発生しました。");
}

RunResult RunOptions(const ConverterSetup& setup)
{
    std::error_code error;
    if (RunConverter(setup, L"OPTION", setup.optionsFile) &&
        !fs::exists(setup.runFolder / L"error", error))
        return {true, {}};
    return Failed(L"ＫＸ→ＪＷＣＡＤ変換パラメータ設定処理でエラーが発生しました。");
}

}  // namespace kxjwtrans
