/*
 * Turns a picked object into a height. The picking loop hands each object to the reader, whose
 * result decides whether to ask again. The reader tries block references and solids first and
 * leaves the rest to the AEC adapter. The height is written only when the result is Read.
 */
#include "AddIn/Steel3D/drag/height_pick.h"

#include "aecutil/aec_objects_core.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

HeightPick Steel3D_HeightOfObject(host::ObjectId id, double& height)
{
    {
        // The inner block closes the object before the adapter gets its id and the member is
        // opened again.
        auto object = host::OpenForRead<host::DbObject>(id);
        if (!object)
            return HeightPick::Unopened;
        if (auto* reference = host::Cast<host::BlockReference>(object.get())) {
            height = reference->Position().z;
            return HeightPick::Read;
        }
        if (auto* solid = host::Cast<host::Solid3d>(object.get())) {
            // A solid without extents has no top to read, so another object is asked for.
            const auto extents = solid->GeomExtents();
            if (!extents)
                return HeightPick::NoId;
            height = extents->Max().z;
            return HeightPick::Read;
        }
    }
    int kind = 0;
    if (aecutil::CheckObject(id, kind) != 0)
        return HeightPick::NoId;
    aecutil::GirderInfo info;
    if (aecutil::MeasureGirder(id, info) != 0) {
        host::Print(kNoMemberDataMessage);
        return HeightPick::NoId;
    }
    // Frame and panel members pass the adapter but are not structural members: asked again.
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member)
        return HeightPick::NoId;
    height = member->End().z;
    return HeightPick::Read;
}

HeightPick Steel3D_PickHeight(double& height, const wchar_t* prompt)
{
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = prompt});
        if (pick.status == host::Status::Cancel)
            return HeightPick::Cancelled;
        // Anything but a normal answer or a cancel repeats the question.
        if (pick.status != host::Status::Normal)
            continue;
        if (pick.value.entity.IsNull())
            return HeightPick::NoId;
        const HeightPick result = Steel3D_HeightOfObject(pick.value.entity, height);
        // Unopened ends the loop as Read does; only NoId from the reader asks again.
        if (result != HeightPick::NoId)
            return result;
    }
}
