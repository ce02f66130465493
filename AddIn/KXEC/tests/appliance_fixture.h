// Appliances and route pieces for the capacity add-in's tests: block references with KX_ATTR
// and KX_LINK records built into the case's own drawing, the piece kind read from KX_LINK as
// the main plug-in reads it.
#pragma once

#include "AddIn/shared/fields.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxec_test {

using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// Gives -1 both when the record cannot be read and when it holds no text. Otherwise the first
// field of the first text is the kind, so a record starting "1|" reads as 1.
inline int LinkKind(host::ObjectId id)
{
    host::StringList link;
    if (!kxaddin::ReadXDataStrings(id, L"KX_LINK", link) || link.empty())
        return -1;
    host::StringList fields;
    (void)kxaddin::SplitFields(link.front(), L"|", fields);
    return host::WtoI(fields.front());
}

// The tests count on these values: capacity 100 (S728), number 1-1 (S007), voltage 100 (S308) and
// power kind A (S306).
inline Items Complete()
{
    return {{L"SNAM", L"照明"}, {L"S728", L"100"}, {L"S007", L"1-1"}, {L"S308", L"100"},
            {L"S306", L"A"}};
}

// The list is taken by value, so the caller's copy stays as it was. Only an id already in the list
// gets the value; an absent one is not added, so an item can be emptied this way but not
// introduced.
inline Items With(Items items, const std::wstring& id, const std::wstring& value)
{
    for (auto& [key, old] : items)
        if (key == id)
            old = value;
    return items;
}

inline host::ObjectId Appliance(kxcomn_test::RouteDrawingBuilder& drawing, const std::wstring& name,
                         Items items, std::optional<int> kind = 0)
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    spec.linkKind = kind;
    spec.codeLayerLines = {{L"0", {100, 0, 0}}, {L"0", {0, 100, 0}}};
    spec.attributes = std::move(items);
    return drawing.Place(spec);
}

// Goes from the reference to its block record and then to each member, closing each object before
// the next is opened. Members that do not open as entities are skipped, so the list can be shorter
// than the block; the colours keep the block's entity order.
inline std::vector<int> BlockColours(host::ObjectId reference)
{
    host::ObjectId block;
    if (auto ref = host::OpenForRead<host::BlockReference>(reference))
        block = ref->BlockRecordId();
    std::vector<int> colours;
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForRead<host::Entity>(member))
            colours.push_back(entity->ColorIndex());
    return colours;
}

}  // namespace kxec_test
