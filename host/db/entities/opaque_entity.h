// Entities the host keeps whole without understanding them: 3D solids (modeler data), raster
// images and any entity type it does not know. Their DXF groups after the common entity section
// are stored and written back unchanged.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/export.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class SolidModel;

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

// DXF 3DSOLID. A solid this host modelled carries its exact model (host/solid), kept in its
// extension dictionary under kSolidModelKey for our own reading and written as a faceted body
// any reader sees; a solid of another program keeps its modeler data unread, as it came.
class HOST_API Solid3d final : public KeptGroupsEntity {
public:
    Solid3d();
    // A modelled solid outside any database.
    explicit Solid3d(SolidModel model);
    ~Solid3d() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The exact model; null for a solid of another program. A solid read from a file gets it
    // from its extension dictionary on first use.
    const SolidModel* Model() const;
    // Replaces the solid by the model (the kept groups are dropped). Needs write; in a database
    // the model is stored in the extension dictionary at once.
    Status SetModel(SolidModel model);
    // The history flag: stored with the model; false for a solid without one.
    bool RecordsHistory() const;
    Status SetRecordsHistory(bool record);

    // The binary body a file of another program kept apart from the entity (AC1027 on: its
    // ACDSDATA record), as read, so that a save writes it back; empty when there is none. A
    // solid with a model has none (SetModel drops it, and a stored model drops it when it is
    // read: a body read beside a stored model is kept only until then, for a stored model that
    // turns out damaged). Ask Model() first. NotApplicable for a body on a solid whose model is
    // read.
    const std::string& KeptBinaryBody() const { return m_keptBinaryBody; }
    Status SetKeptBinaryBody(std::string body);
    // True when the solid has no model but a body another program wrote in the text form (the
    // 1 and 3 groups of files before AC1027) among its kept groups.
    bool HasKeptTextBody() const;
    // The vertex points of a solid without a model: those of its kept binary body, else of its
    // kept text body; empty for a modelled solid or one without a body.
    const std::vector<Point3d>& KeptBodyPoints() const;

    // The model's box, else the box of the kept body's points, else the kept groups'.
    Result<Extents3d> GeomExtents() const override;
    // Moves, turns or uniformly scales the model; NotApplicable for another matrix or a solid
    // without a model.
    Status TransformBy(const Matrix3d& m) override;
    // A modelled solid writes only its flags here; the body is the file writer's (its form
    // depends on the file's version).
    void AppendDxfFields(CodedList& out) const override;
    // Draws the edges of the faceted body.
    bool Draw(WorldDraw& draw) const override;

protected:
    void OnAddedToDatabase() override;

private:
    Solid3d(const Solid3d&);
    Status StoreModel() const;
    std::shared_ptr<const SolidModel> m_model;
    // The sides Draw shows of m_model's facets, found on the first draw (a picture draws every
    // solid once to frame it and once to paint it); copies share them with the model.
    mutable std::shared_ptr<const std::vector<std::pair<int, int>>> m_wireSides;
    mutable bool m_lookedForStoredModel = false;
    std::string m_keptBinaryBody;
    // KeptBodyPoints, read on first use (a body is read again only when it changes).
    mutable std::shared_ptr<const std::vector<Point3d>> m_keptBodyPoints;
};

// The extension-dictionary key of a solid's exact model (an XRECORD of 1 and 3 text groups).
inline constexpr wchar_t kSolidModelKey[] = L"KX_SOLID_MODEL";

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
