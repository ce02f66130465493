// The editor's reading and writing of the blocks' KX_ATTR records, through the library's
// attribute container and the utility layer's extended-data writer.
#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

namespace kxattredit {

namespace {

// The block's record as stored, header first; empty when it has none or cannot be opened.
host::StringList StoredRecord(host::ObjectId id)
{
    CAttributeData data;
    host::StringList record;
    if (data.GetExtensionElementData(id, record) != 0)
        record.clear();
    return record;
}

}  // namespace

void AttrEditModel::ReadBlocks(const host::ObjectIdList& ids)
{
    m_blocks.clear();
    m_blocks.reserve(ids.size());
    for (const host::ObjectId& id : ids) {
        const host::StringList record = StoredRecord(id);
        AttrEditBlock block;
        block.id = id;
        block.hasRecord = !record.empty();
        block.items = ItemsOfRecord(record);
        block.shownCount = block.Count();
        m_blocks.push_back(std::move(block));
    }
    m_loaded = m_blocks;
}

int AttrEditModel::WriteBlocks()
{
    int written = 0;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        const AttrEditBlock& block = m_blocks[b];
        // The header comes from the record as it is stored now; a block without one is skipped.
        const host::StringList stored = StoredRecord(block.id);
        if (stored.empty())
            continue;
        host::StringList header = SplitFields(stored.front(), L'|');
        header.resize(std::max<std::size_t>(header.size(), 3));
        const std::vector<AttrEditItem> items = CompletedItems(
            block.items, b < m_loaded.size() ? m_loaded[b].items : std::vector<AttrEditItem>{});
        const host::StringList record = RecordOfItems(items, header[1], header[2]);
        if (ApiComn_appendAttributesArray(block.id, kxcomn::kAttributeApp, &record, true) == 0)
            ++written;
    }
    return written;
}

}  // namespace kxattredit
