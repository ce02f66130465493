// The fitting edge and the corner assemblies of the flexible-duct route preview.
#include "tarvo/flexduct/symbols/flex_corner_sets.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"

#include <cmath>
#include <utility>

namespace {

using host::Point3d;

constexpr wchar_t kCornerEdgeHatch[] = L"ANSI31";
constexpr int kCornerListElbow = 0;
constexpr int kCornerListSecond = 1;
constexpr int kCornerListLast = 3;
constexpr int kCornerHopperRR = 1;
constexpr int kCornerHopperHI = 3;
constexpr int kCornerHopperPlain = 0;
constexpr double kCornerJointStep = 15.0;
// The hand-drawn fitting lengths the edge is counted from.
constexpr double kCornerHopperLength = 138.564064606;
constexpr double kCornerTransitionLength = 200.0;

double CornerEdgeWidth(int rect, int sizeSide)
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    if (rect == 0)
        return sizeSide == 1 ? state.shown.diameter : state.current.diameter;
    switch (sizeSide) {
        case 1:
            return state.shown.width;
        case 2:
            return state.current.height;
        case 3:
            return state.shown.height;
        default:
            return state.current.width;
    }
}

Point3d CornerEdgeEnd(const Point3d& base, double length, double directionDeg, double& endX,
                      double& endY, Point3d& start, Point3d& finish, Point3d& end)
{
    double x = 0.0, y = 0.0;
    RootComn_PointRotation(base.x, base.y, length, directionDeg, x, y);
    const Point3d c(x, y, 0.0);
    endX = x;
    endY = y;
    start = base;
    finish = c;
    end = c;
    return c;
}

void HatchCornerEdge(const host::Line& line, const Point3d& hatchStart, const Point3d& c,
                     host::Entity* piece, int rect, int sizeSide)
{
    Point3d centreA = hatchStart;
    Point3d centreB = c;
    (void)DuctCore_HatchDuctPiece(&line, centreA, centreB,
                                  dynamic_cast<host::BlockReference*>(piece),
                                  CornerEdgeWidth(rect, sizeSide), 1, rect != 0 ? 1 : 0, 0, 0,
                                  nullptr, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, 0, kCornerEdgeHatch, nullptr, 0, 0.0, 0.0);
}

double CornerDirection(const Point3d& from, const Point3d& to)
{
    return RootComn_Get2PointAngle(to, from);
}

double CornerDistance(const Point3d& a, const Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

void SetCornerList(int kind)
{
    tarvo::duct::flex::KDuctEngine().routeAttrKind = kind;
}

enum class CornerLast { HopperHI, Hopper, Offset, Transition };

double CornerProbedLength(CornerLast last, int rect, int value)
{
    double length = 0.0;
    switch (last) {
        case CornerLast::Offset:
            (void)KDuctCore_CalcOffsetLength(rect, value, length);
            return length;
        case CornerLast::Transition:
            return KDuctCore_CalcSquareCircleLength(rect, 0);
        default:
            (void)KDuctCore_ProbeReducerLength(rect, 0, length);
            return length;
    }
}

// 0 when the two legs run straight on or straight back, else 1.
int OffsetLastValue(double d1, double d2)
{
    const double difference =
        std::fabs(KXComn_AngleAptitude(d1) - KXComn_AngleAptitude(d2));
    return difference == 0.0 || difference == 180.0 ? 0 : 1;
}

int MakeCornerThen(CornerLast last, KDuctCornerThenPieces& out, double& outLength,
                   KDuctCornerThenPoints& points, int rect, int forked, int whisker,
                   int useShapeProgram, int variant, int value, std::wstring* elbowText,
                   std::wstring* fittingText)
{
    out = {};
    outLength = 0.0;
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const Point3d corner = points.corner;
    const double d1 = CornerDirection(corner, points.previous);
    const double d2 = CornerDirection(corner, points.next);
    // The transition's elbow and edge have the shape of its other end.
    const int pieceRect = last == CornerLast::Transition ? (rect != 0 ? 0 : 1) : rect;

    SetCornerList(kCornerListElbow);
    (void)KDuctCore_MakeElbowSymbol(out.elbow, pieceRect, forked, whisker, corner, d1, d2,
                                    points.c1, points.c2, useShapeProgram, variant);
    if (elbowText != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, d1, d2, elbowText, variant);

    Point3d edgeStart;
    double length = 0.0;
    if (useShapeProgram == 0) {
        RootComn_PointRotation2(corner, state.symbolScale * state.symbolLength, d2, edgeStart);
        const double k =
            last == CornerLast::Transition ? kCornerTransitionLength : kCornerHopperLength;
        length = state.symbolScale * k / 2.0 + state.symbolScale * 100.0;
    } else {
        RootComn_PointRotation2(corner, CornerDistance(corner, points.c2), d2, edgeStart);
        length = CornerProbedLength(last, rect, value) / 2.0 + 100.0;
    }
    edgeStart.z = 0.0;
    double endX = 0.0, endY = 0.0;
    Point3d b;
    (void)KDuctCore_DrawFittingEdge(out.edge, out.edgeLine, pieceRect, useShapeProgram, endX, endY,
                                    length, d2, corner, points.edgeStart, points.edgeEnd,
                                    edgeStart, b, last == CornerLast::Offset ? 1 : 0);
    if (last == CornerLast::Transition)
        points.corner = b;

    SetCornerList(kCornerListLast);
    Point3d f1, f2;
    switch (last) {
        case CornerLast::HopperHI:
        case CornerLast::Hopper:
            (void)KDuctCore_MakeHopperSymbol(
                out.fitting, rect, forked, whisker, value, b, d2, f1, f2, useShapeProgram, 0, 0,
                last == CornerLast::HopperHI ? kCornerHopperHI : kCornerHopperPlain);
            if (fittingText != nullptr)
                (void)KDuctCore_GetReducerTableName(rect, fittingText);
            break;
        case CornerLast::Offset:
            (void)KDuctCore_MakeOffsetSymbol(out.fitting, rect, forked, whisker, value, b, d2, f1,
                                             f2, useShapeProgram, 0, OffsetLastValue(d1, d2));
            if (fittingText != nullptr)
                (void)KDuctCore_GetSShapeTableName(rect, fittingText);
            break;
        case CornerLast::Transition:
            (void)KDuctCore_MakeTransitionSymbol(out.fitting, rect, forked, whisker, value, b, d2,
                                                 f1, f2, useShapeProgram, 0, 0, 0);
            if (fittingText != nullptr)
                (void)KDuctCore_GetShapeTransitionTableName(rect, fittingText);
            break;
    }
    return 0;
}

}  // namespace

int KDuctCore_DrawFittingEdge(std::unique_ptr<host::Entity>& piece,
                              std::unique_ptr<host::Entity>& edgeLine, int rect, int hatch,
                              double& endX, double& endY, double length, double directionDeg,
                              const Point3d& hatchStart, Point3d& start, Point3d& finish,
                              const Point3d& base, Point3d& end, int sizeSide)
{
    const Point3d c = CornerEdgeEnd(base, length, directionDeg, endX, endY, start, finish, end);
    std::unique_ptr<host::BlockReference> made;
    if (hatch == 0) {
        if (KDuctCore_MakeStraightPieceBlock(made, base, c) == 0)
            piece = std::move(made);
        return 0;
    }
    auto line = std::make_unique<host::Line>(base, c);
    if (KDuctCore_CreatePieceBlock(made) == 0)
        piece = std::move(made);
    HatchCornerEdge(*line, hatchStart, c, piece.get(), rect, sizeSide);
    edgeLine = std::move(line);
    return 0;
}

int KDuctCore_DrawFittingEdge(host::Entity* piece, host::Entity*& edgeLine, int rect, int hatch,
                              double& endX, double& endY, double length, double directionDeg,
                              const Point3d& hatchStart, Point3d& start, Point3d& finish,
                              const Point3d& base, Point3d& end, int sizeSide)
{
    const Point3d c = CornerEdgeEnd(base, length, directionDeg, endX, endY, start, finish, end);
    if (hatch == 0) {
        (void)KDuctCore_StretchStraightBlock(piece, base, c);
        return 0;
    }
    const host::Line line(base, c);
    HatchCornerEdge(line, hatchStart, c, piece, rect, sizeSide);
    if (auto* existing = dynamic_cast<host::Line*>(edgeLine)) {
        (void)existing->SetStart(base);
        (void)existing->SetEnd(c);
    }
    edgeLine = nullptr;
    return 0;
}

int KDuctCore_MakeCornerSymbols(std::unique_ptr<host::BlockReference>& elbow,
                                std::unique_ptr<host::BlockReference>& second, int rect, int forked,
                                int whisker, const Point3d& previous, const Point3d& corner,
                                const Point3d& next, Point3d& c1, Point3d& c2, int useShapeProgram,
                                int variant, std::wstring* elbowText, std::wstring* secondText)
{
    const double d1 = KxComn_C4O5I(CornerDirection(corner, previous));
    const double d2 = KxComn_C4O5I(CornerDirection(corner, next));
    SetCornerList(kCornerListElbow);
    (void)KDuctCore_MakeElbowSymbol(elbow, rect, forked, whisker, corner, d1, d2, c1, c2,
                                    useShapeProgram, variant);
    if (elbowText != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, d1, d2, elbowText, variant);
    Point3d q, s1, s2;
    SetCornerList(kCornerListSecond);
    if (rect == 0) {
        RootComn_PointRotation2(corner, kCornerJointStep, d2, q);
        (void)KDuctCore_MakeRouteJointSymbol(second, 0, forked, whisker, q, d2, s1, s2,
                                             useShapeProgram, variant);
        if (secondText != nullptr)
            (void)KDuctCore_GetRouteJointTableName(rect, secondText);
    } else {
        RootComn_PointRotation2(corner, CornerDistance(corner, next), d2, q);
        (void)KDuctCore_MakeHopperSymbol(second, rect, forked, whisker, 0, q, d2, s1, s2,
                                         useShapeProgram, 0, 0, kCornerHopperRR);
        if (secondText != nullptr)
            (void)KDuctCore_GetReducerTableName(rect, secondText);
    }
    return 0;
}

int KDuctCore_MakeCornerThenHopperHI(KDuctCornerThenPieces& out, double& outLength,
                                     KDuctCornerThenPoints& points, int rect, int forked,
                                     int whisker, int useShapeProgram, int variant, int smallerEnd,
                                     std::wstring* elbowText, std::wstring* fittingText)
{
    return MakeCornerThen(CornerLast::HopperHI, out, outLength, points, rect, forked, whisker,
                          useShapeProgram, variant, smallerEnd, elbowText, fittingText);
}

int KDuctCore_MakeCornerThenHopper(KDuctCornerThenPieces& out, double& outLength,
                                   KDuctCornerThenPoints& points, int rect, int forked, int whisker,
                                   int useShapeProgram, int variant, int smallerEnd,
                                   std::wstring* elbowText, std::wstring* fittingText)
{
    return MakeCornerThen(CornerLast::Hopper, out, outLength, points, rect, forked, whisker,
                          useShapeProgram, variant, smallerEnd, elbowText, fittingText);
}

int KDuctCore_MakeCornerThenOffset(KDuctCornerThenPieces& out, double& outLength,
                                   KDuctCornerThenPoints& points, int rect, int forked, int whisker,
                                   int useShapeProgram, int variant, int sideValue,
                                   std::wstring* elbowText, std::wstring* fittingText)
{
    return MakeCornerThen(CornerLast::Offset, out, outLength, points, rect, forked, whisker,
                          useShapeProgram, variant, sideValue, elbowText, fittingText);
}

int KDuctCore_MakeCornerThenTransition(KDuctCornerThenPieces& out, double& outLength,
                                       KDuctCornerThenPoints& points, int rect, int forked,
                                       int whisker, int useShapeProgram, int variant, int kind,
                                       std::wstring* elbowText, std::wstring* fittingText)
{
    return MakeCornerThen(CornerLast::Transition, out, outLength, points, rect, forked, whisker,
                          useShapeProgram, variant, kind, elbowText, fittingText);
}
