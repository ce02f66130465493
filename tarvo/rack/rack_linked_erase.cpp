// Erasing the counterpart of a plan object in its linked drawing.
#include "tarvo/rack/rack_linked_erase.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"

#include "kxcomn/data/route/route_upkeep.h"

#include "host/editor/document.h"

namespace tarvo::rack {

// Opens the linked drawing through a scope object that lives to the end of the call, finds the
// counterpart there, erases it and refreshes that drawing.
bool EraseLinkedPlaneObject(host::ObjectId object)
{
    PartnerDocumentScope linked;
    if (!linked.IsOpen() || linked.Partner() == nullptr)
        return false;
    host::ObjectId counterpart;
    // Success needs both a zero result and a non-null id.
    if (KxceComn_GetPlaneLink(object, *linked.Partner(), nullptr, &counterpart) != 0 ||
        counterpart.IsNull())
        return false;
    (void)RuleComn_eraseAll(counterpart);
    linked.Partner()->Regen();
    linked.Partner()->UpdateDisplay();
    return true;
}

}  // namespace tarvo::rack
