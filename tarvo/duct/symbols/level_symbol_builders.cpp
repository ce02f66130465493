// The route-end and level-change symbol builders: each chooses its prefix, its geometry for the
// representation and its writer, and leaves the block steps to MakeSymbolBlock.
#include "tarvo/duct/symbols/level_symbol_builders.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/symbols/level_outlines.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <array>

using host::Point3d;
using tarvo::duct::symbols::MakeSymbolBlock;
using tarvo::duct::symbols::SymbolBlockRequest;
using tarvo::duct::symbols::SymbolRequest;

namespace {

// The writers of these builders put each item at its position in the list as it is.
constexpr int kUpdateList = 1;

// Shape 0 decides alone and branchForm is not looked at. For another shape branchForm chooses:
// shape 1 with branchForm 0 gives RBSTH, with branchForm 2 RBSTK.
const wchar_t* RiserPrefix(int shape, int branchForm)
{
    if (shape == 0)
        return L"RBSTR";
    return branchForm != 0 ? L"RBSTK" : L"RBSTH";
}

// The riser of either name: the three points are all brought into drawing coordinates, the
// third as well, since the stand-end preview measures from it.
int MakeRiser(std::unique_ptr<host::BlockReference>& out, const wchar_t* prefix, int shape,
              int branchForm, int whisker, int upDown, double directionDeg,
              const Point3d& insertion, Point3d& first, Point3d& second, Point3d& third,
              int doubleLine, int material, int riserOption)
{
    // These are pointers to the caller's points. The drawing call inside the callback writes block
    // coordinates through the references, and MakeSymbolBlock then works on the same points
    // through the array.
    const std::array points{&first, &second, &third};
    // Scaling is asked for in single-line drawing alone. The double-line outline is already true
    // size, and scaling it would falsify the duct's dimensions.
    return MakeSymbolBlock(
        out, SymbolRequest(prefix, insertion, doubleLine == 0, points),
        [&](host::BlockRecord& record) {
            // Stays 0 in single-line drawing; the outline overwrites it with its rotation. The
            // results of the drawing and writing calls are dropped, so a failure in either does
            // not stop the block, and the caller sees MakeSymbolBlock's result.
            double angleDeg = 0.0;
            if (doubleLine == 0)
                (void)DuctCore_DrawRiserSymbol(record, shape, branchForm, whisker, upDown,
                                               directionDeg, first, second, third);
            else
                (void)DuctCore_DrawRiserFitting(record, shape, branchForm, whisker, material,
                                                upDown, 0.0, directionDeg, first, second, third,
                                                angleDeg, riserOption);
            (void)DuctCore_WriteTeePara(record.Id(), shape, branchForm, whisker, material, upDown,
                                        0.0, directionDeg, 0.0, 0.0, 0.0, angleDeg, riserOption,
                                        kUpdateList);
            // The outline's rotation reaches the written parameters through angleDeg, while
            // MakeSymbolBlock is handed 0.0 in both representations.
            return 0.0;
        });
}

}  // namespace

// The prefix follows the shape and branch form; everything else is shared with the variant below.
// The unnamed int is ignored.
int DuctCore_MakeRiserSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                             int branchForm, int whisker, int upDown, double directionDeg,
                             const Point3d& insertion, Point3d& first, Point3d& second,
                             Point3d& third, int doubleLine, int material, int riserOption)
{
    return MakeRiser(out, RiserPrefix(shape, branchForm), shape, branchForm, whisker, upDown,
                     directionDeg, insertion, first, second, third, doubleLine, material,
                     riserOption);
}

// Differs from the builder above in two points: the prefix is fixed whatever the shape and branch
// form, and the insertion is built from x and y with a height of 0.
int DuctCore_MakeRiserSymbolN(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                              int branchForm, int whisker, int upDown, double directionDeg,
                              double x, double y, Point3d& first, Point3d& second, Point3d& third,
                              int doubleLine, int material, int riserOption)
{
    return MakeRiser(out, L"RBSTN", shape, branchForm, whisker, upDown, directionDeg,
                     Point3d(x, y, 0.0), first, second, third, doubleLine, material, riserOption);
}

int DuctCore_MakeSlopeSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                             int branchForm, int whisker, int upDown, double directionDeg,
                             const Point3d& insertion, Point3d& first, Point3d& second,
                             int doubleLine, int material)
{
    const std::array points{&first, &second};
    // One flag serves both the prefix and the written elbow option, so the block's name and its
    // parameters cannot disagree. Any nonzero upDown counts: 2 gives 1 and RBSLD, 0 gives RBSLU.
    const int downElbow = upDown != 0 ? 1 : 0;
    return MakeSymbolBlock(
        out,
        SymbolRequest(downElbow != 0 ? L"RBSLD" : L"RBSLU", insertion, doubleLine == 0, points),
        [&](host::BlockRecord& record) {
            // As with the riser, this is 0 for a single line and the outline's rotation otherwise,
            // and it goes to the writer while the callback returns 0.0.
            double angleDeg = 0.0;
            if (doubleLine == 0)
                (void)DuctCore_DrawSlopeSymbol(record, shape, branchForm, whisker, upDown,
                                               directionDeg, first, second);
            else
                (void)DuctCore_DrawSlopeFitting(record, shape, branchForm, whisker, material,
                                                upDown, 0.0, directionDeg, first, second, angleDeg);
            (void)DuctCore_WriteElbowParaEx(record.Id(), shape, branchForm, whisker, material,
                                            upDown, downElbow, directionDeg, 0.0, 0.0, angleDeg,
                                            kUpdateList);
            return 0.0;
        });
}

// riserOption3 is both input and output. In double-line drawing it passes through the outline
// calculation first and then to the writer; in single-line drawing the writer gets it as the
// caller set it. Drawing must therefore stay ahead of writing.
int DuctCore_MakeRiserUpSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                               int /*unused*/, int branchForm, int whisker, int upDown,
                               const Point3d& insertion, double arm1Deg, double arm2Deg,
                               double arm3Deg, Point3d& first, Point3d& second, Point3d& third,
                               int doubleLine, int material, int& riserOption3, int riserOption1,
                               int riserOption2, int swhType)
{
    const std::array points{&first, &second, &third};
    return MakeSymbolBlock(
        out, SymbolRequest(L"RBSTU", insertion, doubleLine == 0, points),
        [&](host::BlockRecord& record) {
            // The outline call below takes material before upDown, the writer after it takes
            // upDown before material. All are plain ints, so the compiler will not notice a swap.
            double angleDeg = 0.0;
            if (doubleLine == 0)
                (void)DuctCore_DrawRiserUpSymbol(record, shape, branchForm, whisker, upDown,
                                                 arm1Deg, arm2Deg, arm3Deg, first, second, third);
            else
                (void)DuctCore_DrawRiserUpFitting(record, shape, branchForm, whisker, material,
                                                  upDown, arm1Deg, arm2Deg, arm3Deg, first, second,
                                                  third, angleDeg, 0.0, riserOption1, riserOption2,
                                                  swhType, riserOption3);
            (void)DuctCore_WriteRiserUpTeePara(record.Id(), shape, branchForm, whisker, upDown,
                                               material, arm1Deg, arm2Deg, arm3Deg, 0.0, 0.0, 0.0,
                                               angleDeg, riserOption1, riserOption2, swhType,
                                               kUpdateList, riserOption3);
            // Unlike the riser and slope builders, this one hands the outline's rotation to
            // MakeSymbolBlock. For a single line the value is still 0, because the arm angles went
            // into the drawing itself.
            return angleDeg;
        });
}

// The outline and the single-line symbol treat direction differently here: the outline is drawn
// unturned and rotated as a block, the symbol is drawn in its direction. The request, the written
// angle and the returned angle all follow from that.
int DuctCore_MakeInclineUpSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                 int branchForm, int whisker, double directionDeg,
                                 const Point3d& insertion, Point3d& first, Point3d& second,
                                 int doubleLine, int material, int upDown, int swhType,
                                 int inclineOption)
{
    const std::array points{&first, &second};
    SymbolBlockRequest request = SymbolRequest(L"RBSLU", insertion, doubleLine == 0, points);
    // The outline reports its arm ends without the block's rotation, so they have to be turned
    // along with it to meet the drawn ends. In single-line drawing the returned angle is 0 and the
    // turn changes nothing. This must be set before MakeSymbolBlock takes the request.
    request.turnArmEnds = true;
    return MakeSymbolBlock(out, request, [&](host::BlockRecord& record) {
        double angleDeg = 0.0;
        if (doubleLine == 0)
            (void)DuctCore_DrawInclineSymbol(record, shape, branchForm, whisker, directionDeg,
                                             first, second);
        else
            (void)DuctCore_DrawInclineUpFitting(record, shape, branchForm, whisker, material,
                                                upDown, directionDeg, first, second, angleDeg,
                                                swhType, inclineOption);
        // In single-line drawing angleDeg is still 0, so the angle is worked out here with the
        // function and arguments the outline uses. The parameters then hold the incline angle in
        // either representation. The writer also receives first and second as the drawing left
        // them, before MakeSymbolBlock converts them.
        const double writerDeg =
            doubleLine == 0 ? DuctCore_GetInclineUpAngle(shape, upDown, directionDeg) : angleDeg;
        // This writer starts the list afresh.
        (void)DuctCore_WriteInclineUpElbowPara(record.Id(), shape, branchForm, whisker, material,
                                               upDown, directionDeg, first, second, writerDeg,
                                               swhType, 0, inclineOption);
        // Returns angleDeg and not writerDeg: the single-line symbol already carries its
        // direction, and turning its block by the written angle would turn it a second time.
        return angleDeg;
    });
}

// The second point parameter and the unnamed int are ignored; the block is placed at insertion
// alone.
int DuctCore_MakeRB45LSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                             int branchForm, int whisker, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, const Point3d& insertion,
                             const Point3d& /*unusedPoint*/, Point3d& first, Point3d& second,
                             int doubleLine, int material, int swhType)
{
    const std::array points{&first, &second};
    return MakeSymbolBlock(
        out, SymbolRequest(L"RB45L", insertion, doubleLine == 0, points),
        [&](host::BlockRecord& record) {
            double angleDeg = 0.0;
            if (doubleLine == 0)
                (void)DuctCore_Draw45Symbol(record, shape, branchForm, whisker, upDown, swingNo,
                                            arm1Deg, arm2Deg, first, second);
            else
                (void)DuctCore_Draw45Fitting(record, shape, branchForm, whisker, material, upDown,
                                             swingNo, arm1Deg, arm2Deg, first, second, angleDeg,
                                             swhType);
            // The writer gets a copy, so the angle returned below is the outline's own whatever
            // the writer does with its argument. Note that material comes after upDown and swingNo
            // in the writer, but before them in the outline call.
            double writtenDeg = angleDeg;
            (void)DuctCore_Write45ElbowPara(record.Id(), shape, branchForm, whisker, upDown,
                                            swingNo, material, arm1Deg, arm2Deg, first, second,
                                            writtenDeg, swhType, kUpdateList);
            // The outline steps give this elbow a rotation of 0, so both branches yield 0 as
            // things stand; a rotation added to the outline would pass through here without
            // further change.
            return doubleLine == 0 ? 0.0 : angleDeg;
        });
}

int DuctCore_MakeRB45TSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                             int branchForm, int whisker, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, double arm3Deg, const Point3d& insertion,
                             Point3d& first, Point3d& second, Point3d& third, int doubleLine,
                             int material, int swhType)
{
    // All three points are scaled with the symbol: the third is a leg end like the others.
    const std::array points{&first, &second, &third};
    return MakeSymbolBlock(
        out, SymbolRequest(L"RB45T", insertion, doubleLine == 0, points),
        [&](host::BlockRecord& record) {
            // The rotation is kept for the return value. The writer below is not given it: the
            // four values after the arm angles are constant zeros. It also takes the record
            // itself, where the other writers here take its id.
            double angleDeg = 0.0;
            if (doubleLine == 0)
                (void)DuctCore_Draw45TeeSymbol(record, shape, branchForm, whisker, upDown, swingNo,
                                               arm1Deg, arm2Deg, arm3Deg, first, second, third);
            else
                (void)DuctCore_Draw45TeeFitting(record, shape, branchForm, whisker, material,
                                                upDown, swingNo, arm1Deg, arm2Deg, arm3Deg, first,
                                                second, third, angleDeg, swhType);
            (void)DuctCore_MakeXTeeDuctPara(record, shape, branchForm, whisker, upDown, swingNo,
                                            material, arm1Deg, arm2Deg, arm3Deg, 0.0, 0.0, 0.0, 0.0,
                                            swhType, kUpdateList);
            return doubleLine == 0 ? 0.0 : angleDeg;
        });
}

// noScale stands where the other builders use doubleLine: 0 scales the symbol, any other value
// leaves it as drawn. There is no double-line form and no parameter writing in this builder.
int DuctCore_MakeRB90LDSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                              int branchForm, int whisker, int /*unusedValue*/, double directionDeg,
                              const Point3d& insertion, Point3d& first, Point3d& second,
                              int noScale)
{
    // The drop symbol is not given these two points, so MakeSymbolBlock works on the values the
    // caller passed in. Set both before calling.
    const std::array points{&first, &second};
    return MakeSymbolBlock(out, SymbolRequest(L"RB90LD", insertion, noScale == 0, points),
                           [&](host::BlockRecord& record) {
                               (void)DuctCore_DrawDropSymbol(record, shape, branchForm, whisker,
                                                             directionDeg);
                               return 0.0;
                           });
}

// Draws with the same routine as the single-line incline-up symbol, under another prefix and
// without writing parameters. Here the drawing does receive first and second.
int DuctCore_MakeRB90LUSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int /*unused*/,
                              int branchForm, int whisker, int /*unusedValue*/, double directionDeg,
                              const Point3d& insertion, Point3d& first, Point3d& second,
                              int noScale)
{
    const std::array points{&first, &second};
    return MakeSymbolBlock(out, SymbolRequest(L"RB90LU", insertion, noScale == 0, points),
                           [&](host::BlockRecord& record) {
                               (void)DuctCore_DrawInclineSymbol(record, shape, branchForm, whisker,
                                                                directionDeg, first, second);
                               return 0.0;
                           });
}

// The block's origin is the start point, so the line is drawn relative to it. From (100, 50) to
// (100, 80) the length is 30, the direction 90 and the far end lies at (0, 30) in the block. Equal
// points give a length of 0, with both connection points at the origin.
int DuctCore_MakeRouteLineBlock(std::unique_ptr<host::BlockReference>& out, const Point3d& start,
                                const Point3d& end)
{
    const double length = start.DistanceTo(end);
    // The end point goes in first; exchanging the two would make the line run the opposite way
    // from start.
    const double directionDeg = DuctCore_Round3(RootComn_Get2PointAngle(end, start));
    // No scaling, since the line must keep its real length, and an empty point list, since start
    // and end are const inputs with nothing to hand back.
    return MakeSymbolBlock(
        out, SymbolRequest(L"RT", start, false, {}), [&](host::BlockRecord& record) {
            // The far end is rebuilt from the rounded direction and the length, not taken as end
            // minus start, so it can differ from end by the rounding. The segment and its second
            // connection point share this one value and therefore always meet.
            const Point3d far = tarvo::duct::symbols::Toward(Point3d(), directionDeg, length);
            tarvo::duct::AppendByBlockSegment(record, Point3d(), far);
            tarvo::duct::AppendConnectPoint(record, Point3d());
            tarvo::duct::AppendConnectPoint(record, far);
            // The direction is already in the line's own coordinates, so the reference must not be
            // turned again.
            return 0.0;
        });
}
