// The flexible-duct riser tees going down and up.
#include "tarvo/flexduct/symbols/flex_riser_tee_block.h"

#include "ductform/model/entity_model.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_level_fillers.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_drawings.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace {

using host::Point3d;

tarvo::duct::symbols::SymbolBlockRequest RiserTeeRequest(std::wstring_view prefix,
                                                         const Point3d& insertion,
                                                         std::span<Point3d* const> ends)
{
    tarvo::duct::symbols::SymbolBlockRequest request;
    request.prefix = prefix;
    request.insertion = insertion;
    request.wholeDegreeRotation = true;
    request.armEnds = ends;
    return request;
}

}  // namespace

int KDuctCore_FillRiserDownTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                    int ruleFlag, double d1, double d2, double d3, Point3d& c1,
                                    Point3d& c2, Point3d& c3, double& angleDeg, int style, int kind,
                                    int branchKind)
{
    (void)block.SetOrigin(Point3d());
    KDuctShapeCall call;
    call.kind = KDuctFillKind::RiserDownTee;
    call.rect = rect, call.forked = forked, call.whisker = whisker;
    call.d[0] = d1, call.d[1] = d2, call.d[2] = d3;
    call.flag = ruleFlag;
    call.values[0] = style, call.values[1] = kind, call.values[2] = branchKind;
    KDuctCore_CalcFillShape(call);
    if (call.success == 0) {
        KDuctCore_DrawRiserTeeWithPoints(block, rect, forked, whisker, ruleFlag, d1, d2, d3, c1, c2,
                                         c3);
    } else {
        std::vector<Point3d> points;
        (void)KDuctCore_DrawGroupsIntoBlock(block, call.groups, points);
        if (points.size() >= 2) {
            c1 = points[0];
            c2 = points[1];
        }
        angleDeg = KDuctCore_RiserDownTeeAngle(
            ruleFlag, tarvo::duct::flex::KDuctEngine().startConnected, d1, d2, d3);
    }
    KXFreeGroupAll(&call.groups);
    return 0;
}

int KDuctCore_MakeRiserDownTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                     int forked, int whiskerOption, int ruleFlag,
                                     const Point3d& insertion, double d1, double d2, double d3,
                                     Point3d& c1, Point3d& c2, Point3d& c3, int useShapeProgram,
                                     int style, int kind, int branchKind)
{
    const std::array<Point3d*, 3> ends = {&c1, &c2, &c3};
    const auto request = RiserTeeRequest(L"RBSTD", insertion, ends);
    return tarvo::duct::symbols::MakeSymbolBlock(out, request, [&](host::BlockRecord& block) {
        (void)block.SetOrigin(Point3d());
        double angle = 0.0;
        if (useShapeProgram != 0)
            (void)KDuctCore_FillRiserDownTeeBlock(block, rect, forked, whiskerOption, ruleFlag, d1,
                                                  d2, d3, c1, c2, c3, angle, style, kind,
                                                  branchKind);
        else
            KDuctCore_DrawRiserTeeWithPoints(block, rect, forked, whiskerOption, ruleFlag, d1, d2,
                                             d3, c1, c2, c3);
        int riserOption = 0;
        (void)KDuctCore_WriteRiserDownTeePara(block.Id(), rect, forked, whiskerOption, ruleFlag,
                                              kind, d1, d2, d3, 0.0, 0.0, 0.0, angle, style,
                                              branchKind, 0, 0, riserOption);
        return angle;
    });
}

int KDuctCore_MakeRiserUpTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, int upDown, const Point3d& insertion, double d1,
                                   double d2, double d3, Point3d& c1, Point3d& c2, Point3d& c3,
                                   int useShapeProgram, int style, int kind, int branchKind)
{
    // Only the first two points are moved into drawing coordinates; the third stays as drawn.
    const std::array<Point3d*, 2> ends = {&c1, &c2};
    const auto request = RiserTeeRequest(L"RBSTU", insertion, ends);
    return tarvo::duct::symbols::MakeSymbolBlock(out, request, [&](host::BlockRecord& block) {
        (void)block.SetOrigin(Point3d());
        double angle = 0.0;
        if (useShapeProgram != 0)
            (void)KDuctCore_FillRiserUpTeeBlock(block, rect, forked, whisker, upDown, d1, d2, d3,
                                                c1, c2, c3, angle, style, kind, branchKind);
        else
            (void)KDuctCore_DrawRiserUpTeeSymbol(block, rect, forked, whisker, upDown, d1, d2, d3,
                                                 c1, c2, c3);
        int riserOption = 0;
        constexpr int kAtItsPlace = 1;
        (void)KDuctCore_WriteRiserUpTeePara(block.Id(), rect, forked, whisker, upDown, kind, d1, d2,
                                            d3, 0.0, 0.0, 0.0, angle, style, branchKind, 0,
                                            kAtItsPlace, riserOption);
        return angle;
    });
}
