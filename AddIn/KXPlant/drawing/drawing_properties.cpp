/*
 * Reads and replaces custom drawing properties, lists the open drawings and attaches application
 * strings to an entity. The property functions work on a copy of the summary information, so a
 * change takes effect only once the whole copy is set back. Keys are compared without regard to
 * case.
 */
#include "AddIn/KXPlant/drawing/drawing_properties.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace kxplant {

namespace {
// The value goes through a buffer of 128 characters, its terminator included.
constexpr std::size_t kValueChars = 127;
constexpr int kAppGroup = 1001;
constexpr int kStringGroup = 1000;
}  // namespace

bool GetDrawingProperty(const host::Database& db, std::wstring_view key, std::wstring& value)
{
    const host::SummaryInfo info = db.GetSummaryInfo();
    const auto found =
        std::find_if(info.custom.begin(), info.custom.end(),
                     [key](const auto& entry) { return host::EqualCaseless(entry.first, key); });
    value = found != info.custom.end() ? found->second : std::wstring();
    return true;
}

bool SetDrawingProperty(host::Database& db, std::wstring_view key, std::wstring_view value)
{
    host::SummaryInfo info = db.GetSummaryInfo();
    // Every spelling of the key goes, so writing "No" over "NO" leaves a single entry, which moves
    // to the end of the list.
    std::erase_if(info.custom,
                  [key](const auto& entry) { return host::EqualCaseless(entry.first, key); });
    info.custom.emplace_back(std::wstring(key), std::wstring(value.substr(0, kValueChars)));
    return db.SetSummaryInfo(info) == host::Status::Ok;
}

void GetOpenDrawingNames(host::StringList& names)
{
    names.clear();
    for (const host::Document* doc : host::DocumentManager::Get().All())
        names.push_back(doc->GetDatabase().FileName());
}

int SetXDataStrings(host::Database& db, host::ObjectId entity, std::wstring_view app,
                    const host::StringList& texts)
{
    if (host::RegisterApp(db, app) != host::Status::Ok)
        return -1;
    // There may be no current document, and a failure here does not stop the write: only the
    // registration in the entity's own drawing decides.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::RegisterApp(doc->GetDatabase(), app);
    // The application name has to lead the list; the strings after it belong to that application.
    host::CodedList data{{kAppGroup, std::wstring(app)}};
    for (const std::wstring& text : texts)
        data.push_back({kStringGroup, text});
    auto object = host::OpenForWrite(entity);
    if (!object)
        return -1;
    return object->SetXData(std::move(data)) == host::Status::Ok ? 0 : -1;
}

}  // namespace kxplant
