// One application's extended data packed group by group as objects keep it, without a list of
// values: for a file's reader, whose records mostly carry a few plain groups of one application.
// The bytes go to an object that has no extended data yet (ObjectAccess::TakePackedXData), as
// DbObject::SetXData would pack the same groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // The groups of another application follow (one not named before in this object's data).
    void AddApp(const std::wstring* app);
    // A text group (1000) of characters below U+0080, each given as its byte.
    void AddAsciiText(int code, std::string_view chars);
    // A text group of any characters, as DbObject::SetXData packs it.
    void AddText(int code, const std::wstring& text);
    // Inline: a record's reader adds a few of these for each entity.
    void AddReal(int code, double value) { AddValue(code, kRealKind, value); }  // 1040 to 1042
    void AddInt16(int code, std::int16_t value) { AddValue(code, kInt16Kind, value); }  // 1070
    void AddInt32(int code, std::int32_t value) { AddValue(code, kInt32Kind, value); }  // 1071
    bool HasGroups() const { return m_groups != 0; }
    // Groups since the last application was named.
    std::size_t GroupsOfLastApp() const { return m_groups - m_groupsBeforeLastApp; }
    std::span<const unsigned char> Bytes() const { return {m_bytes.data(), m_size}; }

    // The kinds the packed layout gives these values (their index among a value's kinds).
    static constexpr std::uint8_t kInt16Kind = 1;
    static constexpr std::uint8_t kInt32Kind = 2;
    static constexpr std::uint8_t kRealKind = 3;

private:
    // The next n bytes of the packed data, the buffer grown when it has no room for them.
    unsigned char* Extend(std::size_t n)
    {
        if (m_bytes.size() - m_size < n)
            Grow(n);
        unsigned char* const out = m_bytes.data() + m_size;
        m_size += n;
        return out;
    }
    void Grow(std::size_t n);
    // A value of a fixed size as the layout packs it: the code, the kind, the value's bytes.
    template <class T>
    void AddValue(int code, std::uint8_t kind, const T& value)
    {
        unsigned char* const out = Extend(3 + sizeof(T));
        const auto code16 = static_cast<std::uint16_t>(code);
        std::memcpy(out, &code16, sizeof code16);
        out[2] = kind;
        std::memcpy(out + 3, &value, sizeof(T));
        ++m_groups;
    }

    // Kept from one record to the next, and only grown: the packed data is its first m_size bytes.
    std::vector<unsigned char> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_groups = 0;
    std::size_t m_groupsBeforeLastApp = 0;
};

class DatabaseImpl;

// The most bytes a text group of extended data holds in the file.
inline constexpr std::size_t kMostXDataTextBytes = 255;
// Whether text is too long for a text group of extended data in db: DbObject::SetXData refuses it.
HOST_API bool IsOverlongXDataText(const DatabaseImpl& db, const std::wstring& text);

}  // namespace host::detail
