// LJD421x and LJD421y: the right-angled round elbow of constant diameter with half-ellipse
// section rings along its bend instead of seams. The X variant shows the first arm's end face as
// an ellipse and the rings flatten towards the second arm; the Y variant shows the second arm's
// end face as an ellipse and the rings fill out towards it. The X variant also draws the elbow
// along either arm, turned by 45 degrees (types 3 and 4).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/round_kit.h"
#include "ductform/gen/round/detail/segment_run.h"

#include <cmath>
#include <cwchar>
#include <optional>

namespace {
namespace ringed {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
using ductform::gen::round::Joined;
using ductform::gen::round::Kit;
using ductform::gen::round::kRadPerDeg;

const double kCos45 = std::cos(45.0 * kRadPerDeg);
const double kSin45 = std::sin(45.0 * kRadPerDeg);

enum class Variant { X, Y };

struct Elbow {
    double d, r, big;  // diameter, its half, centre-line radius
};

// A named run of lines and arcs, one node per piece, named name + "A", "B", ...
using Run = ductform::gen::round::SegmentRun;

// Appends rings after the last node of a list without walking it again for each ring, so that a
// bend with thousands of rings is built in linear time. Each ring's node is copied in the current
// draw style, the style it was made in.
class Appender {
public:
    explicit Appender(KXGroup* list) : m_tail(list)
    {
        while (m_tail != nullptr && m_tail->next != nullptr)
            m_tail = m_tail->next;
    }
    // Takes the one-node ring list over (frees it); false when memory is short.
    bool Append(KXGroup* ring)
    {
        KXGroup* node = ring != nullptr && m_tail != nullptr
                            ? ductform::AppendAfterLast(m_tail, *ring->item)
                            : nullptr;
        if (node != nullptr)
            std::wcsncpy(node->name, ring->name, ductform::kNodeNameChars - 1);
        KXFreeGroup(&ring);
        if (node == nullptr)
            return false;
        m_tail = node;
        return true;
    }

private:
    KXGroup* m_tail;
};

void Turn(KXGroup* group, Kit& k, double degrees)
{
    KXEntity* origin = k.Point(0.0, 0.0);
    if (group != nullptr && origin != nullptr)
        KXRotateGroup(1, group, origin, degrees);
}

// The bend's outline pieces "N2" of the X variant: inner arc, second face, outer arc.
KXGroup* XBendOutline(const Elbow& e, GroupPool& groups)
{
    Run run(groups, L"N2");
    run.Arc(-e.big, -e.big, e.big - e.r, 0.0, 90.0);
    run.Line(-e.big, -e.r, -e.big, e.r);
    run.Arc(-e.big, -e.big, e.big + e.r, 90.0, -90.0);
    return run.Group();
}

// Rings i = 1 .. m - 1 at steps of 90 div m degrees along the bend; the minor axis follows
// minorDeg(i). False when a ring could not be made.
template <class MinorDeg>
bool BendRings(const Elbow& e, Kit& k, int m, double startDeg, double endDeg, MinorDeg minorDeg,
               KXGroup*& drawing)
{
    if (m < 2)
        return true;
    const int step = 90 / m;
    Appender rings(drawing);
    for (int i = 1; i <= m - 1; ++i) {
        const double at = static_cast<double>(i * step);
        KXEntity* centre = k.Point(-e.big + e.big * std::cos(at * kRadPerDeg),
                                   -e.big + e.big * std::sin(at * kRadPerDeg));
        if (centre == nullptr)
            return false;
        KXGroup* ring = KXNewEllipseGroup(centre, e.d, std::cos(minorDeg(i) * kRadPerDeg) * e.d,
                                          at, startDeg, endDeg);
        if (!rings.Append(ring))
            return false;
    }
    return true;
}

KXGroup* XBend(const Elbow& e, std::uint32_t type, int m)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const bool whole = type == 1 || type == 5;
    const double start = whole ? 0.0 : 180.0;
    const double end = whole ? 180.0 : 360.0;
    KXGroup* face = k.Ellipse(k.Point(0.0, -e.big), e.d, kCos45 * e.d, 0.0, whole ? 0.0 : 180.0,
                              whole ? 0.0 : 360.0);
    KXGroup* outline = XBendOutline(e, groups);
    if (face == nullptr || outline == nullptr)
        return nullptr;
    KXGroup* drawing = Joined(groups, {face, outline}, kMeanOutline);
    if (drawing == nullptr)
        return nullptr;
    const int half = m > 0 ? 45 / m : 0;
    if (!BendRings(e, k, m, start, end, [&](int i) { return static_cast<double>(i * half + 45); },
                   drawing))
        return nullptr;
    KXSetMean(drawing, kMeanOutline);

    Run faceHalf(groups, L"N1");
    faceHalf.Polyline({{e.r, -e.big},
                     {e.r * kSin45, -e.big - e.r / 2.0},
                     {0.0, -e.big - e.r * kCos45},
                     {-e.r * kSin45, -e.big - e.r / 2.0},
                     {-e.r, -e.big}});
    KXGroup* bendHidden = XBendOutline(e, groups);
    if (faceHalf.Group() == nullptr || bendHidden == nullptr)
        return nullptr;
    KXGroup* hidden = Joined(groups, {faceHalf.Group(), bendHidden}, kMeanHiding);
    if (hidden == nullptr)
        return nullptr;

    const TypeRelation finish = type == 6                 ? TypeRelation::Turn180
                                : type == 2 || type == 5 ? TypeRelation::MirrorX
                                                          : TypeRelation::Same;
    FinishGroup(finish, drawing);
    FinishGroup(finish, hidden);
    const double firstX = type == 6 ? e.big : -e.big;
    const double secondY = type == 1 ? -e.big : e.big;
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, firstX, 0.0, 0.0, secondY);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hidden, points});
}

KXGroup* YBend(const Elbow& e, std::uint32_t type, int m)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const bool whole = type == 2 || type == 4;
    const double start = whole ? 180.0 : 0.0;
    const double end = whole ? 360.0 : 180.0;
    KXGroup* face = k.Ellipse(k.Point(-e.big, 0.0), e.d, kCos45 * e.d, 90.0, 0.0,
                              whole ? 0.0 : 180.0);
    Run bend(groups, L"N2");
    bend.Arc(-e.big, -e.big, e.big + e.r, 90.0, -90.0);
    bend.Line(e.r, -e.big, -e.r, -e.big);
    bend.Arc(-e.big, -e.big, e.big - e.r, 0.0, 90.0);
    if (face == nullptr || bend.Group() == nullptr)
        return nullptr;
    KXGroup* drawing = Joined(groups, {face, bend.Group()}, kMeanOutline);
    if (drawing == nullptr)
        return nullptr;
    const int half = m > 0 ? 45 / m : 0;
    if (!BendRings(e, k, m, start, end, [&](int i) { return static_cast<double>(90 - i * half); },
                   drawing))
        return nullptr;
    KXSetMean(drawing, kMeanOutline);

    Run hiding(groups, L"N10");
    hiding.Arc(-e.big, -e.big, e.big + e.r, 0.0, 90.0);
    hiding.Polyline({{-e.big, e.r},
                   {-e.big - e.r / 2.0, e.r * kSin45},
                   {-e.big - e.r * kCos45, 0.0},
                   {-e.big - e.r / 2.0, -e.r * kSin45},
                   {-e.big, -e.r}});
    hiding.Line(-e.big, -e.r, -e.r, -e.big);
    hiding.Line(-e.r, -e.big, e.r, -e.big);
    KXGroup* hidden = hiding.Group();
    if (hidden == nullptr)
        return nullptr;
    KXSetMean(hidden, kMeanHiding);

    if (type == 2 || type == 3) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, hidden);
    }
    if (type >= 3) {
        Turn(drawing, k, 90.0);
        Turn(hidden, k, 90.0);
    }
    KXGroup* points = nullptr;
    switch (type) {
    case 1: points = ductform::gen::JoinedConnections(groups, items, -e.big, 0.0, 0.0, -e.big); break;
    case 2: points = ductform::gen::JoinedConnections(groups, items, -e.big, 0.0, 0.0, e.big); break;
    case 3: points = ductform::gen::JoinedConnections(groups, items, 0.0, -e.big, -e.big, 0.0); break;
    default: points = ductform::gen::JoinedConnections(groups, items, 0.0, -e.big, e.big, 0.0); break;
    }
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hidden, points});
}

// X type 3: the elbow seen along its second arm, the run from x = -R to the origin turned by
// -45 degrees; q rings at steps of 90 div q degrees.
KXGroup* XAlongSecond(const Elbow& e, int q)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    auto outline = [&](const wchar_t* name) {
        Run run(groups, name);
        run.Line(-e.big, e.r, 0.0, e.r);
        run.Arc(0.0, 0.0, e.r, 90.0, -180.0);
        run.Line(0.0, -e.r, -e.big, -e.r);
        run.Line(-e.big, -e.r, -e.big, e.r);
        return run.Group();
    };
    KXSetDrawStyle(L"R", L"W");
    KXGroup* drawing = outline(L"N3");
    if (drawing == nullptr)
        return nullptr;
    groups.Release({drawing});
    k.Keep(drawing);
    const double t = std::tan(45.0 * kRadPerDeg) * std::cos(0.0);
    if (q >= 1) {
        const int step = 90 / q;
        Appender rings(drawing);
        for (int i = 1; i <= q; ++i) {
            KXEntity* centre = k.Point(-e.big + i * (e.big * t / q), 0.0);
            if (centre == nullptr)
                return nullptr;
            KXGroup* ring = KXNewEllipseGroup(
                centre, e.d, std::cos((90 - i * step) * kRadPerDeg) * e.d, 270.0, 0.0, 180.0);
            if (!rings.Append(ring))
                return nullptr;
        }
    }
    Turn(drawing, k, -45.0);
    KXSetMean(drawing, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* hidden = outline(L"N10");
    if (hidden == nullptr)
        return nullptr;
    Turn(hidden, k, -45.0);
    KXSetMean(hidden, kMeanHiding);
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, 0.0, 0.0,
                                                       -e.big * kCos45, e.big * kSin45);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hidden, points});
}

// X type 4: the elbow seen along its first arm, the run from the origin to x = R turned by
// +45 degrees; q - 1 rings at steps of 90 div q degrees.
KXGroup* XAlongFirst(const Elbow& e, int q)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    KXSetDrawStyle(L"R", L"W");
    KXGroup* circle = k.Keep(KXNewGroup(k.Circle(0.0, 0.0, e.r)));
    Run side(groups, L"N5");
    side.Polyline({{0.0, e.r}, {e.big, e.r}, {e.big, -e.r}, {0.0, -e.r}});
    if (circle == nullptr || side.Group() == nullptr)
        return nullptr;
    KXGroup* drawing = Joined(groups, {circle, side.Group()}, kMeanOutline);
    if (drawing == nullptr)
        return nullptr;
    if (q >= 2) {
        const int step = 90 / q;
        Appender rings(drawing);
        for (int i = 1; i <= q - 1; ++i) {
            KXEntity* centre = k.Point(i * e.big / q, 0.0);
            if (centre == nullptr)
                return nullptr;
            KXGroup* ring = KXNewEllipseGroup(centre, e.d, std::cos(i * step * kRadPerDeg) * e.d,
                                              90.0, 180.0, 360.0);
            if (!rings.Append(ring))
                return nullptr;
        }
    }
    Turn(drawing, k, 45.0);
    KXSetMean(drawing, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    Run hiding(groups, L"N10");
    hiding.Line(e.big, e.r, e.big, -e.r);
    hiding.Line(e.big, -e.r, 0.0, -e.r);
    hiding.Arc(0.0, 0.0, e.r, 270.0, -180.0);
    hiding.Line(0.0, e.r, e.big, e.r);
    KXGroup* hidden = hiding.Group();
    if (hidden == nullptr)
        return nullptr;
    Turn(hidden, k, 45.0);
    KXSetMean(hidden, kMeanHiding);
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, 0.0, 0.0, e.big * kCos45,
                                                       e.big * kSin45);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hidden, points});
}

std::int32_t Draw(Variant variant, const char* code, std::uint32_t type, const double* record,
                  KXGroup** result) noexcept
{
    // Whatever the outcome, the style is "R"/"M" on return.
    struct PlainStyle {
        ~PlainStyle() { KXSetDrawStyle(L"R", L"M"); }
    } plainStyle;
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow(code);
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const double d1 = f[0];
    const double d2 = f[1];
    const double a2 = f[2];
    const double r2 = f[3];
    const double sc = f[4];
    if (a2 <= 0.0 || a2 > 90.0 || d1 <= 0.0 || d2 <= 0.0 || r2 <= 0.0)
        return -1;
    if (d1 != d2 || a2 != 90.0)
        return -1;
    const Elbow e{d1, d1 / 2.0, r2};
    KXGroup* list = nullptr;
    // The ring counts grow with R2 x SC without a bound of their own: a count past the cap is
    // refused before it becomes a whole number, and a count of 0 is never divided by.
    if (variant == Variant::X && type == 3) {
        const double t = std::tan(45.0 * kRadPerDeg) * std::cos(0.0);
        const std::optional<int> q = ductform::gen::CountFromDouble((e.r + r2 * t) * sc);
        if (!q)
            return -1;
        list = XAlongSecond(e, *q);
    } else if (variant == Variant::X && type == 4) {
        const std::optional<int> q = ductform::gen::CountFromDouble((r2 - e.r) * sc);
        if (!q)
            return -1;
        list = XAlongFirst(e, *q);
    } else {
        if (r2 - d1 / 2.0 <= 0.0)
            return -1;
        const double turned = r2 * -3.14 * 2.0 * 0.5 * sc;
        const std::optional<int> m = ductform::gen::CountFromDouble(-turned);
        if (!m)
            return -1;
        list = variant == Variant::X ? XBend(e, type, *m) : YBend(e, type, *m);
    }
    return ductform::gen::LeaveFrame(list, result);
}

}  // namespace ringed
}  // namespace

std::int32_t LJD421x(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ringed::Draw(ringed::Variant::X, "LJD421x", type, record, result);
}

std::int32_t LJD421y(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ringed::Draw(ringed::Variant::Y, "LJD421y", type, record, result);
}
