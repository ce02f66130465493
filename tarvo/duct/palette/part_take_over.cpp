// A picked part's route attributes taken over into the duct palette.
#include "tarvo/duct/palette/part_take_over.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/part_titles.h"
#include "tarvo/duct/core/port_level_size.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_model_window.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <utility>

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;

namespace {

constexpr int kRoutePieceCode = 1;
constexpr int kRouteMarkPieceCode = 2;
constexpr int kStandSymbolCode = 12;
constexpr int kHatchedMaterial = 3;
constexpr int kRoundPicture = 0;
constexpr int kRectangularPicture = 1;

// Decides where a size comes from: a route piece gives its own S120 to S122, another part the
// texts read at its port.
bool IsRoutePiece(int symbolCode)
{
    return symbolCode == kRoutePieceCode || symbolCode == kRouteMarkPieceCode;
}

std::wstring Attr(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, id);
}

// Field 2 of element 0 of the part's KX_LINK record (the kind); empty without one.
std::wstring LinkKind(host::ObjectId part)
{
    // The kind is the third text between bars, so "a|b|c" gives c and "a|b" gives an empty text. A
    // missing record ends the same way, and the caller cannot tell the two cases apart.
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return {};
    const host::StringList fields = host::Split(link.front(), L"|");
    return fields.size() > 2 ? fields[2] : std::wstring();
}

// The palette's use: the S303 of the kind chosen in list 402 (division 0 when the first division
// is chosen, else 1).
std::wstring PaletteUse(const CDuctView& palette)
{
    std::wstring kind = ctl::SelectedText(palette.Item(ids::kUseList));
    if (kind.empty())
        kind = palette.m_strUse;
    std::wstring use;
    const int firstDivision = palette.m_divisionList.Chosen() == 0 ? 1 : 0;
    (void)DuctCore_GetKindUse(firstDivision, kind, use);
    return use;
}

// The part's type (STYP) and material (SZAI), else those of the old-material table.
std::pair<std::wstring, std::wstring> PartTypeAndMaterial(host::ObjectId part)
{
    std::wstring type;
    std::wstring material;
    (void)DuctCore_GetPartTitle(part, type);
    (void)DuctCore_GetPartTitleWithMaterial(part, material);
    return {type, material};
}

void SelectPartChoices(CDuctView& palette, const std::wstring& type, const std::wstring& material,
                       const std::wstring& hatch)
{
    palette.SetTypeText(type);
    palette.SetMaterialText(material);
    palette.SelectHatchPatternByName(hatch);
}

// A size from the part or the port: an empty text keeps the palette's.
double SizeOr(const std::wstring& text, const std::wstring& paletteText)
{
    // Only an empty text falls back; "0" counts as a size and is taken. With 400 in the palette,
    // an empty text gives 400 and "250" gives 250.
    return host::WtoF(text.empty() ? paletteText : text);
}

// One size field of the palette: its member, its list kind for SelectSizeCombo and the engine's
// current value.
struct SizeField {
    // The pointers lead straight into the palette and the engine state, and ApplySizesAndHeight
    // writes through them, so a field must not outlive either. The kind is 0 for the diameter, 1
    // for the width and 2 for the height.
    std::wstring* member;
    int kind;
    double* current;
};

// Writes the new sizes that differ into the palette (and, with setSizes, into the engine) and
// the route height as the FL; only the FL when everything matches.
void ApplySizesAndHeight(CDuctView& palette, int setSizes, double ductHeight,
                         std::initializer_list<std::pair<SizeField, double>> sizes)
{
    const double routeHeight = tarvo::duct::DuctEngine().routeHeight;
    std::wstring stored;
    DuctCore_GetCenterHeightText(stored, &palette);
    const bool heightDiffers = host::WtoF(stored) != routeHeight;
    bool sizeDiffers = false;
    for (const auto& [field, value] : sizes)
        sizeDiffers = sizeDiffers || host::WtoF(*field.member) != value;
    if (!heightDiffers && !sizeDiffers) {
        DuctCore_SetCenterHeight(&palette, routeHeight, 1, ductHeight);
        return;
    }
    // The height goes first and gets the duct height as an argument: the palette's H text still
    // holds the old value until the loop below has run.
    if (heightDiffers)
        DuctCore_SetCenterHeight(&palette, routeHeight, 1, ductHeight);
    for (const auto& [field, value] : sizes) {
        // A size equal to the palette's is skipped completely, so the engine's current value is
        // written only together with a changed text.
        if (host::WtoF(*field.member) == value)
            continue;
        *field.member = host::Format(L"%d", static_cast<int>(value));
        palette.SelectSizeCombo(field.kind);
        // The engine gets the value before the cut to a whole number: for 250.7 the palette shows
        // 250 and the engine holds 250.7.
        if (setSizes != 0)
            *field.current = value;
    }
}

}  // namespace

// Relies on the engine's currentShape and routeHeight being the part's already, while
// paletteShapeFlag tells what the palette showed before. From the two it decides how much to
// rewrite: after a change of shape also the height reference, after a change of use the use and
// the choices below it, otherwise the type and material that differ. Sizes and height follow in
// each case.
int DuctCore_ApplyPartAttrsToPalette(int setSizes, int paletteShapeFlag, int symbolCode,
                                     CDuctView* palette, host::ObjectId part,
                                     const std::wstring& paletteUse, const std::wstring& partUse,
                                     const std::wstring& portWidth, const std::wstring& portHeight,
                                     const std::wstring& portDiameter, const host::Point3d* point)
{
    (void)point;
    if (palette == nullptr)
        return -1;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const int materialNo = DuctCore_GetMaterialNo(part);
    palette->EnableHatchPatternList(materialNo == kHatchedMaterial ? 1 : 0);
    std::wstring paletteType;
    std::wstring paletteMaterial;
    // Read before anything below is written, since the later comparisons need the palette's old
    // type and material.
    palette->GetDuctTypeText(paletteType);
    palette->GetMaterialText(paletteMaterial);
    const auto [partType, partMaterial] = PartTypeAndMaterial(part);
    const std::wstring hatch = DuctCore_GetDuctParaByKey(part, L"Hatch:");
    const bool pieceSizes = IsRoutePiece(symbolCode);
    const bool rectangular = engine.currentShape != 0;
    // Despite its name this is the part's shape, taken from the engine; the shape the palette had
    // is paletteShapeFlag.
    const int paletteShape = rectangular ? 1 : 0;
    const std::wstring shapeName =
        tarvo::LoadText(rectangular ? tarvo::res::kRectangularDuct : tarvo::res::kRoundDuct);

    // With the shape unchanged the height reference is left alone, so the one chosen in the
    // palette survives.
    if (paletteShapeFlag == paletteShape) {
        if (partUse != paletteUse) {
            palette->SetShapeUse(shapeName, partUse);
            SelectPartChoices(*palette, partType, partMaterial, hatch);
        } else {
            if (partType != paletteType)
                palette->SetTypeText(partType);
            // A new type has the material written again even when the material text is the same as
            // before.
            if (partType != paletteType || partMaterial != paletteMaterial)
                palette->SetMaterialText(partMaterial);
            palette->SelectHatchPatternByName(hatch);
        }
    } else {
        palette->SetShapeUse(shapeName, partUse);
        if (rectangular) {
            palette->SetHeightReferenceMode(tarvo::duct::kReferenceBottom,
                                        ctl::InSectionDrawing() ? 1 : 0);
            palette->m_strHeightReference = tarvo::LoadText(tarvo::res::kReferenceBottomText);
        } else {
            palette->SetHeightReferenceMode(0);
            palette->m_strHeightReference = tarvo::LoadText(tarvo::res::kReferenceCentreText);
        }
        SelectPartChoices(*palette, partType, partMaterial, hatch);
    }

    palette->SetShapePicture(rectangular ? kRectangularPicture : kRoundPicture);
    if (rectangular) {
        // A route piece is measured by S121 and S122 even when port texts were passed. For a
        // fitting with an empty port width and "400" in the palette, the width stays 400.
        const double width =
            SizeOr(pieceSizes ? Attr(part, L"S121") : portWidth, palette->m_strSizeW);
        const double height =
            SizeOr(pieceSizes ? Attr(part, L"S122") : portHeight, palette->m_strSizeH);
        ApplySizesAndHeight(*palette, setSizes, height,
                            {{{&palette->m_strSizeW, 1, &engine.currentWidth}, width},
                             {{&palette->m_strSizeH, 2, &engine.currentHeight}, height}});
    } else {
        engine.materialNo = engine.materialNoCopy = materialNo;
        const double diameter =
            SizeOr(pieceSizes ? Attr(part, L"S120") : portDiameter, palette->m_strSizeD);
        ApplySizesAndHeight(*palette, setSizes, 0.0,
                            {{{&palette->m_strSizeD, 0, &engine.currentDiameter}, diameter}});
    }

    if (tarvo::duct::DuctOptions().rvmVariant) {
        const std::wstring s100 = Attr(part, L"S100");
        const std::wstring s117 = Attr(part, L"S117");
        // Both texts are needed: with one of them empty the engine keeps its former pair, and the
        // system and the lookup are skipped too.
        if (!s100.empty() && !s117.empty()) {
            engine.rvmText1 = s100;
            engine.rvmText2 = s117;
            // The sizes come from the palette, which ApplySizesAndHeight has just brought up to
            // date; those that do not belong to the shape are passed as 0.
            const bool sized = rectangular;
            (void)DuctCore_RoundValue3(sized ? host::WtoF(palette->m_strSizeW) : 0.0);
            (void)DuctCore_RoundValue2(sized ? host::WtoF(palette->m_strSizeH) : 0.0);
            (void)DuctCore_RoundValue(sized ? 0.0 : host::WtoF(palette->m_strSizeD));
            const std::wstring system = Attr(part, L"S008");
            if (!system.empty())
                palette->m_strSystem = system;
            palette->LookupVariantData();
        }
    }
    return 0;
}

// Settles the shape, lets the port correct it, then stores shape and height in the engine before
// calling DuctCore_ApplyPartAttrsToPalette, which reads them from there. Where the part lacks a
// value the palette's own fills in: its shape, its centre height, its use and, in the called
// function, its sizes.
int DuctView_TakeOverPartAttrs(host::ObjectId part, tarvo::duct::DuctPaletteModel* model,
                               int setSizes, const host::Point3d* point)
{
    CDuctView* const palette = tarvo::duct::WindowOf(model);
    if (palette == nullptr)
        return -1;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const std::wstring paletteShape = tarvo::duct::PaletteShapeName(*palette);
    const int paletteShapeFlag =
        host::EqualCaseless(paletteShape, tarvo::LoadText(tarvo::res::kRectangularDuct)) ? 1 : 0;

    std::wstring shapeWord = Attr(part, L"S016");
    if (shapeWord.empty())
        shapeWord = Attr(part, L"S041");
    // Another word, or none in either attribute, counts as the palette's shape, so from here on
    // the word is one of the two.
    if (shapeWord != L"MARU" && shapeWord != L"KAKU")
        shapeWord = paletteShapeFlag == 1 ? L"KAKU" : L"MARU";

    std::wstring partUse = Attr(part, L"S303");
    const std::wstring partKind = LinkKind(part);
    std::wstring height = Attr(part, L"S401");
    const int symbolCode = GetPartSymbolCode(part);
    if (symbolCode == kStandSymbolCode)
        height = palette->m_strFL;

    std::wstring width;
    std::wstring ductHeight;
    std::wstring diameter;
    // A rectangular route piece skips the port, since its size comes from S121 and S122. A round
    // piece still asks the port for its level, although its diameter is later read from S120.
    if (point != nullptr && (!IsRoutePiece(symbolCode) || shapeWord == L"MARU")) {
        height = DuctCore_GetPortLevelAndSize(part, shapeWord == L"KAKU" ? 1 : 0, height, width,
                                              ductHeight, diameter, point);
        const double portWidth = host::WtoF(width);
        const double portDiameter = host::WtoF(diameter);
        // The sizes found at the port overrule the shape word. A part marked KAKU whose port gives
        // width 0 and diameter 250 becomes MARU; one marked MARU with width 400 and diameter 0
        // becomes KAKU. With both or neither given, the word stands.
        if (shapeWord == L"KAKU" && portWidth == 0 && portDiameter != 0)
            shapeWord = L"MARU";
        else if (shapeWord == L"MARU" && portWidth != 0 && portDiameter == 0)
            shapeWord = L"KAKU";
        if (shapeWord == L"KAKU" && ctl::InSectionDrawing())
            std::swap(width, ductHeight);
    }
    engine.currentShape = shapeWord == L"KAKU" ? 1 : 0;
    if (height.empty())
        DuctCore_GetCenterHeightText(height, palette);
    engine.routeHeight = host::WtoF(height);

    // In bus duct mode the kinds themselves are compared, the selected text against the part's
    // link kind; otherwise the S303 uses are.
    const bool busDuct = tarvo::duct::DuctPaletteGlobals().busDuctMode == 1;
    const std::wstring paletteUse =
        busDuct ? ctl::SelectedText(palette->Item(ids::kUseList)) : PaletteUse(*palette);
    // A part without S303 gets the palette's use, so that the comparison in the called function
    // finds no change of use.
    if (partUse.empty())
        partUse = paletteUse;
    (void)DuctCore_ApplyPartAttrsToPalette(setSizes, paletteShapeFlag, symbolCode, palette, part,
                                           paletteUse, busDuct ? partKind : partUse, width,
                                           ductHeight, diameter, point);

    if (tarvo::duct::ElevationDisplayOn()) {
        palette->SelectFloorOfPart(part);
        palette->UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterEngine);
    }
    (void)palette->TransferData(false);
    palette->SelectHeightCombo();
    return 0;
}

int DuctView_LoadPaletteFromPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* model,
                                  int mode, const host::Point3d* point)
{
    // Needs no null check here: the take-over resolves the window again and checks the result.
    CDuctView* const palette = tarvo::duct::WindowOf(model);
    return DuctView_TakeOverPartAttrs(piece, palette, mode, point);
}
