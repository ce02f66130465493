// What the flexible-duct route code reports to the plug-in's 3D change queue, as the tests read
// it: every report is traced on the command line (debug level 10), so reports stay readable after
// a commit has refreshed the 3D view and emptied the queue.
#pragma once

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/debug_level.h"

#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <string>

namespace tarvo::testing {

// Starts reading reports: the command line is cleared and reports are traced from here on.
inline void HoldQueued3DModels()
{
    SetDebugLevel(10);
    host::Transcript::Get().Clear();
}

// The objects reported since, in order (resolved in the current document); the reading starts
// again.
inline host::ObjectIdList TakeQueued3DModels()
{
    host::ObjectIdList ids;
    const std::wstring text = host::Transcript::Get().Text();
    const std::wstring tag = L"add3DParam: Name = [";
    host::Document* current = host::DocumentManager::Get().Current();
    for (std::size_t at = text.find(tag); at != std::wstring::npos; at = text.find(tag, at + 1)) {
        const std::size_t from = at + tag.size();
        const std::wstring handle = text.substr(from, text.find(L']', from) - from);
        if (current != nullptr)
            ids.push_back(IdOfHandleText(current->GetDatabase(), handle));
    }
    host::Transcript::Get().Clear();
    return ids;
}

}  // namespace tarvo::testing
