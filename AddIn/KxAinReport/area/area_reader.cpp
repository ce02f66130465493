/*
 * Recognises an area by its element name and reads its geometry and attribute record back from the
 * drawing. The outline comes from the polylines inside the block definition, carried into drawing
 * coordinates by the reference's transform. The attribute record also supplies the two limit
 * texts, from which the height band for testing parts is formed.
 */
#include "AddIn/KxAinReport/area/area_reader.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include <array>

#include <cmath>

namespace kxreport {

bool IsArea(host::ObjectId entity)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(entity, name.data()) != 0)
        return false;
    return std::wstring_view(name.data()).starts_with(L"KUKAKU");
}

std::optional<std::vector<host::Point3d>> ReadAreaOutline(host::ObjectId area)
{
    host::Matrix3d transform;
    host::ObjectId block;
    {
        // Only the transform and the definition's id are taken; the reference goes out of scope
        // before the definition and its entities are opened.
        auto reference = host::OpenForRead<host::BlockReference>(area);
        if (!reference)
            return std::nullopt;
        transform = reference->BlockTransform();
        block = reference->BlockRecordId();
    }
    host::ObjectIdList contents;
    // A definition that cannot be opened leaves the contents empty, so the caller then gets an
    // empty list and not nullopt.
    if (auto definition = host::OpenForRead<host::BlockRecord>(block))
        contents = definition->EntityIds();
    std::vector<host::Point3d> points;
    for (host::ObjectId id : contents) {
        auto outline = host::OpenForRead<host::Polyline>(id);
        if (!outline)
            continue;
        for (int i = 0; i < outline->NumVerts(); ++i) {
            const auto vertex = outline->Point2dAt(i);
            if (!vertex)
                continue;
            host::Point3d p(vertex->x, vertex->y, 0.0);
            // The move into drawing coordinates comes before DistinctVertices, so its 0.1
            // tolerance counts there: at block scale 10, vertices 0.05 apart end up 0.5 apart and
            // both stay.
            p = transform * p;
            points.push_back(p);
        }
    }
    return DistinctVertices(points);
}

std::optional<AreaAttribute> ReadAreaAttribute(host::ObjectId area)
{
    CAttributeData attributes;
    host::StringList record;
    if (attributes.GetExtensionElementData(area, record) != 0 || record.size() < 2)
        return std::nullopt;
    AreaAttribute attribute;
    // Element 0 is the header, so the first item is element 1; an item shorter than four
    // characters is taken whole.
    attribute.id = record[1].substr(0, 4);
    // One read of the record serves every value.
    attribute.value = kxcomn::AttributeValueInRecord(record, attribute.id);
    attribute.band = HeightBandFrom(kxcomn::AttributeValueInRecord(record, L"KUET"),
                                    kxcomn::AttributeValueInRecord(record, L"KUEB"));
    return attribute;
}

bool PartInAreaBand(const HeightBand& band, host::ObjectId part)
{
    CAttributeData attributes;
    return InHeightBand(band, host::WtoF(attributes.GetValueAttID(part, L"S401")));
}

}  // namespace kxreport
