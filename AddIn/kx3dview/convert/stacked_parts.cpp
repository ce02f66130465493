#include "AddIn/kx3dview/convert/stacked_parts.h"

#include "kxcomn/data/route/stacked_copies.h"

#include "host/db/database.h"
#include "host/db/ids.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace kx3d {

void LeaveOutStackedCopies(const host::Database& db, host::StringList& handles)
{
    std::vector<std::optional<host::ObjectId>> ids;
    ids.reserve(handles.size());
    host::ObjectIdList parts;
    parts.reserve(handles.size());
    for (const std::wstring& text : handles) {
        std::optional<host::ObjectId> id;
        if (const auto handle = host::Handle::FromText(text))
            if (auto found = db.IdFromHandle(*handle))
                id = *found;
        if (id)
            parts.push_back(*id);
        ids.push_back(id);
    }
    const std::size_t deepest = kxcomn::route::LeaveOutDeepCopies(parts);
    if (deepest == 0)
        return;
    const std::unordered_set<host::ObjectId> kept(parts.begin(), parts.end());
    std::size_t next = 0;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (ids[i] && !kept.contains(*ids[i]))
            continue;
        if (next != i)
            handles[next] = std::move(handles[i]);
        ++next;
    }
    handles.resize(next);
    kxcomn::route::SayDeepCopiesLeftOut(deepest, L"the 3D conversion");
}

}  // namespace kx3d
