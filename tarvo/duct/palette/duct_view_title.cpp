// Small states of the duct palette window that the palette, the route engine and other palettes
// set: the title for ducts or bus ducts, the elbow side, the rise/drop buttons and the 3D
// continuation values.
#include "tarvo/common/resources.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/framework.h"
#include "host/ui/palette_set.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

constexpr int kElbowSideCheckId = 448;

// The palette set the palette window is hosted in; null when it stands alone.
host::PaletteSet* PaletteSetHosting(host::WindowHandle palette)
{
    for (host::WindowHandle w = palette.Parent(); w.Exists(); w = w.Parent()) {
        if (auto* set = dynamic_cast<host::PaletteSet*>(host::Window::FromHandle(w)))
            return set;
    }
    return nullptr;
}

// Renames the set: through its own renaming where the host offers one (the caption of its frame
// follows), else its window text.
template <class Set>
void RenamePaletteSet(Set& set, const std::wstring& title)
{
    if constexpr (requires { set.SetName(std::wstring_view(title)); })
        set.SetName(title);
    else
        (void)set.Handle().SetText(title);
}

}  // namespace

void CDuctView::UpdatePaletteTitle()
{
    if (!tarvo::duct::DuctOptions().busDuct)
        return;
    const std::wstring title = tarvo::LoadText(tarvo::duct::DuctPaletteGlobals().busDuctMode == 1
                                                   ? tarvo::res::kBusDuctPaletteTitle
                                                   : tarvo::res::kDuctPaletteSetTitle);
    if (host::PaletteSet* set = PaletteSetHosting(Handle());
        set != nullptr && set->Handle().Exists()) {
        RenamePaletteSet(*set, title);
        return;
    }
    (void)Handle().SetText(title);
}

void CDuctView::SyncElbowSide()
{
    const host::WindowHandle check = Item(kElbowSideCheckId);
    const bool left = ctl::IsChecked(check);
    (void)check.SetText(left ? L"L" : L"R");
    DuctCore_SetElbowSide(left ? 1 : 0);
}

void CDuctView::EnableRiseDropButtons(int enable)
{
    for (const int id : ids::kRiseButtons)
        ctl::Enable(Item(id), enable != 0);
}

void CDuctView::ClearContinuation3D()
{
    std::fill(std::begin(m_engineDoubles), std::end(m_engineDoubles), 0.0);
}
