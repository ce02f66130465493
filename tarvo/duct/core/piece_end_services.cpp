// Straight-piece services the joint helpers call, recorded until the piece drawing is here.
#include "tarvo/duct/core/piece_end_services.h"

#include "tarvo/app/pending_calls.h"

#include "host/geom/point_vector.h"

void DuctCore_ReshapePiece(host::ObjectId piece, const host::Point3d& /*first*/,
                           const host::Point3d& /*second*/, const host::Point3d& /*third*/,
                           const host::Point3d& /*fourth*/)
{
    tarvo::RecordPendingCall(L"DuctCore_ReshapePiece", piece);
}

void DuctCore_MeasureJointAngle(host::ObjectId part, const host::Point3d& /*point1*/,
                                const host::Point3d& /*point2*/, double& angleDeg)
{
    tarvo::RecordPendingCall(L"DuctCore_MeasureJointAngle", part);
    angleDeg = 0.0;
}

void DuctCore_RedrawPieceEnd(host::ObjectId piece, host::ObjectId neighbour, double /*angleDeg*/)
{
    tarvo::RecordPendingCall(L"DuctCore_RedrawPieceEnd", piece);
    tarvo::RecordPendingCall(L"DuctCore_RedrawPieceEnd neighbour", neighbour);
}

void DuctCore_RedrawPieceEnds(host::ObjectId piece, host::ObjectId neighbour1,
                              host::ObjectId neighbour2, double /*angle1Deg*/, double /*angle2Deg*/)
{
    tarvo::RecordPendingCall(L"DuctCore_RedrawPieceEnds", piece);
    tarvo::RecordPendingCall(L"DuctCore_RedrawPieceEnds neighbour", neighbour1);
    tarvo::RecordPendingCall(L"DuctCore_RedrawPieceEnds neighbour", neighbour2);
}
