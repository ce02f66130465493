/*
 * Turns a user's pick into a list of object ids, with a scan of the drawing as the answer to a
 * bare Enter. The application name, when given, narrows both ways in the same manner.
 */
#include "AddIn/KXPlant/commands/equipment_selection.h"

#include "hostutil/selection_scanner.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <string>

namespace kxplant {

std::optional<host::ObjectIdList> SelectOrTakeAll(std::wstring_view app)
{
    host::CodedList filter;
    // -3 is the DXF group code that introduces extended data, so this entry limits the pick by
    // application name.
    if (!app.empty())
        filter.push_back({-3, std::wstring(app)});
    auto picked = host::SelectionSet::Select(L"", app.empty() ? nullptr : &filter);
    if (picked)
        return picked->Ids();
    // Error is the host's answer to Enter with nothing picked; everything else ends the command.
    if (picked.status() != host::Status::Error)
        return std::nullopt;
    CScan scan;
    if (!app.empty())
        scan.SetMaskData(kScanMaskApplication, std::wstring(app));
    if (scan.BeginSsget(static_cast<CScan::TestFunction>(nullptr)) != 0)
        return std::nullopt;
    host::ObjectIdList ids;
    for (int i = 0; i < scan.GetLength(); ++i)
        ids.push_back(scan.GetObjectId(i));
    return ids;
}

}  // namespace kxplant
