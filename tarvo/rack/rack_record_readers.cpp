// Small readers of a part's records.
#include "tarvo/rack/rack_record_readers.h"

#include "tarvo/common/section/plan_links.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <utility>

namespace tarvo::rack {

// Picks single values out of the string records stored on a part, with failure shown as an empty
// text, false or 0. GetShapeAttributes loads the attribute list once and passes it to
// GetAttributeSecondField for each wanted id, and GetPlaneRecordById opens the object and leaves
// the reading to GetPlaneRecord.
std::wstring GetAttributeSecondField(const host::StringList& attributes, const std::wstring& id)
{
    std::wstring item;
    if (id.empty() || CAttributeData().GetAtAtt(&attributes, id + L"|", item) != 0)
        return {};
    const host::StringList fields = host::Split(item, L"|");
    return fields.size() >= 2 ? fields[1] : std::wstring();
}

// True means that the record was read, not that either output was set; a caller interested in one
// value may pass null for the other.
bool GetShapeAttributes(host::ObjectId object, std::wstring* s016, std::wstring* s041)
{
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(object, kxcomn::kAttributeApp, attributes) !=
        hostutil::XDataRead::Found)
        return false;
    const CAttributeData reader;
    std::wstring item;
    const std::pair<std::wstring, std::wstring*> wanted[] = {{L"S016", s016}, {L"S041", s041}};
    // Presence is tested separately from the value: a missing attribute leaves the output alone,
    // while an item with fewer than two fields overwrites it with an empty text.
    for (const auto& [id, out] : wanted)
        if (out != nullptr && reader.GetAtAtt(&attributes, id + L"|", item) == 0)
            *out = GetAttributeSecondField(attributes, id);
    return true;
}

bool GetPlaneRecord(const host::Entity& entity, std::wstring& text)
{
    host::StringList record;
    if (!hostutil::ReadXDataStrings(entity, kPlaneLinkApp, record) || record.empty())
        return false;
    text = record.front();
    return true;
}

bool GetPlaneRecordById(host::ObjectId id, std::wstring& text)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && GetPlaneRecord(*entity, text);
}

double GetSlopeValue(host::ObjectId id)
{
    return host::WtoF(CAttributeData().GetValueAttID(id, L"S402"));
}

}  // namespace tarvo::rack
