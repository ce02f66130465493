#include "AddIn/kx3dview/document/drawing_copies.h"

#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/face.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

namespace kx3d {

bool IsCopiedSolidKind(const host::Entity& entity)
{
    const host::ClassInfo& kind = entity.Class();
    if (&kind == &host::Solid3d::Type() || &kind == &host::PolyfaceMesh::Type() ||
        &kind == &host::PolygonMesh::Type() || &kind == &host::Face::Type())
        return true;
    // Surfaces have no class of their own here: the base surface keeps its type name.
    const auto* opaque = host::Cast<host::OpaqueEntity>(&entity);
    return opaque != nullptr && opaque->DxfTypeName() == L"SURFACE";
}

double GroundLift(const host::Database& db)
{
    return GroundOffset(db).z;
}

void CopyDrawingSolids(host::Database& db)
{
    const host::CodedList filter{{0, std::wstring(L"3DSOLID,EXTRUDEDSURFACE,POLYLINE,3DFACE,SURFACE")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected)
        return;
    host::ObjectIdList kept;
    for (const host::ObjectId& id : selected->Ids())
        if (auto entity = host::OpenForRead<host::Entity>(id))
            if (IsCopiedSolidKind(*entity))
                kept.push_back(id);
    if (kept.empty())
        return;
    C3dPartContext context(&db);
    CloneSolidsIntoDocument(context, kept);
}

void CloneSolidsIntoDocument(C3dPartContext& context, const host::ObjectIdList& ids)
{
    if (context.database == nullptr || !IsSeparate3dDocumentOpen())
        return;
    const double lift = GroundLift(*context.database);
    CloneIntoDocument(*context.database, ids, host::Matrix3d::Translation({0, 0, lift}));
}

}  // namespace kx3d
