// Port records, route sizes, sized drawings, the base angle on a route axis and the foot on it.
#include "tarvo/equipment/palette/kiki_follow_rules.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tarvo::equipment {
namespace {

// "100x50" gives two parts and "100" gives one. The number of parts decides below whether two
// sizes can stand for each other.
host::StringList SizeParts(const std::wstring& size)
{
    return host::Split(size, L"x", true);
}

bool HasDrawing(const std::wstring& path)
{
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(path.c_str(), &figure);
    const int kind = KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str());
    return kind == 1 || kind == 2;
}

// The path with its view suffix and size text replaced; empty when the path lacks either.
std::wstring Candidate(const std::wstring& drawing, int view, int targetView,
                       const std::wstring& partSize, const std::wstring& targetSize)
{
    // Both searches run from the end, so the last match is replaced. With view 1 to 3 and size 50
    // to 80, "a50-01" becomes "a50-03" and then "a80-03".
    std::wstring path = drawing;
    const std::wstring suffix = host::Format(L"-%02d", view);
    const std::size_t at = path.rfind(suffix);
    if (at == std::wstring::npos)
        return {};
    path.replace(at, suffix.size(), host::Format(L"-%02d", targetView));
    if (targetSize != partSize) {
        const std::size_t size = path.rfind(partSize);
        // The test for an empty part size is needed because rfind finds an empty text at the end
        // of the path, and the new size would be appended there.
        if (partSize.empty() || size == std::wstring::npos)
            return {};
        path.replace(size, partSize.size(), targetSize);
    }
    return path;
}

}  // namespace

// Drops the text up to the first comma and goes by the number of fields left: "p,a,b,c,K,H,z"
// leaves six, giving code "K" and expression "H". With seven, both stand one field later. Any
// other count, or no comma, leaves both empty, and FollowLocatedEntity then keeps the height it
// read from S401.
PortRecordParts SplitPortRecord(const std::wstring& record)
{
    const std::size_t comma = record.find(L',');
    const host::StringList fields =
        comma == std::wstring::npos ? host::StringList{record}
                                    : host::Split(record.substr(comma + 1), L",", true);
    PortRecordParts parts;
    if (fields.size() == 6) {
        parts.code = fields[3];
        parts.heightExpression = fields[4];
    } else if (fields.size() == 7) {
        parts.code = fields[4];
        parts.heightExpression = fields[5];
    }
    return parts;
}

// When the part counts differ, the first part of the route size is repeated to the part's count:
// route "100" on part "80x80" gives "100x100", and route "100x50" on part "80" gives "100".
std::wstring TargetSizeFor(const std::wstring& routeSize, const std::wstring& partSize)
{
    const host::StringList route = SizeParts(routeSize);
    const host::StringList part = SizeParts(partSize);
    if (route.size() == part.size())
        return routeSize;
    std::wstring size;
    for (std::size_t i = 0; i < part.size(); ++i)
        size += (i == 0 ? L"" : L"x") + route.front();
    return size;
}

std::optional<std::wstring> SizedDrawing(const std::wstring& drawing, int view, int targetView,
                                         const std::wstring& partSize,
                                         const std::wstring& targetSize)
{
    if (host::EqualCaseless(targetSize, partSize) && view == targetView)
        return std::nullopt;
    // The size comes from the drawing; one that is more than a size names no drawing.
    if (targetSize.find_first_of(L"\\/:") != std::wstring::npos ||
        targetSize.find(L"..") != std::wstring::npos)
        return std::nullopt;
    if (SizeParts(targetSize).size() != SizeParts(partSize).size())
        return std::nullopt;
    // The exact size is tried first, and a path is returned only when its drawing exists.
    const std::wstring first = Candidate(drawing, view, targetView, partSize, targetSize);
    if (!first.empty() && HasDrawing(first))
        return first;
    // Only the view differed, so there is no other size to try.
    if (host::EqualCaseless(targetSize, partSize))
        return std::nullopt;
    // Second try with the first part repeated: "100x80" for a part of "65x65" looks for "100x100".
    // A one-part size gives the same path again, which the test against the first one skips.
    const std::wstring square = TargetSizeFor(SizeParts(targetSize).front(), partSize);
    const std::wstring second = Candidate(drawing, view, targetView, partSize, square);
    if (!second.empty() && second != first && HasDrawing(second))
        return second;
    return std::nullopt;
}

// With a flange set, angles from 90 up to but not including 270 are turned by half a turn, so 135
// becomes 315 and 200 becomes 20. 270 itself stays. Expects degrees from 0 to 360, as
// ProjectOntoRouteAxis gives them.
double RouteAxisBaseAngle(double axisAngle, bool flangeSet)
{
    double angle = std::round(axisAngle * 100.0) / 100.0;
    if (flangeSet) {
        if (angle >= 90 && angle < 180)
            angle += 180;
        else if (angle >= 180 && angle < 270)
            angle -= 180;
    }
    return angle;
}

FittingSize SectionFittingSize(double pieceWidth, double pieceHeight, int view, double axisAngle,
                               int standalone, const std::wstring& planeText,
                               double doubleLineAngle)
{
    FittingSize size{pieceWidth, pieceHeight};
    // This exchange and the one at the end are independent, and together they cancel out: 400 by
    // 200 in view 1 becomes 200 by 400, and a second exchange brings 400 by 200 back.
    if (view == 1 || view == 2)
        std::swap(size.width, size.height);
    // Brings the angle into one turn before comparing, so -90 matches 270 and 450 matches 90.
    const auto near = [](double angle, double target) {
        double turn = std::fmod(angle, 360.0);
        if (turn < 0)
            turn += 360.0;
        return std::fabs(turn - target) < 0.01;
    };
    if (!near(axisAngle, 90) && !near(axisAngle, 270))
        return size;
    const bool level = near(doubleLineAngle, 0) || near(doubleLineAngle, 180);
    const bool upright = near(doubleLineAngle, 90) || near(doubleLineAngle, 270);
    // Only the first letter counts. An empty text matches no plane, so nothing is exchanged for
    // it.
    const wchar_t plane = planeText.empty() ? L'\0' : planeText.front();
    const bool frontOrBack = plane == L'A' || plane == L'C';
    const bool side = plane == L'B' || plane == L'D';
    // A nonzero standalone reverses the rule: A and C then exchange at 0 or 180 instead of 90 or
    // 270, B and D the other way round. Angles in between exchange nothing.
    const bool exchange = standalone != 0 ? (frontOrBack && level) || (side && upright)
                                          : (frontOrBack && upright) || (side && level);
    if (exchange)
        std::swap(size.width, size.height);
    return size;
}

std::optional<RouteAxisFoot> ProjectOntoRouteAxis(host::ObjectId piece, const host::Point3d& point)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    const host::Vector3d axis = points[1] - points[0];
    const double length2 = axis.x * axis.x + axis.y * axis.y;
    // A piece that runs straight up has no direction in plan, and the division by the squared
    // length below would fail.
    if (length2 <= 0)
        return std::nullopt;
    double degrees = std::atan2(axis.y, axis.x) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    // The share of the way from the first point to the second, not limited to 0 to 1, so a cursor
    // past an end lands on the extended axis. For an axis from (0,0) to (1000,0), a cursor at
    // (250,40) gives 0.25 and the foot (250,0), with the cursor's own z.
    const double t =
        ((point.x - points[0].x) * axis.x + (point.y - points[0].y) * axis.y) / length2;
    return RouteAxisFoot{{points[0].x + axis.x * t, points[0].y + axis.y * t, point.z}, degrees};
}

}  // namespace tarvo::equipment
