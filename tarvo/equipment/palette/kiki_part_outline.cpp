// Readable texts of turned parts and the outline tests of the arrangement.
#include "tarvo/equipment/palette/kiki_part_outline.h"

#include "hostutil/entities.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_values.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace {

// Keeps the texts of a turned part readable and supplies the geometry tests and lines of the
// arrangement. TurnPartTexts makes two passes over the block's members: the first turns the texts
// and gathers the other members into one Box, the second moves those turned texts that cross its
// border. The outline must be complete before a text is compared with it, hence the two loops. The
// remaining functions are independent of this and work on the points they are given.
struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool set = false;
    void Add(const host::Extents3d& e)
    {
        if (!set) {
            minX = e.Min().x, minY = e.Min().y, maxX = e.Max().x, maxY = e.Max().y;
            set = true;
            return;
        }
        minX = std::min(minX, e.Min().x), minY = std::min(minY, e.Min().y);
        maxX = std::max(maxX, e.Max().x), maxY = std::max(maxY, e.Max().y);
    }
    // Widened by 1 on every side, the corners cut to whole numbers.
    Box Widened() const
    {
        // Truncation goes towards zero: -0.5 to 10.7 becomes -1 to 11.
        return {std::trunc(minX - 1), std::trunc(minY - 1), std::trunc(maxX + 1),
                std::trunc(maxY + 1), set};
    }
    // Right and top edges excluded.
    bool Holds(double x, double y) const { return x >= minX && x < maxX && y >= minY && y < maxY; }
    bool Overlaps(const Box& o) const
    {
        // The comparisons are strict, so boxes that only share an edge do not overlap.
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

// The extents of the entity under the transform; none when it has none.
std::optional<host::Extents3d> TransformedExtents(const host::Entity& entity,
                                                  const host::Matrix3d& m)
{
    // The transform is applied to a copy, so the member itself stays unchanged. Turning finished
    // extents instead would give a larger box around the box.
    auto copy = entity.TransformedCopy(m);
    if (!copy)
        return std::nullopt;
    auto extents = (*copy)->GeomExtents();
    if (!extents || !extents->IsValid())
        return std::nullopt;
    return *extents;
}

// A corner of the outline, as the maximum or minimum on each axis, with the justification that
// makes a text grow away from the part there. Left and Top at the lower left corner, for instance,
// hang the text below the outline.
struct CornerPlace {
    bool maxX, maxY;
    host::TextHorzMode horz;
    host::TextVertMode vert;
};

// Where the i-th text that sticks out goes: below, to the right, above, to the left.
CornerPlace PlaceOf(std::size_t i)
{
    switch (i) {
        case 0:
            return {false, false, host::TextHorzMode::Left, host::TextVertMode::Top};
        case 1:
            return {true, false, host::TextHorzMode::Left, host::TextVertMode::Bottom};
        case 2:
            return {false, true, host::TextHorzMode::Left, host::TextVertMode::Bottom};
        default:
            return {false, false, host::TextHorzMode::Right, host::TextVertMode::Bottom};
    }
}

}  // namespace

// Edits the block definition, so other references to the same block show the turned and moved
// texts too.
void TurnPartTexts(host::ObjectId reference, double angleDeg)
{
    auto part = host::OpenForRead<host::BlockReference>(reference);
    if (!part)
        return;
    // The definition's texts are drawn with the reference's rotation added, so a text at -90
    // degrees in a part turned by 90 reads level.
    const double a = ApiComn_ConvToRadian(tarvo::equipment::NormalisedAngle(-angleDeg));
    auto block = host::OpenForRead<host::BlockRecord>(part->BlockRecordId());
    if (!block)
        return;
    const host::Point3d origin = block->Origin();
    const host::Matrix3d m =
        host::Matrix3d::Rotation(part->RotationRad(), host::Vector3d::kZAxis, origin);
    const host::ObjectIdList members = block->EntityIds();
    // The ids are already copied, so the reference and the block are released before their members
    // are opened for write.
    part = {};
    block = {};
    Box outline;
    host::ObjectIdList turned;
    for (const host::ObjectId id : members) {
        auto text = host::OpenForWrite<host::Text>(id);
        // A text already at the angle falls through and counts towards the outline like a line or
        // an arc. A second call with the same angle therefore finds nothing to move.
        if (text && std::fabs(text->RotationRad() - a) > 1e-9) {
            (void)text->SetRotationRad(a);
            turned.push_back(id);
            continue;
        }
        text = {};
        if (auto entity = host::OpenForRead<host::Entity>(id))
            if (auto extents = TransformedExtents(*entity, m))
                outline.Add(*extents);
    }
    // Without any measurable member there is nothing to compare with: the texts stay turned but
    // keep their places.
    if (!outline.set)
        return;
    const Box r = outline.Widened();
    const host::Matrix3d turn = host::Matrix3d::Rotation(a, host::Vector3d::kZAxis, origin);
    std::size_t outside = 0;
    for (const host::ObjectId id : turned) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            continue;
        const auto extents = TransformedExtents(*text, m);
        if (!extents)
            continue;
        Box t;
        t.Add(*extents);
        t = t.Widened();
        // Two opposite corners are enough for upright boxes. The right and top edges are excluded,
        // so a text reaching 10.2 in an outline reaching 10.7 counts as sticking out, both being
        // widened to 11.
        if (r.Holds(t.minX, t.minY) && r.Holds(t.maxX, t.maxY))
            continue;
        if (!r.Overlaps(t))
            continue;
        // The counter advances only for texts that are really moved, so skipped ones use up no
        // place.
        const CornerPlace place = PlaceOf(outside++);
        // The outline was measured in the turned position, while a text's position is stored
        // unturned. The corner is therefore turned back: with origin 0,0 and 90 degrees, (10, 0)
        // is stored as (0, -10), which the reference shows at (10, 0) again.
        const host::Point3d corner =
            turn * host::Point3d(place.maxX ? outline.maxX : outline.minX,
                                 place.maxY ? outline.maxY : outline.minY, 0.0);
        (void)text->SetHorizontalMode(place.horz);
        (void)text->SetVerticalMode(place.vert);
        (void)text->SetPosition(corner);
        (void)text->SetAlignmentPoint(corner);
    }
}

int PointsInsideOutline(const host::Entity& outline, double length, double angleDeg,
                        const std::vector<host::Point3d>& candidates,
                        std::vector<host::Point3d>& kept)
{
    kept.clear();
    for (const host::Point3d& p : candidates) {
        bool inside = true;
        for (const double turn : {0.0, 90.0}) {
            const double rad = (angleDeg + turn) * std::numbers::pi / 180.0;
            const host::Line ray(p,
                                 {p.x + length * std::cos(rad), p.y + length * std::sin(rad), p.z});
            std::vector<host::Point3d> crossings;
            // In a square from 0 to 10, point (5, 5) with length 100 meets the outline once each
            // way and is kept; (-5, 5) meets it twice along 0 degrees and is dropped. The length
            // must reach past the outline, or an inside point has no crossing. A failed
            // intersection drops the point as well.
            if (host::IntersectWith(outline, ray, host::Intersect::OnBothOperands, crossings) !=
                    host::Status::Ok ||
                crossings.size() != 1)
                inside = false;
        }
        if (inside)
            kept.push_back(p);
    }
    return static_cast<int>(kept.size());
}

std::unique_ptr<host::Polyline> MakeOutlinePolyline(const host::Point3d& p1,
                                                    const host::Point3d& p2,
                                                    const host::Point3d& p3,
                                                    const host::Point3d& p4)
{
    auto outline = std::make_unique<host::Polyline>();
    int i = 0;
    // p1 and p2 are opposite corners, so p3 goes between them; in the order given the sides would
    // cross. The z values are dropped.
    for (const host::Point3d* p : {&p1, &p3, &p2, &p4})
        (void)outline->AddVertexAt(i++, {p->x, p->y});
    (void)outline->SetClosed(true);
    return outline;
}

int MakeArrangementEdge(const CKikiDlg& palette, std::unique_ptr<host::Line>& out,
                        const host::Point3d& given, int edge, int cornerSet)
{
    if (edge < 0 || edge > 3)
        return -1;
    std::array<host::Point3d, 4> c{};
    if (cornerSet == 1 || cornerSet == 2) {
        c = palette.m_work.outlineCorners;
        // Only D is replaced, so the given point affects edges 2 and 3 alone.
        if (cornerSet == 1)
            c[3] = given;
    }
    // The pairs are the four sides; A to D and B to C would be the diagonals.
    static constexpr int kEnds[4][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
    host::Line* line = nullptr;
    if (ApiComn_CreateLine(&line, c[kEnds[edge][0]], c[kEnds[edge][1]]) != 0 || line == nullptr)
        return -1;
    // The caller owns the line from here on. On every -1 return its pointer is left as it was.
    out.reset(line);
    return 0;
}
