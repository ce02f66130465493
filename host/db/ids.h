// Object ids and handles. An id is an 8-byte value (database serial number, slot in its object
// table) that outlives every call; a handle is the object's 64-bit name inside its drawing, kept
// across save and open and written as hex text ("2F3").
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/fwd.h"
#include "host/export.h"

namespace host {

class HOST_API Handle {
public:
    constexpr Handle() = default;
    constexpr explicit Handle(std::uint64_t value) : m_value(value) {}

    constexpr std::uint64_t Value() const { return m_value; }
    constexpr bool IsNull() const { return m_value == 0; }

    // Upper-case hex without leading zeros: 755 gives "2F3", the null handle "0".
    std::wstring ToText() const;
    // 1 to 16 hex digits, either case, nothing else (no blanks, no "0x"); empty otherwise.
    static std::optional<Handle> FromText(std::wstring_view hex);

    auto operator<=>(const Handle&) const = default;

private:
    std::uint64_t m_value = 0;
};

class HOST_API ObjectId {
public:
    static const ObjectId kNull;

    constexpr ObjectId() = default;

    constexpr bool IsNull() const { return m_database == 0; }
    // Names a slot of a database that still exists.
    bool IsValid() const;
    // Erased, or no longer valid (its database is gone).
    bool IsErased() const;
    // The null handle when not valid.
    Handle GetHandle() const;
    // The class of the object the id names, without opening it; null when not valid.
    const ClassInfo* ObjectClass() const;
    // Null when the id is null or its database is gone. The database owns it; never keep it.
    Database* GetDatabase() const;

    // The id as one number, for passing through C interfaces (entity names); FromBits restores it.
    constexpr std::uint64_t Bits() const
    {
        return (static_cast<std::uint64_t>(m_database) << 32) | m_slot;
    }
    static constexpr ObjectId FromBits(std::uint64_t bits)
    {
        return ObjectId(static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits));
    }

    // The parts, for the database that made the id.
    constexpr std::uint32_t DatabaseSerial() const { return m_database; }
    constexpr std::uint32_t Slot() const { return m_slot; }
    static constexpr ObjectId Make(std::uint32_t databaseSerial, std::uint32_t slot)
    {
        return ObjectId(databaseSerial, slot);
    }

    auto operator<=>(const ObjectId&) const = default;

private:
    constexpr ObjectId(std::uint32_t database, std::uint32_t slot)
        : m_database(database), m_slot(slot)
    {
    }

    std::uint32_t m_database = 0;  // serial number of the database; 0 for the null id
    std::uint32_t m_slot = 0;
};

inline constexpr ObjectId ObjectId::kNull{};

using ObjectIdList = std::vector<ObjectId>;

// A selection set in the editor's registry; a value in coded lists.
struct SelectionSetName {
    std::uint64_t slot = 0;
    auto operator<=>(const SelectionSetName&) const = default;
};

}  // namespace host

template <>
struct std::hash<host::Handle> {
    std::size_t operator()(const host::Handle& h) const noexcept
    {
        return std::hash<std::uint64_t>()(h.Value());
    }
};

template <>
struct std::hash<host::ObjectId> {
    std::size_t operator()(const host::ObjectId& id) const noexcept
    {
        return std::hash<std::uint64_t>()(id.Bits());
    }
};
