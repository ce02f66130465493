/*
 * Gives entities taken out of a block their own explicit properties. LookOf records the
 * reference's properties before it goes, and ResolveProperties puts them, or a layer's values,
 * where a part says ByBlock or ByLayer. IsOnPurgeLayer is the layer test both preparations share.
 */
#include "AddIn/KXJWTrans/app/reference_properties.h"

#include "host/base/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kxjwtrans {

namespace {

struct LayerLook {
    int colorIndex;
    std::wstring linetype;
};

// No value when the table, the name or the layer record is not found; the caller then leaves the
// property ByLayer.
std::optional<LayerLook> LayerLookOf(const host::Database& db, const std::wstring& name)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return std::nullopt;
    const auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    auto layer = db.OpenForRead<host::LayerRecord>(*id);
    if (!layer)
        return std::nullopt;
    // A layer switched off keeps its colour as a negative index.
    return LayerLook{std::abs(layer->GetColor().Index()), layer->Linetype()};
}

}  // namespace

ReferenceLook LookOf(const host::Entity& reference)
{
    return {reference.ColorIndex(), reference.Linetype(), reference.GetLineWeight(),
            reference.Layer()};
}

bool IsOnPurgeLayer(const host::Entity& entity, const std::vector<std::wstring>& purgeLayers)
{
    // The names must match exactly, letter case included.
    return std::find(purgeLayers.begin(), purgeLayers.end(), entity.Layer()) != purgeLayers.end();
}

void ResolveProperties(host::Entity& part, const ReferenceLook& reference,
                       const std::wstring& colourLayer, const host::Database& db)
{
    // Colour index 0 is ByBlock and 256 is ByLayer. A part with 0 in a reference of colour 3
    // becomes 3; a part with 256 on a layer holding -5 becomes 5.
    if (part.ColorIndex() == 0) {
        (void)part.SetColorIndex(reference.colorIndex);
    } else if (part.ColorIndex() == 256) {
        if (const auto look = LayerLookOf(db, colourLayer))
            (void)part.SetColorIndex(look->colorIndex);
    }
    if (host::EqualCaseless(part.Linetype(), L"ByBlock")) {
        (void)part.SetLinetype(reference.linetype);
    } else if (host::EqualCaseless(part.Linetype(), L"ByLayer")) {
        // The line type follows the part's own layer even when colourLayer names another one.
        if (const auto look = LayerLookOf(db, part.Layer()); look && !look->linetype.empty())
            (void)part.SetLinetype(look->linetype);
    }
    // A ByLayer line weight is left as it is.
    if (part.GetLineWeight() == host::LineWeight::ByBlock)
        (void)part.SetLineWeight(reference.lineWeight);
}

}  // namespace kxjwtrans
