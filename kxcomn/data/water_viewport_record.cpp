#include "kxcomn/data/water_viewport_record.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/editor/layout_viewport.h"
#include "host/editor/sysvars.h"

namespace kxcomn {

host::StringList WaterViewportRecord(host::ObjectId viewport)
{
    host::ObjectId boundary;
    if (auto open = host::OpenForRead<host::Viewport>(viewport))
        boundary = open->ClipEntityId();
    host::StringList record;
    if (boundary.IsNull() ||
        hostutil::ReadXDataStrings(boundary, kWaterRecordApp, record) != hostutil::XDataRead::Found)
        return {};
    return record;
}

std::optional<double> CurrentWaterViewportRotation()
{
    // CVPORT 1 is the layout's paper space, not a viewport the model is drawn in.
    if (host::GetVarInt(L"CVPORT") < 2)
        return std::nullopt;
    const host::StringList record = WaterViewportRecord(host::CurrentViewportId());
    if (record.size() < 2)
        return std::nullopt;
    return host::WtoF(record.front());
}

}  // namespace kxcomn
