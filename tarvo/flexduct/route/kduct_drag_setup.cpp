// The flexible-duct route drag: its set-up, its callback list and the palette's relay of the drag
// notifications.
#include "tarvo/flexduct/route/kduct_drag_setup.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/route/kduct_route_undo.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/palette/duct_route_finish.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

namespace tarvo::duct::flex {
namespace {

constexpr int kKDuctHandled = 0;
constexpr int kKDuctRouteFinished = 1;
constexpr int kKDuctUndecided = -1;

// The band limits: [1, 30) 1, [30, 100) 1.25, [100, 200) 1, otherwise 0.8.
struct KDuctScaleBand {
    double from;
    double below;
    double factor;
};
constexpr KDuctScaleBand kKDuctScaleBands[] = {
    {1.0, 30.0, 1.0}, {30.0, 100.0, 1.25}, {100.0, 200.0, 1.0}};
constexpr double kKDuctOtherBandFactor = 0.8;

}  // namespace

// Built on the first call and kept from then on; the callback list, drag state, drag scale and
// data root are all reached through this one object.
KDuctDragSetup& KDuctDragSetupState()
{
    static KDuctDragSetup state;
    return state;
}

// Assigns a fresh value into the same object, so references taken earlier stay valid but read the
// defaults, and the callback list goes with the rest.
void ResetKDuctDragSetupState()
{
    KDuctDragSetupState() = KDuctDragSetup{};
}

// A scale outside the three bands falls through to the last factor: 0.5 and 200 both give 0.8.
double BandFactorForScale(double scale)
{
    for (const KDuctScaleBand& band : kKDuctScaleBands)
        if (scale >= band.from && scale < band.below)
            return band.factor;
    return kKDuctOtherBandFactor;
}

void ClearKDuctRouteCallbacks()
{
    KDuctDragSetupState().callbacks.clear();
}

void AppendKDuctRouteCallback(KDuctRouteCallback callback)
{
    KDuctDragSetupState().callbacks.push_back(callback);
}

void ReplaceFirstKDuctRouteCallback(KDuctRouteCallback callback)
{
    std::vector<KDuctRouteCallback>& list = KDuctDragSetupState().callbacks;
    if (list.empty())
        list.push_back(callback);
    else
        list.front() = callback;
}

void ReplaceKDuctRouteCallbacks(KDuctRouteCallback callback)
{
    std::vector<KDuctRouteCallback>& list = KDuctDragSetupState().callbacks;
    // One entry is left, so when a callback calls this from position 0 of a relay round, the round
    // ends and the new callback first runs at the next notification.
    list.assign(1, callback);
}

const std::vector<KDuctRouteCallback>& KDuctRouteCallbacks()
{
    return KDuctDragSetupState().callbacks;
}

}  // namespace tarvo::duct::flex

void KDuctCore_PrepareRouteDrag()
{
    using namespace tarvo::duct::flex;
    KDuctDragSetup& setup = KDuctDragSetupState();
    KDuctEngineState& engine = KDuctEngine();
    const std::wstring routeFolder = ReloadFlexRouteFolder();
    // Emptied before the folder check, so the early return leaves no callback of an earlier drag
    // to run; the scale factors then keep their old values.
    ClearKDuctRouteCallbacks();
    const std::wstring partsFolder = tarvo::project::StandardPartsFolder();
    if (partsFolder.empty())
        return;
    AppendKDuctRouteCallback(&KDuctCore_RouteStartCallback);
    double scale = 0.0;
    (void)KxComn_GetScale(&scale);
    engine.bandFactor = BandFactorForScale(scale);
    // At scale 50 the band factor is 1.25, so this gives 1.25 x 50 / 100 = 0.625; a detail factor
    // of 2 would make the drag scale 1.25.
    engine.scaleFactor = engine.bandFactor * scale / 100.0;
    setup.dragScale = engine.scaleFactor * tarvo::duct::DuctPaletteGlobals().detailFactor;
    engine.displayFactor = setup.dragScale;
    engine.lastDisplayFactor = setup.dragScale;
    // The single-line scale ("単線倍率:") every fitting's parameter list records.
    engine.symbolScale = setup.dragScale;
    RuleComn_SetScale(setup.dragScale);
    setup.dataRoot = partsFolder + routeFolder + L"\\";
}

void KDuctCore_TakeShapeSelection(const CKDuctView& palette)
{
    tarvo::duct::flex::KDuctEngine().startShapeSel = palette.m_shapeSelection;
}

int KDuctCore_MoveBlockByVector(host::ObjectId id, const host::Vector3d& vector)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    return reference->TransformBy(host::Matrix3d::Translation(vector)) == host::Status::Ok ? 0 : -1;
}

int CKDuctView_RelayDragMessage(CKDuctView& palette, unsigned message, dragdata* drag)
{
    using namespace tarvo::duct::flex;
    if (drag == nullptr)
        return kKDuctUndecided;
    // Undo never reaches the route callbacks, and its 1 does not mean a finished route:
    // KDuctView_OnDragUndo drops the result.
    if (message == DRAGMSG_UNDO) {
        KDuctCore_UndoLastSegment(drag, &palette);
        return 1;
    }
    if (message == kKDuctRiserListReset) {
        KDuctDragState& state = KDuctDragSetupState().drag;
        // The drag state holds its own copy of the riser selection, so it is taken again from the
        // palette here, and the flag and mode are cleared with it.
        state.riserSelection = palette.m_equipmentRiser.selection;
        state.riserFlag = state.riserMode = 0;
        return kKDuctHandled;
    }
    if (message != DRAGMSG_MOVE && message != DRAGMSG_ACCEPT)
        return kKDuctUndecided;
    const int accepted = message == DRAGMSG_ACCEPT ? 1 : 0;
    // A callback may replace the list: the round goes on with the entry after its position.
    for (std::size_t i = 0; i < KDuctRouteCallbacks().size(); ++i) {
        // Copied out of the list because the callback may reassign the list while it runs, which
        // would leave a reference to the entry dangling.
        const KDuctRouteCallback callback = KDuctRouteCallbacks()[i];
        const int result = callback(drag, palette.m_routePartIds, &palette, accepted);
        if (result == kKDuctHandled)
            return kKDuctHandled;
        // Counts as the end only for an accepted point; a 1 during a pointer move, as from the
        // start callback before the first point, just passes the round to the next entry.
        if (accepted != 0 && result == kKDuctRouteFinished) {
            KDuctDragSetupState().drag.routeStarted = false;
            // The next route is queued here for a callback's finish; EndFlexRoute queues it only
            // for Enter, so one ending does not queue the command twice.
            if (tarvo::duct::RouteContinuationOn())
                (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", true, false, true);
            return kKDuctRouteFinished;
        }
    }
    // Also the answer for an empty list; KDuctView_OnDragAccept ends the drag only on 1, so the
    // drag goes on.
    return kKDuctUndecided;
}
