// The advice program is outside the system and its answer goes into attribute records, so the
// exchange trusts nothing of it: the program is started only from inside the advice folder, from
// an argument vector (no command line a shell or the platform would split), within a time limit,
// and every answered field is checked before the palette or the engine sees it.
#include "tarvo/duct/palette/duct_size_advice.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/duct_number_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <system_error>

namespace tarvo::duct {
namespace {

namespace fs = std::filesystem;

// Covers both sides of an advice run: arguments, paths, time limit and environment before it, the
// checked answer after it. ResolveAdviceFolder comes first, because ResolveAdviceProgram compares
// the program's parent with that canonical path. RemoveAdviceResult belongs before the start and
// ReadSizeAdviceResult after the end, or an old answer could pass for a new one. The functions
// share no state, and what they refuse comes back as an empty field, nullopt or an answer with
// read false.
constexpr std::chrono::seconds kDefaultAdviceTimeLimit{30};
constexpr std::chrono::seconds kLongestAdviceTimeLimit{600};
// A size field is a plain decimal number; longer texts are no size.
constexpr std::size_t kLongestSizeText = 12;

void LogAdvice(const std::wstring& what)
{
    host::LogLine(L"size advice: " + what);
}

bool AdviceFolderHasParentStep(const std::wstring& path)
{
    std::wstring unified = path;
    // Both separators are made one, so "a/../b" is caught like "a\..\b". Whole components are
    // compared, so a folder named "..x" passes.
    std::replace(unified.begin(), unified.end(), L'/', L'\\');
    for (const std::wstring& part : host::Split(unified, L"\\"))
        if (part == L"..")
            return true;
    return false;
}

// digits, optionally a point and more digits.
bool IsPlainAdvisedNumber(const std::wstring& text)
{
    bool digits = false;
    bool point = false;
    for (const wchar_t c : text) {
        if (c >= L'0' && c <= L'9')
            digits = true;
        else if (c == L'.' && !point && digits)
            point = true;
        else
            return false;
    }
    // back() is reached only after a digit was seen, so the text is not empty there. "12.5"
    // passes; "12.", ".5", "-3" and "1.2.3" do not.
    return digits && text.back() != L'.';
}

bool IsAdviceControlCharacter(wchar_t c)
{
    // Covers the control codes below the blank, DEL and the range 0x80 to 0x9F. A tab is among
    // them, so a text field holding one is refused.
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

std::wstring AdviceFieldLabel(const fs::path& file, int field)
{
    return host::PathToText(file.filename()) + L": field " + std::to_wstring(field) + L": ";
}

std::wstring CheckedAdvisedSize(const std::wstring& field, const fs::path& file, int number)
{
    const std::wstring text = host::Trim(field, L" \t");
    // A blank field is a permitted answer and is not logged as a refusal.
    if (text.empty())
        return text;
    // Length and form are checked before the conversion, so WtoF sees only short plain decimals.
    // 100000 still passes, 100000.5 does not, and 0 is accepted.
    if (text.size() <= kLongestSizeText && IsPlainAdvisedNumber(text) &&
        host::WtoF(text) <= kLargestAdvisedSize)
        return text;
    LogAdvice(AdviceFieldLabel(file, number) + L"not a size, ignored");
    return {};
}

std::wstring CheckedAdvisedText(const std::wstring& field, const fs::path& file, int number)
{
    // Unlike a size, the text is not trimmed: blanks around it stay and count towards the limit.
    if (field.size() <= kLongestAdvisedText && field.find(L'|') == std::wstring::npos &&
        std::none_of(field.begin(), field.end(), IsAdviceControlCharacter))
        return field;
    LogAdvice(AdviceFieldLabel(file, number) + L"longer than " +
              std::to_wstring(kLongestAdvisedText) +
              L" characters or holding \"|\" or a control character, ignored");
    return {};
}

}  // namespace

SizeAdviceParameters DefaultSizeAdviceParameters()
{
    constexpr double kOneSet[] = {9.8, 0.00015, 1.2, 0.0000156, 0.1, 0.00001, 0.00001, 0.0, 9.0};
    SizeAdviceParameters values{};
    // The nine values are laid down twice: index 9 takes 9.8 again and index 17 takes 9.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kOneSet[i % std::size(kOneSet)];
    return values;
}

double SizeAdviceParameterValue(const std::wstring& field)
{
    // A blank is looked for first and "#" only when there is none, so "9.8 #x" and "9.8#x" both
    // give 9.8. With neither, end stays npos and substr takes the whole field.
    std::size_t end = field.find(L' ');
    if (end == std::wstring::npos)
        end = field.find(L'#');
    return host::WtoF(field.substr(0, end));
}

std::vector<std::wstring> SizeAdviceArguments(bool rectangular, const SizeAdviceParameters& values,
                                              const std::wstring& resultPath)
{
    constexpr std::size_t kSetSize = kSizeAdviceParameterCount / 2;
    std::vector<std::wstring> arguments{rectangular ? L"-k" : L"-m"};
    // The round set is at indexes 0 to 8 and the rectangular one at 9 to 17.
    const std::size_t first = rectangular ? kSetSize : 0;
    for (std::size_t i = first; i < first + kSetSize; ++i) {
        // Ten decimals keep the small values exact: 0.0000156 prints as "0.0000156000" before
        // trimming, where six decimals would give "0.000016".
        std::wstring text = host::Format(L"%.10f", values[i]);
        DuctCore_TrimDecimalText(text, false);
        arguments.push_back(std::move(text));
    }
    arguments.push_back(L"-f");
    arguments.push_back(resultPath);
    return arguments;
}

std::optional<fs::path> ResolveAdviceFolder(const std::wstring& adviceFolder)
{
    if (adviceFolder.empty())
        return std::nullopt;
    // Tested on the text as given, because fs::canonical resolves ".." and the step could no
    // longer be seen afterwards.
    if (AdviceFolderHasParentStep(adviceFolder)) {
        LogAdvice(L"the advice folder " + adviceFolder + L" names \"..\", refused");
        return std::nullopt;
    }
    std::error_code error;
    const fs::path folder = fs::canonical(host::NormalizePath(adviceFolder), error);
    // canonical reports an error for a path that does not exist; the directory test then turns
    // away a path that names a file.
    if (error || !fs::is_directory(folder, error)) {
        LogAdvice(L"no advice folder " + adviceFolder);
        return std::nullopt;
    }
    return folder;
}

std::optional<fs::path> ResolveAdviceProgram(const fs::path& folder)
{
    const std::wstring wanted = host::PathToText(folder / host::ToPath(kSizeAdviceProgramName));
    const std::optional<fs::path> found = host::FindCaseless(wanted);
    if (!found) {
        LogAdvice(L"no advice program " + wanted);
        return std::nullopt;
    }
    std::error_code error;
    const fs::path program = fs::canonical(*found, error);
    // Needs folder to be canonical already, as both sides are compared as plain paths. A link to
    // another file directly in the folder passes; one leading into a subfolder or elsewhere has a
    // different parent and is refused.
    if (error || program.parent_path() != folder || !fs::is_regular_file(program, error)) {
        LogAdvice(L"the advice program " + host::PathToText(*found) +
                  L" is not a program file of the advice folder, refused");
        return std::nullopt;
    }
    return program;
}

void RemoveAdviceResult(const fs::path& folder)
{
    const fs::path result = folder / host::ToPath(kSizeAdviceResultFileName);
    std::error_code error;
    // symlink_status describes the link itself, so a link whose target is gone is still recognised
    // and removed.
    const fs::file_status status = fs::symlink_status(result, error);
    if (error)
        return;
    // fs::remove never follows a link: it removes the link.
    if (fs::is_regular_file(status) || fs::is_symlink(status))
        (void)fs::remove(result, error);
}

SizeAdviceAnswer ReadSizeAdviceResult(const fs::path& resultFile)
{
    SizeAdviceAnswer answer;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(resultFile, error);
    // A missing file simply means no answer and is not logged, unlike the refusals below.
    if (error || !fs::exists(status))
        return answer;
    if (!fs::is_regular_file(status)) {
        LogAdvice(host::PathToText(resultFile) + L" is not a plain file, not read");
        return answer;
    }
    // The size is checked before ReadTable loads the file, so an oversized one costs no memory.
    const std::uintmax_t bytes = fs::file_size(resultFile, error);
    if (error || bytes > kLargestAdviceResultBytes) {
        LogAdvice(host::PathToText(resultFile) + L" is too large, not read");
        return answer;
    }
    auto rows = kxcomn::ReadTable(host::PathArg(resultFile), 0, kxcomn::ColumnSelection(), L',');
    if (!rows) {
        LogAdvice(rows.error().message);
        return answer;
    }
    host::StringList fields;
    // All rows are joined into one field list, so an answer broken over lines still counts:
    // "300,200" followed by "0,A,B" gives W 300, H 200, D 0 and the texts A and B.
    for (host::StringList& row : *rows)
        std::move(row.begin(), row.end(), std::back_inserter(fields));
    if (fields.empty())
        return answer;
    // Guarantees indexes 0 to 4 for the reads below; added fields are empty and pass the checks
    // without a log line.
    fields.resize(std::max<std::size_t>(fields.size(), 5));
    // Says only that fields were present: it stays true even when each of them is refused and
    // comes back empty.
    answer.read = true;
    answer.width = CheckedAdvisedSize(fields[0], resultFile, 1);
    answer.height = CheckedAdvisedSize(fields[1], resultFile, 2);
    answer.diameter = CheckedAdvisedSize(fields[2], resultFile, 3);
    answer.s100 = CheckedAdvisedText(fields[3], resultFile, 4);
    answer.s117 = CheckedAdvisedText(fields[4], resultFile, 5);
    return answer;
}

std::chrono::seconds SizeAdviceTimeLimit()
{
    const std::optional<std::wstring> value = ReadEnvironmentValue(res::kSizeAdviceTimeLimitKey);
    // A missing value becomes 0 and so takes the same way to the default as zero or a negative
    // number.
    const int seconds = value ? host::WtoI(*value) : 0;
    if (seconds <= 0)
        return kDefaultAdviceTimeLimit;
    // A setting of 900 gives 600 seconds, so no setting makes a run unlimited.
    return std::min(std::chrono::seconds{seconds}, kLongestAdviceTimeLimit);
}

std::vector<std::wstring> SizeAdviceEnvironment()
{
    // Text the program writes or reads in the locale is UTF-8; nothing else of ours is its
    // business.
    return {L"LANG=C.UTF-8"};
}

}  // namespace tarvo::duct
