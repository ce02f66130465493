// Incline elbow updaters as role tables over the riser elbow points, and their redraw functions.
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::Role;
using tarvo::duct::RoleGeometry;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleTable;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;
namespace flex = tarvo::duct::flex;

// Redraws the two incline elbows, falling and rising, by describing the wanted drawing as a role
// table and letting the refit match existing entities to it. Both updaters take the elbow's points
// from the plan geometry, start from one common table with the slots numbered here, then add their
// own lines, arcs and rules. A single redraw routine picks the falling or rising updater,
// rebuilder, angle rule and writer by one flag and runs them in the frame. The four entry points
// only gather arguments for it, two of them deriving the arm angle from points first. New slots
// belong before the last enumerator, which sizes the table.
enum InclineSlot : std::size_t {
    kInclineOutline,
    kInclineHidden,
    kInclineTick,
    kInclineArc,
    kInclinePorts,
    kInclineSlots
};

constexpr unsigned kHideRecoverShelter =
    layer_class::kHide | layer_class::kRecover | layer_class::kShelter;
constexpr unsigned kDrawingOrConnectionLayers = layer_class::kDrawing | layer_class::kConnection;

// A connection point an existing one is moved to, and where a missing one is made instead.
Role PortRole(const Point3d& reused, const Point3d& created)
{
    Role role = plan::ConnectionPointRole(reused);
    // The point is captured by value because this runs during the refit, long after the references
    // passed in, one of them to a temporary, may have ended.
    role.make = [created] {
        auto point = std::make_unique<host::PointEntity>(created);
        tarvo::duct::PutOnLayer(*point, KXCONECT_LAYER);
        return std::unique_ptr<host::Entity>(std::move(point));
    };
    return role;
}

std::vector<Role> HiddenRoles(const std::vector<plan::PlanSegment>& edges)
{
    return plan::LineRoles(edges, Appearance::Hidden);
}

RoleTable InclineTable(int whisker, double armDeg, const Point3d& start, const Point3d& end)
{
    RoleTable table;
    // Sized before any slot is touched, since the enumerators are used as direct indexes. Only the
    // arc and port slots are given a kind here; the other three keep the slot type's default.
    table.slots.resize(kInclineSlots);
    table.slots[kInclineArc].kind = RoleKind::Arc;
    table.slots[kInclinePorts].kind = RoleKind::Point;
    table.slots[kInclineTick].roles = flex::WhiskerRoles(whisker, {{armDeg, end}});
    // The two orders are opposite on purpose of the roles: an existing pair is moved to end, then
    // start, while a pair made from nothing stands at start, then end. Either way both ends are
    // covered.
    table.slots[kInclinePorts].roles = {PortRole(end, start), PortRole(start, end)};
    return table;
}

double BendLeg90()
{
    return KDuctCore_CalcBendLegLength(flex::KDuctEngine().bendRadius, 180.0, 90.0);
}

int ReturnEnds(int status, const Point3d& e, const Point3d& f, Point3d& end1, Point3d& end2)
{
    // On failure the outputs keep what the caller had. In the frame that is (0,0,0), so after a
    // failed refit both world ends fall on the corner.
    if (status != 0)
        return -1;
    end1 = e;
    end2 = f;
    return 0;
}

}  // namespace

int KDuctCore_UpdateInclineDownElbowBlockArms(host::BlockRecord& record, int shape,
                                              int /*branchForm*/, int whisker, double armDeg,
                                              Point3d& end1, Point3d& end2, const void* /*unused*/,
                                              const wchar_t* layer)
{
    const bool rectangular = shape != 0;
    // Only a rectangular shape asks for the symbol length, and with it the stored default of 200;
    // a round one takes its arm from the engine's bend radius, so changing the symbol length does
    // not move its arm end.
    const plan::RiserDownElbowShape points = plan::RiserDownElbowPoints(
        rectangular, armDeg, rectangular ? flex::RegenArmLength() : BendLeg90());
    // These refer into points, which has to live until the ends are handed back at the bottom.
    const Point3d& e = points.riserEdge;
    const Point3d& f = points.armEnd;
    RoleTable table = InclineTable(whisker, armDeg, e, f);
    // The corner is where the second existing point goes; a missing one is made at F.
    table.slots[kInclinePorts].roles = {PortRole(f, e), PortRole(Point3d(), f)};
    // The role starts on the record's current layer. A non-empty layer argument then replaces only
    // the way a missing line is made, leaving the rest of the role as it was.
    Role arm = plan::ByBlockLineRole(e, f, flex::CurrentLayerOf(record));
    if (layer != nullptr && *layer != L'\0')
        arm.make = [e, f, name = std::wstring(layer)] {
            // This stands in for the role's own maker, so the layer, weight, colour and linetype
            // all have to be set here.
            auto line = std::make_unique<host::Line>(e, f);
            tarvo::duct::PutOnLayer(*line, name);
            (void)line->SetLineWeight(host::LineWeight::ByBlock);
            (void)line->SetColorIndex(0);
            (void)line->SetLinetype(L"ByBlock");
            return std::unique_ptr<host::Entity>(std::move(line));
        };
    table.slots[kInclineOutline].roles = {arm};
    table.slots[kInclineHidden].roles =
        HiddenRoles(std::vector<plan::PlanSegment>(points.hidden.begin(), points.hidden.end()));
    // The falling elbow is drawn with lines alone. The arc, ellipse and circle rules therefore
    // name no slot, and such entities found under them count as surplus, each kind with its own
    // parking mode.
    table.rules = {
        {RoleKind::Line,
         kDrawingOrConnectionLayers,
         {kInclineOutline, kInclineHidden, kInclineTick},
         plan::kParkCollapsedWeightless},
        {RoleKind::Line, kHideRecoverShelter, {kInclineHidden}, plan::kParkCollapsed},
        plan::RuleFor(RoleKind::Arc, layer_class::kAny, plan::kNoSlot, plan::kParkWeightless),
        plan::RuleFor(RoleKind::Ellipse, plan::kOffHideLayers, plan::kNoSlot, plan::kParkAsItIs),
        plan::RuleFor(RoleKind::Circle, plan::kOffHideLayers, plan::kNoSlot, plan::kParkAsItIs),
    };
    // Must follow the assignment to table.rules, which would otherwise wipe out the connection
    // point rules added here.
    plan::AddConnectionPointRules(table, kInclinePorts);
    return ReturnEnds(flex::RefitWithWhiskers(record, table, kInclineTick).status, e, f, end1,
                      end2);
}

int KDuctCore_UpdateInclineUpElbowBlockArms(host::BlockRecord& record, int shape,
                                            int /*branchForm*/, int whisker, double armDeg,
                                            Point3d& end1, Point3d& end2)
{
    const bool rectangular = shape != 0;
    const plan::RiserUpElbowShape points = plan::RiserUpElbowPoints(
        rectangular, armDeg, rectangular ? flex::RegenArmLength() : BendLeg90());
    // The rising elbow's first end is the corner itself, where the falling one starts at the
    // riser's edge.
    const Point3d e;
    const Point3d& f = points.armEnd;
    RoleTable table = InclineTable(whisker, armDeg, e, f);
    // Both shapes can meet a definition drawn earlier as the other one, so each branch also has
    // rules for kinds it does not draw: the rectangular rules park arcs, and the round rules
    // collapse hide and recover lines.
    if (rectangular) {
        table.slots[kInclineOutline].roles = plan::LineRoles(points.drawn, Appearance::ByBlock);
        table.slots[kInclineHidden].roles = HiddenRoles(points.hidden);
        table.rules = {
            {RoleKind::Line, kHideRecoverShelter, {kInclineHidden}, plan::kParkCollapsed},
            {RoleKind::Line,
             kDrawingOrConnectionLayers,
             {kInclineOutline, kInclineHidden, kInclineTick},
             plan::kParkWeightless},
            plan::RuleFor(RoleKind::Arc, layer_class::kAny, plan::kNoSlot, plan::kParkWeightless),
        };
    } else {
        // A round elbow is one arm line plus one section arc. Its hidden slot stays empty, which
        // is why the line rules of this branch do not name it.
        table.slots[kInclineOutline].roles = {
            plan::ByBlockLineRole(e, f, flex::CurrentLayerOf(record))};
        table.slots[kInclineArc].roles = {plan::SectionArcRole(points.arc)};
        table.rules = {
            {RoleKind::Line, layer_class::kHide | layer_class::kRecover, {}, plan::kParkCollapsed},
            {RoleKind::Line,
             plan::kOffHideLayers,
             {kInclineOutline, kInclineTick},
             plan::kParkWeightless},
            plan::RuleFor(RoleKind::Arc, layer_class::kHide | layer_class::kRecover, plan::kNoSlot,
                          plan::kParkCollapsed),
            plan::RuleFor(RoleKind::Arc, plan::kOffHideLayers, kInclineArc, plan::kLeaveSurplus),
            plan::RuleFor(RoleKind::Ellipse, layer_class::kAny, plan::kNoSlot, plan::kParkAsItIs),
        };
    }
    // Shared by both branches, and placed after them because each assigns table.rules as a whole.
    plan::AddConnectionPointRules(table, kInclinePorts);
    return ReturnEnds(flex::RefitWithWhiskers(record, table, kInclineTick).status, e, f, end1,
                      end2);
}

namespace {

// Filled by position in the entry points, so a field added or moved among the neighbouring ints
// would shift the values without a compile error. The corner is a reference and the frame gets its
// address, so the caller's point must outlive the call.
struct InclineCall {
    bool down;
    int shape, branchForm, whisker;
    const Point3d& corner;
    double armDeg;
    int rebuild, material, upDown, swhType, side;
};

int RedrawIncline(host::Entity* reference, const InclineCall& c, Point3d& out1, Point3d& out2)
{
    flex::RegenMember member;
    // The workers capture by reference, which holds because the frame runs them before this
    // function returns.
    member.update = [&](host::BlockRecord& record, const host::BlockReference& ref,
                        std::span<Point3d> local) {
        if (!c.down)
            return KDuctCore_UpdateInclineUpElbowBlockArms(record, c.shape, c.branchForm, c.whisker,
                                                           c.armDeg, local[0], local[1]);
        // The falling arm line, when it has to be created, goes on the reference's own layer. The
        // string is a local that lives through the call taking its c_str().
        const std::wstring layer = plan::ReferenceLayerName(ref);
        return KDuctCore_UpdateInclineDownElbowBlockArms(record, c.shape, c.branchForm, c.whisker,
                                                         c.armDeg, local[0], local[1], nullptr,
                                                         layer.c_str());
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        // Both rebuilders, like both writers below, are picked by a conditional expression and
        // called with one argument list, so their signatures have to stay identical.
        const auto rebuilder =
            c.down ? KDuctCore_RebuildInclineDownElbowBlock : KDuctCore_RebuildInclineElbowBlock;
        return rebuilder(record, c.shape, c.branchForm, c.whisker, c.material, c.upDown, c.armDeg,
                         local, rotationDeg, c.swhType, c.side);
    };
    member.write = [&](host::ObjectId record, double /*rotationDeg*/, int overwrite) {
        // The list records the incline angle rule's value; the reference itself turns by 0.
        const int rise = flex::KDuctEngine().riseFlag;
        double angleDeg = c.down ? KDuctCore_GetInclineDownAngle(c.shape, c.upDown, c.armDeg, rise)
                                 : KDuctCore_GetInclineUpAngle(c.shape, c.upDown, c.armDeg, rise);
        const auto writer =
            c.down ? KDuctCore_WriteInclineDownElbowPara : KDuctCore_WriteInclineUpElbowPara;
        (void)writer(record, c.shape, c.branchForm, c.whisker, c.material, c.upDown, c.armDeg, 0.0,
                     0.0, angleDeg, c.swhType, overwrite, c.side);
    };
    // Unlike a member left at the default, which replaces items in place, this one has its
    // parameter list emptied and written afresh at each redraw.
    member.overwrite = flex::kFreshList;
    flex::RegenCall call;
    call.rebuild = c.rebuild;
    // The reference is moved to the corner and the ends are measured from it: in place with factor
    // 2, a local end at (200, 0) and corner (1000, 500) give (1400, 500). On the rebuild path the
    // same end gives (1200, 500).
    call.position = &c.corner;
    call.base = &c.corner;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return flex::RunRegenFrame(reference, member, call, outputs);
}

}  // namespace

// The leading true selects the falling variant of updater, rebuilder, angle rule and writer
// together, so the four cannot be mixed. The status is the frame's: a failing worker does not show
// in it.
int KDuctCore_RedrawInclineDownElbowBlock(host::Entity* reference, int /*unused*/, int shape,
                                          int branchForm, int whisker, const Point3d& corner,
                                          double armDeg, Point3d& out1, Point3d& out2, int rebuild,
                                          int material, int upDown, int swhType, int side)
{
    return RedrawIncline(reference,
                         {true, shape, branchForm, whisker, corner, armDeg, rebuild, material,
                          upDown, swhType, side},
                         out1, out2);
}

int KDuctCore_RedrawInclineUpElbowBlock(host::Entity* reference, int /*unused*/, int shape,
                                        int branchForm, int whisker, const Point3d& corner,
                                        double armDeg, Point3d& out1, Point3d& out2, int rebuild,
                                        int material, int upDown, int swhType, int side)
{
    return RedrawIncline(reference,
                         {false, shape, branchForm, whisker, corner, armDeg, rebuild, material,
                          upDown, swhType, side},
                         out1, out2);
}

void KDuctCore_RedrawInclineDownElbowAtPoints(host::Entity* reference, int /*unused*/, int shape,
                                              int branchForm, int whisker, int upDown,
                                              const Point3d& arm1, const Point3d& corner,
                                              const Point3d& arm2, Point3d& out1, Point3d& out2,
                                              int rebuild, int material, int swhType, int side)
{
    // Rising or falling, the elbow's arm is the other arm point.
    const Point3d copy = corner;
    (void)RedrawIncline(reference,
                        {true, shape, branchForm, whisker, copy,
                         RootComn_Get2PointAngle(upDown != 0 ? arm2 : arm1, copy), rebuild,
                         material, upDown, swhType, side},
                        out1, out2);
}

// The choice of arm mirrors the falling entry: with upDown not 0 this one follows arm1 and the
// falling one arm2, and with 0 they swap. One upDown value thus gives the two elbows different
// arms.
void KDuctCore_RedrawInclineUpElbowAtPoints(host::Entity* reference, int /*unused*/, int shape,
                                            int branchForm, int whisker, int upDown,
                                            const Point3d& arm1, const Point3d& corner,
                                            const Point3d& arm2, Point3d& out1, Point3d& out2,
                                            int rebuild, int material, int swhType, int side)
{
    // The angle, the reference's position and the base of the ends are all taken from this one
    // copy, which lives until the redraw is done.
    const Point3d copy = corner;
    (void)RedrawIncline(reference,
                        {false, shape, branchForm, whisker, copy,
                         RootComn_Get2PointAngle(upDown != 0 ? arm1 : arm2, copy), rebuild,
                         material, upDown, swhType, side},
                        out1, out2);
}
