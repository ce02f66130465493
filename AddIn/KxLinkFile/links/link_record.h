// The file links of an entity: the record KX_LFILE (one 1000 string per link, its relative path,
// in list order; no count) and the link list that carries the links between the record and the
// dialogs. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxlinkfile {

inline constexpr wchar_t kLinkApp[] = L"KX_LFILE";

struct LinkEntry {
    std::wstring fileName;      // the path's part after its last backslash
    std::wstring relativePath;  // from the folder of the drawing that holds the link
};
using LinkList = std::vector<LinkEntry>;

// The entry of one record string: its first "|" field without trailing blanks is the path.
LinkEntry EntryOf(const std::wstring& recordText);
// The path's part after its last backslash (the whole path without one).
std::wstring FileNameOf(const std::wstring& path);

// The entity's links (empty without the record, or when it cannot be read).
LinkList ReadLinkRecord(host::ObjectId entity);
// Writes the list as the entity's KX_LFILE: true when written. An empty list leaves the
// application on the entity with no string (an empty 1002 brace pair holds it there).
bool WriteLinkRecord(host::ObjectId entity, const LinkList& links);
// Whether the entity carries KX_LFILE, with links or without.
bool HasLinkRecord(host::ObjectId entity);

}  // namespace kxlinkfile
