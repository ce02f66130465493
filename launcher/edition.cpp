// Editions that exist and the release table of the host's registry keys.
#include "launcher/edition.h"

#include <array>
#include <string_view>

namespace kxce {
namespace {

struct PackageGrades {
    std::wstring_view package;
    std::wstring_view grades;
};
constexpr PackageGrades kEditions[] = {{L"ME", L"EMAK"}, {L"CE", L"MA"}, {L"DE", L"EMA"}};

struct ReleaseKey {
    std::wstring_view year;
    std::wstring_view key;
};
// The host keeps its installation data under its own key; one key per release, shared by the
// plain release and its "ADT" variant.
constexpr ReleaseKey kReleases[] = {
    {L"2009", L"Software\\Host\\Hostcad\\R17.2"}, {L"2010", L"Software\\Host\\Hostcad\\R18.0"},
    {L"2011", L"Software\\Host\\Hostcad\\R18.1"}, {L"2012", L"Software\\Host\\Hostcad\\R18.2"},
    {L"2013", L"Software\\Host\\Hostcad\\R19.0"}, {L"2014", L"Software\\Host\\Hostcad\\R19.1"},
    {L"2015", L"Software\\Host\\Hostcad\\R20.0"}, {L"2016", L"Software\\Host\\Hostcad\\R20.1"},
    {L"2017", L"Software\\Host\\Hostcad\\R21.0"}, {L"2018", L"Software\\Host\\Hostcad\\R22.0"},
};

constexpr std::wstring_view kArchitecture = L"ADT";

std::wstring_view YearOf(std::wstring_view release)
{
    if (release.size() == 4 + kArchitecture.size() && release.substr(4) == kArchitecture)
        return release.substr(0, 4);
    return release;
}

const ReleaseKey* FindRelease(std::wstring_view release)
{
    const std::wstring_view year = YearOf(release);
    for (const ReleaseKey& entry : kReleases) {
        if (entry.year == year)
            return &entry;
    }
    return nullptr;
}

bool GradeExists(std::wstring_view package, wchar_t grade)
{
    for (const PackageGrades& edition : kEditions) {
        if (edition.package == package)
            return edition.grades.find(grade) != std::wstring_view::npos;
    }
    return false;
}

}  // namespace

std::optional<Edition> ParseEdition(const std::wstring& argument)
{
    // package (2) + grade (1) + options (4) + release (4, or 7 with "ADT") + optional "P"
    if (argument.size() < 11)
        return std::nullopt;
    Edition edition;
    edition.text = argument;
    edition.package = argument.substr(0, 2);
    edition.grade = argument.substr(2, 1);
    edition.options = argument.substr(3, 4);
    std::wstring rest = argument.substr(7);
    if (!rest.empty() && rest.back() == L'P') {
        edition.pFlag = true;
        rest.pop_back();
    }
    edition.release = rest;
    if (!GradeExists(edition.package, edition.grade[0]))
        return std::nullopt;
    for (wchar_t letter : edition.options) {
        if (letter != L'D' && letter != L'E')
            return std::nullopt;
    }
    const bool plain = rest.size() == 4;
    const bool architecture = rest.size() == 7 && std::wstring_view(rest).substr(4) == kArchitecture;
    if ((!plain && !architecture) || FindRelease(rest) == nullptr)
        return std::nullopt;
    return edition;
}

std::wstring SettingsFileName(const Edition& edition)
{
    return L"QZ" + edition.text + L".ini";
}

std::wstring SettingsBaseName(const Edition& edition)
{
    const std::wstring name = SettingsFileName(edition);
    return name.substr(0, name.rfind(L'.') + 1);
}

std::optional<std::wstring> HostKeyOfRelease(const std::wstring& release)
{
    if (const ReleaseKey* entry = FindRelease(release))
        return std::wstring(entry->key);
    return std::nullopt;
}

bool IsNewerRelease(const std::wstring& release)
{
    const std::wstring_view year = YearOf(release);
    return FindRelease(release) != nullptr && year >= L"2014";
}

std::wstring HostVersionLogText(const std::wstring& release)
{
    const std::wstring_view year = YearOf(release);
    const bool architecture = year.size() != release.size();
    return std::wstring(L"AutoCADﾊﾞｰｼﾞｮﾝ = ") + (architecture ? L"ACA" : L"AC") + std::wstring(year);
}

}  // namespace kxce
