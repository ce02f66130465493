#include "AddIn/KXToolAddIn/quickfind/symbol_preview.h"

#include "kxcomn/data/part_previews.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/window_handle.h"

#include <memory>
#include <system_error>

namespace kxtool {

namespace {

constexpr wchar_t kPreviewSymbolLayer[] = L"1";
constexpr wchar_t kPreviewFrameLayer[] = L"15";
// A symbol less than this many times as wide as high is framed wider, so that it is not drawn
// larger than the marks of the wide symbols beside it.
constexpr double kWideRatio = 3.5;
constexpr double kWidening = 250.0;

bool IsText(const host::Entity& entity)
{
    return host::Cast<host::Text>(&entity) != nullptr ||
           host::Cast<host::MText>(&entity) != nullptr;
}

// Erases the texts on the symbol layer and everything on any other; the box of what is left.
host::Extents3d KeepStrokes(host::Database& db)
{
    host::ObjectIdList ids;
    if (auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = model->EntityIds();
    host::Extents3d box;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        if (entity->Layer() != kPreviewSymbolLayer || IsText(*entity)) {
            (void)entity->Erase();
            continue;
        }
        if (const auto extents = entity->GeomExtents())
            box.AddExtents(*extents);
    }
    return box;
}

// A closed rectangle on the frame layer around the box widened on either side.
void FrameNarrowSymbol(host::Database& db, const host::Extents3d& box)
{
    const double width = box.Max().x - box.Min().x;
    const double height = box.Max().y - box.Min().y;
    if (height <= 0.0 || width >= kWideRatio * height)
        return;
    const double ratio = width / height;
    const double widening = ratio > 0.0 ? kWidening / ratio : kWidening;
    const double left = box.Min().x - widening, right = box.Max().x + widening;
    auto frame = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {
        {left, box.Min().y}, {right, box.Min().y}, {right, box.Max().y}, {left, box.Max().y}};
    for (int i = 0; i < 4; ++i)
        (void)frame->AddVertexAt(i, corners[i]);
    (void)frame->SetClosed(true);
    frame->SetLayer(kPreviewFrameLayer);
    if (auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId()))
        (void)model->AppendEntity(std::move(frame));
}

}  // namespace

std::optional<host::DeviceBitmap> WireCountSymbolPreview(const std::filesystem::path& symbolFile,
                                                         host::WindowHandle window,
                                                         host::SizePx sizePx)
{
    auto read = host::dxf::Read(symbolFile);
    if (!read)
        return std::nullopt;
    host::Database& db = read->db;
    FrameNarrowSymbol(db, KeepStrokes(db));
    // The preview fits the drawing's stored extents, the frame's included, as a save keeps them.
    (void)host::UpdateDrawingExtents(db);
    const std::filesystem::path scratch = symbolFile.parent_path() / "tmp.dxf";
    if (!host::dxf::Write(db, scratch))
        return std::nullopt;
    host::DeviceBitmap picture;
    KxComn_CreateImageBitMap(picture, host::PathToText(scratch).c_str(), window,
                             {0, 0, sizePx.cx, sizePx.cy}, 0);
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    return picture;
}

}  // namespace kxtool
