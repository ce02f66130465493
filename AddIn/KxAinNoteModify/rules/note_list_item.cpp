// Reading and rewriting the SN01 item of an equipment's KX_ATTR record.
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"

#include "AddIn/KxAinNoteModify/rules/note_list.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

namespace kxnotemodify {
namespace {

constexpr wchar_t kRecord[] = L"KX_ATTR";
// The item begins with its name and a bar: "SN01|A,B|".
constexpr wchar_t kItem[] = L"SN01|";

}  // namespace

std::optional<std::wstring> ReadNoteList(host::ObjectId equipment)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(equipment, kRecord, &record, false) != 0)
        return std::nullopt;
    std::wstring item;
    if (CAttributeData().GetAtAtt(&record, kItem, item) != 0)
        return std::nullopt;
    return GetAttributeValueField(item);
}

bool WriteNoteList(host::ObjectId equipment, const std::wstring& value)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(equipment, kRecord, &record, false) != 0)
        return false;
    if (CAttributeData().SetAtAtt(&record, kItem, value) != 0)
        return false;
    return ApiComn_appendAttributesArray(equipment, kRecord, &record, true) == 0;
}

}  // namespace kxnotemodify
