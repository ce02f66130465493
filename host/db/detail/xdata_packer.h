// One application's extended data packed group by group as objects keep it, without a list of
// values: for a file's reader, whose records mostly carry a few plain groups of one application.
// The bytes go to an object that has no extended data yet (ObjectAccess::TakePackedXData), as
// DbObject::SetXData would pack the same groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/export.h"

namespace host::detail {

class HOST_API XDataPacker {
public:
    // Starts again for app: the pooled name the drawing's regapp table answers for it.
    void Start(const std::wstring* app);
    // A text group (1000) of characters below U+0080, each given as its byte.
    void AddAsciiText(int code, std::string_view chars);
    void AddReal(int code, double value);   // 1040 to 1042
    void AddInt16(int code, std::int16_t value);  // 1070
    void AddInt32(int code, std::int32_t value);  // 1071
    bool HasGroups() const { return m_groups != 0; }
    std::span<const unsigned char> Bytes() const { return {m_bytes.data(), m_size}; }

private:
    // The next n bytes of the packed data, the buffer grown when it has no room for them.
    unsigned char* Extend(std::size_t n);
    template <class T>
    void AddValue(int code, const T& value);

    // Kept from one record to the next, and only grown: the packed data is its first m_size bytes.
    std::vector<unsigned char> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_groups = 0;
};

}  // namespace host::detail
