// The last part of a duct route compared with the route being drawn.
#include "tarvo/duct/drag/last_part_compare.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/drag/route_level_checks.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <string>

namespace {

// Decides whether the route being drawn departs from its last part in shape, level or size. The
// part's attributes are read into the result first, because the shape comparison picks which level
// rule applies, and the size check then uses the same figures. The route side comes from the
// shared engine state, and findings go to both the result and the palette. Numbers are compared
// exactly, without a tolerance.
std::wstring AttrText(host::ObjectId id, const wchar_t* attributeId)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, attributeId, value);
    return value;
}

double AttrNumber(host::ObjectId id, const wchar_t* attributeId)
{
    return host::WtoF(AttrText(id, attributeId));
}

// A part turned in 3D, or a drag drawn in a mode that holds the level (mode value 2 set), keeps
// the route's level whatever the part's.
bool LevelHeld(host::ObjectId part, const dragdata* record)
{
    // A return of 0 means that the part does have 3D rotation data.
    const bool turned3d = HasRotate3DData(part) == 0;
    const bool holdingMode =
        record != nullptr && record->drag != nullptr && (record->drag->GetDrawMode() & 2) != 0;
    return turned3d || holdingMode;
}

double PartLevel(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette)
{
    const std::wstring level = AttrText(part, L"S401");
    // A part without its own level is taken to lie at the palette's centre height.
    if (!level.empty())
        return host::WtoF(level);
    std::wstring text;
    DuctCore_GetCenterHeightText(text, palette);
    return host::WtoF(text);
}

// Step by step as the engine compares: the part's shape and sizes first.
void ReadPartShape(host::ObjectId part, DuctLastPartComparison& result)
{
    std::wstring shape = AttrText(part, L"S016");
    if (shape.empty())
        shape = AttrText(part, L"S041");
    // For a shape text that is neither of the two, the result keeps the sizes and shape flag the
    // caller passed in.
    if (host::CompareCaseless(shape, L"KAKU") == 0) {
        result.width = AttrNumber(part, L"S121");
        result.height = AttrNumber(part, L"S122");
        result.area = result.width * result.height;
        result.rectangular = 1;
    } else if (host::CompareCaseless(shape, L"MARU") == 0) {
        result.diameter = AttrNumber(part, L"S120");
        if (result.diameter == 0.0) {
            std::wstring value;
            if (DuctParts_GetDuctParaValue(part, value, L"D1:") == 0)
                result.diameter = host::WtoF(value);
        }
        result.rectangular = 0;
    }
}

void CompareSameShapeLevel(host::ObjectId part, const dragdata* record,
                           tarvo::duct::DuctPaletteModel* palette, double partLevel, double slope,
                           DuctLastPartComparison& result)
{
    const tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    const double level = route.CurrentHeight;
    // These two height references are tested before the held level, so a held part is still
    // compared here. With reference 1 the full depths are added: a route 300 deep at 2500 and a
    // part 200 high at 2600 both reach 2800, so no change is reported.
    if (route.RectangularShape != 0 && route.HeightReference == 1) {
        result.levelChanged = route.PieceDepth + level != partLevel + result.height ? 1 : 0;
    } else if (route.RectangularShape != 0 && route.HeightReference == 2) {
        // Here half the depth is added: 300 deep at 2500 and 200 high at 2550 both give 2650,
        // which is no change.
        result.levelChanged =
            route.PieceDepth / 2.0 + level != result.height / 2.0 + partLevel ? 1 : 0;
    } else if (LevelHeld(part, record)) {
        result.levelChanged = 0;
        result.slopeSign = 0;
        if (palette != nullptr)
            palette->m_nLevelChangeFlag = 0;
    } else if (slope != 0.0) {
        // A sloping part reports only its direction; levelChanged keeps the value it came in with.
        result.slopeSign = slope < 0.0 ? -1 : 1;
    } else {
        result.levelChanged = partLevel != level ? 1 : 0;
    }
    if (result.levelChanged != 0)
        DuctCore_CheckLevelChange(partLevel, result.tooClose, result.tooShort);
}

}  // namespace

int DuctCore_CompareWithLastPart(dragdata* record, const host::ObjectIdList& parts,
                                 tarvo::duct::DuctPaletteModel* palette,
                                 DuctLastPartComparison& result)
{
    // Returns before the palette flag is cleared, so an empty list leaves the palette alone too.
    if (parts.empty())
        return 0;
    const host::ObjectId part = parts.back();
    if (palette != nullptr)
        palette->m_nLevelChangeFlag = 0;
    const double heightIn = result.height;
    ReadPartShape(part, result);
    const tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    const bool routeRectangular = route.RectangularShape != 0;
    if ((result.rectangular != 0) != routeRectangular) {
        // The change flags for shape and size are only raised here, never lowered, so each
        // comparison needs a fresh result.
        result.shapeChanged = 1;
        result.partShape = result.rectangular;
    }
    const double partLevel = PartLevel(part, palette);
    const double slope = AttrNumber(part, L"S402");
    if (result.shapeChanged != 0 && result.rectangular != 0) {
        // A round route is compared with the middle of the rectangular part: level 2500 and height
        // 300 match a route at 2650. Holding the level affects only the palette offset below, not
        // this flag.
        result.levelChanged = route.CurrentHeight != partLevel + result.height / 2.0 ? 1 : 0;
        if (LevelHeld(part, record) && palette != nullptr)
            palette->m_dHalfHeightOffset = result.height / 2.0;
    } else if (result.shapeChanged != 0) {
        // A round part has no height of its own, so the offset comes from the height the caller
        // passed in: 200 gives -100.
        if (palette != nullptr)
            palette->m_dHalfHeightOffset = -(heightIn / 2.0);
    } else if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) != 2) {
        CompareSameShapeLevel(part, record, palette, partLevel, slope, result);
    }
    if (routeRectangular) {
        // Area alone would miss swapped sides: 300 by 200 and 200 by 300 both give 60000.
        if (result.area != route.PieceArea || result.width != route.PieceWidth ||
            result.height != route.PieceDepth)
            result.sizeChanged = 1;
    } else if (result.diameter != route.PieceDiameter) {
        result.sizeChanged = 1;
    }
    return 0;
}
