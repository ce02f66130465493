/*
 * Matches the wires of the model space against the rows of a wiring pattern and stores the
 * matching row's size text in each wire's attributes. The command takes the pattern and the filter
 * switch from the hand-over block and the linetype names from the module's table.
 * AutoUpdateWireSizes turns the rows into upper-case keys once, then makes a single pass over the
 * entities.
 */
#include "AddIn/WireMark/commands/auto_update_command.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/filter/work_items.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/run_attributes.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <vector>

namespace wiremark {

namespace {

// A pattern row as the update compares it: its linetype name and symbol name, upper-cased once.
struct RowKey {
    std::wstring linetype;
    std::wstring symbol;
    // Borrowed from the pattern row, so the pattern must stay alive and unchanged while the keys
    // are in use.
    const std::wstring* sizeText;
};

std::vector<RowKey> RowKeys(const WiringPattern& pattern, const host::StringList& linetypeNames)
{
    std::vector<RowKey> keys;
    for (const PatternRow& row : pattern.rows) {
        // An empty size text ends the list: with sizes "A", "", "B" only the first row becomes a
        // key.
        if (row.sizeText.empty())
            break;
        std::wstring linetype;
        // An index outside the name list leaves the linetype empty instead of reading past the
        // end.
        if (row.linetype >= 0 && static_cast<std::size_t>(row.linetype) < linetypeNames.size())
            linetype = linetypeNames[static_cast<std::size_t>(row.linetype)];
        std::wstring symbol = row.symbolFile;
        // Only the last extension goes: "a.b.dxf" becomes "a.b", and a name without a dot stays
        // whole.
        if (const std::size_t dot = symbol.rfind(L'.'); dot != std::wstring::npos)
            symbol.resize(dot);
        keys.push_back({host::ToUpperWide(linetype), host::ToUpperWide(symbol), &row.sizeText});
    }
    return keys;
}

host::ObjectIdList ModelSpaceEntities()
{
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return {};
    auto space = host::OpenForRead<host::BlockRecord>(drawing->ModelSpaceId());
    return space ? space->EntityIds() : host::ObjectIdList{};
}

// The value of the attribute in a raw KX_ATTR record ("<ID>|<value>|..."), empty when none.
std::wstring AttributeValueOf(const host::StringList& attributes, std::wstring_view id)
{
    // Starts at 1 because element 0 of the record is not an attribute entry.
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        const host::StringList fields = host::Split(attributes[i], L"|");
        if (fields.size() >= 2 && fields[0] == id)
            return fields[1];
    }
    return {};
}

}  // namespace

int AutoUpdateWireSizes(const WiringPattern& pattern, const host::StringList& linetypeNames,
                        const host::StringList* workItems)
{
    const std::vector<RowKey> keys = RowKeys(pattern, linetypeNames);
    const host::ObjectIdList entities = ModelSpaceEntities();
    host::ProgressMeter& progress = host::StatusProgress();
    (void)progress.Start(LoadText(res::kAutoUpdateProgress), 0, static_cast<int>(entities.size()));
    int written = 0, done = 0;
    for (const host::ObjectId id : entities) {
        (void)progress.SetPosition(++done);
        std::wstring linetype;
        host::StringList attributes;
        {
            auto entity = host::OpenForRead<host::Entity>(id);
            // The entity is open for reading only within this block; it is closed again before the
            // record is written through its id below.
            if (!entity || !hostutil::HasXData(*entity, kxcomn::kLinkApp) ||
                !hostutil::ReadXDataStrings(*entity, kxcomn::kAttributeApp, attributes))
                continue;
            linetype = host::ToUpperWide(entity->Linetype());
        }
        // A null list means no filter, whereas an empty list matches nothing and so skips every
        // wire.
        if (workItems != nullptr && std::find(workItems->begin(), workItems->end(),
                                              AttributeValueOf(attributes, L"S501")) ==
                                        workItems->end())
            continue;
        // A wire without a mark record compares as an empty symbol, so only a row without a symbol
        // name can match it.
        const std::optional<host::StringList> mark = hostutil::XDataStrings(id, L"KX_WIREJOSU");
        const std::wstring symbol =
            host::ToUpperWide(mark && !mark->empty() ? mark->front() : std::wstring());
        for (const RowKey& key : keys) {
            if (key.linetype != linetype || key.symbol != symbol)
                continue;
            // Changes the list read above, and the whole list is then written back, so the wire's
            // other attributes are kept.
            SetAttributeValue(attributes, L"S002", *key.sizeText);
            if (hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes) ==
                hostutil::XDataWrite::Written)
                ++written;
            // The first matching row decides, even when its write failed; later rows with the same
            // linetype and symbol have no effect.
            break;
        }
    }
    (void)progress.Restore();
    return written;
}

void AutoUpdateCommand()
{
    const WiringPattern* pattern = Handover().pattern;
    if (pattern == nullptr)
        return;
    host::StringList workItems;
    if (Handover().filterOn)
        workItems = ReadFilterCodes(kxcomn::ConfigFilePath());
    (void)AutoUpdateWireSizes(*pattern, WireLinetypeTable().names,
                              Handover().filterOn ? &workItems : nullptr);
    host::Print(LoadText(res::kAutoUpdateDone));
}

}  // namespace wiremark
