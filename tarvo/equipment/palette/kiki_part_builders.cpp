// The builders of placement types: a copy of an existing part, and those still to come.
#include "tarvo/equipment/palette/kiki_part_builders.h"

#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

namespace {

const tarvo::StandInDeclaration kRouteRiserStandIn{
    tarvo::StandInKind::Refusal, "BuildRouteRiserPart", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kFlexibleRiserStandIn{
    tarvo::StandInKind::Refusal, "BuildFlexibleRiserPart", tarvo::owner::kEquipmentPlacement};
ParamBlockBuilder& ParamBlockBuilderSlot()
{
    static ParamBlockBuilder builder = nullptr;
    return builder;
}

}  // namespace

int BuildFromExistingPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode)
{
    // A copy or move drags a copy of the source part's block.
    return tarvo::equipment::MakeCopyPreviewEntity(palette, out, mode);
}

int BuildRouteRiserPart(CKikiDlg&, std::unique_ptr<host::Entity>&)
{
    return -1;
}

int BuildFlexibleRiserPart(CKikiDlg&, std::unique_ptr<host::Entity>&)
{
    return -1;
}

void SetParamBlockBuilder(ParamBlockBuilder builder)
{
    ParamBlockBuilderSlot() = builder;
}

int BuildPartBlockForView(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                          const wchar_t* prefix)
{
    out.reset();
    const ParamBlockBuilder build = ParamBlockBuilderSlot();
    if (build == nullptr || prefix == nullptr)
        return -1;
    if (build(palette, out, prefix) != 0 || !out) {
        out.reset();
        return -1;
    }
    return 0;
}

host::Entity* MakeRackSectionInsert(CKikiDlg&)
{
    // The cross-section of the cable-rack palette's straight rack.
    const CCRackView* rack = tarvo::rack::RackPaletteWindow();
    host::BlockReference* insert = nullptr;
    if (rack == nullptr || !tarvo::rack::MakeRackSectionInsert(*rack, insert))
        return nullptr;
    return insert;
}
