// The face-line pick of the equipment connection tools.
#include "tarvo/equipment/tools/equipment_face_pick.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/hide/layer_locks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection_geometry.h"
#include "host/editor/sysvars.h"

#include <optional>

namespace tarvo::equipment::tools {
namespace {

// Turns a pick inside a placed equipment part into two ids: the face line in the block definition
// and the outermost block reference. A pick is accepted only when the layer lock, the link record
// and the search for a line at the picked point all agree. With confirmation, the last accepted
// pick is held and its equipment highlighted while the prompt repeats, until empty input returns
// it. Leaving the loop takes that highlight off.
constexpr int kFacePickEmptyInputErrno = 52;

void SetFaceHighlight(host::ObjectId id, bool on)
{
    // Null ids are skipped, so the caller can clear the previous highlight even before there is
    // one.
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                  : host::RedrawMode::Unhighlight));
}

// The face line under a nested pick: the picked line itself, or, when the pick took another
// entity drawn along a face (the part's filled box on top of its outline), the line of the same
// block that passes through the picked point.
host::ObjectId FaceLineOfPick(const host::NestedPick& pick)
{
    if (host::OpenForRead<host::Line>(pick.entity))
        return pick.entity;
    host::ObjectId block;
    if (auto entity = host::OpenForRead<host::Entity>(pick.entity))
        block = entity->BlockId();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return {};
    for (const host::ObjectId id : record->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !line->IsVisible())
            continue;
        // The definition's lines are in block coordinates, so a copy is brought through the pick's
        // transform before it is measured against the picked point; the line itself stays
        // unchanged.
        auto copy = line->TransformedCopy(pick.xform);
        if (!copy)
            continue;
        const auto hit = host::PickDistance(**copy, pick.point);
        // The first line within the tolerance wins, so at a corner shared by two faces the one
        // earlier in the definition is taken.
        if (hit && hit->distance < 1e-6)
            return id;
    }
    return {};
}

}  // namespace

bool IsEquipmentPart(host::ObjectId id)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const std::wstring& record = link->front();
    // "0|12" is cut to "0". Without a bar the whole text is compared, so a plain "0" passes as
    // well, while "01|12" does not.
    return host::EqualCaseless(record.substr(0, record.find(L'|')), L"0");
}

FacePick PickEquipmentFaceLine(const std::wstring& prompt, bool confirm, bool faceHighlight)
{
    (void)faceHighlight;  // the equipment is marked either way (see the header)
    host::PromptOptions options;
    options.prompt = prompt;
    FacePick shown;
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        if (answer.status == host::Status::Normal) {
            const std::vector<host::ObjectId>& chain = answer.value.containers;
            // An empty chain means the entity lies in no block, so there is no equipment to take
            // from it.
            if (chain.empty() || answer.value.entity.IsNull())
                continue;
            const host::ObjectId equipment = chain.back();
            const host::ObjectId face = FaceLineOfPick(answer.value);
            if (KxceComn_CheckEntityLayerLock(equipment, false) != 0 ||
                !IsEquipmentPart(equipment) || face.IsNull())
                continue;
            FacePick picked{host::Status::Normal, face, equipment};
            if (!confirm)
                return picked;
            // Clearing comes before marking, so that picking another face of the same equipment
            // leaves it highlighted.
            SetFaceHighlight(shown.equipment, false);
            SetFaceHighlight(picked.equipment, true);
            shown = picked;
            continue;
        }
        if (answer.status == host::Status::Error) {
            // The error status alone does not tell empty input from other errors, so ERRNO is
            // read. Without confirm nothing is ever shown, and empty input just asks again.
            if (host::GetVarInt(L"ERRNO") == kFacePickEmptyInputErrno &&
                shown.status == host::Status::Normal) {
                SetFaceHighlight(shown.equipment, false);
                return shown;
            }
            continue;
        }
        SetFaceHighlight(shown.equipment, false);
        return {};
    }
}

}  // namespace tarvo::equipment::tools
