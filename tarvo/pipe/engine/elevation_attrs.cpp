// Elevation rows of parts placed on routes.
#include "tarvo/pipe/engine/elevation_attrs.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/app/files/floor_wiring_readers.h"
#include "tarvo/app/records/current_project.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/app/shell/palette_registry.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/palette/duct_view_controls.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

constexpr int kPipeFloorCombo = 395;

bool ElevationRowsOn()
{
    return host::EqualCaseless(tarvo::ReadOption(L"EL_ROUTE"), L"ON");
}

// The pipe palette's floor list; a null handle without the palette.
host::WindowHandle PipeFloorCombo()
{
    const host::WindowHandle palette = tarvo::PaletteWindow(tarvo::PaletteKind::Pipe);
    return palette.IsNull() ? host::WindowHandle() : palette.Child(kPipeFloorCombo);
}

// The level of the floor chosen in the pipe palette above the project's reference; 0 without a
// project, a floor table or a choice.
double PipeFloorLevel(const host::WindowHandle combo)
{
    if (combo.IsNull() || tarvo::CurrentProjectName().empty())
        return 0.0;
    host::StringList names, heights;
    KxPrj_ReadFloors(tarvo::CurrentProjectName(), names, heights);
    if (names.empty() || names.size() != heights.size())
        return 0.0;
    return DuctView_GetFloorLevelByName(tarvo::duct::controls::SelectedText(combo), names, heights);
}

std::wstring FifteenDigits(double value)
{
    return host::Format(L"%.*g", 15, value);
}

}  // namespace

void PipeComn_SetElevationFromText(host::StringList& rows, std::wstring heightText)
{
    if (!ElevationRowsOn())
        return;
    const double height = host::WtoF(heightText);
    double elevation = height;
    if (const host::WindowHandle combo = PipeFloorCombo(); !combo.IsNull())
        elevation = host::WtoF(KxComn_RealFormat(height + PipeFloorLevel(combo), 2, 1));
    (void)PipeComn_SetElevationAttrs(rows, height, elevation, std::nullopt);
}

bool PipeComn_SetElevationAttrs(host::StringList& rows, double height, double elevation,
                                const std::optional<std::wstring>& floorName)
{
    if (!ElevationRowsOn())
        return false;
    std::wstring floor;
    if (floorName) {
        floor = *floorName;
    } else {
        const host::WindowHandle combo = PipeFloorCombo();
        if (combo.IsNull())
            return false;
        floor = tarvo::duct::controls::SelectedText(combo);
    }
    std::wstring selv = FifteenDigits(elevation);
    DuctCore_TrimDecimalText(selv, false);
    DuctCore_SetAttrSELV(rows, selv);
    DuctCore_SetAttrSFLN(rows, floor);
    DuctCore_SetAttrSELD(rows, FifteenDigits(elevation - height));
    return true;
}
