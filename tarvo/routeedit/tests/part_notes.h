// The notes a part's block carries: its texts on one layer.
#pragma once

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <string>
#include <vector>

namespace tarvo::testing {

// The texts of the part's block on the layer, in block order; none when the part is no block.
inline std::vector<std::wstring> NotesOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<std::wstring> notes;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return notes;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return notes;
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
            notes.push_back(text->TextString());
    return notes;
}

}  // namespace tarvo::testing
