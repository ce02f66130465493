// The three records of a part the duct palette makes itself (a rise or drop fitting, a
// route-end symbol), written from the palette's current values, and the shared fitting parameter
// table loaded from an LJD110 or LJD120 fitting before it is regenerated.
#include "tarvo/duct/palette/duct_part_records.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/xdata_core.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cwchar>
#include <iterator>
#include <string>

namespace {

using namespace tarvo::duct;

// Compared with m_strDivision as a whole. A division equal to neither this text nor the next gets
// none of the size items S120, S121 and S122.
constexpr const wchar_t* kRecordsRectDivision = L"角ダクト";  // 1066
constexpr const wchar_t* kRecordsRoundDivision = L"丸ダクト";        // 1076
constexpr const wchar_t* kFittingCodeKey = L"複線PG:";        // 318

// Owns its records through plain pointers. They are created in DuctView_LoadFittingParaTable and
// deleted in DuctView_FreeFittingParaTable, so a record removed elsewhere must be deleted there.
std::vector<host::StringList*> g_fittingParaTable;

// Replaces the item's value where the record has the item; a missing item stays missing.
void ReplacePartItem(host::StringList& list, const std::wstring& attributeId,
                     const std::wstring& value)
{
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&list, attributeId, value);
}

// Reads the leading number and ignores what follows: "300mm" gives 300, and an empty or
// non-numeric text gives 0.
double RecordNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// A height as the records take it: "%d" cut toward zero at 0 decimals, else that many decimals.
std::wstring PartHeightText(double value)
{
    const int decimals = DuctOptions().realDecimals;
    if (decimals <= 0)
        return host::Format(L"%d", static_cast<int>(value));
    return kxcomn::FormatReal(value, decimals, true);
}

// S041 is consulted only when S016 is empty. The mark may stand anywhere in the text, in capitals;
// with both items empty the part does not count as rectangular.
bool IsRectangularRecord(const host::StringList& list)
{
    std::wstring shape = AttrItemValue(list, L"S016");
    if (shape.empty())
        shape = AttrItemValue(list, L"S041");
    return shape.find(L"KAKU") != std::wstring::npos;
}

// S401 of the part. Starting at a riser, rectangular parts follow their symbol code: elbows
// up and down (8, 9) the centre height, reducers to a riser (25, 27) the centre lowered by their
// width step W2 - H at the height reference; other codes are left without a height.
std::wstring StartHeightText(host::ObjectId part, const CDuctView& palette,
                             const host::StringList& list)
{
    const double h = CenterHeightValue(palette);
    // Away from a riser, and for parts that are not rectangular, the symbol code plays no role and
    // the centre height is used as it is.
    if (DuctCore_GetStartAtRiserFlag() == 0 || !IsRectangularRecord(list))
        return PartHeightText(h);
    switch (GetPartSymbolCode(part)) {
        case 8:
        case 9:
            return PartHeightText(h);
        case 25:
        case 27: {
            std::wstring w2Text;
            (void)DuctCore_FindParaValue(DuctCore_GetRouteAttrArray(), L"W2:", w2Text);
            const int w2 = static_cast<int>(RecordNumber(w2Text));
            const int paletteH = static_cast<int>(RecordNumber(palette.m_strSizeH));
            // With W2 500, H 300 and a centre height of 2700 the step is 200: reference 1 gives
            // 2500, reference 2 gives 2600 and any other 2700. Both sizes were cut to whole
            // numbers before the subtraction.
            const double step = w2 - paletteH;
            switch (palette.GetHeightReference()) {
                case 1:
                    return PartHeightText(h - step);
                case 2:
                    return PartHeightText(h - step * 0.5);
                default:
                    return PartHeightText(h);
            }
        }
        default:
            return {};
    }
}

}  // namespace

// Hands out the table itself, not a copy. Pointers taken from it are valid only until the next
// load or free.
std::vector<host::StringList*>& DuctView_FittingParaTable()
{
    return g_fittingParaTable;
}

void DuctView_FreeFittingParaTable()
{
    for (host::StringList* record : g_fittingParaTable)
        delete record;
    // Emptied right after the deletes, so that no dangling pointer stays in the table and a second
    // call does nothing.
    g_fittingParaTable.clear();
}

// WritePartLink reuses this text for parts that continue a route, so it has to be set before such
// a part is written.
std::wstring DuctCore_GetHeldLinkText()
{
    return DuctEngine().heldLinkText;
}

void DuctCore_SetHeldLinkText(const std::wstring& text)
{
    DuctEngine().heldLinkText = text;
}

int DuctCore_GetStartAtRiserFlag()
{
    return DuctEngine().startAtRiser;
}

void DuctCore_SetStartAtRiserFlag(int flag)
{
    // Any nonzero flag is kept as 1; -1 reads back as 1.
    DuctEngine().startAtRiser = flag != 0 ? 1 : 0;
}

void CDuctView::WritePartLink(host::ObjectId part, int routeKind, int continued, int second,
                              int doubleLine) const
{
    const std::wstring currentWeight = KxComn_GetCurLineWeight();
    const std::wstring currentType = KxComn_GetCurCeltype();
    // A continued or second part takes over the held link text. If that text is empty, the record
    // is built from the palette's values like that of a first part.
    const bool carried = continued != 0 || second != 0;
    std::wstring record;
    if (carried)
        record = DuctCore_GetHeldLinkText();
    if (record.empty()) {
        if (routeKind == 2) {
            // 1 for a carried part or a rectangular division, 0 for the rest.
            const int first = carried ? 1 : m_strDivision == kRecordsRectDivision ? 1 : 0;
            // The first pair in the record is the single line's type and weight, the second the
            // double line's. The current drawing properties fill the pair of the form being drawn,
            // and the palette's stored settings fill the other: with doubleLine 1 the current ones
            // go second.
            const bool dbl = doubleLine == 1;
            const std::wstring& lt1 = dbl ? m_strSingleLinetype : currentType;
            const std::wstring& lw1 = dbl ? m_strSingleLineWeight : currentWeight;
            const std::wstring& lt2 = dbl ? currentType : m_strDoubleLinetype;
            const std::wstring& lw2 = dbl ? currentWeight : m_strDoubleLineWeight;
            record = host::Format(L"2|%ls|%ls|%ls||%d|%ls|%ls|%ls|%ls|%d|", m_strDivision.c_str(),
                                  m_strUse.c_str(), m_strUseCode.c_str(), first, lt1.c_str(),
                                  lw1.c_str(), lt2.c_str(), lw2.c_str(), doubleLine);
        } else {
            record = host::Format(doubleLine == 1 ? L"2|%ls|%ls|%ls|1|" : L"2|%ls|%ls|%ls|0|",
                                  m_strDivision.c_str(), m_strUse.c_str(), m_strUseCode.c_str());
        }
    }
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {record}, true);
}

// Takes the part's first template record, replaces its items in memory and writes the list in one
// go. Returns the height as written; 0.0 also stands for an empty template name, an empty record
// or a part without a height.
double CDuctView::WritePartAttributes(host::ObjectId part, const std::wstring& templateFile) const
{
    if (templateFile.empty())
        return 0.0;
    // Before the engine's set-up the band factor is still 0; the records then take scale 1.
    const double band = DuctCore_GetScaleClassFactor();
    host::StringList list = FirstAttrTableRecord(templateFile, band > 0.0 ? band : 1.0);
    if (list.empty())
        return 0.0;
    const std::wstring startHeight = StartHeightText(part, *this, list);
    ReplacePartItem(list, L"S401", startHeight);
    if (m_strDivision == kRecordsRectDivision) {
        ReplacePartItem(list, L"S121", m_strSizeW);
        ReplacePartItem(list, L"S122", m_strSizeH);
    } else if (m_strDivision == kRecordsRoundDivision) {
        ReplacePartItem(list, L"S120", m_strSizeD);
    }
    ReplacePartItem(list, L"S014", KxComn_GetCurLineWeight());
    ReplacePartItem(list, L"S013", KxComn_GetCurCeltype());
    std::wstring useValue;
    // A nonzero result means the lookup failed; whatever it left in the value is dropped so that
    // it can't reach the record.
    if (DuctCore_ReadRoutePartsTable(m_strDivision, m_strUse, L"S501", useValue) != 0)
        useValue.clear();
    ReplacePartItem(list, L"S501", useValue);
    ReplacePartItem(list, L"S303", m_strUseCode);
    std::wstring sizeText;
    (void)DuctCore_GetFittingSizeText(DuctCore_GetRouteAttrArray(), sizeText);
    ReplacePartItem(list, L"SSP1", sizeText);
    DuctCore_SetAttrSTYP(list, m_strType);
    DuctCore_SetAttrSZAI(list, m_strMaterial);
    DuctCore_SetAttrS458(list, m_strMaterial);
    DuctCore_SetAttrBD1(list, DuctPaletteGlobals().busDuctMode);
    // Four significant digits: 1.23456 is written as 1.235 and 0.5 as 0.5.
    DuctCore_SetAttrP01(list, host::Format(L"%.*g", 4, DuctPaletteGlobals().detailFactor));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, list, true);
    // Read back from the text, so the caller gets the same rounding as the record: at 0 decimals
    // 2700.9 returns 2700.
    return startHeight.empty() ? 0.0 : RecordNumber(startHeight);
}

void CDuctView::WritePartParameters(host::ObjectId part) const
{
    // Uses the same route list that supplied W2 and the size text. When it is empty nothing is
    // stored for the part.
    const host::StringList& list = DuctCore_GetRouteAttrArray();
    if (list.empty())
        return;
    (void)tarvo::duct::StoreDuctParaRecord(part, list);
}

int DuctView_LoadFittingParaTable(host::ObjectId fitting, host::StringList& list)
{
    // The old table goes first, whatever the fitting turns out to be, so earlier record pointers
    // are invalid after every call.
    DuctView_FreeFittingParaTable();
    host::StringList para;
    (void)ReadDuctParaRecord(fitting, para);
    std::wstring code;
    (void)DuctCore_GetParaValue(para, kFittingCodeKey, code);
    list.clear();
    // The order of the keys fixes each record's place, after the code record at index 0: W1 is at
    // 1 and Z2 at 9 for both kinds, while F1 is at 10 for a reducer and at 11 for an elbow because
    // of its marker.
    static const wchar_t* const kReducerKeys[] = {L"W1", L"H1", L"W2",  L"H2", L"S2", L"L2",
                                                  L"SL1", L"SL2", L"Z2", L"F1", L"F2"};
    static const wchar_t* const kElbowKeys[] = {L"W1", L"H1", L"W2", L"H2", L"l1", L"l2",
                                                L"R2", L"A2", L"Z2", nullptr, L"F1", L"F2"};
    const bool reducer = host::EqualCaseless(code, L"LJD110");
    const bool elbow = host::EqualCaseless(code, L"LJD120");
    // For any other code the table stays empty and the result is 0.
    if (!reducer && !elbow)
        return static_cast<int>(g_fittingParaTable.size());
    g_fittingParaTable.push_back(new host::StringList{kFittingCodeKey, code});
    const auto append = [](const wchar_t* const* keys, std::size_t count,
                           const host::StringList& items) {
        for (std::size_t i = 0; i < count; ++i) {
            if (keys[i] == nullptr) {
                // The elbow's marker record, taken as it is.
                g_fittingParaTable.push_back(new host::StringList{L"-9", L"-99999"});
                continue;
            }
            // The lookup key ends in a colon, but the table keeps the bare name. A record is added
            // even if the value is empty, so later records keep their places.
            std::wstring value;
            (void)DuctCore_GetParaValue(items, std::wstring(keys[i]) + L":", value);
            g_fittingParaTable.push_back(new host::StringList{keys[i], value});
        }
    };
    if (reducer)
        append(kReducerKeys, std::size(kReducerKeys), para);
    else
        append(kElbowKeys, std::size(kElbowKeys), para);
    // Gives 12 for a reducer and 13 for an elbow, the code record and the marker included.
    return static_cast<int>(g_fittingParaTable.size());
}
