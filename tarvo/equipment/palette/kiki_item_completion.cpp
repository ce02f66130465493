// The items a placed part's attribute list is completed with.
#include "tarvo/equipment/palette/kiki_item_completion.h"

namespace tarvo::equipment {
namespace {

PlacedItemsCompletion& PlacedItemsCompletionSlot()
{
    static PlacedItemsCompletion completion = nullptr;
    return completion;
}

}  // namespace

void SetPlacedItemsCompletion(PlacedItemsCompletion completion)
{
    PlacedItemsCompletionSlot() = completion;
}

void CompletePlacedItems(const CKikiDlg& palette, host::StringList& attributes)
{
    if (const PlacedItemsCompletion complete = PlacedItemsCompletionSlot())
        complete(palette, attributes);
}

}  // namespace tarvo::equipment
