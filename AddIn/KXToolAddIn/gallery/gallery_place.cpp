#include "AddIn/KXToolAddIn/gallery/gallery_place.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <memory>

namespace kxtool {

namespace {

// The part's layer made current in every open drawing, created where missing.
void MakeCurrentLayer(const std::wstring& layer)
{
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        const host::DocumentLock lock(*doc);
        host::Database& db = doc->GetDatabase();
        if (const auto id = host::FindOrAddLayer(db, layer))
            (void)db.SetCurrentLayer(*id);
    }
}

// The first record of the attribute table with its height cleared, as KX_ATTR, and the link.
void WriteRecords(host::ObjectId reference, const GalleryCandidate& part,
                  const std::wstring& folder, int singleLineFlag)
{
    CAttributeData attributes;
    attributes.InitData(0);
    attributes.m_dScale = 1.0;
    if (attributes.ReadData2(host::PathToText(part.table), 0) != 0)
        return;
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty()) {
        host::StringList* record = lists.front();
        (void)attributes.SetAtAtt(record, L"S401", L"0");
        (void)hostutil::WriteXDataStrings(reference, L"KX_ATTR", *record);
        (void)hostutil::WriteXDataStrings(
            reference, L"KX_LINK",
            {host::Format(L"0|||%s|%s|%d|", part.view, folder, singleLineFlag)});
    }
    (void)attributes.WriteDataFree(lists);
}

}  // namespace

std::optional<host::ObjectId> PlaceGalleryPart(const GalleryCandidate& part, GalleryLayout& layout,
                                               const std::vector<RouteLayerRow>& layers,
                                               const host::StringList& singleLine)
{
    const std::wstring folder = host::PathToText(part.table.parent_path());
    const RouteLayerRow* row = RouteLayerFor(layers, folder);
    const std::wstring layer = row != nullptr ? row->layer : L"0";
    MakeCurrentLayer(layer);
    int singleLineFlag = 1;
    for (const std::wstring& fragment : singleLine)
        if (!fragment.empty() && folder.find(fragment) != std::wstring::npos)
            singleLineFlag = 0;

    const std::wstring drawing = host::PathToText(part.drawing);
    host::Entity* made = nullptr;
    const bool madeBlock = KxComn_makeDxfEntity(&made, drawing.c_str(), L"KK", layout.next,
                                                singleLineFlag != 0, 0) == 0;
    std::unique_ptr<host::Entity> reference(made);
    // The reader takes a file without drawing groups for an empty drawing: a part that draws
    // nothing was not read either.
    std::optional<host::Extents3d> drawn;
    if (reference != nullptr)
        if (const auto box = reference->GeomExtents(); box && box->IsValid())
            drawn = *box;
    if (!madeBlock || !drawn) {
        host::Print(host::Format(L"\n[%s]が読み込めません。", drawing));
        return std::nullopt;
    }
    (void)reference->SetLayer(layer);
    if (row != nullptr)
        (void)reference->SetColorIndex(row->colorIndex);
    // The lower left of what the part draws goes to the next point.
    const host::Vector3d shift{layout.next.x - drawn->Min().x, layout.next.y - drawn->Min().y, 0};
    (void)reference->TransformBy(host::Matrix3d::Translation(shift));
    host::ObjectId id;
    // Added, the drawing owns the reference; refused, it stays ours and goes.
    if (KxComn_addEntity(reference.get(), &id) != 0) {
        host::Print(host::Format(L"\n[%s]が読み込めません。", drawing));
        return std::nullopt;
    }
    (void)reference.release();
    KxComn_ExChangeProperties(id, 0);
    WriteRecords(id, part, folder, singleLineFlag);
    if (auto placed = host::OpenForRead<host::Entity>(id))
        if (const auto box = placed->GeomExtents())
            AdvanceGallery(layout, *box);
    return id;
}

}  // namespace kxtool
