/*
 * Moves, turns and scales the background of model space by one matrix, then records the result on
 * the frame block. The frame's previous record is read first, because both the scale factor and
 * the accumulated totals take it as input. The matrix goes to the background entities that can be
 * opened for writing, while program entities keep their place. A drawing without a frame block is
 * still transformed, but it gets no record and its layers are left alone.
 */
#include "AddIn/KXWater/sheet/model_alignment.h"

#include "AddIn/KXWater/app/water_angles.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "AddIn/KXWater/sheet/alignment_math.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>
#include <optional>

namespace kxwater {

namespace {

// The previous record's six fields; none when the frame has no record or a shorter one.
std::optional<host::StringList> PreviousFields(host::ObjectId frame)
{
    host::StringList texts;
    if (frame.IsNull() || !kxaddin::ReadXDataStrings(frame, kWaterApp, texts) || texts.empty())
        return std::nullopt;
    host::StringList fields;
    std::size_t start = 0;
    const std::wstring& text = texts.front();
    for (;;) {
        const std::size_t bar = text.find(L'|', start);
        // On the last field bar is npos, and the oversized count makes substr run to the end.
        // Empty fields are kept: 1||3|4|5| splits into six.
        fields.push_back(text.substr(start, bar - start));
        if (bar == std::wstring::npos)
            break;
        start = bar + 1;
    }
    if (fields.size() < 6)
        return std::nullopt;
    return fields;
}

double RotationFor(const WaterState& state)
{
    double turn = std::wcstod(state.rotationText.c_str(), nullptr);
    // The two points, when in use, override the typed angle: (0,0) to (10,10) gives
    // TurnForDirection 45 degrees. Water_PickViewportArea writes the same two points.
    if (state.twoPointAngle != 0) {
        const host::Point3d& a = state.points[0];
        const host::Point3d& b = state.points[1];
        const double c = Water_RadToDeg(std::atan2(b.y - a.y, b.x - a.x));
        turn = TurnForDirection(state.direction, c);
    }
    return turn;
}

void FreezeFrameLayer(host::Database& db)
{
    host::ObjectId layer;
    if (auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId())) {
        auto id = table->GetId(kFrameLayer);
        if (!id)
            return;
        layer = *id;
    }
    if (auto record = db.OpenForWrite<host::LayerRecord>(layer))
        (void)record->SetFrozen(true);
}

}  // namespace

bool IsBackgroundEntity(host::ObjectId entity)
{
    if (auto opened = host::OpenForRead<host::Entity>(entity)) {
        if (!opened->XData(L"KX_LINK").empty())
            return false;
        return !host::StartsWithCaseless(opened->Layer(), L"_KX_");
    }
    // An entity that cannot be opened does not count as background, so it stays where it is.
    return false;
}

void Water_AlignModelSpace()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    host::Database& db = doc->GetDatabase();
    const WaterState& state = State();
    const host::ObjectId frame = Water_FindFrameBlock(db);
    const std::optional<host::StringList> previous = PreviousFields(frame);
    // Points into previous, which must therefore outlive it; null means that there is no usable
    // earlier record.
    const host::StringList* before = previous ? &*previous : nullptr;

    const double turn = RotationFor(state);
    const host::Vector3d move = state.originAlignment != 0
                                    ? host::Point3d::kOrigin - state.alignmentPoint
                                    : host::Vector3d();
    const double factor = ScaleFactor(state.scaleText, before);
    // Each step is multiplied on the left, so the order is move, turn, scale, the last two about
    // the origin. With the alignment point (100,50), a turn of 90 and a factor of 2, (110,50) goes
    // to (10,0), then (0,10), then (0,20).
    host::Matrix3d transform = host::Matrix3d::Translation(move);
    if (turn != 0.0)
        transform =
            host::Matrix3d::Rotation(Water_DegToRad(turn), host::Vector3d::kZAxis) * transform;
    // A factor of 0 would collapse the background into one point, so it is passed over.
    if (state.applyScale != 0 && factor != 0.0)
        transform = host::Matrix3d::Scaling(factor) * transform;

    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        if (!IsBackgroundEntity(id))
            continue;
        if (auto entity = db.OpenForWrite<host::Entity>(id))  // locked layers are skipped
            (void)entity->TransformBy(transform);
    }
    if (frame.IsNull())
        return;

    const AlignmentRecord record = Accumulate(move, turn, before);
    (void)Water_SetXData(frame, kWaterApp,
                         {FrameRecordText(state.scaleText, state.applyScale != 0 ? 1 : 0, record)});
    FreezeFrameLayer(db);
    for (const std::wstring* layer : {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_200_LAYER,
                                      &KXWM_16_200_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER})
        (void)KxComn_createLayer(layer->c_str(), nullptr);
    // Comes after the scale layers are made, so that they exist when it runs. TILEMODE is not 0
    // while the Model tab is current.
    Water_ApplyScaleLayers(host::GetVarInt(L"TILEMODE") != 0, true);
}

void CommandWaterSetting()
{
    Water_AlignModelSpace();
}

}  // namespace kxwater
