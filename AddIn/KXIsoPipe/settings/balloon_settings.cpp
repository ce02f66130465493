#include "AddIn/KXIsoPipe/settings/balloon_settings.h"

#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "kxcomn/data/settings.h"

#include <cwchar>
#include <string>

namespace kxisopipe {

namespace {

// Each field of the "," list that is there replaces the default of its place.
void Overlay(const std::wstring& text, std::array<double, 3>& values)
{
    std::size_t start = 0;
    for (double& value : values) {
        if (start > text.size())
            break;
        const std::size_t comma = text.find(L',', start);
        const std::wstring field =
            text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!field.empty())
            value = std::wcstod(field.c_str(), nullptr);
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
}

}  // namespace

BalloonLeaders ReadBalloonLeaders()
{
    BalloonLeaders leaders;
    const std::wstring file = IsoSettingsFile();
    if (file.empty())
        return leaders;
    Overlay(KxComn_GetEnv(file.c_str(), L"バルーン", L"線分長"), leaders.lengths);
    Overlay(KxComn_GetEnv(file.c_str(), L"バルーン", L"引出し角度"), leaders.anglesDegrees);
    return leaders;
}

}  // namespace kxisopipe
