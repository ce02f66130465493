// The assembly rules of flanged route parts.
#include "tarvo/equipment/engine/flange_rules.h"

#include "hostutil/entities.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <array>
#include <cmath>

namespace tarvo::equipment {
namespace {

constexpr double kOnLineTolerance = 0.1;

}  // namespace

std::wstring PartViewSuffix(const std::wstring& partFile)
{
    const std::size_t dash = partFile.rfind(L'-');
    return dash == std::wstring::npos ? std::wstring() : partFile.substr(dash);
}

std::wstring FlangeViewSuffix(const std::wstring& partSuffix)
{
    static constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 4> kShared{{
        {L"-07", L"-01.dxf"},
        {L"-11", L"-05.dxf"},
        {L"-08", L"-02.dxf"},
        {L"-12", L"-06.dxf"},
    }};
    const std::wstring head = partSuffix.substr(0, 3);
    for (const auto& [view, flange] : kShared)
        if (host::EqualCaseless(head, view))
            return flange;
    return partSuffix;
}

std::optional<FlangeEnds> FlangeEndPoints(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    FlangeEnds ends{points.front(), points.back()};
    if (points.size() > 2)
        for (std::size_t i = 1; i < points.size(); ++i)
            if (std::abs(points[i].y - ends.a.y) <= kOnLineTolerance) {
                ends.b = points[i];
                break;
            }
    const double degrees = ApiComn_ConvToAngle(host::AngleOf(ends.a, ends.b));
    if (degrees > 90 && degrees <= 270)
        std::swap(ends.a, ends.b);
    return ends;
}

int FoldedView(int view)
{
    return view > 6 ? (view % 6 == 0 ? 6 : view % 6) : view;
}

SecondFlange SecondFlangeFor(int partView)
{
    switch (FoldedView(partView)) {
    case 1:
        return {2, 0, 180};
    case 2:
        return {1, 0, 180};
    case 3:
        return {4, 0, 0};
    case 4:
        return {3, 0, 0};
    case 5:
        return {6, 0, 0};
    case 6:
        return {5, 180, 180};
    default:
        return {};
    }
}

std::wstring SecondFlangeFile(const std::wstring& flangeFile, int view)
{
    const std::size_t dash = flangeFile.rfind(L'-');
    if (dash == std::wstring::npos || dash + 3 > flangeFile.size())
        return flangeFile;
    std::wstring file = flangeFile;
    file.replace(dash + 1, 2, host::Format(L"%02d", view));
    return file;
}

}  // namespace tarvo::equipment
