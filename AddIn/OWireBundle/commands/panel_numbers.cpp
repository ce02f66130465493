/*
 * Picks the candidate entities of model space first, so that the meter knows its length, then
 * reads the part number of each equipment part and keeps the new ones.
 */
#include "AddIn/OWireBundle/commands/panel_numbers.h"

#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_items.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <optional>
#include <string>

namespace owirebundle {

namespace {

constexpr wchar_t kPartNumberId[] = L"S001";
constexpr int kBreakCheckEvery = 256;

}  // namespace

int CollectPanelPartNumbers(host::Database& db, host::StringList& numbers)
{
    numbers.clear();
    host::ObjectIdList parts;
    if (auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        for (const host::ObjectId id : model->EntityIds())
            if (hostutil::HasXData(id, L"KX_LINK") || hostutil::HasXData(id, L"KX_ATTR"))
                parts.push_back(id);
    // Separates a drawing without candidates (-1) from one whose candidates yield no number (0).
    if (parts.empty())
        return -1;
    (void)host::StatusProgress().Start(L"部品番号取得中...", 0, static_cast<int>(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The break key and the meter are served at entries 0, 256, 512 and so on. A break keeps
        // the numbers found so far and still passes the Restore below.
        if (i % kBreakCheckEvery == 0) {
            if (host::UserBreak())
                break;
            (void)host::StatusProgress().SetPosition(static_cast<int>(i));
        }
        if (wirebundle::RouteKindOf(parts[i]) != wirebundle::kEquipmentRouteKind)
            continue;
        const std::optional<std::wstring> number =
            wirebundle::ItemValue(wirebundle::AttributeItemsOf(parts[i]), kPartNumberId);
        // Checking before adding keeps the order of first appearance, which a sort would lose.
        if (number && !number->empty() &&
            std::find(numbers.begin(), numbers.end(), *number) == numbers.end())
            numbers.push_back(*number);
    }
    (void)host::StatusProgress().Restore();
    return static_cast<int>(numbers.size());
}

}  // namespace owirebundle
