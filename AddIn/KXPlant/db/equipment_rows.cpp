// Mapping an equipment's attributes onto the register's columns, its equipment and component
// rows, history entries and its link to a drawing.
#include "AddIn/KXPlant/db/equipment_rows.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/db/sql_identifier.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <optional>

using namespace kxplant::db;

namespace {

constexpr int kComponentCodeParam = 1;

// A component as the attribute entries give it, before the catalogue names its columns.
struct ComponentRecord {
    int slot = 0;
    int code = 0;
    std::vector<int> params{};
    host::StringList values{};
};

// Slot and parameter number of an ID of component form ("K" in either case, a digit, at least two
// more characters); nullopt for any other ID.
std::optional<std::pair<int, int>> ComponentItem(const std::wstring& id)
{
    if (id.size() < 4 || (id[0] != L'K' && id[0] != L'k') || id[1] < L'0' || id[1] > L'9')
        return std::nullopt;
    return std::pair{id[1] - L'0', host::WtoI(std::wstring_view(id).substr(2))};
}

// The first catalogue row's column for a look-up, when it is a plain identifier.
std::optional<std::wstring> CatalogueColumn(CAdoDatabase* db, const wchar_t* table,
                                            const wchar_t* column, const host::StringList& keys,
                                            const host::StringList& keyValues)
{
    host::StringList found;
    if (FmDb_Select(db, table, {column}, found, keys, keyValues) <= 0)
        return std::nullopt;
    if (!IsPlainIdentifier(found.front()))
        return std::nullopt;  // not a name a statement may carry: as if the row were missing
    return found.front();
}

void MapColumn(MappedColumns& columns, const std::wstring& name, DbValue value)
{
    columns.names.push_back(name);
    columns.values.push_back(std::move(value));
}

int PairNumber(const ComponentPairs& pairs, int slot)
{
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [slot](const ComponentPair& p) { return p.slot == slot; });
    return found != pairs.end() ? found->number : 0;
}

// Inserts a new component's rows: its component table, T_KIKI_KOUSEI and its history entry.
bool InsertComponent(CAdoDatabase* db, const std::wstring& table, const MappedComponent& component,
                     int setubiNo, const std::wstring& now)
{
    host::StringList names = {schema::kF001, schema::kF002, schema::kF003, schema::kF004,
                              schema::kF005};
    DbParams values = {DbValue::Number(component.number), DbValue::Number(setubiNo),
                       DbValue::Number(component.code), DbValue::Number(1), DbValue::Number(1)};
    for (std::size_t i = 0; i < component.columns.size(); ++i) {
        names.push_back(component.columns[i]);
        values.push_back(DbValue::Text(component.values[i]));
    }
    names.push_back(schema::kMakeDate);
    values.push_back(DbValue::Text(now));
    const Statement insert = FmDb_MakeUpsert(table, names, values);
    if (insert.IsEmpty() || db->Execute(insert.sql, insert.values) != 0)
        return false;
    if (db->Execute(L"INSERT INTO " + *QuoteIdentifier(schema::kKikiKousei) +
                        L" VALUES (?, ?, ?, NULL, ?, NULL)",
                    {DbValue::Number(setubiNo), DbValue::Number(component.number),
                     DbValue::Number(component.code), DbValue::Text(now)}) != 0)
        return false;
    FmDb_AddKshRireki(db, component.number, component.code, setubiNo);
    return true;
}

bool UpdateComponent(CAdoDatabase* db, const std::wstring& table, const MappedComponent& component,
                     int setubiNo, const std::wstring& now)
{
    host::StringList names = component.columns;
    DbParams values;
    for (const std::wstring& value : component.values)
        values.push_back(DbValue::Text(value));
    names.push_back(schema::kUpdateDate);
    values.push_back(DbValue::Text(now));
    const Statement update =
        FmDb_MakeUpsert(table, names, values, {schema::kF001, schema::kF002},
                        {DbValue::Number(component.number), DbValue::Number(setubiNo)});
    return !update.IsEmpty() && db->Execute(update.sql, update.values) == 0;
}

// The equipment's own row: an insert when its number has no row yet, else an update.
bool WriteSetubiRow(CAdoDatabase* db, const MappedColumns& columns, int setubiNo)
{
    const int existing =
        FmDb_CountRows(db, schema::kSetubi, {schema::kF001}, {DbValue::Number(setubiNo)});
    const Statement statement =
        existing > 0 ? FmDb_MakeUpsert(schema::kSetubi, columns.names, columns.values,
                                       {schema::kF001}, {DbValue::Number(setubiNo)})
                     : FmDb_MakeUpsert(schema::kSetubi, columns.names, columns.values);
    return !statement.IsEmpty() && db->Execute(statement.sql, statement.values) == 0;
}

}  // namespace

int FmDb_MapAttributes(CAdoDatabase* db, const host::StringList& ids,
                       const host::StringList& values, const ComponentPairs& pairs,
                       MappedColumns& columns, std::vector<MappedComponent>& components)
{
    const std::size_t count = std::min(ids.size(), values.size());
    if (count >= 1 && ids[0] == schema::kF001)
        MapColumn(columns, schema::kF001, DbValue::NumberText(values[0]));
    if (count >= 2 && IsPlainIdentifier(ids[1]))
        MapColumn(columns, ids[1], DbValue::NumberText(values[1]));
    MapColumn(columns, schema::kF024, DbValue::Number(1));
    MapColumn(columns, schema::kF025, DbValue::Number(1));

    std::vector<ComponentRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto item = ComponentItem(ids[i])) {
            const auto [slot, param] = *item;
            auto record = std::find_if(records.begin(), records.end(),
                                       [slot](const ComponentRecord& r) { return r.slot == slot; });
            if (record == records.end())
                record = records.insert(records.end(), ComponentRecord{slot});
            if (param == kComponentCodeParam) {
                record->code = host::WtoI(values[i]);
            } else {
                record->params.push_back(param);
                record->values.push_back(values[i]);
            }
            continue;
        }
        const auto column = CatalogueColumn(db, schema::kAttribute, schema::kAttributeSetubiField,
                                            {schema::kAttributeTitle}, {ids[i]});
        if (column &&
            std::find(columns.names.begin(), columns.names.end(), *column) == columns.names.end())
            MapColumn(columns, *column, DbValue::Text(values[i]));
    }

    components.clear();
    for (const ComponentRecord& record : records) {
        for (std::size_t p = 0; p < record.params.size(); ++p) {
            const auto column =
                CatalogueColumn(db, schema::kKshAttribute, schema::kKshAttributeField,
                                {schema::kKshAttributeCode, schema::kKshAttributeParam},
                                {std::to_wstring(record.code), std::to_wstring(record.params[p])});
            if (!column)
                continue;
            auto mapped =
                std::find_if(components.begin(), components.end(),
                             [&](const MappedComponent& m) { return m.slot == record.slot; });
            if (mapped == components.end())
                mapped = components.insert(
                    components.end(),
                    MappedComponent{record.slot, PairNumber(pairs, record.slot), record.code});
            mapped->columns.push_back(*column);
            mapped->values.push_back(record.values[p]);
        }
    }
    return static_cast<int>(columns.names.size());
}

int FmDb_RegisterSetubi(CAdoDatabase* db, const host::StringList& ids,
                        const host::StringList& values, ComponentPairs& pairs)
{
    if (db == nullptr)
        return -1;
    MappedColumns columns;
    std::vector<MappedComponent> components;
    FmDb_MapAttributes(db, ids, values, pairs, columns, components);

    int setubiNo = values.empty() ? 0 : host::WtoI(values[0]);
    const auto numberColumn = std::find(columns.names.begin(), columns.names.end(), schema::kF001);
    if (numberColumn != columns.names.end()) {
        DbValue& value = columns.values[numberColumn - columns.names.begin()];
        if (value.text == L"-1") {
            if (FmDb_GetAutoNumber(db, schema::kEquipmentNumbers, setubiNo, true) != kNumberIssued)
                return -1;
            value = DbValue::Number(setubiNo);
        }
    }
    if (!WriteSetubiRow(db, columns, setubiNo))
        return -1;

    const std::wstring now = FmDb_GetNowText();
    int result = setubiNo;
    for (MappedComponent& component : components) {
        std::wstring table;
        if (FmDb_GetKshTableName(db, component.code, table) != 0)
            continue;
        if (component.number < 1) {
            int number = 0;
            if (FmDb_GetKshAutoNumber(db, component.code, number, true) != kNumberIssued)
                continue;
            component.number = number;
            if (!InsertComponent(db, table, component, setubiNo, now)) {
                result = -1;
                break;
            }
        } else if (!UpdateComponent(db, table, component, setubiNo, now)) {
            result = -1;
            break;
        }
    }
    pairs.clear();
    for (const MappedComponent& component : components)
        pairs.push_back({component.slot, component.number});
    return result;
}

bool FmDb_LinkZumenSetubi(CAdoDatabase* db, int zumenNo, int setubiNo)
{
    if (db == nullptr)
        return false;
    host::StringList linked;
    const int found = FmDb_Select(db, schema::kSetubiLink, {schema::kLinkZumenNo}, linked,
                                  {schema::kLinkSetubiNo}, {std::to_wstring(setubiNo)});
    if (found > 0 && linked.front() == std::to_wstring(zumenNo))
        return true;
    const host::StringList names = {schema::kLinkZumenNo, schema::kLinkSetubiNo, schema::kMakeDate};
    const DbParams linkValues = {DbValue::Number(zumenNo), DbValue::Number(setubiNo),
                                 DbValue::Text(FmDb_GetNowText())};
    Statement statement;
    if (found > 0) {
        statement = FmDb_MakeUpsert(schema::kSetubiLink, names, linkValues, {schema::kLinkSetubiNo},
                                    {DbValue::Number(setubiNo)});
    } else {
        if (found < 0)
            host::Print(L"\nﾃｰﾌﾞﾙの取得に失敗しました。");
        statement = FmDb_MakeUpsert(schema::kSetubiLink, names, linkValues);
    }
    return !statement.IsEmpty() && db->Execute(statement.sql, statement.values) == 0;
}

bool FmDb_AddSetubiRireki(CAdoDatabase* db, int setubiNo)
{
    if (db == nullptr)
        return false;
    const Statement insert = FmDb_MakeUpsert(
        schema::kSetubiRireki,
        {schema::kRirekiSetubiNo, schema::kRirekiShori, schema::kRirekiJotai, schema::kMakeDate,
         schema::kRirekiReason},
        {DbValue::Number(setubiNo), DbValue::Number(1), DbValue::Number(1),
         DbValue::Text(FmDb_GetNowText()), DbValue::Text(schema::kNewRegistrationReason)});
    return db->Execute(insert.sql, insert.values) == 0;
}

void FmDb_AddKshRireki(CAdoDatabase* db, int kouseihinNo, int kouseihinCode, int setubiNo)
{
    if (db == nullptr)
        return;
    const Statement insert = FmDb_MakeUpsert(
        schema::kKshRireki,
        {schema::kRirekiKouseihinNo, schema::kRirekiKouseihinCode, schema::kRirekiSetubiNo,
         schema::kRirekiShori, schema::kRirekiJotai, schema::kMakeDate, schema::kRirekiReason},
        {DbValue::Number(kouseihinNo), DbValue::Number(kouseihinCode), DbValue::Number(setubiNo),
         DbValue::Number(1), DbValue::Number(1), DbValue::Text(FmDb_GetNowText()),
         DbValue::Text(schema::kNewRegistrationReason)});
    (void)db->Execute(insert.sql, insert.values);  // a failure has shown its box; nothing more
}
