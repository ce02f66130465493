// The bend-radius rework over the bend pick, the value dialog and the bend selection.
#include "tarvo/routeedit/rework/bend_radius.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/common/routines/pick_first.h"
#include "tarvo/pipe/commands/pipe_change.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/routeedit/rework/part_size_text.h"
#include "tarvo/routeedit/rework/rework_pick.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/rework_value_run.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/edit/route_highlight.h"
#include "tarvo/routeedit/rework/route_size_change_checks.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/wiring/wiring_bend_radius.h"

#include "hostutil/commands_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <string>

namespace {

namespace v = tarvo::routeedit::root_edit_value;

// Takes one radius change from the pick to the redraw. The bend comes from a section drawing's
// relay or from a new pick, and the value dialog's answer decides whether that bend alone or a
// window selection is changed. The route kind held in the pick steers the dialog mode, the
// selection's bend test and the engine that gets the list, so the pick has to be complete before
// any of them runs.
constexpr int kPipeRoute = 1;
constexpr int kWiringRoute = 3;
// Both are host status values as plain integers, so RouteEdit_SelectBends can pass a host code
// straight through and the caller can still compare it with these.
constexpr int kSelected = static_cast<int>(host::Status::Normal);
constexpr int kCancelled = static_cast<int>(host::Status::Cancel);

// The picked bend and what the pick tells of it.
using BendPick = tarvo::routeedit::ReworkPick;

// For pipes the successful read of the program record is itself the test; its contents are not
// looked at. Kinds other than pipe and wiring have no bend test here and pass.
bool IsBendOfKind(host::ObjectId part, int routeKind)
{
    if (routeKind == kPipeRoute) {
        host::StringList record;
        return ReadProgPartsRecord(part, record) == 0;
    }
    if (routeKind == kWiringRoute) {
        const std::wstring name = tarvo::PartNameOf(part);
        // Both prefixes are needed: "RBT-1" does not begin with "RB-", since its third character
        // is T. A name such as "RBS-1" fails both.
        return host::StartsWithCaseless(name, L"RB-") || host::StartsWithCaseless(name, L"RBT-");
    }
    return true;
}

// Picks the bend; false when the run ends (cancelled, 2025 for a bend turned in 3D). A sloped
// bend is refused with 850 and the pick asked again.
bool PickBend(BendPick& pick)
{
    // Only a sloped bend leads to another round; a failed pick and a bend turned in 3D both leave
    // the loop with false.
    for (;;) {
        host::ObjectId entity;
        if (RouteEdit_PickReworkTarget(kReworkPickBend, entity, pick.part, pick.point,
                                       pick.routeKind, pick.shapeFlag, false, nullptr,
                                       nullptr) != 0)
            return false;
        // The result 0 means that the part does carry the 3D rotation data.
        if (HasRotate3DData(pick.part) == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditRotated3DPick));
            return false;
        }
        if (GetPartSlope(pick.part) == 0.0)
            return true;
        host::Print(tarvo::LoadText(tarvo::res::kReworkSlopedRoute));
    }
}

// The bend a section drawing relayed, or a new pick. False when the run ends (cancelled,
// refused or handed over to the plan drawing).
bool TakeBendPick(BendPick& pick)
{
    // A relayed pick is used as it is, without the pick's slope and 3D tests and without the
    // question whether the run goes on in this drawing. Those belong to a new pick only.
    if (tarvo::routeedit::TakeRelayedPick(pick))
        return true;
    if (!PickBend(pick))
        return false;
    return tarvo::routeedit::ReworkGoesOnHere(pick, L"KX_REJOB5");
}

}  // namespace


int RouteEdit_SelectBends(int routeKind, host::ObjectIdList& bends)
{
    bends.clear();
    tarvo::ClearImpliedSelection();
    // Code -3 opens the extended-data part of the filter and 1001 gives the application names; the
    // comma makes either name enough.
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kReworkSelectBends);
    const host::SelectionPrompts prompts{prompt, L""};
    host::SelectionSetName name{};
    const host::Status status =
        host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    if (status != host::Status::Normal)
        return static_cast<int>(status);
    const host::SelectionSet set(name);
    // The filter lets through any linked part, so the route kind is compared first and the bend
    // test runs only for parts of that kind.
    for (const host::ObjectId id : set.Ids())
        if (tarvo::RouteKindOf(id) == routeKind && IsBendOfKind(id, routeKind))
            bends.push_back(id);
    return kSelected;
}

void RouteEdit_ChangeBendRadius()
{
    // Reset before the pick, so that runs ending early have done it too.
    gSectionSizeChange = 0;
    BendPick pick;
    if (!TakeBendPick(pick))
        return;
    // Every kind other than wiring takes the pipe mode here and the elbow engine below; the two
    // choices have to stay in step.
    const int mode = pick.routeKind == kWiringRoute ? v::kWiringRadiusMode : v::kPipeRadiusMode;
    std::wstring height, width, rectHeight, radius;
    int difference = 0;
    int confirm = 0;
    const int answer =
        RouteEdit_RunHeightDialog(mode, pick.routeKind, pick.shapeFlag, height, width, rectHeight,
                                  radius, pick.part, difference, confirm, nullptr);
    host::ObjectIdList bends;
    if (answer == v::kAnswerOk) {
        bends.push_back(pick.part);
    } else if (answer == v::kAnswerRange) {
        // The picked bend is not added to a window selection: it changes only if the window
        // catches it. A cancel ends the run, while any other code goes on with whatever the list
        // holds.
        if (RouteEdit_SelectBends(pick.routeKind, bends) == kCancelled) {
            RouteEdit_UnhighlightParts(bends);
            return;
        }
    } else {
        return;
    }
    const double value = host::WtoF(radius);
    if (pick.routeKind == kWiringRoute)
        tarvo::wiring::ChangeWiringBendRadii(bends, value);
    else if (!bends.empty())
        PipeComn_ChangeElbowRadius(bends, value);
    // The repeat goes through the command line instead of a loop, so the next run starts again
    // with its own reset and pick. Cancelled runs have returned before this point.
    if (tarvo::ReadOption(L"RSIZE_ROOT_EDIT_ROOP") == L"ON") {
        host::Print(L"\n");
        (void)hostutil::SendCommandLine(L"KX_REJOB5", true, true, false);
    }
}
