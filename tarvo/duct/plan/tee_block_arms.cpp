// The tee's single-line symbol as a role table over its block definition.
#include "tarvo/duct/plan/tee_block_arms.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/plan/arm_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/symbols/fitting_primitives.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

constexpr int kNoArm = 0;
constexpr int kParkedArm = -1;

enum TeeSlot : std::size_t {
    kTeeArcs,
    kTeeArms,
    kTeeSpareArms,
    kTeeTicks,
    kTeeSpareTicks,
    kTeePorts,
    kTeeSlotCount
};

struct Counts {
    std::size_t lines = 0, arcs = 0, ticks = 0;
};

bool IsSplitArrangement(int k) { return k >= 4 && k <= 6; }

Counts CountsFor(int shapeCode, bool whisker, bool offset, int k)
{
    const std::size_t ticks = whisker ? 3 : 0;
    // Without offsets and ticks a split tee of any code but 0 is its two arcs alone.
    const bool arcsAlone = shapeCode != 0 && !offset && !whisker && IsSplitArrangement(k);
    if (shapeCode == 0)
        return {3, 0, ticks};
    if (arcsAlone)
        return {0, 2, 0};
    if (shapeCode == 2)
        return {3, 0, 0};
    return offset ? Counts{3, 0, ticks} : Counts{2, 1, ticks};
}

// The arms (1-based) the arcs join, by arrangement.
std::array<std::pair<int, int>, 2> ArcPairs(int k)
{
    switch (k) {
        case 1: return {{{1, 2}, {0, 0}}};
        case 2: return {{{2, 3}, {0, 0}}};
        case 3: return {{{1, 3}, {0, 0}}};
        case 4: return {{{1, 3}, {2, 3}}};
        case 5: return {{{2, 1}, {3, 1}}};
        case 6: return {{{1, 2}, {3, 2}}};
        default: return {{{0, 0}, {0, 0}}};
    }
}

// The arm the line-th arm line draws for a shape code other than 0 and 2; kNoArm when the entry
// names none for the partner code, kParkedArm for a split tee.
int OtherShapeArm(int k, int p, int line)
{
    if (IsSplitArrangement(k))
        return kParkedArm;
    switch (line) {
        case 0:
            if (k == 1) return p == 3 ? 1 : p == 2 ? 2 : kNoArm;
            if (k == 2) return p == 1 ? 2 : p == 3 ? 3 : kNoArm;
            if (k == 3) return p == 1 ? 1 : p == 2 ? 3 : kNoArm;
            return kNoArm;
        case 1:
            return k == 1 ? 3 : k == 2 ? 1 : k == 3 ? 2 : kNoArm;
        default:
            if (k == 1) return p == 3 ? 2 : p == 2 ? 1 : kNoArm;
            if (k == 2) return p == 3 ? 2 : p == 1 ? 3 : kNoArm;
            if (k == 3) return p == 2 ? 1 : p == 1 ? 3 : kNoArm;
            return kNoArm;
    }
}

// The arm order of the connection points of a split tee with offsets to a side; the order the
// walk gives reused points is taken for created ones too, so a block keeps its order however
// many of its points it already had.
std::array<int, 3> PortOrder(int k, int offsetSide)
{
    if (offsetSide == 1 || offsetSide == 2) {
        if (k == 4) return {3, 2, 1};
        if (k == 5) return {1, 3, 2};
        if (k == 6) return {2, 1, 3};
    }
    return {1, 2, 3};
}

std::wstring CurrentLayerName(const host::BlockRecord& record)
{
    const host::Database* db = record.GetDatabase();
    return db != nullptr ? LayerNameOf(db->CurrentLayer()) : std::wstring();
}

// The points of the tee: arm ends E, offset ends F and their directions D.
struct TeePoints {
    host::Point3d base;
    std::array<double, 3> dir{};      // a(i)
    std::array<host::Point3d, 3> end;  // E(i)
    std::array<host::Point3d, 3> far;  // F(i), E(i) without an offset
    std::array<double, 3> farDir{};   // D(i), a(i) without an offset
    bool offset = false;
    int k = 0, p = 0;
};

TeePoints ComputePoints(const TeeArmsRequest& request)
{
    TeePoints t;
    t.base = request.base != nullptr ? *request.base : host::Point3d();
    host::Point3d ends[3];
    const double* a = request.armDeg;
    (void)DuctCore_GetArmGapAngles(t.base, &a[0], &a[1], &a[2], t.k, t.p, ends, request.gapMode);
    if (request.armLength != 0.0) {
        for (int i = 0; i < 3; ++i) {
            RootComn_PointRotation2(t.base, request.armLength, a[i], ends[i]);
            ends[i].z = t.base.z;
        }
    }
    const double scale = request.blockScale != 0.0 ? request.blockScale : 1.0;
    const bool sided = request.offsetSide == 1 || request.offsetSide == 2;
    std::array<double, 3> offsets{};
    for (int i = 0; i < 3; ++i)
        offsets[i] = sided ? request.offsets[i] / scale : 0.0;
    if (request.mirror && KxComn_C4O5I(a[0]) == KxComn_C4O5I(request.mirrorAngleDeg)) {
        const double first = offsets[0];
        offsets[0] = -offsets[1];
        offsets[1] = -first;
    }
    for (int i = 0; i < 3; ++i) {
        t.dir[i] = a[i];
        t.end[i] = ends[i];
        t.far[i] = ends[i];
        t.farDir[i] = a[i];
        const double o = offsets[i];
        if (o == 0.0)
            continue;
        // Arms 1 and 3 turn the other way from arm 2; side 2 turns all three over.
        const double turn = (i == 1) == (request.offsetSide == 1) ? 90.0 : -90.0;
        RootComn_PointRotation2(ends[i], o, a[i] + turn, t.far[i]);
        t.far[i].z = 0.0;
        t.farDir[i] = RootComn_Get2PointAngle(t.far[i], t.base);
        // The arm line runs from B along D(i) as far as F(i) lies; its end is the arm's end.
        host::Line arm;
        host::Point3d drawnEnd;
        DuctCore_SetArmLineToPoint(arm, t.farDir[i], t.base, drawnEnd, t.far[i], 0);
        t.offset = true;
    }
    return t;
}

Role ArmLineRole(const TeePoints& t, int arm, const std::wstring& layer)
{
    Role role;
    role.layer = layer;
    if (arm == kParkedArm) {
        role.geometry = RoleGeometry::Line(t.base, t.base);
        role.layer = KXSHELTER_LAYER;
        role.make = [] { return std::unique_ptr<host::Entity>(); };
        return role;
    }
    if (arm == kNoArm) {
        role.keepGeometry = true;
        role.layer.clear();
        role.make = [] { return std::unique_ptr<host::Entity>(); };
        return role;
    }
    role.geometry = RoleGeometry::Line(t.base, t.far[arm - 1]);
    role.appearance = Appearance::ByBlock;
    return role;
}

struct TeeTable {
    RoleTable table;
    std::array<int, 3> armOfLine{};  // per arm-line role: the arm drawn, or kNoArm / kParkedArm
};

TeeTable BuildTable(const TeeArmsRequest& request, const TeePoints& t, const std::wstring& layer)
{
    TeeTable out;
    RoleTable& table = out.table;
    table.parkPoint = t.base;
    table.slots.resize(kTeeSlotCount);
    table.slots[kTeeArcs].kind = RoleKind::Arc;
    table.slots[kTeePorts].kind = RoleKind::Point;
    for (const TeeSlot s : {kTeeArms, kTeeSpareArms, kTeeTicks, kTeeSpareTicks})
        table.slots[s].kind = RoleKind::Line;
    table.slots[kTeeSpareArms].missing = Missing::Leave;
    table.slots[kTeeSpareTicks].missing = Missing::Leave;

    const Counts counts = CountsFor(request.shapeCode, request.whisker != 0, t.offset, t.k);
    const auto pairs = ArcPairs(t.k);
    for (std::size_t n = 0; n < counts.arcs && pairs[n].first != 0; ++n)
        table.slots[kTeeArcs].roles.push_back(
            ArmArcRole(t.dir[pairs[n].first - 1], t.dir[pairs[n].second - 1],
                       t.end[pairs[n].first - 1], t.end[pairs[n].second - 1], layer));

    const bool armOrder = request.shapeCode == 0 || request.shapeCode == 2;
    const int walkLines = armOrder || t.offset ? 3 : 2;
    for (int line = 0; line < walkLines; ++line) {
        const int arm = armOrder ? line + 1 : OtherShapeArm(t.k, t.p, line);
        out.armOfLine[line] = arm;
        const TeeSlot s = static_cast<std::size_t>(line) < counts.lines ? kTeeArms : kTeeSpareArms;
        table.slots[s].roles.push_back(ArmLineRole(t, arm, layer));
    }
    if (request.whisker != 0)
        for (int i = 0; i < 3; ++i)
            table.slots[static_cast<std::size_t>(i) < counts.ticks ? kTeeTicks : kTeeSpareTicks]
                .roles.push_back(ArmTickRole(t.farDir[i], t.far[i]));
    for (const int arm : PortOrder(t.k, request.offsetSide))
        table.slots[kTeePorts].roles.push_back(
            Role{RoleGeometry::Point(t.far[arm - 1]), Appearance::Connection, {}});

    table.rules = ArmSymbolRules(
        kTeeArcs, {kTeeArms, kTeeSpareArms, kTeeTicks, kTeeSpareTicks}, kTeePorts);
    return out;
}

}  // namespace
}  // namespace tarvo::duct

int DuctCore_UpdateTeeBlockArms(host::BlockRecord& record, const TeeArmsRequest& request,
                                host::Point3d (&lineEnds)[3], host::Point3d (&armEnds)[3])
{
    using namespace tarvo::duct;
    if (!record.IsWriteEnabled())
        return -1;
    const TeePoints t = ComputePoints(request);
    for (int i = 0; i < 3; ++i)
        armEnds[i] = t.end[i];
    const TeeTable tee = BuildTable(request, t, CurrentLayerName(record));
    const RefitResult result = RefitBlockRoles(record, tee.table);
    if (result.status != 0)
        return -1;
    if (request.fineTicks)
        for (const host::ObjectId id : result.slotIds[kTeeTicks]) {
            if (auto tick = host::OpenForWrite<host::Entity>(id))
                SetFineTickLook(*tick);
        }
    // Every arm line drawn hands its end to its arm.
    std::size_t line = 0;
    for (const TeeSlot s : {kTeeArms, kTeeSpareArms})
        for (const host::ObjectId id : result.slotIds[s]) {
            const int arm = tee.armOfLine[line++];
            if (id.IsNull() || arm <= 0)
                continue;
            lineEnds[arm - 1] = t.far[arm - 1];
            armEnds[arm - 1] = t.far[arm - 1];
        }
    return 0;
}
