#include "tarvo/app/double_click_guards.h"

#include "host/db/block_record.h"
#include "host/db/open.h"

namespace tarvo {

ScopedBlockRename::~ScopedBlockRename()
{
    (void)Restore();
}

bool ScopedBlockRename::Rename(host::ObjectId block, std::wstring_view newName)
{
    (void)Restore();
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return false;
    std::wstring saved = record->Name();
    if (record->SetName(newName) != host::Status::Ok)
        return false;
    m_block = block;
    m_savedName = std::move(saved);
    return true;
}

bool ScopedBlockRename::Restore()
{
    if (!Holds())
        return true;
    const host::ObjectId block = m_block;
    m_block = {};
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    const bool restored = record && record->SetName(m_savedName) == host::Status::Ok;
    m_savedName.clear();
    return restored;
}

}  // namespace tarvo
