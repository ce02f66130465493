// The palette's attribute lists merged into the records of a part drawn.
#include "tarvo/pipe/palette/pipe_view.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

// Turns one of the palette's attribute lists, a flat run of ids and value texts in turn, into
// records in the caller's list. The list comes from the four fixed ones or, for index 4, from the
// current item's; an index that fits neither leaves the records untouched. Each pair goes to
// SetAtAtt first, and only a result other than 0 appends a new record.
constexpr int kFixedAttrLists = 4;
constexpr int kItemAttrList = 4;

const host::StringList* ChosenAttrList(const CPipeView& palette, int list)
{
    if (list >= 0 && list < kFixedAttrLists)
        return &palette.m_attrLists[list];
    if (list == kItemAttrList && palette.m_nItemAttrIndex >= 0 &&
        static_cast<std::size_t>(palette.m_nItemAttrIndex) < palette.m_itemAttrLists.size())
        return &palette.m_itemAttrLists[static_cast<std::size_t>(palette.m_nItemAttrIndex)];
    return nullptr;
}

}  // namespace

void CPipeView_BuildAttrRecords(const CPipeView& palette, int list, host::StringList& records)
{
    const host::StringList* pairs = ChosenAttrList(palette, list);
    if (pairs == nullptr)
        return;
    const CAttributeData attributes;
    // The test on i + 1 leaves an id without a partner unread and also holds for an empty list,
    // where size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < pairs->size(); i += 2) {
        const std::wstring& id = (*pairs)[i];
        const host::StringList fields = host::Split((*pairs)[i + 1], L",");
        const std::wstring value = fields.empty() ? std::wstring() : fields[0];
        // "A,0" gives value A and kind 0, so a 9 in the third field; "A" alone gives kind 1 and a
        // 6.
        const int kind = fields.size() > 1 ? host::WtoI(fields[1]) : 1;
        if (attributes.SetAtAtt(&records, id, value) == 0)
            continue;
        records.push_back(host::Format(kind == 0 ? L"%s|%s|9|1|99|1|" : L"%s|%s|6|1|99|1|",
                                       id.c_str(), value.c_str()));
    }
}
