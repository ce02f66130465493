#include "AddIn/WireBundle/common/files/project_list.h"

#include "AddIn/WireBundle/common/files/pattern_project.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <algorithm>

namespace wirebundle {

host::StringList ProjectNames(const std::filesystem::path& folder, std::wstring_view extension)
{
    host::StringList names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::wstring file = host::PathToText(entry.path().filename());
        if (!entry.is_regular_file() || file.size() <= extension.size() ||
            host::CompareCaseless(std::wstring_view(file).substr(file.size() - extension.size()),
                                  extension) != 0)
            continue;
        names.push_back(file.substr(0, file.rfind(L'.')));
    }
    std::sort(names.begin(), names.end());
    return names;
}

ProjectOutcome CopyPatternProject(const std::filesystem::path& folder, const std::wstring& from,
                                  const std::wstring& to)
{
    const std::filesystem::path source = PatternProjectPath(folder, from);
    const std::filesystem::path target = PatternProjectPath(folder, to);
    const auto failed = [](int code) {
        return ProjectOutcome{
            false, host::Format(L"プロジェクトのコピーに失敗しました(コード = %d)", code)};
    };
    // Without overwrite: a target made by anyone since the caller's check stays as it is.
    if (host::CopyFileTo(source, target, false) != host::Status::Ok)
        return failed(host::LastSystemError());
    if (!host::WriteProfileString(target, L"PROJECT", L"UPDATEDATE", L""))
        return failed(host::LastSystemError());
    return {true, {}};
}

}  // namespace wirebundle
