// Reads one DXF record (the groups after its "0 TYPE" up to the next 0) into its parts: handle,
// owner, reactors, extension dictionary, the class's fields and the extended data. References
// stay handles until every object of the file exists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/db/coded_value.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/text_decoder.h"

namespace host::dxf {

struct RawRecord {
    std::wstring type;
    std::size_t line = 0;  // of the "0 TYPE" group
    std::uint64_t handle = 0;
    std::uint64_t owner = 0;
    std::vector<std::uint64_t> reactors;
    std::uint64_t extensionDictionary = 0;
    // References (GroupKind::Id) hold their handle as hex text until resolved.
    CodedList fields;
    CodedList xdata;
    bool hasReferences = false;
};

// The values of a list read over one by one: the record read before left its values (and the
// storage of its texts) in place, so a record like it reads without allocating. The list is cut to
// the values read when the scope ends.
class ReusedValues {
public:
    explicit ReusedValues(CodedList& list) : m_list(list) {}
    ~ReusedValues()
    {
        if (m_used < m_list.size())  // records like the one before leave nothing to cut
            m_list.resize(m_used);
    }
    ReusedValues(const ReusedValues&) = delete;
    ReusedValues& operator=(const ReusedValues&) = delete;

    CodedValue& Next()
    {
        CodedValue& value = m_used < m_list.size() ? m_list[m_used] : m_list.emplace_back();
        ++m_used;
        return value;
    }

private:
    CodedList& m_list;
    std::size_t m_used = 0;
};

class RecordInput {
public:
    explicit RecordInput(GroupReader& reader) : m_reader(reader) {}
    void SetCodePage(CodePage page) { m_page = page; }
    CodePage GetCodePage() const { return m_page; }

    // The next "0" group's value; false at the end or on an error.
    bool NextType(Group& group);
    // Reads the record's groups up to the next "0" (pushed back). False on an error. out may be
    // the record read before: the text of its fields is reused, so a reader that hands the same
    // record back each time reads without allocating for most values.
    bool ReadRecord(const Group& typeGroup, RawRecord& out);
    // The extended data from its first group (code 1000 or above) up to the next "0" (pushed
    // back), read over the values out holds. False on an error.
    bool ReadXData(const Group& first, CodedList& out);
    // One value (with the y and z of a point), for header variables.
    bool ReadValue(const Group& first, CodedValue& out);
    std::wstring Decode(std::string_view bytes) const { return DecodeDxfText(bytes, m_page); }

private:
    // ReadValue for a group whose kind the caller has looked up already.
    bool ReadValueOfKind(const Group& g, GroupKind kind, CodedValue& out);
    bool ReadHandle(const Group& g, std::uint64_t& out);
    // Clears what the record read before holds apart from its lists of values.
    void Recycle(RawRecord& record);

    GroupReader& m_reader;
    CodePage m_page = CodePage::Latin1;
};

// Hex text ("2F3") to a handle value; nothing for other text.
HOST_API std::optional<std::uint64_t> ParseHandle(std::string_view hex);
// The same into out (left as it was when false). For the readers' per-record handles: an
// optional returned by value is stored in halves and read back whole, which stalls.
HOST_API bool ParseHandleInto(std::string_view hex, std::uint64_t& out);
HOST_API std::optional<std::uint64_t> ParseHandle(std::wstring_view hex);

}  // namespace host::dxf
