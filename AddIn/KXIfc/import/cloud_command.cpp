/*
 * Runs the host's revision cloud command over each marked object while the current colour is
 * switched to red, then restores the colour and empties the list.
 */
#include "AddIn/KXIfc/import/cloud_command.h"

#include "AddIn/KXIfc/import/import_state.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kxifc {

namespace cloud_command_detail {

constexpr std::int16_t kRed = 1;

// The tokens answer the command's prompts in turn, so their order is fixed: object option, the
// entity, no reversal.
void CloudOne(const host::ObjectId& id)
{
    // an object erased since it was marked has nothing left to mark
    if (!host::OpenForRead<host::Entity>(id))
        return;
    (void)host::RunCommandTokens(host::CodedList{{host::rt::kString, std::wstring(L"revcloud")},
                                                 {host::rt::kString, std::wstring(L"o")},
                                                 {host::rt::kEntityName, id},
                                                 {host::rt::kString, std::wstring(L"n")}});
    // Opened anew because the command may have changed the object; one that is no polyline gets no
    // width.
    if (auto polyline = host::OpenForWrite<host::Polyline>(id))
        (void)polyline->SetConstantWidth(kCloudPolylineWidth);
}

}  // namespace cloud_command_detail

void MarkObjectsWithClouds()
{
    using namespace cloud_command_detail;
    ImportState& lists = ImportLists();
    if (lists.markList.empty())
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // Read before it is overwritten; when the read fails, there is no earlier value to put back
    // and red stays current.
    const std::optional<host::CodedValue> colour = db->HeaderVar(L"CECOLOR");
    (void)db->SetHeaderVar(L"CECOLOR", {62, kRed});
    for (const host::ObjectId& id : lists.markList)
        CloudOne(id);
    if (colour)
        (void)db->SetHeaderVar(L"CECOLOR", *colour);
    lists.markList.clear();
}

}  // namespace kxifc
