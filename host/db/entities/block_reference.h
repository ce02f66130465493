// Block references (DXF INSERT): a block definition placed with a position, scale factors,
// rotation and normal, with the attributes it owns.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class Attribute;
namespace detail {
struct ObjectAccess;
}

class HOST_API BlockReference : public Entity {
    template <class T>
    friend struct DxfFields;
    friend struct detail::ObjectAccess;
public:
    BlockReference() = default;
    BlockReference(const Point3d& position, ObjectId blockRecord);
    ~BlockReference() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    // A copy without attributes (they belong to this reference).
    std::unique_ptr<DbObject> Clone() const override;

    // World coordinates.
    const Point3d& Position() const { return m_position; }
    Status SetPosition(const Point3d& p);
    // The block shown (Entity::BlockId() stays the block that owns the reference).
    ObjectId BlockRecordId() const { return m_blockRecordId; }
    // WrongKind for an id that is not a block record; null is allowed (an unresolved reference).
    Status SetBlockRecordId(ObjectId blockRecord);
    // The block's name: the record's when set, else the name read from a file.
    std::wstring BlockName() const;
    // For file readers, once every block is read: finds the block named by the file. Ok when
    // the id is set already; KeyNotFound when the drawing has no such block.
    Status ResolveBlockName();
    const Scale3d& ScaleFactors() const { return m_scale; }
    // A zero factor is InvalidInput; negative factors mirror.
    Status SetScaleFactors(const Scale3d& scale);
    // About the normal, from the X axis of the reference's plane (DXF group 50 holds degrees).
    double RotationRad() const { return m_rotationRad; }
    Status SetRotationRad(double angleRad);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);

    // Block coordinates to world: minus the block's origin, scaled, turned, into the normal's
    // plane, to the position.
    Matrix3d BlockTransform() const;

    // Gives the attribute to the database, owned by this reference, and closes it. Needs this
    // reference open for write and in a database (InvalidInput otherwise). A file reader passes
    // the stored handle. On failure the attribute is destroyed.
    Result<ObjectId> AppendAttribute(std::unique_ptr<Attribute> attribute, Handle handle = {});
    // AppendAttribute for an attribute whose layer and linetype the caller has made sure of with
    // PrepareEntityForDatabase, as BlockRecord::AppendPreparedEntity: for a file reader.
    Result<ObjectId> AppendPreparedAttribute(std::unique_ptr<Attribute> attribute,
                                             Handle handle = {});
    // In the order appended, not erased.
    ObjectIdList AttributeIds() const;
    // The handle of the SEQEND that closes the attributes in a file; null until a file gives
    // one. Kept so that every save writes the same one. Needs write.
    Handle SeqEndHandle() const { return m_seqEndHandle; }
    Status SetSeqEndHandle(Handle handle);

    ObjectId ReferencedBlockId() const override { return m_blockRecordId; }
    // The block's entities' boxes carried into world coordinates (nested references followed,
    // a block that contains itself stops there), with the visible attributes. NullExtents for
    // an empty block, NotApplicable without a block.
    Result<Extents3d> GeomExtents() const override;
    // The matrix applied to the block transform must keep it a scale along the reference's own
    // axes (NotApplicable otherwise: a shear). Attributes follow (they are opened for write).
    Status TransformBy(const Matrix3d& m) override;
    // Copies of the block's entities carried by the block transform, then the visible attributes
    // as texts. Circles and arcs under a non-uniform scale become ellipses. NotApplicable, with
    // parts unchanged, when another piece cannot follow the transform or there is no block.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Subclass "AcDbBlockReference": 66 when attributes follow, 2 block name, 10 (plane
    // coordinates), 41-43, 50, 210.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    BlockReference(const BlockReference& other);

private:
    // Points the reference at the block, keeping the drawing's reference counts.
    void ReferTo(ObjectId blockRecord);

    Point3d m_position;
    ObjectId m_blockRecordId;
    // From a file, while the id is unresolved: the name pool's copy, null when there is none.
    const std::wstring* m_blockName = nullptr;
    Scale3d m_scale;
    double m_rotationRad = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    // Null until the first attribute: most references of a drawing have none.
    std::unique_ptr<ObjectIdList> m_attributes;
    Handle m_seqEndHandle;  // not copied: a copy has attributes of its own
};

namespace detail {
// The box of a block's entities carried by m, nested references followed; path holds the blocks
// being measured, so a block that contains itself is not entered again.
HOST_API void AddBlockExtents(ObjectId blockRecord, const Matrix3d& m, ObjectIdList& path,
                              Extents3d& box);
}  // namespace detail

}  // namespace host
