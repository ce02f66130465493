// Whisker ticks of the flexible-duct fitting blocks.
#include "tarvo/flexduct/kduct/kregen_whisker.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/plan/arm_symbol_roles.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

// Gives flexible-duct fitting blocks the short tick line that crosses an arm end. Both ways of
// making a tick take their two points from plan::EndTickSegment, so a reshaped line and a role in
// a refit table have the same geometry. The look is applied apart from the shape: WhiskerRoles
// leaves it alone, and RefitWithWhiskers applies StyleAsWhisker after the refit, when the ids in
// the tick slot are known.
int KDuctCore_SetWhiskerLine(host::Entity& line, double directionDeg, const host::Point3d& armEnd)
{
    auto* asLine = dynamic_cast<host::Line*>(&line);
    if (asLine == nullptr)
        return -1;
    const tarvo::duct::plan::PlanSegment tick =
        tarvo::duct::plan::EndTickSegment(directionDeg, armEnd);
    (void)asLine->SetStart(tick.start);
    (void)asLine->SetEnd(tick.end);
    tarvo::duct::flex::StyleAsWhisker(line);
    return 0;
}

namespace tarvo::duct::flex {

std::vector<Role> WhiskerRoles(int whisker, std::initializer_list<WhiskerAt> ends)
{
    std::vector<Role> roles;
    if (whisker == 0)
        return roles;
    for (const WhiskerAt& end : ends) {
        const plan::PlanSegment tick = plan::EndTickSegment(end.directionDeg, end.armEnd);
        roles.push_back(plan::RoleOf(RoleGeometry::Line(tick.start, tick.end), Appearance::Keep));
    }
    return roles;
}

RefitResult RefitWithWhiskers(host::BlockRecord& record, const RoleTable& table,
                              std::size_t tickSlot)
{
    RefitResult refit = RefitBlockRoles(record, table);
    // A failed refit, or a table without that slot, is handed back as it came with nothing styled;
    // the bounds test also guards the index below.
    if (refit.status != 0 || tickSlot >= refit.slotIds.size())
        return refit;
    for (const host::ObjectId id : refit.slotIds[tickSlot])
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            StyleAsWhisker(*entity);
    return refit;
}

void StyleAsWhisker(host::Entity& entity)
{
    SetFineTickLook(entity);
}

std::wstring CurrentLayerOf(const host::BlockRecord& record)
{
    const host::Database* db = record.GetDatabase();
    return db != nullptr ? LayerNameOf(db->CurrentLayer()) : std::wstring();
}

}  // namespace tarvo::duct::flex
