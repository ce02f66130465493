// The route-palette starts of the editing-tools add-in and its tooltip switch.
#include "tarvo/app/shell/view_starts.h"

#include "hostutil/commands.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"

#include "host/base/modules.h"
#include "host/base/result.h"

namespace {

constexpr wchar_t kToolAddIn[] = L"KXToolAddIn.arx";

}  // namespace

int tessal_viewAnnoStart() noexcept
{
    return host::Guarded(0, [] { return tarvo::InitAddinViews(); });
}

int tessal_viewStart() noexcept
{
    (void)host::Guarded(false, [] {
        (void)ShowPipeViewOnce();
        (void)DuctView_EnsureDuctPalette();
        (void)tarvo::InitAddinViews();
        return true;
    });
    return 0;
}

int tessal_viewPipeStart() noexcept
{
    return host::Guarded(0, [] { return ShowPipeViewOnce(); });
}

void tessal_viewWPipeStart() noexcept
{
    (void)host::Guarded(false, [] {
        // An existing pipe palette keeps whatever kind it shows.
        if (tarvo::FindPalette(tarvo::PaletteKind::Pipe) == nullptr)
            ShowPipeViewConduit();
        return true;
    });
}

int tessal_viewDuctStart() noexcept
{
    return host::Guarded(0, [] { return DuctView_EnsureDuctPalette(); });
}

CDuctView* tessal_viewBusDuctStart() noexcept
{
    return host::Guarded(static_cast<CDuctView*>(nullptr),
                         [] { return DuctView_GetBusDuctPalette(); });
}

namespace tarvo {

int IsEntityTooltipOn()
{
    auto shown = host::FindLoadedExportAs<int (*)()>(kToolAddIn, "getToolTip_Disp");
    return shown != nullptr ? shown() : 0;
}

void EntityTooltipOff()
{
    (void)ApiComn_sendCommand(L"KX_TOLL_TIP_OFF", true, true, false);
}

void EntityTooltipOn()
{
    (void)ApiComn_sendCommand(L"KX_TOLL_TIP_ON", true, true, false);
}

}  // namespace tarvo
