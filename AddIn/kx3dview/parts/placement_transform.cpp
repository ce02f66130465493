// The matrix that takes a 3D part from its own coordinates (along x, section in y-z, upright) to
// its place in the drawing: base offset, side-angle or version matrix, tilt about Y, plan
// rotation about Z, the (reducer-corrected) position, section centre offset.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/rise_elbows.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/numbers.h"
#include "host/base/result.h"

#include <cmath>

namespace kx3d {

namespace {

// Composes one matrix by multiplying each further step on the left, so the base offset acts first,
// in the part's own axes, and the translations act last, in the drawing's. The version number
// picks a table matrix, which a side angle ("UA", "$3UA" or "$3SA") can replace or extend. The
// offset methods return a zero vector wherever their conditions do not hold, so each can be
// multiplied in without a test. The record itself is only read: the reducer correction works on a
// copy of the position.
constexpr double kPlacementPi = 3.141592653589793;
const host::Vector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// Takes degrees, as the angle attributes give them. The record's tilt and rotation are in radians
// already and go to Matrix3d::Rotation directly; passed through here they would be scaled twice.
host::Matrix3d R(double degrees, const host::Vector3d& axis)
{
    return host::Matrix3d::Rotation(degrees * kPlacementPi / 180.0, axis);
}

// The table stores its sixteen numbers row by row: element 7 lands in row 1, column 3.
host::Matrix3d TableMatrix(const Cvers& entry)
{
    host::Matrix3d m;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m(row, col) = entry.matrix[static_cast<std::size_t>(row * 4 + col)];
    return m;
}

bool Small(double value)
{
    return std::abs(value) < 0.01;
}

// A missing key gives 0, so callers cannot tell it from a stored zero. CorrectReducer relies on
// this: without "Z2", versions 1 to 3 move nothing.
double ShapeNumber(const ParameterMap& shape, const wchar_t* key)
{
    const auto found = shape.find(key);
    return found == shape.end() ? 0.0 : host::WtoF(found->second);
}

// The side rotation of a part whose side angle came from "UA" or "$3UA".
host::Matrix3d SideAngleMatrix(int version, double a, const host::Matrix3d& table)
{
    // The version here can come from "$VER" while the table matrix is still that of the part's own
    // version. Case 15 turns the part first and then applies the table; a version not listed
    // ignores the angle.
    switch (version) {
    case 7: return R(-a, kX);
    case 8: return R(a + 180, kX);
    case 9: return R(-a, kY) * R(45, kZ);
    case 10: return R(a, -kY) * R(135, kZ);
    case 11: return R(a + 180, kX);
    case 12: return R(180 - a, -kX) * R(180, kY);
    case 13: return R(a, kY);
    case 14: return R(a, kY) * R(180, kX);
    case 15: return table * R(-a - 45, kY);
    case 16: return R(a, -kX) * R(90, kZ);
    default: return table;
    }
}

// The side rotation of a part whose side angle came from "$3SA".
host::Matrix3d SlopeAngleMatrix(int version, double a, const host::Matrix3d& table)
{
    // Not interchangeable with SideAngleMatrix, as the same version can turn differently. For
    // version 15 and an angle of 45, this one turns by 45 - 45 = 0 before the table, the other by
    // -45 - 45 = -90.
    switch (version) {
    case 13: return R(-a, kY);
    case 14: return R(a, kY) * R(180, kX);
    case 15: return table * R(a - 45, kY);
    case 16: return R(90, kZ) * R(a, kY);
    case 21: return R(-a, kY) * R(-90, kX);
    case 22: return R(-a, kY) * R(-90, kX) * R(180, kZ);
    case 23: return R(a, kY) * R(-90, kX);
    case 24: return R(a, kY) * R(-90, kX) * R(180, kZ);
    default: return table;
    }
}

// Where a reducer "LJD111" built off-centre is moved so that its section centre meets the duct.
void CorrectReducer(int version, const ParameterMap& shape, host::Point3d& p)
{
    const double h = ShapeNumber(shape, L"H1"), d = ShapeNumber(shape, L"D2"),
                 l = ShapeNumber(shape, L"L2"), z2 = ShapeNumber(shape, L"Z2");
    const double n = std::abs(h - d);
    if (version == 1 || version == 2) {
        // Versions 1 and 2 move only in height. With H1 400 and D2 300, n is 100: Z2 50 equals n /
        // 2 and lowers the part by 25, Z2 30 raises it by 100 - 30 = 70, and Z2 -30 lowers it by
        // 70.
        if (std::abs(z2) <= 0.01)
            return;
        if (Small(n) || Small(n / 2 - std::abs(z2)))
            p.z -= z2 / 2;
        else if (z2 > 0.01)
            p.z += n - z2;
        else if (z2 < -0.01)
            p.z -= n + z2;
    } else if (version == 3) {
        // Version 3 moves only along the drawing's y. With D2 larger than H1 by 100, Z2 50 moves
        // it by 25 + 100 = 125 and Z2 30 by 200. With H1 larger by 100, Z2 50 moves it by -75 and
        // Z2 -50 by +75, while a Z2 away from half the difference leaves y alone.
        if (std::abs(z2) <= 0.01)
            return;
        if (Small(h - d)) {
            p.y += z2 / 2;
        } else if (d - h > 0.01) {
            const double e = d - h;
            if (z2 > 0.01)
                p.y += Small(e / 2 - z2) ? z2 / 2 + e : 2 * e;
            else if (z2 < -0.01)
                p.y -= Small(e / 2 + z2) ? e - z2 / 2 : 2 * e;
        } else {
            const double g = h - d;
            if (z2 > 0.01 && Small(g / 2 - z2))
                p.y -= g - z2 / 2;
            else if (z2 < -0.01 && Small(g / 2 + z2))
                p.y += z2 / 2 + g;
        }
    } else if (version == 4) {
        // Version 4 is the one that uses L2, and the one that can move in both z and y. Without an
        // offset in Z2 it drops by H1 / 2 - L2 and keeps its y.
        if (std::abs(z2) <= 0.01) {
            p.z -= h / 2 - l;
            return;
        }
        double v = 0.0;
        if (z2 > 0.01) {
            const bool half = Small((h - d) / 2 - z2) || h == d || (h > d && h / 2 < z2) ||
                              (h < d && Small((d - h) / 2 - z2));
            v = half ? (z2 + h) / 2 : z2 - n + h / 2;
        } else {
            if (n / 2 == std::abs(z2) || h == d)
                v = (z2 + h) / 2;
            else if (h > d)
                v = h / 2 - (std::abs(z2) - n);
            else
                v = 2 * (d - h);
        }
        p.z -= v - l;
        // For equal H1 and D2 the move is towards negative y whatever the sign of Z2: 50 and -50
        // both give -25.
        if (Small(h - d)) {
            p.y += z2 > 0.01 ? -z2 / 2 : z2 / 2;
        } else if (h - d > 0.01) {
            const double g = h - d;
            if (z2 > 0.01)
                p.y += Small(g / 2 - z2) ? -z2 / 2 : g - z2;
            else if (z2 < -0.01 && Small(g / 2 + z2))
                p.y += z2 / 2 + g;
        } else {
            const double e = d - h;
            if (z2 > 0.01)
                p.y += Small(e / 2 - z2) ? -z2 / 2 : e - z2;
            else if (z2 < -0.01)
                p.y -= Small(e / 2 + z2) ? e - z2 / 2 : 2 * e;
        }
    }
}

}  // namespace

std::optional<host::Matrix3d> Ckx2dparts::placementTransform() const
{
    const Cenv3d& env = Env();
    // Checked before the table is indexed below, and also for parts whose side angle will replace
    // the table matrix. An empty optional tells the caller that the part has no place.
    if (version < 0 || static_cast<std::size_t>(version) >= env.versions.size()) {
        host::LogLine(L"3D: part " + handleText() + L": version " + std::to_wstring(version) +
                      L" has no placement; the part is skipped");
        return std::nullopt;
    }
    host::Matrix3d m = host::Matrix3d::Translation(baseOffset());
    const host::Matrix3d table = TableMatrix(env.versions[static_cast<std::size_t>(version)]);
    host::Matrix3d v = table;
    double extraPlanDegrees = 0.0;

    std::wstring sideAngle = parameter(L"UA");
    if (sideAngle.empty())
        sideAngle = attribute(L"$3UA");
    // A "UA" parameter that is present but empty still takes this branch, so "$3SA" is not
    // consulted for such a part.
    if (hasParameter(L"UA") || !sideAngle.empty()) {
        int sideVersion = version;
        if (const std::wstring ver = attribute(L"$VER"); !ver.empty()) {
            const host::StringList fields = SplitTrimmed(ver, L',');
            if (fields.size() < 4) {
                host::LogLine(L"3D: part " + handleText() + L": $VER \"" + ver +
                              L"\" has fewer than four fields; the part is skipped");
                return std::nullopt;
            }
            // Field 0 replaces the version for the side rotation only, and fields 1 and 3 add up
            // to a plan angle in degrees: "8,90,0,45" gives version 8 and 135 degrees, which are
            // subtracted from the plan rotation below.
            sideVersion = host::WtoI(fields[0]);
            extraPlanDegrees = host::WtoF(fields[1]) + host::WtoF(fields[3]);
        }
        v = SideAngleMatrix(sideVersion, host::WtoF(sideAngle), table);
    } else if (const std::wstring slope = attribute(L"$3SA"); !slope.empty()) {
        v = SlopeAngleMatrix(version, host::WtoF(slope), table);
    }

    // The rotations turn about the origin, so they must come before the translation to the
    // position. The tilt precedes the plan rotation because it turns about Y while the part still
    // lies along x; swapped, a part turned by 90 degrees in plan would roll about its own length.
    m = v * m;
    m = host::Matrix3d::Rotation(tilt, kY) * m;
    m = host::Matrix3d::Rotation(rotation - extraPlanDegrees * kPlacementPi / 180.0, kZ) * m;

    host::Point3d p = position;
    const auto code = shapeParameters.find(L"複線PG");
    // The correction applies only while "AS" is absent or practically zero. It shifts the point in
    // the drawing's axes, whatever the part's plan rotation.
    if (isDuctPart() && code != shapeParameters.end() &&
        host::EqualCaseless(code->second, L"LJD111") &&
        std::abs(ShapeNumber(shapeParameters, L"AS")) < 0.001)
        CorrectReducer(version, shapeParameters, p);

    m = host::Matrix3d::Translation(p - host::Point3d::kOrigin) * m;
    m = host::Matrix3d::Translation(sectionCentreOffset()) * m;
    m = host::Matrix3d::Translation(heightReferenceOffset()) * m;
    return m;
}

// Raises a rectangular duct by half its height attribute, 250 giving 125, unless its section is
// centred already or it has its own 3D rotation.
host::Vector3d Ckx2dparts::heightReferenceOffset() const
{
    const Cenv3d& env = Env();
    // A rise elbow's corner is placed at its level leg's centre already.
    if (sectionCentred || !isDuctPart() || attribute(env.ductKakuMaru) != L"KAKU" ||
        hasRotate3d() || IsRiseElbow(*this))
        return {};
    return host::Vector3d(0, 0, attributeNumber(env.ductHeight) / 2);
}

// Lowers the part by half of H1 before any rotation. Where the side matrix and tilt leave Z
// upright, sectionCentreOffset can cancel this: a kind 2 part of version 1 with H1 200 goes down
// 100 here and up 100 there. Under a turned matrix this shift turns along and the other does not.
host::Vector3d Ckx2dparts::baseOffset() const
{
    if (!madeFromFittingLibrary || linkFields.empty())
        return {};
    const int kind = host::WtoI(linkFields.front());
    if (kind != 2 && !(kind == 4 && (version == 1 || version == 2)))
        return {};
    const auto h1 = shapeParameters.find(L"H1");
    if (h1 == shapeParameters.end())
        return {};
    return host::Vector3d(0, 0, -host::WtoF(h1->second) / 2);
}

host::Vector3d Ckx2dparts::sectionCentreOffset() const
{
    if (!madeFromFittingLibrary || linkFields.empty())
        return {};
    const int kind = host::WtoI(linkFields.front());
    const auto has = [this](const wchar_t* key) { return shapeParameters.count(key) != 0; };
    const auto number = [this](const wchar_t* key) { return ShapeNumber(shapeParameters, key); };
    // "LJD110" of version 3 or 4 without its own 3D rotation is built centred already.
    const auto centredTee = [&] {
        const auto code = shapeParameters.find(L"複線PG");
        return code != shapeParameters.end() && host::EqualCaseless(code->second, L"LJD110") &&
               !hasRotate3d();
    };
    if (kind == 2) {
        if (!has(L"W1") || !has(L"H1"))
            return {};
        // The dimension that stands upright depends on the version: W2 for 3 and 4, W1 for 5 and
        // 6, H1 for the others. A part lacking the sizes asked for is not moved.
        if (version == 3 || version == 4) {
            if (!has(L"W2") || !has(L"H2") || centredTee())
                return {};
            return host::Vector3d(0, 0, number(L"W2") / 2);
        }
        if (version == 5 || version == 6)
            return host::Vector3d(0, 0, number(L"W1") / 2);
        return host::Vector3d(0, 0, number(L"H1") / 2);
    }
    if (kind == 4) {
        if (!has(L"W1") || !has(L"H1"))
            return {};
        // Kind 4 divides the versions differently from kind 2: 1 to 6 stand on H1, the others on
        // W1.
        if (version >= 1 && version <= 6) {
            if ((version == 3 || version == 4) && centredTee())
                return {};
            return host::Vector3d(0, 0, number(L"H1") / 2);
        }
        return host::Vector3d(0, 0, number(L"W1") / 2);
    }
    return {};
}

}  // namespace kx3d
