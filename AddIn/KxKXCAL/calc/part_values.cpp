/*
 * Reads a part's texts through the main plug-in and turns a failed read into an empty text, so
 * callers have one case to test.
 */
#include "AddIn/KxKXCAL/calc/part_values.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"

#include "host/base/text.h"

namespace kxcal {

std::wstring PartAttribute(host::ObjectId id, std::wstring_view code)
{
    std::wstring value;
    if (CalMain_GetAttData(id, code, value) == 0)
        return {};
    return host::Trim(value);
}

std::wstring PartName(host::ObjectId id)
{
    std::wstring name;
    if (CalMain_GetRtKind(id, name) == 0)
        return {};
    return name;
}

bool HoldsValue(std::wstring_view text)
{
    return !text.empty() && text != L"-";
}

bool IsSloped(host::ObjectId id)
{
    const std::wstring slope = PartAttribute(id, L"S402");
    // The test compares text, not numbers: " 0 " is trimmed and counts as flat, but "0.0" counts
    // as sloped.
    return !slope.empty() && slope != L"-" && slope != L"0";
}

double PlanDistance(const host::Point3d& p, const host::Point3d& q)
{
    double distance = 0.0;
    (void)CalGeom_Distance(p, q, distance);
    return distance;
}

}  // namespace kxcal
