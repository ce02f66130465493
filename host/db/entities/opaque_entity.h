// Entities the host keeps whole without understanding them: 3D solids (modeler data), raster
// images and any entity type it does not know. Their DXF groups after the common entity section
// are stored and written back unchanged.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/export.h"

#include <string>
#include <string_view>

namespace host {

class HOST_API KeptGroupsEntity : public Entity {
public:
    ~KeptGroupsEntity() override;
    static const ClassInfo& Type();

    // The groups after the common entity section, subclass markers included, as read.
    const CodedList& KeptGroups() const { return m_groups; }
    Status SetKeptGroups(CodedList groups);

    // The box of the point groups (10-18) of the kept data; NotApplicable when there are none.
    Result<Extents3d> GeomExtents() const override;

    void AppendDxfFields(CodedList& out) const override;
    // Keeps every group after the "AcDbEntity" section (or, in a record without markers, every
    // group the entity section does not read).
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    KeptGroupsEntity() = default;
    KeptGroupsEntity(const KeptGroupsEntity&) = default;
    CodedList m_groups;
};

// DXF 3DSOLID: modeler data the host does not interpret.
class HOST_API Solid3d final : public KeptGroupsEntity {
public:
    Solid3d() = default;
    ~Solid3d() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

private:
    Solid3d(const Solid3d&) = default;
};

// DXF IMAGE: a picture placed by an insertion point (10) and the U and V vectors of one pixel
// (11, 12) over its size in pixels (13).
class HOST_API RasterImage final : public KeptGroupsEntity {
public:
    RasterImage() = default;
    ~RasterImage() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The four corners of the picture; NotApplicable without placement groups.
    Result<Extents3d> GeomExtents() const override;
    // Moves the insertion point and turns and scales the pixel vectors.
    Status TransformBy(const Matrix3d& m) override;

private:
    RasterImage(const RasterImage&) = default;
};

// Any entity type the host has no class for; keeps the DXF type name ("ACAD_PROXY_ENTITY",
// "HELIX", ...), which the DXF writer uses instead of the class's, and the fields of the type's
// CLASS record in the file it came from, which the writer writes back.
class HOST_API OpaqueEntity final : public KeptGroupsEntity {
public:
    OpaqueEntity() = default;
    explicit OpaqueEntity(std::wstring_view dxfTypeName);
    ~OpaqueEntity() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& DxfTypeName() const { return m_typeName; }
    Status SetDxfTypeName(std::wstring_view name);
    // 1 type, 2 class name, 3 application, 90, 91, 280, 281; empty when the file had none.
    const CodedList& ClassFields() const { return m_classFields; }
    Status SetClassFields(CodedList fields);

private:
    OpaqueEntity(const OpaqueEntity&) = default;
    std::wstring m_typeName;
    CodedList m_classFields;
};

}  // namespace host
