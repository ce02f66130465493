/*
 * Repeats nested picks and turns each picked entity into a layer name in the spelling that
 * CheckRowsOfPickedLayer splits again, so the two have to agree on the "|" form.
 */
#include "AddIn/KXExtract/sources/layer_pick.h"

#include "AddIn/KXExtract/sources/layer_rows.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/xref_graph.h"
#include "host/editor/command_line.h"
#include "host/editor/xref_content.h"

namespace kxextract {

std::wstring PickedLayerName(const host::NestedPick& pick)
{
    auto entity = host::OpenForRead<host::Entity>(pick.entity);
    if (!entity)
        return {};
    const std::wstring layer = entity->Layer();
    entity.Close();
    // The first external reference among the containers decides. Ordinary blocks are passed over,
    // so an entity inside them alone keeps its plain layer name.
    for (host::ObjectId container : pick.containers) {
        auto reference = host::OpenForRead<host::BlockReference>(container);
        if (!reference || !host::IsXrefBlock(reference->BlockRecordId()))
            continue;
        // Example: layer "WALL" inside the reference "plan" becomes "plan|WALL".
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            return host::XrefLayerName(block->Name(), layer);
    }
    return layer;
}

void PickLayers(std::vector<LayerRow>& rows)
{
    host::PromptOptions options;
    options.prompt = L"\n画層をｵﾝにする図形を選択:(ﾘﾀｰﾝで終了)";
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        // Rows checked by earlier picks stay checked, since each pick is written into rows at
        // once.
        if (answer.status == host::Status::Cancel)
            return;
        if (answer.status != host::Status::Normal || answer.value.entity.IsNull()) {
            host::Print(L"\n");
            return;
        }
        const std::wstring layer = PickedLayerName(answer.value);
        if (layer.empty())
            return;
        (void)CheckRowsOfPickedLayer(rows, layer);
    }
}

}  // namespace kxextract
