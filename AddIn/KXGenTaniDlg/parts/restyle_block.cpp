#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/aci_match.h"

namespace gentani {

namespace {

// Layers whose members keep their layer and colour: connection points, lengths, hidden lines and
// the other marker layers of part drawings.
bool IsSpecialLayer(const std::wstring& layer)
{
    for (const std::wstring* special :
         {&KXCENTERLINE_LAYER, &KXCONECT_LAYER, &KXHIDE_LAYER, &KXLENGTH_LAYER, &STANDPIPE_LAYER,
          &KXSHELTER_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER, &KXSNAP_LAYER,
          &KXARRANGE_LAYER, &KXSUBHIDE_LAYER})
        if (layer == *special)
            return true;
    return false;
}

void RestyleMember(host::ObjectId memberId, const std::wstring& referenceLayer,
                   const std::wstring& newLayer, const std::wstring& colourText,
                   const std::wstring& linetypeText)
{
    host::ObjectIdList nested;
    {
        auto member = host::OpenForWrite<host::Entity>(memberId);
        if (!member)
            return;
        const std::wstring layer = member->Layer();
        if (!IsSpecialLayer(layer)) {
            const bool onReference = layer == referenceLayer;
            if (onReference && layer != KXSLENDER_LAYER)
                hostutil::SetEntityLayer(*member, newLayer);
            if (onReference || layer == KXSLENDER_LAYER) {
                hostutil::SetEntityColor(*member, host::WtoI(colourText));
                if (!linetypeText.empty())
                    hostutil::SetEntityLinetype(*member, linetypeText);
            }
        }
        if (layer != KXCENTERLINE_LAYER && host::Cast<host::BlockReference>(member.get()))
            nested.push_back(memberId);
    }
    for (const host::ObjectId id : nested)
        RestyleBlockMembers(id, newLayer, colourText, linetypeText);
}

}  // namespace

void RestyleBlockMembers(host::ObjectId blockRef, const std::wstring& newLayer,
                         const std::wstring& colourText, const std::wstring& linetypeText)
{
    host::ObjectId blockId;
    std::wstring referenceLayer;
    {
        auto reference = host::OpenForRead<host::BlockReference>(blockRef);
        if (!reference)
            return;
        blockId = reference->BlockRecordId();
        referenceLayer = reference->Layer();
    }
    host::ObjectIdList members;
    if (auto block = host::OpenForRead<host::BlockRecord>(blockId))
        members = block->EntityIds();
    for (const host::ObjectId member : members)
        RestyleMember(member, referenceLayer, newLayer, colourText, linetypeText);
    if (referenceLayer != newLayer)
        if (auto reference = host::OpenForWrite<host::Entity>(blockRef))
            hostutil::SetEntityLayer(*reference, newLayer);
}

int ColourIndexFromText(std::wstring& colourText, int rgb)
{
    const int asNumber = host::WtoI(colourText);
    if (asNumber >= 0 && asNumber <= 255)
        return asNumber;
    const host::Rgb colour{static_cast<std::uint8_t>(rgb & 0xff),
                           static_cast<std::uint8_t>((rgb >> 8) & 0xff),
                           static_cast<std::uint8_t>((rgb >> 16) & 0xff)};
    const int index = host::NearestColorIndex(colour);
    colourText = std::to_wstring(index);
    return index;
}

}  // namespace gentani
