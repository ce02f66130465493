// Pits for the pit-list tests: block references named "KK-..." with a KX_ATTR record of the given
// items, two lines in each definition, built into a drawing of the case's own.
#pragma once

#include "AddIn/KxKXMSL/records/masu_row.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <utility>
#include <vector>

namespace kxmsl_test {

using Items = std::vector<std::pair<std::wstring, std::wstring>>;

inline host::ObjectId AddPit(kxcomn_test::RouteDrawingBuilder& drawing, const std::wstring& name,
                             Items items, host::Point3d at = {})
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    spec.at = at;
    spec.linkKind = 0;
    spec.codeLayerLines = {{L"1", {100, 0, 0}}, {L"2", {0, 100, 0}}};
    spec.attributes = std::move(items);
    return drawing.Place(spec);
}

// What KXAddinGetAttData answers, read from the record itself.
inline kxmsl::AttributeReader RecordAttributes()
{
    return [](host::ObjectId part, const wchar_t* id) {
        return CAttributeData().GetValueAttID(part, id);
    };
}

}  // namespace kxmsl_test
