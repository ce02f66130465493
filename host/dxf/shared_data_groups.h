// The groups of data that many records share, written once a write: the stored models of solids
// placed alike are one data list under thousands of XRecords, most of a drawing's objects.
#pragma once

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
        : m_digits(significantDigits), m_scratch(significantDigits)
    {
    }

    // The groups of data as a GroupWriter of these digits writes them. Data met again is
    // answered from its text of the first time; data must not change or go while this lives
    // (records of a database being written). The view lasts until the next call.
    std::string_view Of(const CodedList& data);

private:
    int m_digits;
    GroupWriter m_scratch;
    std::unordered_set<const CodedList*> m_seen;
    std::unordered_map<const CodedList*, std::string> m_kept;
};

}  // namespace host::dxf
