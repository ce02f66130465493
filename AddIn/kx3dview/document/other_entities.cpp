/*
 * Carries a drawing's remaining entities into the separate 3D drawing in two passes over the same
 * id list. The first copies references whose contents include an AEC object. The second reads the
 * member table and, for a classifier row whose function can be found, makes the sleeves and hands
 * recognised girders and columns to BuildMember; a reference that is not taken itself has its
 * contents classified one by one. MakeSleeveInDocument handles a single sleeve: it gathers the
 * plan data first and then writes to the 3D document.
 */
#include "AddIn/kx3dview/document/other_entities.h"

#include "AddIn/kx3dview/blocks/locked_3d_document.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/document/drawing_copies.h"
#include "AddIn/kx3dview/document/sleeves.h"
#include "AddIn/kx3dview/members/build_member.h"
#include "AddIn/kx3dview/members/member_table.h"

#include "aecutil/aec_objects_core.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"

#include <memory>

namespace kx3d {

namespace {

// The external-reference block the entity refers to; null for anything else.
host::ObjectId XrefBlockOf(host::ObjectId entity)
{
    auto reference = host::OpenForRead<host::BlockReference>(entity);
    if (!reference || !host::IsXrefBlock(reference->BlockRecordId()))
        return {};
    return reference->BlockRecordId();
}

bool HoldsAecObject(host::ObjectId xrefBlock)
{
    for (const host::ObjectId& id : host::XrefContents(xrefBlock)) {
        // Reset for each object so that an earlier answer cannot carry over. The result of
        // CheckObject is ignored because kind alone decides, and the first AEC object ends the
        // search.
        int kind = aecutil::kNotAec;
        (void)aecutil::CheckObject(id, kind);
        if (kind != aecutil::kNotAec)
            return true;
    }
    return false;
}

// The entity's plan position: a reference's insertion point, else the middle of its extents.
std::optional<host::Point3d> SleevePosition(host::ObjectId sleeve)
{
    auto entity = host::OpenForRead<host::Entity>(sleeve);
    if (!entity)
        return std::nullopt;
    if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
        return reference->Position();
    auto extents = entity->GeomExtents();
    if (!extents)
        return std::nullopt;
    // Extents from (0,0) to (200,100) give (100,50). The z is dropped because MakeSleeveSolid uses
    // x and y and takes the level from the attributes.
    return host::Point3d((extents->Min().x + extents->Max().x) / 2.0,
                         (extents->Min().y + extents->Max().y) / 2.0, 0.0);
}

bool AcceptedMemberType(int memberType)
{
    return memberType == members::kGirderType || memberType == members::kColumnType;
}

}  // namespace

bool MakeSleeveInDocument(C3dPartContext& context, host::ObjectId sleeve)
{
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = host::DocumentManager::Get().Current();
    const auto attributes = SleeveOf(sleeve);
    const auto position = SleevePosition(sleeve);
    // Tested before the layer copy, so a missing document, attribute set or position ends here
    // with no layer or solid added.
    if (separate == nullptr || plan == nullptr || context.database == nullptr || !attributes || !position)
        return false;
    const double groundZ = GroundOffset(*context.database).z;
    // Stays in force until the function returns. Locals are destroyed in reverse order, so the
    // block record opened below is closed before this one is released.
    const Locked3dDocument working(*separate);
    std::wstring layer;
    host::Color colour;
    copyLayerToWorkingDrawing(sleeve, *plan, layer, colour);
    std::unique_ptr<host::Solid3d> solid = MakeSleeveSolid(*attributes, *position, groundZ);
    if (!solid)
        return false;
    if (!layer.empty())
        (void)solid->SetLayer(layer);
    (void)solid->SetColor(colour);
    auto space = host::OpenForWrite<host::BlockRecord>(separate->GetDatabase().ModelSpaceId());
    return space && space->AppendEntity(std::move(solid));
}

void ConvertOtherEntities(C3dPartContext& context, const host::ObjectIdList& ids, double floorHeight)
{
    if (!IsSeparate3dDocumentOpen() || context.database == nullptr)
        return;
    for (const host::ObjectId& id : ids) {
        const host::ObjectId xref = XrefBlockOf(id);
        if (!xref.IsNull() && HoldsAecObject(xref))
            (void)CopyAecObjects({id});
    }
    const auto path = members::MemberTablePath();
    const auto table = path ? members::ReadMemberTable(*path) : std::nullopt;
    // The reference copies above do not depend on the table; without it, sleeves and members are
    // what is left out.
    if (!table)
        return;
    const members::MemberPlace bare{floorHeight, host::Point3d::kOrigin + GroundOffset(*context.database), {}};
    for (const auto& row : *table) {
        // A usable row has three cells: the row marker, the module name and the name of the
        // exported function. The size test comes first so that row[0] is not read on an empty row.
        if (row.size() < 3 || row[0] != members::kClassifierRow)
            continue;
        const host::ModuleHandle module = host::FindLoadedModule(row[1]);
        const auto classify =
            module ? host::FindExportAs<members::ClassifierExport>(module, host::ToUtf8(row[2])) : nullptr;
        if (classify == nullptr)
            continue;
        // True means that the classifier returned 0 and named a girder or column, whatever
        // BuildMember then made of it. False lets the loop below look inside the entity.
        const auto build = [&](host::ObjectId member, const members::MemberPlace& place) {
            int memberType = 0;
            int memberKind = 0;
            if (classify(member, &memberType, &memberKind) != 0 || !AcceptedMemberType(memberType))
                return false;
            members::BuildMember(context, place, member, *table, memberType, memberKind);
            return true;
        };
        for (const host::ObjectId& id : ids) {
            if (SleeveOf(id)) {
                (void)MakeSleeveInDocument(context, id);
                continue;
            }
            // An entity taken as a member itself is not searched for further members.
            if (build(id, bare))
                continue;
            if (const host::ObjectId xref = XrefBlockOf(id); !xref.IsNull()) {
                members::MemberPlace enclosed = bare;
                // Nested members share the floor height and origin of bare; the reference is added
                // so that BuildMember knows what encloses them.
                enclosed.enclosingReference = id;
                for (const host::ObjectId& member : host::XrefContents(xref))
                    (void)build(member, enclosed);
            }
        }
    }
}

}  // namespace kx3d
