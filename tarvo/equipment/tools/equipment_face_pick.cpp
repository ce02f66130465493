// The face-line pick of the equipment connection tools.
#include "tarvo/equipment/tools/equipment_face_pick.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/hide/layer_locks.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <optional>

namespace tarvo::equipment::tools {
namespace {

constexpr int kFacePickEmptyInputErrno = 52;

void SetFaceHighlight(host::ObjectId id, bool on)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                  : host::RedrawMode::Unhighlight));
}

}  // namespace

bool IsEquipmentPart(host::ObjectId id)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const std::wstring& record = link->front();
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
            if (chain.empty() || answer.value.entity.IsNull())
                continue;
            const host::ObjectId equipment = chain.back();
            if (KxceComn_CheckEntityLayerLock(equipment, false) != 0 ||
                !IsEquipmentPart(equipment) || !host::OpenForRead<host::Line>(answer.value.entity))
                continue;
            FacePick picked{host::Status::Normal, answer.value.entity, equipment};
            if (!confirm)
                return picked;
            SetFaceHighlight(shown.equipment, false);
            SetFaceHighlight(picked.equipment, true);
            shown = picked;
            continue;
        }
        if (answer.status == host::Status::Error) {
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
