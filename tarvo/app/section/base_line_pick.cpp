// Picking the base line of an arbitrary section.
#include "tarvo/app/section/base_line_pick.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>

namespace tarvo {
namespace {

// ERRNO after an entity pick answered with Enter.
constexpr int kErrnoEmptyAnswer = 52;

}  // namespace

std::optional<double> PickSectionBaseLine(const std::wstring& prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status != host::Status::Normal) {
            // Enter ends the pick; a miss asks again.
            if (host::GetVarInt(L"ERRNO") == kErrnoEmptyAnswer)
                return std::nullopt;
            continue;
        }
        auto line = host::OpenForRead<host::Line>(answer.value.entity);
        if (!line)
            continue;
        const auto start = line->StartPoint();
        const auto end = line->EndPoint();
        if (!start || !end)
            continue;
        return host::RadToDeg(std::atan2(end->y - start->y, end->x - start->x));
    }
}

}  // namespace tarvo
