// Pending colours and block reference display properties.
#include "tarvo/duct/rework/pending_color.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <string>

namespace {

// Turns a colour stored as an attribute of a part into the real colour of its block reference,
// then removes the stored entry. The reference's current properties are read first, the colour
// alone is exchanged, and the whole set is written back to the reference and its attributes. The
// list versions run the same steps for each id.
constexpr wchar_t kPendingColorId[] = L"$PCI";
// The five characters including the bar must match the length compared when the record is
// filtered, so a change of the id needs both adjusted.
constexpr wchar_t kPendingColorEntry[] = L"$PCI|";

void SetEntityProps(host::Entity& entity, const std::wstring& layer, int colorIndex,
                    const std::wstring& linetype, host::LineWeight lineWeight)
{
    (void)entity.SetLayer(layer);
    (void)entity.SetColorIndex(colorIndex);
    (void)entity.SetLinetype(linetype);
    (void)entity.SetLineWeight(lineWeight);
}

}  // namespace

int DuctCore_GetBlockProps(host::ObjectId id, std::wstring& layer, int& colorIndex,
                           std::wstring& linetype, host::LineWeight& lineWeight)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    layer = reference->Layer();
    colorIndex = reference->ColorIndex();
    linetype = reference->Linetype();
    lineWeight = reference->GetLineWeight();
    return 0;
}

void DuctCore_SetBlockProps(host::ObjectId id, const std::wstring& layer, int colorIndex,
                            const std::wstring& linetype, host::LineWeight lineWeight)
{
    // The ids are gathered while the reference is open, and the inner block closes it before the
    // attributes are opened for write one by one.
    host::ObjectIdList attributes;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        if (!reference)
            return;
        SetEntityProps(*reference, layer, colorIndex, linetype, lineWeight);
        attributes = reference->AttributeIds();
    }
    for (const host::ObjectId attributeId : attributes) {
        // An attribute that cannot be opened is passed over, and the remaining ones still get the
        // properties.
        if (auto attribute = host::OpenForWrite<host::Entity>(attributeId))
            SetEntityProps(*attribute, layer, colorIndex, linetype, lineWeight);
    }
}

void DuctCore_ApplyPendingColor(host::ObjectId id)
{
    CAttributeData attributes;
    const std::wstring pending = attributes.GetValueAttID(id, kPendingColorId);
    if (pending.empty())
        return;
    std::wstring layer;
    std::wstring linetype;
    int colorIndex = 0;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    // Leaving here keeps the stored entry, as nothing has been coloured yet.
    if (DuctCore_GetBlockProps(id, layer, colorIndex, linetype, lineWeight) != 0)
        return;
    // A stored "3" becomes colour index 3. The attributes of the block also receive the
    // reference's layer, linetype and lineweight here, so values of their own are replaced.
    DuctCore_SetBlockProps(id, layer, host::WtoI(pending), linetype, lineWeight);

    host::StringList record;
    // The colour is already set at this point; when the record cannot be read, the entry stays and
    // a later call applies the same colour again.
    if (ApiComn_extractAttributesArrayID(id, kxcomn::kAttributeApp, &record, false) != 0)
        return;
    // The record is rebuilt from the entries to keep, in their old order. A bare "$PCI" without
    // the bar is shorter than the five characters compared, so it differs and stays.
    host::StringList kept;
    for (const std::wstring& entry : record) {
        // Only entries whose id is exactly $PCI go; "$PCIX|..." is another attribute.
        if (entry.compare(0, 5, kPendingColorEntry) != 0)
            kept.push_back(entry);
    }
    (void)ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &kept, false);
}

void DuctCore_ApplyPendingColorAll(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        DuctCore_ApplyPendingColor(id);
}

void DuctCore_ApplyPendingColorIfListed(const host::ObjectIdList& reference,
                                        const host::ObjectIdList& list)
{
    // Parts are handled in the order of list, while reference serves only as a filter; an id found
    // in reference alone is not touched.
    for (const host::ObjectId id : list) {
        if (std::find(reference.begin(), reference.end(), id) != reference.end())
            DuctCore_ApplyPendingColor(id);
    }
}
