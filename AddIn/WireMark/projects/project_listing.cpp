/*
 * Lists the project files with the dates from their PROJECT section, tells usable project names
 * from others, and gives the text order used for sorting. Nothing is cached, so each call to
 * ListProjects reads the folder and the files again.
 */
#include "AddIn/WireMark/projects/project_listing.h"

#include "AddIn/WireMark/patterns/pattern_project.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <filesystem>

namespace wiremark {

namespace {

constexpr std::size_t kListedDateChars = 128;

// The UTF-16 code units of a code point beyond the basic plane: the lead surrogate decides.
unsigned FirstCodeUnit(wchar_t c)
{
    // Keeps UTF-16 order where wchar_t holds a whole code point: U+20000 gives 0xD800 + (0x10000
    // >> 10) = 0xD840, which sorts before U+FF21.
    const auto value = static_cast<unsigned>(c);
    return value > 0xFFFF ? 0xD800 + ((value - 0x10000) >> 10) : value;
}

}  // namespace

std::vector<ProjectEntry> ListProjects(const std::wstring& systemFolder)
{
    std::vector<ProjectEntry> entries;
    const std::filesystem::path folder =
        host::NormalizePath(systemFolder + L"\\配線特記プロジェクト");
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::wstring fileName = file.path().filename().wstring();
        // The length is tested first, since size() - 4 would wrap for a shorter name and substr
        // would throw.
        if (!file.is_regular_file(error) || fileName.size() < 4 ||
            !host::EqualCaseless(std::wstring_view(fileName).substr(fileName.size() - 4), L".prj"))
            continue;
        const std::wstring path = host::PathToText(file.path());
        entries.push_back(
            {fileName.substr(0, fileName.rfind(L'.')),
             host::ReadProfileString(path, L"PROJECT", L"CREATEDATE", L"", kListedDateChars),
             host::ReadProfileString(path, L"PROJECT", L"UPDATEDATE", L"", kListedDateChars)});
    }
    return entries;
}

bool IsProjectName(std::wstring_view name)
{
    return !name.empty() && name.find_first_of(L"\\/") == std::wstring_view::npos &&
           name.find(L"..") == std::wstring_view::npos && !host::EqualCaseless(name, L"PrjTemp");
}

int CompareCodeUnits(std::wstring_view a, std::wstring_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned left = FirstCodeUnit(a[i]);
        const unsigned right = FirstCodeUnit(b[i]);
        if (left != right)
            return left < right ? -1 : 1;
        // Characters sharing a lead surrogate, such as U+20000 and U+20001 (both 0xD840), are told
        // apart by their full value.
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace wiremark
