/*
 * Turns an entity's extended data into the link list and back. Reading passes each string through
 * EntryOf, which derives the file name from the path; writing stores the paths alone, so a file
 * name changed in the list is not kept. An entity without links can still carry the record, which
 * is why HasLinkRecord is a separate question from whether ReadLinkRecord returns rows.
 */
#include "AddIn/KxLinkFile/links/link_record.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/string_utils.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

namespace kxlinkfile {

LinkEntry EntryOf(const std::wstring& recordText)
{
    host::StringList fields;
    std::wstring path;
    // The text "a.pdf|x" gives the path "a.pdf". When the split fails or yields nothing, the entry
    // has an empty name and an empty path.
    if (KxComn_GetSplitString(recordText.c_str(), fields, nullptr, L"|") == 0 && !fields.empty())
        path = fields.front();
    return {FileNameOf(path), path};
}

std::wstring FileNameOf(const std::wstring& path)
{
    // ".\doc\a.pdf" gives "a.pdf"; a path that ends in a backslash gives an empty name.
    const std::size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

LinkList ReadLinkRecord(host::ObjectId entity)
{
    host::StringList texts;
    LinkList links;
    if (ApiComn_extractAttributesArrayID(entity, kLinkApp, &texts, false) != 0)
        return links;
    for (const std::wstring& text : texts)
        links.push_back(EntryOf(text));
    return links;
}

bool WriteLinkRecord(host::ObjectId entity, const LinkList& links)
{
    host::StringList texts;
    for (const LinkEntry& link : links)
        texts.push_back(link.relativePath);
    if (!texts.empty())
        return ApiComn_appendAttributesArray(entity, kLinkApp, &texts, true) == 0;
    // No link: the application with an empty brace pair and no string, for a bare 1001 group
    // would remove the data; the entity then counts as linked, with no link.
    auto object = host::OpenForWrite<host::DbObject>(entity);
    if (!object)
        return false;
    // Extended data is accepted only under a registered application name, so the name is
    // registered before the data is set.
    if (host::Database* db = object->GetDatabase())
        (void)host::RegisterApp(*db, kLinkApp);
    return object->SetXData(host::CodedList{{1001, std::wstring(kLinkApp)},
                                            {1002, std::wstring(L"{")},
                                            {1002, std::wstring(L"}")}}) == host::Status::Ok;
}

bool HasLinkRecord(host::ObjectId entity)
{
    return ApiComn_extractAttributesArrayID(entity, kLinkApp, nullptr, false) == 0;
}

}  // namespace kxlinkfile
