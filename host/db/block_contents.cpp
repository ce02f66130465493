/*
 * Gives a block's own entities, or passes an external-reference block to one process-wide reader,
 * held in an atomic so that threads can set and load it concurrently.
 */
#include "host/db/block_contents.h"

#include "host/db/block_record.h"

#include <atomic>

namespace host {
namespace {

std::atomic<ExternalBlockReader>& Reader()
{
    static std::atomic<ExternalBlockReader> reader{nullptr};
    return reader;
}

}  // namespace

void SetExternalBlockReader(ExternalBlockReader reader) { Reader().store(reader); }

ObjectIdList DrawnEntityIds(const BlockRecord& block)
{
    if (!block.IsFromExternalReference())
        return block.EntityIds();
    // Loaded once, so the null test and the call use the same pointer.
    const ExternalBlockReader reader = Reader().load();
    return reader != nullptr ? reader(block.Id()) : ObjectIdList{};
}

}  // namespace host
