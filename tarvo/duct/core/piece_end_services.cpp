// Straight-piece services the joint helpers call: the reshape is the straight-piece rebuild; the
// end services are recorded until the piece drawing measures and redraws ends.
#include "tarvo/duct/core/piece_end_services.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace {
// Routines this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kDuctCoreMeasureJointAngleStandIn{
    tarvo::StandInKind::Recorder, "DuctCore_MeasureJointAngle", tarvo::owner::kDuctCoreDrag};
const tarvo::StandInDeclaration kDuctCoreRedrawPieceEndStandIn{
    tarvo::StandInKind::Recorder, "DuctCore_RedrawPieceEnd", tarvo::owner::kDuctCoreDrag};
const tarvo::StandInDeclaration kDuctCoreRedrawPieceEndNeighbourStandIn{
    tarvo::StandInKind::Recorder, "DuctCore_RedrawPieceEnd neighbour", tarvo::owner::kDuctCoreDrag};
const tarvo::StandInDeclaration kDuctCoreRedrawPieceEndsStandIn{
    tarvo::StandInKind::Recorder, "DuctCore_RedrawPieceEnds", tarvo::owner::kDuctCoreDrag};
const tarvo::StandInDeclaration kDuctCoreRedrawPieceEndsNeighbourStandIn{
    tarvo::StandInKind::Recorder, "DuctCore_RedrawPieceEnds neighbour",
    tarvo::owner::kDuctCoreDrag};

}  // namespace

namespace {

constexpr int kStraightPieceKind = 1;

}  // namespace

void DuctCore_ReshapePiece(host::ObjectId piece, const host::Point3d& first,
                           const host::Point3d& second, const host::Point3d& third,
                           const host::Point3d& fourth)
{
    // Only a straight route piece has an axis and length points to rebuild; anything else
    // (a fitting, an erased or foreign object) stays as it is.
    if (DuctCore_GetPartKind(piece) != kStraightPieceKind)
        return;
    // No new sizes or level: the rebuild keeps the record's, and SELV follows the kept level
    // where elevations are kept.
    (void)tarvo::duct::RebuildDrawnPiece(
        piece, std::vector<host::Point3d>{first, second, third, fourth}, nullptr, nullptr, nullptr);
}

void DuctCore_MeasureJointAngle(host::ObjectId part, const host::Point3d& /*point1*/,
                                const host::Point3d& /*point2*/, double& angleDeg)
{
    tarvo::RecordPendingCall(kDuctCoreMeasureJointAngleStandIn, part);
    angleDeg = 0.0;
}

void DuctCore_RedrawPieceEnd(host::ObjectId piece, host::ObjectId neighbour, double /*angleDeg*/)
{
    tarvo::RecordPendingCall(kDuctCoreRedrawPieceEndStandIn, piece);
    tarvo::RecordPendingCall(kDuctCoreRedrawPieceEndNeighbourStandIn, neighbour);
}

void DuctCore_RedrawPieceEnds(host::ObjectId piece, host::ObjectId neighbour1,
                              host::ObjectId neighbour2, double /*angle1Deg*/, double /*angle2Deg*/)
{
    tarvo::RecordPendingCall(kDuctCoreRedrawPieceEndsStandIn, piece);
    tarvo::RecordPendingCall(kDuctCoreRedrawPieceEndsNeighbourStandIn, neighbour1);
    tarvo::RecordPendingCall(kDuctCoreRedrawPieceEndsNeighbourStandIn, neighbour2);
}
