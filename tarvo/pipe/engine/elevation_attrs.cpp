// Elevation rows of parts placed on routes.
#include "tarvo/pipe/engine/elevation_attrs.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

// Adds elevation rows to a part only while the option EL_ROUTE reads ON, in any letter case. The
// text entry point adds the palette floor's level to the height and passes both numbers on; the
// second entry point looks the floor up again, as no name is passed. Without an open palette that
// path leaves the rows unchanged.
bool ElevationRowsOn()
{
    return host::EqualCaseless(tarvo::ReadOption(L"EL_ROUTE"), L"ON");
}

// The floor chosen in the open pipe palette and its level; false without the palette.
bool PaletteFloor(std::wstring& name, double& level)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return reads != nullptr && reads->OpenPaletteFloor(name, level);
}

std::wstring FifteenDigits(double value)
{
    // Fifteen significant digits drop binary residue: 0.3 - 0.1, held as 0.19999999999999998, is
    // written as 0.2.
    return host::Format(L"%.*g", 15, value);
}

}  // namespace

void PipeComn_SetElevationFromText(host::StringList& rows, std::wstring heightText)
{
    if (!ElevationRowsOn())
        return;
    const double height = host::WtoF(heightText);
    double elevation = height;
    std::wstring floor;
    double level = 0.0;
    if (PaletteFloor(floor, level))
        elevation = host::WtoF(KxComn_RealFormat(height + level, 2, 1));
    (void)PipeComn_SetElevationAttrs(rows, height, elevation, std::nullopt);
}

bool PipeComn_SetElevationAttrs(host::StringList& rows, double height, double elevation,
                                const std::optional<std::wstring>& floorName)
{
    if (!ElevationRowsOn())
        return false;
    std::wstring floor;
    // A given name is used as it stands, even when empty, without asking the palette.
    if (floorName) {
        floor = *floorName;
    } else {
        double level = 0.0;
        if (!PaletteFloor(floor, level))
            return false;
    }
    std::wstring selv = FifteenDigits(elevation);
    DuctCore_TrimDecimalText(selv, false);
    DuctCore_SetAttrSELV(rows, selv);
    DuctCore_SetAttrSFLN(rows, floor);
    // With height 2.5 and elevation 5.5 this row reads 3.
    DuctCore_SetAttrSELD(rows, FifteenDigits(elevation - height));
    return true;
}
