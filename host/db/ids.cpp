// Handle text and the id queries that ask the owning database.
#include "host/db/ids.h"

#include "host/db/class_info.h"
#include "host/db/detail/database_impl.h"

namespace host {

// Converts handles to and from hex text, and answers questions about an object id by looking the
// object up anew on each call, so an id whose object cannot be found gets a null, empty or
// "erased" answer instead of a stale one.
std::wstring Handle::ToText() const
{
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    if (m_value == 0)
        return L"0";
    std::wstring text;
    for (std::uint64_t v = m_value; v != 0; v >>= 4)
        text.insert(text.begin(), kDigits[v & 0xF]);
    return text;
}

std::optional<Handle> Handle::FromText(std::wstring_view hex)
{
    // Sixteen digits fill 64 bits exactly, so the shift below cannot push a digit out. Leading
    // zeros count towards the limit.
    if (hex.empty() || hex.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (wchar_t c : hex) {
        int digit;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        else if (c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else
            return std::nullopt;
        // For "2F3" the value goes 2, 47, 755.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return Handle(value);
}

bool ObjectId::IsValid() const
{
    return detail::PeekObject(*this) != nullptr;
}

bool ObjectId::IsErased() const
{
    const DbObject* o = detail::PeekObject(*this);
    return o == nullptr || o->IsErased();
}

const ClassInfo* ObjectId::ObjectClass() const
{
    const DbObject* o = detail::PeekObject(*this);
    return o != nullptr ? &o->Class() : nullptr;
}

Handle ObjectId::GetHandle() const
{
    const DbObject* o = detail::PeekObject(*this);
    return o != nullptr ? o->GetHandle() : Handle();
}

Database* ObjectId::GetDatabase() const
{
    detail::DatabaseImpl* db = IsNull() ? nullptr : detail::FindDatabase(m_database);
    return db != nullptr ? db->owner : nullptr;
}

}  // namespace host
