// The palette's state handed to the route work of a placement.
#include "tarvo/equipment/palette/kiki_place_onto.h"

#include "hostutil/drag/drag.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/equipment/engine/placement_onto.h"
#include "tarvo/equipment/engine/route_insertion.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::equipment {
namespace {

constexpr int kCopyKind = 4;
constexpr int kVariableEquipmentKind = 5;

// A route part placed on a route piece shown in a section drawing: its plan twin and the plan
// route follow the section once the section placement is built; until then it is placed in the
// section only.
const tarvo::StandInDeclaration kSectionPlacementStandIn{
    tarvo::StandInKind::Refusal, "PlaceRoutePartOnSection", tarvo::owner::kPlacedPartsCut};

}  // namespace

host::ObjectIdList PlaceOntoLocated(const CKikiDlg& palette, host::ObjectId located,
                                    host::ObjectId part)
{
    if (located.IsNull() || part.IsNull())
        return {};
    const bool section = tarvo::duct::controls::InSectionDrawing();
    if (drag_rules::IsRoutePartKind(palette.m_mode)) {
        if (palette.m_contactKind != kLocatedRoutePiece &&
            palette.m_contactKind != kLocatedRouteSymbol)
            return {};
        RouteInsertionRequest request;
        request.located = located;
        request.part = part;
        request.locatedKind = palette.m_contactKind;
        request.partFamily = palette.m_partName;
        request.dragIn3D = palette.m_drag != nullptr && palette.m_drag->Get3DMode() != 0;
        request.paletteHeight = palette.m_height;
        request.partContact = KikiPlacement().partContactState != 0;
        request.inSectionDrawing = section;
        return InsertPartIntoRoute(request).changed;
    }
    // Equipment, copies and variable equipment placed alone; a batch move places nothing onto
    // what it meets.
    const int operation = palette.m_operation < 0 ? drag_rules::kOperationSingle
                                                  : palette.m_operation;
    const bool placesEquipment = palette.m_mode == 0 || palette.m_mode == kCopyKind ||
                                 palette.m_mode == kVariableEquipmentKind;
    if (!placesEquipment || operation != drag_rules::kOperationSingle)
        return {};
    PlacementOntoRequest request;
    request.located = located;
    request.part = part;
    request.airTerminal = palette.m_update.airTerminal.on;
    request.inSectionDrawing = section;
    return PlacePartOntoLocated(request);
}

}  // namespace tarvo::equipment
