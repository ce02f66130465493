// Section and 3D view refresh after a route edit.
#include "tarvo/routeedit/edit/route_edit_refresh.h"

#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <algorithm>

namespace tarvo::routeedit {
namespace {

// The 3D view's kind for a changed object whose old model is replaced.
constexpr int kChangedIn3D = 2;

// Nothing removes duplicates here: an id held by both lists is listed twice in the result.
void Append(host::ObjectIdList& to, const host::ObjectIdList& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// Both lists are built as copies, so the callers' lists stay as they were. The section update runs
// first and gets the ids unfiltered, erased ones included.
void Refresh(const host::ObjectIdList& parts, const host::ObjectIdList& pieces,
             const host::ObjectIdList* extra)
{
    host::ObjectIdList sections = pieces;
    Append(sections, parts);
    if (extra != nullptr)
        Append(sections, *extra);
    tarvo::UpdateLinkedSections(sections);

    host::ObjectIdList shown = parts;
    Append(shown, pieces);
    if (extra != nullptr) {
        Append(shown, *extra);
        // The filter covers the parts and pieces as well as the extras, and runs for an empty
        // extra list too. Without an extra list, erased ids go on to the 3D view.
        std::erase_if(shown, [](host::ObjectId id) { return id.IsErased(); });
    }
    KxceComn_Draw3DList(shown, kChangedIn3D, 1);
}

}  // namespace

void RouteEdit_RefreshModelViews(const RouteEditModel& model, const host::ObjectIdList* extra)
{
    host::ObjectIdList parts;
    for (const auto& part : model.parts)
        parts.push_back(part->part);
    // The changed objects count as parts from here on, so they come after the pieces for the
    // sections and before them for the 3D view.
    Append(parts, RouteEditStateValue().changedObjects);
    host::ObjectIdList pieces;
    for (const auto& piece : model.pieces)
        pieces.push_back(piece->piece);
    Refresh(parts, pieces, extra);
}

void RouteEdit_RefreshRecordViews(const host::ObjectIdList& partObjects,
                                  const host::ObjectIdList& pieceObjects)
{
    Refresh(partObjects, pieceObjects, nullptr);
}

}  // namespace tarvo::routeedit
