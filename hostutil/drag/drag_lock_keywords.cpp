// The lock keywords A, P, E, L, V, S and I of a drag's prompt. Each asks its question with the
// current value as the default; Enter keeps it and a cancelled answer changes nothing.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/resources.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using hostutil::LoadText;
namespace res = hostutil::res;

// A non-negative real with a default: the answer, the default on Enter, nothing on cancel.
std::optional<double> AskReal(unsigned promptId, double current)
{
    host::PromptOptions options;
    options.prompt = host::Format(LoadText(promptId), current);
    options.flags = host::kNoNegative;
    const auto answer = host::PromptReal(options);
    if (answer.status == host::Status::Normal)
        return answer.value;
    if (answer.status == host::Status::None)
        return current;
    return std::nullopt;
}

using Segment = std::pair<host::Point3d, host::Point3d>;

// The straight segment of the picked object: a line, the polyline segment under the pick, or
// the custom segment; nullopt (with the unsupported-object message) otherwise.
std::optional<Segment> SegmentOfPick(const host::NestedPick& pick)
{
    std::wstring className;
    {
        auto entity = host::OpenForRead<host::Entity>(pick.entity);
        if (!entity)
            return std::nullopt;
        className = std::wstring(entity->Class().Name());
        if (auto* line = host::Cast<host::Line>(&*entity)) {
            host::Point3d a = line->Start(), b = line->End();
            a.TransformBy(pick.xform);
            b.TransformBy(pick.xform);
            return Segment{a, b};
        }
    }
    const double at[3] = {pick.point.x, pick.point.y, pick.point.z};
    host::Point3d p1, p2;
    if (CDrag::GetPLinePoint(pick.entity, at, p1, p2) == 0 ||
        CDrag::GetCustomPoint(pick.entity, at, p1, p2, pick.xform) == 0)
        return Segment{p1, p2};
    host::Print(host::Format(LoadText(res::kDragObjectNotSupported), className.c_str()));
    return std::nullopt;
}

enum class PickEnd { Segment, Keyword, Stopped };

// Asks for an object until one gives a segment, the user stops (Enter, Esc) or, where
// keywords are offered, types one.
PickEnd PickSegment(unsigned promptId, const wchar_t* keywords, Segment& segment,
                    host::ObjectId* picked)
{
    host::PromptOptions options;
    options.prompt = LoadText(promptId);
    if (keywords != nullptr)
        options.keywords = keywords;
    for (;;) {
        const auto answer = host::PickNested(options);
        if (answer.status == host::Status::Keyword)
            return PickEnd::Keyword;
        if (answer.status == host::Status::Cancel)
            return PickEnd::Stopped;
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == 52)
                return PickEnd::Stopped;  // Enter
            continue;                     // a miss
        }
        if (answer.status != host::Status::Normal)
            return PickEnd::Stopped;
        if (picked != nullptr)
            *picked = answer.value.entity;
        if (auto found = SegmentOfPick(answer.value)) {
            segment = *found;
            return PickEnd::Segment;
        }
    }
}

}  // namespace

bool CDrag::HandleLockKeyword(int status)
{
    switch (status) {
        case 2: {  // A: snap angle
            if (auto answer = AskReal(res::kDragAnglePrompt, m_snapAngle)) {
                m_snapAngle = *answer == 0.0 ? 1.0 : *answer;
                m_lockOn = 1;
                m_lockKind = 1;
            }
            return true;
        }
        case 3: {  // P: base point of the readout
            host::PromptOptions options;
            options.prompt = LoadText(res::kDragBasePointPrompt);
            const auto answer = host::PromptPoint(options);
            if (answer.status == host::Status::Normal) {
                m_guidePoint1 = answer.value;
                if (m_snapAngle != 0.0)
                    m_lockOn = 1;
                m_lockKind = 2;
                m_dispMode = 2;
                (void)host::SetVarPoint(L"LASTPOINT", answer.value);
            }
            return true;
        }
        case 4: {  // E: a line to keep parallel to
            Segment segment;
            host::ObjectId picked;
            if (PickSegment(res::kDragSelectLinePrompt, nullptr, segment, &picked) ==
                PickEnd::Segment) {
                m_lineId = picked;
                m_guidePoint1 = segment.first;
                m_guidePoint2 = segment.second;
                m_lockKind = 3;
                m_dispMode = 1;
            }
            return true;
        }
        case 5:  // L: switch distance-and-angle and relative coordinates
            if (m_dispMode == 1) {
                m_dispMode = 2;
                host::Print(LoadText(res::kDragLockRelative));
            } else if (m_dispMode == 2) {
                m_dispMode = 1;
                host::Print(LoadText(res::kDragLockDistanceAngle));
            }
            return true;
        case 6:  // V: distance or coordinate step
            if (m_dispMode == 1) {
                if (auto answer = AskReal(res::kDragDistanceCorrectionPrompt, m_distance))
                    m_distance = *answer;
            } else if (m_dispMode == 2) {
                if (auto answer = AskReal(res::kDragCoordinateCorrectionPrompt, m_deltaX)) {
                    m_deltaX = *answer;
                    m_deltaY = *answer;
                }
            }
            return true;
        case 7: {  // S: correction angle from a line, or typed with R
            Segment segment;
            const PickEnd end =
                PickSegment(res::kDragSelectAngleLinePrompt, L"R", segment, nullptr);
            if (end == PickEnd::Keyword)
                return HandleLockKeyword(8);
            if (end == PickEnd::Segment) {
                SetSnapAngle(m_snapAngle, &m_basePoint);
                SetBaseAngle(host::AngleOf(segment.first, segment.second) * 180.0 /
                             std::numbers::pi);
            }
            return true;
        }
        case 8:  // I: correction angle typed
            if (auto answer = AskReal(res::kDragCorrectionAnglePrompt, m_baseAngle)) {
                SetSnapAngle(m_snapAngle, &m_basePoint);
                SetBaseAngle(*answer);
            }
            return true;
        default:
            return false;
    }
}
