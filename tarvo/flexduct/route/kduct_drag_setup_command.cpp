// KX_MAKE_KATOU: one flexible-duct route drawn interactively.
#include "hostutil/drag/drag.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/route/kduct_drag_readout.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/core/wiring_reactor_setup.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_finish_pieces.h"
#include "kxcomn/data/route/part_groups.h"

#include "hostutil/commands.h"

#include "host/editor/command_line.h"

namespace tarvo::duct::flex {
namespace {

constexpr int kFlexEnterWithoutPoint = -1;
constexpr int kFlexRouteFinished = 1;  // the relay's answer when a route callback ended the route

// The palette the running drag relays for; the drag's callback form hands it back as user data.
CKDuctView* PaletteOf(dragdata* drag)
{
    return drag != nullptr ? static_cast<CKDuctView*>(drag->userData) : nullptr;
}

// How a route ended: Enter without a point, a route callback finishing it at an entered point
// (which queued the next route itself), or Escape.
enum class FlexRouteEnd { Enter, Callback, Escape };

// The end of a route: the drawn parts one route group, the level buttons off, the FL field back
// (fixed at "0" in the system mode), the wiring watch on its pieces, the controls as after a
// drawing, the start of the next route free. Enter also queues the next route while 経路継続 is
// "ON" and centres the side mode. The pieces are finished at once, after Escape only once the
// riser end the route may end in is built.
void EndFlexRoute(CKDuctView& palette, FlexRouteEnd end)
{
    if (!palette.m_routePartIds.empty())
        (void)RootComn_MakeGroup(palette.m_routePartIds, palette.m_routeGroupIds);
    CKDuctView_EnableLevelButtons(palette, 0);
    if (tarvo::Settings().keitouMode)
        palette.m_strFL = L"0";
    KxceComn_WatchS390Routes(palette.m_routePartIds);
    KDuctDragSetupState().drag.routeStarted = false;
    KDuctDragSetupState().drag.finishAfterRiserEnd = end == FlexRouteEnd::Escape;
    if (end != FlexRouteEnd::Escape && !palette.m_routePartIds.empty())
        (void)KDuctCore_FinishDrawnPieces(palette.m_routePartIds);
    if (end == FlexRouteEnd::Enter && tarvo::ReadOption(L"経路継続") == L"ON")
        (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", false, false, true);
    CKDuctView_EnableControls(palette, 2, 1);
    if (end != FlexRouteEnd::Callback)
        palette.m_sideAlignMode = 2;
}

int OnFlexAccept(dragdata* drag)
{
    CKDuctView* palette = PaletteOf(drag);
    return palette != nullptr ? KDuctView_OnDragAccept(*palette, drag) : 0;
}

int OnFlexCancel(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        return KDuctView_OnDragCancel(*palette);
    return 0;
}

void OnFlexMove(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        KDuctView_OnDragMove(*palette, drag);
}

void OnFlexUndo(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        KDuctView_OnDragUndo(*palette, drag);
}

CKDuctView*& PaletteSlot()
{
    static CKDuctView* palette = nullptr;  // main thread only; not owned
    return palette;
}

}  // namespace

CKDuctView* KDuctPalette()
{
    return PaletteSlot();
}

void SetKDuctPalette(CKDuctView* palette)
{
    PaletteSlot() = palette;
}

}  // namespace tarvo::duct::flex

int KDuctView_OnDragAccept(CKDuctView& palette, dragdata* drag)
{
    using namespace tarvo::duct::flex;
    if (drag == nullptr)
        return 0;
    if (drag->status == kFlexEnterWithoutPoint) {
        EndFlexRoute(palette, FlexRouteEnd::Enter);
        return 0;
    }
    if (CKDuctView_RelayDragMessage(palette, DRAGMSG_ACCEPT, drag) != kFlexRouteFinished)
        return 1;
    EndFlexRoute(palette, FlexRouteEnd::Callback);
    return 0;
}

int KDuctView_OnDragCancel(CKDuctView& palette)
{
    tarvo::duct::flex::EndFlexRoute(palette, tarvo::duct::flex::FlexRouteEnd::Escape);
    return 0;
}

void KDuctView_OnDragMove(CKDuctView& palette, dragdata* drag)
{
    (void)CKDuctView_RelayDragMessage(palette, DRAGMSG_MOVE, drag);
}

void KDuctView_OnDragUndo(CKDuctView& palette, dragdata* drag)
{
    (void)CKDuctView_RelayDragMessage(palette, DRAGMSG_UNDO, drag);
}

void KDuctView_MakeFlexRoute()
{
    using namespace tarvo::duct::flex;
    CKDuctView* palette = KDuctPalette();
    if (palette == nullptr) {
        host::Print(tarvo::LoadText(tarvo::res::kFlexPaletteMissing));
        return;
    }
    KDuctCore_PrepareRouteDrag();
    palette->m_routePartIds.clear();
    palette->m_routeGroupIds.clear();
    palette->m_undoIds.clear();
    CDrag drag;
    drag.Data().drag = &drag;
    if (KDuctCore_AppendRubberBand({}, {}, &drag.Data(), *palette) == nullptr) {
        host::Print(tarvo::LoadText(tarvo::res::kDuctDragNotMade));
        return;
    }
    // A plan's route is drawn with the drawing aids: a clicked point holds to the pipe correction
    // angle's grid.
    KDuctCore_EnableRouteReadout(drag);
    drag.SetLocate(1, 1, nullptr, nullptr);
    palette->m_pDrag = &drag;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kFlexRouteDragPrompt);
    // The palette window takes the drag's messages; a record without its window gets callbacks.
    drag.Data().userData = palette;
    if (palette->m_dragWindow != nullptr)
        (void)drag.Dynamic(palette->m_dragWindow, prompt.c_str());
    else
        (void)drag.Dynamic(prompt.c_str(), &OnFlexAccept, &OnFlexCancel, &OnFlexMove, &OnFlexUndo,
                           palette, nullptr);
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);
    KDuctDragSetupState().drag.routeStarted = false;
}
