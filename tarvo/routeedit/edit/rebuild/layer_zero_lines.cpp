// Layer-"0" lines of a part's block moved onto the part's layer and the test for them.
#include "tarvo/routeedit/edit/rebuild/layer_zero_lines.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

namespace {

// Takes a part's layer and block members in one read, then tests or changes the lines among them
// by layer name, ignoring case. Both functions go through ReadPartLayerLines, and a part it cannot
// read leaves the block untouched.
struct PartLayerLines {
    std::wstring layer;
    host::ObjectIdList members;
};

bool ReadPartLayerLines(host::ObjectId part, PartLayerLines& out)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    out.layer = reference->Layer();
    out.members = block->EntityIds();
    return true;
}

}  // namespace

int HasLineOnPartLayer(host::ObjectId part)
{
    PartLayerLines lines;
    if (!ReadPartLayerLines(part, lines))
        return -1;
    // The first matching line settles the answer, so the remaining members are not opened.
    for (const host::ObjectId id : lines.members)
        if (auto line = host::OpenForRead<host::Line>(id);
            line && host::EqualCaseless(line->Layer(), lines.layer))
            return 0;
    return -1;
}

std::wstring MoveLayer0LinesToPartLayer(host::ObjectId part)
{
    PartLayerLines lines;
    // Without a layer name there is nothing to move lines to, and an empty result already means
    // that nothing moved.
    if (!ReadPartLayerLines(part, lines) || lines.layer.empty())
        return {};
    bool moved = false;
    for (const host::ObjectId id : lines.members)
        if (auto line = host::OpenForWrite<host::Line>(id);
            line && host::EqualCaseless(line->Layer(), L"0"))
            moved = line->SetLayer(lines.layer) == host::Status::Ok || moved;
    return moved ? lines.layer : std::wstring();
}
