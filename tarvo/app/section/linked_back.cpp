// The back-link test of plan and section objects.
#include "tarvo/app/section/linked_back.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/object.h"

// Resolves the handle text to an object, reads the plane handle stored there and compares it with
// the given object's own handle; an empty text on either side counts as no link.
int KxceComn_IsLinkedBack(const host::Database& db, const std::wstring& handle,
                          host::ObjectId object)
{
    const host::ObjectId linked = tarvo::IdOfHandleText(db, handle);
    if (linked.IsNull())
        return 2;
    const std::wstring back = tarvo::PlaneHandleOf(linked);
    const std::wstring own = KxceComn_GetHandleStringById(object);
    return !back.empty() && !own.empty() && host::CompareCaseless(back, own) == 0 ? 1 : 2;
}
