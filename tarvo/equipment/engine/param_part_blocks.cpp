// The block of a parametric part drawn from its values.
#include "tarvo/equipment/engine/param_part_blocks.h"

#include "tarvo/equipment/engine/route_part_members.h"
#include "tarvo/common/progparts/param_part_draw.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarvo::equipment {
namespace {

// Breaks every block reference of the definition into its pieces, appended to the definition.
void ExplodeNestedReferences(host::ObjectId definition)
{
    std::vector<host::ObjectId> references;
    std::vector<std::unique_ptr<host::Entity>> pieces;
    {
        auto record = host::OpenForRead<host::BlockRecord>(definition);
        if (!record)
            return;
        for (const host::ObjectId id : record->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (reference && reference->Explode(pieces) == host::Status::Ok)
                references.push_back(id);
        }
    }
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return;
    for (auto& piece : pieces)
        (void)record->AppendEntity(std::move(piece));
    record.Close();
    for (const host::ObjectId id : references)
        if (auto reference = host::OpenForWrite<host::Entity>(id))
            (void)reference->Erase();
}

void EraseDefinition(host::ObjectId definition)
{
    if (auto record = host::OpenForWrite<host::BlockRecord>(definition))
        (void)record->Erase();
}

}  // namespace

int BuildDrawnPartBlock(const PartBlockDrawer& draw, const std::wstring& prefix,
                        std::unique_ptr<host::BlockReference>& out)
{
    out.reset();
    if (!draw)
        return -1;
    const host::ObjectId definition = NewAssemblyBlock(prefix);
    if (definition.IsNull())
        return -1;
    if (draw(definition) != 0) {
        EraseDefinition(definition);
        return -1;
    }
    ExplodeNestedReferences(definition);
    tarvo::ExplodeBlockPolylines(definition);
    out = std::make_unique<host::BlockReference>(host::Point3d::kOrigin, definition);
    return 0;
}

int BuildParamPartBlock(const ParamPartDrawing& drawing, const std::wstring& prefix,
                        std::unique_ptr<host::BlockReference>& out)
{
    out.reset();
    if (drawing.code.empty())
        return -1;
    const auto draw = [&drawing](host::ObjectId definition) {
        return tarvo::progparts::DrawParamPartCounted(
            drawing.code.c_str(), definition, drawing.values.data(),
            static_cast<int>(drawing.values.size()), tarvo::kUnsetParamValue,
            drawing.drawingScale, drawing.view);
    };
    return BuildDrawnPartBlock(draw, prefix, out);
}

}  // namespace tarvo::equipment
