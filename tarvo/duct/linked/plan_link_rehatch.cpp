// Plan link of section objects and the redraw of a straight piece's hatching.
#include "tarvo/duct/linked/plan_link_rehatch.h"

#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <string>

namespace tarvo::duct {

PieceRedrawAttributes ReadPieceRedrawAttributes(host::ObjectId piece)
{
    PieceRedrawAttributes read;
    read.shape = tarvo::duct::AttrText(piece, L"S016");
    read.diameter = tarvo::duct::AttrText(piece, L"S120");
    read.width = tarvo::duct::AttrText(piece, L"S121");
    read.depth = tarvo::duct::AttrText(piece, L"S122");
    read.height = tarvo::duct::AttrText(piece, L"S401");
    read.elevation = tarvo::duct::AttrText(piece, L"SELV");
    read.use = tarvo::duct::AttrText(piece, L"S303");
    read.slope = tarvo::duct::AttrText(piece, L"S402");
    read.material = DuctCore_GetMaterialNo(piece);
    read.hatch = DuctCore_GetHatchName(piece);
    return read;
}

bool IsRectangularShapeText(const std::wstring& shape)
{
    return host::EqualCaseless(shape, L"KAKU");
}

std::wstring PieceRedrawHeightText(const PieceRedrawAttributes& attributes)
{
    const DuctOptionSwitches& options = DuctOptions();
    const bool showElevation =
        !attributes.elevation.empty() &&
        (options.elRoute || (options.rvmEngineVariant && options.elHeightAnnotation));
    const std::wstring& text = showElevation ? attributes.elevation : attributes.height;
    return kxcomn::FormatReal(host::WtoF(text), options.annotationDecimals, true);
}

}  // namespace tarvo::duct

void DuctCore_LinkPlanCounterpart(host::ObjectId object)
{
    if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    const host::StringList items =
        tarvo::duct::DirectionLinkItems(tarvo::duct::PaletteDirectionCode());
    tarvo::PartnerDocumentScope plan;
    if (!plan.IsOpen())
        return;
    host::ObjectId counterpart;
    if (DuctCore_GetPlaneLinkPoint(object, *plan.Partner(), nullptr, &counterpart, nullptr, 0, 0) !=
            0 ||
        counterpart.IsNull())
        return;
    (void)KxceComn_SetPlane(counterpart, object, &items, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(object, counterpart, nullptr, tarvo::kPlaneLinkApp);
}

void DuctCore_RehatchPiece(host::ObjectId piece, const host::Point3d& p1, const host::Point3d& p2,
                           const host::Point3d& e1, const host::Point3d& e2)
{
    using namespace tarvo::duct;
    const PieceRedrawAttributes attributes = ReadPieceRedrawAttributes(piece);
    const bool rectangular = IsRectangularShapeText(attributes.shape);
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, lineWeight, colour);

    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference)
        return;
    DuctPieceRequest request;
    request.start = p1;
    request.end = p2;
    request.centreA = e1;
    request.centreB = e2;
    request.planWidth = host::WtoF(rectangular ? attributes.width : attributes.diameter);
    request.rectangular = rectangular;
    request.material = attributes.material;
    request.layerSwitch = true;
    request.layer = layer;
    request.diameterText = attributes.diameter;
    request.widthText = attributes.width;
    request.depthText = attributes.depth;
    request.heightText = PieceRedrawHeightText(attributes);
    request.useText = attributes.use;
    request.hatchPattern = attributes.hatch;
    const double slope = host::WtoF(attributes.slope);
    if (slope != 0.0)
        request.slope = slope;
    (void)DrawDuctPiece(*reference, request);
}
