// The connection points of a part for the pipe and duct connections.
#include "AddIn/kx3dview/parts/connect_points.h"

#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_params.h"
#include "AddIn/kx3dview/parts/part_points.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "kxcomn/data/layer_names.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

bool IsConnectExprOperator(wchar_t c)
{
    return c == L'+' || c == L'-' || c == L'*' || c == L'/';
}

bool ConnectLineStartsWith(std::wstring_view text, std::wstring_view start)
{
    // substr stops at the end of the text, so a line shorter than the prefix simply compares
    // unequal.
    return text.substr(0, start.size()) == start;
}

double ConnectDegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

// Splits without needing blanks: "L1+50*2" gives "L1", "+", "50", "*" and "2". The empty answer at
// the end is what stops the caller's loop.
std::wstring_view nextToken(std::wstring_view text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == L' ')
        ++pos;
    if (pos >= text.size())
        return {};
    const std::size_t start = pos;
    if (IsConnectExprOperator(text[pos]))
        return text.substr(pos++, 1);
    while (pos < text.size() && text[pos] != L' ' && !IsConnectExprOperator(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// Keeps a running value and applies each operand to it with the last operator seen. With L = 100,
// "L+10*2" goes 100, 110, 220. An unknown name fails the whole expression and leaves out
// untouched.
bool CpipeConnect::_cptlist::evalExpression(std::wstring_view text, double& out) const
{
    double value = 0.0;
    wchar_t pending = 0;
    std::size_t pos = 0;
    for (std::wstring_view token = nextToken(text, pos); !token.empty(); token = nextToken(text, pos)) {
        // Nothing is computed until the operand arrives. As the value starts at 0, a leading minus
        // works: "-5" gives -5.
        if (token.size() == 1 && IsConnectExprOperator(token.front())) {
            pending = token.front();
            continue;
        }
        double operand = 0.0;
        // The first character decides: a digit means a number, anything else is looked up as a
        // parameter name.
        if (token.front() >= L'0' && token.front() <= L'9') {
            operand = host::WtoF(token);
        } else {
            const auto it = m_part.shapeParameters.find(token);
            if (it == m_part.shapeParameters.end())
                return false;
            operand = host::WtoF(it->second);
        }
        switch (pending) {
        case L'+': value += operand; break;
        case L'-': value -= operand; break;
        case L'*': value *= operand; break;
        case L'/': value /= operand; break;
        default: value = operand; break;
        }
    }
    out = value;
    return true;
}

// Fills the bend angle and the lengths, not yet the places. True can still mean no points, for
// instance from a table without "#CN" lines; lengthsFromParams then supplies them. False makes
// snapToConnectPoint fall back to the part's position.
bool CpipeConnect::_cptlist::readConnectPoints()
{
    const auto lines = m_table.empty() ? std::nullopt : ReadRawLines(m_table);
    if (lines) {
        for (const std::wstring& line : *lines) {
            if (!ConnectLineStartsWith(line, L"#ConnectType"))
                continue;
            const host::StringList fields = SplitTrimmed(line, L'|');
            if (fields.size() >= 2)
                bendAngle = host::WtoF(fields[1]);
            break;
        }
        // The lines are taken in rising number: "#CN2" counts only after "#CN1" was found, so a
        // point's index matches the direction placeConnectPoints gives it.
        int k = 1;
        for (const std::wstring& line : *lines) {
            if (!ConnectLineStartsWith(line, L"#CN" + std::to_wstring(k)))
                continue;
            const host::StringList fields = SplitTrimmed(line, L'|');
            double length = 0.0;
            // Points already read stay in the list on this failure; snapToConnectPoint stops here
            // and does not use them.
            if (fields.size() < 2 || !evalExpression(fields[1], length))
                return false;
            points.push_back({length, {}, false});
            ++k;
        }
        return true;
    }
    if (m_part.parameters.empty())
        return false;
    // A fitting: its own connection points, at the bend's default length where one coincides
    // with the fitting's position.
    bendAngle = host::WtoF(m_part.parameter(L"A2"));
    const double r = host::WtoF(m_part.parameter(L"R2"));
    const bool roundElbow = ConnectLineStartsWith(m_part.parameter(L"複線PG"), L"LJD420") && bendAngle < 89.5;
    // The tangent length of the bend: 45 degrees and R2 = 100 give tan(22.5) * 100, about 41.4. At
    // 90 degrees the formula would give r itself, which is what the other case uses.
    const double defaultLength = roundElbow ? std::tan(ConnectDegreesToRadians(bendAngle) / 2.0) * r : r;
    auto reference = m_part.openReference();
    if (!reference)
        return false;
    const host::Point3d at = reference->Position();
    for (const host::Point3d& p : PartPointsOnLayer(*reference, KXCONECT_LAYER)) {
        const double d = at.DistanceTo(p);
        // A point less than 1.0 from the insertion point has no usable distance, so the default
        // length replaces it.
        points.push_back({d < 1.0 ? defaultLength : d, {}, false});
    }
    return true;
}

// Lengths already read win over the parameters. A single L serves two equal ends; otherwise L1 to
// L4 are read up to the first gap, so L1, L2 and L4 give two points.
bool CpipeConnect::_cptlist::lengthsFromParams()
{
    if (!points.empty())
        return true;
    if (const auto l = m_part.shapeParameters.find(L"L"); l != m_part.shapeParameters.end()) {
        const double length = host::WtoF(l->second);
        points.push_back({length, {}, false});
        points.push_back({length, {}, false});
    } else {
        for (const wchar_t* name : {L"L1", L"L2", L"L3", L"L4"}) {
            const auto it = m_part.shapeParameters.find(std::wstring_view(name));
            if (it == m_part.shapeParameters.end())
                break;
            points.push_back({host::WtoF(it->second), {}, false});
        }
    }
    return !points.empty();
}

// Turns each length into a point in the part's own axes, by its index, then moves it into the
// drawing with the part's transform. Without a transform the points stay relative to the origin.
bool CpipeConnect::_cptlist::placeConnectPoints()
{
    if (points.empty())
        return false;
    // Only four directions are known; further "#CN" points would stay at the origin and could
    // win the nearest-point choice, so they are dropped.
    if (points.size() > 4)
        points.resize(4);
    const host::Matrix3d m = m_part.placementTransform().value_or(host::Matrix3d::Identity());
    const double a = ConnectDegreesToRadians(bendAngle);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double l = points[i].length;
        host::Point3d local;
        switch (i) {
        case 0: local = {-l, 0, 0}; break;
        // The outlet is turned off the +x direction by the bend angle: length 100 at 45 degrees
        // gives about (70.7, -70.7), at 90 degrees (0, -100).
        case 1: local = {l * std::cos(a), -l * std::sin(a), 0}; break;
        case 2: local = {l, 0, 0}; break;
        default: local = {0, l, 0}; break;
        }
        points[i].point = local.TransformBy(m);
    }
    // Must follow the loop: the last two points of a joint are replaced by world points, which
    // must not go through the transform again.
    if (points.size() == 4 && m_part.connections.size() >= 4 &&
        IsJointCode(m_part.attribute(L"SPNO"))) {
        points[2].point = m_part.connections[2].worldPoint;
        points[3].point = m_part.connections[3].worldPoint;
    }
    return true;
}

// Distance is measured in plan only, so points above one another tie, and the height then decides
// between them. The answer is an index into points, or -1.
int CpipeConnect::_cptlist::nearestConnectPoint(const host::Point3d& p, double height)
{
    if (points.empty())
        return -1;
    std::vector<double> distances;
    double dmin = 0.0;
    for (const _cpt& c : points) {
        const double d = std::hypot(c.point.x - p.x, c.point.y - p.y);
        if (distances.empty() || d < dmin)
            dmin = d;
        distances.push_back(d);
    }
    int marked = 0;
    int firstMarked = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Near means within 1.0 of the shortest distance: for 200, 200.4 and 500 the first two are
        // marked.
        points[i].nearMark = std::fabs(distances[i] - dmin) < 1.0;
        if (points[i].nearMark && marked++ == 0)
            firstMarked = static_cast<int>(i);
    }
    if (marked == 1)
        return firstMarked;
    const double partHeight = m_part.position.z;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].nearMark)
            continue;
        const bool above = points[i].point.z >= partHeight;
        // With the part at 2800, a height of 3000 takes the first marked point at or above 2800
        // and a height of 2500 the first below it. When no marked point lies on that side, the
        // answer is -1.
        if (height >= partHeight ? above : !above)
            return static_cast<int>(i);
    }
    return -1;
}

// The point is both the place searched from and the result. The three steps run in this order,
// each needing what the one before left, and the first failure skips the rest. Lengths are
// appended without clearing the list, so a list serves one call. The answer is always true;
// falling back to the part's position is not reported.
bool CpipeConnect::_cptlist::snapToConnectPoint(host::Point3d& point, double height)
{
    const bool placed = readConnectPoints() && lengthsFromParams() && placeConnectPoints();
    const int chosen = placed ? nearestConnectPoint(point, height) : -1;
    point = chosen < 0 ? m_part.position : points[static_cast<std::size_t>(chosen)].point;
    return true;
}

}  // namespace kx3d
