/*
 * Binds the part queries to the main plug-in's exports and combines its root kind with the part's
 * own KX_ATTR record to give the link kind.
 */
#include "AddIn/KxKXDSR/records/part_queries.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/open.h"

namespace kxdsr {

PartQueries MainPlugInQueries()
{
    PartQueries queries;
    queries.rootKind = [](host::ObjectId part) -> std::optional<int> {
        // Looked up when the query is called, not when the queries are made; nullopt here becomes
        // -1 in LinkKind.
        const auto get =
            kxaddin::MainExportAs<kxaddin::exports::GetRootKindFn>(L"KXAddinGetRootKind");
        if (get == nullptr)
            return std::nullopt;
        return get(part);
    };
    queries.attData = [](host::ObjectId part, const wchar_t* id, std::wstring& value) {
        // The export is asked only about an object that opens.
        if (!host::OpenForRead(part)) {
            // Cleared so that a caller reusing its string does not keep the value of an earlier
            // part.
            value.clear();
            return false;
        }
        return kxaddin::MainAttData(part, id, value);
    };
    queries.linked = [](host::ObjectId part, host::ObjectIdList& parts) {
        if (!host::OpenForRead(part)) {
            parts.clear();
            return false;
        }
        return kxaddin::MainLinkRoot(0, part, parts);
    };
    return queries;
}

int LinkKind(const PartQueries& queries, host::ObjectId object)
{
    host::StringList record;
    // The record's content is not used, only its presence; without it the main plug-in is not
    // asked at all.
    if (!kxaddin::ReadXDataStrings(object, L"KX_ATTR", record) || record.empty())
        return -1;
    const std::optional<int> kind = queries.rootKind ? queries.rootKind(object) : std::nullopt;
    return kind.value_or(-1);
}

}  // namespace kxdsr
