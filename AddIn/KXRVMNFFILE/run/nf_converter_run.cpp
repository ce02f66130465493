/*
 * Converts the files of one NF export by starting the converter program once per name, in list
 * order, and giving up at the first failure. RunNfConverter owns the loop and an optional program
 * path; ConvertOne fills that path at the first file and reuses it for the rest.
 * ConverterArguments turns the category and the bare name into keyword, input path and output
 * path. The caller learns only true or false; the reason for a missing program or a failed run
 * goes to the log.
 */
#include "AddIn/KXRVMNFFILE/run/nf_converter_run.h"

#include "AddIn/KXRVMNFFILE/run/nf_folder.h"
#include "AddIn/KXRVMNFFILE/services/nf_file_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/process_launcher.h"
#include "host/base/result.h"
#include "host/ui/status_progress.h"

#include <array>
#include <optional>
#include <system_error>

namespace kxrvmnf {

namespace {

// Indexed by category minus 1, so the order is part of the meaning: category 1 gives DUCT and
// category 9 gives GDAI.
constexpr std::array<const wchar_t*, 9> kConverterKeywords = {
    L"DUCT", L"SUPT", L"PIPE", L"UMEK", L"KANN", L"TURI", L"KIKI", L"KEIS", L"GDAI"};
constexpr wchar_t kConvertedPrefix[] = L"[Convert]";

// The converter only from the NF folder itself: a link or name leading elsewhere is refused.
std::optional<std::filesystem::path> ConverterProgram(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path canonicalFolder = std::filesystem::canonical(folder, error);
    if (error)
        return std::nullopt;
    // The name is looked up without regard to case, so the file found may be spelled differently
    // from kConverterProgramName.
    const std::optional<std::filesystem::path> found =
        host::FindCaseless(host::PathToText(canonicalFolder / host::ToPath(kConverterProgramName)));
    if (!found)
        return std::nullopt;
    const std::filesystem::path program = std::filesystem::canonical(*found, error);
    // Both sides have their links resolved by canonical, so the parents can be compared directly:
    // a link in the folder that points to a program elsewhere resolves to another parent and gives
    // nullopt.
    if (error || program.parent_path() != canonicalFolder ||
        !std::filesystem::is_regular_file(program, error))
        return std::nullopt;
    return program;
}

// program: the converter found for this run, looked for at its first file and kept for the
// rest (an export hands over many files; a program gone meanwhile fails to start).
bool ConvertOne(const std::filesystem::path& folder, int category, const std::wstring& name,
                std::chrono::milliseconds timeLimit,
                std::optional<std::filesystem::path>& program)
{
    // A name that is not one file of the folder is not handed to the program.
    if (name.empty() || !IsPlainNamePart(name))
        return false;
    if (!program)
        program = ConverterProgram(folder);
    if (!program) {
        host::LogLine(L"NF converter: no program " + host::PathToText(folder) +
                      kConverterProgramName);
        return false;
    }
    const host::ProcessOutcome run = host::RunProcess(
        {*program, ConverterArguments(folder, category, name), {L"LANG=C.UTF-8"}, timeLimit});
    // Both tests are needed: the exit code counts only when the process ended by itself, not when
    // it was stopped at the time limit.
    if (run.end == host::ProcessEnd::Exited && run.exitCode == 0)
        return true;
    host::LogLine(host::Format(L"NF converter: %s failed (end %d, code %d) %s", name.c_str(),
                               static_cast<int>(run.end), run.exitCode, run.reason.c_str()));
    return false;
}

}  // namespace

std::wstring ConverterKeyword(int category)
{
    // The range is checked before the subtraction and cast below; category 0 would otherwise
    // become a huge unsigned index.
    if (category < 1 || category > static_cast<int>(kConverterKeywords.size()))
        return {};
    return kConverterKeywords[static_cast<std::size_t>(category - 1)];
}

std::vector<std::wstring> ConverterArguments(const std::filesystem::path& folder, int category,
                                             const std::wstring& name)
{
    // The output lies beside the input under a prefixed name: "A_SUPT.csv" is converted into
    // "[Convert]A_SUPT.csv" in the same folder. The arguments stay separate strings, so a blank in
    // the folder name does not split a path.
    return {ConverterKeyword(category), host::PathToText(folder / host::ToPath(name)),
            host::PathToText(folder / host::ToPath(kConvertedPrefix + name))};
}

std::chrono::milliseconds ConverterTimeLimit()
{
    const std::wstring value = KxComn_readConfig(
        L"KxConfig.ini", Text(text_id::kPreviousSection).c_str(), kConverterTimeLimitKey);
    // A missing key reads as 0 and so takes the default below, as does a negative number; "90"
    // gives 90 seconds, returned as 90000 milliseconds.
    const int seconds = value.empty() ? 0 : host::WtoI(value);
    if (seconds <= 0)
        return kDefaultConverterTimeLimit;
    return std::chrono::seconds{seconds};
}

bool RunNfConverter(int category, const host::StringList& names)
{
    return RunNfConverter(category, names, ConverterTimeLimit());
}

bool RunNfConverter(int category, const host::StringList& names,
                    std::chrono::milliseconds timeLimit)
{
    const std::filesystem::path folder = NfFolderPath();
    const int count = static_cast<int>(names.size());
    host::ProgressMeter& meter = host::StatusProgress();
    // Declared outside the loop so that the path found for the first file serves the later ones; a
    // new call looks the program up again.
    std::optional<std::filesystem::path> program;
    for (int i = 0; i < count; ++i) {
        // i counts the files already finished, so the first of three files runs under 0 and 3, and
        // the last under 2 and 3.
        const std::wstring label =
            host::Format(Text(text_id::kConvertProgress).c_str(), i, count);
        (void)meter.Start(label, 0, count);
        (void)meter.SetPosition(i);
        // A failure leaves the loop at once, so this way out has to restore the meter itself; the
        // names after this one are not tried.
        if (!ConvertOne(folder, category, names[static_cast<std::size_t>(i)], timeLimit,
                        program)) {
            (void)meter.Restore();
            return false;
        }
    }
    (void)meter.Restore();
    return true;
}

}  // namespace kxrvmnf
