// Shapes of a riser seen from above.
#include "tarvo/duct/plan/stand_duct_shapes.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/stand_outline_points.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct::plan {

namespace {

using host::Point3d;

// The round symbols' mark-line angles the symbol point routine starts from.
constexpr double kRoundMarkStartDeg = 15.0;
// Mirrors the start angle about 0 degrees: 360 - 15 = 345.
constexpr double kRoundMarkEndDeg = 345.0;

// The corners and marks of the square symbol point routine, all starting at the centre.
struct SquareSymbolPoints {
    Point3d tl, tr, bl, br;
    // These feed the hidden outline of the framed symbol; the plain symbol repeats the drawn
    // corners instead.
    Point3d tlCopy, trCopy, blCopy, brCopy;
    // Used in pairs: m1 to m2 is one mark line, m3 to m4 the other.
    Point3d m1, m2, m3, m4;
    // Read for the framed symbol only.
    Point3d outerTl, outerTr, outerBl, outerBr;
};

// Asks the point routine for a symbol centred on the block origin. The routine fills the points
// through references and its return value is dropped, so a point it leaves unwritten stays at the
// centre and its line loses its length.
SquareSymbolPoints SquarePoints(int sizeFlag, int kind, double alongX, double alongY,
                                double angleDeg)
{
    SquareSymbolPoints p;
    (void)DuctCore_CalcSymbolPoints(sizeFlag, kind, alongX, alongY, angleDeg, Point3d(), p.tl, p.tr,
                                    p.bl, p.br, p.tlCopy, p.trCopy, p.blCopy, p.brCopy, p.m1, p.m2,
                                    p.m3, p.m4, p.outerTl, p.outerTr, p.outerBl, p.outerBr);
    return p;
}

// The four sides of a rectangle in the riser symbols' order: top, left, bottom, right.
std::vector<PlanSegment> Sides(const Point3d& tl, const Point3d& tr, const Point3d& bl,
                               const Point3d& br)
{
    // The corners arrive row by row, not in walking order round the rectangle. Swapping bl and br
    // in a call would turn the left and right sides into diagonals.
    return {{tl, tr}, {tl, bl}, {bl, br}, {tr, br}};
}

struct RoundMarks {
    // The radius the routine answers, which can differ from the one it was asked for.
    double radius = 0.0;
    PlanSegment first;
    PlanSegment second;
};

RoundMarks RoundMarkLines(int sizeFlag, int kind, double radiusValue, double angleDeg)
{
    RoundMarks marks;
    double band = 0.0;
    // The routine takes both angles by reference, so it gets local copies of the constants; their
    // values afterwards are not used.
    double startDeg = kRoundMarkStartDeg;
    double endDeg = kRoundMarkEndDeg;
    (void)DuctCore_CalcRoundSymbolPoints(sizeFlag, kind, radiusValue, angleDeg, Point3d(),
                                         marks.radius, band, startDeg, endDeg, marks.first.start,
                                         marks.first.end, marks.second.start, marks.second.end);
    return marks;
}

}  // namespace

StandDuctSizes CurrentStandDuctSizes()
{
    // The texts are read anew on every call, and the caller gets plain numbers that later changes
    // to the engine state do not touch.
    const DuctSizeTexts& texts = DuctEngine().sizeTexts;
    return {host::WtoF(texts.diameter), host::WtoF(texts.width), host::WtoF(texts.height)};
}

PlanSymbolShape StandDuctSectionShape(bool rectangular, const StandDuctSizes& sizes)
{
    PlanSymbolShape shape;
    if (!rectangular) {
        shape.circleRadii = {sizes.diameter / 2.0};
        return shape;
    }
    // Half sizes keep the origin in the middle: width 400 and height 200 give corners from (-200,
    // 100) to (200, -100).
    const double halfX = sizes.width / 2.0;
    const double halfY = sizes.height / 2.0;
    shape.drawnLines = Sides({-halfX, halfY, 0.0}, {halfX, halfY, 0.0}, {-halfX, -halfY, 0.0},
                             {halfX, -halfY, 0.0});
    return shape;
}

PlanSymbolShape StandDuctSymbolShape(bool rectangular, const StandDuctSizes& sizes, int symbolKind,
                                     double angleDeg)
{
    constexpr int kDuctSize = 1;
    PlanSymbolShape shape;
    if (!rectangular) {
        const RoundMarks marks =
            RoundMarkLines(kDuctSize, symbolKind, sizes.diameter / 2.0, angleDeg);
        shape.drawnLines = {marks.first, marks.second};
        // Two equal radii mean two circles, the drawn one first and the hidden one second;
        // dropping one as a duplicate would lose the hidden circle.
        shape.circleRadii = {marks.radius, marks.radius};
        return shape;
    }
    // The symbol lays the height along X and the width along Y, unlike the section.
    const SquareSymbolPoints p =
        SquarePoints(kDuctSize, symbolKind, sizes.height, sizes.width, angleDeg);
    // Outline, frame and marks are appended in this order, giving 4 + 4 + 2 = 10 drawn lines.
    shape.drawnLines = Sides(p.tl, p.tr, p.bl, p.br);
    for (const PlanSegment& side : Sides(p.outerTl, p.outerTr, p.outerBl, p.outerBr))
        shape.drawnLines.push_back(side);
    shape.drawnLines.push_back({p.m1, p.m2});
    shape.drawnLines.push_back({p.m3, p.m4});
    shape.hiddenLines = Sides(p.tlCopy, p.trCopy, p.blCopy, p.brCopy);
    return shape;
}

PlanSymbolShape SimpleStandDuctShape(bool rectangular, double directionDeg)
{
    using symbols::kHalfSquare;
    PlanSymbolShape shape;
    if (!rectangular) {
        shape.circleRadii = {symbols::kRoundRadius};
        return shape;
    }
    // The binding relies on the corners coming back in the order Sides takes them.
    const auto [tl, tr, bl, br] = symbols::TurnedCorners(kHalfSquare, kHalfSquare, directionDeg);
    shape.drawnLines = Sides(tl, tr, bl, br);
    return shape;
}

PlanSymbolShape StandDuctPlainShape(bool rectangular, const StandDuctSizes& sizes, int symbolType,
                                    double angleDeg, bool fixedSize)
{
    constexpr int kPlainForm = 0;
    PlanSymbolShape shape;
    if (!rectangular) {
        // At duct size unless the fixed size is asked; the routine may still answer 80 in the
        // RVM stand style.
        const double radius = fixedSize ? symbols::kRoundRadius : sizes.diameter / 2.0;
        // The size flag and the radius switch together: a diameter of 300 passes flag 1 with
        // radius 150, the fixed size passes flag 0 with radius 80.
        const RoundMarks marks =
            RoundMarkLines(fixedSize ? kPlainForm : 1, symbolType, radius, angleDeg);
        shape.drawnLines = {marks.first, marks.second};
        // Takes the answered radius, not the local one, so that the circles agree with the mark
        // lines computed alongside it.
        shape.circleRadii = {marks.radius, marks.radius};
        return shape;
    }
    // Width goes along X here, the other way round from the framed symbol.
    const SquareSymbolPoints p =
        SquarePoints(kPlainForm, symbolType, sizes.width, sizes.height, angleDeg);
    shape.drawnLines = Sides(p.tl, p.tr, p.bl, p.br);
    shape.drawnLines.push_back({p.m1, p.m2});
    shape.drawnLines.push_back({p.m3, p.m4});
    shape.hiddenLines = Sides(p.tl, p.tr, p.bl, p.br);
    return shape;
}

}  // namespace tarvo::duct::plan
