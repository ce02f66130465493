// Whether an obstacle overlaps a multileader being placed: another multileader (its pieces, its
// content, its leader line), a route piece (its outline along its length, its texts) or any other
// entity (its outline, and whether the content lies wholly inside it).
#include "hostutil/entities_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/detail/mleader_outline.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/mleader_drawing.h"
#include "kxcomn/data/numeric.h"
#include "kxcomn/data/plane_points.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/mtext_corners.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kxcomn::mleader {
namespace {

constexpr int kRoutePieceClass = 1;

host::Point3d Flat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

Outline MTextOutline(const host::MText& text)
{
    auto corners = host::BoundingCorners(text);
    if (!corners)
        return {};
    return {Flat(corners->topLeft), Flat(corners->bottomLeft), Flat(corners->bottomRight),
            Flat(corners->topRight)};
}

bool OverlapsMLeader(const host::MLeader& other, const Candidate& candidate)
{
    const Outline& f = candidate.shape.content;
    Pieces pieces;
    (void)other.Explode(pieces);
    // The other leader's own arrow size finds its leader line: its line stops at its arrowhead.
    const LeaderShape theirs = ReadLeaderShape(other, pieces, other.ArrowSize(), 0.0, false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const host::Entity& piece = *pieces[i];
        if (auto* line = host::Cast<host::Polyline>(&piece)) {
            auto start = line->PointAt(0);
            auto end = line->PointAt(1);
            if (start && end && SegmentMeetsOutline(*start, *end, f))
                return true;
            continue;
        }
        const Outline outline =
            static_cast<int>(i) == theirs.contentPiece ? theirs.content : ExtentsCorners(piece);
        if (OutlinesMeet(outline, f))
            return true;
    }
    const host::Point3d& p = candidate.shape.p;
    const host::Point3d& s = candidate.shape.s;
    if (candidate.info.bCheckLeaderLine && SegmentMeetsOutline(p, s, theirs.content))
        return true;
    const host::Point3d origin;
    if (candidate.info.nReserve[0] == 1 &&
        (!theirs.p.IsEqualTo(origin) || !theirs.s.IsEqualTo(origin))) {
        // Leaders that start at the same point, or meet where this one starts, do not cross.
        host::Point3d met;
        if (SegmentsMeet(p, s, theirs.p, theirs.s, &met) && !met.IsEqualTo(p) &&
            !met.IsEqualTo(theirs.p))
            return true;
    }
    return false;
}

// The outline of a route piece laid along its length marks, with the outline of its texts; none
// when the entity is not such a piece.
struct PieceOutline {
    Outline outline;
    Outline texts;
};

std::optional<double> RoutePieceAngle(host::Entity& entity)
{
    if (entity.XData(kAttributeApp).empty() || route::PartClass(entity) != kRoutePieceClass)
        return std::nullopt;
    const std::vector<host::Point3d> marks = route::MarksOfPart(entity, KXLENGTH_LAYER);
    if (marks.size() != 2)
        return std::nullopt;
    // The direction is taken in 0 to 2 pi first, so a piece pointing down rounds to 270.
    return kxcomn::AngleInTurnDeg(
        hostutil::RadiansToDialogDegrees(kxcomn::DirectionRad(marks[1], marks[0])));
}

void AddTextCorners(const host::Entity& piece, const host::Matrix3d& toWorld, Outline& texts)
{
    for (host::Point3d p : ExtentsCorners(piece))
        texts.push_back(Flat(toWorld * p));
}

std::optional<PieceOutline> RoutePieceOutline(host::Entity& entity)
{
    const auto angle = RoutePieceAngle(entity);
    if (!angle)
        return std::nullopt;
    PieceOutline result;
    const double y = *angle;
    if (y == 0.0 || y == 90.0 || y == 180.0 || y == 270.0) {
        result.outline = ExtentsCorners(entity);
        Pieces pieces;
        (void)entity.Explode(pieces);
        for (const auto& piece : pieces) {
            if (host::Cast<host::Text>(piece.get()) != nullptr) {
                AddTextCorners(*piece, host::Matrix3d::Identity(), result.texts);
                break;
            }
        }
        return result;
    }
    // A slanted piece is measured turned onto the X axis about its centre, then turned back.
    auto extents = entity.GeomExtents();
    if (!extents)
        return std::nullopt;
    const host::Point3d center = extents->Min() + (extents->Max() - extents->Min()) * 0.5;
    const double angleRad = y * std::numbers::pi / 180.0;
    const host::Matrix3d turnFlat =
        host::Matrix3d::Rotation(-angleRad, host::Vector3d::kZAxis, center);
    const host::Matrix3d turnBack =
        host::Matrix3d::Rotation(angleRad, host::Vector3d::kZAxis, center);
    Pieces pieces;
    (void)entity.Explode(pieces);
    if (pieces.empty())
        return std::nullopt;
    double minX = 99999.99999, minY = 99999.99999, maxX = -99999.99999, maxY = -99999.99999;
    for (const auto& piece : pieces) {
        (void)piece->TransformBy(turnFlat);
        if (auto box = piece->GeomExtents()) {
            minX = std::min(minX, box->Min().x);
            minY = std::min(minY, box->Min().y);
            maxX = std::max(maxX, box->Max().x);
            maxY = std::max(maxY, box->Max().y);
        }
        if (host::Cast<host::Text>(piece.get()) != nullptr)
            AddTextCorners(*piece, turnBack, result.texts);
    }
    for (const host::Point3d& corner :
         {host::Point3d(minX, minY, center.z), host::Point3d(maxX, minY, center.z),
          host::Point3d(maxX, maxY, center.z), host::Point3d(minX, maxY, center.z)})
        result.outline.push_back(Flat(turnBack * corner));
    return result;
}

Outline PlainOutline(const host::Entity& entity)
{
    if (auto* polyline = host::Cast<host::Polyline>(&entity)) {
        Outline outline;
        for (int i = 0; i < polyline->NumVerts(); ++i) {
            if (auto p = polyline->PointAt(i))
                outline.push_back(Flat(*p));
        }
        if (!outline.empty())
            outline.push_back(outline.front());
        return outline;
    }
    if (auto* text = host::Cast<host::MText>(&entity))
        return MTextOutline(*text);
    return ExtentsCorners(entity);
}

}  // namespace

bool Overlaps(host::Entity& obstacle, const Candidate& candidate)
{
    if (auto* other = host::Cast<host::MLeader>(&obstacle))
        return OverlapsMLeader(*other, candidate);

    const Outline& f = candidate.shape.content;
    std::optional<PieceOutline> piece = RoutePieceOutline(obstacle);
    const Outline g = piece ? piece->outline : PlainOutline(obstacle);
    if (OutlinesMeet(g, f))
        return true;
    if (host::Cast<host::Line>(&obstacle) == nullptr && LiesInside(f, g))
        return true;
    if (!candidate.info.bCheckLeaderLine)
        return false;
    const host::Point3d& p = candidate.shape.p;
    const host::Point3d& s = candidate.shape.s;
    if (piece)
        return SegmentMeetsOutline(p, s, piece->texts);
    return host::Cast<host::MText>(&obstacle) != nullptr && SegmentMeetsOutline(p, s, g);
}

}  // namespace kxcomn::mleader
