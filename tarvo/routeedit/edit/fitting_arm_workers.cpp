/*
 * Works out how a fitting follows a piece that a drag has moved sideways. MeasureArm turns the
 * drag points into a plan gap, a signed arm and a point for the fitting, which the hopper and
 * offset workers store; the branch and fitting-offset workers fill their slots from sums of their
 * own. The slots from KeptFittingArmValues are the state shared between calls, one for each worker
 * kind. Without replay a worker measures afresh; with replay it hands back a slot that is already
 * filled, and only then are parameter lists written.
 */
#include "tarvo/routeedit/edit/fitting_arm_workers.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/edit_searches.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/routeedit/edit/duct_para_rewrites.h"
#include "tarvo/routeedit/edit/symbol_edit_setup.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace tarvo::routeedit {
namespace {

// A key that is not found gives 0.0, and so does text that does not start with a number, so
// callers cannot tell either from a stored zero.
double ArmParaNumber(const host::StringList& parameters, const wchar_t* key)
{
    std::wstring value;
    if (DuctCore_FindParaValue(parameters, key, value) != 0)
        return 0.0;
    return std::wcstod(value.c_str(), nullptr);
}

// The workers draw at the scale they are given: both symbol engines take it as display factor.
void SetArmDisplayFactors(double scale)
{
    DuctCore_SetDisplayScale(scale);
    KDuctCore_SetDisplayScale(scale);
}

// The crossing of the line through p at angleP with the line through q at angleQ (degrees).
bool CrossArmLines(const host::Point3d& p, double angleP, const host::Point3d& q, double angleQ,
                   host::Point3d& at)
{
    host::Point3d p2, q2;
    RootComn_PointRotation2(p, 100.0, angleP, p2);
    RootComn_PointRotation2(q, 100.0, angleQ, q2);
    return RootComn_IntersectionLineAndLine(p, p2, q, q2, at) == 0;
}

// The result code is dropped: when the lookup leaves the angle unset, the piece reads as lying at
// 0 degrees.
double PieceDirection(host::ObjectId piece)
{
    double angle = 0.0;
    (void)PartAngleFromConnectPoints(piece, angle);
    return angle;
}

// The fitting's connection point number at the piece (0-based; -1 when they do not meet).
int FittingPointAtPiece(const FittingWorkerInput& worker)
{
    return GetMeetingConnectPointNo(true, worker.group, worker.piece, worker.fitting);
}

// Kept values given back (replay of a slot a sample filled), or nullptr to compute.
const FittingArmMemory* Replayed(const FittingArmInput& input, FittingArmWorker worker)
{
    const FittingArmMemory& kept = KeptFittingArmValues(worker);
    return input.worker.replay && kept.kept ? &kept : nullptr;
}

// Rebuilds the signed arm, because the slot holds its size and direction apart: length 40 at 270
// becomes -40, at 90 it becomes 40. The exact comparison works because ArmAngleOf returns the
// literal 270.0.
ArmMeasure MeasureOf(const FittingArmMemory& kept)
{
    return {kept.offset, kept.angleDeg == 270.0 ? -kept.length : kept.length, kept.point};
}

// Keeps the division of HLE2 in UpdateHopperArms from dividing by zero; a scale of 0 counts as 1.
double SafeScale(double scale)
{
    return scale != 0.0 ? scale : 1.0;
}

}  // namespace

// The sign depends on whether both tests agree. With the piece met at piecePoint, regeneration on
// and a gap of 30, type 1 gives 30 and type 2 gives -30; without piecePoint the two signs swap.
double ArmAcross(int fittingType, const EndMeeting& meeting, bool regeneration, double gap)
{
    if (fittingType != 1 && fittingType != 2)
        return 0.0;
    const bool up = meeting.piecePoint && (regeneration || !meeting.fittingPoint);
    return (up == (fittingType == 1)) ? gap : -gap;
}

double ArmAngleOf(double armY)
{
    return armY > 0.0 ? 90.0 : armY < 0.0 ? 270.0 : 0.0;
}

// The gap is compared with 0 exactly, so even a tiny rounding remainder counts as a gap and gives
// 4 or 5.
int HopperArmFlag(int hopperKind, double gap)
{
    if (gap == 0.0)
        return 0;
    return hopperKind == 2 ? 5 : 4;
}

// Both ranges leave out their limits, so an arm angle of 0, 180 or 360 gives 0. A fitting at 30
// with its arm at 270 yields 30 + 90 = 120.
double FittingOffsetAngle(double fittingDeg, double armDeg)
{
    if (armDeg > 0.0 && armDeg < 180.0)
        return KXComn_AngleAptitude(fittingDeg - 90.0);
    if (armDeg > 180.0 && armDeg < 360.0)
        return KXComn_AngleAptitude(fittingDeg + 90.0);
    return 0.0;
}

ArmMeasure MeasureArm(const FittingArmInput& input)
{
    const FittingWorkerInput& worker = input.worker;
    const host::Vector3d side = RouteEditStateValue().sideOffset;
    const host::Point3d g(input.sidePoint.x + side.x, input.sidePoint.y + side.y,
                          input.sidePoint.z);
    // Starting at g means that, if no foot is written, the gap is measured from the shifted side
    // point itself.
    host::Point3d m = g;
    GetFootOnFittingEndParallel(FittingPointAtPiece(worker), worker.piece, worker.fitting, g, m);
    // The line through the old and the new end runs across the piece when the piece moves
    // sideways, parallel to the line through g and meeting it nowhere: the gap is measured to the
    // moved piece's axis, the line through the new end along the piece.
    const double along = PieceDirection(worker.piece);
    // An end that did not move is used as it is. Otherwise the two lines stand at right angles, so
    // they are never parallel in plan.
    host::Point3d i = worker.newEnd;
    if (!worker.oldEnd.IsEqualTo(worker.newEnd))
        (void)CrossArmLines(worker.newEnd, along, g, along + 90.0, i);
    ArmMeasure measure;
    // Only x and y count, so a height difference adds nothing. The distance has no sign; ArmAcross
    // supplies it.
    measure.gap = std::hypot(i.x - m.x, i.y - m.y);
    const EndMeeting meeting = MeetingOf(worker.group, worker.piece, worker.fitting);
    measure.armY = ArmAcross(input.fittingType, meeting, input.regeneration, measure.gap);
    measure.point = meeting.fittingPoint ? worker.oldEnd : i;
    return measure;
}

// During the drag each call overwrites the slot and leaves the list alone. In replay the list is
// written from the slot, whether it was kept earlier or has just been computed here. ARM1 is read
// first so that it can be handed back unchanged.
void UpdateHopperArms(const FittingArmInput& input, host::StringList& parameters,
                      ArmMeasure& measure)
{
    SetArmDisplayFactors(input.scale);
    const int kind = KDuctCore_GetHopperKind(input.worker.fitting);
    const double arm1 = ArmParaNumber(parameters, L"ARM1:");
    FittingArmMemory& kept = KeptFittingArmValues(FittingArmWorker::Hopper);
    if (const FittingArmMemory* replayed = Replayed(input, FittingArmWorker::Hopper)) {
        measure = MeasureOf(*replayed);
    } else {
        measure = MeasureArm(input);
        // A hopper that turns round keeps its own run; the others take the engine's.
        const double base = kind == 2 ? ArmParaNumber(parameters, L"HLE2:") / SafeScale(input.scale)
                                      : HopperArmLength;
        // The whole slot is replaced, so nothing from an earlier sample survives in it.
        kept = {.kept = true,
                .flag = HopperArmFlag(kind, measure.gap),
                .angleDeg = ArmAngleOf(measure.armY),
                .length = std::fabs(measure.armY),
                .baseValue = base,
                .offset = measure.gap,
                .point = measure.point,
                .offsetVector = {}};
    }
    if (input.worker.replay)
        DuctPara_SetArms(kind, input.scale, parameters, arm1, kept.angleDeg, kept.flag, kept.length,
                         kept.baseValue, kept.offset);
}

// Follows the same path as the hopper worker, but base value and length are both the size of the
// arm: an arm of -25 is kept as 25, 25 and 270 degrees.
void UpdateOffsetArms(const FittingArmInput& input, bool ljd111, host::StringList& parameters,
                      ArmMeasure& measure)
{
    SetArmDisplayFactors(input.scale);
    const double arm1 = ArmParaNumber(parameters, L"ARM1:");
    FittingArmMemory& kept = KeptFittingArmValues(FittingArmWorker::Offset);
    if (const FittingArmMemory* replayed = Replayed(input, FittingArmWorker::Offset)) {
        measure = MeasureOf(*replayed);
    } else {
        measure = MeasureArm(input);
        const double length = std::fabs(measure.armY);
        kept = {.kept = true,
                .flag = ljd111 ? 1 : 0,
                .angleDeg = ArmAngleOf(measure.armY),
                .length = length,
                .baseValue = length,
                .offset = measure.gap,
                .point = measure.point,
                .offsetVector = {}};
    }
    if (input.worker.replay)
        DuctPara_SetArm1Conv(nullptr, kept.baseValue, parameters, arm1, kept.length, kept.flag);
}

// firstArm and secondArm carry values in as well as out: an arm that is not chosen below keeps
// what the caller passed, and that value is kept in the slot too.
void UpdateBranchArms(const FittingArmInput& input, const host::StringList& parameters,
                      double& firstArm, double& secondArm, host::Point3d& point)
{
    SetArmDisplayFactors(input.scale);
    FittingArmMemory& kept = KeptFittingArmValues(FittingArmWorker::Branch);
    if (const FittingArmMemory* replayed = Replayed(input, FittingArmWorker::Branch)) {
        firstArm = replayed->firstArm;
        secondArm = replayed->secondArm;
        point = replayed->point;
        return;
    }
    const FittingWorkerInput& worker = input.worker;
    host::Point3d corner;
    double h = GetFittingAxisGap(worker.piece, worker.fitting, input.sidePoint, corner);
    // When no axis gap is found, the change given with the input stands in for it.
    if (h == 0.0)
        h = worker.change;
    const bool equal = duct::WholeDegreeAngle(PieceDirection(worker.piece)) ==
                       duct::WholeDegreeAngle(GetParaDoubleLineAngle(parameters, 0.0));
    point = worker.newEnd;
    const int type = input.fittingType;
    // End kind 3, a fitting without a usable joint, changes neither arm and leaves the point at
    // the new end. With h = 20 and type 1 at end kind 0, the chosen arm becomes -20; type 2 there
    // gives 20.
    if (worker.endKind <= 2 && (type == 1 || type == 2)) {
        // Across the tee's angle the first arm follows, along it the second; type 1 shortens it
        // at the first end, type 2 at the second.
        const bool shortens = (type == 1) == (worker.endKind != 2);
        (equal ? secondArm : firstArm) = shortens ? -h : h;
        point = worker.oldEnd;
    }
    kept = {.kept = true,
            .firstArm = firstArm,
            .secondArm = secondArm,
            .point = point,
            .offsetVector = {}};
}

void UpdateFittingOffset(const FittingArmInput& input, double fittingDeg, double armDeg, double gap,
                         const host::Point3d& base, const host::Vector3d& given,
                         host::StringList& parameters, host::Vector3d& offset)
{
    FittingArmMemory& kept = KeptFittingArmValues(FittingArmWorker::FittingOffset);
    if (const FittingArmMemory* replayed = Replayed(input, FittingArmWorker::FittingOffset)) {
        offset = replayed->offsetVector;
    } else {
        // Leaves before the slot is marked or the list written, so offset keeps the caller's value
        // even in replay.
        if (fittingDeg == 0.0 && armDeg == 0.0 && gap == 0.0)
            return;
        offset = given;
        // The offset is the step from base to a point at the gap's distance: fitting 0, arm 270
        // and gap 40 give direction 90, so about (0, 40) in plan.
        if (input.regeneration) {
            host::Point3d to;
            RootComn_PointRotation2(base, gap, FittingOffsetAngle(fittingDeg, armDeg), to);
            offset = host::Vector3d(to.x - base.x, to.y - base.y, to.z - base.z);
        }
        kept.kept = true;
        kept.offsetVector = offset;
    }
    if (input.worker.replay)
        DuctPara_SetOffset(parameters, host::Point3d(offset.x, offset.y, offset.z));
}

}  // namespace tarvo::routeedit
