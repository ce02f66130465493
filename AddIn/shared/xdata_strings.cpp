/*
 * Reads and writes one application's strings on an entity through the utility layer; the reader
 * opens the entity itself, while the writer adds only the document lock around the utility call.
 */
#include "AddIn/shared/xdata_strings.h"

#include "hostutil/xdata_core.h"

#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <variant>

namespace kxaddin {

namespace {
constexpr int kStringGroup = 1000;
}  // namespace

bool ReadXDataStrings(host::ObjectId entity, std::wstring_view app, host::StringList& strings)
{
    strings.clear();
    auto object = host::OpenForRead(entity);
    if (!object)
        return false;
    const auto values = hostutil::XDataValues(*object, app);
    if (!values)
        return true;
    for (const host::CodedValue& value : *values)
        if (value.code == kStringGroup)
            if (const auto* text = std::get_if<std::wstring>(&value.value))
                strings.push_back(*text);
    return true;
}

bool WriteXDataStrings(host::ObjectId entity, const host::StringList& strings,
                       std::wstring_view app)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // Declared outside the condition so that the lock lasts until the return, past the write.
    // Without a current document it stays empty and the write is still tried.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    return hostutil::WriteXDataStrings(entity, app, strings) == hostutil::XDataWrite::Written;
}

}  // namespace kxaddin
