// The height rework commands over the target pick, the route search and the value dialog.
#include "tarvo/routeedit/rework/route_height_rework.h"

#include "tarvo/common/log_options.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/routeedit/rework/duct_run_collect.h"
#include "tarvo/duct/core/part_heights.h"
#include "tarvo/routeedit/rework/rework_pick.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/rework_value_run.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/route_height_rework_engines.h"
#include "tarvo/routeedit/edit/route_highlight.h"
#include "tarvo/routeedit/rework/route_list_confirm.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/routeedit/rework/symbol_code_lists.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace v = tarvo::routeedit::root_edit_value;

constexpr int kPipeRun = 1;
constexpr int kDuctRun = 2;
constexpr int kSearchNotFound = -2;

// How one run ends: Ended skips the repeat, Finished (a change made or a check refused) repeats
// when the repeat option is on.
enum class RunEnd { Ended, Finished };

void PrintReworkMessage(unsigned id)
{
    host::Print(tarvo::LoadText(id));
}

bool PlusMinusMode()
{
    return tarvo::AddInSettings().plusMinusMode != 0;
}

// A copy of the list is read: the check empties what it is given.
bool HoldsRotated3D(const host::ObjectIdList& list)
{
    host::ObjectIdList copy = list;
    return AnyHasRotate3DData(copy) == 0;
}

bool EitherHoldsRotated3D(const host::ObjectIdList& main, const host::ObjectIdList& sub)
{
    return HoldsRotated3D(main) || HoldsRotated3D(sub);
}

bool EitherHolds45(const host::ObjectIdList& main, const host::ObjectIdList& sub)
{
    return Contains45DegreeSymbol(0, main) || Contains45DegreeSymbol(0, sub);
}

bool EitherHoldsCross(const host::ObjectIdList& main, const host::ObjectIdList& sub)
{
    return ContainsCross(main) || ContainsCross(sub);
}

void Repeat(const wchar_t* command, const wchar_t* option)
{
    if (tarvo::ReadOption(option) != L"ON")
        return;
    host::Print(L"\n");
    (void)hostutil::SendCommandLine(command, true, true, false);
}

// What the value dialog gave: its result and the typed height with its flags.
struct HeightAnswer {
    int result = -1;
    double typed = 0.0;
    bool difference = false;
    int freeAngle = 0;
};

HeightAnswer AskHeight(int mode, int routeKind, int shapeFlag, host::ObjectId part)
{
    std::wstring height, width, rectHeight, size;
    int difference = 0;
    int confirm = 0;
    HeightAnswer answer;
    answer.result = RouteEdit_RunHeightDialog(mode, routeKind, shapeFlag, height, width,
                                              rectHeight, size, part, difference, confirm,
                                              &answer.freeAngle);
    answer.typed = host::WtoF(height);
    answer.difference = difference != 0;
    return answer;
}

double CurrentHeight(host::ObjectId part)
{
    double height = 0.0;
    GetPartHeightValue(part, height);
    return height;
}

double NewHeightFor(int routeKind, host::ObjectId part, const HeightAnswer& answer)
{
    return tarvo::routeedit::ReworkNewHeight(CurrentHeight(part), answer.typed, answer.difference,
                                             routeKind == kPipeRun && PlusMinusMode());
}

// The pipe engines take heights without the plus/minus sign.
double PipeHandOverHeight(double height)
{
    return PlusMinusMode() && height != 0.0 ? -height : height;
}

// Prints the refusal (non-zero) or asks the user to confirm the collected routes; true when the
// run stops there. The main routes' highlight goes either way, the sub routes' only on going on.
bool StopsBeforeChange(unsigned refusal, const host::ObjectIdList& main,
                       const host::ObjectIdList& sub)
{
    if (refusal != 0)
        PrintReworkMessage(refusal);
    const bool stops = refusal != 0 || ConfirmMainSubRoutes(main, sub);
    RouteEdit_UnhighlightParts(main);
    if (!stops)
        RouteEdit_UnhighlightParts(sub);
    return stops;
}

// The 45-degree change of a pipe or round-duct run picked at part.
RunEnd ChangeRun45(int routeKind, int shapeFlag, host::ObjectId part, const host::Point3d& pick)
{
    const HeightAnswer answer = AskHeight(v::kHeight45Mode, routeKind, shapeFlag, part);
    if (answer.result != 0 && answer.result != 1)
        return RunEnd::Ended;
    host::ObjectIdList main, sub;
    const int search = RouteEdit_SearchRoute(1, 1, routeKind, part, {}, pick, shapeFlag, main,
                                             sub, 0, 0);
    if (EitherHoldsRotated3D(main, sub)) {
        PrintReworkMessage(tarvo::res::kRouteEditRotated3DRun);
        return RunEnd::Ended;
    }
    RouteEdit_HighlightParts(main);
    if (search != 0) {
        PrintReworkMessage(tarvo::res::kReworkSearchFailed);
        RouteEdit_UnhighlightParts(main);
        return RunEnd::Ended;
    }
    const double newHeight = NewHeightFor(routeKind, part, answer);
    unsigned refusal = 0;
    if (EitherHolds45(main, sub))
        refusal = tarvo::res::kRework45Part;
    else if (EitherHoldsCross(main, sub))
        refusal = tarvo::res::kReworkCross;
    else if (CheckReworkStartPair(main) != 0)
        refusal = tarvo::res::kReworkTeeAxis;
    if (StopsBeforeChange(refusal, main, sub))
        return RunEnd::Finished;
    const tarvo::routeedit::RouteHeightEngines& engines = tarvo::routeedit::HeightEngines();
    const host::ObjectIdList picked{part};
    const std::vector<host::Point3d> points{pick};
    if (routeKind == kPipeRun) {
        if (engines.pipeChange45 != nullptr)
            engines.pipeChange45(PipeHandOverHeight(newHeight), picked, points, &main, &sub,
                                 answer.freeAngle);
    } else if (engines.ductChange45 != nullptr) {
        (void)engines.ductChange45(shapeFlag, newHeight, picked, points, main, sub);
    }
    return RunEnd::Finished;
}

// One pick of KX_REJOB2: the part and what the pick tells of it.
using HeightPick = tarvo::routeedit::ReworkPick;

// Picks a piece for KX_REJOB2; false (after 2025 for a piece turned in 3D) when the run ends.
bool PickPiece(HeightPick& pick)
{
    host::ObjectId entity;
    if (RouteEdit_PickReworkTarget(kReworkPickRoute, entity, pick.part, pick.point,
                                   pick.routeKind, pick.shapeFlag, true, &pick.flexible,
                                   nullptr) != 0)
        return false;
    if (HasRotate3DData(pick.part) == 0) {
        PrintReworkMessage(tarvo::res::kRouteEditRotated3DPick);
        return false;
    }
    return true;
}

// The rectangular-duct road of KX_REJOB2: the duct run collected around the picked piece.
RunEnd ChangeRectangularDuct(const HeightPick& pick)
{
    const HeightAnswer answer = AskHeight(v::kHeightMode, pick.routeKind, pick.shapeFlag, pick.part);
    if (answer.result != 0 && answer.result != 1)
        return RunEnd::Ended;
    const double newHeight = tarvo::routeedit::ReworkNewHeight(
        CurrentHeight(pick.part), answer.typed, answer.difference, false);
    host::ObjectIdList main, sub;
    if (RouteEdit_CollectDuctRun(0, 0, pick.routeKind, pick.part, {}, pick.point, 1, main,
                                 sub) != 0) {
        PrintReworkMessage(tarvo::res::kReworkHeightMismatch);
        return RunEnd::Finished;
    }
    if (ConfirmMainSubRoutes(main, sub))
        return RunEnd::Finished;
    RouteEdit_UnhighlightParts(main);
    RouteEdit_UnhighlightParts(sub);
    const tarvo::routeedit::RouteHeightEngines& engines = tarvo::routeedit::HeightEngines();
    if (engines.ductChange != nullptr)
        (void)engines.ductChange(1, newHeight, {pick.part}, {pick.point}, main, sub);
    return RunEnd::Finished;
}

// The connection point of the piece farther from the pick (the second on a tie); the origin
// when the piece has fewer than two.
host::Point3d FartherEnd(host::ObjectId piece, const host::Point3d& pick)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return {};
    return points[0].DistanceTo(pick) > points[1].DistanceTo(pick) ? points[0] : points[1];
}

// The range search to the second piece; false (after its message) when the run ends.
bool SearchRange(const HeightPick& first, const HeightPick& second, const host::Point3d& from,
                 host::ObjectIdList& main, host::ObjectIdList& sub, int& result)
{
    main.clear();
    sub.clear();
    result = RouteEdit_SearchRoute(0, 1, second.routeKind, first.part, second.part, from,
                                   second.shapeFlag, main, sub, 0, 0);
    if (EitherHoldsRotated3D(main, sub)) {
        PrintReworkMessage(tarvo::res::kRouteEditRotated3DRun);
        return false;
    }
    if (result == kSearchNotFound) {
        PrintReworkMessage(tarvo::res::kReworkSearchFailed);
        return false;
    }
    return true;
}

void HandOver(const HeightPick& kind, double newHeight, const host::ObjectIdList& picked,
              const std::vector<host::Point3d>& points, host::ObjectIdList& main,
              host::ObjectIdList& sub)
{
    const tarvo::routeedit::RouteHeightEngines& engines = tarvo::routeedit::HeightEngines();
    if (kind.routeKind == kPipeRun) {
        if (engines.pipeChange != nullptr)
            engines.pipeChange(PipeHandOverHeight(newHeight), picked, points, &main, &sub);
    } else if (kind.flexible == 1) {
        if (engines.flexChange != nullptr)
            (void)engines.flexChange(kind.shapeFlag, newHeight, picked, points, main, sub);
    } else if (engines.ductChange != nullptr) {
        (void)engines.ductChange(kind.shapeFlag, newHeight, picked, points, main, sub);
    }
}

// The common road of KX_REJOB2: the route search, the dialog and, with 区間指定, the stretch to a
// second piece.
RunEnd ChangeRoute(const HeightPick& first)
{
    host::ObjectIdList main, sub;
    const int search = RouteEdit_SearchRoute(0, 0, first.routeKind, first.part, {}, first.point,
                                             first.shapeFlag, main, sub, 0, 0);
    if (EitherHoldsRotated3D(main, sub)) {
        PrintReworkMessage(tarvo::res::kRouteEditRotated3DRun);
        return RunEnd::Ended;
    }
    RouteEdit_HighlightParts(main);
    const HeightAnswer answer =
        AskHeight(v::kHeightMode, first.routeKind, first.shapeFlag, first.part);
    if ((answer.result != 0 && answer.result != 1) || search != 0) {
        if (answer.result == 0 || answer.result == 1)
            PrintReworkMessage(tarvo::res::kReworkSearchFailed);
        RouteEdit_UnhighlightParts(main);
        return RunEnd::Ended;
    }
    std::vector<host::Point3d> points{first.point};
    host::ObjectIdList picked{first.part};
    HeightPick kind = first;
    const bool range = answer.result == 1;
    int rangeResult = 0;
    if (range) {
        HeightPick second;
        if (!PickPiece(second)) {
            RouteEdit_UnhighlightParts(main);
            return RunEnd::Ended;
        }
        kind = second;
        RouteEdit_UnhighlightParts(main);
        if (!SearchRange(first, second, first.point, main, sub, rangeResult))
            return RunEnd::Ended;
        if (std::find(main.begin(), main.end(), second.part) == main.end() &&
            !SearchRange(first, second, FartherEnd(first.part, first.point), main, sub,
                         rangeResult))
            return RunEnd::Ended;
        points.push_back(second.point);
        picked.push_back(second.part);
        RouteEdit_HighlightParts(main);
    }
    const double newHeight = NewHeightFor(kind.routeKind, first.part, answer);
    unsigned refusal = 0;
    if (range && rangeResult != 0)
        refusal = tarvo::res::kReworkNoSecondOnAxis;
    else if (EitherHolds45(main, sub))
        refusal = tarvo::res::kRework45Part;
    else if (EitherHoldsCross(main, sub))
        refusal = tarvo::res::kReworkCross;
    if (StopsBeforeChange(refusal, main, sub))
        return RunEnd::Finished;
    HandOver(kind, newHeight, picked, points, main, sub);
    return RunEnd::Finished;
}

// The pick of KX_REJOB2: the one a section drawing relayed, or a new one. False when the run
// ends (cancelled, refused or handed to the plan drawing).
bool TakeFirstPick(HeightPick& pick)
{
    if (tarvo::routeedit::TakeRelayedPick(pick))
        return true;
    if (!PickPiece(pick))
        return false;
    return tarvo::routeedit::ReworkGoesOnHere(pick, L"KX_REJOB2");
}

}  // namespace

namespace tarvo::routeedit {

double ReworkNewHeight(double current, double typed, bool difference, bool turnedSign)
{
    const double base = turnedSign && current != 0.0 ? -current : current;
    return difference ? base + typed : typed;
}

}  // namespace tarvo::routeedit

void RouteEdit_ChangeHeight()
{
    HeightPick pick;
    if (!TakeFirstPick(pick))
        return;
    const bool rectangularRoad = pick.routeKind == kDuctRun && pick.shapeFlag == 1 &&
                                 !KxceComn_IsOptionOn(L"DUCT_KAKU_HT_CONTINUE");
    const RunEnd end = rectangularRoad ? ChangeRectangularDuct(pick) : ChangeRoute(pick);
    if (end == RunEnd::Finished)
        Repeat(L"KX_REJOB2", L"HIGHT_ROOT_EDIT_ROOP");
}

void RouteEdit_ChangeHeight45()
{
    host::ObjectId entity;
    host::ObjectId part;
    host::Point3d pick;
    int routeKind = 0;
    int shapeFlag = 0;
    if (RouteEdit_PickReworkTarget(kReworkPickRoute, entity, part, pick, routeKind, shapeFlag,
                                   false, nullptr, nullptr) != 0)
        return;
    if (HasRotate3DData(part) == 0) {
        PrintReworkMessage(tarvo::res::kRouteEditRotated3DPick);
        return;
    }
    const bool changeable = routeKind == kPipeRun || (routeKind == kDuctRun && shapeFlag == 0);
    if (changeable && ChangeRun45(routeKind, shapeFlag, part, pick) == RunEnd::Ended)
        return;
    Repeat(L"KX_REJOB4", L"HIGHT45_ROOT_EDIT_ROOP");
}
