// Append steps of the flexible-duct hand-drawn symbols.
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <memory>
#include <utility>

namespace tarvo::flexduct {

void AppendWhisker(host::BlockRecord& block, double directionDeg, const host::Point3d& at)
{
    std::unique_ptr<host::Line> whisker;
    (void)KDuctCore_DrawWhiskerLine(whisker, directionDeg, at);
    if (whisker)
        tarvo::duct::AppendPlain(block, std::move(whisker));
}

void AppendConnectPointFine(host::BlockRecord& block, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXCONECT_LAYER);
    (void)point->SetLineWeight(host::LineWeight::W000);
    tarvo::duct::AppendPlain(block, std::move(point));
}

void AppendOutlineArc(host::BlockRecord& block, double radius, double fromDeg, double toDeg,
                      bool slender)
{
    const auto oneTurnLess = [](double a) { return a >= 360.0 ? a - 360.0 : a; };
    auto arc = std::make_unique<host::Arc>(host::Point3d(), host::Vector3d::kZAxis, radius,
                                           ApiComn_ConvToRadian(oneTurnLess(fromDeg)),
                                           ApiComn_ConvToRadian(oneTurnLess(toDeg)));
    if (slender)
        (void)arc->SetLayer(KXSLENDER_LAYER);
    tarvo::duct::AppendByBlock(block, std::move(arc));
}

}  // namespace tarvo::flexduct
