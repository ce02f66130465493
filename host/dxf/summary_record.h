// The drawing's summary information as the "DWGPROPS" record of the named-object dictionary:
// 1 a fixed marker, 2 title, 3 subject, 4 author, 6 comments, 7 keywords, 8 last saved by,
// 9 revision number, 300-309 custom properties as "key=value".
#pragma once

#include <cstdint>
#include <optional>

#include "host/db/coded_value.h"
#include "host/db/summary_info.h"
#include "host/dxf/group_writer.h"

namespace host::dxf {

inline constexpr char kSummaryKey[] = "DWGPROPS";

void WriteSummaryRecord(GroupWriter& out, const SummaryInfo& info, std::uint64_t handle,
                        std::uint64_t ownerHandle);
// The summary held by an XRECORD's groups; nothing when they do not carry the marker.
std::optional<SummaryInfo> SummaryFromGroups(const CodedList& groups);

}  // namespace host::dxf
