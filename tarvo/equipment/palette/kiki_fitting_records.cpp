// The records of a duct fitting placed from the duct palette's fitting choice.
#include "tarvo/equipment/palette/kiki_fitting_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/para_strings.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_duct_side_records.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_record_items.h"
#include "tarvo/equipment/palette/kiki_records.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>

namespace tarvo::equipment {
namespace {

// Builds a fitting's attribute list in two stages: ReadFittingRecordSource collects the palettes'
// and the route's values into one struct, and WriteFittingRecords applies them. The onRoute flag
// set while reading decides which of two writers runs; the duct palette's items follow for both.
// The half-height rise closes the sequence because it builds on values written before it.
// FittingParameters stands apart: it starts from the shared duct part state and then sets the
// line-mode scales in the list.
constexpr int kRoutePieceContact = 2, kRouteSymbolContact = 3;
constexpr wchar_t kDoubleLineProgram[] = L"複線PG:";
constexpr wchar_t kRaisedByHalfHeight[] = L"LJD461";

// The section shape of a route: "KAKU" or "MARU" in S016, else S041.
std::wstring SectionShapeOf(const host::StringList& route)
{
    const std::wstring shape = RecordItem(route, L"S016");
    // Only these two words, in either letter case, are accepted from S016. Anything else, an empty
    // item included, falls through to S041, which is returned unchecked.
    if (host::EqualCaseless(shape, L"KAKU") || host::EqualCaseless(shape, L"MARU"))
        return shape;
    return RecordItem(route, L"S041");
}

bool IsDamper(const std::wstring& code)
{
    return code == L"LMDP001" || code == L"LMDP001SS";
}

void WriteOnRoute(const FittingRecordSource& source, host::StringList& attributes)
{
    SetItemWhenGiven(attributes, L"S501", RecordItem(source.route, L"S501"));
    SetItemWhenGiven(attributes, L"S303", RecordItem(source.route, L"S303"));
    SetItemWhenGiven(attributes, L"S401",
                 source.partContact ? source.heightText : RecordItem(source.route, L"S401"));
    for (const wchar_t* id : {L"SELV", L"SFLN", L"SELD"})
        SetItemWhenGiven(attributes, id, RecordItem(source.route, id));
    // For a damper this also settles the S122 that RaiseToHalfHeight reads later; other fittings
    // keep the S122 their list already had.
    if (IsDamper(source.partCode))
        CopyDuctSectionSizes(source.route, source.routeParameters, attributes);
}

void WriteOnNothing(const FittingRecordSource& source,
                    const std::vector<host::StringList>& fittingRows,
                    host::StringList& attributes)
{
    SetItemWhenGiven(attributes, L"S303", source.useCode);
    SetItemWhenGiven(attributes, L"S401", source.heightText);
    // Only the customer variant RVM and EL_ROUTE keep elevations; nothing without a duct palette.
    DuctCore_SetElevationAttrsFromHeight(attributes, source.heightText);
    WriteFittingChoiceSizes(source.partCode, fittingRows, attributes);
}

// On a rectangular route whose fitting is drawn by LJD461 the part stands at the duct's middle.
void RaiseToHalfHeight(const FittingRecordSource& source, host::StringList& attributes)
{
    // Both tests look at the route, while the numbers used below come from the fitting's own list.
    if (!host::EqualCaseless(SectionShapeOf(source.route), L"KAKU") ||
        !host::EqualCaseless(DuctParameter(source.routeParameters, kDoubleLineProgram),
                             kRaisedByHalfHeight))
        return;
    // This is the height WriteOnRoute has just settled, so the rise applies to the palette's
    // height as well as to the route's. Without a height there is nothing to raise, and the item
    // stays as it is.
    const std::wstring height = RecordItem(attributes, L"S401");
    if (height.empty())
        return;
    // The halving is a whole-number division: S401 "2500" with S122 "250" gives 2625, and with
    // S122 "125" it gives 2562.
    const int raised = host::WtoI(height) + host::WtoI(RecordItem(attributes, L"S122")) / 2;
    (void)CAttributeData().SetAtAtt(&attributes, L"S401", std::to_wstring(raised));
}

// "%f" with the trailing zeros removed down to one decimal: 1.000000 gives "1.0".
std::wstring FittingScaleText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    // The character before the last is checked so that one zero stays behind the point: 1.250000
    // becomes "1.25" and 2.000000 becomes "2.0". The size test keeps the index size() - 2 within
    // the text.
    while (text.size() > 1 && text.back() == L'0' && text[text.size() - 2] != L'.')
        text.pop_back();
    return text;
}

}  // namespace

void WriteFittingRecords(const FittingRecordSource& source,
                         const std::vector<host::StringList>& fittingRows,
                         host::StringList& attributes)
{
    // The setters for the duct palette's items can add missing entries, so an empty list has to be
    // turned away here to stay empty.
    if (attributes.empty())
        return;
    if (source.onRoute)
        WriteOnRoute(source, attributes);
    else
        WriteOnNothing(source, fittingRows, attributes);
    // Type and material come from the duct palette even on a route; the route's own STYP and SZAI
    // are not copied for a fitting.
    if (!source.type.empty())
        DuctCore_SetAttrSTYP(attributes, source.type);
    if (!source.material.empty()) {
        DuctCore_SetAttrSZAI(attributes, source.material);
        DuctCore_SetAttrS458(attributes, source.material);
    }
    DuctCore_SetAttrBD1(attributes, source.busDuct);
    if (source.rvm && !source.system.empty())
        DuctCore_SetAttrS008(attributes, source.system);
    // This has to stay behind WriteOnRoute, which would otherwise overwrite the raised S401 with
    // the plain height.
    if (source.onRoute)
        RaiseToHalfHeight(source, attributes);
}

FittingRecordSource ReadFittingRecordSource(const CKikiDlg& palette, host::ObjectId located)
{
    FittingRecordSource source;
    // Both conditions are needed: a located entity of another contact kind is treated like
    // placement on nothing, and its records are not read.
    source.onRoute = (palette.m_contactKind == kRoutePieceContact ||
                      palette.m_contactKind == kRouteSymbolContact) &&
                     !located.IsNull();
    if (source.onRoute) {
        // A route without these records still counts as a route. Its empty items then change
        // nothing, and the use code is not taken in their place.
        source.route = hostutil::XDataStrings(located, L"KX_ATTR").value_or(host::StringList{});
        source.routeParameters =
            hostutil::XDataStrings(located, L"KX_DUCTPARA").value_or(host::StringList{});
    }
    source.partContact = KikiPlacement().partContactState != 0;
    // Filled for both placements, since a fitting on a route also takes this height when part
    // contact is on.
    source.heightText = KxComn_RealFormat(palette.m_height, -1, 1);
    source.partCode = KikiPlacement().currentPart.code;
    source.useCode = palette.m_category3;
    // The shape and sizes of these texts are left aside, as a fitting gets its sizes from the
    // route or the fitting table.
    const DuctPaletteTexts duct = ReadDuctPaletteTexts();
    source.busDuct = duct.busDuct;
    source.rvm = duct.rvm;
    source.type = duct.type;
    source.material = duct.material;
    source.system = duct.system;
    return source;
}

host::StringList FittingParameters(const CKikiDlg& palette)
{
    host::StringList list;
    // An empty program code means no current fitting, and the caller gets an empty list without
    // any scale entries.
    if (duct::PartState().programCode.empty())
        return list;
    // The three angles add up before the wrap: 350 + 30 + 0 gives 20. fmod keeps the sign, so a
    // sum of -30 stays -30 and is not turned into 330.
    const double angle =
        std::fmod(palette.m_pickedAngle + palette.m_angle + palette.m_turnAngle, 360.0);
    (void)DuctParts_GetArmAngles(list, host::ObjectId(), angle, nullptr);
    // The scales of the line mode: a double-line fitting keeps the duct palette's symbol factor
    // for its single-line form, a single-line one its own scale.
    if (palette.m_doubleLine != 0) {
        // A factor of 0.01 or less, zero and negative values included, is replaced by 1.0, so the
        // single-line form never gets a vanishing scale. A factor of 0.5 is written as "0.5".
        const double factor = duct::DuctEngine().route.DisplayFactor;
        (void)DuctCore_SetParaValue(list, L"単線倍率:", FittingScaleText(factor > 0.01 ? factor : 1.0));
        (void)DuctCore_SetParaValue(list, L"複線倍率:", FittingScaleText(palette.m_scale));
    } else {
        (void)DuctCore_SetParaValue(list, L"単線倍率:", FittingScaleText(palette.m_scale));
        (void)DuctCore_SetParaValue(list, L"複線倍率:", L"1.0");
    }
    return list;
}

}  // namespace tarvo::equipment
