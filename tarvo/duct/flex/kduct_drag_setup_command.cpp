// KX_MAKE_KATOU: one flexible-duct route drawn interactively.
#include "hostutil/drag/drag.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/duct/flex/kduct_drag_setup_state.h"
#include "tarvo/duct/flex/kduct_drag_setup.h"
#include "tarvo/duct/flex/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "hostutil/commands.h"

#include "host/editor/command_line.h"

namespace tarvo::duct::flex {
namespace {

constexpr int kFlexEnterWithoutPoint = -1;

// The palette the running drag relays for; the drag's callback form hands it back as user data.
CKDuctView* PaletteOf(dragdata* drag)
{
    return drag != nullptr ? static_cast<CKDuctView*>(drag->userData) : nullptr;
}

// The end of a route at Enter without a point or at Escape: the level buttons off, the FL
// field back (fixed at "0" in the system mode), the controls as after a drawing, the start of
// the next route free; Enter also queues the next route while 経路継続 is "ON".
void EndFlexRoute(CKDuctView& palette, bool enter)
{
    CKDuctView_EnableLevelButtons(palette, 0);
    if (tarvo::Settings().keitouMode)
        palette.m_strFL = L"0";
    KDuctDragSetupState().drag.routeStarted = false;
    if (enter && tarvo::ReadOption(L"経路継続") == L"ON")
        (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", false, false, true);
    CKDuctView_EnableControls(palette, 2, 1);
    palette.m_sideAlignMode = 2;
}

// An accepted point: the route finished (1) ends the drag; anything else asks for the next point.
// Enter without a point (jig status -1) ends the route and the drag.
int OnFlexAccept(dragdata* drag)
{
    CKDuctView* palette = PaletteOf(drag);
    if (palette == nullptr)
        return 0;
    if (drag->status == kFlexEnterWithoutPoint) {
        EndFlexRoute(*palette, true);
        return 0;
    }
    return CKDuctView_RelayDragMessage(*palette, DRAGMSG_ACCEPT, drag) == 1 ? 0 : 1;
}

// Escape ends the route and the drag.
int OnFlexCancel(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        EndFlexRoute(*palette, false);
    return 0;
}

void OnFlexMove(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        (void)CKDuctView_RelayDragMessage(*palette, DRAGMSG_MOVE, drag);
}

void OnFlexUndo(dragdata* drag)
{
    if (CKDuctView* palette = PaletteOf(drag))
        (void)CKDuctView_RelayDragMessage(*palette, DRAGMSG_UNDO, drag);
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
    drag.SetLocate(1, 1, nullptr, nullptr);
    palette->m_pDrag = &drag;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kFlexRouteDragPrompt);
    (void)drag.Dynamic(prompt.c_str(), &OnFlexAccept, &OnFlexCancel, &OnFlexMove, &OnFlexUndo, palette,
                       nullptr);
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);
    KDuctDragSetupState().drag.routeStarted = false;
}
