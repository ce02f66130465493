// Dimension geometry: the lines, arrowheads and text every kind is drawn with, and the anonymous
// block that holds them.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/anonymous_blocks.h"
#include "host/db/entities/arrowhead.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host {

namespace {

// Turns a dimension's values into entities and keeps them as a block. A kind's BuildGeometry fills
// a Geometry through the helpers here and proposes a text position and direction; BuildParts then
// adds the text and gives the parts the dimension's layer and colour. RecomputeBlock runs
// BuildParts, adds a mark for each defining point and switches to the new block before the old one
// is erased. Lengths taken from DIM* variables are multiplied by DIMSCALE where they are read.
constexpr wchar_t kDefpointsLayer[] = L"Defpoints";

}  // namespace

Vector3d Dimension::DirectionAt(double angleRad) const
{
    return Matrix3d::PlaneToWorld(Normal()) * Vector3d(std::cos(angleRad), std::sin(angleRad), 0.0);
}

double Dimension::AngleOf(const Vector3d& direction) const
{
    // A part along the normal lands in z and is dropped, so a tilted direction gets the angle of
    // its projection.
    const Vector3d inPlane = Matrix3d::WorldToPlane(Normal()) * direction;
    return std::atan2(inPlane.y, inPlane.x);
}

void Dimension::AddLine(Geometry& g, const Point3d& from, const Point3d& to) const
{
    if (!from.IsEqualTo(to))
        g.parts.push_back(std::make_unique<Line>(from, to));
}

void Dimension::AddArrow(Geometry& g, const Point3d& tip, const Vector3d& direction,
                         int which) const
{
    // With DIMSAH off both ends share DIMBLK and which has no effect.
    const wchar_t* var =
        DimVarInt(L"DIMSAH") != 0 ? (which == 1 ? L"DIMBLK1" : L"DIMBLK2") : L"DIMBLK";
    arrowhead::Append(g.parts, GetDatabase(), DimVar(var).value_or(Value()), tip, direction,
                      Normal(), DimVarReal(L"DIMASZ") * DimVarReal(L"DIMSCALE"));
}

void Dimension::BuildLinearGeometry(Geometry& g, const Point3d& p1, const Point3d& p2,
                                    const Vector3d& direction) const
{
    const Vector3d along = direction.Normal();
    const Vector3d across = Normal().CrossProduct(along);
    const Point3d& through = DefinitionPoint();
    // Slides each measured point across to the dimension line. With direction X, p1 (0,0), p2
    // (10,2) and the line through (4,5), the feet are (0,5) and (10,5).
    const Point3d q1 = p1 + across * (through - p1).DotProduct(across);
    const Point3d q2 = p2 + across * (through - p2).DotProduct(across);
    const double offset = DimVarReal(L"DIMEXO") * DimVarReal(L"DIMSCALE");
    const double beyond = DimVarReal(L"DIMEXE") * DimVarReal(L"DIMSCALE");
    const Point3d* from[2] = {&p1, &p2};
    const Point3d* to[2] = {&q1, &q2};
    const wchar_t* suppress[2] = {L"DIMSE1", L"DIMSE2"};
    for (int i = 0; i < 2; ++i) {
        const Vector3d extension = *to[i] - *from[i];
        // A point already on the dimension line gives no direction to extend along.
        if (extension.IsZeroLength() || DimVarInt(suppress[i]) != 0)
            continue;
        const Vector3d u = extension.Normal();
        AddLine(g, *from[i] + u * offset, *to[i] + u * beyond);
    }
    AddLine(g, q1, q2);
    AddArrow(g, q1, q1 - q2, 1);
    AddArrow(g, q2, q2 - q1, 2);
    // Above the line: on the side away from the measured points.
    Vector3d up = across;
    if ((through - p1).DotProduct(across) < 0.0)
        up = -up;
    // The text is anchored at its middle, so half its height is added to the gap. DIMGAP 0.5,
    // DIMSCALE 2 and a text height of 3 give 1 + 1.5 = 2.5.
    const double lift = DimVarInt(L"DIMTAD") != 0
                            ? DimVarReal(L"DIMGAP") * DimVarReal(L"DIMSCALE") + TextHeight() / 2.0
                            : 0.0;
    g.textPosition = q1 + (q2 - q1) * 0.5 + up * lift;
    // Text reads left to right, bottom to top.
    const double angle = AngleOf(along);
    // The tolerance settles the vertical case: 90 degrees stays, -90 is turned round to read
    // upwards, and so is 180.
    g.textDirection = angle > kPi / 2.0 + 1e-9 || angle <= -kPi / 2.0 + 1e-9 ? -along : along;
}

void Dimension::BuildParts(std::vector<std::unique_ptr<Entity>>& parts,
                           Point3d* defaultTextPosition) const
{
    Geometry g;
    BuildGeometry(g);
    const Point3d textAt = m_defaultTextPosition ? g.textPosition : m_textPosition;
    if (defaultTextPosition != nullptr)
        *defaultTextPosition = g.textPosition;
    auto text =
        std::make_unique<MText>(textAt, DisplayedText(), TextHeight() > 0.0 ? TextHeight() : 2.5);
    (void)text->SetNormal(Normal());
    (void)text->SetAttachment(MTextAttachment::MiddleCenter);
    // A rotated text is turned from the horizontal direction; DIMTXTDIRECTION 1 reads it from
    // the other end.
    Vector3d direction = m_textRotationRad != 0.0
                             ? DirectionAt(m_textRotationRad - m_horizontalRotationRad)
                             : g.textDirection;
    if (DimVarInt(L"DIMTXTDIRECTION") != 0)
        direction = -direction;
    (void)text->SetDirection(direction);
    if (auto style = IdOf(DimVar(L"DIMTXSTY").value_or(Value())); style && !style->IsNull())
        (void)text->SetTextStyleId(*style);
    g.parts.push_back(std::move(text));
    for (auto& part : g.parts) {
        (void)part->SetLayer(Layer());
        (void)part->SetColor(GetColor());
        parts.push_back(std::move(part));
    }
}

Status Dimension::RecomputeBlock()
{
    Database* db = GetDatabase();
    if (db == nullptr)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    std::vector<std::unique_ptr<Entity>> parts;
    Point3d defaultPosition;
    BuildParts(parts, &defaultPosition);
    // Stored so that TextPosition answers where the text was really drawn.
    if (m_defaultTextPosition)
        m_textPosition = defaultPosition;
    // Added after BuildParts, which would otherwise have moved these points to the dimension's own
    // layer.
    for (const Point3d& p : DefiningPoints()) {
        auto point = std::make_unique<PointEntity>(p);
        (void)point->SetLayer(kDefpointsLayer);
        parts.push_back(std::move(point));
    }
    // On failure the id is still unchanged, so the dimension goes on showing its earlier block.
    const Result<ObjectId> blockId = detail::NewAnonymousBlock(*db, L"*D", parts);
    if (!blockId)
        return blockId.status();
    const ObjectId old = m_dimBlockId;
    m_dimBlockId = *blockId;
    m_dimBlockName.clear();
    detail::EraseAnonymousBlock(*db, old);
    return Status::Ok;
}

}  // namespace host
