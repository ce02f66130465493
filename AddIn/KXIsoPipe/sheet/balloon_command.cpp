/*
 * Leads balloons out from grouped parts. BalloonCommand collects the chosen references into a
 * CBuhinList and passes it to DrawGroupBalloons, which reads the leader settings, layers and view
 * axes once, so the balloons of one run agree. DrawGroups then works out a place for each member
 * and leaves the drawing to DrawBalloon.
 */
#include "AddIn/KXIsoPipe/sheet/balloon_command.h"

#include "AddIn/KXIsoPipe/settings/balloon_settings.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/KXIsoPipe/sheet/balloon.h"
#include "AddIn/KXIsoPipe/sheet/buhin_list.h"
#include "hostutil/entities.h"

#include "host/base/profile.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr wchar_t kSection[] = L"バルーン";

BalloonLayers ReadBalloonLayers()
{
    const std::wstring file = IsoSettingsFile();
    // Without a settings file the layer names stay empty, and the balloons keep the host's layer.
    if (file.empty())
        return {};
    return {host::ReadProfileString(file, kSection, L"画層", L""),
            host::ReadProfileString(file, kSection, L"画層文字", L""),
            host::ReadProfileString(file, kSection, L"画層線", L"")};
}

void DrawGroups(const std::vector<std::unique_ptr<CBuhinData>>& groups, double angleRad,
                double length, const ViewAxes& axes, const BalloonLayers& layers,
                bool numberingMode)
{
    for (const auto& group : groups)
        for (std::size_t i = 0; i < group->members.size(); ++i) {
            // Members and points run in parallel, so index i must mean the same part in both.
            BalloonPlace place;
            place.leaderAngleRad = angleRad;
            place.part = group->members[i];
            place.number = group->number;
            place.partPoint = group->points[i];
            // The centre lies in the world XY plane: 90 degrees and length 20 put it 20 along +Y
            // from the part. DrawBalloon may turn it to follow the part's joints but takes the
            // length from it.
            place.centre = place.partPoint + host::Vector3d{length * std::cos(angleRad),
                                                            length * std::sin(angleRad), 0};
            // Both coordinate systems have the part point as origin, so the matrix turns about
            // that point without moving it.
            place.view = host::Matrix3d::AlignCoordSys(
                place.partPoint, host::Vector3d::kXAxis, host::Vector3d::kYAxis,
                host::Vector3d::kZAxis, place.partPoint, axes.x, axes.y, axes.z);
            DrawBalloon(place, layers, numberingMode);
        }
}

}  // namespace

void BalloonCommand()
{
    // The last two entries narrow the choice to block references with KX_BALLOON data.
    static const host::CodedList filter{
        {0, std::wstring(L"INSERT")}, {-3, host::Value{}}, {1001, std::wstring(L"KX_BALLOON")}};
    host::SelectionSetName chosen{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, chosen, nullptr) != host::Status::Normal)
        return;
    const host::ObjectIdList ids = host::SelectionSet(chosen).Ids();
    if (ids.empty())
        return;
    // The key lists stay empty, so each category forms a single group. The numbers still differ,
    // because DrawBalloon prefers the one stored on each part to the group's.
    CBuhinList list;
    for (host::ObjectId id : ids)
        AddBuhinEntity(list, id, true);
    DrawGroupBalloons(list, false);
}

void DrawGroupBalloons(const CBuhinList& list, bool numberingMode)
{
    const BalloonLeaders leaders = ReadBalloonLeaders();
    const BalloonLayers layers = ReadBalloonLayers();
    const ViewAxes axes = CurrentViewAxes();
    // Category 0 is routes, 1 parts and 2 equipment; angles and lengths must be indexed alike.
    const auto angle = [&](int category) {
        return ApiComn_ConvToRadian(leaders.anglesDegrees[category]);
    };
    DrawGroups(list.routes, angle(0), leaders.lengths[0], axes, layers, numberingMode);
    DrawGroups(list.parts, angle(1), leaders.lengths[1], axes, layers, numberingMode);
    DrawGroups(list.equipment, angle(2), leaders.lengths[2], axes, layers, numberingMode);
}

}  // namespace kxisopipe
