// Extended data of database objects: reading by application, and replacing application by
// application with the group-code rules of the format.
#include <algorithm>
#include <limits>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/object.h"
#include "host/db/symbol_table.h"

namespace host {

namespace {
// The value as the code keeps it, or nothing when it does not fit the code.
std::optional<Value> NormalizeXDataValue(int code, const Value& value)
{
    switch (code) {
    case 1000:
    case 1001:
    case 1003:
        if (std::holds_alternative<std::wstring>(value))
            return value;
        return std::nullopt;
    case 1002: {
        auto text = TextOf(value);
        if (text && (*text == L"{" || *text == L"}"))
            return value;
        return std::nullopt;
    }
    case 1004:
        if (std::holds_alternative<std::vector<std::uint8_t>>(value))
            return value;
        return std::nullopt;
    case 1005:
        // A handle as hex text; an id is kept as its handle.
        if (auto text = TextOf(value); text && Handle::FromText(*text))
            return value;
        if (auto id = IdOf(value))
            return Value(id->GetHandle().ToText());
        return std::nullopt;
    case 1010:
    case 1011:
    case 1012:
    case 1013:
        if (std::holds_alternative<Point3d>(value))
            return value;
        return std::nullopt;
    case 1040:
    case 1041:
    case 1042:
        if (auto r = RealOf(value))
            return Value(*r);
        return std::nullopt;
    case 1070: {
        auto i = IntOf(value);
        if (i && *i >= std::numeric_limits<std::int16_t>::min() &&
            *i <= std::numeric_limits<std::int16_t>::max())
            return Value(static_cast<std::int16_t>(*i));
        return std::nullopt;
    }
    case 1071:
        if (auto i = IntOf(value))
            return Value(*i);
        return std::nullopt;
    default:
        // Other codes of the range are kept as given.
        return value;
    }
}
}  // namespace

CodedList DbObject::XData(std::wstring_view app) const
{
    CodedList out;
    for (const XDataApp& entry : m_xdata) {
        if (!app.empty() && !EqualCaseless(entry.app, app))
            continue;
        out.push_back({1001, entry.app});
        out.insert(out.end(), entry.groups.begin(), entry.groups.end());
    }
    return out;
}

StringList DbObject::XDataApplications() const
{
    StringList apps;
    for (const XDataApp& entry : m_xdata)
        apps.push_back(entry.app);
    return apps;
}

Status DbObject::SetXData(const CodedList& list)
{
    if (list.empty())
        return Status::Ok;
    if (list.front().code != 1001)
        return Status::InvalidInput;

    // Check and normalise everything first, so a bad list changes nothing.
    std::vector<XDataApp> replacements;
    int braceDepth = 0;
    for (const CodedValue& cv : list) {
        if (cv.code < 1000 || cv.code > 1071)
            return Status::InvalidInput;
        if (cv.code == 1001) {
            if (braceDepth != 0)
                return Status::InvalidInput;
            auto name = TextOf(cv.value);
            if (!name || name->empty())
                return Status::InvalidInput;
            std::wstring registered = *name;
            if (m_db != nullptr) {
                const SymbolRecord* app = m_db->Record(DatabaseRoot::RegAppTable, *name);
                if (app == nullptr)
                    return Status::NotRegistered;
                registered = app->Name();
            }
            replacements.push_back({std::move(registered), {}});
            continue;
        }
        auto value = NormalizeXDataValue(cv.code, cv.value);
        if (!value)
            return Status::InvalidInput;
        if (cv.code == 1002)
            braceDepth += TextOf(*value) == L"{" ? 1 : -1;
        if (braceDepth < 0)
            return Status::InvalidInput;
        replacements.back().groups.push_back({cv.code, std::move(*value)});
    }
    if (braceDepth != 0)
        return Status::InvalidInput;

    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    for (XDataApp& replacement : replacements) {
        auto it = std::find_if(m_xdata.begin(), m_xdata.end(), [&](const XDataApp& e) {
            return EqualCaseless(e.app, replacement.app);
        });
        if (replacement.groups.empty()) {
            if (it != m_xdata.end())
                m_xdata.erase(it);  // a bare 1001 removes the application's data
        } else if (it != m_xdata.end()) {
            it->groups = std::move(replacement.groups);
        } else {
            m_xdata.push_back(std::move(replacement));
        }
    }
    m_xdataModifiedInOpen = true;
    return Status::Ok;
}

}  // namespace host
