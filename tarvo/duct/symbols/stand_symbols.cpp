// Stand duct, riser tee and stand elbow symbols.
#include "tarvo/duct/symbols/stand_symbols.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::symbols;

// Fills an open block record with the plan symbol of a duct that leaves the plan vertically. The
// two stand duct routines share one outline builder with fixed properties and add two connection
// points at the origin. The riser tee and the stand elbow first settle where each arm starts, at
// the origin or at the edge of the mark, then append arms, ticks and connection points. Symbol
// length and size texts are read from shared engine values at the time of the call.
constexpr int kStandColour = 1;

// The stand duct's own properties: red on the stand-duct layer, line weight 0.00 mm.
void SetStandProperties(host::Entity& entity)
{
    (void)entity.SetColorIndex(kStandColour);
    (void)entity.SetLayer(STANDPIPE_LAYER);
    (void)entity.SetLineWeight(host::LineWeight::W000);
}

// The outline pieces of a stand duct: four lines top, left, bottom, right through the corners
// top left, top right, bottom left, bottom right, or one circle.
std::vector<std::unique_ptr<host::Entity>> StandOutline(int shape,
                                                        const std::array<Point3d, 4>& corners,
                                                        double radius)
{
    // Builds new entities on each call and hands them to the caller, which lets one outline be
    // appended twice with different properties.
    std::vector<std::unique_ptr<host::Entity>> pieces;
    if (shape != 0) {
        const auto& [tl, tr, bl, br] = corners;
        for (const auto& [from, to] : {std::pair{tl, tr}, std::pair{tl, bl}, std::pair{bl, br},
                                       std::pair{br, tr}})
            pieces.push_back(std::make_unique<host::Line>(from, to));
    } else {
        pieces.push_back(
            std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, radius));
    }
    return pieces;
}

void AppendStandOutline(host::BlockRecord& record, int shape,
                        const std::array<Point3d, 4>& corners, double radius)
{
    for (auto& piece : StandOutline(shape, corners, radius)) {
        // Properties go on before the append, as the piece is moved away there and cannot be used
        // here afterwards.
        SetStandProperties(*piece);
        AppendPlain(record, std::move(piece));
    }
}

// The two connection points of a stand duct, both at the origin, line weight 0.00 mm.
void AppendStandConnectPoints(host::BlockRecord& record)
{
    for (int i = 0; i < 2; ++i) {
        auto point = std::make_unique<host::PointEntity>(Point3d());
        (void)point->SetLayer(KXCONECT_LAYER);
        (void)point->SetLineWeight(host::LineWeight::W000);
        AppendPlain(record, std::move(point));
    }
}


}  // namespace

int DuctCore_DrawStandSymbol(host::BlockRecord& record, int shape, int /*unused*/, double armDeg,
                             Point3d& first, Point3d& second)
{
    (void)record.SetOrigin(Point3d());
    // armDeg turns only the square; the circle is built from the radius and ignores the corners.
    AppendStandOutline(record, shape, TurnedCorners(kHalfSquare, kHalfSquare, armDeg),
                       kRoundRadius);
    AppendStandConnectPoints(record);
    first = second = Point3d();
    return 0;
}

int DuctCore_DrawStandShape(host::BlockRecord& record, int shape, int /*unused*/,
                            double /*unusedValue*/, Point3d& first, Point3d& second)
{
    (void)record.SetOrigin(Point3d());
    const auto& texts = tarvo::duct::DuctEngine().sizeTexts;
    // The sizes are held as texts and converted on each call. Width 400 and height 200 give
    // corners at x = ±100 and y = ±200; the round outline depends on the diameter alone.
    const double width = host::WtoF(texts.width);
    const double height = host::WtoF(texts.height);
    const double radius = host::WtoF(texts.diameter) / 2.0;
    // The height runs along x, the width along y; the maker turns the reference.
    const auto corners = TurnedCorners(height / 2.0, width / 2.0, 0.0);
    AppendStandOutline(record, shape, corners, radius);
    if (SectionOutlineFlag() != 0) {
        // The outline is built again because the first pieces were moved away; the copy lies
        // exactly on top of them.
        for (auto& piece : StandOutline(shape, corners, radius))
            AppendByBlock(record, std::move(piece));
    }
    AppendStandConnectPoints(record);
    first = second = Point3d();
    return 0;
}

int DuctCore_DrawRiserTeeSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                                int whisker, int upDown, double arm1Deg, double arm2Deg,
                                double arm3Deg)
{
    const double length = DuctCore_GetSymbolLength();
    const Point3d end1 = TurnedPoint(length, 0.0, arm1Deg);
    const Point3d end2 = TurnedPoint(length, 0.0, arm2Deg);
    // Both starts default to the origin and stay there when upDown is set, so those arms run out
    // from the centre of the mark.
    Point3d start1;
    Point3d start2;
    if (shape != 0 && upDown != 0) {
        AppendThroughSquare(record, arm1Deg);
    } else if (shape != 0) {
        // The square only limits the arms here and is not drawn: each arm starts where the line
        // from the origin to its end crosses a side. This is the one case that reads arm3Deg.
        const auto [tl, tr, bl, br] = TurnedCorners(kHalfSquare, kHalfSquare, arm3Deg);
        DuctCore_IntersectLineWithQuad(start1, Point3d(), tl, tr, bl, br, Point3d(), end1);
        DuctCore_IntersectLineWithQuad(start2, Point3d(), tl, tr, bl, br, Point3d(), end2);
    } else if (upDown != 0) {
        // Each arc spans 120 degrees. With arms at 0 and 180 they run from 30 to 150 and from 210
        // to 330, leaving a 60-degree gap around each arm.
        AppendArc(record, Point3d(), kRoundRadius, FoldAngle(arm1Deg + 30.0),
                  FoldAngle(arm1Deg + 150.0));
        AppendArc(record, Point3d(), kRoundRadius, FoldAngle(arm2Deg + 30.0),
                  FoldAngle(arm2Deg + 150.0));
    } else {
        start1 = TurnedPoint(kRoundRadius, 0.0, arm1Deg);
        start2 = TurnedPoint(kRoundRadius, 0.0, arm2Deg);
    }
    AppendByBlockSegment(record, start1, end1);
    AppendByBlockSegment(record, start2, end2);
    AppendEndTick(record, whisker, arm1Deg, end1);
    AppendEndTick(record, whisker, arm2Deg, end2);
    AppendConnectPoint(record, end1);
    AppendConnectPoint(record, end2);
    AppendConnectPoint(record, Point3d());
    return 0;
}

int DuctCore_DrawLevelSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int whisker, int downward, double directionDeg, Point3d& first,
                             Point3d& second)
{
    const Point3d armEnd = TurnedPoint(DuctCore_GetSymbolLength(), 0.0, directionDeg);
    Point3d armStart;
    if (shape != 0) {
        AppendSquareMark(record, downward == 0, directionDeg);
        // A closed mark keeps its inside free, so the arm starts at the side, 100 from the origin;
        // with an open mark it starts at the origin.
        if (downward != 0)
            armStart = TurnedPoint(kHalfSquare, 0.0, directionDeg);
    } else if (downward != 0) {
        AppendCircle(record, Point3d(), kRoundRadius);
        armStart = TurnedPoint(kRoundRadius, 0.0, directionDeg);
    } else {
        // The arc covers 300 degrees and leaves 30 free on either side of the arm: for direction
        // 90 it runs from 120 round to 420, folded to 60.
        AppendArc(record, Point3d(), kRoundRadius, FoldAngle(directionDeg + 30.0),
                  FoldAngle(directionDeg + 330.0));
    }
    AppendByBlockSegment(record, armStart, armEnd);
    FinishSingleLeg(record, whisker, directionDeg, armEnd, first, second);
    return 0;
}

// shape is only a flag here, so any non-zero value is passed on as the rectangular code the drop
// symbol takes.
int DuctCore_DrawInclineDownSymbol(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, double directionDeg)
{
    // The same arm, band, tick and points as the drop symbol.
    return DuctCore_DrawDropSymbol(record, shape != 0 ? kDuctShapeRectangular : 0, branchForm,
                                   whisker, directionDeg);
}
