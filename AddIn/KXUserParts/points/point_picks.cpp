#include "AddIn/KXUserParts/points/point_picks.h"

#include "AddIn/KXUserParts/points/layer_locks.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"

#include "host/base/text.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"

#include <optional>

namespace kxup {

namespace {

// The text of an accepted entity (empty for a point); nullopt when it is refused.
template <class Kind>
std::optional<std::wstring> Accepted(host::ObjectId entity, const std::wstring& layer)
{
    if (CheckEntityLayerLock(entity, false) != 0)
        return std::nullopt;
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!opened)
        return std::nullopt;
    const auto* picked = dynamic_cast<const Kind*>(&*opened);
    if (picked == nullptr || (!layer.empty() && !host::EqualCaseless(opened->Layer(), layer)))
        return std::nullopt;
    if constexpr (std::is_same_v<Kind, host::Text>)
        return picked->TextString();
    return std::wstring();
}

template <class Kind>
int PickOnLayer(const std::wstring& prompt, const std::wstring& layer, host::ObjectId& id,
                std::wstring* text)
{
    ActivateDrawingWindow();
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        if (answer.status == host::Status::None || answer.status == host::Status::Error ||
            answer.status == host::Status::Cancel)
            return static_cast<int>(answer.status);
        if (answer.status != host::Status::Normal)
            continue;
        const std::optional<std::wstring> accepted = Accepted<Kind>(answer.value.entity, layer);
        if (!accepted)
            continue;
        if (!layer.empty())
            id = answer.value.entity;
        if (text != nullptr)
            *text = *accepted;
        return static_cast<int>(host::Status::Normal);
    }
}

}  // namespace

int PickPointOnLayer(const std::wstring& prompt, const std::wstring& layer, host::ObjectId& id)
{
    return PickOnLayer<host::PointEntity>(prompt, layer, id, nullptr);
}

int PickTextOnLayer(const std::wstring& prompt, const std::wstring& layer, host::ObjectId& id,
                    std::wstring& text)
{
    return PickOnLayer<host::Text>(prompt, layer, id, &text);
}

}  // namespace kxup
