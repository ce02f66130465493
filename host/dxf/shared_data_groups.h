// The groups of data that many records share, written once a write: an XRecord's copies share
// its data, so a drawing of copied parts may hold one long list under thousands of records.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "host/db/coded_value.h"
#include "host/dxf/group_writer.h"
#include "host/export.h"

namespace host::dxf {

class HOST_API SharedDataGroups {
public:
    explicit SharedDataGroups(int significantDigits)
        : m_digits(significantDigits)
    {
    }

    // The groups of data as a GroupWriter of these digits writes them, for data met before
    // (written once on its second use, copied after); nullopt the first time and for short
    // lists, which the caller writes itself. Data must not change or go while this lives
    // (records of a database being written). The view lasts while this does.
    std::optional<std::string_view> Of(const CodedList& data);

private:
    int m_digits;
    std::unordered_set<const CodedList*> m_seen;
    std::unordered_map<const CodedList*, std::string> m_kept;
};

}  // namespace host::dxf
