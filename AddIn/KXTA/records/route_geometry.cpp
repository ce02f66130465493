/*
 * Turns a gathered piece's heights, slope, table allowances and block points into end points,
 * level mode, plan angle and sleeve size. DeriveAllowances has to run before DeriveRouteGeometry,
 * which finishes by computing the sleeve size and for ducts adds both allowances to it.
 * DeriveRouteGeometry reads and writes the same record and raises the centre height of a
 * horizontal rectangular duct, so a second run on that record would raise it again.
 * SleeveBottomLevel expects the centre height as that step left it.
 */
#include "AddIn/KXTA/records/route_geometry.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/settings/ta_tables.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <vector>

namespace kxta {

namespace {

constexpr double kDefaultRackAddition = 50.0;
constexpr double kSamePlanPosition = 1e-5;
constexpr double kTurned = 1e-5;
constexpr double kConduitSleeve = 50.0;
constexpr double kConduitBelow = 25.0;
constexpr wchar_t kRackAdditionKey[] = L"ケーブルラック加算値";
constexpr wchar_t kRackSection[] = L"干渉チェック";


// A layer of an external drawing ("drawing|layer") counts by its own name.
std::wstring_view OwnLayerName(std::wstring_view layer)
{
    // The last bar counts, so "a|b|layer" gives "layer". The result points into the caller's
    // characters and must not outlive them.
    const std::size_t bar = layer.rfind(L'|');
    return bar == std::wstring_view::npos ? layer : layer.substr(bar + 1);
}

std::vector<host::Point3d> ConnectionPoints(const host::BlockRecord& block)
{
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : block.EntityIds()) {
        // Entities that do not open as points are passed over. The positions stay in the block's
        // own coordinates; DeriveRouteGeometry adds the insertion point.
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && OwnLayerName(point->Layer()) == KXCONECT_LAYER)
            points.push_back(point->Position());
    }
    return points;
}

void SetSleeveSize(RoutePieceInfo& piece)
{
    const SleeveSize size = ComputeSleeveSize(piece);
    piece.sleeveSizeX = size.x;
    piece.sleeveSizeY = size.y;
}

// The elevations of a piece from its centre height and slope.
void SetElevations(RoutePieceInfo& piece)
{
    double rise = 0.0;  // m of the rule: half the height change over the piece
    // The slope is an angle in radians. With a tangent of 0.02 over a length of 1000 the rise is
    // 10, so a centre height of 3000 gives 2990 at the start and 3010 at the end.
    if (piece.slope != 0.0)
        rise = std::tan(piece.slope) * piece.verticalLength / 2.0;
    piece.start.z = piece.centreHeight - rise;
    piece.end.z = piece.centreHeight + rise;
}

}  // namespace

double RackAddition()
{
    const std::wstring text = ReadIniValue(kRackSection, kRackAdditionKey, TaSettingsPath());
    // A text of "0" counts as an addition of 0; only a missing or empty one gives 50. The setting
    // is read again at each call.
    return text.empty() ? kDefaultRackAddition : host::WtoF(text);
}

void DeriveAllowances(RoutePieceInfo& piece)
{
    // Reset first, so that a piece without a table row, or of a shape that has no table, does not
    // keep values from an earlier run.
    piece.insulationThickness = 0.0;
    piece.secondAllowance = 0.0;
    SleeveAllowance allowance;
    bool found = false;
    if (piece.shapeKind == shape::kPipe)
        found = GetPipeSleeveAllowance(piece.sbnm, piece.insulationSpec, piece.s120, piece.id,
                                       allowance);
    else if (piece.shapeKind == shape::kRoundDuct || piece.shapeKind == shape::kRectDuct)
        found = GetDuctSleeveAllowance(piece.sbnm, piece.s020, piece.shapeText,
                                       piece.insulationSpec, allowance);
    if (!found)
        return;
    piece.insulationThickness = allowance.insulation;
    piece.secondAllowance = allowance.second;
}

bool DeriveRouteGeometry(RoutePieceInfo& piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece.id);
    if (!reference)
        return false;
    const host::Point3d insertion = reference->Position();
    const double rotation = reference->RotationRad();  // r of the rule
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    const std::vector<host::Point3d> points = ConnectionPoints(*block);
    piece.start = insertion;
    // With fewer than two points there is no direction to measure, so the piece is taken as
    // vertical between the heights of its first two linked pieces. This false differs from the two
    // above: the ends, angle and sleeve size have been filled in.
    if (points.size() < 2) {
        piece.levelMode = level::kVertical;
        piece.start.z = piece.firstLinkHeight;
        piece.end = {piece.start.x, piece.start.y, piece.secondLinkHeight};
        piece.planAngle = rotation;
        SetSleeveSize(piece);
        return false;
    }
    // Exactly two points are required: three points above one another still make a horizontal
    // piece.
    const bool vertical = points.size() == 2 &&
                          std::fabs(points[0].x - points[1].x) <= kSamePlanPosition &&
                          std::fabs(points[0].y - points[1].y) <= kSamePlanPosition;
    piece.levelMode = vertical ? level::kVertical : level::kHorizontal;
    if (vertical) {
        piece.start.z = piece.firstLinkHeight;
        piece.end = {piece.start.x, piece.start.y, piece.secondLinkHeight};
    }
    // The block's rotation is not applied to the candidates: a turned piece's end is turned below.
    double farthest = 0.0;
    // The nearest distance has no natural starting value, so the first flag makes the first
    // candidate count whatever its distance. The farthest starts at 0, so a candidate lying on the
    // start never becomes the end.
    double nearest = 0.0;
    host::Point3d nearPoint;
    bool first = true;
    for (const host::Point3d& p : points) {
        const host::Point3d candidate{piece.start.x + p.x, piece.start.y + p.y, p.z};
        const double distance = Distance3D(piece.start, candidate);
        if (distance > farthest) {
            farthest = distance;
            piece.end = candidate;
        }
        if (first || distance < nearest) {
            nearest = distance;
            nearPoint = candidate;
            first = false;
        }
    }
    piece.planAngle = PlanDirection(nearPoint, piece.end);
    if (rotation > kTurned) {
        // For a start at (1000, 2000), a farthest distance of 500 and a block direction of 0, a
        // quarter turn moves the end from (1500, 2000) to (1000, 2500).
        piece.end.x = piece.start.x + farthest * std::cos(piece.planAngle + rotation);
        piece.end.y = piece.start.y + farthest * std::sin(piece.planAngle + rotation);
    }
    // The height read for such a duct is its underside, and half the duct is added to reach the
    // centre: 2800 with a height of 400 becomes 3000. This has to come before SetElevations, which
    // builds both ends from the centre. A vertical duct keeps the height as read.
    if (piece.shapeKind == shape::kRectDuct && !vertical)
        piece.centreHeight += piece.height / 2.0;
    SetElevations(piece);
    // The two points of a vertical piece share one plan position, so the direction between them
    // says nothing and the block's rotation stands in.
    if (vertical)
        piece.planAngle = rotation;
    SetSleeveSize(piece);
    return true;
}

SleeveSize ComputeSleeveSize(const RoutePieceInfo& piece)
{
    const double width = piece.width, height = piece.height;
    const double insulation = piece.insulationThickness;  // t
    const double second = piece.secondAllowance;          // a
    switch (piece.shapeKind) {
    case shape::kPipe: {
        double value = 0.0;
        // On true the table's value is the whole sleeve size; otherwise it is added to the outer
        // diameter, so 114.3 with a value of 50 gives 164.3.
        const double size = GetPipeSleeveSize(piece.sbnm, piece.insulationSpec, piece.s120, value)
                                ? value
                                : piece.pipeOuterDiameter + value;
        return {size, size};
    }
    case shape::kRoundDuct: {
        // The rounding works on the finished sum: 20, 25 and a diameter of 200 reach it as 245.
        double size = second + insulation + width;
        (void)RoundUpSleeveSize(size);
        return {size, size};
    }
    case shape::kRectDuct:
        return {width + insulation + second, height + insulation + second};
    case shape::kRack: {
        const double addition = RackAddition();
        return {width + addition, height + addition};
    }
    case shape::kConduit:
        return {kConduitSleeve, kConduitSleeve};
    default:
        return {};
    }
}

double SleeveBottomLevel(int shapeKind, int levelMode, double centreHeight, double height,
                         double sleeveSizeY)
{
    switch (shapeKind) {
    case shape::kPipe:
    case shape::kRoundDuct:
        // Round shapes return the centre height itself, with nothing taken off for the radius or
        // the sleeve.
        return centreHeight;
    case shape::kRectDuct:
        if (levelMode == level::kVertical)
            return centreHeight - (sleeveSizeY - height) / 2.0;
        // Centre 3000, duct height 400 and sleeve height 500 give 3000 - 200 - 50 = 2750. The
        // vertical case starts from the underside, so 2800 - 50 gives the same 2750.
        return centreHeight - height / 2.0 - (sleeveSizeY - height) / 2.0;
    case shape::kRack:
        // Only half the addition is taken off, not half the rack's height: 3000 with an addition
        // of 50 gives 2975.
        return centreHeight - RackAddition() / 2.0;
    case shape::kConduit:
        return centreHeight - kConduitBelow;
    default:
        return 0.0;
    }
}

}  // namespace kxta
