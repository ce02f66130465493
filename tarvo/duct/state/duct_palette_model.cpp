// The duct palette's state and the one bound to the palette.
#include "tarvo/duct/state/duct_palette_model.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::duct {
namespace {

// Keeps one process-wide pointer, null until it is bound, that the palette's owner sets and engine
// code reads, and turns a height above the current floor into the elevation text shown for it.
DuctPaletteModel*& Bound()
{
    static DuctPaletteModel* palette = nullptr;
    return palette;
}

}  // namespace

std::wstring DuctPaletteModel::GetElevationText(const std::wstring& heightText) const
{
    const double elevation = m_dFloorLevel + host::WtoF(heightText);
    const int decimals = DuctOptions().realDecimals;
    // With no decimals the cast cuts toward zero, without rounding: 2799.6 gives 2799.
    if (decimals == 0)
        return host::Format(L"%d", static_cast<int>(elevation));
    return KxComn_RealFormat(elevation, decimals, 1);
}

std::wstring ShownDivision(const DuctPaletteModel& palette)
{
    // A filled list with nothing chosen gives an empty text, not the member.
    if (palette.m_divisionList.Count() > 0)
        return palette.m_divisionList.ChosenText();
    return palette.m_strDivision;
}

DuctPaletteModel* CurrentDuctPalette()
{
    return Bound();
}

void BindCurrentDuctPalette(DuctPaletteModel* palette)
{
    Bound() = palette;
}

}  // namespace tarvo::duct
