// The fields of a rack part's KX_LINK record.
#include "tarvo/rack/rack_link_fields.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

namespace tarvo::rack {

// Cuts the record's first string at the bars, keeping empty fields between them but adding none
// after a closing bar: "a||b" gives "a", "" and "b", and "a|" gives only "a".
bool ReadRackLinkFields(host::ObjectId id, std::vector<std::wstring>& fields)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return false;
    // Cleared only once a record is found, so on false the caller's list keeps its contents.
    fields.clear();
    const std::wstring& text = link.front();
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t bar = text.find(L'|', from);
        if (bar == std::wstring::npos) {
            if (from < text.size())
                fields.push_back(text.substr(from));
            break;
        }
        fields.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    return true;
}

}  // namespace tarvo::rack
