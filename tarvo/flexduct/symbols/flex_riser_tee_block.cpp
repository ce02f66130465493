// The flexible-duct riser tee going down.
#include "tarvo/flexduct/symbols/flex_riser_tee_block.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/flex/kduct_para_writers.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"

#include <array>
#include <vector>

namespace {

using host::Point3d;

KDuctRiserTeeContent g_riserTeeContent = nullptr;

bool RiserTeeContentFilled()
{
    return g_riserTeeContent != nullptr;
}

// Until the riser tee's builders register their content, a hand-drawn riser tee is refused.
const tarvo::StandInDeclaration kRiserTeeContent{
    tarvo::StandInKind::Registry, "KDuctCore_DrawRiserTeeSymbol",
    tarvo::owner::kFlexibleDuctSymbolBuilders, RiserTeeContentFilled};

constexpr int kGoingDown = 1;

void DrawRiserTeeByHand(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                        double d2, double d3, Point3d& c1, Point3d& c2, Point3d& c3)
{
    if (g_riserTeeContent != nullptr)
        (void)g_riserTeeContent(block, rect, forked, whisker, kGoingDown, d1, d2, d3, c1, c2, c3);
}

}  // namespace

void KDuctCore_SetRiserTeeContent(KDuctRiserTeeContent content)
{
    g_riserTeeContent = content;
}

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
        DrawRiserTeeByHand(block, rect, forked, whisker, d1, d2, d3, c1, c2, c3);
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
    if (useShapeProgram == 0 && g_riserTeeContent == nullptr)
        return -1;
    const std::array<Point3d*, 3> ends = {&c1, &c2, &c3};
    tarvo::duct::symbols::SymbolBlockRequest request;
    request.prefix = L"RBSTD";
    request.insertion = insertion;
    request.wholeDegreeRotation = true;
    request.armEnds = ends;
    return tarvo::duct::symbols::MakeSymbolBlock(out, request, [&](host::BlockRecord& block) {
        (void)block.SetOrigin(Point3d());
        double angle = 0.0;
        if (useShapeProgram != 0)
            (void)KDuctCore_FillRiserDownTeeBlock(block, rect, forked, whiskerOption, ruleFlag, d1,
                                                  d2, d3, c1, c2, c3, angle, style, kind,
                                                  branchKind);
        else
            DrawRiserTeeByHand(block, rect, forked, whiskerOption, d1, d2, d3, c1, c2, c3);
        int riserOption = 0;
        (void)KDuctCore_WriteRiserDownTeePara(block.Id(), rect, forked, whiskerOption, ruleFlag,
                                              kind, d1, d2, d3, 0.0, 0.0, 0.0, angle, style,
                                              branchKind, 0, 0, riserOption);
        return angle;
    });
}
