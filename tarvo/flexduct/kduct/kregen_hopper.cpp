// The flexible-duct hopper as a role table over its definition.
#include "tarvo/flexduct/kduct/kregen_hopper.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>
#include <vector>

namespace {

using namespace tarvo::duct;
using host::Point3d;

// Reshapes a flow symbol inside its definition and hangs that work into the common redraw frame.
// The updater computes seven points, shifts and turns them as one body, and only then builds line
// and point roles from them for the refit. The redraw function supplies the updater and a
// parameter writer that share one reverse flag, which the updater settles before the writer
// records it. These two constants index the slots of the role table, so they must follow the order
// in which the slots are listed there.
constexpr std::size_t kHopperLines = 0;
constexpr std::size_t kHopperPorts = 1;
// Half the flow symbol's triangle height: forms 0 and 3 centre the triangle on the origin.
constexpr double kHalfTriangle = 69.282032303;

bool IsStemForm(int form)
{
    return form == 1 || form == 2 || form == 4 || form == 5;
}

}  // namespace

int KDuctCore_UpdateHopperBlockLines(host::BlockRecord& record, int formCode, int reverse,
                                     double outlineLength, double centringLength, double bendDeg,
                                     double directionDeg, Point3d& first, Point3d& second)
{
    const int form = formCode >= 0 && formCode <= 5 ? formCode : 0;
    // The frame multiplies the local ends by this same factor afterwards, so lengths given in
    // drawing units are divided by it here.
    const double factor = tarvo::duct::flex::KDuctEngine().displayFactor;
    if (factor != 0.0)
        outlineLength /= factor;
    const Point3d centre(0.0, 0.0, 0.0);
    (void)record.SetOrigin(centre);

    Point3d p1 = centre, p2 = centre, p3 = centre, p4 = centre, c = centre, d = centre, e = centre;
    KDuctCore_CalcSymbolPoints(form, reverse, 0.0, 0.0, outlineLength, centre, p1, p2, p3, p4, c, d,
                               e);
    const std::array<Point3d*, 7> points{&p1, &p2, &p3, &p4, &c, &d, &e};
    // For forms 0 and 3 the base ends up at x -69.28 and the apex at +69.28.
    double shift = -kHalfTriangle;
    if (IsStemForm(form)) {
        // With factor 2 and centring length 300, form 1 with reverse 0 shifts by -(300 / 2) / 2 =
        // -75; form 4, or form 1 with reverse 1, shifts by -150.
        const bool scaled = reverse == 0 && (form == 1 || form == 2) && factor != 0.0;
        shift = -(scaled ? centringLength / factor : centringLength) / 2.0;
    }
    for (Point3d* point : points)
        point->x += shift;
    if (IsStemForm(form)) {
        double bend = bendDeg;
        // Forms 4 and 5 lose one turn at most: 400 becomes 40, while -30 stays -30.
        if (form == 1 || form == 2)
            bend = KXComn_AngleAptitude(bend);
        else if (bend >= 360.0)
            bend -= 360.0;
        // A copy, not a reference: the loop rewrites p4 and c through the pointer array, and a
        // pivot that moved halfway would tear the symbol apart.
        const Point3d pivot = reverse == 1 ? p4 : c;
        for (Point3d* point : points)
            *point = tarvo::duct::flex::TurnedAbout(*point, pivot, bend);
    }
    // This turn comes after the bend because the bend's pivot is a point of the symbol not yet
    // turned, while this one goes about the origin.
    if (directionDeg != 0.0)
        for (Point3d* point : points)
            *point = tarvo::duct::flex::TurnedAbout(*point, centre, directionDeg);
    // Read after the last turn, and set before the refit, so the caller has both ends even when
    // the status is -1.
    first = IsStemForm(form) ? c : p1;
    second = p4;

    RoleTable table;
    table.parkPoint = centre;
    std::vector<Role> lines{plan::ByBlockLineRole(p2, p3), plan::ByBlockLineRole(p2, p4),
                            plan::ByBlockLineRole(p3, p4)};
    if (IsStemForm(form)) {
        lines.push_back(plan::ByBlockLineRole(p1, c));
        lines.push_back(plan::ByBlockLineRole(d, e));
    }
    // Reverse swaps just the order of the connection points; first and second go back to the
    // caller unswapped.
    table.slots = {{RoleKind::Line, std::move(lines)},
                   reverse == 1 ? plan::ConnectionSlot({second, first}, Missing::Create)
                                : plan::ConnectionSlot({first, second}, Missing::Create)};
    table.rules = {
        plan::RuleFor(RoleKind::Line, plan::kOffHideLayers, kHopperLines,
                      plan::kParkCollapsedWeightless),
        plan::RuleFor(RoleKind::Line, layer_class::kHide | layer_class::kRecover, plan::kNoSlot,
                      plan::kParkCollapsed),
        plan::RuleFor(RoleKind::Point, layer_class::kConnection, kHopperPorts,
                      plan::kParkCollapsed),
        plan::RuleFor(RoleKind::Point, layer_class::kHide, plan::kNoSlot, plan::kParkCollapsed),
    };
    return plan::DrawerStatus(RefitBlockRoles(record, table));
}

int KDuctCore_RedrawHopperBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                int reverse, const Point3d& position, double directionDeg,
                                Point3d& out1, Point3d& out2, int rebuildMode, int material,
                                int ptcg, int formCode, double outlineLength, double centringLength,
                                int hflg, double bendDeg, const Point3d* offset,
                                const int* linkKind)
{
    using namespace tarvo::duct::flex;
    // The updater rewrites this copy and the writer reads it, both through reference captures.
    // That works because the frame runs the updater first and finishes before this function
    // returns.
    int reve = reverse;
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        const KDuctEngineState& engine = KDuctEngine();
        KDuctCore_IsSizeSmaller(shape, engine.current.width, engine.current.height,
                                engine.current.diameter, engine.shown.width, engine.shown.height,
                                engine.shown.diameter, reve);
        return KDuctCore_UpdateHopperBlockLines(record, formCode, reve, outlineLength,
                                                centringLength, bendDeg, directionDeg, local[0],
                                                local[1]);
    };
    // The frame's rotation is ignored and directionDeg recorded instead: the direction is drawn
    // into the definition while the reference itself stays at 0.
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteStraightPara(record, shape, branchForm, whisker, reve, material,
                                          directionDeg, 0.0, 0.0, 0.0, ptcg, hflg, 0.0, 0.0, 0.0,
                                          0.0, overwrite);
    };
    Point3d at = position;
    if (offset != nullptr && linkKind != nullptr) {
        // With position x 100 and offset x 50, in place with link kind 1 gives 150, rebuild mode 1
        // with link kind 0 gives 50, and other pairings leave 100.
        const double sign = rebuildMode == 0 && *linkKind == 1   ? 1.0
                            : rebuildMode == 1 && *linkKind == 0 ? -1.0
                                                                 : 0.0;
        at = Point3d(at.x + sign * offset->x, at.y + sign * offset->y, at.z + sign * offset->z);
    }
    // Position and base are the same shifted point, so the outputs follow the offset too.
    RegenCall call;
    call.rebuild = rebuildMode;
    call.position = &at;
    call.base = &at;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return RunRegenFrame(reference, member, call, outputs);
}
