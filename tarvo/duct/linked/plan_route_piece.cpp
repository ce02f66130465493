// Plan route pieces made for route pieces of a linked section drawing.
#include "tarvo/duct/linked/plan_route_piece.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kPlaneSlopeTolerance = 1e-5;

// The level text the plan piece shows.
std::wstring PlanLevelText(host::ObjectId source, const std::wstring* levelText)
{
    std::wstring level = levelText != nullptr && !levelText->empty()
                             ? *levelText
                             : tarvo::duct::AttrText(source, L"S401");
    if (!tarvo::duct::HeightTextShowsElevation())
        return level;
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    level = palette != nullptr ? palette->GetElevationText(level)
                               : tarvo::duct::AttrText(source, L"SELV");
    return kxcomn::FormatReal(host::WtoF(level), tarvo::duct::DuctOptions().annotationDecimals,
                              true);
}

}  // namespace

namespace tarvo::duct {

std::optional<PlanePieceLine> PlanePieceLineOf(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    PlanePieceLine line{points[0], points[1], points[0], points[1]};
    if (points.size() == 3) {
        if (points[0].DistanceTo(points[2]) >= points[1].DistanceTo(points[2]))
            line.to = points[2];
        else
            line = {points[0], points[1], points[2], points[1]};
    } else if (points.size() >= 4) {
        line.from = points[2];
        line.to = points[3];
    }
    return line;
}

double PlaneSlopeOf(const std::vector<host::Point3d>& connectPoints)
{
    if (connectPoints.size() < 2)
        return 0.0;
    const double dy = connectPoints[1].y - connectPoints[0].y;
    const double dx = connectPoints[1].x - connectPoints[0].x;
    if (std::abs(dy) <= kPlaneSlopeTolerance || dx == 0.0)
        return 0.0;
    return std::abs(dy) / std::abs(dx);
}

DuctPieceRequest PlanePieceRequest(const PlanePieceLine& line, const std::wstring& size,
                                   bool rectangular, host::ObjectId source,
                                   const std::wstring& layer)
{
    DuctPieceRequest request;
    request.start = line.referenceFrom;
    request.end = line.referenceTo;
    request.centreA = line.from;
    request.centreB = line.to;
    request.planWidth = host::WtoF(size);
    request.rectangular = rectangular;
    request.material = DuctCore_GetMaterialNo(source);
    request.layerSwitch = true;
    request.layer = layer;
    return request;
}

}  // namespace tarvo::duct

int DuctCore_MakePlaneRoute(host::ObjectId source, const std::vector<host::Point3d>& points,
                            host::ObjectId* newId, const std::wstring* sizeText,
                            const std::wstring* levelText)
{
    using namespace tarvo::duct;
    const std::optional<PlanePieceLine> line = PlanePieceLineOf(points);
    if (!line)
        return -1;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(source, nullptr, layer, linetype, lineWeight, colour);
    const bool rectangular = DuctCore_IsRoundShape(source) == 0;
    const std::wstring diameter = tarvo::duct::AttrText(source, L"S120");
    const std::wstring width = tarvo::duct::AttrText(source, L"S121");
    const std::wstring size =
        sizeText != nullptr && !sizeText->empty() ? *sizeText : (rectangular ? width : diameter);

    std::unique_ptr<host::BlockReference> piece;
    if (DuctCore_CreatePieceBlock(piece) != 0)
        return -1;
    const host::ObjectId block = piece->BlockRecordId();
    DuctPieceRequest request = PlanePieceRequest(*line, size, rectangular, source, layer);
    request.diameterText = diameter;
    request.widthText = width;
    request.depthText = tarvo::duct::AttrText(source, L"S122");
    request.heightText = PlanLevelText(source, levelText);
    request.useText = tarvo::duct::AttrText(source, L"S303");
    request.hatchPattern = DuctCore_GetHatchName(source);
    const double slope = PlaneSlopeOf(ConnectPointsOf(source));
    if (slope != 0.0)
        request.slope = slope;
    int drawn = -1;
    {
        const tarvo::duct::PieceModeCleared modeCleared;
        drawn = DrawDuctPiece(*piece, request);
    }
    if (drawn != 0) {
        piece.reset();
        hostutil::EraseBlockIfUnreferenced(block);
        return -1;
    }
    const host::ObjectId made = tarvo::AppendThroughRouteRules(std::move(piece));
    if (made.IsNull())
        return -1;
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"})
        if (auto record = hostutil::XDataStrings(source, app))
            (void)hostutil::WriteXDataStrings(made, app, *record);
    (void)KxceComn_SetPlane(source, made, nullptr, tarvo::kPlaneLinkApp);
    if (newId != nullptr)
        *newId = made;
    return 0;
}
