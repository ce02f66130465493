// The division record KX_KUKAKU_ATTR: one "key|value" string item per field, written whole and
// read back item by item.
#include "AddIn/KxKXCAL/ventilation/division_attr.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/toolbox/text_lists.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace {

using kxcal::kDivisionApp;

// The records carry C's "%g" text, whose exponent has two digits at least ("1.23457e+06"); the
// host's formatter writes the old runtime's three ("1.23457e+006").
std::wstring RealItem(const wchar_t* key, double value)
{
    std::wstring item = host::Format(L"%s%s%g", key, L"|", value);
    const std::size_t e = item.find_first_of(L"eE");
    if (e != std::wstring::npos && e + 1 < item.size()) {
        const std::size_t digits = e + 2;  // after the sign
        while (item.size() - digits > 2 && item[digits] == L'0')
            item.erase(digits, 1);
    }
    return item;
}

std::wstring TextItem(const wchar_t* key, const std::wstring& text)
{
    return std::wstring(key) + L"|" + text;
}

host::StringList ItemsOf(const KankiRoomRecord& record)
{
    host::StringList items{TextItem(L"KROOM", record.roomName), RealItem(L"KNVAL", record.nValue),
                           RealItem(L"KCALFURYO", record.calcVolume),
                           RealItem(L"KFIXFURYO", record.fixedVolume)};
    if (record.kind == 1)
        items.push_back(RealItem(L"KYAREA", record.floorArea));
    if (record.kind == 2) {
        items.push_back(TextItem(L"KGASS", record.gasName));
        items.push_back(TextItem(L"KCOMMENT", record.comment));
        items.push_back(RealItem(L"KKVAL", record.kValue));
        items.push_back(RealItem(L"KQVAL", record.qValue));
    }
    return items;
}

// Sets the field the key names; other keys are not the record's.
void Apply(KankiRoomRecord& record, const std::wstring& key, const std::wstring& value)
{
    struct TextField {
        const wchar_t* key;
        std::wstring KankiRoomRecord::*field;
    };
    struct RealField {
        const wchar_t* key;
        double KankiRoomRecord::*field;
    };
    static constexpr TextField kTexts[] = {{L"KROOM", &KankiRoomRecord::roomName},
                                           {L"KGASS", &KankiRoomRecord::gasName},
                                           {L"KCOMMENT", &KankiRoomRecord::comment}};
    static constexpr RealField kReals[] = {
        {L"KNVAL", &KankiRoomRecord::nValue},         {L"KYAREA", &KankiRoomRecord::floorArea},
        {L"KCALFURYO", &KankiRoomRecord::calcVolume}, {L"KFIXFURYO", &KankiRoomRecord::fixedVolume},
        {L"KKVAL", &KankiRoomRecord::kValue},         {L"KQVAL", &KankiRoomRecord::qValue}};
    for (const TextField& f : kTexts)
        if (key == f.key)
            record.*f.field = value;
    for (const RealField& f : kReals)
        if (key == f.key)
            record.*f.field = host::WtoF(value.c_str());
}

}  // namespace

std::wstring Kanki_DivisionLayerName(int kind)
{
    std::wstring& layer = kxcal::ModuleState().divisionLayers[kind == 2 ? 1 : 0];
    std::wstring loaded = kxcal::LoadText(kind == 2 ? kxcal::res::kGasDivisionLayer
                                                    : kxcal::res::kNValueDivisionLayer);
    if (!loaded.empty())
        layer = std::move(loaded);
    return layer;
}

bool Kanki_WriteDivisionAttr(host::ObjectId division, const KankiRoomRecord& record)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto entity = host::OpenForWrite<host::Entity>(division);
    if (!entity)
        return false;
    return hostutil::WriteXDataStrings(*entity, kDivisionApp, ItemsOf(record)) ==
           hostutil::XDataWrite::Written;
}

bool Kanki_ReadDivisionAttr(host::ObjectId division, KankiRoomRecord& record, cKXCAL_ComFunc& calc)
{
    host::StringList items;
    if (hostutil::ReadXDataStrings(division, kDivisionApp, items) != hostutil::XDataRead::Found)
        return false;
    std::vector<std::wstring> fields;
    for (const std::wstring& item : items) {
        if (CalComn_SplitQuoted(item, L"|", fields) < 2)
            continue;
        // The splitter trims both; the key is compared trimmed, exactly.
        Apply(record, host::Trim(fields[0]), fields[1]);
    }
    (void)Kanki_LookupGasUnits(calc, record);
    return true;
}

bool Kanki_LookupGasUnits(cKXCAL_ComFunc& calc, KankiRoomRecord& record)
{
    std::vector<CalNamedRow> rows;
    if (!calc.GetNamedTableRows(kxcal::LoadText(kxcal::res::kGasTable), rows))
        return false;
    for (const CalNamedRow& row : rows) {
        if (row.columns[0] == record.gasName) {
            record.kUnit = row.columns[2];
            record.qUnit = row.columns[4];
            return true;
        }
    }
    return false;
}

bool Kanki_CollectDivisions(std::wstring_view layer, std::vector<KankiRoomRecord>& records,
                            cKXCAL_ComFunc& calc)
{
    records.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return true;
    host::ObjectIdList ids;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return true;
        ids = space->EntityIds();
    }
    for (const host::ObjectId id : ids) {
        {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || entity->Layer() != layer)
                continue;
        }
        // A fresh record for each division: a key one lacks must not show another's value.
        KankiRoomRecord record;
        if (Kanki_ReadDivisionAttr(id, record, calc))
            records.push_back(std::move(record));
    }
    return true;
}
