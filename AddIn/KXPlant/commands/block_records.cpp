#include "AddIn/KXPlant/commands/block_records.h"

#include "hostutil/xdata_core.h"

#include <algorithm>

namespace kxplant {

void BlockRecordsBackup::Keep(host::ObjectId block, const std::vector<std::wstring>& apps)
{
    const bool known = std::any_of(m_kept.begin(), m_kept.end(),
                                   [&](const Kept& kept) { return kept.block == block; });
    if (known)
        return;
    for (const std::wstring& app : apps) {
        Kept kept{block, app, {}};
        (void)hostutil::ReadXDataStrings(block, app, kept.texts);
        m_kept.push_back(std::move(kept));
    }
}

bool BlockRecordsBackup::Restore() const
{
    bool all = true;
    for (const Kept& kept : m_kept)
        all = hostutil::WriteXDataStrings(kept.block, kept.app, kept.texts, true) ==
                  hostutil::XDataWrite::Written &&
              all;
    return all;
}

}  // namespace kxplant
