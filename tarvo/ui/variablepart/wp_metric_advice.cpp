// The variable-part dialog's ｱﾄﾞﾊﾞｲｽ: the outside duct-size advice program KRV.exe of the advice
// folder is run with "-p1 -f <result file>" and its answer fills the outlet's size rows. The
// program is taken only from that folder and started with an argument vector (no shell reads
// anything), and the result file is deleted before the run and read only there, so a stale or
// planted answer is never taken.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/process_launcher.h"
#include "host/base/text.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr wchar_t kAdviceProgram[] = L"KRV.exe";
constexpr wchar_t kAdviceResult[] = L"OutDuctSizeAdvice.txt";

// The program of the advice folder: a regular file of that name directly inside it.
std::optional<std::filesystem::path> AdviceProgram(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::weakly_canonical(folder / kAdviceProgram, error);
    if (error || program.parent_path() != std::filesystem::weakly_canonical(folder, error) ||
        !std::filesystem::is_regular_file(program, error))
        return std::nullopt;
    return program;
}

}  // namespace

std::optional<host::StringList> CWPMetricDlg::RunAdviceProgram() const
{
    std::wstring system = m_env.systemFolder;
    if (system.empty())
        return std::nullopt;
    const std::filesystem::path folder = host::NormalizePath(system + L"\\Custom\\advice");
    const std::filesystem::path result = folder / kAdviceResult;
    std::error_code error;
    // Only the file itself goes, never what a link of that name points to.
    if (std::filesystem::is_symlink(result, error) || std::filesystem::is_regular_file(result, error))
        std::filesystem::remove(result, error);
    const std::optional<std::filesystem::path> program = AdviceProgram(folder);
    if (!program)
        return std::nullopt;
    const host::ProcessOutcome run = host::RunProcess(
        {*program, {L"-p1", L"-f", host::PathToText(result)}, {}, std::chrono::seconds(60)});
    if (run.end != host::ProcessEnd::Exited || std::filesystem::is_symlink(result, error))
        return std::nullopt;
    host::StringList fields;
    if (KxComn_ReadConfigFile(host::PathToText(result).c_str(), fields, 0, nullptr, L",", 0) != 0)
        return std::nullopt;
    return fields;
}

void CWPMetricDlg::OnAdvice()
{
    (void)TransferData(true);
    std::optional<host::StringList> fields = RunAdviceProgram();
    if (!fields)
        return;
    fields->resize(std::max<std::size_t>(fields->size(), 6));
    const host::StringList& f = *fields;
    const int current = CurrentPattern();
    if (!f[0].empty() && !f[1].empty()) {
        SetRowValue(current, L"SSL0", f[0]);
        SetRowValue(current, L"PM01", f[0]);
        SetRowValue(current, m_env.sideAirOutlet ? L"SSH0" : L"SSW0", f[1]);
        SetRowValue(current, L"PM02", f[1]);
    } else if (!f[2].empty()) {
        SetRowValue(current, L"SSD0", f[2]);
        SetRowValue(current, L"PM01", f[2]);
    }
    m_strAdvice4 = f[3];
    m_strAdvice5 = f[4];
    m_strAdvice6 = f[5];
    m_grid.Handle().Invalidate();
}
