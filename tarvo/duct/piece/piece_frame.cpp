// The frame, corners, line styles and markers of a straight duct piece being drawn.
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <memory>

namespace tarvo::duct {
namespace {

// Round pieces of this material are drawn 50 wider (their insulation).
constexpr int kWideRoundMaterial = 2;
constexpr double kWideRoundExtra = 50.0;

double ToRad(double deg)
{
    return deg * host::kPi / 180.0;
}

// A cut angle as the direction of its cut line relative to the axis.
double CutDirection(double cutDeg)
{
    double direction = cutDeg + 90.0;
    if (direction >= 180.0)
        direction -= 180.0;
    return direction;
}

// x where the line through (x0, 0) in the direction crosses y; x0 when it runs along the axis.
double CutX(double x0, double directionDeg, double y)
{
    const double sine = std::sin(ToRad(directionDeg));
    if (std::abs(sine) < 1e-12)
        return x0;
    return x0 + y * std::cos(ToRad(directionDeg)) / sine;
}

}  // namespace

host::Point3d PieceFrame::ToBlock(const host::Point2d& local) const
{
    const double rad = ToRad(directionDeg);
    return {local.x * std::cos(rad) - local.y * std::sin(rad),
            local.x * std::sin(rad) + local.y * std::cos(rad), 0.0};
}

bool FindPieceMarkers(const host::BlockRecord& block, PieceMarkers& markers)
{
    std::size_t lines = 0, connects = 0, lengths = 0;
    for (const host::ObjectId id : block.EntityIds()) {
        if (auto line = host::OpenForRead<host::Line>(id)) {
            if (lines < markers.lines.size())
                markers.lines[lines++] = id;
        } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            if (host::EqualCaseless(point->Layer(), KXCONECT_LAYER)) {
                if (connects < markers.connectPoints.size())
                    markers.connectPoints[connects++] = id;
            } else if (lengths < markers.lengthPoints.size()) {
                markers.lengthPoints[lengths++] = id;
            }
        }
    }
    return lines == markers.lines.size() && connects == markers.connectPoints.size() &&
           lengths == markers.lengthPoints.size();
}

PieceFrame MakePieceFrame(const DuctPieceRequest& request, bool customerVariant, bool busDuct)
{
    PieceFrame frame;
    const double dx = request.end.x - request.start.x;
    const double dy = request.end.y - request.start.y;
    frame.length = std::hypot(dx, dy);
    frame.directionDeg = KXComn_AngleAptitude(std::atan2(dy, dx) * 180.0 / host::kPi);
    frame.plusSide = frame.directionDeg < 180.0 ? 1.0 : -1.0;
    const bool wideRound = !request.rectangular && request.material == kWideRoundMaterial;
    frame.half = (request.planWidth + (wideRound ? kWideRoundExtra : 0.0)) / 2.0;
    frame.flangeMode = !customerVariant && !busDuct;
    frame.startCutDirDeg = CutDirection(request.startCutDeg);
    frame.endCutDirDeg = CutDirection(request.endCutDeg);
    return frame;
}

EndCorners PieceCorners(const PieceFrame& frame, double half, bool cut)
{
    const double plus = frame.plusSide * half;
    const double minus = -plus;
    const double length = frame.length;
    if (!cut)
        return {{0.0, plus}, {0.0, minus}, {length, plus}, {length, minus}};
    return {{CutX(0.0, frame.startCutDirDeg, plus), plus},
            {CutX(0.0, frame.startCutDirDeg, minus), minus},
            {CutX(length, frame.endCutDirDeg, plus), plus},
            {CutX(length, frame.endCutDirDeg, minus), minus}};
}

PieceStyles MakePieceStyles(const DuctPieceRequest& request)
{
    PieceStyles styles;
    styles.piece = {PieceLayer(request.layerSwitch ? 1 : 0, request.layer.c_str()),
                    host::LineWeight::ByBlock, 0, L"ByBlock"};
    styles.flange = {KXSLENDER_LAYER, gblComn_SlenderLineWeight, DuctCore_LoadLeaderLayerOption(),
                     L"CONTINUOUS"};
    styles.seam = styles.flange;
    styles.seam.colour = 0;
    styles.hide = {KXHIDE_LAYER, host::LineWeight::W000, -1, L"CONTINUOUS"};
    return styles;
}

void ApplyLineStyle(host::Entity& entity, const LineStyle& style)
{
    if (!style.layer.empty())
        hostutil::SetEntityLayer(entity, style.layer);
    (void)entity.SetLineWeight(style.weight);
    if (style.colour >= 0)
        (void)entity.SetColorIndex(style.colour);
    (void)entity.SetLinetype(style.linetype);
}

void AppendPieceLine(host::BlockRecord& block, const PieceFrame& frame, const host::Point2d& a,
                     const host::Point2d& b, const LineStyle& style)
{
    auto line = std::make_unique<host::Line>(frame.ToBlock(a), frame.ToBlock(b));
    ApplyLineStyle(*line, style);
    (void)block.AppendEntity(std::move(line));
}

host::Point3d OntoAxis(const host::Point3d& point, const DuctPieceRequest& request)
{
    const double ax = request.end.x - request.start.x;
    const double ay = request.end.y - request.start.y;
    const double px = point.x - request.start.x;
    const double py = point.y - request.start.y;
    const double axisLength2 = ax * ax + ay * ay;
    if (axisLength2 <= 0.0 || (px == 0.0 && py == 0.0))
        return point;
    const double axisDeg =
        KxComn_C4O5I(KXComn_AngleAptitude(std::atan2(ay, ax) * 180.0 / host::kPi));
    const double pointDeg =
        KxComn_C4O5I(KXComn_AngleAptitude(std::atan2(py, px) * 180.0 / host::kPi));
    const double apart = std::fmod(std::abs(axisDeg - pointDeg), 180.0);
    if (apart == 0.0)
        return point;
    const double along = (px * ax + py * ay) / axisLength2;
    return {request.start.x + along * ax, request.start.y + along * ay, point.z};
}

}  // namespace tarvo::duct
