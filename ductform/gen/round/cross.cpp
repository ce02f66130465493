// LJD470: the round four-way cross, arms 1 and 3 of diameter D1 along x, arms 2 and 4 of
// diameter D2 along y, each arm optionally continued by a straight extension piece. Types 1/2
// draw the plan, 3/4 the view along arms 1 and 3, 5/6 the view along arms 2 and 4.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/segment_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
namespace cross {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::FinishPoint;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
using ductform::gen::round::SegmentRun;

// A reach slot holding this value is not given and takes the neighbouring length.
constexpr double kNotGiven = -99999.0;

struct Sizes {
    double d1 = 0, d2 = 0;       // arms 1/3 and 2/4 (in the side views: the end-on and the run's)
    double l1 = 0, l2 = 0;       // their lengths from the central square
    std::array<double, 4> ext{};  // extensions beyond arms 1-4
};

// The three sides of an extension piece from the arm's end corner (x0, y0) to (x1, y1), the
// piece's far corners lying beyond them by (dx, dy).
void ExtensionSides(SegmentRun& run, double x0, double y0, double x1, double y1, double dx,
                    double dy)
{
    run.Polyline({{x0, y0}, {x0 + dx, y0 + dy}, {x1 + dx, y1 + dy}, {x1, y1}});
}

KXGroup* Plan(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double a = s.d1 / 2.0;
    const double b = s.d2 / 2.0;
    const double xE = b + s.l1;
    const double yE = a + s.l2;
    const auto& ext = s.ext;
    // Arm n's extension: its three sides from one end corner round to the other.
    auto extension = [&](SegmentRun& run, int arm) {
        switch (arm) {
        case 0: ExtensionSides(run, -xE, -a, -xE, a, -ext[0], 0.0); break;
        case 1: ExtensionSides(run, -b, -yE, b, -yE, 0.0, -ext[1]); break;
        case 2: ExtensionSides(run, xE, -a, xE, a, ext[2], 0.0); break;
        default: ExtensionSides(run, b, yE, -b, yE, 0.0, ext[3]); break;
        }
    };

    SegmentRun outline(groups, L"N1");
    outline.Polyline({{b, a}, {xE, a}, {xE, -a}, {b, -a}, {b, -yE}, {-b, -yE}, {-b, -a},
                      {-xE, -a}, {-xE, a}, {-b, a}, {-b, yE}, {b, yE}, {b, a}});
    SegmentRun marks(groups, L"N3");
    marks.Polyline({{b, a}, {b - a, 0.0}, {b, -a}});
    marks.Polyline({{-b, -a}, {a - b, 0.0}, {-b, a}});
    std::array<KXGroup*, 4> extensions{};
    for (int arm = 0; arm < 4; ++arm) {
        if (ext[static_cast<std::size_t>(arm)] <= 0.0)
            continue;
        SegmentRun piece(groups, L"N1");
        extension(piece, arm);
        extensions[static_cast<std::size_t>(arm)] = piece.Group();
    }
    KXGroup* visible = ductform::gen::JoinMade(
        groups, {outline.Group(), marks.Group(), extensions[0], extensions[1], extensions[2],
                 extensions[3]},
        kMeanOutline);

    SegmentRun sides(groups, L"N1");
    sides.Line(b, a, xE, a);
    sides.Line(xE, -a, b, -a);
    sides.Line(b, -a, b, -yE);
    sides.Line(-b, -yE, -b, -a);
    sides.Line(-b, -a, -xE, -a);
    sides.Line(-xE, a, -b, a);
    sides.Line(-b, a, -b, yE);
    sides.Line(b, yE, b, a);
    std::array<KXGroup*, 4> ends{};
    for (int arm = 0; arm < 4; ++arm) {
        SegmentRun end(groups, L"N2");
        if (ext[static_cast<std::size_t>(arm)] > 0.0) {
            extension(end, arm);
        } else {
            switch (arm) {
            case 0: end.Line(-xE, a, -xE, -a); break;
            case 1: end.Line(-b, -yE, b, -yE); break;
            case 2: end.Line(xE, a, xE, -a); break;
            default: end.Line(-b, yE, b, yE); break;
            }
        }
        ends[static_cast<std::size_t>(arm)] = end.Group();
    }
    KXGroup* hidden = ductform::gen::JoinMade(
        groups, {sides.Group(), ends[0], ends[1], ends[2], ends[3]}, kMeanHiding);

    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, visible);
        FinishGroup(TypeRelation::MirrorX, hidden);
    }
    // Only the plan's visible lines are forced to the plain style; everything else keeps the
    // style the last caller left.
    KXSetLineType(visible, L"R");
    KXSetLineWidth(visible, L"M");
    const double arm2 = type == 2 ? yE + ext[1] : -(yE + ext[1]);
    const double arm4 = type == 2 ? -(yE + ext[3]) : yE + ext[3];
    KXGroup* points = ductform::gen::round::PointList(groups, items, {{-(xE + ext[0]), 0.0}, {0.0, arm2},
                                                  {xE + ext[2], 0.0}, {0.0, arm4}});
    return ductform::gen::JoinPresent(groups, {visible, hidden, points});
}

// The side view: the end-on arms as a circle of diameter d1, the other two as a run of width d2
// reaching l2 beyond the circle, extended by ext[1] to the left and ext[3] to the right.
KXGroup* Side(const Sizes& s, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double rc = s.d1 / 2.0;
    const double hr = s.d2 / 2.0;
    const double x0 = rc + s.l2;
    const double xL = x0 + s.ext[1];
    const double xR = x0 + s.ext[3];
    const bool circleWider = s.d2 <= s.d1;
    // Where the run's edges cut the circle; 0 where the circle only touches them.
    const double cut = circleWider ? std::sqrt(std::max(0.0, rc * rc - hr * hr)) : 0.0;

    KXGroup* right = nullptr;
    if (s.ext[3] > 0.0) {
        SegmentRun piece(groups, L"N1");
        piece.Polyline({{x0, hr}, {xR, hr}, {xR, -hr}, {x0, -hr}});
        right = piece.Group();
    }
    KXGroup* left = nullptr;
    if (s.ext[1] > 0.0) {
        SegmentRun piece(groups, L"N1");
        piece.Polyline({{-x0, hr}, {-xL, hr}, {-xL, -hr}, {-x0, -hr}});
        left = piece.Group();
    }
    SegmentRun runA(groups, circleWider ? L"N1a" : L"N1");
    SegmentRun runB(groups, L"N1b");
    SegmentRun runC(groups, L"N1c");
    if (circleWider) {
        runA.Line(-x0, hr, -cut, hr);
        runB.Polyline({{cut, hr}, {x0, hr}, {x0, -hr}, {cut, -hr}});
        runC.Polyline({{-cut, -hr}, {-x0, -hr}, {-x0, hr}});
    } else {
        runA.Polyline({{-x0, hr}, {x0, hr}, {x0, -hr}, {-x0, -hr}, {-x0, hr}});
    }
    KXGroup* circle =
        groups.Keep(KXNewGroup(ductform::gen::NewCircleAt(items, 0.0, 0.0, rc)));
    KXGroup* visible = ductform::gen::JoinMade(
        groups,
        {right, left, runA.Group(), circleWider ? runB.Group() : nullptr,
         circleWider ? runC.Group() : nullptr, circle},
        kMeanOutline);

    SegmentRun silhouette(groups, L"N1");
    if (circleWider) {
        // The caps run clockwise over the top and under the bottom of the circle.
        const double p = std::atan2(hr, cut) * 180.0 / 3.141592653589793;
        silhouette.Line(-xL, hr, -cut, hr);
        silhouette.Arc(0.0, 0.0, rc, 180.0 - p, -(180.0 - 2.0 * p));
        silhouette.Polyline({{cut, hr}, {xR, hr}, {xR, -hr}, {cut, -hr}});
        silhouette.Arc(0.0, 0.0, rc, 360.0 - p, -(180.0 - 2.0 * p));
        silhouette.Polyline({{-cut, -hr}, {-xL, -hr}, {-xL, hr}});
    } else {
        silhouette.Polyline({{-xL, hr}, {xR, hr}, {xR, -hr}, {-xL, -hr}, {-xL, hr}});
    }
    KXGroup* hidden = silhouette.Group();
    KXSetMean(hidden, kMeanHiding);

    const TypeRelation finish = type == 4 || type == 6 ? TypeRelation::MirrorY
                                                       : TypeRelation::Same;
    FinishGroup(finish, visible);
    FinishGroup(finish, hidden);
    double leftX = -xL;
    double rightX = xR;
    double y = 0.0;
    FinishPoint(finish, leftX, y);
    FinishPoint(finish, rightX, y);
    KXGroup* points =
        ductform::gen::round::PointList(groups, items, {{0.0, 0.0}, {leftX, 0.0}, {0.0, 0.0}, {rightX, 0.0}});
    return ductform::gen::JoinPresent(groups, {visible, hidden, points});
}

std::int32_t Draw(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD470");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    Sizes s{f[0], f[1], f[2], f[3], {f[4], f[5], f[6], f[7]}};
    double d3 = f[8];
    double d4 = f[9];
    if (s.l1 == kNotGiven)
        s.l1 = s.l2;
    if (type >= 3 && s.l2 == kNotGiven)
        s.l2 = s.l1;
    // The view along arms 2 and 4 is the view along arms 1 and 3 with the axes' roles exchanged.
    if (type >= 5) {
        std::swap(s.d1, s.d2);
        std::swap(s.l1, s.l2);
        std::swap(s.ext[0], s.ext[1]);
        std::swap(s.ext[2], s.ext[3]);
        std::swap(d3, d4);
    }
    if (s.d1 <= 0.0 || s.d2 <= 0.0 || s.l1 <= 0.0 || s.l2 <= 0.0)
        return -1;
    if (std::any_of(s.ext.begin(), s.ext.end(), [](double e) { return e < 0.0; }))
        return -1;
    if (s.d1 != d3 || s.d2 != d4)
        return -1;
    KXGroup* list = type <= 2 ? Plan(s, type) : Side(s, type);
    return ductform::gen::LeaveFrame(list, result);
}

}  // namespace cross
}  // namespace

std::int32_t LJD470(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return cross::Draw(type, record, result);
}
