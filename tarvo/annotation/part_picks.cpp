// Entity picks with a prompt, part end points and whole-number rounding.
#include "tarvo/annotation/part_picks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/app/hide/layer_locks.h"
#include "tarvo/app/resources.h"

#include "host/base/status.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kEntityPicked = 5100;
constexpr int kNothingTyped = 5000;
constexpr int kEmptyInputErrno = 52;

}  // namespace

int PickEntityWithPrompt(host::ObjectId& id, host::Point3d& point, const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt != nullptr ? prompt : tarvo::LoadText(tarvo::res::kPickObject);
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            const host::ObjectId picked = answer.value.entity;
            if (picked.IsNull() || KxceComn_CheckEntityLayerLock(picked, false) != 0)
                continue;
            id = picked;
            point = answer.value.point;
            (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Highlight));
            return kEntityPicked;
        }
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kEmptyInputErrno)
                return kNothingTyped;
            continue;  // a pick that hit nothing
        }
        return static_cast<int>(answer.status);
    }
}

int GetPartEndPoints(host::ObjectId part, host::Point3d& first, host::Point3d& second)
{
    if (!host::OpenForRead<host::BlockReference>(part))
        return -1;
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return -1;
    first = points[0];
    second = points[1];
    return 0;
}

int RoundToInteger(double value)
{
    return static_cast<int>(std::lround(value));
}
