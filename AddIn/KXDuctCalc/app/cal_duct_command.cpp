#include "AddIn/KXDuctCalc/app/cal_duct_command.h"

#include "AddIn/KXDuctCalc/app/duct_calc_texts.h"
#include "AddIn/KXDuctCalc/loss/route_loss.h"
#include "AddIn/KXDuctCalc/route/element_kinds.h"
#include "AddIn/KXDuctCalc/route/index_route.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace kxductcalc {

namespace {

constexpr int kEnterErrno = 52;  // ERRNO after Enter at an entity pick
constexpr int kOtherKind = 2;

// The picked part and point; none when the user ends the command.
std::optional<host::Pick> PickPart()
{
    const std::wstring prompt = DuctCalcText(text::kPickPrompt);
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        if (answer.status == host::Status::Normal && !answer.value.entity.IsNull())
            return answer.value;
        if (answer.status == host::Status::Error && host::GetVarInt(L"ERRNO") != kEnterErrno)
            continue;  // a miss asks again
        return std::nullopt;
    }
}

void Report(const RouteLossOutcome& outcome)
{
    if (outcome.result == 0) {
        // No owner window and no icon, as the add-in has always shown it.
        (void)host::ShowMessageBox(host::WindowHandle{}, DuctCalcText(text::kDoubleLine),
                                   DuctCalcText(text::kErrorCaption), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::None);
    } else if (outcome.result == -1) {
        // The parts before the fitting are written; the user learns where the run stopped.
        host::Print(host::Format(DuctCalcText(text::kNoDuctParameters),
                                 outcome.stoppedAt.GetHandle().ToText()));
    }
}

}  // namespace

int CalculateFromPick(host::ObjectId part, const host::Point3d& pickPoint, const PartTexts& texts)
{
    // The first of equally near connection points wins; a part without any starts at the pick.
    host::Point3d start = pickPoint;
    host::Point3d picked = pickPoint;
    (void)KxComn_GetNearConnectPoint(part, picked, start, nullptr);
    if (!IsPickableKind(ElementKindOf(part)))
        return kOtherKind;
    IndexRouteSearch search(start);
    const host::ObjectIdList route = search.Run(part);
    const RouteLossOutcome outcome = CalcRouteLoss(route, texts);
    Report(outcome);
    return outcome.result;
}

void CalDuct(const PartTexts& texts)
{
    const std::optional<host::Pick> pick = PickPart();
    if (!pick)
        return;
    (void)CalculateFromPick(pick->entity, pick->point, texts);
}

void CalDuct_Command()
{
    CalDuct(MainPlugInPartTexts());
}

}  // namespace kxductcalc
