/*
 * Converts between the eleven-text array and the string list stored on an entity under
 * kPointRecordApp, field i being item i in both directions.
 */
#include "AddIn/3DBlockMake/points/point_record.h"

#include "hostutil/xdata.h"

#include "host/base/text.h"

namespace block3d {

std::optional<PointValues> ReadPointRecord(host::ObjectId point)
{
    host::StringList items;
    if (ApiComn_extractAttributesArrayID(point, kPointRecordApp, &items, false) != 0 ||
        items.empty())
        return std::nullopt;
    // Starting from blanks covers a short record: three items fill fields 0 to 2 and leave 3 to 10
    // as " ", while items past the eleventh are ignored.
    PointValues values = BlankPointValues();
    for (std::size_t i = 0; i < kPointFields && i < items.size(); ++i)
        values[i] = items[i];
    return values;
}

bool WritePointRecord(host::ObjectId point, const PointValues& values)
{
    const host::StringList items(values.begin(), values.end());
    return ApiComn_appendAttributesArray(point, kPointRecordApp, &items, true) == 0;
}

PointValues EmptyPointValues()
{
    return {};
}

PointValues BlankPointValues()
{
    PointValues values;
    values.fill(L" ");
    return values;
}

}  // namespace block3d
