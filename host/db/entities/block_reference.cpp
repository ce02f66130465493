// BlockReference: placement, block transform, owned attributes, extents through nested blocks,
// explosion, and the INSERT groups.
#include "host/db/entities/block_reference.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/name_pool.h"
#include "host/db/dxf_fields.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/record_names.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The attributes a reference makes room for with its first: a part carries a few.
constexpr std::size_t kAttributesAtOnce = 4;

const DbObject* Peek(ObjectId id)
{
    return detail::PeekObject(id);
}

template <class T>
const T* PeekAs(ObjectId id)
{
    // Callers take nullptr to mean either that there is no such object or that it is of another
    // class.
    return Cast<T>(static_cast<const TypedObject*>(Peek(id)));
}

bool IsLive(const DbObject* o)
{
    return o != nullptr && !o->IsErased();
}

}  // namespace

BlockReference::BlockReference(const Point3d& position, ObjectId blockRecord)
    : m_position(position), m_blockRecordId(blockRecord)
{
}

// Leaves out the attribute list and the sequence end handle: those ids name objects owned by the
// original, so a copy starts without attributes.
BlockReference::BlockReference(const BlockReference& other)
    : Entity(other),
      m_position(other.m_position),
      m_blockRecordId(other.m_blockRecordId),
      m_blockName(other.m_blockName),
      m_scale(other.m_scale),
      m_rotationRad(other.m_rotationRad),
      m_normal(other.m_normal)
{
}

BlockReference::~BlockReference() = default;

const ClassInfo& BlockReference::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbBlockReference", L"INSERT", &Entity::Type(), &CreateInstance<BlockReference>});
    return info;
}

std::unique_ptr<DbObject> BlockReference::Clone() const
{
    return std::unique_ptr<DbObject>(new BlockReference(*this));
}

Status BlockReference::SetSeqEndHandle(Handle handle)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_seqEndHandle = handle;
    return Status::Ok;
}

Status BlockReference::SetPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_position = p;
    return Status::Ok;
}

// A null id and an id that has no object yet are both accepted; WrongKind is for an existing
// object that is not a block record.
Status BlockReference::SetBlockRecordId(ObjectId blockRecord)
{
    if (!blockRecord.IsNull() && Peek(blockRecord) != nullptr &&
        PeekAs<BlockRecord>(blockRecord) == nullptr)
        return Status::WrongKind;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    ReferTo(blockRecord);
    // The kept name serves only while there is no id; from here BlockName asks the record, so a
    // later renaming of the block shows.
    m_blockName = nullptr;
    return Status::Ok;
}

// Changes the id and the reference counts together. It does not call PrepareToModify:
// SetBlockRecordId does so first, and the reader of group 2 calls it directly.
void BlockReference::ReferTo(ObjectId blockRecord)
{
    // A reference in a drawing moves from the count of its old block to that of the new one.
    detail::DatabaseImpl* db = DatabaseInternals();
    // The counting function is given the reference itself, so -1 has to run while the old id is
    // still in place and +1 after the new one is. Outside a drawing there is nothing to count.
    if (db != nullptr)
        detail::CountBlockReference(*db, this, -1);
    m_blockRecordId = blockRecord;
    if (db != nullptr)
        detail::CountBlockReference(*db, this, +1);
}

std::wstring BlockReference::BlockName() const
{
    if (!m_blockRecordId.IsNull())
        return records::NameOf(m_blockRecordId);
    return m_blockName != nullptr ? *m_blockName : std::wstring();
}

// Turns a name kept by the reader of group 2 into an id, for a block that was not in the table
// when the reference was read. On KeyNotFound the name stays, so the call can be repeated later.
Status BlockReference::ResolveBlockName()
{
    if (!m_blockRecordId.IsNull())
        return Status::Ok;
    const ObjectId id = records::IdOf(GetDatabase(), DatabaseRoot::BlockTable,
                                      m_blockName != nullptr ? std::wstring_view(*m_blockName)
                                                             : std::wstring_view());
    if (id.IsNull())
        return Status::KeyNotFound;
    return SetBlockRecordId(id);
}

Status BlockReference::SetScaleFactors(const Scale3d& scale)
{
    // Negative factors are allowed and mirror the block. Zero would collapse an axis, and
    // TransformBy could no longer derive a direction from it.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_scale = scale;
    return Status::Ok;
}

Status BlockReference::SetRotationRad(double angleRad)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Stored as given, without bringing it into one turn; TransformBy normalizes the angle it
    // computes.
    m_rotationRad = angleRad;
    return Status::Ok;
}

Status BlockReference::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Kept at unit length, because TransformBy uses it directly as an axis. The position stays in
    // world coordinates, but the rotation now counts from the X axis of the new plane.
    m_normal = normal.Normal();
    return Status::Ok;
}

// Read the product from right to left: base point to origin, scale, rotate, plane to world, move
// to the position. With base point (1,0,0), scale 2, rotation 90 degrees, normal Z and position
// (10,0,0), the block point (2,0,0) goes to (1,0,0), (2,0,0), (0,2,0) and ends at (10,2,0).
Matrix3d BlockReference::BlockTransform() const
{
    const auto* block = PeekAs<BlockRecord>(m_blockRecordId);
    // Without a block record the base point is taken as the origin, so the matrix can still be
    // computed.
    const Point3d origin = block != nullptr ? block->Origin() : Point3d::kOrigin;
    Matrix3d scale;
    scale(0, 0) = m_scale.sx;
    scale(1, 1) = m_scale.sy;
    scale(2, 2) = m_scale.sz;
    Matrix3d placement = Matrix3d::PlaneToWorld(m_normal);
    // The plane's origin goes to the position.
    const Point3d placedOrigin = placement * Point3d::kOrigin;
    placement = Matrix3d::Translation(m_position - placedOrigin) * placement;
    return placement * Matrix3d::Rotation(m_rotationRad, Vector3d::kZAxis) * scale *
           Matrix3d::Translation(Point3d::kOrigin - origin);
}

Result<ObjectId> BlockReference::AppendAttribute(std::unique_ptr<Attribute> attribute,
                                                 Handle handle)
{
    // Prepares the attribute only when these conditions for appending hold. Otherwise it goes on
    // unprepared, and AppendPreparedAttribute names the reason for the refusal.
    if (Database* db = GetDatabase(); db != nullptr && attribute != nullptr &&
                                      !attribute->IsDatabaseResident() && IsWriteEnabled()) {
        if (Status s = PrepareEntityForDatabase(*db, *attribute); s != Status::Ok)
            return s;
    }
    return AppendPreparedAttribute(std::move(attribute), handle);
}

// For an attribute already prepared for this drawing. The checks run before ownership passes to
// the database, and the id is recorded only when AddObject succeeds.
Result<ObjectId> BlockReference::AppendPreparedAttribute(std::unique_ptr<Attribute> attribute,
                                                         Handle handle)
{
    Database* db = GetDatabase();
    if (attribute == nullptr || attribute->IsDatabaseResident())
        return Error{Status::InvalidInput, L"no attribute to append, or one already in a drawing"};
    if (db == nullptr)
        return Error{Status::InvalidInput, L"the block reference is not in a drawing"};
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The reference's own id is passed as the owner, which is why it must already be in a drawing.
    auto id = db->AddObject(std::move(attribute), Id(), handle);
    if (id) {
        // The list is created with the first attribute, so a reference without attributes carries
        // just a null pointer.
        if (m_attributes == nullptr) {
            // Not regrown for each of a part's few attributes.
            m_attributes = std::make_unique<ObjectIdList>();
            m_attributes->reserve(kAttributesAtOnce);
        }
        m_attributes->push_back(*id);
    }
    return id;
}

ObjectIdList BlockReference::AttributeIds() const
{
    ObjectIdList live;
    if (m_attributes == nullptr)
        return live;
    // Erased attributes are skipped, not removed from m_attributes, so one that is no longer
    // erased appears again in its old place. The result is a fresh list, unaffected by later
    // appends.
    for (ObjectId id : *m_attributes) {
        if (IsLive(Peek(id)))
            live.push_back(id);
    }
    return live;
}

namespace detail {

// Walks a block depth first and adds the box of each visible entity, carried by m into the
// outermost coordinates. path holds the blocks now being walked, and a block found on it is
// skipped, which ends a cycle.
void AddBlockExtents(ObjectId blockRecord, const Matrix3d& m, ObjectIdList& path, Extents3d& box)
{
    const auto* block = PeekAs<BlockRecord>(blockRecord);
    if (block == nullptr || std::find(path.begin(), path.end(), blockRecord) != path.end())
        return;
    path.push_back(blockRecord);
    for (ObjectId id : block->EntityIds()) {
        const auto* entity = PeekAs<Entity>(id);
        if (entity == nullptr || !entity->IsVisible())
            continue;
        // A nested reference is opened here instead of asking its GeomExtents, so that path goes
        // on guarding the levels below it.
        if (const auto* nested = Cast<BlockReference>(entity)) {
            // The nested transform acts first, taking the inner block to this one, and m then
            // takes this one outward.
            AddBlockExtents(nested->BlockRecordId(), m * nested->BlockTransform(), path, box);
            // Attributes already lie in the coordinates of the block that holds the reference, not
            // of the block it shows, so they are carried by m without the nested transform.
            for (ObjectId attributeId : nested->AttributeIds()) {
                const auto* attribute = PeekAs<Attribute>(attributeId);
                if (attribute == nullptr || attribute->IsInvisible())
                    continue;
                if (auto part = attribute->GeomExtents()) {
                    part->TransformBy(m);
                    box.AddExtents(*part);
                }
            }
            continue;
        }
        if (auto part = entity->GeomExtents()) {
            // The box is transformed, not the geometry, so under a rotation the result can be
            // larger than the drawn shape.
            part->TransformBy(m);
            box.AddExtents(*part);
        }
    }
    // Taken off again so that a block used twice side by side counts both times; only a block
    // inside itself is cut off.
    path.pop_back();
}

}  // namespace detail

Result<Extents3d> BlockReference::GeomExtents() const
{
    // The reference itself is a level of the walk, found again through Cast in AddBlockExtents.
    if (PeekAs<BlockRecord>(m_blockRecordId) == nullptr)
        return Status::NotApplicable;
    Extents3d box;
    ObjectIdList path;
    if (!OwnerId().IsNull())
        path.push_back(OwnerId());  // a block that references itself from inside
    detail::AddBlockExtents(m_blockRecordId, BlockTransform(), path, box);
    // The reference's own attributes are already placed beside it, so their boxes are added
    // without BlockTransform.
    for (ObjectId id : AttributeIds()) {
        const auto* attribute = PeekAs<Attribute>(id);
        if (attribute == nullptr || attribute->IsInvisible())
            continue;
        if (auto part = attribute->GeomExtents())
            box.AddExtents(*part);
    }
    // An empty block, or one with nothing visible, ends here; NotApplicable above is for a missing
    // block record.
    if (!box.IsValid())
        return Status::NullExtents;
    return box;
}

// Carries the three scaled block axes through m and reads scale, rotation and normal back from
// their images. The checks on the result come before PrepareToModify, so a matrix that is refused
// changes nothing.
Status BlockReference::TransformBy(const Matrix3d& m)
{
    const Matrix3d toPlane = Matrix3d::PlaneToWorld(m_normal);
    const Vector3d xAxis =
        toPlane * Vector3d(std::cos(m_rotationRad), std::sin(m_rotationRad), 0.0);
    const Vector3d yAxis = m_normal.CrossProduct(xAxis);
    // a, b and c already include the old scale factors with their signs, so their lengths are the
    // new factors.
    const Vector3d a = m * (xAxis * m_scale.sx);
    const Vector3d b = m * (yAxis * m_scale.sy);
    const Vector3d c = m * (m_normal * m_scale.sz);
    const Vector3d movedNormal = m * m_normal;
    if (a.IsZeroLength() || b.IsZeroLength() || c.IsZeroLength() || movedNormal.IsZeroLength())
        return Status::NotApplicable;
    const Vector3d normal = movedNormal.Normal();
    // The reference can only hold scales along perpendicular axes.
    const double tol = 1e-9;
    // The tolerance is relative to the lengths, so it bounds the cosine of the angle; normal has
    // length 1 and needs no factor. A world scale of (2,1,1) passes at rotation 0, but at 45
    // degrees the axes become (1.41,0.71) and (-1.41,0.71), whose dot product is -1.5, and the
    // call is refused.
    if (std::abs(a.DotProduct(b)) > tol * a.Length() * b.Length() ||
        std::abs(a.DotProduct(normal)) > tol * a.Length() ||
        std::abs(b.DotProduct(normal)) > tol * b.Length())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // A mirror keeps the normal's side and shows as a negative X scale.
    const bool mirrored = a.CrossProduct(b).DotProduct(normal) < 0.0;
    // Mirroring X on an unrotated reference of scale 1 gives a = (-1,0,0) and b = (0,1,0). The
    // cross product points against the normal, so newX is (1,0,0), the rotation stays 0 and the X
    // factor becomes -1.
    const Vector3d newX = mirrored ? -a : a;
    // The angle is measured in the plane of the new normal, whose X axis can differ from the old
    // plane's.
    const Vector3d inPlane = Matrix3d::WorldToPlane(normal) * newX;
    m_position = m * m_position;
    m_normal = normal;
    m_rotationRad = NormalizeAngle(std::atan2(inPlane.y, inPlane.x));
    // The Y factor comes out positive: a negative one is turned into a negative X factor and half
    // a turn of rotation, which places the block the same way. The Z factor keeps its sign through
    // the dot product.
    m_scale = Scale3d(mirrored ? -a.Length() : a.Length(), b.Length(), c.DotProduct(normal));
    // Attributes are objects of their own with world positions, so the new placement does not move
    // them; each takes the same matrix.
    for (ObjectId id : AttributeIds()) {
        auto attribute = OpenForWrite<Attribute>(id);
        if (!attribute)
            return attribute.status();
        if (Status s = attribute->TransformBy(m); s != Status::Ok)
            return s;
    }
    return Status::Ok;
}

namespace {

// A circle or arc carried by a matrix it cannot follow as itself (a non-uniform scale): the
// ellipse it becomes, with the entity's own properties; nullptr for any other entity.
std::unique_ptr<Entity> CarriedAsEllipse(const Entity& entity, const Matrix3d& transform)
{
    const auto* curve = dynamic_cast<const CircularCurve*>(&entity);
    if (curve == nullptr || curve->Radius() <= 0.0)
        return nullptr;
    // The plane's X axis by the arbitrary-axis rule, where the angles of both start.
    const Circle plane(curve->Center(), curve->Normal(), curve->Radius());
    const auto atZero = plane.PointAtParam(0.0);
    if (!atZero)
        return nullptr;
    // A circle keeps the full range from 0 to two pi; an arc replaces both ends with its own
    // angles.
    double start = 0.0;
    double end = kTwoPi;
    if (const auto* arc = dynamic_cast<const Arc*>(&entity)) {
        start = arc->StartAngleRad();
        end = arc->EndAngleRad();
    }
    auto ellipse = std::make_unique<Ellipse>();
    // Starts as an ellipse of ratio 1, the same shape as the curve, and is transformed last. A
    // circle of radius 2 scaled by 3 along X and 1 along Y thus gets half axes of 6 and 2. Any
    // step that fails gives up the whole conversion.
    if (ellipse->Set(curve->Center(), curve->Normal(), *atZero - curve->Center(), 1.0, start, end) !=
            Status::Ok ||
        ellipse->SetLayer(entity.Layer()) != Status::Ok ||
        ellipse->SetColor(entity.GetColor()) != Status::Ok ||
        ellipse->SetLinetype(entity.Linetype()) != Status::Ok ||
        ellipse->SetLinetypeScale(entity.LinetypeScale()) != Status::Ok ||
        ellipse->SetLineWeight(entity.GetLineWeight()) != Status::Ok ||
        ellipse->SetVisible(entity.IsVisible()) != Status::Ok ||
        ellipse->SetTransparencyAlpha(entity.TransparencyAlpha()) != Status::Ok ||
        ellipse->TransformBy(transform) != Status::Ok)
        return nullptr;
    return ellipse;
}

}  // namespace

// Opens one level: a nested reference is copied like any other entity. Unlike the extents, it also
// takes the block's invisible entities.
Status BlockReference::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    const auto* block = PeekAs<BlockRecord>(m_blockRecordId);
    if (block == nullptr)
        return Status::NotApplicable;
    const Matrix3d transform = BlockTransform();
    // Pieces are gathered here and handed over at the end, so a failure halfway leaves parts as it
    // was.
    std::vector<std::unique_ptr<Entity>> pieces;
    for (ObjectId id : block->EntityIds()) {
        const auto* entity = PeekAs<Entity>(id);
        if (entity == nullptr)
            continue;
        auto copy = entity->TransformedCopy(transform);
        if (copy) {
            pieces.push_back(std::move(*copy));
            continue;
        }
        // Tried when the entity cannot be copied under the transform, such as a circle under
        // unequal scales. If this fails too, the whole explosion is refused instead of dropping a
        // piece.
        std::unique_ptr<Entity> ellipse = CarriedAsEllipse(*entity, transform);
        if (ellipse == nullptr)
            return Status::NotApplicable;
        pieces.push_back(std::move(ellipse));
    }
    // Attributes are already in place, so they become plain texts without the transform; invisible
    // ones are left out.
    for (ObjectId id : AttributeIds()) {
        const auto* attribute = PeekAs<Attribute>(id);
        if (attribute != nullptr && !attribute->IsInvisible())
            pieces.push_back(attribute->ConvertToText());
    }
    for (auto& piece : pieces)
        parts.push_back(std::move(piece));
    return Status::Ok;
}

// The insertion point is kept in the coordinates of the reference's plane. Zero scale factors
// are refused.
template <>
struct DxfFields<BlockReference> {
    static constexpr auto kTable = dxf_fields::Table<BlockReference>(
        L"AcDbBlockReference",
        // Says that attributes follow; read from the attributes themselves.
        dxf_fields::Int16(
            66, [](const BlockReference&) { return 1; },
            [](BlockReference&, std::int32_t) { return true; })
            .WrittenWhen([](const BlockReference& r) { return !r.AttributeIds().empty(); }),
        dxf_fields::Text(
            2, [](const BlockReference& r) { return r.BlockName(); },
            [](BlockReference& r, const std::wstring& name) {
                // During reading the block may not be in the table yet; the id is then null, and
                // the next line keeps the name for ResolveBlockName. Going through ReferTo keeps
                // the reference counts right.
                r.ReferTo(records::IdOf(r.GetDatabase(), DatabaseRoot::BlockTable, name));
                r.m_blockName = r.m_blockRecordId.IsNull() ? &detail::InternName(name) : nullptr;
                return true;
            }),
        dxf_fields::Point(
            10,
            [](const BlockReference& r) {
                return Matrix3d::WorldToPlane(r.m_normal) * r.m_position;
            },
            [](BlockReference& r, const Point3d& p) {
                r.m_position = Matrix3d::PlaneToWorld(r.m_normal) * p;
                return true;
            }),
        dxf_fields::Real(
            41, [](const BlockReference& r) { return r.m_scale.sx; },
            [](BlockReference& r, double factor) {
                if (factor != 0.0)  // a zero factor keeps 1, noted by ReadDxfFields
                    r.m_scale.sx = factor;
                return true;
            })
            .WrittenUnless(1.0),
        dxf_fields::Real(
            42, [](const BlockReference& r) { return r.m_scale.sy; },
            [](BlockReference& r, double factor) {
                if (factor != 0.0)  // a zero factor keeps 1, noted by ReadDxfFields
                    r.m_scale.sy = factor;
                return true;
            })
            .WrittenUnless(1.0),
        dxf_fields::Real(
            43, [](const BlockReference& r) { return r.m_scale.sz; },
            [](BlockReference& r, double factor) {
                if (factor != 0.0)  // a zero factor keeps 1, noted by ReadDxfFields
                    r.m_scale.sz = factor;
                return true;
            })
            .WrittenUnless(1.0),
        dxf_fields::AngleDeg(50, &BlockReference::m_rotationRad).WrittenUnless(0.0),
        dxf_fields::Normal(210, &BlockReference::m_normal));
};

void BlockReference::AppendDxfFields(CodedList& out) const
{
    // The common entity groups come first, then this class's section, the same order as in
    // ReadDxfFields.
    Entity::AppendDxfFields(out);
    DxfFields<BlockReference>::kTable.Append(*this, out);
}

Status BlockReference::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    // A reference flattened to nothing cannot be shown or transformed; a file that holds one
    // (some writers put 0 for the Z factor of a 2D plan) keeps the rest of its fields.
    const DxfSection section = record.Section(DxfFields<BlockReference>::kTable.Marker());
    constexpr struct {
        int code;
        const wchar_t* axis;
    } kFactors[] = {{41, L"X"}, {42, L"Y"}, {43, L"Z"}};
    // Looks at the raw groups because the table's setters see the factor but not the record, and
    // so pass over a zero silently. A group 43 of 0 adds the note "Z scale factor 0 read as 1",
    // and the read below leaves that factor alone.
    for (const auto& factor : kFactors)
        if (section.Real(factor.code) == 0.0)
            record.AddNote(factor.code,
                           std::wstring(factor.axis) + L" scale factor 0 read as 1");
    return DxfFields<BlockReference>::kTable.Read(*this, record);
}

}  // namespace host
