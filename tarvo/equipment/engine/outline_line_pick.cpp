// The direction line of a variable part's outline.
#include "tarvo/equipment/engine/outline_line_pick.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/entities/infinite_line.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <optional>
#include <utility>

namespace tarvo::equipment {
namespace {

constexpr wchar_t kLinePickPrompt[] = L"\n線分を選択:";
constexpr int kPickEnterErrno = 52;

// The segment the picked entity gives, in world coordinates; none when it gives none.
std::optional<std::pair<host::Point3d, host::Point3d>> PickedSegment(const host::NestedPick& pick)
{
    host::Point3d p1, p2;
    {
        auto entity = host::OpenForRead<host::Entity>(pick.entity);
        if (!entity)
            return std::nullopt;
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            p1 = line->Start();
            p2 = line->End();
            p1.TransformBy(pick.xform);
            p2.TransformBy(pick.xform);
            return std::pair{p1, p2};
        }
        if (const auto* infinite = dynamic_cast<const host::InfiniteLine*>(entity.get())) {
            p1 = infinite->BasePoint();
            p2 = p1 + infinite->UnitDir();
            p1.TransformBy(pick.xform);
            p2.TransformBy(pick.xform);
            return std::pair{p1, p2};
        }
        const bool polyline = host::Cast<host::Polyline>(entity.get()) != nullptr;
        entity.Close();
        const double at[3] = {pick.point.x, pick.point.y, pick.point.z};
        if (polyline)
            return CDrag::GetPLinePoint(pick.entity, at, p1, p2) == 0
                       ? std::optional(std::pair{p1, p2})
                       : std::nullopt;
        if (CDrag::GetCustomPoint(pick.entity, at, p1, p2, pick.xform) == 0)
            return std::pair{p1, p2};
    }
    return std::nullopt;
}

}  // namespace

int PickLineAngle(double& angle, const wchar_t* prompt)
{
    const std::wstring text = prompt != nullptr ? prompt : kLinePickPrompt;
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested({text});
        if (pick.status == host::Status::Cancel)
            return 0;
        if (pick.status != host::Status::Normal) {
            if (host::GetVarInt(L"ERRNO") == kPickEnterErrno) {
                angle = 0;
                return 1;
            }
            continue;  // a miss asks again
        }
        if (const auto segment = PickedSegment(pick.value)) {
            angle = RootComn_Get2PointAngle(segment->second, segment->first);
            return 1;
        }
    }
}

}  // namespace tarvo::equipment
