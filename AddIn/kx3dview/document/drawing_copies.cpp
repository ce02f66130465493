/*
 * Picks the solids and meshes out of a drawing, or out of the drawings it references, and clones
 * them into the separate 3D document. Both routes filter by IsCopiedSolidKind and take their
 * height from GroundLift. The drawing's own solids are only moved up, while those of a reference
 * also keep its rotation and scale.
 */
#include "AddIn/kx3dview/document/drawing_copies.h"

#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/db/coded_value.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/xref_graph.h"
#include "host/dxf/xref_read.h"
#include "host/editor/command_line.h"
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
    // Class descriptors are compared by address, so an entity of a class derived from one of these
    // does not match.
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
    // The filter is wider than what is copied: POLYLINE also matches plain polylines, and extruded
    // surfaces are selected too. IsCopiedSolidKind drops both below.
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
    // Reading the lift needs the context's database, and without an open 3D document there is
    // nowhere to clone to.
    if (context.database == nullptr || !IsSeparate3dDocumentOpen())
        return;
    const double lift = GroundLift(*context.database);
    CloneIntoDocument(*context.database, ids, host::Matrix3d::Translation({0, 0, lift}));
}

void CopyXrefSolids(host::Database& db)
{
    auto graph = host::XrefGraph(db);
    if (!graph || graph->size() < 2)
        return;
    const double lift = GroundLift(db);
    // Node 0 is the drawing itself, so references start at 1 and a graph of fewer than two nodes
    // has none.
    for (std::size_t k = 1; k < graph->size(); ++k) {
        const host::XrefNode& node = (*graph)[k];
        // The reference's rotation and scale stay; its insertion offset gives way to the lift.
        host::Matrix3d transform = node.transform;
        // Only the translation column is replaced. With scale 2, no rotation, insertion offset
        // (500, 200, 30) and lift 1200, the point (10, 0, 5) goes to (20, 0, 1210).
        transform(0, 3) = 0.0;
        transform(1, 3) = 0.0;
        transform(2, 3) = lift;
        auto side = host::dxf::ReadXrefDrawing(db, node);
        if (!side) {
            host::Print(L"\n3dビュー: 外部参照を読めません: " + node.path + L"\n");
            continue;
        }
        host::Database& drawing = side->db;
        host::ObjectIdList ids;
        if (auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId()))
            ids = space->EntityIds();
        host::ObjectIdList kept;
        for (const host::ObjectId& id : ids) {
            // Declared outside the block below so that the entity is closed again before its
            // dictionary is opened for write.
            host::ObjectId dictionary;
            if (auto entity = host::OpenForRead<host::Entity>(id)) {
                if (!IsCopiedSolidKind(*entity))
                    continue;
                dictionary = entity->ExtensionDictionary();
            }
            // The extension dictionary goes along with the clone (a solid's exact model is there).
            if (auto extension = host::OpenForWrite<host::Dictionary>(dictionary))
                extension->SetTreatElementsAsHard(true);
            kept.push_back(id);
        }
        // Cloned drawing by drawing, because each reference has its own database and transform.
        if (!kept.empty())
            CloneIntoDocument(drawing, kept, transform);
    }
}

}  // namespace kx3d
