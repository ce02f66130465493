// Warnings about product data that could not be read.
#include "kxcomn/data/data_warnings.h"

#include "host/base/profile.h"
#include "host/editor/data_problems.h"

#include <set>

namespace kxcomn {
namespace {

std::set<std::wstring>& Said()
{
    static std::set<std::wstring> said;
    return said;
}

}  // namespace

void WarnDataOnce(const std::wstring& reason)
{
    if (!reason.empty() && Said().insert(reason).second)
        host::ReportDataProblem(reason);
}

void ResetDataWarnings()
{
    Said().clear();
}

std::optional<double> ReadIniReal(const host::PathArg& file, std::wstring_view section,
                                  std::wstring_view key)
{
    auto number = host::ReadProfileReal(file, section, key);
    if (!number)
        return std::nullopt;
    if (!*number) {
        WarnDataOnce(number->error().message);
        return std::nullopt;
    }
    return **number;
}

}  // namespace kxcomn
