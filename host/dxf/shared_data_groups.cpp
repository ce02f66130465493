// Groups of shared data, written once (see shared_data_groups.h).
#include "host/dxf/shared_data_groups.h"

#include "host/dxf/record_output.h"

namespace host::dxf {

namespace {

// Short lists cost less to write again than to keep.
constexpr std::size_t kKeptFromGroups = 16;

}  // namespace

std::optional<std::string_view> SharedDataGroups::Of(const CodedList& data)
{
    if (auto kept = m_kept.find(&data); kept != m_kept.end())
        return kept->second;
    // Data of one record alone is never held twice: kept from its second use.
    if (data.size() < kKeptFromGroups || m_seen.insert(&data).second)
        return std::nullopt;
    GroupWriter out(m_digits);
    WriteValues(out, data);
    return m_kept.emplace(&data, std::move(out.Buffer())).first->second;
}

}  // namespace host::dxf
