// Entities appended through the route rules, ownership settled in one place.
#include "tarvo/app/shared/route_rule_append.h"

#include "kxcomn/data/route/route_texts.h"

#include "host/db/entity.h"

namespace tarvo {
namespace {

// RuleComn_addEntity's results that leave the entity with the caller: no block table, no model
// space. On every other result the drawing has it, or freed it on refusing it.
constexpr int kNoBlockTable = -1;
constexpr int kNoModelSpace = -2;

}  // namespace

host::ObjectId AppendThroughRouteRules(std::unique_ptr<host::Entity> entity)
{
    if (entity == nullptr)
        return {};
    host::ObjectId id;
    const int added = RuleComn_addEntity(entity.get(), &id);
    if (added != kNoBlockTable && added != kNoModelSpace)
        (void)entity.release();
    return added == 0 ? id : host::ObjectId();
}

}  // namespace tarvo
