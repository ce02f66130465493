// Bend radius texts and tidied decimals.
#include "tarvo/routeedit/rework/number_texts.h"

#include "kxcomn/data/string_utils.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

// Tidies number texts and reads bend radii from block definitions. Trimming touches zeros only
// behind a decimal point, so whole numbers keep theirs, while ".00" loses everything and ends up
// empty.
void TrimTrailingZeros(std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t");
    const auto last = text.find_last_not_of(L" \t");
    text = first == std::wstring::npos ? std::wstring() : text.substr(first, last - first + 1);
    if (text.find(L'.') == std::wstring::npos)
        return;
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
}

int GetBendRadiusText(host::ObjectId part, std::wstring& text)
{
    text.clear();
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto arc = host::OpenForRead<host::Arc>(id);
        // Entities of other types are passed over until the first arc turns up; later arcs are
        // ignored.
        if (!arc)
            continue;
        // The definition holds the unscaled radius, so 50 at an X scale of 2 is written as 100.
        const double radius = arc->Radius() * reference->ScaleFactors().sx;
        if (radius != 0.0)
            text = KxComn_RealFormat(radius, 0, 1);
        break;
    }
    return 0;
}
