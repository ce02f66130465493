/*
 * Turns a pick in the drawing into a placement height. PickStoolHeight repeats the nested pick and
 * hands each entity to StoolHeightOfPick, which tries member, enclosing block and loose solid in
 * that order. The height argument is written only together with the result Read, so a caller has
 * to test the result before using it.
 */
#include "AddIn/3DStep/placement/stool_height_pick.h"

#include "aecutil/aec_objects_core.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace step {

namespace {

constexpr wchar_t kStoolSteelRecord[] = L"KX_STEEL";

}  // namespace

HeightPick StoolHeightOfPick(host::ObjectId entity, const std::vector<host::ObjectId>& containers,
                             double& height)
{
    int kind = 0;
    if (aecutil::CheckObject(entity, kind) == 0) {
        aecutil::GirderInfo info;
        // The measured info is not used afterwards: the call only tells whether the object has
        // member data, and the height comes from the opened member.
        if (aecutil::MeasureGirder(entity, info) != 0) {
            host::Print(kNoMemberDataMessage);
            return HeightPick::Unopened;
        }
        auto member = host::OpenForRead<host::AecStructuralMember>(entity);
        if (!member)
            return HeightPick::Unopened;
        height = member->Start().z;
        return HeightPick::Read;
    }
    if (!containers.empty()) {
        // Only a steel block counts, and then as a whole: its outermost reference's height.
        auto outer = host::OpenForRead<host::BlockReference>(containers.back());
        if (!outer || outer->XData(kStoolSteelRecord).size() < 2)
            return HeightPick::NoId;
        height = outer->Position().z;
        return HeightPick::Read;
    }
    auto picked = host::OpenForRead<host::Entity>(entity);
    if (auto* solid = picked ? host::Cast<host::Solid3d>(picked.get()) : nullptr) {
        // A solid without extents falls through to NoId, just like an entity of another type.
        if (const auto extents = solid->GeomExtents()) {
            height = extents->Max().z;
            return HeightPick::Read;
        }
    }
    return HeightPick::NoId;
}

HeightPick PickStoolHeight(double& height)
{
    for (;;) {
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = kStoolHeightPrompt});
        if (pick.status == host::Status::Cancel)
            return HeightPick::Cancelled;
        if (pick.status != host::Status::Normal)
            continue;  // a miss or Enter: asked again
        if (pick.value.entity.IsNull())
            return HeightPick::NoId;
        const HeightPick result =
            StoolHeightOfPick(pick.value.entity, pick.value.containers, height);
        // Unopened ends the loop as Read does. NoId repeats the prompt here, whereas a pick
        // without an entity has already returned it to the caller.
        if (result != HeightPick::NoId)
            return result;
    }
}

}  // namespace step
