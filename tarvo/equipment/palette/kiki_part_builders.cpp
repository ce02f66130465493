// The builders of placement types: a copy of an existing part, the risers of the duct and
// flexible-duct palettes, a part drawn for a view and the cable-rack section.
#include "tarvo/equipment/palette/kiki_part_builders.h"

#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/palette/kiki_riser_route.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

namespace {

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

int BuildRouteRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    // The symbol follows the route of the duct palette as it stands when the drag starts.
    tarvo::equipment::TakeRiserRouteSettings(palette, palette.m_ownerWindow,
                                             tarvo::equipment::DuctRiserControls());
    (void)KikiDlg_MakeDuctStandSymbol(palette, out);
    return out ? 0 : -1;
}

int BuildFlexibleRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out)
{
    tarvo::equipment::TakeRiserRouteSettings(palette, palette.m_ownerWindow,
                                             tarvo::equipment::FlexRiserControls());
    (void)KikiDlg_MakeDuctStandSymbolFlex(palette, out);
    return out ? 0 : -1;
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
