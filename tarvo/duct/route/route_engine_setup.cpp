// The duct route engine's set-up.
#include "tarvo/duct/route/route_engine_setup.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/result.h"

namespace tarvo::duct {

// Readies the shared route state before a route is drawn. It picks a route folder, empties the
// callback list and, if there is a standard-parts folder, registers the start callback, works out
// the display factor and builds the data root. Two global entry points run this same sequence, and
// the results stay in DuctEngine().route.
std::wstring SetupRouteFolder()
{
    if (const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette(); palette != nullptr)
        return palette->m_strRouteFolder;
    const bool busDucts = DuctOptions().busDuct && DuctPaletteGlobals().busDuctMode != 0;
    return LoadText(busDucts ? res::kBusDuctRouteFolder : res::kDuctRouteFolder);
}

std::wstring RouteDataRoot(const std::wstring& partsFolder, const std::wstring& routeFolder)
{
    std::wstring root = partsFolder + routeFolder;
    // The empty test comes first because back() needs at least one character; two empty inputs
    // give a lone backslash.
    if (root.empty() || root.back() != L'\\')
        root += L'\\';
    return root;
}

void PrepareRouteEngine()
{
    DuctRouteState& route = DuctEngine().route;
    // An empty folder keeps the RouteFolder already in the state, and that value goes into
    // DataRoot below.
    if (std::wstring folder = SetupRouteFolder(); !folder.empty())
        route.RouteFolder = std::move(folder);
    // Emptied before the early return, so a run without a parts folder leaves no start callback
    // from an earlier run.
    ClearRouteCallbacks();
    const std::wstring partsFolder = project::StandardPartsFolder();
    if (partsFolder.empty())
        return;
    AppendRouteCallback(&DuctCore_StartRoute);
    double scale = 0.0;
    (void)KxComn_GetScale(&scale);
    route.DisplayMagnification = DuctPaletteGlobals().detailFactor;
    DuctCore_SetDisplayScaleFromDrawing(scale, route.DisplayMagnification);
    // DisplayFactor is read only after the scale call above, so the rules get the current factor.
    RuleComn_SetScale(route.DisplayFactor);
    route.DataRoot = RouteDataRoot(partsFolder, route.RouteFolder);
}

}  // namespace tarvo::duct

void DuctCore_PrepareRouteEngine()
{
    tarvo::duct::PrepareRouteEngine();
}

// An exception leaving a noexcept function would end the process, so the work runs inside Guarded.
extern "C" void DuctCore_PrepareRouteDrawing() noexcept
{
    (void)host::Guarded(-1, [] {
        tarvo::duct::PrepareRouteEngine();
        return 0;
    });
}
