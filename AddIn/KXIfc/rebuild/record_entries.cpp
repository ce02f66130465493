// Record entries of rebuilt parts written back through the host's extended data.
#include "AddIn/KXIfc/rebuild/record_entries.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

namespace kxifc {

// Edits string lists kept as extended data by reading the whole list, changing one entry in memory
// and writing the whole list back; a write result of 0 means success. Appending treats an absent
// record as an empty list, while replacing a link field gives up before writing.
bool AppendRecordEntry(host::ObjectId id, const wchar_t* app, const std::wstring& entry)
{
    std::optional<host::StringList> list = hostutil::XDataStrings(id, app);
    host::StringList entries = list ? *list : host::StringList{};
    entries.push_back(entry);
    return ApiComn_appendAttributesArray(id, app, &entries, true) == 0;
}

bool ReplaceLinkField(host::ObjectId id, std::size_t field, const std::wstring& value)
{
    std::optional<host::StringList> list = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!list || list->empty())
        return false;
    std::wstring& first = list->front();
    std::size_t start = 0;
    // Steps past one separator per field: for "a|b|c" and field 1, start ends at the "b".
    for (std::size_t n = 0; n < field; ++n) {
        start = first.find(L'|', start);
        if (start == std::wstring::npos)
            return false;
        ++start;
    }
    const std::size_t end = first.find(L'|', start);
    // The last field has no closing separator, so it is replaced up to the end of the entry.
    first.replace(start, end == std::wstring::npos ? std::wstring::npos : end - start, value);
    return ApiComn_appendAttributesArray(id, kxcomn::kLinkApp, &*list, true) == 0;
}

}  // namespace kxifc
