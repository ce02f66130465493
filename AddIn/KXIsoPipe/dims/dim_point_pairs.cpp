/*
 * Finds the two point pairs between which a piece can be dimensioned: one through the centres of
 * the fittings at its ends, one through their joints nearest the piece. DimPointPairsOf begins
 * with the piece's own length marks as both pairs and replaces ends as far as the connected
 * fittings supply points. Two usable fittings replace both ends, one replaces its own end, and any
 * other number leaves the marks. The fittings are searched among the conversion's isometric object
 * ids, so that list has to be filled first.
 */
#include "AddIn/KXIsoPipe/dims/interactive_dimension.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/numbers.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <optional>

namespace kxisopipe {

namespace {

// An RBR fitting drawn at scale 1 ("SSCL" after its last "/" reads 1).
bool IsScaleOneFitting(host::ObjectId id)
{
    if (PartKindOfName(PartNameOf(id)) != kRbrPartKind)
        return false;
    const std::wstring scale = PartAttribute(id, L"SSCL");
    // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole text is read: "1/1" and "1"
    // both pass, "1/2" does not.
    return host::WtoI(scale.substr(scale.rfind(L'/') + 1)) == 1;
}

std::vector<host::ObjectId> FittingsAt(host::ObjectId part)
{
    std::vector<host::ObjectId> found;
    (void)FindConnectedPieces(Conversion().isoObjIds, part, found, PartNameClass::Fitting, 1);
    return found;
}

host::Point3d OriginOf(host::ObjectId part)
{
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

host::Point3d NearestJoint(host::ObjectId part, const host::Point3d& middle)
{
    host::Point3d nearest;
    double distance = 0;
    (void)NearestConnectPoint(part, middle, nearest, distance);
    return nearest;
}

int WholeDeg(const host::Point3d& from, const host::Point3d& to)
{
    // The cast drops the fraction, so 89.9 counts as 89.
    return static_cast<int>(ApiComn_ConvToAngle(host::AngleOf(from, to)));
}

}  // namespace

DimPointPairs DimPointPairsOf(host::ObjectId piece)
{
    const std::vector<host::Point3d> lengths = LayerPoints(piece, KXLENGTH_LAYER);
    const std::vector<host::Point3d> joints = LayerPoints(piece, KXCONECT_LAYER);
    DimPointPairs pairs;
    // With fewer than two length marks the caller gets default pairs, not an error.
    if (lengths.size() < 2)
        return pairs;
    const PointPair ends{lengths[0], lengths[1]};
    pairs = {ends, ends};
    if (joints.size() < 2)
        return pairs;
    // The middle lies between the joints, not the length marks; it picks the near joint of a
    // fitting and is the centre for the angle comparison below.
    const host::Point3d middle = joints[0] + (joints[1] - joints[0]) * 0.5;
    std::vector<host::Point3d> centres, nearJoints;
    for (host::ObjectId fitting : FittingsAt(piece)) {
        if (!IsScaleOneFitting(fitting))
            continue;
        const std::vector<host::ObjectId> beyond = FittingsAt(fitting);
        if (!beyond.empty()) {
            // Where fittings sit back to back, the first one at scale 1 is preferred, and failing
            // that the first in the list.
            host::ObjectId taken = beyond.front();
            for (host::ObjectId next : beyond)
                if (IsScaleOneFitting(next)) {
                    taken = next;
                    break;
                }
            // A scale 1 neighbour supplies the points itself. A neighbour that is no RBR part
            // leaves them to the fitting. An RBR neighbour at another scale adds nothing, so this
            // end does not count below.
            if (IsScaleOneFitting(taken)) {
                centres.push_back(OriginOf(taken));
                nearJoints.push_back(NearestJoint(taken, middle));
            } else if (PartKindOfName(PartNameOf(taken)) != kRbrPartKind) {
                centres.push_back(OriginOf(fitting));
                nearJoints.push_back(NearestJoint(fitting, middle));
            }
            continue;
        }
        host::Point3d centre = OriginOf(fitting);
        const std::wstring drawing = PartAttribute(fitting, L"SDNM");
        // For drawing names that begin with SE after the last "/", the piece's nearer length mark
        // stands in for the fitting's origin; at equal distance the first mark wins.
        if (drawing.substr(drawing.rfind(L'/') + 1).starts_with(L"SE"))
            centre = (ends[0] - centre).Length() <= (ends[1] - centre).Length() ? ends[0] : ends[1];
        centres.push_back(centre);
        nearJoints.push_back(NearestJoint(fitting, middle));
    }
    if (centres.size() == 2)
        return {{centres[0], centres[1]}, {nearJoints[0], nearJoints[1]}};
    if (centres.size() != 1)
        return pairs;
    // The far end is the one whose direction from the middle differs more from the centre's;
    // a vertical piece is compared laid into the plan.
    host::Point3d centre = centres[0], c0 = joints[0], c1 = joints[1];
    // Seen in plan, both joints of a vertical piece fall on the middle and have no usable
    // direction. The quarter turn lays upward along +X and downward along -X.
    if (PartKindOfName(PartNameOf(piece)) == kVerticalPieceKind) {
        const host::Matrix3d turn = host::Matrix3d::Rotation(-M_PI / 2, {0, -1, 0}, middle);
        centre = turn * centre;
        c0 = turn * c0;
        c1 = turn * c1;
    }
    const int toCentre = WholeDeg(middle, centre);
    const bool secondFar =
        std::abs(toCentre - WholeDeg(middle, c1)) > std::abs(toCentre - WholeDeg(middle, c0));
    // The choice is made on the joints but applied to the length marks, so both layers must list
    // the piece's ends in the same order.
    const host::Point3d& farEnd = secondFar ? ends[1] : ends[0];
    return {{centres[0], farEnd}, {nearJoints[0], farEnd}};
}

}  // namespace kxisopipe
