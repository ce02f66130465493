#include "host/editor/prompt_parse.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <string>

namespace host {

double AngleFromTypedDegrees(double degrees, const AngleConvention& convention)
{
    const double rad = degrees * std::numbers::pi / 180.0;
    return NormalizeAngle(convention.baseRad + (convention.clockwise ? -rad : rad));
}

std::optional<double> ParseRealText(std::wstring_view text)
{
    return ParseRealStrict(text);
}

std::optional<int> ParseIntText(std::wstring_view text)
{
    return ParseIntStrict(text);
}

std::optional<double> ParseAngleText(std::wstring_view text, const AngleConvention& convention)
{
    auto degrees = ParseRealStrict(text);
    if (!degrees)
        return std::nullopt;
    return AngleFromTypedDegrees(*degrees, convention);
}

namespace {

std::optional<Vector3d> ParseOffset(std::wstring_view text, const AngleConvention& convention)
{
    if (auto lt = text.find(L'<'); lt != std::wstring_view::npos) {
        auto dist = ParseRealStrict(text.substr(0, lt));
        auto degrees = ParseRealStrict(text.substr(lt + 1));
        if (!dist || !degrees)
            return std::nullopt;
        const double angle = AngleFromTypedDegrees(*degrees, convention);
        return Vector3d(*dist * std::cos(angle), *dist * std::sin(angle), 0.0);
    }
    const StringList parts = Split(text, L",");
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    double xyz[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto v = ParseRealStrict(parts[i]);
        if (!v)
            return std::nullopt;
        xyz[i] = *v;
    }
    return Vector3d(xyz[0], xyz[1], xyz[2]);
}

}  // namespace

std::optional<Point3d> ParsePointText(std::wstring_view text, const Point3d& last,
                                      const AngleConvention& convention)
{
    const std::wstring trimmed = Trim(text);
    std::wstring_view body = trimmed;
    const bool relative = !body.empty() && body.front() == L'@';
    if (relative) {
        body.remove_prefix(1);
        if (Trim(body).empty())
            return last;
    }
    auto offset = ParseOffset(body, convention);
    if (!offset)
        return std::nullopt;
    const Point3d origin = relative ? last : Point3d(0.0, 0.0, 0.0);
    return origin + *offset;
}

}  // namespace host
