// Reading and writing the KX_PROG_PARTS record of program parts.
#include "tarvo/pipe/common/prog_parts_record.h"

#include "tarvo/pipe/common/prog_part_block.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"

namespace tarvo::progparts {

// Compares only the first key.size() characters, so the key should include its colon: "R2" alone
// would also match "R20:5". An element shorter than the key never matches.
std::optional<std::size_t> FindElement(const host::StringList& strings, std::wstring_view key)
{
    for (std::size_t i = 0; i < strings.size(); ++i)
        if (std::wstring_view(strings[i]).substr(0, key.size()) == key)
            return i;
    return std::nullopt;
}

// "R2:12.5" gives 12.5. A result of 0 can therefore mean a stored zero or an element without a
// colon.
double ElementValue(const std::wstring& element)
{
    const std::size_t colon = element.find(L':');
    return colon == std::wstring::npos ? 0.0 : host::WtoF(element.substr(colon + 1));
}

std::wstring ElementKey(const std::wstring& element)
{
    return element.substr(0, element.find(L':'));
}

void SetElementAt(host::StringList& strings, std::size_t index, const std::wstring& text)
{
    // With 5 elements and index 8 the list grows to 9, and elements 5 to 7 are empty texts. An
    // existing element at the index is overwritten, not moved along.
    if (strings.size() <= index)
        strings.resize(index + 1);
    strings[index] = text;
}

void SetViewElement(host::StringList& strings, int view)
{
    const std::wstring text = kViewKey + std::to_wstring(view);
    const std::optional<std::size_t> found = FindElement(strings, kViewKey);
    // When no view element exists, whatever stands at kViewIndex is replaced.
    SetElementAt(strings, found.value_or(kViewIndex), text);
}

}  // namespace tarvo::progparts

int KxceComn_SetXData(host::DbObject& object, const std::wstring& application,
                      const host::StringList& strings)
{
    host::Database* db = object.GetDatabase();
    // The application name has to be registered in the drawing before data under it can be
    // attached. An object that belongs to no database skips this step.
    if (db != nullptr && host::RegisterApp(*db, application) != host::Status::Ok)
        return static_cast<int>(host::Status::InvalidInput);
    host::CodedList list;
    list.reserve(strings.size() + 1);
    // Code 1001 names the application and must come before its 1000 strings; this is also why one
    // extra entry is reserved.
    list.push_back({1001, application});
    for (const std::wstring& text : strings)
        list.push_back({1000, text});
    return static_cast<int>(object.SetXData(std::move(list)));
}

int KxceComn_SetXDataString(host::DbObject& object, const std::wstring& application,
                            const std::wstring& text)
{
    return KxceComn_SetXData(object, application, host::StringList{text});
}

int KxceComn_PutXData(host::DbObject& object, const std::wstring& application,
                      const host::StringList& strings)
{
    // Checked first, so that an object not open for write is refused before the application is
    // registered in its drawing.
    if (!object.IsWriteEnabled())
        return -1;
    // Collapses the host's status to 0 or -1. Callers that need the actual reason use
    // KxceComn_SetXData.
    return KxceComn_SetXData(object, application, strings) ==
                   static_cast<int>(host::Status::Ok)
               ? 0
               : -1;
}

int KxceComn_ReadProgPartsOfRef(host::ObjectId reference, host::StringList& strings)
{
    host::ObjectId definition;
    {
        // The inner scope closes the reference before its definition is read; only the
        // definition's id is carried out.
        auto part = host::OpenForRead<host::BlockReference>(reference, true);
        if (!part)
            return -1;
        definition = part->BlockRecordId();
    }
    // Read into a local list and moved out only on success, which keeps the caller's list intact
    // on failure.
    host::StringList read;
    if (hostutil::ReadXDataStrings(definition, tarvo::kProgPartsApp, read, true) !=
        hostutil::XDataRead::Found)
        return -1;
    strings = std::move(read);
    return 0;
}
