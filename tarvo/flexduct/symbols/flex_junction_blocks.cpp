// Plan symbol blocks of the flexible-duct stand, X/Y elbow, tee and cross, and their front-ends.
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/flexduct/params/flex_para_writers.h"
#include "tarvo/flexduct/symbols/flex_45_drawings.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_level_fillers.h"
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/scale3d.h"

#include <array>
#include <span>
#include <string_view>

namespace {

using host::Point3d;
using tarvo::duct::symbols::MakeSymbolBlock;
using tarvo::duct::symbols::SymbolBlockRequest;

// Builds block references for the flexible duct's stand, elbow, tee and cross, and turns leg
// points into the angles they need. The makers share one path: a request with prefix, insertion
// and connection-point addresses goes to MakeSymbolBlock with a callback that draws the content,
// writes the duct parameters and returns the rotation. The front-ends measure directions from the
// centre to the legs, call a maker, then look up a table name if the caller gave a string. Engine
// state is shared: the stand reads its symbol scale, and the junction front-end reads its whisker
// flag and sets its list kind.
constexpr int kJunctionListEmptied = 0;
constexpr int kStandListPlaced = 1;
constexpr int kDirectRectangularTee = 2;

// The span does not own the pointers behind it. The array a maker passes here must therefore stay
// alive until MakeSymbolBlock has returned, which is why the makers keep it in a local variable.
SymbolBlockRequest JunctionRequest(std::wstring_view prefix, const Point3d& insertion,
                                   std::span<Point3d* const> ends)
{
    SymbolBlockRequest request;
    request.prefix = prefix;
    request.insertion = insertion;
    request.wholeDegreeRotation = true;
    request.armEnds = ends;
    return request;
}

std::wstring_view JunctionTeePrefix(int teeKind)
{
    // Kinds other than 0 and 1 all end at RBTH, so kind 2 and an unexpected value such as -1 get
    // the same prefix.
    return teeKind == 0 ? L"RBT" : teeKind == 1 ? L"RBTD" : L"RBTH";
}

// The direction from the centre to the point, in degrees.
double JunctionLegDirection(const Point3d& centre, const Point3d& leg)
{
    // The helper takes the target point first, hence the swapped order. Exchanging the arguments
    // would turn the legs by half a turn.
    return RootComn_Get2PointAngle(leg, centre);
}

}  // namespace

int KDuctCore_MakeSymbolBlock(std::unique_ptr<host::BlockReference>& out, int kind, int rect,
                              int direct, int material, double real1, double real2, double real3,
                              const Point3d& insertion)
{
    // Built into a local first, so that a failure leaves the caller's reference untouched and the
    // scaling below is done before the hand-over.
    std::unique_ptr<host::BlockReference> made;
    const int result = MakeSymbolBlock(
        made, JunctionRequest(L"RBS", insertion, {}), [&](host::BlockRecord& block) {
            // The request carries no arm ends for the stand, so these two points serve the drawing
            // call and are dropped afterwards.
            Point3d c1;
            Point3d c2;
            if (kind == 1)
                (void)KDuctCore_DrawStandSymbolOfPart(block, rect, c1, c2);
            else
                (void)KDuctCore_DrawStandSymbol(block, rect, real1, c1, c2);
            (void)KDuctCore_WriteStandDuctPara(rect, direct, material, real1, real2, real3, 0.0,
                                               0.0, kStandListPlaced);
            return kind == 1 ? real3 : real2;
        });
    if (result != 0)
        return -1;
    // Only the stand at symbol size follows the engine's symbol scale.
    const double scale = tarvo::duct::flex::KDuctEngine().symbolScale;
    // A scale of 0 would collapse the symbol to a point; the reference then keeps the scale it was
    // made with.
    if (kind != 1 && scale != 0.0)
        (void)made->SetScaleFactors(host::Scale3d(scale, scale, scale));
    out = std::move(made);
    return 0;
}

int KDuctCore_MakeXYElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                int whisker, int upDown, int swingNo, const Point3d& insertion,
                                double d1, double d2, Point3d& c1, Point3d& c2, int useShapeProgram,
                                int material)
{
    // Addresses of the caller's own points: the content callback fills c1 and c2, and the frame
    // reaches the same two objects through this array.
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result = MakeSymbolBlock(
        made, JunctionRequest(L"RB45L", insertion, ends), [&](host::BlockRecord& block) {
            // The single-line drawing does not receive this variable, so a hand-drawn elbow
            // returns 0 and is not turned. The callback captures by reference and must run before
            // this function returns.
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillXYElbowBlock(block, rect, forked, whisker, upDown, swingNo,
                                                 material, d1, d2, c1, c2, angle);
            else
                (void)KDuctCore_Draw45ElbowSymbol(block, rect, forked, whisker, upDown, swingNo, d1,
                                                  d2, c1, c2);
            (void)KDuctCore_WriteXYElbowPara(block.Id(), rect, forked, whisker, material, upDown,
                                             swingNo, d1, d2, 0.0, 0.0, 0.0, 0,
                                             kJunctionListEmptied);
            return angle;
        });
    if (result != 0)
        return -1;
    // Works on the finished reference, so it has to wait until the result is checked. The
    // hand-drawn elbow keeps the layers its drawing gave it.
    if (useShapeProgram != 0)
        (void)KDuctCore_SetBlockSideLayers(made.get());
    out = std::move(made);
    return 0;
}

int KDuctCore_MakeTeeSymbolBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                 int whisker, const Point3d& insertion, double d1, double d2,
                                 double d3, Point3d& c1, Point3d& c2, Point3d& c3,
                                 int useShapeProgram, int material, int teeKind, int roundBranch,
                                 int armValue)
{
    const std::array<Point3d*, 3> ends = {&c1, &c2, &c3};
    // Unlike the elbow, the tee hands the caller's pointer straight to the frame and returns the
    // frame's result code unchanged. The tee kind is used here for the prefix alone; the content
    // and the writer do not get it.
    return MakeSymbolBlock(
        out, JunctionRequest(JunctionTeePrefix(teeKind), insertion, ends),
        [&](host::BlockRecord& block) {
            (void)block.SetOrigin(Point3d());
            // Passed to the filler and then to the parameter writer, so the content must be filled
            // before the parameters are written. With the order reversed the writer would record 0
            // for a tee that is turned.
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillTeeBlock(block, rect, forked, whisker, d1, d2, d3, c1, c2, c3,
                                             angle, armValue, forked, material, roundBranch);
            else
                (void)KDuctCore_DrawTeeSingleLine(block, rect, forked, whisker, d1, d2, d3, c1, c2,
                                                  c3, armValue);
            (void)KDuctCore_WriteBranchPara(block.Id(), rect, forked, whisker, material, d1, d2, d3,
                                            0.0, 0.0, 0.0, angle, roundBranch, armValue,
                                            kJunctionListEmptied);
            return angle;
        });
}

int KDuctCore_MakeCrossSymbolBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, const Point3d& insertion, double d1, double d2,
                                   double d3, double d4, Point3d& c1, Point3d& c2, Point3d& c3,
                                   Point3d& c4, int useShapeProgram, int material)
{
    const std::array<Point3d*, 4> ends = {&c1, &c2, &c3, &c4};
    return MakeSymbolBlock(
        out, JunctionRequest(L"RBC", insertion, ends), [&](host::BlockRecord& block) {
            (void)block.SetOrigin(Point3d());
            // As in the tee, the filler has to run before the writer, which stores this angle. In
            // the hand-drawn case both the stored angle and the returned rotation are 0.
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillCrossBlock(block, rect, forked, whisker, d1, d2, d3, d4, c1, c2,
                                               c3, c4, angle, material);
            else
                (void)KDuctCore_DrawCrossSingleLine(block, rect, forked, whisker, d1, d2, d3, d4,
                                                    c1, c2, c3, c4);
            (void)KDuctCore_WriteFourWayPara(block.Id(), rect, forked, whisker, material, d1, d2,
                                             d3, d4, 0.0, 0.0, 0.0, angle, 0.0,
                                             kJunctionListEmptied);
            return angle;
        });
}

int KDuctCore_MakeCornerElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                    int /*unused1*/, int forked, int whisker, int upDown,
                                    int swingNo, int /*unused2*/, const Point3d& corner,
                                    const Point3d& leg1, const Point3d& leg2, Point3d& c1,
                                    Point3d& c2, int useShapeProgram, int material,
                                    std::wstring* label)
{
    // The elbow maker leaves its output alone on failure and its result is dropped below. Emptying
    // the pointer first means a caller can recognise a failure by a null reference, since the
    // return value does not show it.
    out.reset();
    // Adding 0.5 and cutting off the fraction rounds to whole degrees: 44.6 becomes 45.1 and then
    // 45, while 44.4 becomes 44.9 and then 44. This relies on directions that are not negative.
    const double d1 = static_cast<int>(JunctionLegDirection(corner, leg1) + 0.5);
    const double d2 = static_cast<int>(JunctionLegDirection(corner, leg2) + 0.5);
    (void)KDuctCore_MakeXYElbowSymbol(out, rect, forked, whisker, upDown, swingNo, corner, d1, d2,
                                      c1, c2, useShapeProgram, material);
    // The name is looked up from the same rounded directions as the symbol, whether or not the
    // symbol was made.
    if (label != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, d1, d2, label, material);
    return 0;
}

int KDuctCore_MakeJunctionSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                 int /*unused*/, const Point3d& leg1, const Point3d& centre,
                                 const Point3d& leg2, const Point3d& leg3, Point3d& c1, Point3d& c2,
                                 Point3d& c3, int useShapeProgram, int material, int teeKind,
                                 int roundBranch, int armValue, std::wstring* label)
{
    // Rounded once, before use, so that the block and the branch table lookup work with identical
    // whole degrees.
    const double d1 = KxComn_C4O5I(JunctionLegDirection(centre, leg1));
    const double d2 = KxComn_C4O5I(JunctionLegDirection(centre, leg2));
    const double d3 = KxComn_C4O5I(JunctionLegDirection(centre, leg3));
    auto& state = tarvo::duct::flex::KDuctEngine();
    // This changes the shared engine state and is not restored, so the list kind is still 0 after
    // the call.
    state.routeAttrKind = 0;
    // Overrides the caller's kind for both the block prefix and the table name. Rectangular and
    // unforked with kind 0, for example, becomes kind 2 and gets the prefix RBTH.
    if (forked == 0 && rect == 1)
        teeKind = kDirectRectangularTee;
    // The whisker value comes from the engine, not from this function's arguments, so it has to be
    // set there before the call.
    const int result = KDuctCore_MakeTeeSymbolBlock(out, rect, forked, state.whiskerFlag, centre,
                                                    d1, d2, d3, c1, c2, c3, useShapeProgram,
                                                    material, teeKind, roundBranch, armValue);
    // Filled even when the tee failed; a caller must judge success by the result, not by a filled
    // label.
    if (label != nullptr)
        (void)KDuctCore_GetBranchTableName(rect, forked, teeKind, armValue, d1, d2, d3, label);
    return result;
}

int KDuctCore_MakeCrossSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                              int whisker, const Point3d& leg1, const Point3d& centre,
                              const Point3d& leg2, const Point3d& leg3,
                              const Point3d& /*unusedPoint*/, Point3d& c1, Point3d& c2, Point3d& c3,
                              Point3d& c4, int useShapeProgram, int material, std::wstring* label)
{
    // The directions stay fractional here, unlike in the elbow and tee front-ends, so 44.6 degrees
    // reaches the cross as 44.6.
    const double d1 = JunctionLegDirection(centre, leg1);
    const double d2 = JunctionLegDirection(centre, leg2);
    // The fourth direction is derived from this one and no point is measured for it. A d3 of 100
    // gives 190, 270 gives 360 and so 0, and 300 gives 390 and so 30.
    const double d3 = JunctionLegDirection(centre, leg3);
    // The fourth leg is always square to the third.
    const double d4 = d3 + 90.0 >= 360.0 ? d3 + 90.0 - 360.0 : d3 + 90.0;
    const int result =
        KDuctCore_MakeCrossSymbolBlock(out, rect, forked, whisker, centre, d1, d2, d3, d4, c1, c2,
                                       c3, c4, useShapeProgram, material);
    // The cross name depends on the shape alone, so neither the directions nor the result of the
    // block matter to it.
    if (label != nullptr)
        (void)KDuctCore_GetCrossTableName(rect, label);
    return result;
}

int KDuctCore_MakeTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                            int whisker, const Point3d& leg1, const Point3d& centre,
                            const Point3d& leg2, const Point3d& leg3, int linkKind, int material,
                            std::wstring* name)
{
    // The junction needs somewhere to write its connection points. This entry does not return
    // them, so a caller that wants them has to use KDuctCore_MakeJunctionSymbol.
    Point3d c1;
    Point3d c2;
    Point3d c3;
    constexpr int kFromShapeProgram = 1;
    // This is a starting value: the junction still replaces it with kind 2 for a rectangular
    // unforked tee.
    constexpr int kPlainTee = 0;
    return KDuctCore_MakeJunctionSymbol(out, rect, forked, whisker, leg1, centre, leg2, leg3, c1,
                                        c2, c3, kFromShapeProgram, material, kPlainTee, linkKind, 0,
                                        name);
}
