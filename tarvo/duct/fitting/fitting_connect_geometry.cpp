// Reading a fitting block's arms, arc and connection points, and the elbow parameter tests.
#include "tarvo/duct/fitting/fitting_connect_geometry.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// Turns the lines, arc and connection points of a fitting's block into arm angles with matching
// points, and tests elbows by their stored sizes. The geometry read runs in a fixed order:
// WalkBlock gathers raw values into a BlockWalk, OrderByMatch pairs arms with points, and
// TakeArcArms then derives the missing angles when there are two arms and an arc. The caller's
// outputs are filled from the result after that. The elbow tests are separate: they read text
// parameters of the entity and never open its block.
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr int kArms = 3;
// OrderByMatch finds the remaining slot as 6 minus two others (1 + 2 + 3), so it depends on this
// being 3.
constexpr int kPorts = 3;

// What the walk of a fitting block finds.
struct BlockWalk {
    // Filled in entity order up to armCount; the entries after that stay 0.
    std::array<double, kArms> arms{};
    int armCount = 0;
    bool extraLines = false;
    // Empty until an arc is met; if the block holds several, the last one walked stays.
    std::optional<std::pair<double, double>> arc;  // start and end, degrees
    std::array<host::Point3d, kPorts> ports{};
    std::array<double, kPorts> portAngles{};
    int portCount = 0;
};

bool IsWorkLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXHIDE_LAYER) || host::EqualCaseless(layer, KXSHELTER_LAYER);
}

void TakeLine(const host::Line& line, BlockWalk& walk)
{
    const host::Point3d origin(0, 0, 0);
    const bool fromStart = line.Start().IsEqualTo(origin);
    // A line touching the origin with neither end is no arm; it only raises the flag. A fourth
    // line from the origin is dropped below without raising it.
    if (!fromStart && !line.End().IsEqualTo(origin)) {
        walk.extraLines = true;
        return;
    }
    if (walk.armCount >= kArms)
        return;
    const host::Point3d& far = fromStart ? line.End() : line.Start();
    // Rounded half up by +0.5 and truncation, as the arms were always read.
    const double direction = RootComn_Get2PointAngle(far, origin);
    walk.arms[static_cast<std::size_t>(walk.armCount++)] = std::trunc(direction + 0.5);
}

void TakePort(const host::PointEntity& point, BlockWalk& walk)
{
    if (!host::EqualCaseless(point.Layer(), KXCONECT_LAYER) || walk.portCount >= kPorts)
        return;
    const auto at = static_cast<std::size_t>(walk.portCount++);
    walk.ports[at] = point.Position();
    walk.portAngles[at] = KXComn_AngleAptitude(
        KxComn_C4O5I(RootComn_Get2PointAngle(point.Position(), host::Point3d(0, 0, 0))));
}

// Walks the definition's entities; false when it cannot be opened.
bool WalkBlock(host::ObjectId definition, BlockWalk& walk)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return false;
    for (const host::ObjectId id : block->EntityIds()) {
        // One entity that cannot be opened ends the walk. The caller then answers -1 and discards
        // what was gathered so far.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return false;
        // Tested before the entity's type, so lines on these layers count neither as arms nor as
        // extra lines.
        if (IsWorkLayer(entity->Layer()))
            continue;
        if (const auto* arc = dynamic_cast<const host::Arc*>(&*entity))
            walk.arc = {DuctCore_Round3(arc->StartAngleRad() * kDegPerRad),
                        DuctCore_Round3(arc->EndAngleRad() * kDegPerRad)};
        else if (const auto* line = dynamic_cast<const host::Line*>(&*entity))
            TakeLine(*line, walk);
        else if (const auto* point = dynamic_cast<const host::PointEntity*>(&*entity))
            TakePort(*point, walk);
    }
    return true;
}

// The 1-based port slot whose direction matches the arm, 0 for none.
int MatchSlot(const BlockWalk& walk, double armDeg)
{
    // The lowest slot wins when two ports share a direction. Both sides pass through the same
    // conversion, so that equal directions compare equal.
    for (int i = 0; i < walk.portCount; ++i)
        if (KxComn_C4O5I(walk.portAngles[static_cast<std::size_t>(i)]) == KxComn_C4O5I(armDeg))
            return i + 1;
    return 0;
}

// The fourth angle stays 0 unless TakeArcArms sets it.
struct ConnectOutputs {
    std::array<double, 4> angles{};  // arms 1-3 and the fourth angle
    std::array<host::Point3d, kPorts> points{};
};

// Orders arms 1, 2 and the points by the slots arms 1 and 2 matched.
void OrderByMatch(const BlockWalk& walk, double rotationDeg, ConnectOutputs& out)
{
    const int slot1 = MatchSlot(walk, walk.arms[0]);
    const int slot2 = MatchSlot(walk, walk.arms[1]);
    const auto& p = walk.ports;
    out.angles[2] = walk.arms[2];
    if (slot1 >= 1 && slot2 >= 1 && slot1 != slot2) {
        // Slots are 1 to 3, so the unused one is what is left of 6: arms on slots 3 and 1 leave 2,
        // and the points come out in the order 3, 1, 2.
        const int rest = 6 - slot1 - slot2;
        out.angles[0] = walk.arms[0];
        out.angles[1] = walk.arms[1];
        out.points = {p[static_cast<std::size_t>(slot1 - 1)], p[static_cast<std::size_t>(slot2 - 1)],
                      p[static_cast<std::size_t>(rest - 1)]};
        return;
    }
    // The arm values by the slot they matched, arm 2 overwriting arm 1 on the same slot.
    std::array<double, kPorts + 1> bySlot{};
    // Slot 0 collects arms that matched nothing, which is why the array has one extra entry. If
    // arm 1 is unmatched and arm 2 is 90 on slot 1, the angles become 90 and 0.
    bySlot[static_cast<std::size_t>(slot1)] = walk.arms[0];
    bySlot[static_cast<std::size_t>(slot2)] = walk.arms[1];
    out.angles[0] = bySlot[1];
    out.angles[1] = bySlot[2];
    out.points = p;
    if (rotationDeg != 0.0)
        for (host::Point3d& point : out.points)
            RootComn_2PointRotation(host::Point3d(0, 0, 0), point, rotationDeg);
}

// A two-arm fitting with an arc: the third arm and the fourth angle from the arc's ends.
void TakeArcArms(double startDeg, double endDeg, ConnectOutputs& out)
{
    // Each arc end is turned a quarter outward to get an arm direction: an arc from 90 to 180
    // gives s = 0 and e = 270. With arms 90 and 0, s matches, so the third arm becomes 270 and the
    // fourth angle 0.
    const double s = kxcomn::OnceIntoFullTurn(startDeg - 90.0);
    const double e = kxcomn::OnceIntoFullTurn(endDeg + 90.0);
    auto& a = out.angles;
    // The comparison is exact and arms are whole degrees, so an arc starting at 90.5 gives 0.5 and
    // matches no arm. If both ends match, the second test overwrites the first.
    if (a[0] == s || a[1] == s) {
        a[2] = e;
        a[3] = s;
    }
    if (a[0] == e || a[1] == e) {
        a[2] = s;
        a[3] = e;
    }
    // Puts the arm equal to the fourth angle first, so arms 90 and 0 become 0 and 90. The points
    // must be exchanged with them or they would belong to the wrong arms.
    if (a[3] == a[1]) {
        std::swap(a[0], a[1]);
        std::swap(out.points[0], out.points[1]);
    }
}

bool SplitsIntoRightAngles(const std::array<double, 4>& angles)
{
    std::array<double, 3> sorted{angles[0], angles[1], angles[2]};
    std::sort(sorted.begin(), sorted.end());
    // The last gap runs across 360: angles 0, 90 and 270 give gaps 90, 180 and 90, which sort to
    // 90, 90, 180.
    std::array<double, 3> gaps{sorted[1] - sorted[0], sorted[2] - sorted[1],
                               360.0 - (sorted[2] - sorted[0])};
    std::sort(gaps.begin(), gaps.end());
    return gaps[0] == 90.0 && gaps[1] == 90.0 && gaps[2] == 180.0;
}

// Compared as whole codes, not prefixes, so a variant with a suffix needs its own entry.
constexpr const wchar_t* kElbowFamily[] = {L"LJD120",  L"LJD121",  L"LJD126",  L"LJD127",
                                           L"LJD12B",  L"LMJD12A", L"LJD121K", L"LJD127K",
                                           L"LJD12BK", L"LJD120T"};

bool IsElbowFamily(host::ObjectId id)
{
    const std::wstring code = DuctCore_GetDuctParaByKey(id, L"複線PG:");
    return std::any_of(std::begin(kElbowFamily), std::end(kElbowFamily),
                       [&](const wchar_t* member) { return host::EqualCaseless(code, member); });
}

struct ElbowSizes {
    double w1, h1, w2, h2;
};

ElbowSizes ReadElbowSizes(host::ObjectId id)
{
    auto read = [&](const wchar_t* key) { return host::WtoF(DuctCore_GetDuctParaByKey(id, key)); };
    return {read(L"W1:"), read(L"H1:"), read(L"W2:"), read(L"H2:")};
}

}  // namespace

int DuctCore_ReadFittingConnectGeometry(host::ObjectId reference, double& arm1Deg,
                                        double& arm2Deg, double& arm3Deg, double& fourthDeg,
                                        int& extraLines, host::Point3d& point1,
                                        host::Point3d& point2, host::Point3d& point3, int)
{
    arm1Deg = arm2Deg = arm3Deg = fourthDeg = 0.0;
    extraLines = 0;
    point1 = point2 = point3 = host::Point3d(0, 0, 0);
    auto entity = host::OpenForRead<host::Entity>(reference);
    if (!entity)
        return -1;
    // An entity that opens but is no block reference leaves this empty, which gives zero outputs
    // and the answer 0 rather than -1.
    BlockWalk walk;
    double rotationDeg = 0.0;
    if (const auto* placed = dynamic_cast<const host::BlockReference*>(&*entity)) {
        rotationDeg = DuctCore_Round3(placed->RotationRad() * kDegPerRad);
        if (!WalkBlock(placed->ReferencedBlockId(), walk))
            return -1;
    }
    ConnectOutputs out;
    OrderByMatch(walk, rotationDeg, out);
    // With three arms the angles stay as drawn and the arc merely counts towards the return value.
    if (walk.armCount == 2 && walk.arc)
        TakeArcArms(walk.arc->first, walk.arc->second, out);
    arm1Deg = out.angles[0];
    arm2Deg = out.angles[1];
    arm3Deg = out.angles[2];
    fourthDeg = out.angles[3];
    extraLines = walk.extraLines ? 1 : 0;
    point1 = out.points[0];
    point2 = out.points[1];
    point3 = out.points[2];
    return walk.arc && SplitsIntoRightAngles(out.angles) ? 1 : 0;
}

int DuctCore_IsTurnedElbow(host::ObjectId id, const std::wstring* side)
{
    if (!IsElbowFamily(id))
        return 0;
    const ElbowSizes s = ReadElbowSizes(id);
    // Sizes 400 x 200 to 200 x 400 count as turned for any side. A 300 x 300 elbow that stays 300
    // x 300 swaps into itself, so it counts only for B or D.
    const bool sideBD = side != nullptr && (*side == L"B" || *side == L"D");
    if (sideBD)
        return s.w2 == s.h1 && s.w1 == s.h2 ? 1 : 0;
    return s.w2 == s.h1 && s.w1 != s.w2 && s.w1 == s.h2 ? 1 : 0;
}

double DuctCore_GetSquareElbowAngle(host::ObjectId id, double angleDeg)
{
    if (!IsElbowFamily(id))
        return angleDeg;
    const ElbowSizes s = ReadElbowSizes(id);
    // Together these equalities make all four sizes the same. The angle then comes from the
    // engine's current state, not from the drawing, so the answer can change between calls for the
    // same elbow.
    if (s.w1 == s.h2 && s.w2 == s.h1 && s.w1 == s.w2)
        return tarvo::duct::DuctEngine().paletteElbowAngleDeg;
    return angleDeg;
}
