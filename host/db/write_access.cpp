// The installed write-access rule.
#include "host/db/write_access.h"

namespace host {

namespace {
WriteAccessRule g_rule = nullptr;
}

void SetWriteAccessRule(WriteAccessRule rule)
{
    g_rule = rule;
}

Status CheckWriteAccessRule(const Database& db)
{
    return g_rule != nullptr ? g_rule(db) : Status::Ok;
}

}  // namespace host
