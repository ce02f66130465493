// Entities handed to model space of the working drawing through the route rules, which take
// them whether or not they place them. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>

namespace host {
class Entity;
}

namespace tarvo {

// Appends the entity (in no database) to model space through the route rules
// (RuleComn_addEntity). Its new id; null when the drawing refused it, the entity then gone.
host::ObjectId AppendThroughRouteRules(std::unique_ptr<host::Entity> entity);

}  // namespace tarvo
