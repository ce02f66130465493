// The AEC objects of the plan drawing cloned into the 3D document: lifted by the drawing's GL,
// and the external references among them reloaded there so that their drawings show.
#include "AddIn/kx3dview/document/drawing_copies.h"

#include "AddIn/kx3dview/blocks/locked_3d_document.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"
#include "host/geom/matrix.h"

namespace kx3d {

int CopyAecObjects(const host::ObjectIdList& ids)
{
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = host::DocumentManager::Get().Current();
    if (separate == nullptr || plan == nullptr || plan == separate || ids.empty())
        return 0;
    const host::Matrix3d lift = host::Matrix3d::Translation({0, 0, GroundLift(plan->GetDatabase())});
    const Locked3dDocument working(*separate);
    host::Database& target = separate->GetDatabase();
    host::IdMapping mapping;
    if (plan->GetDatabase().WblockCloneObjects(ids, target.CurrentSpaceId(), mapping,
                                               host::DuplicateRecords::Ignore) != host::Status::Ok)
        return 0;
    host::ObjectIdList xrefBlocks;
    for (const host::IdPair& pair : mapping.Pairs()) {
        if (!pair.isPrimary || !pair.isCloned)
            continue;
        // A clone that cannot be opened for write stays where it came.
        auto clone = host::OpenForWrite<host::Entity>(pair.value);
        if (!clone)
            continue;
        (void)clone->TransformBy(lift);
        if (const auto* reference = host::Cast<host::BlockReference>(clone.get()))
            if (host::IsXrefBlock(reference->BlockRecordId()))
                xrefBlocks.push_back(reference->BlockRecordId());
    }
    const int reloaded = xrefBlocks.empty() ? 0 : host::ReloadXrefs(xrefBlocks);
    separate->FlushGraphics();
    separate->UpdateDisplay();
    return reloaded;
}

}  // namespace kx3d
