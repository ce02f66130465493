// LJD420x and LJD420y: the round elbow with one arm leaving the drawing plane at 45 degrees (the
// second arm in the X variant, the first in the Y variant), as the main plug-in's routes draw
// rising and dropping elbows. The X variant's plan can carry two marker points (kind 99) that
// the caller collects instead of the connection points.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/round_kit.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {
namespace variants {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::FinishPoint;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::round::Chained;
using ductform::gen::round::Kit;
using ductform::gen::round::kRadPerDeg;

const double kCos45 = std::cos(45.0 * kRadPerDeg);

struct Sizes {
    double d1, l1, l2, b, r2, a2, h;
};

// Renames the nodes of the meaning to prefix plus their running letters ("N2B" -> "N10B").
void RenameNodes(KXGroup* list, std::int32_t meaning, const wchar_t* prefix)
{
    for (KXGroup* node = list != nullptr ? list->head : nullptr; node != nullptr;
         node = node->next) {
        if (node->meaning != meaning || node->name[0] != L'N')
            continue;
        const wchar_t* letters = node->name + 1;
        while (*letters >= L'0' && *letters <= L'9')
            ++letters;
        std::wstring name = std::wstring(prefix) + letters;
        std::wcsncpy(node->name, name.c_str(), ductform::kNodeNameChars - 1);
    }
}

// The right-angled elbow's view turned about the origin, its outline renamed "N10", then the
// two connection points: the origin and the point at distance reach along the band, turned.
KXGroup* TurnedView(const Sizes& z, std::uint32_t viewType, double turnDeg, double reach,
                    double reachTurnDeg, bool originFirst)
{
    GroupPool groups;
    ItemPool items;
    KXGroup* view =
        groups.Keep(ductform::gen::round::RightElbowView(z.d1, z.l1, z.l2, z.r2, viewType));
    KXEntity* origin = ductform::gen::NewXY(items, 0.0, 0.0);
    if (view == nullptr || origin == nullptr)
        return nullptr;
    KXRotateGroup(1, view, origin, turnDeg);
    RenameNodes(view, kMeanHiding, L"N10");
    const double rad = reachTurnDeg * kRadPerDeg;
    const double fx = reach * std::cos(rad);
    const double fy = reach * std::sin(rad);
    KXGroup* points =
        originFirst ? ductform::gen::JoinedConnections(groups, items, 0.0, 0.0, fx, fy)
                    : ductform::gen::JoinedConnections(groups, items, fx, fy, 0.0, 0.0);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({view, points});
}

// The X variant's plan (types 1, 2, 5, 6): arm 2 tilted out of the plane, its end face an
// ellipse; markers when the marker angle is within range.
KXGroup* XPlan(const Sizes& z, std::uint32_t type, double sideDeg, double markerDeg)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const bool right = z.a2 == 90.0;
    const double s = right ? 1.0 : std::sin(z.a2 * kRadPerDeg);
    const double c = right ? 0.0 : std::cos(z.a2 * kRadPerDeg);
    const double t = right ? z.r2 : z.r2 * std::tan(z.a2 / 2.0 * kRadPerDeg);
    const double turnDeg = std::fabs(90.0 - z.a2);
    KXEntity* x = k.XAxis();
    KXEntity* y = k.YAxis();
    KXEntity* origin = k.Point(0.0, 0.0);
    KXEntity* v1 = k.Offset(y, std::fabs(t), L"L");
    KXEntity* lc = k.LineAt(k.Point(-t, -z.r2), turnDeg);
    KXEntity* armAxis =
        lc != nullptr ? k.Keep(KXMakeLine(origin, lc, KXMakeText(L"N"))) : nullptr;
    KXEntity* p2 = k.Cross(lc, armAxis);
    if (v1 == nullptr || p2 == nullptr)
        return nullptr;
    double a0 = KXDistancePointLine(p2, x);
    // The route's elbow of radius D: arm 2 shortened as seen at 45 degrees.
    if (right && z.d1 == z.r2)
        a0 *= kCos45;
    KXEntity* pe = k.Point(p2->value[0], -a0);
    KXEntity* ax = pe != nullptr ? k.Keep(KXMakeLine(origin, pe, nullptr)) : nullptr;
    KXEntity* e2 = ax != nullptr ? k.Keep(KXMakeLine(pe, ax, KXMakeText(L"N"))) : nullptr;
    KXEntity* q = k.Cross(e2, v1);
    if (q == nullptr)
        return nullptr;
    const double uDeg =
        std::atan2(std::fabs(pe->value[1] - q->value[1]), std::fabs(pe->value[0] - q->value[0])) /
        kRadPerDeg;
    KXEntity* lt = k.Offset(x, z.h, L"A");
    KXEntity* lb = k.Offset(x, z.h, L"B");
    KXEntity* outer = k.Offset(ax, z.h, right ? L"R" : L"A");
    KXEntity* inner = k.Offset(ax, z.h, right ? L"L" : L"B");
    double wo = z.r2 + z.h;
    double wi = z.r2 - z.h;
    if (z.d1 == z.r2) {
        wo *= 0.7 + 0.1 * s;
        wi *= 0.5 + 0.5 * c;
    }
    if (lt == nullptr || lb == nullptr || outer == nullptr || inner == nullptr)
        return nullptr;
    KXEntity* co = k.Keep(KXMakeCircleTan2L(lt, outer, wo, L"B", L"L"));
    KXEntity* ci = k.Keep(KXMakeCircleTan2L(lb, inner, wi, L"B", L"L"));
    if (co == nullptr || ci == nullptr)
        return nullptr;
    double faceWidth = std::fabs(kCos45 * z.d1 * s);
    if (faceWidth < 0.001)
        faceWidth = 0.0;
    auto body = [&] {
        return k.Keep(KXMakeOutline(L"N1", e2, outer, Kit::Arc(co, L"(CCW)"), lt, v1, lb,
                                    Kit::Arc(ci, L"(CW)"), inner, e2, nullptr));
    };
    const bool whole = type == 1 || type == 5;
    const TypeRelation finish = type == 6                 ? TypeRelation::Turn180
                                : type == 2 || type == 5 ? TypeRelation::MirrorX
                                                          : TypeRelation::Same;
    KXGroup* n1 = body();
    KXGroup* face = k.Ellipse(pe, z.d1, faceWidth, uDeg, whole ? 0.0 : 180.0, whole ? 0.0 : 360.0);
    KXGroup* m1 = nullptr;
    KXGroup* m2 = nullptr;
    if (markerDeg > 0.5 && markerDeg < 90.5) {
        const double g = std::fabs(std::tan(markerDeg / 2.0 * kRadPerDeg) * z.r2);
        double secondX = 0.0;
        double secondY = 0.0;
        bool defined = true;
        if (std::fabs(markerDeg - 90.0) < 0.1) {
            secondX = p2->value[0];
            secondY = -std::fabs(std::cos(sideDeg * kRadPerDeg) * a0);
        } else {
            // On the line through the origin square to the bend's radial line at (-g, -R2), at
            // x = g cos I; parallel to that x at a right angle, so no marker there.
            const double slope = std::tan(turnDeg * kRadPerDeg);
            defined = slope != 0.0;
            secondX = g * std::cos(markerDeg * kRadPerDeg);
            secondY = defined ? -secondX / slope : 0.0;
        }
        if (defined) {
            double firstX = -g;
            double firstY = 0.0;
            // Markers stay where they are made when the drawing is mirrored, so they are made
            // where the mirrored drawing puts them: both of them, in x and y alike.
            if (type == 6) {
                if (sideDeg < -0.01)
                    secondY = -secondY;
                FinishPoint(TypeRelation::Turn180, secondX, secondY);
                FinishPoint(TypeRelation::Turn180, firstX, firstY);
            } else if (sideDeg < -0.01 || type == 2 || type == 5) {
                secondY = -secondY;
            }
            m1 = k.Keep(ductform::gen::NewMarkerGroup(firstX, firstY));
            m2 = k.Keep(ductform::gen::NewMarkerGroup(secondX, secondY));
            if (m1 == nullptr || m2 == nullptr)
                return nullptr;
        }
    }
    if (n1 == nullptr || face == nullptr)
        return nullptr;
    KXGroup* drawing = ductform::gen::round::Joined(groups, {n1, face, m1, m2}, kMeanOutline);

    KXGroup* outline = body();
    KXGroup* polyline = nullptr;
    KXMakeEllipseArcPolyline(uDeg, 180.0, 360.0, z.h, faceWidth / 2.0, pe, &polyline, L"Nel");
    k.Keep(polyline);
    if (outline == nullptr || polyline == nullptr || drawing == nullptr)
        return nullptr;
    KXGroup* hiding = k.Keep(JoinPresent(groups, {outline, polyline}));
    if (right) {
        ductform::State().chainTolerance = 1.0;
        KXGroup* chained = Chained(hiding);
        ductform::State().chainTolerance = 5.0;
        hiding = k.Keep(chained);
        if (hiding == nullptr)
            return nullptr;
    }
    FinishGroup(finish, drawing);
    FinishGroup(finish, hiding);
    KXSetMean(hiding, kMeanHiding);
    double firstX = -t;
    double firstY = 0.0;
    double secondX = pe->value[0];
    double secondY = pe->value[1];
    FinishPoint(finish, firstX, firstY);
    FinishPoint(finish, secondX, secondY);
    KXGroup* points =
        ductform::gen::JoinedConnections(groups, items, firstX, firstY, secondX, secondY);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

// The Y variant's plan (type 1, and type 2 before its mirror): arm 1 tilted out of the plane;
// the end face drawn whole or as the half from 0 to 180.
KXGroup* YPlan(const Sizes& z, bool wholeFace)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const double t45 = z.r2 * kCos45;
    KXEntity* x = k.XAxis();
    KXEntity* y = k.YAxis();
    KXEntity* origin = k.Point(0.0, 0.0);
    KXEntity* v1 = k.Offset(y, t45, L"L");
    KXEntity* c = k.Cross(v1, k.Offset(x, z.r2, L"B"));
    if (c == nullptr)
        return nullptr;
    KXEntity* p = k.Cross(k.LineAt(c, 0.0), k.Keep(KXMakeCircle(c, KXMakeLength(z.r2), nullptr)),
                          L"A");
    KXEntity* w = p != nullptr ? k.Cross(k.Keep(KXMakeLine(p, x, nullptr)), v1) : nullptr;
    if (w == nullptr)
        return nullptr;
    KXEntity* pe = k.Cross(k.Offset(v1, KXDistancePoints(p, w) * kCos45, L"R"),
                           k.Keep(KXMakeLine(p, x, nullptr)));
    KXEntity* ax = pe != nullptr ? k.Keep(KXMakeLine(origin, pe, nullptr)) : nullptr;
    KXEntity* e2 = ax != nullptr ? k.Keep(KXMakeLine(pe, ax, KXMakeText(L"N"))) : nullptr;
    KXEntity* lt = k.Offset(x, z.h, L"A");
    KXEntity* lb = k.Offset(x, z.h, L"B");
    KXEntity* so = k.Offset(ax, z.h, L"R");
    KXEntity* si = k.Offset(ax, z.h, L"L");
    if (e2 == nullptr || lt == nullptr || lb == nullptr || so == nullptr || si == nullptr)
        return nullptr;
    KXEntity* co = k.Keep(KXMakeCircleTan2L(lt, so, 0.8 * (z.h + z.r2), L"B", L"L"));
    KXEntity* ci = k.Keep(KXMakeCircleTan2L(lb, si, 0.5 * (z.r2 - z.h), L"B", L"L"));
    KXEntity* q1 = k.Cross(v1, x);
    if (co == nullptr || ci == nullptr || q1 == nullptr)
        return nullptr;
    auto outerPath = [&] {
        return k.Keep(KXMakeOutline(L"N1", v1, lt, Kit::Arc(co, L"(CW)"), so, e2, nullptr));
    };
    auto innerPath = [&] {
        return k.Keep(KXMakeOutline(L"N2", v1, lb, Kit::Arc(ci, L"(CW)"), si, e2, nullptr));
    };
    auto endLine = [&] { return k.Keep(KXMakeOutline(L"N3", so, e2, si, nullptr)); };
    KXGroup* n1 = outerPath();
    KXGroup* n2 = innerPath();
    KXGroup* face = k.Ellipse(q1, z.d1, z.d1 * kCos45, 90.0, wholeFace ? 0.0 : 0.0,
                              wholeFace ? 0.0 : 180.0);
    KXGroup* n3 = endLine();
    if (n1 == nullptr || n2 == nullptr || face == nullptr || n3 == nullptr)
        return nullptr;
    KXGroup* drawing = ductform::gen::round::Joined(groups, {n1, n2, face, n3}, kMeanOutline);
    KXGroup* o1 = outerPath();
    KXGroup* o2 = innerPath();
    KXGroup* half = nullptr;
    KXMakeEllipseArcPolyline(90.0, 0.0, 180.0, z.h, z.d1 * kCos45 / 2.0, q1, &half, L"Nel");
    k.Keep(half);
    KXGroup* o3 = endLine();
    if (o1 == nullptr || o2 == nullptr || half == nullptr || o3 == nullptr || drawing == nullptr)
        return nullptr;
    KXGroup* parts = k.Keep(JoinPresent(groups, {o1, o2, half, o3}));
    KXGroup* hiding = k.Keep(Chained(parts));
    if (hiding == nullptr)
        return nullptr;
    KXSetMean(hiding, kMeanHiding);
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, q1->value[0], q1->value[1],
                                                       pe->value[0], pe->value[1]);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

// Mirrors the whole list (drawing, outline and points) in the line through the origin at the
// angle.
void MirrorAll(KXGroup* list, double angleDeg)
{
    KXEntity* origin = KXMakePoint(KXMakeLength(0.0), KXMakeLength(0.0), nullptr);
    KXEntity* line = origin != nullptr ? KXMakeLine(origin, KXMakeAngle(angleDeg), nullptr) : nullptr;
    if (line != nullptr)
        KXMirrorGroup(list, line);
    KXFreeEntity(&line);
    KXFreeEntity(&origin);
}

bool BasicChecks(const Sizes& z)
{
    return z.d1 > 0.0 && z.r2 > 0.0 && z.a2 > 0.0 && z.a2 <= 90.0 && z.h < z.r2 && z.l1 >= 0.0 &&
           z.l2 >= 0.0 && z.b >= 0.0;
}

}  // namespace variants
}  // namespace

std::int32_t LJD420x(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    // The plan chains its outline at a finer tolerance; every call, drawn or refused, leaves the
    // library's default behind.
    struct DefaultTolerance {
        ~DefaultTolerance() { ductform::State().chainTolerance = 5.0; }
    } defaultTolerance;
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD420x");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const variants::Sizes z{f[0], f[2], f[3], f[4], f[5], f[6], f[0] / 2.0};
    if (!variants::BasicChecks(z) || z.b != 0.0)
        return -1;
    // Drawn only inside the main plug-in: any loaded module of its file name will do; nothing
    // is loaded and nothing of it is called.
    if (!ductform::gen::IsModuleLoaded(L"Tarvo.arx"))
        return -1;
    KXGroup* list = nullptr;
    if (type == 3 || type == 4) {
        if (z.d1 * std::sin(std::fabs(90.0 - z.a2) * variants::kRadPerDeg) >= 0.001)
            return -1;
        const double reach = z.r2 + z.l2;
        list = type == 3 ? variants::TurnedView(z, 3, -45.0, -reach, 315.0, true)
                         : variants::TurnedView(z, 4, 45.0, reach, 45.0, true);
    } else {
        if (z.l1 != 0.0 || z.l2 != 0.0)
            return -1;
        list = variants::XPlan(z, type, f[10], f[11]);
    }
    return ductform::gen::LeaveFrame(list, result);
}

std::int32_t LJD420y(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD420y");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const variants::Sizes z{f[0], f[2], f[3], f[4], f[5], f[6], f[0] / 2.0};
    if (!variants::BasicChecks(z) || z.a2 != 90.0 || z.b != 0.0)
        return -1;
    KXGroup* list = nullptr;
    if (type <= 4) {
        if (z.l1 != 0.0 || z.l2 != 0.0)
            return -1;
        // Types 2 and 4 show the end face whole, types 1 and 3 the half towards the bend.
        list = variants::YPlan(z, type == 2 || type == 4);
        if (list != nullptr && type == 2)
            ductform::gen::FinishGroup(ductform::gen::TypeRelation::MirrorX, list);
        if (list != nullptr && type >= 3) {
            // Arm 1 along -y and arm 2 along -x: the plan reflected in the line y = x.
            variants::MirrorAll(list, 45.0);
            if (type == 4)
                ductform::gen::FinishGroup(ductform::gen::TypeRelation::MirrorY, list);
        }
    } else {
        const variants::Sizes along{z.d1, z.l1, 0.0, 0.0, z.r2, 90.0, z.h};
        const double reach = z.r2 + z.l1;
        list = type == 5 ? variants::TurnedView(along, 5, 45.0, -reach, 45.0, true)
                         : variants::TurnedView(along, 6, -45.0, reach, 315.0, true);
    }
    return ductform::gen::LeaveFrame(list, result);
}
