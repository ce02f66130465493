/*
 * Answers the drag's cursor query from the companion's list of entities and forwards other
 * selections. CompanionSelection is a plain function without an object of its own, so it finds the
 * companion through the add-in state at each call. The input-point monitor must have filled the
 * cursor list before a query can find anything.
 */
#include "AddIn/KXDrag3D/display/selection_hook.h"

#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/blocks.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/selection.h"

#include <string_view>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kHooked3dPrefix = L"_KX_3D";
constexpr wchar_t kCursorMode[] = L":E";

// Rows 6 to 8 are the ones that place a part; only for them is a 3D block exchanged for its
// source.
bool IsPartRow(int row)
{
    return row >= 6 && row <= 8;
}

// A 3D block's 2D source while a part is placed; the id itself otherwise.
host::ObjectId SelectedAs(host::ObjectId id, bool partRow)
{
    if (!partRow)
        return id;
    wchar_t name[512] = {};
    if (ApiComn_GetIDByBlockName(id, name) != 0)
        return id;
    const std::wstring_view blockName(name);
    if (!blockName.starts_with(kHooked3dPrefix))
        return id;
    const auto handle = host::Handle::FromText(blockName.substr(kHooked3dPrefix.size()));
    const host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return id;
    const auto source = db->IdFromHandle(*handle);
    // Each failed step returns the id itself, so an entity under the cursor is never dropped for
    // want of a source.
    return source ? *source : id;
}

// A null pointer gives the default point; the caller passes its own null on to the host instead of
// that point.
host::Point3d PointOf(const double* p)
{
    return p != nullptr ? host::Point3d(p[0], p[1], p[2]) : host::Point3d();
}

}  // namespace

int CompanionSelection(const wchar_t* mode, const double* p1, const double* p2,
                       const host::CodedList* filter, host::SelectionSetName& set, int extra)
{
    CKxDrag3D* companion = AddInState().companion.get();
    const std::wstring_view asked = mode != nullptr ? mode : L"";
    if (companion == nullptr || !host::EqualCaseless(asked, kCursorMode)) {
        // The earlier function gets the arguments untouched, raw pointers included; the host is
        // asked directly only when there is none.
        if (companion != nullptr && companion->savedSelection != nullptr)
            return companion->savedSelection(mode, p1, p2, filter, set, extra);
        const host::Point3d first = PointOf(p1), second = PointOf(p2);
        return static_cast<int>(host::SelectionGet(asked, p1 != nullptr ? &first : nullptr,
                                                    p2 != nullptr ? &second : nullptr, filter,
                                                    set));
    }
    const host::ObjectIdList& under = companion->cursorEntities;
    if (under.empty())
        return kSelectionNone;
    // Starts from an empty name, so the entities are not added to a set the caller held before.
    set = {};
    const bool partRow = IsPartRow(companion->Row());
    for (const host::ObjectId id : under)
        (void)host::SelectionAdd(SelectedAs(id, partRow), set);
    // The results of the single adds are ignored, so the length decides whether a set was made.
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    return length > 0 ? kSelectionNormal : kSelectionNone;
}

}  // namespace kxdrag3d
