// Elevation items of attribute lists.
#include "tarvo/duct/core/elevation_attrs.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

double S401Of(const host::StringList& list)
{
    return host::WtoF(tarvo::duct::AttrItemValue(list, kxcomn::kHeightId));
}

std::wstring PaletteText(const tarvo::duct::DuctPaletteModel& palette,
                         tarvo::duct::DuctPaletteField field)
{
    return palette.FieldSelection(field);
}

// The three items in their order.
void SetItems(host::StringList& list, const std::wstring& elevation, const std::wstring& floor,
              const std::wstring& datum)
{
    DuctCore_SetAttrSELV(list, elevation);
    DuctCore_SetAttrSFLN(list, floor);
    DuctCore_SetAttrSELD(list, datum);
}

// An elevation as the route start writes it: the decimals setting, rounded half away from zero,
// or its whole part ("%d", cut) with the setting 0.
std::wstring ElevationText(double elevation)
{
    // With 2 decimals 2750.456 is written as 2750.46; with 0 decimals 2750.9 is cut to 2750.
    const int decimals = tarvo::duct::RealPrecision();
    return decimals != 0 ? KxComn_RealFormat(elevation, decimals, 1)
                         : host::Format(L"%d", static_cast<int>(elevation));
}

// The recorded route elevation as the route start writes it.
std::wstring RouteElevationText()
{
    // Callers convert this text back to a number, so they calculate with the elevation as it is
    // written, not with the finer recorded one.
    return ElevationText(tarvo::duct::DuctEngine().routeElevation.elevation);
}

}  // namespace

void DuctCore_SetElevationAttrs(host::StringList& list)
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (!tarvo::duct::ElevationItemsKept() || palette == nullptr)
        return;
    const double el = host::WtoF(PaletteText(*palette, tarvo::duct::DuctPaletteField::EL));
    const double fl = host::WtoF(PaletteText(*palette, tarvo::duct::DuctPaletteField::FL));
    // With EL 3000, FL 500 and S401 200, the datum is 2500 and the elevation 2700. S401 is read
    // from the list itself, so it must be in there before this call.
    const double datum = el - fl;
    SetItems(list, tarvo::DerivedText(datum + S401Of(list)),
             PaletteText(*palette, tarvo::duct::DuctPaletteField::Floor),
             tarvo::DerivedText(datum));
}

void DuctCore_SetElevationFromRouteStart(host::StringList& list)
{
    if (!tarvo::duct::ElevationItemsKept())
        return;
    const std::wstring elevation = RouteElevationText();
    // The datum is taken from the written text so that SELV minus SELD matches S401. With the
    // setting 0, an elevation of 2750.9 and S401 250, SELV is 2750 and SELD 2500, not 2500.9.
    const double datum = host::WtoF(elevation) - S401Of(list);
    const int decimals = tarvo::duct::RealPrecision();
    // With the setting 0 the datum is not cut like the elevation: S401 250.5 under SELV 2750 gives
    // 2499.5.
    SetItems(list, elevation, tarvo::duct::DuctEngine().routeElevation.floorName,
             decimals != 0 ? KxComn_RealFormat(datum, decimals, 1) : tarvo::DerivedText(datum));
}

void DuctCore_SetElevationAttrsFromHeight(host::StringList& list, const std::wstring& height)
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (!tarvo::duct::ElevationItemsKept() || palette == nullptr)
        return;
    // The height serves twice: as text it asks the palette for the elevation, as a number it is
    // subtracted again for the datum. Height 2500 over a floor level of 500 gives SELV 3000 and
    // SELD 500.
    DuctCore_SetElevationAttrsFromValues(list, host::WtoF(height),
                                         host::WtoF(palette->GetElevationText(height)));
}

void DuctCore_SetElevationAttrsFromValues(host::StringList& list, double height, double elevation)
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    // The test is repeated here because this function is also an entry point of its own.
    if (!tarvo::duct::ElevationItemsKept() || palette == nullptr)
        return;
    SetItems(list, tarvo::DerivedText(elevation),
             PaletteText(*palette, tarvo::duct::DuctPaletteField::Floor),
             tarvo::DerivedText(elevation - height));
}

void DuctCore_SetElevationAttrsMidLevel(host::StringList& list, double height)
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (!tarvo::duct::ElevationItemsKept() || palette == nullptr)
        return;
    const double recorded = host::WtoF(RouteElevationText());
    const double el = host::WtoF(PaletteText(*palette, tarvo::duct::DuctPaletteField::EL));
    // Recorded 2000 and EL 3000 give 2500; a height of 200 then puts SELD at 2300. The formula
    // also holds when EL lies below the recorded elevation, the step then being negative.
    const double mid = recorded + (el - recorded) / 2.0;
    SetItems(list, ElevationText(mid), PaletteText(*palette, tarvo::duct::DuctPaletteField::Floor),
             KxComn_RealFormat(mid - height, tarvo::duct::RealPrecision(), 1));
}

void DuctCore_UpdateElevationAttrs(host::ObjectId id)
{
    // Tested before the record is touched, because the write at the end is unconditional and would
    // rewrite the entity even with the items switched off.
    if (!tarvo::duct::ElevationItemsKept())
        return;
    host::StringList list;
    // Any outcome but Found ends here, so an entity without the record does not gain one.
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, list) != hostutil::XDataRead::Found)
        return;
    const std::wstring height = CAttributeData().GetValueAttID(id, kxcomn::kHeightId);
    // Without a palette this leaves the list unchanged, and the same strings are written back.
    DuctCore_SetElevationAttrsFromHeight(list, height);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, list, true);
}
