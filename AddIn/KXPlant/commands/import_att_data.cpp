/*
 * Refreshes the attributes of equipment blocks in the current drawing from the database. Connect
 * has to succeed before Run, which takes the selection, loads the catalogue and hands each object
 * to ImportOne. There the common attributes are written first, then the component items and their
 * number links are replaced. The catalogue is shared by these steps: its columns and attribute ids
 * are set once per run, its values anew for each equipment. A problem with one object is printed
 * and counted, and the loop goes on.
 */
#include "AddIn/KXPlant/commands/import_att_data.h"

#include "AddIn/KXPlant/commands/command_messages.h"
#include "AddIn/KXPlant/commands/equipment_selection.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/connection_settings.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cwctype>

namespace kxplant {

namespace {

namespace schema = db::schema;

constexpr wchar_t kBadKind[] = L"データベース種別が正しくありません。";
constexpr wchar_t kNoServer[] = L"データベースサーバ名が設定されていません。";
constexpr wchar_t kNoDbName[] = L"データベース名が設定されていません。";
constexpr wchar_t kNoUser[] = L"データベースユーザ名が設定されていません。";
constexpr wchar_t kNotConnected[] = L"データベースに接続していません。";
constexpr wchar_t kNoCatalogue[] = L"設備共通情報の取込み対象となる属性タイトルが取得出来ません。";
constexpr wchar_t kImportProgress[] = L"設備情報を更新しています...";
constexpr wchar_t kNoObject[] = L"\nERROR:ｵﾌﾞｼﾞｪｸﾄが取得出来ません。";
constexpr wchar_t kNoNumber[] = L"\nERROR:設備番号が取得出来ません。";
constexpr wchar_t kNoCommon[] = L"\nERROR:設備番号:%dの設備共通情報が取得出来ません。";
constexpr wchar_t kCommonNotSet[] = L"\nERROR:設備番号:%dの設備共通情報属性が設定出来ません。";
constexpr wchar_t kNoComponents[] = L"\nERROR:設備番号:%dの構成品情報が取得出来ません。";
constexpr wchar_t kNoTable[] =
    L"\nERROR:設備番号:%dの構成品ﾃｰﾌﾞﾙ名が取得出来ません。(構成品ｺｰﾄﾞ=%d)";
constexpr wchar_t kNoFields[] = L"\nERROR:構成品ｺｰﾄﾞ:%dのﾌｨｰﾙﾄﾞ情報が取得出来ません。";
constexpr wchar_t kNoComponentData[] =
    L"\nERROR:設備番号:%dの構成品ﾃﾞｰﾀが取得出来ません。(構成品ｺｰﾄﾞ=%d)";
constexpr wchar_t kUpdated[] = L"\n\n%d件の設備情報を更新しました。";
constexpr wchar_t kNotUpdated[] = L"\nこのうち、%d件の設備情報が更新出来ませんでした。";

constexpr std::size_t kMaxParameters = 98;  // item numbers 02 to 99

void ShowImportError(const wchar_t* text)
{
    ShowBox(text, host::MessageBoxIcon::Error);
}

// An ID the import writes: "K", the group (one digit or more) and a two-digit item.
bool IsComponentItem(const std::wstring& element)
{
    // Only the text before the first "|" is tested. "K101|5|1" is group 1, item 01, and "K1201" is
    // group 12, item 01; "K12" is too short and "KA01" has a letter, so both are kept.
    const std::wstring id = element.substr(0, element.find(L'|'));
    if (id.size() < 4 || id[0] != L'K')
        return false;
    return std::all_of(id.begin() + 1, id.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

}  // namespace

// A first component of code 5 with the values A and B gives K101 holding 5, K102 holding A and
// K103 holding B. Item 01 is the code, so values start at 02.
host::StringList ComponentItems(const std::vector<ImportComponent>& components)
{
    host::StringList items;
    int group = 0;
    for (const ImportComponent& component : components) {
        // Skipped components use up no group number: the codes 3, -1, 5 become groups 1 and 2.
        if (component.code <= 0)
            continue;
        ++group;
        items.push_back(host::Format(L"K%d01|%d|1|0|0|0|", group, component.code));
        // The item part has two digits. A 99th value would be item 100, and in group 1 its ID
        // K1100 would read as group 11, item 00.
        const std::size_t count = std::min(component.values.size(), kMaxParameters);
        for (std::size_t n = 0; n < count; ++n)
            items.push_back(host::Format(L"K%d%02d|%s|2|0|0|0|", group, static_cast<int>(n + 2),
                                         component.values[n].c_str()));
    }
    return items;
}

// Groups are counted by the same rule as in ComponentItems, and the two must change together, or a
// link would point at another component's items. Components 40 (code 3), 41 (code -1) and 42 (code
// 5) give "1|40" and "2|42".
host::StringList ComponentLinks(const std::vector<ImportComponent>& components)
{
    host::StringList links;
    int group = 0;
    for (const ImportComponent& component : components)
        if (component.code > 0)
            links.push_back(host::Format(L"%d|%d", ++group, component.number));
    return links;
}

void RemoveComponentItems(host::StringList& record)
{
    // The search below starts at the second element, which does not exist in an empty list. The
    // first element is kept whatever its text.
    if (record.empty())
        return;
    // Groups of ten and more are removed too: left behind, a second import would repeat their
    // IDs and readers would take the stale first value.
    record.erase(std::remove_if(record.begin() + 1, record.end(), IsComponentItem), record.end());
}

CImportAttData::CImportAttData() : m_db(std::make_unique<CAdoDatabase>()) {}

CImportAttData::CImportAttData(db::Connector connector)
    : m_db(std::make_unique<CAdoDatabase>(std::move(connector)))
{
}

CImportAttData::~CImportAttData()
{
    m_db->Close();
}

bool CImportAttData::Connect()
{
    const db::ConnectionSettings settings = db::ReadConnectionSettings();
    // The first test that matches picks the message, so the order decides what the user sees when
    // several settings are missing. The database name is required for kind 0 only; kind 1 passes
    // without one.
    const wchar_t* refusal = settings.kind >= 2                              ? kBadKind
                             : settings.server.empty()                       ? kNoServer
                             : settings.kind == 0 && settings.dbName.empty() ? kNoDbName
                             : settings.user.empty()                         ? kNoUser
                                                                             : nullptr;
    if (refusal != nullptr) {
        ShowImportError(refusal);
        return false;
    }
    if (m_db->Open(settings.kind, settings.server, settings.dbName, settings.user,
                   settings.password, true) != 0)
        return false;
    // When this fails the connection is already open, and the destructor closes it.
    const auto number = ReadDrawingNumber();
    if (!number)
        return false;
    m_drawingNumber = host::WtoI(*number);
    return true;
}

void CImportAttData::Run()
{
    const auto ids = SelectOrTakeAll(kEquipmentNumberApp);
    // A cancelled selection and an empty one both end the command without a message.
    if (!ids || ids->empty())
        return;
    if (!ReadCatalogue())
        return;
    int processed = 0;
    int failures = 0;
    host::ProgressMeter& meter = host::StatusProgress();
    {
        // The lock covers the drawing changes made by ImportOne and is released at the end of this
        // block.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        (void)meter.Start(kImportProgress, 0, static_cast<int>(ids->size()));
        host::Print(L"\n");
        for (std::size_t i = 0; i < ids->size(); ++i) {
            (void)meter.SetPosition(static_cast<int>(i));
            bool counted = false;
            failures += ImportOne((*ids)[i], counted);
            processed += counted ? 1 : 0;
        }
        (void)meter.Restore();
        host::Print(host::Format(kUpdated, processed));
        if (failures > 0)
            host::Print(host::Format(kNotUpdated, failures));
        host::Print(L"\n");
    }
}

bool CImportAttData::ReadCatalogue()
{
    if (!m_db->IsOpen()) {
        ShowImportError(kNotConnected);
        return false;
    }
    host::StringList rows;
    m_catalogue.clear();
    if (FmDb_Select(m_db.get(), schema::kAttribute,
                    {schema::kAttributeSetubiField, schema::kAttributeTitle}, rows) > 0) {
        // Field and title alternate in the result. A pair with either half empty is dropped, since
        // the field is needed to read the value and the title to place it.
        for (std::size_t i = 0; i + 1 < rows.size(); i += 2)
            if (!rows[i].empty() && !rows[i + 1].empty())
                m_catalogue.push_back({rows[i + 1], rows[i], L""});
    }
    // Catches a failed query, an empty table and a table of unusable pairs alike. Past this point
    // ReadCommonValues can count on at least one column.
    if (m_catalogue.empty()) {
        ShowImportError(kNoCatalogue);
        return false;
    }
    return true;
}

// Returns the failures to add to the total: 0 for an object that is not equipment, 1 when a step
// ends the import of the object, otherwise the number of components that could not be read.
// processed turns true once the link shows an equipment, even if a later step fails.
int CImportAttData::ImportOne(host::ObjectId id, bool& processed)
{
    processed = false;
    host::StringList link;
    if (id.IsNull() ||
        hostutil::ReadXDataStrings(id, kLinkApp, link) == hostutil::XDataRead::Unreadable) {
        host::Print(kNoObject);
        return 1;
    }
    if (link.empty() || link.front().empty() || link.front()[0] != L'0')
        return 0;
    processed = true;
    host::StringList numbers;
    (void)hostutil::ReadXDataStrings(id, kEquipmentNumberApp, numbers);
    // 0 stands for a missing number, so that case and a stored number of zero or less take the
    // same exit.
    const int number = numbers.empty() ? 0 : host::WtoI(numbers.front());
    if (number <= 0) {
        host::Print(kNoNumber);
        return 1;
    }
    if (!ReadCommonValues(number)) {
        host::Print(host::Format(kNoCommon, number));
        return 1;
    }
    if (!WriteCommonValues(id)) {
        host::Print(host::Format(kCommonNotSet, number));
        return 1;
    }
    std::vector<ImportComponent> components;
    // The common values are already on the block here and stay there even if the components cannot
    // be read.
    const int failures = ReadComponents(number, components);
    if (failures < 0) {
        host::Print(host::Format(kNoComponents, number));
        return 1;
    }
    // Runs even when some components failed, so the readable ones are still updated.
    WriteComponents(id, components);
    return failures;
}

bool CImportAttData::ReadCommonValues(int number)
{
    host::StringList columns;
    for (ImportColumn& entry : m_catalogue) {
        // Clears what the previous equipment left, so its values cannot be written to this one if
        // the query fails.
        entry.value.clear();
        columns.push_back(entry.column);
    }
    host::StringList row;
    // A full row brings one value per column. With six columns, a result of 0 (no such equipment)
    // or a negative one (failed query) is below six and refused, which also keeps row[i] in range
    // below.
    if (FmDb_Select(m_db.get(), schema::kSetubi, columns, row, {schema::kF001},
                    {std::to_wstring(number)}) < static_cast<int>(columns.size()))
        return false;
    // The columns were collected in catalogue order, so position i is the same entry in both
    // lists.
    for (std::size_t i = 0; i < m_catalogue.size(); ++i)
        m_catalogue[i].value = row[i];
    return true;
}

bool CImportAttData::WriteCommonValues(host::ObjectId id)
{
    CAttributeData records;
    host::StringList record;
    if (records.GetExtensionElementData(id, record) != 0)
        return false;
    // The changes are gathered in the local record and reach the block in one write.
    for (const ImportColumn& entry : m_catalogue)
        (void)records.SetAtAtt(&record, entry.attributeId, entry.value);
    return hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record, true) ==
           hostutil::XDataWrite::Written;
}

// -1 means that the component list could not be read; 0 or more counts the components that failed.
// An equipment without components gives 0 and an empty list, and WriteComponents then just removes
// the old items.
int CImportAttData::ReadComponents(int number, std::vector<ImportComponent>& components)
{
    host::StringList rows;
    if (FmDb_Select(m_db.get(), schema::kKikiKousei,
                    {schema::kKikiKouseiCode, schema::kKikiKouseiNo}, rows,
                    {schema::kKikiKouseiSetubiNo}, {std::to_wstring(number)}) < 0)
        return -1;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2)
        components.push_back({host::WtoI(rows[i]), host::WtoI(rows[i + 1]), {}});
    // Group numbers follow this order, so sorting keeps them independent of the order in which the
    // database returns rows. Code 5 number 40, code 3 number 42 and code 3 number 41 become 3/41,
    // 3/42, 5/40.
    std::stable_sort(components.begin(), components.end(), [](const auto& a, const auto& b) {
        return a.code != b.code ? a.code < b.code : a.number < b.number;
    });
    int failures = 0;
    for (ImportComponent& component : components) {
        if (!ReadComponent(number, component)) {
            // The code -1 makes ComponentItems and ComponentLinks both pass over this entry, so
            // one bad component does not stop the others.
            component.code = -1;
            ++failures;
        }
    }
    return failures;
}

// Goes from the component code to its table name, from the code to the table's fields, and then to
// the row itself. Each step needs the one before, and the first that yields nothing prints its own
// message.
bool CImportAttData::ReadComponent(int number, ImportComponent& component)
{
    host::StringList table;
    if (FmDb_Select(m_db.get(), schema::kTableList, {schema::kTableListName}, table,
                    {schema::kTableListId}, {std::to_wstring(component.code)}) < 1 ||
        table.front().empty()) {
        host::Print(host::Format(kNoTable, number, component.code));
        return false;
    }
    host::StringList parameters;
    (void)FmDb_Select(m_db.get(), schema::kKshAttribute,
                      {schema::kKshAttributeParam, schema::kKshAttributeField}, parameters,
                      {schema::kKshAttributeCode}, {std::to_wstring(component.code)});
    host::StringList columns;
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2)
        columns.push_back(parameters[i + 1]);
    if (columns.empty()) {
        host::Print(host::Format(kNoFields, component.code));
        return false;
    }
    host::StringList row;
    if (FmDb_Select(m_db.get(), table.front(), columns, row, {schema::kF001, schema::kF002},
                    {std::to_wstring(component.number), std::to_wstring(number)}) <
        static_cast<int>(columns.size())) {
        host::Print(host::Format(kNoComponentData, number, component.code));
        return false;
    }
    // Takes one row's worth of values: with three columns and six values returned, only the first
    // three are used.
    component.values.assign(row.begin(), row.begin() + static_cast<long>(columns.size()));
    return true;
}

void CImportAttData::WriteComponents(host::ObjectId id,
                                     const std::vector<ImportComponent>& components)
{
    CAttributeData records;
    host::StringList record;
    // The record is read again because WriteCommonValues has just changed it; working from an
    // older copy would undo those values.
    if (records.GetExtensionElementData(id, record) != 0)
        return;
    // Old items go before the new ones are appended, so a repeated import replaces them instead of
    // adding a second set, and a component deleted from the database disappears from the block.
    RemoveComponentItems(record);
    const host::StringList items = ComponentItems(components);
    record.insert(record.end(), items.begin(), items.end());
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record, true);
    (void)hostutil::WriteXDataStrings(id, kComponentNumbersApp, ComponentLinks(components), true);
}

// The importer lives for one command, and its destructor closes the database whether or not
// Connect succeeded.
void ImportSetubiAttributes()
{
    CImportAttData import;
    if (import.Connect())
        import.Run();
}

}  // namespace kxplant
