// The flexible-duct standing elbow as a role table over its block definition.
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"

#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/arm_symbol_roles.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <array>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace tarvo::duct;
using host::Point3d;

// The standing elbow is redrawn by listing the wanted lines, arcs and points as roles in block
// coordinates and refitting the entities the definition already holds. The updater computes each
// point already turned by the direction, then assigns roles by entity kind and layer. The redraw
// wraps it in callbacks for the shared frame, beside a rebuilder and the parameter writer. Roles
// are filled from existing entities only, so their order decides which are met when entities are
// few.
constexpr std::size_t kOutlineSlot = 0;
constexpr std::size_t kTickSlot = 1;
constexpr std::size_t kPortSlot = 2;
constexpr double kStandElbowRadius = 80.0;
constexpr double kArcStartDeg = 30.0;
constexpr double kArcEndDeg = 330.0;
// Reserved for the round form: the hide, recover and temporary layers.
constexpr unsigned kRoundDrawnLayers = layer_class::kDrawing | layer_class::kConnection;

}  // namespace

int KDuctCore_UpdateStandElbowBlockLines(host::BlockRecord& record, int shape, int branchForm,
                                         int whisker, int upDown, double directionDeg,
                                         Point3d& first, Point3d& second)
{
    const double arml = tarvo::duct::flex::RegenArmLength();
    const bool rectangular = shape != 0;
    // Only the value 1 closes the box; any other value draws the open form.
    const bool closed = upDown == 1;
    // The turn goes into the coordinates themselves, not into the reference's rotation. At 90
    // degrees, (80, 0) becomes (0, 80).
    const auto at = [&](double x, double y) {
        return tarvo::duct::flex::TurnedAbout(Point3d(x, y, 0.0), Point3d(0.0, 0.0, 0.0),
                                              directionDeg);
    };
    const Point3d centre(0.0, 0.0, 0.0);
    const Point3d armEnd = at(arml, 0.0);
    first = centre;
    second = armEnd;

    RoleTable table;
    table.slots.resize(3);
    for (RoleSlot& slot : table.slots)
        slot.missing = Missing::Leave;
    table.slots[kOutlineSlot].kind = RoleKind::Line;
    table.slots[kTickSlot].kind = RoleKind::Line;
    std::vector<Role>& outline = table.slots[kOutlineSlot].roles;
    std::wstring armLayer;
    if (rectangular) {
        // Closed, the right side runs in one line from 100 to -100. Open, it stops at 50 and a
        // further line covers -100 to -50, leaving a gap 100 wide, centred on the arm.
        const double opening = closed ? -100.0 : 50.0;
        outline.push_back(plan::ByBlockLineRole(at(-100, 100), at(100, 100)));
        outline.push_back(plan::ByBlockLineRole(at(-100, 100), at(-100, -100)));
        outline.push_back(plan::ByBlockLineRole(at(100, 100), at(100, opening)));
        if (!closed)
            outline.push_back(plan::ByBlockLineRole(at(100, -100), at(100, -50)));
        outline.push_back(plan::ByBlockLineRole(at(-100, -100), at(100, -100)));
        outline.push_back(plan::ByBlockLineRole(at(closed ? 100.0 : 0.0, 0), armEnd));
    } else {
        if (branchForm == 0) {
            // The layer is read before the refit changes any entity, and it is given to the arm
            // line alone.
            armLayer = flex::CurrentLayerOf(record);
            outline.push_back(
                plan::ByBlockLineRole(at(closed ? kStandElbowRadius : 0.0, 0), armEnd, armLayer));
        }
        if (!closed) {
            const double rad = std::numbers::pi / 180.0;
            // For direction 90 the start is 120 and the end 420, brought back to 60. The arc then
            // leaves open the 60 degrees between 60 and 120, centred on the arm.
            Role arc = plan::RoleOf(RoleGeometry::Arc(centre, kStandElbowRadius,
                                                      kxcomn::OnceBelowFullTurn(directionDeg + kArcStartDeg) * rad,
                                                      kxcomn::OnceBelowFullTurn(directionDeg + kArcEndDeg) * rad),
                                    Appearance::ByBlock);
            // Every such arc is set to the same outline: one role per arc met.
            std::vector<Role> arcs(record.EntityIds().size(), arc);
            // This slot is appended as the fourth, so its push must come before the rule that
            // takes its index from the table's size. The entity count is an upper bound for the
            // arcs, so there are enough roles.
            table.slots.push_back({RoleKind::Arc, std::move(arcs), Missing::Leave});
            table.rules.push_back(
                {RoleKind::Arc, kRoundDrawnLayers, {table.slots.size() - 1}, plan::kLeaveSurplus});
        }
    }
    // Without whiskers the slot stays empty, and a tick line left from an earlier drawing counts
    // as surplus and is erased.
    if (whisker != 0)
        table.slots[kTickSlot].roles = plan::EndTickRoles(true, directionDeg, armEnd);
    table.slots[kPortSlot] = plan::ConnectionSlot({armEnd, centre}, Missing::Leave);
    // Outline roles are listed ahead of the tick. The two shapes differ in the layers they draw
    // from, which keeps reserved lines out of both the refit and the erasing.
    table.rules.push_back({RoleKind::Line,
                           rectangular ? plan::kOffHideLayers : kRoundDrawnLayers,
                           {kOutlineSlot, kTickSlot},
                           plan::kEraseSurplus});
    table.rules.push_back(
        {RoleKind::Point, layer_class::kConnection, {kPortSlot}, plan::kLeaveSurplus});

    // The tick slot's index goes along so that the whisker refit knows which lines are ticks. Any
    // non-zero status is reported as -1.
    return flex::RefitWithWhiskers(record, table, kTickSlot).status != 0 ? -1 : 0;
}

// Supplies both an in-place updater and a rebuilder; the rebuild value passed in the call selects
// between them.
int KDuctCore_RedrawStandElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                    int upDown, int material, double directionDeg, Point3d& out1,
                                    Point3d& out2, int rebuild, int secondFlag)
{
    using namespace tarvo::duct::flex;
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_UpdateStandElbowBlockLines(record, shape, branchForm, whisker, upDown,
                                                    directionDeg, local[0], local[1]);
    };
    // Unlike the updater, the rebuilder also receives the rotation by reference, so it can set the
    // angle the frame applies.
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        return KDuctCore_RebuildStandElbowBlock(record, shape, branchForm, whisker, upDown,
                                                material, directionDeg, secondFlag, local,
                                                rotationDeg);
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteElbowPara(record, shape, branchForm, whisker, material, upDown,
                                       secondFlag, directionDeg, 0.0, 0.0, 0.0, overwrite);
    };
    // No position is set here, unlike for the vertical duct, so the reference's own position is
    // used.
    RegenCall call;
    call.rebuild = rebuild;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return RunRegenFrame(reference, member, call, outputs);
}
