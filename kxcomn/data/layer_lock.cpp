/*
 * Decides whether a layer can be worked on, and unlocks the program's own layers along with a
 * positive answer. TestLayerUnlocked looks at the layer itself, then at the current layer of the
 * working drawing, and goes on to ReleaseProgramLayers when neither is found locked. That release
 * walks the layer table and picks the locked records by IsProgramLayerName.
 */
#include "kxcomn/data/layer_lock.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

namespace kxcomn {

namespace {

// 1 locked (warn told), 0 free, -1 not readable.
int WarnWhenLocked(host::ObjectId layer, const LockedLayerWarning& warn)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    if (!record)
        return -1;
    if (!record->IsLocked())
        return 0;
    // Copied out while the record is open, because the record is closed before warn runs and the
    // callback still needs the name.
    const std::wstring name = record->Name();
    record.Close();
    if (warn)
        warn(name);
    return 1;
}

}  // namespace

int TestLayerUnlocked(host::ObjectId layer, const LockedLayerWarning& warn)
{
    const int state = WarnWhenLocked(layer, warn);
    if (state != 0)
        return state;
    if (host::Database* db = host::WorkingDatabase()) {
        const host::ObjectId current = db->CurrentLayer();
        // Only a locked current layer stops the test; one that cannot be opened (-1) does not.
        if (current != layer && WarnWhenLocked(current, warn) == 1)
            return 1;
    }
    ReleaseProgramLayers();
    return 0;
}

bool IsProgramLayerName(const std::wstring& name)
{
    // Pointers to the shared strings, so the comparison follows a name that ReloadLayerNames has
    // replaced.
    const std::wstring* program[] = {
        &KXCONECT_LAYER,  &KXLENGTH_LAYER,   &KXHIDE_LAYER,    &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER, &KXSHELTER_LAYER,  &KXBASIS_LAYER,   &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,    &KXARRANGE_LAYER,  &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,    &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,  &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,  &KXSLENDER_LAYER};
    for (const std::wstring* layer : program)
        if (name == *layer)
            return true;
    // Compared as exact decimal text: "7" matches, "07" and "17" do not.
    for (int number = 0; number <= 16; ++number)
        if (name == std::to_wstring(number))
            return true;
    return false;
}

void ReleaseProgramLayers()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList records;
    if (auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId()))
        records = table->Records();
    for (host::ObjectId id : records) {
        auto record = host::OpenForRead<host::LayerRecord>(id);
        if (!record || record->IsErased() || !record->IsLocked() ||
            !IsProgramLayerName(record->Name()))
            continue;
        // The read access ends before the same record is opened for write.
        record.Close();
        if (auto written = host::OpenForWrite<host::LayerRecord>(id))
            (void)written->SetLocked(false);
    }
}

}  // namespace kxcomn
