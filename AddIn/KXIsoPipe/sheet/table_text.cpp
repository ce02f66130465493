/*
 * Creates the parts list's texts in paper space. IsoPipe_WriteTableText builds and fits the text
 * in memory, hands it to IsoPipe_AppendToPaperSpace, and marks it through the id it gets back, so
 * the mark has to come last.
 */
#include "AddIn/KXIsoPipe/sheet/table_text.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/geom/extents.h"

namespace kxisopipe {

// The entity is taken by value, so it is gone for the caller even when there is no drawing or
// block to put it in.
int IsoPipe_AppendToPaperSpace(std::unique_ptr<host::Entity> entity, host::ObjectId* id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    const host::ObjectId space = db->PaperSpaceId();
    auto owner = db->OpenForWrite<host::BlockRecord>(space);
    if (!owner)
        return 2;
    host::Result<host::ObjectId> added = owner->AppendEntity(std::move(entity));
    if (!added)
        return 3;
    if (id != nullptr)
        *id = *added;
    return 0;
}

host::ObjectId IsoPipe_WriteTableText(const std::wstring& text, double height, double widthFactor,
                                      double maxWidth, const host::Point3d& position,
                                      const std::wstring& layer)
{
    auto entity = std::make_unique<host::Text>();
    // Defaults go first; set later, they could overwrite the properties chosen below.
    entity->SetDatabaseDefaults();
    (void)entity->SetTextString(text);
    (void)entity->SetPosition(position);
    (void)entity->SetHeight(height);
    (void)entity->SetRotationRad(0);
    (void)entity->SetHorizontalMode(host::TextHorzMode::Left);
    (void)entity->SetVerticalMode(host::TextVertMode::Middle);
    (void)entity->SetAlignmentPoint(position);
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    (void)entity->SetColorIndex(256);
    (void)entity->SetWidthFactor(widthFactor);
    // The box is measured with widthFactor already applied, so the correction multiplies it: width
    // 50 against a limit of 40 with factor 0.8 gives 0.64. Without extents the text stays
    // unsqueezed.
    if (maxWidth > 0)
        if (host::Result<host::Extents3d> box = entity->GeomExtents()) {
            const double width = box->Max().x - box->Min().x;
            if (width > maxWidth)
                (void)entity->SetWidthFactor(maxWidth / width * widthFactor);
        }
    if (!layer.empty())
        (void)ApiComn_SetLayer(entity.get(), layer.c_str());
    host::ObjectId id;
    if (IsoPipe_AppendToPaperSpace(std::move(entity), &id) != 0)
        return {};
    (void)hostutil::WriteXDataStrings(id, L"KX_ISOTABLE", {L"-"});
    return id;
}

}  // namespace kxisopipe
