// The main plug-in's part rebuild as the route-point measurement uses it, for tests without
// Tarvo.arx: KXAddinMakeDuct copies the fitting's block (its ports included) into the block
// "REBUILT_<handle>" on first use, as the main plug-in names its fitting blocks by their
// parameters, and gives a reference to it outside the drawing; KXAddinMakeProgamPartsBtr counts its
// calls and keeps the list it was given. The selection-data, hidden-line and 3D-model exports the
// import's rebuild driver calls write their names into a call log.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <string>

namespace {

int gProgramPartCalls = 0;
host::StringList gProgramPartItems;
std::wstring gCallLog;

void Logged(const wchar_t* name)
{
    gCallLog += std::wstring(gCallLog.empty() ? L"" : L" ") + name;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int KXAddinMakeDuct(host::BlockReference** reference,
                                                   host::Point3d point,
                                                   host::ObjectId fitting) noexcept
{
    if (reference == nullptr)
        return -1;
    *reference = nullptr;
    host::Database* db = fitting.GetDatabase();
    auto piece = host::OpenForRead<host::BlockReference>(fitting);
    if (db == nullptr || !piece)
        return 1;
    auto source = host::OpenForRead<host::BlockRecord>(piece->BlockRecordId());
    if (!source)
        return 1;
    const std::wstring name = L"REBUILT_" + fitting.GetHandle().ToText();
    host::ObjectId made;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (auto existing = table->GetId(name)) {
            *reference = new host::BlockReference(point, *existing);
            return 0;
        }
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return -1;
        made = *added;
    }
    auto copy = host::OpenForWrite<host::BlockRecord>(made);
    for (const host::ObjectId& id : source->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> clone = entity->Clone();
        std::unique_ptr<host::Entity> member(host::Cast<host::Entity>(clone.release()));
        if (member)
            (void)copy->AppendEntity(std::move(member));
    }
    *reference = new host::BlockReference(point, made);
    return 0;
}

[[gnu::visibility("default")]] int KXAddinMakeProgamPartsBtr(host::BlockRecord* record,
                                                             host::StringList* parameters,
                                                             int count, int view, int flag) noexcept
{
    if (record == nullptr || parameters == nullptr || count != 7 || view != 1 || flag != 1)
        return -1;
    ++gProgramPartCalls;
    gProgramPartItems = *parameters;
    return 0;
}

[[gnu::visibility("default")]] void KXDbReactor() noexcept
{
    Logged(L"KXDbReactor");
}
[[gnu::visibility("default")]] void RADUvezDisable() noexcept
{
    Logged(L"RADUvezDisable");
}
[[gnu::visibility("default")]] int RADUvezReset() noexcept
{
    Logged(L"RADUvezReset");
    return 0;
}
[[gnu::visibility("default")]] int KXAddinAutoHide(host::ObjectId) noexcept
{
    Logged(L"KXAddinAutoHide");
    return 0;
}
[[gnu::visibility("default")]] void KXAddinMakeModel(host::ObjectIdList ids, int kind,
                                                     bool refresh) noexcept
{
    Logged((L"KXAddinMakeModel(" + std::to_wstring(ids.size()) + L"," + std::to_wstring(kind) +
            L"," + (refresh ? L"1" : L"0") + L")")
               .c_str());
}

// For the tests: the calls and the last list.
[[gnu::visibility("default")]] int MainDoubleProgramPartCalls() noexcept
{
    return gProgramPartCalls;
}

[[gnu::visibility("default")]] const host::StringList* MainDoubleProgramPartItems() noexcept
{
    return &gProgramPartItems;
}

// The names of the logged exports called since the last call of this, space-separated.
[[gnu::visibility("default")]] const wchar_t* MainDoubleTakeCallLog() noexcept
{
    static std::wstring taken;
    taken = gCallLog;
    gCallLog.clear();
    return taken.c_str();
}

}  // extern "C"
