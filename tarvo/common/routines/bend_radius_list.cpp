// The radius data files read into radius lists.
#include "tarvo/common/routines/bend_radius_list.h"

#include "tarvo/common/settings_access.h"

#include <iterator>

namespace {

// Turns a radius data file into a flat list of texts and falls back to the standard radii when
// nothing was gained, so the list is not empty. The system variant just chooses the path.
constexpr const wchar_t* kStandardBendRadii[] = {L"80", L"100", L"150", L"200", L"300"};
constexpr wchar_t kPipeBendRadiusFile[] = L"\\プロジェクト定義データ\\配管内Rデータ.dat";
constexpr wchar_t kWiringBendRadiusFile[] = L"\\プロジェクト定義データ\\配線内Rデータ.dat";

}  // namespace

namespace tarvo {

host::StringList ReadBendRadiusList(const std::wstring& path)
{
    host::StringList radii;
    if (!path.empty())
        for (std::wstring& value : ReadAllFields(path))
            if (!value.empty())
                radii.push_back(std::move(value));
    if (radii.empty())
        radii.assign(std::begin(kStandardBendRadii), std::end(kStandardBendRadii));
    return radii;
}

host::StringList SystemBendRadii(bool wiring)
{
    // An empty folder is passed on as an empty path, which skips the read; joined to the constant
    // it would name a file from the root.
    const std::wstring system = SystemFolder();
    return ReadBendRadiusList(system.empty() ? std::wstring()
                                             : system + (wiring ? kWiringBendRadiusFile
                                                                : kPipeBendRadiusFile));
}

}  // namespace tarvo
