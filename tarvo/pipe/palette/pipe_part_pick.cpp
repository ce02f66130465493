// Picking the route part to move.
#include "tarvo/pipe/palette/pipe_part_pick.h"

#include "host/base/status.h"
#include "host/editor/prompts.h"

namespace tarvo::pipe {

std::optional<host::ObjectId> PickRoutePart()
{
    host::PromptOptions options;
    options.prompt = L"\n経路部品を選択:";
    const host::Answer<host::Pick> answer = host::PickEntity(options);
    if (answer.status != host::Status::Normal || answer.value.entity.IsNull())
        return std::nullopt;
    return answer.value.entity;
}

}  // namespace tarvo::pipe
