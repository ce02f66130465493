// Opening the outline of single-placed stand symbols toward their leaving duct, and the
// symbol's 単線空角度 item.
#include "tarvo/duct/fitting/single_placement.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/symbols/symbol_crossings.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using tarvo::duct::symbols::FoldAngle;
using tarvo::duct::symbols::Toward;

constexpr int kSinglePlacedStandKind = 5;
// Half the width of the leaving duct's band in a circle (a gap of 80); in a square it is the
// symbols' leg opening (a gap of 100).
constexpr double kRoundBandHalf = 40.0;
// The band reaches twice the duct's size; below the floor it takes the default reach.
constexpr double kRoundBandFloor = 80.0;
constexpr double kRoundBandDefault = 160.0;
constexpr double kSquareBandFloor = 200.0;
constexpr double kSquareBandDefault = 400.0;

// The two edges of the band, each from its start beside the block origin to its far end, in
// the block's coordinates.
struct LeavingBand {
    std::array<Point3d, 2> left;
    std::array<Point3d, 2> right;
};

LeavingBand LeavingBandAlong(double localDeg, double halfWidth, double length)
{
    LeavingBand band;
    band.left[0] = Toward(Point3d(), localDeg + 90.0, halfWidth);
    band.left[1] = Toward(band.left[0], localDeg, length);
    band.right[0] = Toward(Point3d(), localDeg + 270.0, halfWidth);
    band.right[1] = Toward(band.right[0], localDeg, length);
    return band;
}

// The whole-degree direction of a line, folded into 0 to below 360.
int OutlineLineDirection(const host::Line& line)
{
    const double deg =
        host::RadToDeg(std::atan2(line.End().y - line.Start().y, line.End().x - line.Start().x));
    return static_cast<int>(KxComn_C4O5I(KXComn_AngleAptitude(deg))) % 360;
}

bool IsAcrossDirection(int directionDeg)
{
    return directionDeg == 0 || directionDeg == 180;
}

bool IsUpDirection(int directionDeg)
{
    return directionDeg == 90 || directionDeg == 270;
}

// The outline's lines on the reference's layer in block order, horizontal or vertical ones.
std::vector<host::ObjectId> StandSquareLines(const host::BlockRecord& block,
                                             const std::wstring& layer)
{
    std::vector<host::ObjectId> lines;
    for (const host::ObjectId id : block.EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !host::EqualCaseless(line->Layer(), layer))
            continue;
        const int direction = OutlineLineDirection(*line);
        if (IsAcrossDirection(direction) || IsUpDirection(direction))
            lines.push_back(id);
    }
    return lines;
}

// The box the square's lines bound: horizontal lines give its x extent, vertical ones its y
// extent. Corners in edge order: top left, top right, bottom right, bottom left.
std::optional<std::array<Point3d, 4>> StandSquareBox(const std::vector<host::ObjectId>& lines)
{
    std::optional<std::pair<double, double>> xs;
    std::optional<std::pair<double, double>> ys;
    const auto widen = [](std::optional<std::pair<double, double>>& range, double a, double b) {
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        range = range ? std::pair{std::min(range->first, low), std::max(range->second, high)}
                      : std::pair{low, high};
    };
    for (const host::ObjectId id : lines) {
        auto line = host::OpenForRead<host::Line>(id);
        if (IsAcrossDirection(OutlineLineDirection(*line)))
            widen(xs, line->Start().x, line->End().x);
        else
            widen(ys, line->Start().y, line->End().y);
    }
    if (!xs || !ys)
        return std::nullopt;
    return std::array{Point3d(xs->first, ys->second, 0.0), Point3d(xs->second, ys->second, 0.0),
                      Point3d(xs->second, ys->first, 0.0), Point3d(xs->first, ys->first, 0.0)};
}

// The piece of the crossed edge beyond the band, as the outline's own entities are drawn.
void AppendStandOutlinePiece(host::BlockRecord& block, std::unique_ptr<host::Entity> piece,
                             const std::wstring& layer)
{
    (void)piece->SetLayer(layer);
    tarvo::duct::AppendByBlock(block, std::move(piece));
}

int OpenStandSquare(host::BlockRecord& block, const std::wstring& layer, const LeavingBand& band)
{
    const std::vector<host::ObjectId> lines = StandSquareLines(block, layer);
    const auto box = StandSquareBox(lines);
    if (!box)
        return -1;
    const auto& [tl, tr, br, bl] = *box;
    int leftEdge = -1;
    int rightEdge = -1;
    Point3d leftCrossing;
    Point3d rightCrossing;
    DuctCore_IntersectQuadEdges(band.left[0], band.left[1], tl, tr, br, bl, leftEdge, leftCrossing);
    DuctCore_IntersectQuadEdges(band.right[0], band.right[1], tl, tr, br, bl, rightEdge,
                                rightCrossing);
    // A band pointing at a corner would cut two sides; one that reaches no side, or a side no
    // line of the outline draws, cuts nothing.
    if (leftEdge != rightEdge || leftEdge < 0 || static_cast<std::size_t>(leftEdge) >= lines.size())
        return -1;

    // The first four lines become the box's edges again, so an earlier gap closes; the crossed
    // edge stops where the band's left side meets it.
    Point3d crossedEnd;
    for (std::size_t i = 0; i < lines.size() && i < box->size(); ++i) {
        auto line = host::OpenForWrite<host::Line>(lines[i]);
        if (!line)
            continue;
        const Point3d& from = (*box)[i];
        const Point3d& to = (*box)[(i + 1) % box->size()];
        (void)line->SetStart(from);
        if (static_cast<int>(i) == leftEdge) {
            (void)line->SetEnd(leftCrossing);
            crossedEnd = to;
        } else {
            (void)line->SetEnd(to);
        }
    }
    AppendStandOutlinePiece(block, std::make_unique<host::Line>(crossedEnd, rightCrossing), layer);
    return 0;
}

int OpenStandCircle(host::BlockRecord& block, const std::wstring& layer, const LeavingBand& band)
{
    std::optional<std::pair<Point3d, double>> outline;
    std::vector<host::ObjectId> curves;
    for (const host::ObjectId id : block.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), layer))
            continue;
        if (const auto* arc = dynamic_cast<const host::Arc*>(&*entity))
            outline = std::pair{arc->Center(), arc->Radius()};
        else if (const auto* circle = dynamic_cast<const host::Circle*>(&*entity))
            outline = std::pair{circle->Center(), circle->Radius()};
        else
            continue;
        curves.push_back(id);
    }
    if (!outline)
        return -1;
    const auto& [centre, radius] = *outline;
    Point3d leftCrossing;
    Point3d rightCrossing;
    if (DuctCore_IntersectCircleFirst(band.left[0], band.left[1], centre, radius, leftCrossing) !=
            0 ||
        DuctCore_IntersectCircleFirst(band.right[0], band.right[1], centre, radius,
                                      rightCrossing) != 0)
        return -1;

    for (const host::ObjectId id : curves) {
        if (auto curve = host::OpenForWrite<host::Entity>(id))
            (void)curve->Erase();
    }
    const auto angleOf = [&](const Point3d& p) {
        return FoldAngle(host::RadToDeg(std::atan2(p.y - centre.y, p.x - centre.x)));
    };
    // Counter-clockwise from the left crossing round to the right one: the opening faces the
    // direction.
    AppendStandOutlinePiece(block,
                            std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                                        host::DegToRad(angleOf(leftCrossing)),
                                                        host::DegToRad(angleOf(rightCrossing))),
                            layer);
    return 0;
}

double StandAttrNumber(host::ObjectId id, const wchar_t* attributeId)
{
    return host::WtoF(CAttributeData().GetValueAttID(id, attributeId));
}

// How far the band reaches: twice the duct's size, but at least the symbol's own reach.
double LeavingBandLength(host::ObjectId symbol, bool round)
{
    if (round) {
        const double length = 2.0 * StandAttrNumber(symbol, kxcomn::kDiameterId);
        return length < kRoundBandFloor ? kRoundBandDefault : length;
    }
    const double length =
        2.0 * std::max(StandAttrNumber(symbol, kxcomn::kWidthId), StandAttrNumber(symbol, L"S122"));
    return length < kSquareBandFloor ? kSquareBandDefault : length;
}

bool IsSinglePlacedStand(host::ObjectId symbol)
{
    if (DuctCore_GetPartKindDetail(symbol) != kSinglePlacedStandKind)
        return false;
    std::wstring value;
    if (DuctCore_GetPartParaValue(symbol, tarvo::LoadText(tarvo::res::kSinglePlacedKey), value) !=
            0 ||
        host::WtoI(value) == 0)
        return false;
    return DuctCore_GetLinkKind(symbol) == 0;
}

}  // namespace

void DuctCore_UpdateSinglePlacement(host::ObjectId symbol, double directionDeg)
{
    if (!IsSinglePlacedStand(symbol))
        return;
    const bool round = DuctCore_IsRoundShape(symbol) != 0;
    const double bandLength = LeavingBandLength(symbol, round);
    {
        auto reference = host::OpenForWrite<host::Entity>(symbol);
        if (!reference)
            return;
        (void)DuctCore_OpenSinglePlacedSymbol(*reference, directionDeg, bandLength, round ? 0 : 1);
    }
    (void)RuleComn_blockRefresh(symbol);
    PipeComn_UpdateDisplay();
}

int DuctCore_OpenSinglePlacedSymbol(host::DbObject& object, double directionDeg, double bandLength,
                                    int rectangular)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(&object);
    if (reference == nullptr)
        return -1;
    const std::wstring layer = reference->Layer();
    const double localDeg =
        KXComn_AngleAptitude(KXComn_AngleAptitude(directionDeg) -
                             KXComn_AngleAptitude(host::RadToDeg(reference->RotationRad())));
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    const LeavingBand band = LeavingBandAlong(
        localDeg, rectangular != 0 ? tarvo::duct::symbols::kGapHalf : kRoundBandHalf, bandLength);
    return rectangular != 0 ? OpenStandSquare(*block, layer, band)
                            : OpenStandCircle(*block, layer, band);
}

void DuctCore_SetSingleLineAngle(host::ObjectId id, double angleDeg)
{
    const std::wstring key = L"単線空角度:";
    const std::wstring item = host::Format(L"%s%f", key, angleDeg);
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(id, list))
        return;
    const auto contains = [&](const std::wstring& part) {
        return std::find_if(list.begin(), list.end(), [&](const std::wstring& element) {
            return element.find(part) != std::wstring::npos;
        });
    };
    if (auto held = contains(key); held != list.end()) {
        *held = item;
    } else if (auto single = contains(L"単線角度:0.000000"); single != list.end()) {
        list.insert(single + 1, item);
    } else {
        return;
    }
    (void)tarvo::duct::StoreDuctParaRecord(id, list);
}
