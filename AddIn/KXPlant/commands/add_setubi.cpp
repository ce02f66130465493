#include "AddIn/KXPlant/commands/add_setubi.h"

#include "AddIn/KXPlant/commands/command_messages.h"
#include "AddIn/KXPlant/commands/equipment_selection.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/connection_settings.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"

namespace kxplant {

namespace {

namespace schema = db::schema;

constexpr const wchar_t* kNotRegistered = kDrawingNotRegistered;
constexpr wchar_t kOtherFile[] = L"この図面はデータベースに登録されているﾌｧｲﾙと一致しません。";
constexpr wchar_t kNoFacility[] = L"この図面は、施設名コードが設定されていません。";
constexpr wchar_t kRegisterProgress[] = L"設備情報をデータベースに登録しています…";
constexpr wchar_t kFailed[] = L"登録に失敗しました。";
constexpr wchar_t kNothing[] = L"対象オブジェクトはありません。";
constexpr wchar_t kDone[] = L"登録が終了しました。";
constexpr wchar_t kNewNumberText[] = L"-1";

void Show(const wchar_t* text, host::MessageBoxIcon icon)
{
    ShowBox(text, icon);
}

// The file name after its last folder separator, either kind.
std::wstring BareFileName(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

// The block's texts of the application; empty when it has none.
host::StringList Texts(host::ObjectId id, const wchar_t* app)
{
    host::StringList texts;
    (void)hostutil::ReadXDataStrings(id, app, texts);
    return texts;
}

bool Write(host::ObjectId id, const wchar_t* app, const host::StringList& texts)
{
    return hostutil::WriteXDataStrings(id, app, texts, true) == hostutil::XDataWrite::Written;
}

// "a|b" as the pair (a, b); an element without a second field gives number 0.
db::ComponentPairs ComponentPairsOf(const host::StringList& texts)
{
    db::ComponentPairs pairs;
    for (const std::wstring& text : texts) {
        const std::size_t bar = text.find(L'|');
        const int slot = host::WtoI(text);
        const int number = bar == std::wstring::npos ? 0 : host::WtoI(text.substr(bar + 1));
        pairs.push_back({slot, number});
    }
    return pairs;
}

// The first two "|"-fields of an attribute element (the ID and its value).
std::pair<std::wstring, std::wstring> IdAndValue(const std::wstring& element)
{
    const std::size_t first = element.find(L'|');
    if (first == std::wstring::npos)
        return {element, L""};
    const std::size_t second = element.find(L'|', first + 1);
    return {element.substr(0, first),
            element.substr(first + 1,
                           second == std::wstring::npos ? std::wstring::npos : second - first - 1)};
}

}  // namespace

CAddSetubi::CAddSetubi() : m_db(std::make_unique<CAdoDatabase>()) {}

CAddSetubi::CAddSetubi(db::Connector connector)
    : m_db(std::make_unique<CAdoDatabase>(std::move(connector)))
{
}

CAddSetubi::~CAddSetubi()
{
    m_db->Close();
}

void CAddSetubi::Run()
{
    if (!Connect() || !CheckDrawing())
        return;
    const auto ids = SelectOrTakeAll();
    if (!ids || ids->empty())
        return;
    if (m_db->BeginTrans() != 0) {
        host::Print(host::Format(L"\n%s", kNoTransaction));
        return;
    }
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        RegisterSelection(*ids);
        if (m_linked && !m_failed) {
            m_db->CommitTrans();
        } else {
            m_db->RollbackTrans();
            // The records written before the failure would name numbers the database lost.
            (void)m_backup.Restore();
        }
    }
    host::ProgressMeter& meter = host::StatusProgress();
    if (!m_failed && m_count > 0)
        (void)meter.SetPosition(meter.Upper());
    (void)meter.Restore();
    if (m_failed)
        Show(kFailed, host::MessageBoxIcon::Error);
    else if (m_count == 0)
        Show(kNothing, host::MessageBoxIcon::Information);
    else
        Show(kDone, host::MessageBoxIcon::Information);
}

bool CAddSetubi::Connect()
{
    const db::ConnectionSettings settings = db::ReadConnectionSettings();
    if (!db::CheckConnectionSettings(settings, L""))
        return false;
    if (m_db->IsOpen())
        return true;
    return m_db->Open(settings.kind, settings.server, settings.dbName, settings.user,
                      settings.password, true) == 0;
}

bool CAddSetubi::CheckDrawing()
{
    const auto drawingNumber = ReadDrawingNumber();
    if (!drawingNumber)
        return false;
    m_drawingNumber = *drawingNumber;
    host::Document* doc = host::DocumentManager::Get().Current();
    host::StringList row;
    if (FmDb_Select(m_db.get(), schema::kZumen, {schema::kF008, schema::kF002}, row,
                    {schema::kF001}, {m_drawingNumber}, L"AND") < 2) {
        Show(kNotRegistered, host::MessageBoxIcon::Warning);
        return false;
    }
    if (row[0] != BareFileName(doc->FileName())) {
        Show(kOtherFile, host::MessageBoxIcon::Warning);
        return false;
    }
    m_facilityCode = host::WtoI(row[1]);
    const int number = host::WtoI(m_drawingNumber);
    if (number == 0) {
        Show(kNotRegistered, host::MessageBoxIcon::Warning);
        return false;
    }
    if (number < 0 || m_facilityCode <= 0) {
        Show(kNoFacility, host::MessageBoxIcon::Warning);
        return false;
    }
    return true;
}

void CAddSetubi::RegisterSelection(const host::ObjectIdList& ids)
{
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kRegisterProgress, 0, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        if (ids[i].IsNull() || Register(ids[i]) == Outcome::Failed) {
            m_failed = true;
            return;
        }
    }
}

CAddSetubi::Outcome CAddSetubi::Register(host::ObjectId id)
{
    const host::StringList link = Texts(id, kLinkApp);
    if (link.empty() || link.front().empty() || link.front()[0] != L'0')
        return Outcome::NotEquipment;
    const host::StringList numbers = Texts(id, kEquipmentNumberApp);
    std::wstring number = numbers.empty() ? std::wstring(kNewNumberText) : numbers.back();
    db::ComponentPairs pairs = ComponentPairsOf(Texts(id, kComponentNumbersApp));
    const bool isNew = number == kNewNumberText;
    if (isNew) {
        int issued = 0;
        if (FmDb_GetAutoNumber(m_db.get(), schema::kEquipmentNumbers, issued, true) ==
            db::kNumberIssued)
            number = std::to_wstring(issued);
    }
    m_backup.Keep(id, {kEquipmentNumberApp, kComponentNumbersApp});
    if (!Write(id, kEquipmentNumberApp, {number}))
        return Outcome::Failed;

    host::StringList attributes;
    CAttributeData records;
    if (records.GetExtensionElementData(id, attributes) != 0)
        return Outcome::NoAttributes;
    host::StringList ids{schema::kF001, schema::kF002};
    host::StringList values{number, std::to_wstring(m_facilityCode)};
    for (const std::wstring& element : attributes) {
        auto [attributeId, value] = IdAndValue(element);
        ids.push_back(std::move(attributeId));
        values.push_back(std::move(value));
    }
    const int registered = FmDb_RegisterSetubi(m_db.get(), ids, values, pairs);
    if (registered == -1)
        return Outcome::Failed;
    if (!pairs.empty()) {
        host::StringList texts;
        for (const db::ComponentPair& pair : pairs)
            texts.push_back(host::Format(L"%d|%d", pair.slot, pair.number));
        if (!Write(id, kComponentNumbersApp, texts))
            return Outcome::Failed;
    }
    if (isNew && !FmDb_AddSetubiRireki(m_db.get(), registered))
        return Outcome::Failed;
    if (!FmDb_LinkZumenSetubi(m_db.get(), host::WtoI(m_drawingNumber), registered))
        return Outcome::Failed;
    m_linked = true;
    ++m_count;
    return Outcome::Registered;
}

void UpdateSetubi()
{
    CAddSetubi run;
    run.Run();
}

}  // namespace kxplant
