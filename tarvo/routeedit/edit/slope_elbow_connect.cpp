// The slope-elbow connect move.
#include "tarvo/routeedit/edit/slope_elbow_connect.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/edit/slope_elbow_picks.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::routeedit {
namespace {

constexpr wchar_t kElbowAngleWrong[] = L"\r\nエルボの角度が不正です。";
constexpr wchar_t kRouteAngleWrong[] = L"\r\n経路の角度が不正です。";
constexpr int kRunningSnapsOff = 16384;
// At or below this the elbow's near point is on the line already: there is nothing to move.
constexpr double kOnTheLine = 1e-9;

using tarvo::duct::WholeDegreeAngle;

// Sets the running-snaps-off bit of OSMODE for the scope when it is clear, and takes it off
// again afterwards (when it is still set); a bit the user had set stays.
class RunningSnapsOff {
public:
    RunningSnapsOff()
    {
        const int osmode = host::GetVarInt(L"OSMODE");
        m_setHere = (osmode & kRunningSnapsOff) == 0 &&
                    host::SetVarInt(L"OSMODE", osmode | kRunningSnapsOff) == host::Status::Normal;
    }
    ~RunningSnapsOff()
    {
        if (!m_setHere)
            return;
        const int osmode = host::GetVarInt(L"OSMODE");
        if ((osmode & kRunningSnapsOff) != 0)
            (void)host::SetVarInt(L"OSMODE", osmode & ~kRunningSnapsOff);
    }
    RunningSnapsOff(const RunningSnapsOff&) = delete;
    RunningSnapsOff& operator=(const RunningSnapsOff&) = delete;

private:
    bool m_setHere = false;
};

// Runs KX_REJOB1 on the piece behind the elbow, its pick preset to the elbow's position and the
// target point its one answer, typed in the C locale's notation.
void RunRouteEditTo(const DoubleLineElbowPick& elbow, const host::Point3d& target)
{
    const std::optional<std::wstring> point =
        hostutil::QuoteCommandWord(host::Format(L"%lf,%lf", target.x, target.y));
    if (!point)
        return;
    RunningSnapsOff snapsOff;
    RouteEditPresetValues& preset = RouteEditPreset();
    preset.mode = 1;
    preset.object = elbow.piece;
    preset.point = elbow.position;
    RouteEditState& state = RouteEditStateValue();
    state.slopeConnectEdit = true;
    state.slopeConnectEdit = true;
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"KX_REJOB1", *point});
    state.slopeConnectEdit = false;
    state.savedDistanceStep = 0.0;
    // An edit that ended before its drag (refused, cancelled at once) leaves neither the pick
    // nor the flag for the next edit the user starts.
    state.slopeConnectEdit = false;
    if (preset.mode != 0 && preset.object == elbow.piece)
        preset.mode = 0;
}

}  // namespace

void SlopeElbowConnect()
{
    if (ReadOption(L"SLOPE_CONNECT_MOVE").find(L"ON") == std::wstring::npos)
        return;
    host::ObjectId line;
    host::Point3d linePick;
    if (PickLineSegment(line, linePick) != kPickNormal)
        return;
    double lineAngle = 0.0;
    host::Point3d start;
    host::Point3d end;
    if (!GetLineAngle(line, lineAngle) || GetLineEndPoints(line, start, end) != 0)
        return;

    DoubleLineElbowPick elbow;
    if (PickDoubleLineElbow(elbow) != kPickNormal || elbow.elbow.IsNull() || elbow.piece.IsNull())
        return;
    const int across = WholeDegreeAngle(elbow.direction);
    if (across != WholeDegreeAngle(lineAngle + 90.0) &&
        across != WholeDegreeAngle(lineAngle + 270.0)) {
        host::Print(kElbowAngleWrong);
        return;
    }

    // The foot must lie on the segment; the perpendicular is taken to whichever side the line
    // lies on.
    constexpr int kOnSegment = 2;
    host::Point3d foot;
    const double distance =
        DuctCore_PerpendicularDistance(start, end, elbow.nearPoint, foot, kOnSegment);
    if (distance <= kOnTheLine)
        return;  // the foot is off the segment, or the elbow meets the line already
    const double toLine = RootComn_Get2PointAngle(foot, elbow.nearPoint);
    const double routeAngle = DuctCore_GetRouteAngle(elbow.piece);
    const int moveDirection = WholeDegreeAngle(toLine);
    if (moveDirection == WholeDegreeAngle(routeAngle) ||
        moveDirection == WholeDegreeAngle(routeAngle + 180.0)) {
        host::Print(kRouteAngleWrong);
        return;
    }
    const double radians = host::DegToRad(toLine);
    const host::Point3d target(elbow.position.x + distance * std::cos(radians),
                               elbow.position.y + distance * std::sin(radians), 0.0);
    RunRouteEditTo(elbow, target);
}

}  // namespace tarvo::routeedit
