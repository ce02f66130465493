// The selection of the route-sign placement, the opening of its dialog and its drag.
#include "tarvo/annotation/route_sign_command.h"

#include "tarvo/annotation/annotation_selection.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/route_sign_dialog.h"
#include "tarvo/annotation/route_sign_items.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/redraw.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <algorithm>
#include <memory>

namespace {

// Collects the route pieces whose signs are to be placed, then opens the sign dialog and runs its
// drag. SignPlace_Command drives it: PickRoutes or SelectRoutes fills the shared list
// RouteSignItems, and PlaceSigns copies that list into the dialog's rows and starts the drag. The
// list is emptied before the selection and again at either ending, so nothing carries over between
// runs. SignPlace_AutoModify goes the same way, but leaves a ready-made pick in a static that
// PickRoutes reads instead of asking the user.
constexpr int kRoutePickedAnswer = 5100;
constexpr int kSignPickingEnded = 5000;
constexpr int kSignPickCancelled = -5002;

struct AutoModifyInput {
    bool on = false;
    host::ObjectId route, element;
    host::Point3d point;
};

AutoModifyInput& SignAutoModifyInput()
{
    static AutoModifyInput input;
    return input;
}

void UnhighlightRoute(host::ObjectId id)
{
    (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

void FocusDrawingForSigns()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

// Removes the route's item when it is in the list; whether it was.
bool DropIfListed(host::ObjectId route)
{
    auto& items = RouteSignItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->route == route; });
    if (found == items.end())
        return false;
    items.erase(found);
    return true;
}

// The item position of a pick: its foot on the segment between the route's end points.
host::Point3d PickPosition(host::ObjectId route, const host::Point3d& point)
{
    host::Point3d first, second;
    // Any answer but 0 means there are no end points to project onto, so the pick itself becomes
    // the position.
    if (GetPartEndPoints(route, first, second) != 0)
        return point;
    host::Point3d foot;
    (void)PerpendicularFoot(first, second, point, foot);
    return foot;
}

// Picks routes until Enter or a cancel (one pick in auto-modify mode); the ending answer.
int PickRoutes()
{
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kSignPickPrompt);
    for (;;) {
        host::ObjectId entity, route;
        host::Point3d point;
        // Starts as a successful pick, so the stored input of auto-modify mode passes the answer
        // tests below.
        int answer = kRoutePickedAnswer;
        if (SignAutoModifyInput().on) {
            entity = SignAutoModifyInput().element;
            route = SignAutoModifyInput().route;
            point = SignAutoModifyInput().point;
        } else {
            answer = PickNestedEntityWithPrompt(entity, point, route, prompt.c_str());
        }
        if (answer == kSignPickingEnded || answer == kSignPickCancelled)
            return answer;
        if (answer != kRoutePickedAnswer)
            continue;
        // Picking a listed route a second time takes it off the list again.
        if (DropIfListed(route)) {
            UnhighlightRoute(route);
            continue;
        }
        const bool added = AddRouteSignItem(route, entity, PickPosition(route, point)) ==
                           SignPick::Added;
        if (added)
            (void)host::Redraw(route, static_cast<int>(host::RedrawMode::Highlight));
        else
            UnhighlightRoute(route);
        // The stored input never changes, so another round would repeat it; a route that could not
        // be added ends as a cancel.
        if (SignAutoModifyInput().on)
            return added ? kSignPickingEnded : kSignPickCancelled;
    }
}

// The multiple selection: sign elements and route lines, one item per route.
int SelectRoutes()
{
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kSignSelectPrompt);
    host::ObjectIdList entities, holders;
    int answer = 0;
    do {
        answer = SelectNestedEntities(
            prompt.c_str(), entities, holders,
            [](host::ObjectId id, const host::Point3d&, void*) { return SignSelectFilter(id); });
    } while (answer != kRoutePickedAnswer && answer != kSignPickingEnded && answer != kSignPickCancelled);
    auto& items = RouteSignItems();
    // The two lists run in parallel: holders[i] is the route that entities[i] was found in.
    for (std::size_t i = 0; i < entities.size() && i < holders.size(); ++i) {
        const host::ObjectId route = holders[i];
        if (route.IsNull())
            continue;
        const auto listed = std::find_if(items.begin(), items.end(),
                                         [&](const auto& item) { return item->route == route; });
        if (listed != items.end()) {
            // The sign element a route was selected at wins over its line.
            if (IsOnRouteSignLayer((*listed)->picked) || !IsOnRouteSignLayer(entities[i]))
                continue;
            // The replacement is added at the end of the list, so the route may move to a later
            // dialog row.
            items.erase(listed);
        }
        host::Point3d position;
        GetSignElementPosition(route, entities[i], position);
        if (AddRouteSignItem(route, entities[i], position) != SignPick::Added)
            UnhighlightRoute(route);
    }
    return answer;
}

// Owns the dialog beyond a single call; PlaceSigns empties it again after the drag or a failed
// creation.
std::unique_ptr<AnnotationSign>& SignDialogSlot()
{
    static std::unique_ptr<AnnotationSign> dialog;
    return dialog;
}

void PlaceSigns()
{
    auto& items = RouteSignItems();
    // The dialog has no rows for further items, so routes past the limit get no sign.
    if (items.size() > kRouteSignRows)
        items.resize(kRouteSignRows);
    if (items.empty())
        return;
    std::unique_ptr<AnnotationSign>& dialog = SignDialogSlot();
    dialog.reset();
    dialog = std::make_unique<AnnotationSign>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame())) {
        dialog.reset();
        return;
    }
    KxComn_SetCurrentWindow(dialog->Handle(), false, host::msg::kCommand, 2, 0);
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    // The rows are filled once the window exists, because SetSignRow reads and writes its
    // controls.
    dialog->ResetSignRows();
    for (std::size_t j = 0; j < items.size(); ++j)
        dialog->SetSignRow(static_cast<int>(j), *items[j]);
    ActiveSignDialog() = dialog.get();
    (void)dialog->SignPlace_StartDrag();
    // Cleared before the dialog is destroyed, so the pointer never outlives it.
    ActiveSignDialog() = nullptr;
    dialog.reset();
}

}  // namespace

bool SignPlace_IsAutoModify()
{
    return SignAutoModifyInput().on;
}

int SignPlace_Command()
{
    FocusDrawingForSigns();
    RouteSignItems().clear();
    // A setting such as "ON,1" also counts as on. Auto-modify mode needs PickRoutes, the one that
    // reads the stored input.
    const bool multiple =
        tarvo::ReadOption(L"QMTOOL").rfind(L"ON", 0) == 0 && !SignAutoModifyInput().on;
    const int ended = multiple ? SelectRoutes() : PickRoutes();
    // Done before the cancel test, so both endings remove the highlight.
    for (const auto& item : RouteSignItems())
        UnhighlightRoute(item->route);
    if (ended == kSignPickCancelled) {
        RouteSignItems().clear();
        return 1;
    }
    PlaceSigns();
    RouteSignItems().clear();
    return 0;
}

void AnnoSign_Command()
{
    // The search for sign elements compares layers with this name, so it must be set before the
    // selection starts.
    if (KXRTSIGN_LAYER.empty())
        KXRTSIGN_LAYER = L"_KX_経路記号";
    LoadRouteSignLineWeights();
    (void)SignPlace_Command();
}

void SignPlace_AutoModify(host::ObjectId route, host::ObjectId element, const host::Point3d& point)
{
    SignAutoModifyInput() = {true, route, element, point};
    // Its destructor clears the stored input however the command ends, so the next placement asks
    // for picks again.
    struct ModeOff {
        ~ModeOff() { SignAutoModifyInput() = {}; }
    } off;
    AnnoSign_Command();
}
