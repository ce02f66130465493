// Plan symbol blocks of the flexible-duct fittings leaving the level or joining a riser.
#include "tarvo/flexduct/symbols/flex_level_blocks.h"

#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/flexduct/params/flex_para_writers.h"
#include "tarvo/flexduct/symbols/flex_45_drawings.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_incline_drawings.h"
#include "tarvo/flexduct/symbols/flex_level_fillers.h"
#include "tarvo/flexduct/symbols/flex_route_riser_drawings.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"

#include <array>
#include <span>
#include <string_view>

namespace {

using host::Point3d;
using tarvo::duct::symbols::MakeSymbolBlock;
using tarvo::duct::symbols::SymbolBlockRequest;

// The list is filled at its place (update 1) by the writers of these builders that say so.
constexpr int kLevelListAtPlace = 1;
// Passed by the incline elbows in the same place where the other writing builders pass 1.
constexpr int kLevelListEmptied = 0;

// The request carries a view of the end pointers and not a copy of the points. Each builder
// therefore keeps its array in a local variable that lives until the block is made.
SymbolBlockRequest LevelRequest(std::wstring_view prefix, const Point3d& insertion,
                                std::span<Point3d* const> ends)
{
    SymbolBlockRequest request;
    request.prefix = prefix;
    request.insertion = insertion;
    request.wholeDegreeRotation = true;
    request.armEnds = ends;
    return request;
}

// The frame's result; with sideLayers the made reference's lines re-layered by side first.
int HandOverLevelBlock(int result, std::unique_ptr<host::BlockReference>& made,
                       std::unique_ptr<host::BlockReference>& out, bool sideLayers)
{
    // Any failure of the frame becomes -1, and out keeps what it held before.
    if (result != 0)
        return -1;
    // The layers are set while made still owns the reference; after the move it would be null.
    if (sideLayers)
        (void)KDuctCore_SetBlockSideLayers(made.get());
    out = std::move(made);
    return 0;
}

using InclineContent = int (*)(host::BlockRecord&, int, int, int, double, Point3d&, Point3d&);
using InclineFiller = int (*)(host::BlockRecord&, int, int, int, int, int, double, Point3d&,
                              Point3d&, double&, int, int);
using InclineWriter = int (*)(host::ObjectId, int, int, int, int, int, double, double, double,
                              double&, int, int, int);

// Ties together what differs between the two incline elbows: the block prefix, the plain symbol
// drawing, the shape-program filler and the parameter writer. Up and down can then share one
// builder without mixing their parts.
struct InclineRow {
    std::wstring_view prefix;
    InclineContent content;
    InclineFiller filler;
    InclineWriter writer;
};

// The signatures of content, filler and writer must match the function pointer types exactly, so a
// changed parameter in one elbow has to be made in the other as well.
constexpr InclineRow kInclineDown = {L"RBSLD", KDuctCore_DrawInclineDownElbowSymbol,
                                     KDuctCore_FillInclineDownElbowBlock,
                                     KDuctCore_WriteInclineDownElbowPara};
constexpr InclineRow kInclineUp = {L"RBSLU", KDuctCore_DrawInclineUpElbowSymbol,
                                   KDuctCore_FillInclineUpElbowBlock,
                                   KDuctCore_WriteInclineUpElbowPara};

// Builds either incline elbow from its row. The frame calls the lambda with the new block record;
// the lambda draws the content, writes the parameters and returns the angle for the reference. The
// drawing has to come first because it fills c1 and c2 and, with shape programs, also finds the
// angle that the writer stores.
int MakeInclineElbow(const InclineRow& row, std::unique_ptr<host::BlockReference>& out, int rect,
                     int forked, int whisker, double d1, const Point3d& insertion, Point3d& c1,
                     Point3d& c2, int useShapeProgram, int material, int upDown, int swingType,
                     int further)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result = MakeSymbolBlock(
        made, LevelRequest(row.prefix, insertion, ends), [&](host::BlockRecord& block) {
            // Two angles are kept because they can differ: rotation is returned to the frame,
            // while writerAngle goes into the parameters. A plain symbol keeps rotation at 0 but
            // still stores its computed angle.
            double rotation = 0.0;
            double writerAngle = 0.0;
            // With shape programs the filler reports the rotation, and the same value is stored
            // and returned.
            if (useShapeProgram != 0) {
                (void)row.filler(block, rect, forked, whisker, material, upDown, d1, c1, c2,
                                 rotation, swingType, further);
                writerAngle = rotation;
            } else {
                (void)row.content(block, rect, forked, whisker, d1, c1, c2);
                // The plain drawing gives no angle back, so it is worked out from the direction,
                // upDown and whether the run's start is connected. The engine state must therefore
                // already be right when the elbow is built.
                writerAngle = KDuctCore_InclineElbowAngle(
                    rect, upDown, tarvo::duct::flex::KDuctEngine().startConnected, d1);
            }
            (void)row.writer(block.Id(), rect, forked, whisker, material, upDown, d1, 0.0, 0.0,
                             writerAngle, swingType, kLevelListEmptied, further);
            // Returns 0 for a plain symbol, whose content function was given the direction d1 to
            // draw with.
            return rotation;
        });
    // Only content made by the shape programs has its lines re-layered by side; the plain symbol
    // is handed over as drawn.
    return HandOverLevelBlock(result, made, out, useShapeProgram != 0);
}

// The simpler relative of the incline elbow: it uses the plain drawing alone and writes no
// parameters to the block. The direction goes into the drawing through d1, so the reference is not
// turned.
int Make90Elbow(std::wstring_view prefix, InclineContent content,
                std::unique_ptr<host::BlockReference>& out, int rect, int forked, int whisker,
                double d1, const Point3d& insertion, Point3d& c1, Point3d& c2, int sideLayers)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result =
        MakeSymbolBlock(made, LevelRequest(prefix, insertion, ends), [&](host::BlockRecord& block) {
            (void)content(block, rect, forked, whisker, d1, c1, c2);
            return 0.0;
        });
    // Re-layering is the caller's choice here, since there is no shape-program flag to take it
    // from.
    return HandOverLevelBlock(result, made, out, sideLayers != 0);
}

// The tests are for exactly 1 and not for any non-zero value: a rect of 2 gives RBSTR, and a rect
// of 1 with forked 2 gives RBSTH.
std::wstring_view RouteTeePrefix(int rect, int forked)
{
    if (rect != 1)
        return L"RBSTR";
    return forked == 1 ? L"RBSTK" : L"RBSTH";
}

}  // namespace

// Shares its builder with the incline-up elbow and differs only in the row, so a change to the
// build steps belongs in MakeInclineElbow and affects both.
int KDuctCore_MakeInclineDownElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                         int forked, int whisker, double d1,
                                         const Point3d& insertion, Point3d& c1, Point3d& c2,
                                         int useShapeProgram, int material, int upDown,
                                         int swingType, int further)
{
    return MakeInclineElbow(kInclineDown, out, rect, forked, whisker, d1, insertion, c1, c2,
                            useShapeProgram, material, upDown, swingType, further);
}

int KDuctCore_MakeInclineUpElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                       int forked, int whisker, double d1, const Point3d& insertion,
                                       Point3d& c1, Point3d& c2, int useShapeProgram, int material,
                                       int upDown, int swingType, int further)
{
    return MakeInclineElbow(kInclineUp, out, rect, forked, whisker, d1, insertion, c1, c2,
                            useShapeProgram, material, upDown, swingType, further);
}

// Uses the same drawing as the plain incline-down elbow. What sets the block apart is its prefix
// and that no parameters are written to it; the unnamed arguments have no effect.
int KDuctCore_Make90DownElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                    int /*unused1*/, int forked, int whisker, int /*unused2*/,
                                    double d1, const Point3d& insertion, Point3d& c1, Point3d& c2,
                                    int sideLayers)
{
    return Make90Elbow(L"RB90LD", KDuctCore_DrawInclineDownElbowSymbol, out, rect, forked, whisker,
                       d1, insertion, c1, c2, sideLayers);
}

// The incline-up counterpart of the builder above, with the same limits: plain drawing, no
// parameters, no rotation.
int KDuctCore_Make90UpElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                  int /*unused1*/, int forked, int whisker, int /*unused2*/,
                                  double d1, const Point3d& insertion, Point3d& c1, Point3d& c2,
                                  int sideLayers)
{
    return Make90Elbow(L"RB90LU", KDuctCore_DrawInclineUpElbowSymbol, out, rect, forked, whisker,
                       d1, insertion, c1, c2, sideLayers);
}

// Returns the frame's own result code, unlike the elbows that go through HandOverLevelBlock and
// turn a failure into -1. Its lines are not re-layered by side.
int KDuctCore_MakeRouteTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                 int /*unused*/, int forked, int whisker, int upDown, double d1,
                                 const Point3d& insertion, Point3d& c1, Point3d& c2, Point3d& c3,
                                 int useShapeProgram, int material, int further)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(
        out, LevelRequest(RouteTeePrefix(rect, forked), insertion, ends),
        [&](host::BlockRecord& block) {
            // The filler may set this angle, and it is then stored with the parameters. The plain
            // drawing does not touch it, so 0 is stored.
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillRouteTeeBlock(block, rect, forked, whisker, material, upDown, 0,
                                                  d1, c1, c2, c3, angle, further);
            else
                (void)KDuctCore_DrawRouteTeeSymbol(block, rect, forked, whisker, upDown, d1, c1, c2,
                                                   c3);
            (void)KDuctCore_WriteTeePara(block.Id(), rect, forked, whisker, material, upDown, 0.0,
                                         d1, 0.0, 0.0, 0.0, angle, further, kLevelListAtPlace);
            // The direction is in the drawing: the reference is never turned.
            return 0.0;
        });
}

// Makes blocks under the same two prefixes as the incline elbows but with another drawing and
// another parameter writer, so the prefix alone does not tell which builder made a block.
int KDuctCore_MakeRouteElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                   int /*unused*/, int forked, int whisker, int upDown, double d1,
                                   const Point3d& insertion, Point3d& c1, Point3d& c2,
                                   int useShapeProgram, int material)
{
    // Brings upDown to 0 or 1 for the prefix and for the filler and writer, which get it next to
    // the raw value: an upDown of 2 gives 1 and the prefix RBSLD.
    const int goingDown = upDown != 0 ? 1 : 0;
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result = MakeSymbolBlock(
        made, LevelRequest(goingDown != 0 ? L"RBSLD" : L"RBSLU", insertion, ends),
        [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillRouteElbowBlock(block, rect, forked, whisker, material, upDown,
                                                    goingDown, d1, c1, c2, angle);
            else
                (void)KDuctCore_DrawRouteElbowSymbol(block, rect, forked, whisker, upDown, d1, c1,
                                                     c2);
            (void)KDuctCore_WriteRiserElbowPara(block.Id(), rect, forked, whisker, material, upDown,
                                                goingDown, d1, 0.0, 0.0, angle, kLevelListAtPlace);
            // The angle is kept in the parameters only; the reference itself stays unturned, with
            // or without shape programs.
            return 0.0;
        });
    return HandOverLevelBlock(result, made, out, useShapeProgram != 0);
}

// Two directions, d1 and d2, and swingNo describe the elbow, and all three go to the drawing and
// to the writer alike. The builder returns the frame's result code unchanged.
int KDuctCore_MakeRB45LSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int /*unused*/,
                              int forked, int whisker, int upDown, int swingNo, double d1,
                              double d2, const Point3d& insertion, const Point3d& /*unusedPoint*/,
                              Point3d& c1, Point3d& c2, int useShapeProgram, int material,
                              int swingType)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(
        out, LevelRequest(L"RB45L", insertion, ends), [&](host::BlockRecord& block) {
            // Filled by the shape-program branch and read twice afterwards, by the writer and as
            // the rotation, so the drawing must run before both.
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_Fill45ElbowBlock(block, rect, forked, whisker, upDown, swingNo,
                                                 material, d1, d2, c1, c2, angle, swingType);
            else
                (void)KDuctCore_Draw45ElbowSymbol(block, rect, forked, whisker, upDown, swingNo, d1,
                                                  d2, c1, c2);
            (void)KDuctCore_WriteSwingElbowPara(block.Id(), rect, forked, whisker, upDown, swingNo,
                                                material, d1, d2, 0.0, 0.0, angle, swingType,
                                                kLevelListAtPlace);
            // Unlike the route elbow, a 45-degree elbow drawn by the shape programs has its
            // reference turned by the angle found; the plain symbol is already drawn in its
            // direction and is not turned.
            return useShapeProgram != 0 ? angle : 0.0;
        });
}

// Works like the 45-degree elbow with a third direction and a third end point; the frame's result
// code is returned as it is.
int KDuctCore_Make45TeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int /*unused*/,
                              int forked, int whisker, int upDown, int swingNo, double d1,
                              double d2, double d3, const Point3d& insertion, Point3d& c1,
                              Point3d& c2, Point3d& c3, int useShapeProgram, int material,
                              int swingType)
{
    // All three connection points are handed to the frame, one for each arm of the tee.
    const std::array<Point3d*, 3> ends = {&c1, &c2, &c3};
    return MakeSymbolBlock(
        out, LevelRequest(L"RB45T", insertion, ends), [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_Fill45TeeBlock(block, rect, forked, whisker, upDown, swingNo,
                                               material, d1, d2, d3, c1, c2, c3, angle, swingType);
            else
                (void)KDuctCore_Draw45TeeSymbol(block, rect, forked, whisker, upDown, swingNo, d1,
                                                d2, d3, c1, c2, c3);
            (void)KDuctCore_Write45TeePara(block.Id(), rect, forked, whisker, upDown, swingNo,
                                           material, d1, d2, d3, 0.0, 0.0, 0.0, 0.0, swingType,
                                           kLevelListAtPlace);
            // Still 0 after the plain drawing, which is not given the variable, so only a tee made
            // by the shape programs can be turned.
            return angle;
        });
}
