// Entities appended through the route rules, ownership settled in one place.
#include "tarvo/common/routines/route_rule_append.h"

#include "kxcomn/data/route/route_texts.h"

#include "host/db/entity.h"

namespace tarvo {

host::ObjectId AppendThroughRouteRules(std::unique_ptr<host::Entity> entity)
{
    if (entity == nullptr)
        return {};
    host::ObjectId id;
    // Placed, the drawing has it; on any other result it is still ours and goes with entity.
    if (RuleComn_addEntity(entity.get(), &id) != 0)
        return {};
    (void)entity.release();
    return id;
}

}  // namespace tarvo
