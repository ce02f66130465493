// The flexible-duct incline elbow at a riser as a role table over its definition.
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

using namespace tarvo::duct;
using host::Point3d;
namespace flex = tarvo::duct::flex;

constexpr std::size_t kRiserOutlineSlot = 0;
constexpr std::size_t kRiserTickSlot = 1;
constexpr std::size_t kRiserHiddenSlot = 2;
constexpr std::size_t kRiserPortSlot = 3;
constexpr double kRoundSectionRadius = 80.0;
constexpr double kParkedArcRadius = 0.01;

// The arcs before the walk: rectangular ones keep their shape and go to "_KX_TEMP" with weight 0
// (the refit's rule); round downward ones only take radius 80; round upward ones off the hide
// and recover layers shrink to radius 0.01 at the corner on "_KX_TEMP" (those on them the
// refit collapses).
void TouchRoundArcs(host::BlockRecord& record, bool down)
{
    for (const host::ObjectId id : record.EntityIds()) {
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc)
            continue;
        if (down) {
            (void)arc->SetRadius(kRoundSectionRadius);
            continue;
        }
        // Arcs on these layers are passed over because the updater adds a table rule for them in
        // the upward case; the two halves of the work have to change together.
        if ((LayerClassOf(arc->Layer()) & (layer_class::kHide | layer_class::kRecover)) != 0)
            continue;
        (void)arc->SetCenter(Point3d(0.0, 0.0, 0.0));
        (void)arc->SetRadius(kParkedArcRadius);
        PutOnLayer(*arc, KXSHELTER_LAYER);
    }
}

}  // namespace

int KRegenInclineRiserMode(double armDeg)
{
    const flex::KDuctEngineState& engine = flex::KDuctEngine();
    // Both angles are rounded before the subtraction, so the exact comparisons below work on whole
    // numbers. An arm at 89.6 against a route start of 270 becomes |90 - 270| = 180 and gives 2;
    // the absolute value makes the order of the two irrelevant.
    const double difference = std::fmod(
        std::fabs(KxComn_C4O5I(armDeg) - KxComn_C4O5I(engine.routeStartDirectionDeg)), 360.0);
    if (difference == 0.0 || difference == 180.0)
        return 2;
    // Reached only when the arm leaves the route's line: direction outranks size. Shown 400 x 200
    // against current 400 x 200 gives 0, while 400 x 250 shown gives 1, as one differing side is
    // enough.
    return engine.shown.width == engine.current.width &&
                   engine.shown.height == engine.current.height
               ? 0
               : 1;
}

int KDuctCore_UpdateInclineElbowBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                          int whisker, int down, double armDeg, Point3d& end1,
                                          Point3d& end2, const void* /*unused*/)
{
    const flex::KDuctEngineState& engine = flex::KDuctEngine();
    const bool rectangular = shape != 0;
    const bool isDown = down != 0;
    const double arml = engine.symbolLength;
    const double bendLeg = KDuctCore_CalcBendLegLength(engine.bendRadius, 180.0, 90.0);
    // Everything is laid out along the x axis and turned here about the corner. The direction
    // therefore sits inside the definition, and the reference must stay at rotation 0 after an
    // in-place update or the turn would count twice.
    const auto at = [&](double x, double y) {
        return flex::TurnedAbout(Point3d(x, y, 0.0), Point3d(0.0, 0.0, 0.0), armDeg);
    };

    const double startX = isDown ? (rectangular ? 100.0 : kRoundSectionRadius) : 0.0;
    const Point3d corner(0.0, 0.0, 0.0);
    const Point3d s = at(startX, 0.0);
    // The arm end is measured from the corner, not from startX: with ARML 300 the rectangular
    // downward line runs from 100 to 300 and is 200 long, the upward one runs from 0 to 300.
    const Point3d f = at(rectangular ? arml : bendLeg, 0.0);
    // The hidden band: from a quarter of the reach to the reach, 20 wide.
    int nearX = 0;
    int farX = 0;
    if (rectangular) {
        // Integer arithmetic: a shown 250 x 130 with ARML 300.7 gives nearX 130 / 4 = 32 and farX
        // max(250, 130, 300) = 300. The quarter is taken of the smaller side here, but of the
        // whole reach in the round case.
        nearX = std::min(engine.shown.width, engine.shown.height) / 4;
        farX = std::max({engine.shown.width, engine.shown.height, static_cast<int>(arml)});
    } else {
        const int reach = std::max(engine.shown.diameter, static_cast<int>(bendLeg));
        nearX = reach / 4;
        farX = reach;
    }
    const Point3d t1 = at(startX + nearX, 10.0), t2 = at(startX + farX, 10.0);
    const Point3d t3 = at(startX + nearX, -10.0), t4 = at(startX + farX, -10.0);

    RoleTable table;
    table.parkPoint = corner;
    table.slots.resize(4);
    for (RoleSlot& slot : table.slots)
        slot.missing = Missing::Leave;
    table.slots[kRiserOutlineSlot].kind = RoleKind::Line;
    // This reference points into table.slots and is used again after the refit, so slots must not
    // be resized from here on.
    std::vector<Role>& outline = table.slots[kRiserOutlineSlot].roles;
    if (rectangular) {
        if (isDown) {
            const Point3d k1 = at(-100, 100), k2 = at(100, 100), k3 = at(-100, -100),
                          k4 = at(100, -100);
            outline = {plan::ByBlockLineRole(k1, k2), plan::ByBlockLineRole(k1, k3),
                       plan::ByBlockLineRole(k2, k4), plan::ByBlockLineRole(k3, k4)};
        }
        outline.push_back(plan::ByBlockLineRole(s, f));
        // A zero-length line at the corner takes up one more existing line. It has to stay the
        // last role, since the weight step after the refit finds it by outline.size() - 1: index 5
        // for the downward elbow (four box edges, arm line, this one), index 1 for the upward.
        outline.push_back(
            plan::RoleOf(RoleGeometry::Line(corner, corner), Appearance::ByBlock, KXSHELTER_LAYER));
    } else if (branchForm == 0) {
        outline.push_back(plan::ByBlockLineRole(s, f, flex::CurrentLayerOf(record)));
    }
    table.slots[kRiserTickSlot] = {RoleKind::Line, flex::WhiskerRoles(whisker, {{armDeg, f}}),
                                   Missing::Leave};
    // The segments form a closed outline t1, t2, t4, t3, s: a strip 20 wide whose near end tapers
    // to a point at the arm start.
    table.slots[kRiserHiddenSlot] = {
        RoleKind::Line,
        plan::LineRoles(
            std::vector<plan::PlanSegment>{{t1, t2}, {t2, t4}, {t4, t3}, {t3, s}, {s, t1}},
            Appearance::Hidden),
        Missing::Leave};
    // The connection points take the arm end first, the reverse of end1 and end2, so the two
    // orders must not be matched by index.
    table.slots[kRiserPortSlot] = plan::ConnectionSlot({f, corner}, Missing::Leave);

    // Lines on the recover layer are claimed by the hidden band only when rectangular; drawn
    // leaves that class out in both shapes, so for round elbows neither line rule takes them.
    const unsigned hidden =
        rectangular ? layer_class::kHide | layer_class::kRecover : layer_class::kHide;
    const unsigned drawn = layer_class::kAny & ~(layer_class::kHide | layer_class::kRecover);
    table.rules = {
        {RoleKind::Line, hidden, {kRiserHiddenSlot}, plan::kParkCollapsed},
        {RoleKind::Line,
         drawn,
         {kRiserOutlineSlot, kRiserTickSlot},
         plan::kParkCollapsedWeightless},
        plan::RuleFor(RoleKind::Point, layer_class::kConnection, kRiserPortSlot,
                      plan::kLeaveSurplus),
        plan::RuleFor(RoleKind::Point, layer_class::kHide, plan::kNoSlot, plan::kParkCollapsed),
    };
    if (rectangular) {
        table.rules.push_back(
            plan::RuleFor(RoleKind::Arc, layer_class::kAny, plan::kNoSlot, plan::kParkWeightless));
        table.rules.push_back(plan::RuleFor(RoleKind::Circle, layer_class::kAny, plan::kNoSlot,
                                            plan::kParkWeightless));
    } else {
        // The arcs are edited directly, outside the table, and before the refit goes over the
        // record. The downward elbow gets no arc rule at all, so its arcs keep the radius set
        // here.
        TouchRoundArcs(record, isDown);
        if (!isDown)
            table.rules.push_back(plan::RuleFor(RoleKind::Arc,
                                                layer_class::kHide | layer_class::kRecover,
                                                plan::kNoSlot, plan::kParkCollapsed));
    }

    const RefitResult refit = flex::RefitWithWhiskers(record, table, kRiserTickSlot);
    if (refit.status != 0)
        return -1;
    // The hidden band keeps the line type of the block; the parked outline slot weighs nothing.
    for (const host::ObjectId id : refit.slotIds[kRiserHiddenSlot])
        if (auto line = host::OpenForWrite<host::Entity>(id))
            (void)line->SetLinetype(L"ByBlock");
    // Only the rectangular outline ends in the parked line; for round elbows the last role would
    // be the arm line, or the slot would be empty and size() - 1 would wrap round.
    if (rectangular)
        if (auto parked = host::OpenForWrite<host::Entity>(
                plan::SlotEntity(refit, kRiserOutlineSlot, outline.size() - 1)))
            (void)parked->SetLineWeight(host::LineWeight::W000);
    end1 = corner;
    end2 = f;
    return 0;
}

int KDuctCore_RedrawInclineElbowBlock(host::Entity* reference, int /*unused1*/, int shape,
                                      int branchForm, int whisker, int down, int /*unused2*/,
                                      const Point3d& /*unused3*/, double armDeg, Point3d& out1,
                                      Point3d& out2, int rebuild, int material)
{
    const double direction = flex::WholeDegreesInTurn(armDeg);
    // The mode is worked out once, from the rounded direction, and shared by rebuild and write, so
    // the rebuilt elbow and its parameter list get the same value.
    const int mode = KRegenInclineRiserMode(direction);
    flex::RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_UpdateInclineElbowBlockArms(record, shape, branchForm, whisker, down,
                                                     direction, local[0], local[1], nullptr);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        // The riser mode goes where the route's incline elbows pass their SWHTYPE value.
        return down != 0 ? KDuctCore_RebuildInclineDownElbowBlock(
                               record, shape, branchForm, whisker, material, down, direction, local,
                               rotationDeg, mode, 0)
                         : KDuctCore_RebuildInclineElbowBlock(record, shape, branchForm, whisker,
                                                              material, 0, direction, local,
                                                              rotationDeg, mode, 0);
    };
    member.write = [&](host::ObjectId record, double rotationDeg, int overwrite) {
        double written = rotationDeg;
        if (down != 0)
            (void)KDuctCore_WriteInclineDownElbowPara(record, shape, branchForm, whisker, material,
                                                      down, direction, 0.0, 0.0, written, mode,
                                                      overwrite, 0);
        else
            (void)KDuctCore_WriteInclineUpElbowPara(record, shape, branchForm, whisker, material, 0,
                                                    direction, 0.0, 0.0, written, mode, overwrite,
                                                    0);
    };
    member.overwrite = flex::kFreshList;
    // Position and base are left unset, which keeps the reference where it stands; the point the
    // caller passes is not read.
    flex::RegenCall call;
    call.rebuild = rebuild;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return flex::RunRegenFrame(reference, member, call, outputs);
}
