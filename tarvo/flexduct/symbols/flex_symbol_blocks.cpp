// Plan symbol blocks of the flexible-duct fittings over the duct's symbol block frame.
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"
#include "tarvo/flexduct/symbols/flex_straight_drawings.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"

#include <array>
#include <string_view>

namespace {

using host::Point3d;
using tarvo::duct::symbols::MakeSymbolBlock;
using tarvo::duct::symbols::SymbolBlockRequest;

// The drawing of the offset piece the builder asks for: centred on the origin.
constexpr int kCentredOffset = 3;
// The joint piece's drawing: the four-line joint.
constexpr int kFourLineJoint = 1;

// The flexible-duct row of the frame: scale 1, whole-degree rotation, arm ends moved only.
SymbolBlockRequest FlexRequest(std::wstring_view prefix, const Point3d& insertion,
                               const std::array<Point3d*, 2>& ends)
{
    SymbolBlockRequest request;
    request.prefix = prefix;
    request.insertion = insertion;
    request.scaleByDisplayFactor = false;
    request.turnArmEnds = false;
    request.wholeDegreeRotation = true;
    request.armEnds = ends;
    return request;
}

std::wstring_view HopperPrefix(int kind)
{
    return kind == 0 ? L"RBHP" : kind == 3 ? L"RBHPHI" : L"RBHPRR";
}

std::wstring_view TransitionPrefix(int kind)
{
    static constexpr std::array<std::wstring_view, 4> kPrefixes = {L"RBVA", L"RBVB", L"RBVC",
                                                                   L"RBVD"};
    return kind >= 0 && kind <= 3 ? kPrefixes[static_cast<std::size_t>(kind)] : kPrefixes[0];
}

}  // namespace

int KDuctCore_MakeElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                              int whisker, const Point3d& insertion, double d1, double d2,
                              Point3d& c1, Point3d& c2, int useShapeProgram, int variant)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result =
        MakeSymbolBlock(made, FlexRequest(L"RBL", insertion, ends), [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillElbowBlock(block, rect, forked, whisker, d1, d2, c1, c2, angle,
                                               variant);
            else
                (void)KDuctCore_DrawElbowSymbol(block, rect, forked, whisker, d1, d2, c1, c2);
            (void)KDuctCore_WritePlainElbowPara(block.Id(), rect, forked, whisker, variant, d1, d2,
                                                0.0, 0.0, 0.0, 0);
            return angle;
        });
    if (result != 0)
        return -1;
    if (useShapeProgram != 0)
        (void)KDuctCore_SetBlockSideLayers(made.get());
    out = std::move(made);
    return 0;
}

int KDuctCore_MakeHopperSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int smallerEnd, const Point3d& insertion,
                               double directionDeg, Point3d& c1, Point3d& c2, int useShapeProgram,
                               int value1, int value2, int kind)
{
    // A kind outside 0-3 has no name: nothing is made.
    if (kind < 0 || kind > 3)
        return -1;
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(
        out, FlexRequest(HopperPrefix(kind), insertion, ends), [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillHopperBlock(block, rect, forked, whisker, smallerEnd,
                                                directionDeg, c1, c2, angle, value1, value2, kind);
            else
                (void)KDuctCore_DrawHopperSymbol(block, KDuctCore_IsHopperSmallerEnd(rect),
                                                 directionDeg, kind, c1, c2);
            int reve = smallerEnd;
            (void)KDuctCore_WriteHopperPara(block.Id(), rect, forked, whisker, reve, value1,
                                            directionDeg, 0.0, 0.0, 0.0, value2, kind, 0.0, 0.0,
                                            0.0, 0.0, 0);
            return angle;
        });
}

int KDuctCore_MakeVerticalElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                      int forked, int whisker, int down, double directionDeg,
                                      const Point3d& insertion, Point3d& c1, Point3d& c2,
                                      int useShapeProgram, int variant)
{
    const int downFlag = down != 0 ? 1 : 0;
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    std::unique_ptr<host::BlockReference> made;
    const int result = MakeSymbolBlock(
        made, FlexRequest(downFlag != 0 ? L"RBSLD" : L"RBSLU", insertion, ends),
        [&](host::BlockRecord& block) {
            (void)block.SetOrigin(Point3d());
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillVerticalElbowBlock(block, rect, forked, whisker, downFlag,
                                                       directionDeg, c1, c2, angle, variant);
            else
                (void)KDuctCore_DrawVerticalElbowSymbol(block, rect, forked, whisker, downFlag,
                                                        directionDeg, c1, c2);
            (void)KDuctCore_WriteElbowPara(block.Id(), rect, forked, whisker, variant, downFlag, 0,
                                           directionDeg, 0.0, 0.0, 0.0, 1);
            // The direction is in the drawing: the reference is never turned.
            return 0.0;
        });
    if (result != 0)
        return -1;
    if (useShapeProgram != 0)
        (void)KDuctCore_SetBlockSideLayers(made.get());
    out = std::move(made);
    return 0;
}

int KDuctCore_MakeRouteJointSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, const Point3d& insertion, double directionDeg,
                                   Point3d& c1, Point3d& c2, int bySize, int value)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(out, FlexRequest(L"RB", insertion, ends), [&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteJointSymbol(block, bySize, directionDeg, kFourLineJoint, c1, c2);
        (void)KDuctCore_WriteRouteJointPara(block.Id(), rect, forked, whisker, value, directionDeg,
                                            0.0, 0.0, 0.0, 0);
        return bySize != 0 ? directionDeg : 0.0;
    });
}

int KDuctCore_MakeOffsetSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int sideValue, const Point3d& insertion,
                               double directionDeg, Point3d& c1, Point3d& c2, int useShapeProgram,
                               int value1, int value2)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(
        out, FlexRequest(L"RBMS", insertion, ends), [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillOffsetBlock(block, rect, forked, whisker, sideValue,
                                                directionDeg, kCentredOffset, c1, c2, angle, value1,
                                                value2);
            else
                (void)KDuctCore_DrawOffsetSymbol(block, sideValue, directionDeg, kCentredOffset, c1,
                                                 c2);
            int reve = sideValue;
            (void)KDuctCore_WriteSModelPara(block.Id(), rect, forked, whisker, reve, value1,
                                            directionDeg, 0.0, 0.0, 0.0, value2, kCentredOffset, 0,
                                            0.0, 0.0, 0.0, 0);
            return angle;
        });
}

int KDuctCore_MakeTransitionSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, int kind, const Point3d& insertion,
                                   double directionDeg, Point3d& c1, Point3d& c2,
                                   int useShapeProgram, int value1, int value2, int value3)
{
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    return MakeSymbolBlock(
        out, FlexRequest(TransitionPrefix(kind), insertion, ends), [&](host::BlockRecord& block) {
            double angle = 0.0;
            if (useShapeProgram != 0)
                (void)KDuctCore_FillTransitionBlock(block, rect, forked, whisker, kind,
                                                    directionDeg, c1, c2, angle, value1, value2,
                                                    value3);
            else
                (void)KDuctCore_DrawTransitionSymbol(block, kind, directionDeg, c1, c2);
            (void)KDuctCore_WriteSquareCirclePara(block.Id(), rect, forked, whisker, kind, value1,
                                                  directionDeg, 0.0, 0.0, 0.0, 0, value2, value3);
            return angle;
        });
}

int KDuctCore_MakeReducerBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                               int whisker, int reducing, const Point3d& position, double angleDeg,
                               int linkKind, int material)
{
    Point3d c1;
    Point3d c2;
    return KDuctCore_MakeHopperSymbol(out, rect, forked, whisker, reducing, position, angleDeg, c1,
                                      c2, 1, material, linkKind, 0);
}
