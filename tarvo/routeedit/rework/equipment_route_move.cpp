// The equipment move's command: its picks, their messages and the move set's lifetime.
#include "tarvo/routeedit/rework/equipment_route_move.h"

#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/rework/equipment_route_move_set.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/route/route_groups.h"

#include "host/base/status.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::routeedit {
namespace {

constexpr int kEquipmentKind = 0;
constexpr int kRoutePieceKind = 1;

void Tell(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok);
}

// Picks until a part of the kind is picked; none when the pick is cancelled. Another part is
// refused with the message box and the pick asked again.
std::optional<host::ObjectId> PickPartOfKind(const wchar_t* prompt, int kind,
                                             const wchar_t* refusal)
{
    for (;;) {
        host::ObjectId picked, holder;
        host::Point3d point;
        const int result = PickRoutePart(picked, holder, point, prompt);
        if (result == kPickNormal && PipeComn_PgetPartsType(holder) == kind)
            return holder;
        if (result == kPickCancel)
            return std::nullopt;
        Tell(refusal);
    }
}

host::ObjectIdList GroupsOf(host::ObjectId equipment)
{
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(equipment, groups, false);
    if (!groups.empty())
        return groups;
    int count = 0;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups5(equipment, count, groups, names, kinds, 0, 0);
    return groups;
}

std::optional<host::Point3d> AskPoint(const wchar_t* prompt, const host::Point3d* base)
{
    host::PromptOptions options;
    options.prompt = prompt;
    if (base != nullptr)
        options.basePoint = *base;
    const host::Answer<host::Point3d> answer = host::PromptPoint(options);
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

}  // namespace

void MoveEquipmentAlongRoute()
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        host::Print(L"\r\n断面からの機器移動はできません。");
        return;
    }
    const std::optional<host::ObjectId> equipment =
        PickPartOfKind(L"\n機器を選択: ", kEquipmentKind, L"\n機器をﾛｹｰﾄしてください。");
    if (!equipment)
        return;
    const std::optional<host::ObjectId> route = PickPartOfKind(
        L"\n移動方向を示す経路を選択: ", kRoutePieceKind, L"\n経路をﾛｹｰﾄしてください。");
    if (!route)
        return;
    double direction = 0.0;
    if (!PartAngleFromConnectPoints(*route, direction)) {
        Tell(L"\n移動方向が認識できません。ｺﾏﾝﾄﾞを終了します。");
        return;
    }
    EquipmentMove().directionDeg = direction;
    const host::ObjectIdList groups = GroupsOf(*equipment);
    if (groups.empty()) {
        Tell(L"\n機器がｸﾞﾙｰﾌﾟに所属していません。ｺﾏﾝﾄﾞを終了します。");
        return;
    }
    const std::optional<host::Point3d> base = AskPoint(L"\n機器の基準点を指示: ", nullptr);
    if (!base)
        return;
    const std::optional<host::Point3d> target = AskPoint(L"\n機器の移動先を指示: ", &*base);
    if (!target)
        return;
    EquipmentMoveSet set;
    if (BuildEquipmentMoveSet(*equipment, groups, set) == 0)
        MoveEquipmentSet(set, *base, *target);
    FreeEquipmentMoveSet(set);
}

void EquipmentRouteMoveCommand()
{
    struct ActiveEdit {
        ActiveEdit() { RouteEditStateValue().routeMoveActive = true; }
        ~ActiveEdit() { RouteEditStateValue().routeMoveActive = false; }
        ActiveEdit(const ActiveEdit&) = delete;
        ActiveEdit& operator=(const ActiveEdit&) = delete;
    } const active;
    MoveEquipmentAlongRoute();
}

}  // namespace tarvo::routeedit
