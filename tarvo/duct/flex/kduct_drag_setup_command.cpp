// KX_MAKE_KATOU: one flexible-duct route drawn interactively.
#include "hostutil/drag/drag.h"
#include "tarvo/app/resources.h"
#include "tarvo/duct/flex/kduct_drag_setup.h"
#include "tarvo/duct/flex/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/editor/command_line.h"

namespace tarvo::duct::flex {
namespace {

// The palette the running drag relays for; the drag's callback form hands it back as user data.
CKDuctView* PaletteOf(dragdata* drag)
{
    return drag != nullptr ? static_cast<CKDuctView*>(drag->userData) : nullptr;
}

// An accepted point: the route finished (1) ends the drag; anything else asks for the next point.
int OnFlexAccept(dragdata* drag)
{
    CKDuctView* palette = PaletteOf(drag);
    if (palette == nullptr)
        return 0;
    return CKDuctView_RelayDragMessage(*palette, DRAGMSG_ACCEPT, drag) == 1 ? 0 : 1;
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
    (void)drag.Dynamic(prompt.c_str(), &OnFlexAccept, nullptr, &OnFlexMove, &OnFlexUndo, palette,
                       nullptr);
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);
    KDuctDragSetupState().drag.routeStarted = false;
}
