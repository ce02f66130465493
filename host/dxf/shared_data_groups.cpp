// Groups of shared data, written once (see shared_data_groups.h).
#include "host/dxf/shared_data_groups.h"

#include "host/dxf/record_output.h"

namespace host::dxf {

namespace {

// Short lists cost less to write again than to keep.
constexpr std::size_t kKeptFromGroups = 16;

}  // namespace

std::string_view SharedDataGroups::Of(const CodedList& data)
{
    if (auto kept = m_kept.find(&data); kept != m_kept.end())
        return kept->second;
    m_scratch.Buffer().clear();
    WriteValues(m_scratch, data);
    // Kept from its second use: data of one record alone is never held twice.
    if (data.size() >= kKeptFromGroups && !m_seen.insert(&data).second)
        return m_kept.emplace(&data, m_scratch.Buffer()).first->second;
    return m_scratch.Buffer();
}

}  // namespace host::dxf
