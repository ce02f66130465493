// The tee pieces of the wiring drag move.
#include "tarvo/equipment/tools/routemove/wire_drag_tee.h"

#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/wiring/wiring_branch_commit.h"
#include "tarvo/wiring/wiring_preview_marks.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::equipment {
namespace {

// Inclusive limit: a point exactly 2.0 away still counts as on the segment.
constexpr double kTeeOnSegmentTolerance = 2.0;

// Folds an angle in degrees to a whole number from 0 to 359, so that directions can be compared
// with ==. For example, -90 gives 270 and 44.7 gives 45.
int TeeWholeDegrees(double degrees)
{
    // fmod keeps the sign of its argument, so a negative angle needs one more turn added.
    double folded = std::fmod(degrees, 360.0);
    if (folded < 0)
        folded += 360.0;
    // The second remainder catches rounding up to a full turn: 359.7 becomes 360 and then 0.
    return static_cast<int>(folded + 0.5) % 360;
}

double TeeDistanceToSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d along = b - a;
    const double squared = along.LengthSqrd();
    // A segment without length has no direction, and the division below would be by zero.
    if (squared <= 0)
        return p.DistanceTo(a);
    // Clamping makes a point beyond either end measure to that end instead of to the extended
    // line.
    const double t = std::clamp((p - a).DotProduct(along) / squared, 0.0, 1.0);
    return p.DistanceTo(a + along * t);
}

}  // namespace

bool IsDotTeeBlock(host::ObjectId tee)
{
    auto reference = host::OpenForRead<host::BlockReference>(tee);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    for (host::ObjectId id : block->EntityIds()) {
        if (host::OpenForRead<host::Hatch>(id))
            return true;
    }
    return false;
}

int MakeDotTee(host::ObjectId& made, const host::Point3d& corner,
               const std::array<host::Point3d, 3>& farEnds)
{
    const double distance = tarvo::wiring::BranchDistance();
    std::vector<std::unique_ptr<host::Entity>> marks;
    for (const host::Point3d& farEnd : farEnds) {
        // The mark's direction is rounded, so a leg at 44.7 degrees gets its connection point at
        // 45, slightly off the leg's true line.
        const double degrees = TeeWholeDegrees(host::RadToDeg(host::AngleOf(corner, farEnd)));
        auto point = std::make_unique<host::PointEntity>(
            host::PolarPoint(corner, host::DegToRad(degrees), distance));
        (void)point->SetLayer(KXCONECT_LAYER);
        marks.push_back(std::move(point));
    }
    marks.push_back(tarvo::wiring::SolidDisc(corner, distance));
    made = tarvo::wiring::BlockOfBranchMarks(marks, corner);
    return made.IsNull() ? -1 : 0;
}

bool AddTeeOriginLeg(host::ObjectId bend, double runDirectionDeg)
{
    host::ObjectId definition;
    std::wstring layer;
    double rotationDeg = 0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        if (!reference)
            return false;
        definition = reference->BlockRecordId();
        layer = reference->Layer();
        rotationDeg = host::RadToDeg(reference->RotationRad());
    }
    // The definition is only read in this scope; it is opened again for writing once both new
    // entities are ready.
    std::vector<host::Point3d> ends;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return false;
        for (host::ObjectId id : block->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(id);
            if (point && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
                ends.push_back(point->Position());
        }
    }
    if (ends.size() < 2)
        return false;
    const host::Point3d origin(0, 0, 0);
    const int run = TeeWholeDegrees(runDirectionDeg);
    // The point is in block coordinates, so the block rotation is added before comparing with the
    // run's drawing direction. A point at (0, 5) in a block turned by 90 degrees gives 90 + 90 =
    // 180, which matches a run of 180 or, as its opposite, 0.
    const int end0 = TeeWholeDegrees(
        host::RadToDeg(std::atan2(ends[0].y, ends[0].x)) + rotationDeg);
    const host::Point3d& from = end0 == run || end0 == (run + 180) % 360 ? ends[0] : ends[1];

    // ByBlock properties let the line take its look from the reference, like the rest of a block
    // drawn that way.
    auto line = std::make_unique<host::Line>(from, origin);
    line->SetDatabaseDefaults();
    (void)line->SetLayer(layer);
    (void)line->SetLinetype(L"ByBlock");
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    (void)line->SetColor(host::Color::ByBlock());
    auto point = std::make_unique<host::PointEntity>(origin);
    point->SetDatabaseDefaults();
    (void)point->SetLayer(KXCONECT_LAYER);
    (void)point->SetLinetype(L"ByLayer");
    (void)point->SetColor(host::Color::ByLayer());
    // The change goes into the definition, so any other reference to the same block would show it
    // too.
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return false;
    // The point is appended only once the line has gone in.
    return block->AppendEntity(std::move(line)).HasValue() &&
           block->AppendEntity(std::move(point)).HasValue();
}

int NearestConnectPointOnLine(const host::Point3d& start, const host::Point3d& end,
                              host::ObjectId fitting, host::Point3d& out)
{
    const std::vector<host::Point3d> ends = PartMarksOnLayer(fitting, KXCONECT_LAYER);
    if (ends.empty())
        return -1;
    // Negative means no point accepted yet, as a distance cannot be below zero.
    double nearest = -1;
    for (const host::Point3d& p : ends) {
        if (TeeDistanceToSegment(p, start, end) > kTeeOnSegmentTolerance)
            continue;
        const double distance = p.DistanceTo(start);
        // On equal distances the earlier point stays. With a segment from (0, 0) to (100, 0) and
        // points (60, 0), (10, 3) and (30, 1), the second is skipped at 3 away and out ends as
        // (30, 1).
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            out = p;
        }
    }
    return 0;
}

}  // namespace tarvo::equipment
