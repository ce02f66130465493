// The corner arc and the branch marks of the wiring drag's preview.
#include "tarvo/wiring/wiring_preview_marks.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/message.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Fits the arc at a corner of the dragged route and appends the marks of a branch to the drag.
// Both work on the caller's four-point frame by reference and move its D, so later steps see the
// shortened segment or arm. The branch marks go in first and the undrawn arc or line after them;
// for a branch off a wiring piece, an option message to the palette then picks which of the two
// shows.
constexpr double kDefaultBranchDistance = 5.0;
constexpr double kOnSegment = 1.5;

host::Point3d Middle(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// The point at distance along the direction from `from` to `towards`, at from's height.
host::Point3d Along(const host::Point3d& from, const host::Point3d& towards, double distance)
{
    // The distance is not limited to the segment's length, so a short arm is overshot. Coincident
    // points give angle 0, which puts the result on the +X side.
    const double angle = std::atan2(towards.y - from.y, towards.x - from.x);
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

bool OnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    // Compares the detour through p with the straight length, so the sideways tolerance grows with
    // the segment. On a segment of 100, a point 5 beside the middle adds about 0.5 and counts as
    // on it; one 9 beside adds about 1.6 and does not.
    return std::abs(a.DistanceTo(b) - (a.DistanceTo(p) + p.DistanceTo(b))) < kOnSegment;
}

// Appends the entity with its text, drawn or not; the drag owns it.
void Append(dragdata& drag, std::unique_ptr<host::Entity> entity, const std::wstring& text,
            bool drawn)
{
    // A non-zero result means the drag has taken the entity, so the pointer is let go. Otherwise,
    // or without a drag, the entity is deleted on return.
    if (drag.drag != nullptr && drag.drag->Append(entity.get(), text.c_str(), drawn ? 1 : 0) != 0)
        (void)entity.release();
}

std::unique_ptr<host::Entity> PointAt(const host::Point3d& at, bool connectLayer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    if (connectLayer)
        (void)point->SetLayer(KXCONECT_LAYER);
    return point;
}

}  // namespace

namespace tarvo::wiring {

std::unique_ptr<host::Entity> SolidDisc(const host::Point3d& centre, double radius)
{
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal(host::Vector3d::kZAxis);
    (void)hatch->SetElevation(0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, L"SOLID");
    host::HatchEdge circle;
    circle.kind = host::HatchEdge::Kind::Arc;
    // Only X and Y are used: the disc lies at elevation 0 whatever the height of the centre.
    circle.center = {centre.x, centre.y};
    circle.radius = radius;
    // One arc edge running the full turn closes the loop by itself.
    circle.startAngleRad = 0;
    circle.endAngleRad = 2 * std::numbers::pi;
    (void)hatch->AppendLoop(host::hatch_loop::kExternal, std::vector<host::HatchEdge>{circle});
    return hatch;
}

}  // namespace tarvo::wiring

namespace {

std::unique_ptr<host::Entity> Current(std::unique_ptr<host::Entity> entity)
{
    entity->SetDatabaseDefaults();
    return entity;
}

}  // namespace

namespace tarvo::wiring {

double BranchDistance()
{
    const std::wstring text = ReadSetting(L"環境設定", L"配線分岐");
    return text.empty() ? kDefaultBranchDistance : host::WtoF(text);
}

}  // namespace tarvo::wiring

int FitWiringCornerArc(dragdata& drag, const CWiringView& palette,
                       tarvo::wiring::SegmentFrame& frame, const host::Point3d& q)
{
    host::Arc* arc = WiringDrag_FindArc(drag);
    if (arc == nullptr)
        return -1;
    // The names are references into the caller's frame, so assigning d below moves the caller's D.
    auto& [a, b, c, d] = frame;
    const host::Point3d m1 = Middle(d, a);
    const host::Point3d m2 = Middle(d, b);
    // The hint is the middle of D-A when it lies on Q's side of the line D-C, else the middle of
    // D-B, which is taken without a test of its own.
    const host::Point3d hint =
        RuleComn_isSide(d, c, m1) == RuleComn_isSide(d, c, q) ? m1 : m2;
    // A local copy, since the fillet may come out with a smaller radius than asked for; the
    // palette keeps its own value. The arc is set from this result, with the fillet's degrees
    // turned into radians.
    double radius = palette.m_dRadius;
    kxcomn::esg::Arcs fillet{};
    kxcomn::esg::Line cutFirst{}, cutSecond{};
    if (FilletWithShrinkingRadius({hint.x, hint.y}, {{a.x, a.y}, {b.x, b.y}},
                                  {{c.x, c.y}, {d.x, d.y}}, radius, fillet, cutFirst,
                                  cutSecond) != 0 ||
        radius <= 0)
        return -1;
    (void)arc->SetCenter({fillet.center.x, fillet.center.y, 0});
    (void)arc->SetRadius(radius);
    (void)arc->SetStartAngleRad(fillet.startAngle * std::numbers::pi / 180.0);
    (void)arc->SetEndAngleRad(fillet.endAngle * std::numbers::pi / 180.0);
    const auto start = arc->StartPoint();
    const auto end = arc->EndPoint();
    // At this point D is still untouched, but the drag's arc already has its new centre, radius
    // and angles.
    if (!start || !end)
        return -1;
    host::Point3d s = *start;
    host::Point3d e = *end;
    // Both ends are flattened, so D comes out at Z 0. With C (0,0), D (100,0) and arc ends (20,0)
    // and (0,20), the first lies on C-D and D becomes (20,0). If neither end passes the test, the
    // one nearer to D is taken.
    s.z = e.z = 0;
    if (OnSegment(c, d, s))
        d = s;
    else if (OnSegment(c, d, e))
        d = e;
    else
        d = s.DistanceTo(d) < e.DistanceTo(d) ? s : e;
    return 0;
}

void DrawTeeMarks(dragdata& drag, tarvo::wiring::SegmentFrame& frame, CWiringView& palette,
                  host::ObjectId part, bool final)
{
    const int kind = tarvo::wiring::GetWiringPartKind(part);
    const bool drawn = final || kind == 1;
    const double distance = tarvo::wiring::BranchDistance();
    auto& [a, b, c, d] = frame;
    // All three points are worked out before D is overwritten. With C (0,0), A (-40,0), B (60,0),
    // D (0,30) and distance 5 they are (-5,0), (5,0) and (0,5), and D ends as (0,5).
    const host::Point3d towardsA = Along(c, a, distance);
    const host::Point3d towardsB = Along(c, b, distance);
    const host::Point3d towardsD = Along(c, d, distance);
    Append(drag, PointAt(c, false), L"Tees0", drawn);
    Append(drag, PointAt(towardsA, true), L"Tees1", drawn);
    Append(drag, PointAt(towardsB, true), L"Tees1", drawn);
    Append(drag, PointAt(towardsD, true), L"Tees2", drawn);
    d = towardsD;
    // The radius equals the branch distance, so the disc's edge runs through the three arm points.
    Append(drag, tarvo::wiring::SolidDisc(c, distance), L"Tees1", drawn);
    if (final)
        return;
    if (kind == 1) {
        // Must directly follow the four points and the disc: the option handler shows or hides the
        // five entities just before the arc it finds, so another mark in between would shift that
        // range.
        Append(drag, Current(std::make_unique<host::Arc>()), L"RBT", false);
        SetCmdMenuHook(&BuildBranchStyleMenu, &OnBranchStyleMenuCommand, &palette);
        // The branch takes the style the drag began with: the one-sided arc only where the
        // palette's R-branch switch is in use and ticked, else the black dot, as a palette
        // without the switch (or with it shown but not in use) draws every branch.
        const bool oneSided =
            palette.m_bHasRBranch != 0 &&
            tarvo::duct::controls::IsChecked(palette.Item(tarvo::wiring::view_ids::kRBranch));
        // The message is sent, not posted, and needs the arc to be in the drag already. "T" also
        // flips the side held by the palette: RBTL becomes RBTR, any other symbol RBTL.
        drag.optionKeyword = oneSided ? L"T" : L"H";
        (void)host::Send(palette.Handle(), DRAGMSG_OPTION, 0, host::LParamFromPointer(&drag));
    } else if (kind == 2 || kind == 3) {
        // The text carries the part's id in decimal. Kind 2 gets a zero-length line at C and an
        // arc, kind 3 the arc alone, none of them drawn.
        const std::wstring text = host::Format(L"%s %llu", kind == 2 ? L"RB2" : L"RB3",
                                               static_cast<unsigned long long>(part.Bits()));
        if (kind == 2)
            Append(drag, Current(std::make_unique<host::Line>(c, c)), text, false);
        Append(drag, Current(std::make_unique<host::Arc>()), text, false);
    }
}
