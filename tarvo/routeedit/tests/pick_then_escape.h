// Queued input for a route-edit run: a pick into a part, then Esc for the drag should one start.
#pragma once

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace tarvo::testing {

// Queues a pick into the part (its block's first member).
inline void PushPickInto(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    ASSERT_FALSE(block->EntityIds().empty());
    host::InputQueue::Get().Push(host::PickByHandle{
        {part.GetHandle().ToText(), block->EntityIds().front().GetHandle().ToText()}});
}

// Queues a pick into the part, then Esc.
inline void PushPickThenEscape(host::ObjectId part)
{
    ASSERT_NO_FATAL_FAILURE(PushPickInto(part));
    host::InputQueue::Get().Push(host::EscapeKey{});
}

}  // namespace tarvo::testing
