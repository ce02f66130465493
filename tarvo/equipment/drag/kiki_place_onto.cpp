// The palette's state handed to the route work of a placement.
#include "tarvo/equipment/drag/kiki_place_onto.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/equipment/engine/placement_onto.h"
#include "tarvo/equipment/engine/route_insertion.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_composite_split.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_fitting_code_block.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/engine/section_placement.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/equipment/engine/section_symbol_marker.h"
#include "tarvo/equipment/palette/kiki_part_adders.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"
#include "tarvo/equipment/palette/kiki_values.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"

#include <memory>
#include <numbers>
#include <string>

namespace tarvo::equipment {
namespace {

// The scale divisor of the section-route table when the part's SSCL item names none.
constexpr int kDefaultScaleDivisor = 4;
constexpr int kPipeRouteKindForSection = 1;
constexpr int kDuctRouteKindForSection = 2;
constexpr int kSectionPieceKind = 4;
constexpr int kPipePartPalette = 1;
constexpr int kDuctFittingPalette = 6;

// Whether parts placed on a section's route symbols are drawn there and in the plan.
bool DrawsPartsOnSections()
{
    return tarvo::ReadOption(L"PARTSDRAW_SECTION").find(L"ON") != std::wstring::npos;
}

bool SectionSymbolPlacement(const CKikiDlg& palette)
{
    return palette.m_contactKind == kLocatedRouteSymbol &&
           (palette.m_mode == kPipePartPalette || palette.m_mode == kDuctFittingPalette) &&
           DrawsPartsOnSections();
}

// The palette's part drawn in the view: the drawing path's view suffix (after its last "-")
// replaced by the view code for the call and put back afterwards.
class ViewDrawingScope {
public:
    ViewDrawingScope(std::wstring& drawing, const std::wstring& viewCode)
        : m_drawing(drawing), m_before(drawing)
    {
        const std::size_t dash = drawing.rfind(L'-');
        if (!viewCode.empty() && dash != std::wstring::npos)
            drawing = drawing.substr(0, dash) + L"-" + viewCode + L".dxf";
    }
    ~ViewDrawingScope() { m_drawing = m_before; }
    ViewDrawingScope(const ViewDrawingScope&) = delete;
    ViewDrawingScope& operator=(const ViewDrawingScope&) = delete;

private:
    std::wstring& m_drawing;
    std::wstring m_before;
};

// The duct fitting drawn in the plan's view and with the section duct's slope for one call.
class FittingViewScope {
public:
    FittingViewScope(const std::wstring& viewCode, double slope)
        : m_state(tarvo::duct::PartState()), m_view(m_state.representationType),
          m_slope(m_state.placementSlope)
    {
        if (!viewCode.empty())
            m_state.representationType = host::WtoI(viewCode);
        m_state.placementSlope = slope;
    }
    ~FittingViewScope()
    {
        m_state.representationType = m_view;
        m_state.placementSlope = m_slope;
    }
    FittingViewScope(const FittingViewScope&) = delete;
    FittingViewScope& operator=(const FittingViewScope&) = delete;

private:
    tarvo::duct::DuctPartState& m_state;
    int m_view;
    double m_slope;
};

// The plan part in the current (plan) drawing at the place and turn the section asks for: a pipe
// part from its drawing of the view, a duct part drawn as the fitting of the parts dialog in the
// view; null when the part has no drawing for the view or the route kind makes no plan part.
host::ObjectId MakePlanPartFromPalette(CKikiDlg& palette, const PlanPartSpec& spec,
                                       int routeKind, double sectionSlope)
{
    std::unique_ptr<host::Entity> entity;
    if (routeKind == kPipeRouteKindForSection) {
        const ViewDrawingScope view(palette.m_partRecord.drawing, spec.viewCode);
        if (KikiDlg_MakePartEntity(palette, entity, palette.m_mode) != 0)
            return {};
    } else if (routeKind == kDuctRouteKindForSection) {
        const FittingViewScope view(spec.viewCode, sectionSlope);
        if (KikiDlg_MakeFittingCodeBlock(palette, entity) != 0)
            return {};
    }
    if (!entity)
        return {};
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr)
        return {};
    (void)reference->SetPosition(spec.position);
    (void)reference->SetRotationRad(spec.rotationDeg * std::numbers::pi / 180.0);
    host::ObjectId added;
    if (AddPartEntity(entity, added) != 0)
        return {};
    return added;
}

// A flanged or accompanied part is split into its body and accompanying parts; none when it is
// no composite or cannot be split.
host::ObjectIdList SplitForSection(CKikiDlg& palette, host::ObjectId part)
{
    SplitRequest split;
    split.part = part;
    host::ObjectIdList made;
    if (SplitPlacedPart(palette, split, &made) != 0)
        return {};
    return made;
}

}  // namespace

bool PlacesOnSection(const CKikiDlg& palette)
{
    if (!drag_rules::IsRoutePartKind(palette.m_mode))
        return false;
    // A section route piece is located in a section drawing or in a section view of a plan.
    if (palette.m_contactKind == kSectionPieceKind)
        return true;
    return tarvo::duct::controls::InSectionDrawing() && SectionSymbolPlacement(palette);
}

bool PlaceOntoSection(CKikiDlg& palette, host::ObjectId located, host::ObjectId part)
{
    if (located.IsNull() || part.IsNull())
        return true;
    const int locatedKind = palette.m_contactKind == kLocatedSectionSymbolKept ||
                                    palette.m_contactKind == kLocatedSectionSymbolReplaced
                                ? palette.m_contactKind
                                : kLocatedSectionPiece;
    double angle = palette.m_angle + palette.m_turnAngle;
    if (angle >= 360)
        angle -= 360;
    const int family = GetPartFamilyNumber(palette.m_work.attributes);
    int scaleDivisor = family > 0 ? family : kDefaultScaleDivisor;
    // On a sloped plan route the part is drawn in the plan at the nearest half-right angle.
    const bool slopedOption =
        tarvo::ReadOption(L"PARTS_SLOPE_SECTION").find(L"ON") != std::wstring::npos;
    // On a route symbol only a part along it, or one whose plan object is a pipe piece, snaps.
    const bool snapsOnSymbol = locatedKind == kLocatedSectionPiece ||
                               PlacedAlongLocated(locatedKind, located, part) ||
                               PlanCounterpartIsPipePiece(located);
    const bool snapped = slopedOption && snapsOnSymbol && PlanCounterpartSlope(located) != 0;
    if (snapped) {
        angle = section::SnapToSlopedAngle(angle);
        scaleDivisor = 1;
    }
    std::wstring viewCode;
    double planAngle = angle;
    (void)FindSectionRoutePart(angle, host::Format(L"%02d", palette.m_view), 0, scaleDivisor,
                               viewCode, planAngle);
    int routeKind = 0;
    (void)RootComn_GetBlockRootKind(located, routeKind);
    if (snapped && routeKind == kPipeRouteKindForSection && viewCode.empty())
        viewCode = L"00";
    // A duct part at a slant the table has no view for is drawn from the side it faces.
    if (routeKind == kDuctRouteKindForSection)
        if (const auto fallback =
                section::DuctViewWithoutTableAnswer(palette.m_view, angle, viewCode, planAngle)) {
            viewCode = fallback->viewCode;
            planAngle = fallback->planAngle;
        }
    std::wstring slopeText;
    DuctCore_GetAttrValue(located, L"S402", slopeText);
    const double sectionSlope = host::WtoF(slopeText);
    SectionPlacementRequest request;
    request.sectionPiece = located;
    request.locatedKind = locatedKind;
    request.sectionPart = part;
    request.viewCode = viewCode;
    request.planAngleDeg = planAngle;
    request.planLinkText = section::PlanPartLinkText(
        routeKind, palette.m_category1, palette.m_category2, palette.m_category3, viewCode,
        palette.m_doubleLine != 0);
    request.ductFitting = palette.m_mode == kDuctFittingPalette;
    request.categories = {palette.m_category1, palette.m_category2, palette.m_category3};
    request.doubleLine = palette.m_doubleLine != 0;
    request.viewType = palette.m_view;
    // A duct fitting taking a section symbol's place takes the symbol's link in the plan view.
    if (request.ductFitting && locatedKind == kLocatedSectionSymbolReplaced) {
        const host::StringList link =
            hostutil::XDataStrings(located, L"KX_LINK").value_or(host::StringList{});
        if (!link.empty())
            if (std::wstring fromSymbol = section::FittingLinkFromSectionSymbol(link.front(), viewCode);
                !fromSymbol.empty())
                request.planLinkText = std::move(fromSymbol);
    }
    request.makePlanPart = [&palette, routeKind, sectionSlope](const PlanPartSpec& spec) {
        return MakePlanPartFromPalette(palette, spec, routeKind, sectionSlope);
    };
    request.makeAccompanyingParts = [&palette](host::ObjectId split) {
        return SplitForSection(palette, split);
    };
    const SectionPlacementResult result = PlaceRoutePartOnSection(request);
    // A split part is taken back with U as the parts it was split into.
    auto& placed = palette.m_handlers.placedParts;
    if (result.sectionPart != part && !placed.empty() && placed.back() == part) {
        placed.pop_back();
        placed.insert(placed.end(), result.sectionAccompanying.begin(),
                      result.sectionAccompanying.end());
    }
    // Only a pipe part without a drawing of the plan view takes the placement back; a duct part
    // that cannot be drawn, another route kind, or a section view inside a plan keeps the part
    // in the section.
    if (result.outcome != SectionPlacementOutcome::PlanPartMissing ||
        routeKind != kPipeRouteKindForSection || !tarvo::duct::controls::InSectionDrawing())
        return true;
    if (host::Database* db = host::WorkingDatabase())
        TakeBackPlacementWithoutPlanView(*db, viewCode);
    return false;
}

host::ObjectIdList PlaceOntoLocated(CKikiDlg& palette, host::ObjectId located,
                                    host::ObjectId part)
{
    if (located.IsNull() || part.IsNull())
        return {};
    const bool section = tarvo::duct::controls::InSectionDrawing();
    if (drag_rules::IsRoutePartKind(palette.m_mode)) {
        if (palette.m_contactKind != kLocatedRoutePiece &&
            palette.m_contactKind != kLocatedRouteSymbol)
            return {};
        if (palette.m_contactKind == kLocatedRouteSymbol) {
            if (palette.m_work.riserCentreState != -1)
                SetCmdMenuHook(&BuildRiserCentreMenu, &OnRiserCentreMenu, &palette);
            // A part taking a route symbol's place is named as the symbol of its view is.
            if (!SplitsRiserAtPart(located, palette.m_partName))
                RenameRouteSymbolForView(palette, part);
        }
        RouteInsertionRequest request;
        request.located = located;
        request.part = part;
        request.locatedKind = palette.m_contactKind;
        request.partFamily = palette.m_partName;
        request.dragIn3D = palette.m_drag != nullptr && palette.m_drag->Get3DMode() != 0;
        request.paletteHeight = palette.m_height;
        request.partContact = KikiPlacement().partContactState != 0;
        request.inSectionDrawing = section;
        host::ObjectIdList changed = InsertPartIntoRoute(request).changed;
        // On a section drawing the part is made in the plan too; a symbol it replaced stays as
        // an empty marker until then.
        if (section && SectionSymbolPlacement(palette)) {
            palette.m_contactKind =
                request.partContact ? kLocatedSectionSymbolKept : kLocatedSectionSymbolReplaced;
            if (palette.m_contactKind == kLocatedSectionSymbolReplaced)
                (void)RestoreAsEmptyMarker(located);
        }
        return changed;
    }
    // Equipment, copies, variable equipment and batch-moved parts (the palettes without the
    // route-part switch) placed alone.
    const int operation = palette.m_operation < 0 ? drag_rules::kOperationSingle
                                                  : palette.m_operation;
    if (operation != drag_rules::kOperationSingle)
        return {};
    PlacementOntoRequest request;
    request.located = located;
    request.part = part;
    request.airTerminal = palette.m_update.airTerminal.on;
    request.throughHole = palette.m_update.throughHole;
    request.inSectionDrawing = section;
    return PlacePartOntoLocated(request);
}

}  // namespace tarvo::equipment
