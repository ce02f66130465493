// The route-part pick and the pick-until-Enter loop over the host's entity prompts.
#include "tarvo/duct/core/route_part_pick.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"

#include <string>

namespace {

// The host's ERRNO for an empty answer to an entity pick.
constexpr int kEmptyAnswer = 52;

bool EmptyAnswer()
{
    return host::GetVarInt(L"ERRNO") == kEmptyAnswer;
}

// The user's objects of an ordinary selection replace the extra selection; a cancelled one
// changes nothing.
void TakeExtraSelection()
{
    tarvo::PostActivateToDocument();
    host::SelectionSetName set{};
    if (!host::Succeeded(host::SelectionGet(L"", nullptr, nullptr, nullptr, set)))
        return;
    host::ObjectIdList& extra = tarvo::routeedit::RouteEditStateValue().extraSelection;
    extra.clear();
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::Succeeded(host::SelectionMember(set, i, id)))
            extra.push_back(id);
    }
    (void)host::SelectionFree(set);
}

// Whether the reference is one of the product's parts (it carries a link record); a sheet frame or
// another plain block is not.
bool IsProductPart(host::ObjectId id)
{
    return !id.IsNull() && hostutil::HasXData(id, kxcomn::kLinkApp);
}

// A nested pick may find a plain block drawn through the same point first: the sheet frame's edge
// runs along a route drawn on it. The product part the user clicked there is taken instead, with
// the part itself as the picked entity. outermost is what the pick found on top (the picked
// entity itself when it lies in no block).
void PreferProductPartAt(const host::Point3d& at, host::ObjectId& entity, host::ObjectId& outermost)
{
    if (outermost.IsNull() || IsProductPart(outermost))
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    for (const host::EntityHit& hit :
         host::EntitiesAt(db->CurrentSpaceId(), at, host::GetVarInt(L"PICKBOX"))) {
        if (hit.entity != outermost && IsProductPart(hit.entity)) {
            entity = hit.entity;
            outermost = hit.entity;
            return;
        }
    }
}

// A 3D block of the 3D view ("_KX_3D" and its 2D source's handle): with the 3D option it is a
// pick of its own, never replaced by a part drawn through the same point.
bool Is3dBlock(host::ObjectId id)
{
    wchar_t name[512] = {};
    return ApiComn_GetIDByBlockName(id, name) == 0 &&
           std::wstring_view(name).starts_with(L"_KX_3D");
}

void Unhighlight(host::ObjectId id)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

}  // namespace

int RouteEdit_PickEntity(host::ObjectId& picked, host::ObjectId& holder, host::Point3d& point,
                         std::wstring_view prompt, std::wstring_view keywords,
                         std::wstring& typed)
{
    tarvo::routeedit::RouteEditPresetValues& preset = tarvo::routeedit::RouteEditPreset();
    if (preset.mode != 0) {
        holder = preset.object;
        point = preset.point;
        picked = {};
        preset.mode = 0;
        return kPickNormal;
    }
    picked = {};
    holder = {};
    const bool route3d = tarvo::ReadOption(L"ROUTE3D").starts_with(L"ON");

    host::PromptOptions options;
    options.prompt = std::wstring(prompt);
    options.flags = host::kNoNull;
    options.keywords = std::wstring(keywords);
    for (;;) {
        host::Status status = host::Status::Cancel;
        host::ObjectId entity;
        host::ObjectId outermost;
        host::Point3d at;
        std::wstring keyword;
        if (route3d) {
            const host::Answer<host::Pick> answer = host::PickEntity(options);
            status = answer.status;
            entity = answer.value.entity;
            outermost = entity;
            at = answer.value.point;
            keyword = answer.keyword;
            // The plain pick meets the same sheet-frame edge along a route as the nested one.
            if (status == host::Status::Normal && !Is3dBlock(entity))
                PreferProductPartAt(at, entity, outermost);
        } else {
            const host::Answer<host::NestedPick> answer = host::PickNested(options);
            status = answer.status;
            entity = answer.value.entity;
            // A plain top-level object is no route part, unless a part is drawn there too.
            outermost = answer.value.containers.empty() ? entity : answer.value.containers.back();
            at = answer.value.point;
            if (status == host::Status::Normal) {
                PreferProductPartAt(at, entity, outermost);
                if (answer.value.containers.empty() && outermost == answer.value.entity)
                    continue;
            }
            keyword = answer.keyword;
        }
        if (status == host::Status::Normal) {
            if (entity.IsNull())
                continue;
            point = at;
            picked = entity;
            holder = outermost;
            if (holder.IsNull())
                continue;
            if (KxceComn_CheckEntityLayerLock(holder, false) != 0)
                continue;
            return kPickNormal;
        }
        if (status == host::Status::Keyword) {
            keyword = keyword.substr(0, 10);
            if (!keywords.empty() && host::EqualCaseless(keyword, keywords)) {
                typed = keyword;
                return kPickKeyword;
            }
            continue;
        }
        if (status == host::Status::Error) {
            if (EmptyAnswer())
                return kPickNone;
            continue;
        }
        return static_cast<int>(status);
    }
}

int PickRoutePart(host::ObjectId& picked, host::ObjectId& holder, host::Point3d& point,
                  std::wstring_view prompt)
{
    if (tarvo::routeedit::RouteEditPreset().mode == 0)
        tarvo::routeedit::RouteEditStateValue().extraSelection.clear();
    for (;;) {
        std::wstring typed;
        const int result = RouteEdit_PickEntity(picked, holder, point, prompt, L"S", typed);
        if (result != kPickKeyword)
            return result;
        TakeExtraSelection();
    }
}

int PickEntityUntilEnter(host::ObjectId& picked, host::Point3d& point, std::wstring_view prompt)
{
    host::PromptOptions options;
    options.prompt = std::wstring(prompt);
    host::ObjectId held;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        switch (answer.status) {
        case host::Status::Normal:
            Unhighlight(held);
            if (answer.value.entity.IsNull())
                continue;
            picked = answer.value.entity;
            point = answer.value.point;
            held = picked;
            (void)host::Redraw(held, static_cast<int>(host::RedrawMode::Highlight));
            continue;
        case host::Status::Error:
            if (!EmptyAnswer())
                continue;
            Unhighlight(held);
            return held.IsNull() ? kPickNone : kPickNormal;
        case host::Status::Cancel:
            Unhighlight(held);
            return kPickCancel;
        default:
            continue;
        }
    }
}
