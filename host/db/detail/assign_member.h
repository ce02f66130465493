// The setter step entity kinds share: a member changes only when the object was readied for
// the change (open for write, undo recorded).
#pragma once

#include "host/base/result.h"

namespace host::detail {

// Sets member to value when ready is Ok; returns ready either way, so a setter can pass on why
// the object could not be changed.
template <class T>
Status AssignIfReady(T& member, const T& value, Status ready)
{
    if (ready == Status::Ok)
        member = value;
    return ready;
}

}  // namespace host::detail
