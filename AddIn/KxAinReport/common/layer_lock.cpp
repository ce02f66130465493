#include "AddIn/KxAinReport/common/layer_lock.h"

#include "AddIn/KxAinReport/app/strings.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/dialogs.h"
#include "kxcomn/data/layer_names.h"

#include <algorithm>
#include <optional>

namespace kxreport {

namespace {

// 1 locked (the message shown), 0 free, -1 not readable.
int ReportWhenLocked(host::ObjectId layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    if (!record)
        return -1;
    if (!record->IsLocked())
        return 0;
    const std::wstring name = record->Name();
    record.Close();
    (void)host::ShowMessageBox({}, host::Format(LoadText(res::kLayerLocked), name), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    return 1;
}

bool IsProgramLayer(const std::wstring& name)
{
    const std::wstring* program[] = {
        &KXCONECT_LAYER,  &KXLENGTH_LAYER,       &KXHIDE_LAYER,    &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER, &KXSHELTER_LAYER,      &KXBASIS_LAYER,   &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,    &KXARRANGE_LAYER,      &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,    &KXANNOSIZE_LAYER,     &KXANNOFL_LAYER,  &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,  &KXSLENDER_LAYER};
    for (const std::wstring* layer : program)
        if (name == *layer)
            return true;
    for (int number = 0; number <= 16; ++number)
        if (name == std::to_wstring(number))
            return true;
    return false;
}

}  // namespace

int TestEntityLayerLocked(host::ObjectId entity)
{
    host::ObjectId layer;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layer = opened->LayerId();
    else
        return -1;
    const int state = ReportWhenLocked(layer);
    if (state != 0)
        return state;
    if (host::Database* db = host::WorkingDatabase()) {
        const host::ObjectId current = db->CurrentLayer();
        if (current != layer && ReportWhenLocked(current) == 1)
            return 1;
    }
    ReleaseProgramLayers();
    return 0;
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
        if (!record || record->IsErased() || !record->IsLocked() || !IsProgramLayer(record->Name()))
            continue;
        record.Close();
        if (auto written = host::OpenForWrite<host::LayerRecord>(id))
            (void)written->SetLocked(false);
    }
}

bool LockedLayerList::Usable(host::ObjectId entity)
{
    std::wstring layerName;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layerName = opened->Layer();
    else
        return false;
    if (std::find(m_names.begin(), m_names.end(), layerName) != m_names.end())
        return false;
    if (TestEntityLayerLocked(entity) != 0) {
        m_names.push_back(layerName);
        return false;
    }
    return true;
}

}  // namespace kxreport
