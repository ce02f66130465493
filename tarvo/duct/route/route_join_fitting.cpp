// The turn of a joined fitting to the route in a section drawing (route_join_fitting.h).
#include "tarvo/duct/route/route_join_fitting.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <vector>

// Reads the connection points of both parts, derives a whole-degree turn and a pivot from them,
// and applies the turn to the fitting's block reference as a rotation plus a shift of its
// position. The fitting is opened for writing only after the other checks have passed, so those
// exits leave it untouched.
int DuctCore_AlignSectionFitting(host::ObjectId piece, host::ObjectId fitting,
                                 const host::ObjectIdList& pieces)
{
    using namespace tarvo::duct;
    if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return 0;
    if (piece.IsNull())
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
            if (DuctCore_GetPartKind(*it) == 1) {
                piece = *it;
                break;
            }
    const std::vector<host::Point3d> own = PartPointsOn(fitting);
    const std::vector<host::Point3d> route = PartPointsOn(piece);
    if (own.size() < 2 || route.size() < 2)
        return 0;
    const int fittingDeg = WholeDirectionDegrees(own[0], own[1]);
    if (fittingDeg % 90 == 0)
        return 0;
    // The smallest turn that makes the two lines parallel: within (-90, 90].
    int turnDeg = (WholeDirectionDegrees(route[0], route[1]) - fittingDeg) % 180;
    // The remainder keeps the sign of the difference, so both sides need folding. A route at 180
    // and a fitting at 30 give 150, which becomes -30 and brings the fitting to 0; -90 becomes 90.
    if (turnDeg > 90)
        turnDeg -= 180;
    else if (turnDeg <= -90)
        turnDeg += 180;
    // The joint: the fitting's connection point nearest to one of the piece's.
    host::Point3d pivot = own[0];
    // Negative means no pair measured yet, so the first pair is taken; on equal distances the
    // earlier pair stays.
    double nearest = -1.0;
    for (const host::Point3d& p : own)
        for (const host::Point3d& q : route)
            if (nearest < 0.0 || p.DistanceTo(q) < nearest) {
                nearest = p.DistanceTo(q);
                pivot = p;
            }
    auto reference = host::OpenForWrite<host::BlockReference>(fitting);
    if (!reference)
        return 0;
    const double turn = turnDeg * std::numbers::pi / 180.0;
    const host::Point3d at = reference->Position();
    // Setting the rotation alone would swing the fitting about its own position and pull the joint
    // apart, so the position is rotated about the pivot too: 10 to the right of it, turned by 90
    // degrees, ends 10 above it.
    const double dx = at.x - pivot.x;
    const double dy = at.y - pivot.y;
    const host::Point3d moved{pivot.x + dx * std::cos(turn) - dy * std::sin(turn),
                              pivot.y + dx * std::sin(turn) + dy * std::cos(turn), at.z};
    if (reference->SetRotationRad(reference->RotationRad() + turn) != host::Status::Ok ||
        reference->SetPosition(moved) != host::Status::Ok)
        return 0;
    return 1;
}
