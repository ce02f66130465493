// The size change over the target pick, the route search and the value dialog.
#include "tarvo/routeedit/rework/route_size_change.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_size_texts.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/routeedit/rework/duct_run_collect.h"
#include "tarvo/routeedit/rework/rework_pick.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/rework_value_run.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/edit/route_highlight.h"
#include "tarvo/routeedit/rework/route_list_confirm.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/route_size_change_checks.h"
#include "tarvo/routeedit/rework/route_size_change_engines.h"
#include "tarvo/routeedit/rework/route_size_change_stretch.h"
#include "tarvo/routeedit/rework/two_point_order.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands_core.h"

#include "kxcomn/data/size_check_layer.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>
#include <vector>

// The helpers sit in a namespace of their own: they share unity batches with the other reworks.
namespace {
namespace size_change {

namespace v = tarvo::routeedit::root_edit_value;

constexpr int kPipeRun = 1;
constexpr int kDuctRun = 2;
constexpr int kSearchNotFound = -2;
constexpr int kPieceKind = 1;
constexpr int kStandKind = 5;
constexpr int kByLayer = 256;

// How one run ends: Ended skips the repeat, Finished (a change made or a run refused) repeats
// when the repeat option is on.
enum class RunEnd { Ended, Finished };

void PrintSizeMessage(unsigned id)
{
    host::Print(tarvo::LoadText(id));
}

bool OptionIsOn(const wchar_t* key)
{
    return host::EqualCaseless(tarvo::ReadOption(key), L"ON");
}

bool InSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

bool IsStandSymbol(host::ObjectId part)
{
    return DuctCore_GetPartKindDetail(part) == kStandKind;
}

// A copy of the list is read: the check empties what it is given.
bool EitherHoldsRotated3D(const host::ObjectIdList& main, const host::ObjectIdList& sub)
{
    host::ObjectIdList mainCopy = main;
    host::ObjectIdList subCopy = sub;
    return AnyHasRotate3DData(mainCopy) == 0 || AnyHasRotate3DData(subCopy) == 0;
}

bool Holds(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Sets a plug-in-wide switch for the life of the object and clears it on every way out.
class ScopedSwitch {
public:
    explicit ScopedSwitch(int& value, bool on = true) : m_value(value) { m_value = on ? 1 : 0; }
    ~ScopedSwitch() { m_value = 0; }
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;

private:
    int& m_value;
};

// The picked part and what the pick tells of it; stand mode 1 for a riser changed alone.
struct SizePick : tarvo::routeedit::ReworkPick {
    int standMode = 0;
};

// What the value dialog gave.
struct SizeAnswer {
    int result = -1;
    std::wstring size, width, height;
    int confirm = 0;
};

SizeAnswer AskSize(int mode, const SizePick& pick)
{
    std::wstring typedHeight;
    int difference = 0;
    SizeAnswer answer;
    answer.result = RouteEdit_RunHeightDialog(mode, pick.routeKind, pick.shapeFlag, typedHeight,
                                              answer.width, answer.height, answer.size, pick.part,
                                              difference, answer.confirm, nullptr);
    return answer;
}

bool Accepted(const SizeAnswer& answer)
{
    return answer.result == v::kAnswerOk || answer.result == v::kAnswerRange;
}

enum class PickEnd { Taken, Ended, Again };

// One pick of a route part (stand symbols too in stand mode): Ended after 2025 for a part
// turned in 3D or a cancelled pick, Again after 850 for a sloped part.
PickEnd PickPart(SizePick& pick)
{
    host::ObjectId entity;
    const int standSymbols = pick.standMode;
    const int picked = RouteEdit_PickReworkTarget(kReworkPickRoute, entity, pick.part, pick.point,
                                                  pick.routeKind, pick.shapeFlag, true,
                                                  &pick.flexible, &standSymbols);
    if (picked == 0 && HasRotate3DData(pick.part) == 0) {
        PrintSizeMessage(tarvo::res::kRouteEditRotated3DPick);
        return PickEnd::Ended;
    }
    if (pick.standMode != 0 && (picked != 0 || !IsStandSymbol(pick.part)))
        pick.standMode = 0;
    if (picked != 0)
        return PickEnd::Ended;
    if (GetPartSlope(pick.part) != 0.0) {
        PrintSizeMessage(tarvo::res::kReworkSlopedRoute);
        return PickEnd::Again;
    }
    return PickEnd::Taken;
}

// The first pick: the one a section drawing relayed, or a new one. False when the run ends
// (cancelled, refused or handed to the plan drawing).
bool TakeFirstPick(SizePick& pick)
{
    if (tarvo::routeedit::TakeRelayedPick(pick))
        return true;
    for (;;) {
        SizePick next;
        next.standMode = OptionIsOn(L"SIZESTANDPIPE") && !InSectionDrawing() ? 1 : 0;
        const PickEnd end = PickPart(next);
        if (end == PickEnd::Ended)
            return false;
        if (end == PickEnd::Taken) {
            pick = next;
            break;
        }
    }
    if (!OptionIsOn(L"SIZECHANGE") || pick.routeKind != kPipeRun)
        return tarvo::routeedit::ReworkGoesOnHere(pick, L"KX_REJOB3");
    if (InSectionDrawing())
        gSectionSizeChange = 1;
    tarvo::routeedit::ResetReworkRelay();
    return true;
}

// What the change is given: the lists, the picked parts with their points and the run flag.
struct SizeRun {
    host::ObjectIdList main, sub, parts;
    std::vector<host::Point3d> points;
    int runFlag = 0;
};

// The range search from the first part to the second; -3 when a list holds a part turned in
// 3D, else the search's result.
int SearchRange(host::ObjectId first, host::ObjectId second, const host::Point3d& from,
                int routeKind, host::ObjectIdList& main, host::ObjectIdList& sub)
{
    const int result = RouteEdit_SearchRoute(1, 2, routeKind, first, second, from, 0, main, sub,
                                             0, 1);
    return EitherHoldsRotated3D(main, sub) ? -3 : result;
}

// The second pick of 区間指定 and the search up to it; false (after its message) when the run
// ends, also when neither search reaches the second part. The far-end search replaces the lists
// when only it reaches the second part.
bool TakeRange(const SizePick& first, SizeRun& run)
{
    SizePick second;
    for (;;) {
        const PickEnd end = PickPart(second);
        if (end == PickEnd::Ended)
            return false;
        if (end == PickEnd::Taken)
            break;
    }
    RouteEdit_UnhighlightParts(run.main);
    const host::ObjectIdList wholeRun = run.main;
    run.main.clear();
    run.sub.clear();
    int result = 0;
    {
        const ScopedSwitch searching(ConnectionSearchFlag);
        result = SearchRange(first.part, second.part, first.point, first.routeKind, run.main,
                             run.sub);
        if (result != -3 && !Holds(run.main, second.part)) {
            host::Point3d nearer, farther;
            (void)OrderTwoConnectPoints(first.part, first.point, nearer, farther);
            host::ObjectIdList spareMain, spareSub;
            const int spare = SearchRange(first.part, second.part, farther, first.routeKind,
                                          spareMain, spareSub);
            if (spare == -3) {
                result = -3;
            } else if (Holds(spareMain, second.part)) {
                run.main = std::move(spareMain);
                run.sub = std::move(spareSub);
                result = spare;
            }
        }
    }
    if (result == -3) {
        PrintSizeMessage(tarvo::res::kRouteEditRotated3DRun);
        return false;
    }
    if (result == kSearchNotFound) {
        PrintSizeMessage(tarvo::res::kReworkSearchFailed);
        return false;
    }
    // A second part off the run would leave the engines a stretch the user never chose.
    if (!Holds(run.main, second.part)) {
        PrintSizeMessage(tarvo::res::kReworkNoSecondOnAxis);
        return false;
    }
    // The engines change all they are given: the stretch between the two picks goes to them,
    // the rest of the run keeps its size.
    (void)tarvo::routeedit::CutRunToStretch(wholeRun, first.part, second.part, run.main,
                                            run.sub);
    run.points.push_back(second.point);
    run.parts.push_back(second.part);
    return true;
}

// The customer variant whose pipe runs may have crosses among their branch parts.
bool CustomerAllowsBranchCrosses()
{
    return tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") ==
           tarvo::LoadText(tarvo::res::kCustomerMorvan);
}

// The duct change with its two switches set for the time of the call; the stand switch only
// when the first part is a stand symbol.
template <typename Change>
void WithDuctSwitches(host::ObjectId first, Change change)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const ScopedSwitch stand(engine.standSizeChangeSwitch, IsStandSymbol(first));
    const ScopedSwitch sizeChange(engine.sizeChangeRework);
    change();
}

void WriteSizeTexts(const SizeAnswer& answer, const host::ObjectIdList& main)
{
    if (answer.confirm != 0)
        tarvo::equipment::tools::WriteRouteSizeInfo(main, kByLayer, kxcomn::kSizeCheckLayer);
}

// The change of the general path; nothing when the debug display asks to stop.
void ChangeRun(const SizePick& pick, const SizeAnswer& answer, SizeRun& run)
{
    if (ConfirmMainSubRoutes(run.main, run.sub))
        return;
    RouteEdit_UnhighlightParts(run.main);
    RouteEdit_UnhighlightParts(run.sub);
    const tarvo::routeedit::RouteSizeEngines& engines = tarvo::routeedit::SizeEngines();
    if (pick.routeKind == kPipeRun) {
        if (engines.pipeChange != nullptr)
            engines.pipeChange(answer.size, run.parts, run.points, run.main, run.sub,
                               run.runFlag);
    } else {
        const double diameter = host::WtoF(answer.size);
        const host::ObjectId first = run.parts.empty() ? pick.part : run.parts.front();
        WithDuctSwitches(first, [&] {
            if (pick.flexible == 1) {
                if (engines.flexChange != nullptr)
                    (void)engines.flexChange(pick.shapeFlag, diameter, run.parts, run.points,
                                             run.main, run.sub, run.runFlag);
            } else if (pick.shapeFlag == 1) {
                const double width = host::WtoF(answer.width);
                const double height = host::WtoF(answer.height);
                const host::ObjectIdList parts = run.main;
                for (const host::ObjectId part : parts) {
                    const int kind = DuctCore_GetPartKindDetail(part);
                    if ((kind == kPieceKind || kind == kStandKind) && engines.rectChange != nullptr)
                        (void)engines.rectChange(width, height, {part}, run.points, run.main,
                                                 run.sub, 1);
                }
            } else if (engines.roundChange != nullptr) {
                (void)engines.roundChange(0, diameter, run.parts, run.points, run.main, run.sub,
                                          run.runFlag);
            }
        });
    }
    WriteSizeTexts(answer, run.main);
}

// The general path: pipes, round and flexible ducts, and rectangular ducts with QM_PICKUP.
RunEnd ChangeGeneral(const SizePick& pick)
{
    SizeRun run;
    SizeAnswer answer;
    if (pick.standMode != 0) {
        run.main = {pick.part};
        if (IsFlexibleDuctPart(pick.part) == 1) {
            PrintSizeMessage(tarvo::res::kReworkFlexibleRiser);
            return RunEnd::Ended;
        }
        answer = AskSize(v::kSizeOnlyMode, pick);
        if (!Accepted(answer))
            return RunEnd::Ended;
        ChangeRun(pick, answer, run);
        return RunEnd::Finished;
    }
    int search = 0;
    {
        const ScopedSwitch searching(ConnectionSearchFlag);
        search = RouteEdit_SearchRoute(1, 1, pick.routeKind, pick.part, {}, pick.point, 0,
                                       run.main, run.sub, 0, 0);
    }
    if (EitherHoldsRotated3D(run.main, run.sub)) {
        PrintSizeMessage(tarvo::res::kRouteEditRotated3DRun);
        return RunEnd::Ended;
    }
    if (search != 0) {
        PrintSizeMessage(tarvo::res::kReworkSearchFailed);
        return RunEnd::Ended;
    }
    RouteEdit_HighlightParts(run.main);
    answer = AskSize(v::kSizeMode, pick);
    if (!Accepted(answer)) {
        RouteEdit_UnhighlightParts(run.main);
        return RunEnd::Ended;
    }
    run.points = {pick.point};
    run.parts = {pick.part};
    if (answer.result == v::kAnswerRange && !TakeRange(pick, run)) {
        RouteEdit_UnhighlightParts(run.main);
        return RunEnd::Ended;
    }
    run.runFlag = 1;
    const unsigned refusal = tarvo::routeedit::SizeChangeRefusal(
        run.main, run.sub, pick.routeKind == kPipeRun, CustomerAllowsBranchCrosses());
    if (refusal != 0) {
        PrintSizeMessage(refusal);
        RouteEdit_UnhighlightParts(run.main);
        return RunEnd::Finished;
    }
    ChangeRun(pick, answer, run);
    return RunEnd::Finished;
}

// The rectangular-duct path (no QM_PICKUP): the duct run collected around the picked part.
RunEnd ChangeRectangular(const SizePick& pick)
{
    SizeRun run;
    SizeAnswer answer;
    if (pick.standMode != 0) {
        run.main = {pick.part};
        answer = AskSize(v::kSizeOnlyMode, pick);
        if (!Accepted(answer))
            return RunEnd::Ended;
    } else {
        answer = AskSize(v::kSizeMode, pick);
        if (!Accepted(answer))
            return RunEnd::Ended;
        (void)RouteEdit_CollectDuctRun(1, 0, pick.routeKind, pick.part, {}, pick.point, 1,
                                       run.main, run.sub);
    }
    run.points = {pick.point};
    run.parts = {pick.part};
    if (ConfirmMainSubRoutes(run.main, run.sub))
        return RunEnd::Finished;
    RouteEdit_UnhighlightParts(run.main);
    RouteEdit_UnhighlightParts(run.sub);
    const tarvo::routeedit::RouteSizeEngines& engines = tarvo::routeedit::SizeEngines();
    WithDuctSwitches(pick.part, [&] {
        if (engines.rectChange != nullptr)
            (void)engines.rectChange(host::WtoF(answer.width), host::WtoF(answer.height),
                                     run.parts, run.points, run.main, run.sub, 0);
    });
    WriteSizeTexts(answer, run.main);
    return RunEnd::Finished;
}

void SetReducerSwitches()
{
    if (!tarvo::duct::ReducerOffByOption(tarvo::ReadOption(L"REDUCER")))
        return;
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    values.reducerOff = true;
    values.reducerOffFlex = true;
}

void Run()
{
    gSectionSizeChange = 0;
    SetReducerSwitches();
    SizePick pick;
    if (!TakeFirstPick(pick))
        return;
    RunEnd end = RunEnd::Finished;
    if (pick.routeKind == kPipeRun || (pick.routeKind == kDuctRun && pick.shapeFlag == 0) ||
        (pick.routeKind == kDuctRun && OptionIsOn(L"QM_PICKUP")))
        end = ChangeGeneral(pick);
    else if (pick.routeKind == kDuctRun)
        end = ChangeRectangular(pick);
    if (end == RunEnd::Finished && tarvo::ReadOption(L"SIZE_ROOT_EDIT_ROOP") == L"ON") {
        host::Print(L"\n");
        (void)hostutil::SendCommandLine(L"KX_REJOB3", true, true, false);
    }
}

}  // namespace size_change
}  // namespace

void RouteEdit_ChangeSize()
{
    size_change::Run();
}

void RouteEdit_ChangeDuctPartSize(host::ObjectId part, double width, double height,
                                  double diameter)
{
    const tarvo::routeedit::RouteSizeEngines& engines = tarvo::routeedit::SizeEngines();
    const std::vector<host::Point3d> points{tarvo::InsertionPointOf(part)};
    host::ObjectIdList main{part};
    const host::ObjectIdList sub;
    if (DuctCore_IsRoundShape(part) == 1) {
        if (engines.roundChange != nullptr)
            (void)engines.roundChange(0, diameter, {part}, points, main, sub, 0);
        return;
    }
    const size_change::ScopedSwitch stand(tarvo::duct::DuctEngine().standSizeChangeSwitch,
                                          size_change::IsStandSymbol(part));
    if (engines.rectChange != nullptr)
        (void)engines.rectChange(width, height, {part}, points, main, sub, 0);
}
