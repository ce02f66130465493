#include "AddIn/KxKXCAL/checktext/size_check_text.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/size_check_layer.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>

namespace kxcal {

namespace {

constexpr double kShortestPiece = 3.0;  // drawing units; shorter pieces get no text
constexpr double kFoldTolerance = 1e-5;
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr int kCheckTextColor = 256;

std::wstring LayerOrSizeNoteLayer(std::wstring_view layer)
{
    return layer.empty() ? LoadText(res::kSizeNoteLayer) : std::wstring(layer);
}

host::Point3d ShiftedBy(const host::Point3d& p, const host::Point3d& by)
{
    return host::Point3d{p.x + by.x, p.y + by.y, p.z + by.z};
}

// Step 3 of the write: the piece's own annotation rewritten and the piece redrawn.
bool RewriteAnnotation(host::ObjectId piece, host::ObjectId note, std::wstring_view text,
                       double height, double widthFactor)
{
    if (CalComn_UpdateText(note, height, widthFactor, text) != 1)
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    (void)RuleComn_blockRefresh(piece);
    return true;
}

// Step 5 of the write: a check text in model space, linked to the piece by its handle.
bool AddCheckText(host::ObjectId piece, std::wstring_view text, double height, double widthFactor,
                  const std::wstring& layer)
{
    host::Point3d first, second;
    if (!CalComn_GetPieceEnds(piece, first, second))
        return false;
    host::Point3d position;
    std::wstring handle;
    {
        auto object = host::OpenForRead<host::Entity>(piece);
        if (!object)
            return false;
        if (const auto* reference = dynamic_cast<const host::BlockReference*>(&*object))
            position = reference->Position();
        handle = object->GetHandle().ToText();
    }
    std::unique_ptr<host::Text> made;
    if (!CalComn_PlaceTextAlongPiece(text, first, second, height, widthFactor, layer, made))
        return false;
    if (!made)
        return true;
    (void)made->SetLinetype(L"ByLayer");
    (void)made->SetLineWeight(host::LineWeight::ByLayer);
    (void)CalComn_MakeLayerAndAssign(*made, kxcomn::kSizeCheckLayer, 0);
    (void)made->SetColorIndex(kCheckTextColor);
    // The piece's rotation and scale are not applied: its connection points are read unturned.
    (void)made->SetPosition(ShiftedBy(made->Position(), position));
    (void)made->SetAlignmentPoint(ShiftedBy(made->AlignmentPoint(), position));
    std::unique_ptr<host::Entity> entity = std::move(made);
    host::ObjectId id;
    if (CalComn_AppendToModelSpace(entity, id) != 1)
        return false;
    if (!handle.empty()) {
        const host::StringList strings{handle};
        (void)ApiComn_appendAttributesArray(id, kRouteLinkApp, &strings, false);
    }
    return true;
}

}  // namespace

bool CalComn_WriteSizeCheckText(host::ObjectId piece, std::wstring_view text, double height,
                                double widthFactor, std::wstring_view annotationLayer)
{
    const std::wstring layer = LayerOrSizeNoteLayer(annotationLayer);
    const host::ObjectId note = CalComn_FindTextOnLayer(piece, layer);
    if (!note.IsNull())
        return RewriteAnnotation(piece, note, text, height, widthFactor);
    if (!ModuleState().checkDisplay)
        return true;
    return AddCheckText(piece, text, height, widthFactor, layer);
}

double FoldedTextAngle(double angleRad)
{
    if (std::abs(angleRad - 2.0 * kPi) < kFoldTolerance)
        return 0.0;
    if (angleRad >= kPi - kFoldTolerance)
        angleRad -= kPi;
    return std::abs(angleRad) < kFoldTolerance ? 0.0 : angleRad;
}

bool CalComn_PlaceTextAlongPiece(std::wstring_view text, const host::Point3d& first,
                                 const host::Point3d& second, double height, double widthFactor,
                                 std::wstring_view layer, std::unique_ptr<host::Text>& made)
{
    made.reset();
    const std::wstring layerName = LayerOrSizeNoteLayer(layer);
    double length = 0.0;
    double angle = 0.0;
    (void)CalGeom_Distance(first, second, length);
    (void)CalGeom_Angle(first, second, angle);
    if (length <= kShortestPiece)
        return true;
    angle = FoldedTextAngle(angle);
    host::Point3d middle, at;
    (void)CalGeom_MidPoint(first, second, middle);
    (void)CalGeom_Polar(middle, angle + kHalfPi, 0.25 * height, at);
    auto entity = std::make_unique<host::Text>(at, text, height, angle);
    host::ObjectId layerId;
    if (CalComn_GetOrCreateLayer(layerName, layerId))
        (void)entity->SetLayer(layerName);
    (void)entity->SetHorizontalMode(host::TextHorzMode::Center);
    (void)entity->SetVerticalMode(host::TextVertMode::Bottom);
    (void)entity->SetAlignmentPoint(at);
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    if (widthFactor > 0.0)
        (void)entity->SetWidthFactor(widthFactor);
    made = std::move(entity);
    return true;
}

host::ObjectId CalComn_FindTextOnLayer(host::ObjectId reference, std::wstring_view layer)
{
    host::ObjectIdList ids;
    if (!CalComn_GetBlockEntityIds(reference, ids))
        return host::ObjectId{};
    const std::wstring wanted = host::Trim(layer, L" ");
    for (const host::ObjectId id : ids) {
        auto text = host::OpenForRead<host::Text>(id);
        // Plain texts only: attribute definitions derive from texts too.
        if (text && &text->Class() == &host::Text::Type() &&
            host::Trim(text->Layer(), L" ") == wanted)
            return id;
    }
    return host::ObjectId{};
}

int CalComn_UpdateText(host::ObjectId text, double height, double widthFactor,
                       std::wstring_view string)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto entity = host::OpenForWrite<host::Text>(text);
    if (!entity)
        return 0;
    (void)entity->SetTextString(string);
    (void)entity->SetHeight(height);
    if (widthFactor > 0.0)
        (void)entity->SetWidthFactor(widthFactor);
    return 1;
}

int CalComn_MakeLayerAndAssign(host::Entity& entity, std::wstring_view layer, int colorIndex)
{
    host::ObjectId existing;
    host::Database* db = host::WorkingDatabase();
    if (db != nullptr && !CalComn_FindLayer(layer, existing)) {
        auto record = std::make_unique<host::LayerRecord>(layer);
        (void)record->SetFrozen(false);
        (void)record->SetOff(false);
        (void)record->SetFrozenInNewViewports(false);
        (void)record->SetLocked(false);
        (void)record->SetLinetype(L"Continuous");
        (void)record->SetLineWeight(host::LineWeight::Default);
        if (colorIndex > 0)
            (void)record->SetColor(host::Color::FromIndex(colorIndex));
        const kxcomn::CurrentDocumentWriteLock lock;
        if (auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId()))
            (void)table->Add(std::move(record));
    }
    (void)entity.SetLayer(layer);
    return 0;
}

}  // namespace kxcal
