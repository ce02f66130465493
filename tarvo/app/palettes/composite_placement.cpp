// The composite-drawing placement: the command set-up, the drag's sample, accept and options,
// and the hand-made explosion of each placed copy.
#include "tarvo/app/palettes/composite_placement.h"

#include "tarvo/app/palettes/composite_palette.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/parts/fitting_realignment.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <memory>

namespace tarvo::palettes {
namespace placement_local {

constexpr int kEquipmentPartsType = 0;

constexpr wchar_t kPlacePrompt[] = L"配置点を指示";
constexpr wchar_t kBasePointPrompt[] = L"\n配置原点を指示: ";
constexpr wchar_t kLinePrompt[] = L"\n線分を選択: ";
constexpr int kRoutePiece = 1;

host::Database* Working()
{
    return host::WorkingDatabase();
}

host::BlockReference* PreviewOf(dragdata* data)
{
    if (data == nullptr || data->entities.empty())
        return nullptr;
    return dynamic_cast<host::BlockReference*>(data->entities.front());
}

PlacementRecord& RecordOf(dragdata* data)
{
    return *static_cast<PlacementRecord*>(data->userData);
}

// Degrees as SR and GA take them: one full turn off at 360 or more.
double TurnToRad(double degrees)
{
    if (degrees >= 360.0)
        degrees -= 360.0;
    return host::DegToRad(degrees);
}

// Turns the preview to angleRad about the cursor.
void ApplyRotation(dragdata* data, double angleRad)
{
    host::BlockReference* preview = PreviewOf(data);
    if (preview == nullptr)
        return;
    PlacementRecord& record = RecordOf(data);
    const host::Point3d position = preview->Position();
    const host::Matrix3d turn = host::Matrix3d::Rotation(angleRad - preview->RotationRad(),
                                                         host::Vector3d::kZAxis, position);
    const host::Point3d turnedCursor = turn * data->point;
    record.offset = position - turnedCursor;
    (void)preview->SetRotationRad(angleRad);
}

std::optional<host::ObjectId> PickedPiece(const dragdata* data)
{
    if (data->locateMode == 0 || data->locate.ids.empty())
        return std::nullopt;
    return data->locate.ids.back();
}

// The preview's connection points in world coordinates.
std::vector<host::Point3d> PreviewConnectPoints(const host::BlockReference& preview)
{
    std::vector<host::Point3d> points = DefinitionConnectPoints(preview.BlockRecordId());
    const host::Matrix3d transform = preview.BlockTransform();
    for (host::Point3d& p : points)
        p = transform * p;
    return points;
}

// Where the perpendicular from the cursor meets the route line; nullopt for a line of no length.
std::optional<host::Point3d> FootOnLine(const host::Point3d& cursor, const host::Point3d& start,
                                        const host::Point3d& end)
{
    const host::Vector3d along = end - start;
    const double lengthSq = along.x * along.x + along.y * along.y;
    if (lengthSq <= 0.0)
        return std::nullopt;
    const double t = ((cursor.x - start.x) * along.x + (cursor.y - start.y) * along.y) / lengthSq;
    return host::Point3d(start.x + t * along.x, start.y + t * along.y, cursor.z);
}

// A two-point preview over a picked route piece: turned along the route (flipped as the user
// chose) with its first connection point on the route where the cursor's perpendicular meets it.
void AlignOnRoute(dragdata* data, host::BlockReference& preview, host::ObjectId piece)
{
    std::vector<host::Point3d> points = DefinitionConnectPoints(preview.BlockRecordId());
    host::Point3d start;
    host::Point3d end;
    if (points.size() != 2 || RuleComn_rootPoint(piece, start, end, false) != 0) {
        data->drag->locateClear();
        return;
    }
    data->drag->RemoveOption(L"SR");
    data->drag->RemoveOption(L"SC");
    data->drag->RemoveOption(L"GA");
    data->drag->RemoveOption(L"SH");
    (void)preview.SetScaleFactors(host::Scale3d(1.0, 1.0, 1.0));
    double routeDeg = host::RadToDeg(std::atan2(end.y - start.y, end.x - start.x));
    if (routeDeg < 0)
        routeDeg += 360.0;
    // A route read right to left places the drawing as one read left to right.
    if (routeDeg >= 90.0 && routeDeg < 180.0)
        routeDeg += 180.0;
    else if (routeDeg >= 180.0 && routeDeg < 270.0)
        routeDeg -= 180.0;
    const double ownRad = std::atan2(points[1].y - points[0].y, points[1].x - points[0].x);
    (void)preview.SetRotationRad(host::DegToRad(routeDeg + RecordOf(data).flipAngleDeg) + ownRad);
    if (const auto foot = FootOnLine(data->point, start, end)) {
        const host::Point3d first = preview.BlockTransform() * points[0];
        (void)preview.SetPosition(preview.Position() + (*foot - first));
    }
}

// The entity in the current space of the working drawing; its id, or null when refused.
host::ObjectId AddToCurrentSpace(std::unique_ptr<host::Entity> entity)
{
    host::Database* db = Working();
    if (db == nullptr || entity == nullptr)
        return {};
    auto space = db->OpenForWrite<host::BlockRecord>(db->CurrentSpaceId());
    if (!space)
        return {};
    auto id = space->AppendEntity(std::move(entity));
    return id ? *id : host::ObjectId();
}

std::unique_ptr<host::Entity> CloneEntity(const host::Entity& entity)
{
    std::unique_ptr<host::DbObject> copy = entity.Clone();
    auto* asEntity = dynamic_cast<host::Entity*>(copy.get());
    if (asEntity == nullptr)
        return nullptr;
    (void)copy.release();
    return std::unique_ptr<host::Entity>(asEntity);
}

bool IsConnectPoint(const host::Entity& entity)
{
    return host::Cast<host::PointEntity>(&entity) != nullptr &&
           host::EqualCaseless(entity.Layer(), KXCONECT_LAYER);
}

// The entities of the definition (connection points left out) as copies carried by transform.
std::vector<std::unique_ptr<host::Entity>> DefinitionCopies(host::ObjectId definition,
                                                            const host::Matrix3d& transform)
{
    std::vector<std::unique_ptr<host::Entity>> copies;
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return copies;
    const host::Matrix3d m =
        transform * host::Matrix3d::Translation(host::Point3d::kOrigin - block->Origin());
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || IsConnectPoint(*entity))
            continue;
        std::unique_ptr<host::Entity> copy = CloneEntity(*entity);
        if (copy == nullptr || copy->TransformBy(m) != host::Status::Ok)
            continue;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// S401 of the part raised by offset, written as a whole number; nothing without an S401.
void RaiseLevel(host::ObjectId part, int offset)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) != hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    const std::wstring level = attributes.GetValueAttID(part, L"S401");
    if (attributes.FindAtt(&record, L"S401") < 0)
        return;
    (void)attributes.SetAtAtt(&record, L"S401|", host::Format(L"%d", host::WtoI(level) + offset));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

// One copy of the preview placed as independent entities; the parts carrying KX_LINK.
host::ObjectIdList PlaceCopy(dragdata* data, host::BlockReference& preview)
{
    PlacementRecord& record = RecordOf(data);
    host::ObjectIdList placed;
    host::ObjectIdList joined;
    if (const auto piece = PickedPiece(data)) {
        // The copy stands as one reference while the piece is rebuilt at its connection points.
        const host::ObjectId reference = AddToCurrentSpace(CloneEntity(preview));
        if (!reference.IsNull()) {
            joined = JoinIntoRoute(*piece, reference);
            if (auto made = host::OpenForWrite<host::Entity>(reference))
                (void)made->Erase();
        }
        data->drag->locateClear();
    }
    for (std::unique_ptr<host::Entity>& copy :
         DefinitionCopies(preview.BlockRecordId(), preview.BlockTransform())) {
        const bool hasAttributes = hostutil::HasXData(*copy, kxcomn::kAttributeApp);
        // Plain 3D solids and building members stand at the level the parts are raised to.
        if (!hasAttributes && record.levelOffset != 0 && record.zValueFollows &&
            (host::Cast<host::Solid3d>(copy.get()) != nullptr ||
             host::Cast<host::AecMember>(copy.get()) != nullptr))
            (void)copy->TransformBy(host::Matrix3d::Translation({0, 0, double(record.levelOffset)}));
        const bool linked = hostutil::HasXData(*copy, kxcomn::kLinkApp);
        const host::ObjectId id = AddToCurrentSpace(std::move(copy));
        if (id.IsNull())
            continue;
        const bool baked = BakeScaledRoutePiece(id) == PieceBake::Baked;
        if (record.levelOffset != 0)
            RaiseLevel(id, record.levelOffset);
        if (!linked)
            continue;
        placed.push_back(id);
        if (baked)
            continue;
        // A part the drawing holds mirrored or turned is put right as a part drawn here would be.
        (void)NormaliseMirroredPartBlock(id);
        (void)SyncMirroredFittingBlock(id);
        if (PipeComn_PgetPartsType(id) == kEquipmentPartsType)
            (void)NormaliseMirroredEquipment(id);
    }
    if (!joined.empty())
        GroupAndAlignJoined(joined, placed, preview.ScaleFactors().sx);
    record.lastJoined = joined;
    ++record.placedCopies;
    return placed;
}

int IsRoutePiece(void* data)
{
    const auto* drag = static_cast<dragdata*>(data);
    return PipeComn_PgetPartsType(drag->locate.id) == kRoutePiece ? 0 : 1;
}

std::optional<double> AskReal(const wchar_t* prompt)
{
    const auto answer = host::PromptReal({.prompt = prompt});
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

// GA: the direction of a picked line or polyline segment, in degrees; 0 for Enter; nullopt on
// Esc. Other picks ask again.
std::optional<double> PickLineAngle()
{
    for (int tries = 0; tries < 100; ++tries) {
        const auto answer = host::PickNested({.prompt = kLinePrompt});
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
        if (answer.status == host::Status::None)
            return 0.0;
        if (answer.status != host::Status::Normal)
            continue;
        host::Point3d start;
        host::Point3d end;
        bool found = false;
        if (auto entity = host::OpenForRead<host::Entity>(answer.value.entity)) {
            if (const auto* line = host::Cast<host::Line>(&*entity)) {
                start = answer.value.xform * line->Start();
                end = answer.value.xform * line->End();
                found = true;
            }
        }
        const double at[3] = {answer.value.point.x, answer.value.point.y, answer.value.point.z};
        if (!found && CDrag::GetPLinePoint(answer.value.entity, at, start, end) == 0)
            found = true;
        if (found)
            return host::RadToDeg(std::atan2(end.y - start.y, end.x - start.x));
    }
    return std::nullopt;
}

// What the drawing shows inside the preview's extents, hidden while an option asks for points, so
// that the user points at the copies of the drawing being placed and not at what lies under
// them; shown again afterwards. The visibility changes are not recorded for undo.
class HiddenUnderPreview {
public:
    explicit HiddenUnderPreview(const host::BlockReference& preview)
    {
        const auto extents = preview.GeomExtents();
        if (!extents)
            return;
        const host::Point3d low = extents->Min();
        const host::Point3d high = extents->Max();
        host::SelectionSetName name;
        if (host::SelectionGet(L"B", &low, &high, nullptr, name) != host::Status::Normal)
            return;
        const host::SelectionSet found(name);
        SetShown(found.Ids(), false);
    }
    ~HiddenUnderPreview() { SetShown(m_hidden, true); }
    HiddenUnderPreview(const HiddenUnderPreview&) = delete;
    HiddenUnderPreview& operator=(const HiddenUnderPreview&) = delete;

private:
    void SetShown(const host::ObjectIdList& ids, bool shown)
    {
        host::Database* db = Working();
        const bool recording = db != nullptr && db->IsUndoRecording();
        if (db != nullptr)
            db->SetUndoRecording(false);
        for (const host::ObjectId id : ids)
            if (auto entity = host::OpenForWrite<host::Entity>(id);
                entity && entity->IsVisible() != shown &&
                entity->SetVisible(shown) == host::Status::Ok && !shown)
                m_hidden.push_back(id);
        if (db != nullptr)
            db->SetUndoRecording(recording);
    }

    host::ObjectIdList m_hidden;
};

// The preview as a reference in the drawing while an option asks for points: the drag draws no
// preview meanwhile, so the user points at this copy. CP wants it at scale 1 and unturned, the
// frame its points are read in. Erased again, unrecorded, when the option has its answer.
class HelperCopy {
public:
    HelperCopy(const host::BlockReference& preview, bool plain) : m_under(preview)
    {
        std::unique_ptr<host::Entity> copy = CloneEntity(preview);
        if (auto* reference = host::Cast<host::BlockReference>(copy.get()); reference && plain) {
            (void)reference->SetScaleFactors(host::Scale3d(1, 1, 1));
            (void)reference->SetRotationRad(0);
        }
        m_id = AddToCurrentSpace(std::move(copy));
        PipeComn_UpdateDisplay();
    }
    ~HelperCopy()
    {
        host::Database* db = Working();
        const bool recording = db != nullptr && db->IsUndoRecording();
        if (db != nullptr)
            db->SetUndoRecording(false);
        if (auto entity = host::OpenForWrite<host::Entity>(m_id))
            (void)entity->Erase();
        if (db != nullptr)
            db->SetUndoRecording(recording);
        PipeComn_UpdateDisplay();
    }
    HelperCopy(const HelperCopy&) = delete;
    HelperCopy& operator=(const HelperCopy&) = delete;

private:
    HiddenUnderPreview m_under;  // hidden before the copy is added, shown after it is erased
    host::ObjectId m_id;
};

// SH: the level of one picked part of the drawing (shown as temporary copies meanwhile); the
// offset typed against it.
std::optional<int> AskLevelOffset(host::BlockReference& preview)
{
    const HiddenUnderPreview under(preview);
    host::ObjectIdList shown;
    for (std::unique_ptr<host::Entity>& copy :
         DefinitionCopies(preview.BlockRecordId(), preview.BlockTransform()))
        if (const host::ObjectId id = AddToCurrentSpace(std::move(copy)); !id.IsNull())
            shown.push_back(id);
    std::optional<int> offset;
    const host::CodedList filter{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    for (int tries = 0; tries < 100; ++tries) {
        host::SelectionSetName name;
        const host::Status status = host::SelectionGet(L":S", nullptr, nullptr, &filter, name);
        if (status == host::Status::Cancel)
            break;
        if (status != host::Status::Normal)
            continue;
        const host::SelectionSet picked(name);
        const host::ObjectIdList ids = picked.Ids();
        if (ids.empty())
            continue;
        CAttributeData attributes;
        const std::wstring level = attributes.GetValueAttID(ids.front(), L"S401");
        if (level.empty())
            continue;
        const auto answer = host::PromptInt(
            {.prompt = host::Format(L"\n差分[%d]:", host::WtoI(level))});
        if (answer.status == host::Status::Normal)
            offset = answer.value;
        break;
    }
    for (const host::ObjectId id : shown)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    return offset;
}

// CP: the definition's connection points replaced by two picked points (relative to the preview
// at scale 1, unturned).
void AskConnectPoints(host::BlockReference& preview)
{
    const HelperCopy shown(preview, true);
    const auto first = host::PromptPoint({.prompt = L"\n最初の接続点を指示: "});
    if (first.status != host::Status::Normal)
        return;
    const auto second = host::PromptPoint({.prompt = L"\n次の接続点を指示: "});
    if (second.status != host::Status::Normal)
        return;
    auto block = host::OpenForWrite<host::BlockRecord>(preview.BlockRecordId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && host::EqualCaseless(entity->Layer(), KXCONECT_LAYER))
            (void)entity->Erase();
    }
    for (const host::Point3d& at : {first.value, second.value}) {
        const host::Vector3d relative = at - preview.Position();
        auto point = std::make_unique<host::PointEntity>(host::Point3d(relative.x, relative.y, 0));
        (void)point->SetLayer(KXCONECT_LAYER);
        (void)point->SetLineWeight(host::LineWeight::W000);
        (void)block->AppendEntity(std::move(point));
    }
}

// Layers locked in the drawing, unlocked for the command and locked again after it.
class UnlockedLayers {
public:
    UnlockedLayers()
    {
        host::Database* db = Working();
        auto table = db != nullptr ? db->OpenForRead<host::LayerTable>(db->LayerTableId())
                                   : host::Opened<host::LayerTable>(host::Status::NullId);
        if (!table)
            return;
        for (const host::ObjectId id : table->Records())
            if (auto layer = host::OpenForWrite<host::LayerRecord>(id); layer && layer->IsLocked())
                if (layer->SetLocked(false) == host::Status::Ok)
                    m_ids.push_back(id);
    }
    ~UnlockedLayers()
    {
        for (const host::ObjectId id : m_ids)
            if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
                (void)layer->SetLocked(true);
    }
    UnlockedLayers(const UnlockedLayers&) = delete;
    UnlockedLayers& operator=(const UnlockedLayers&) = delete;

private:
    host::ObjectIdList m_ids;
};

std::wstring BaseName(const std::wstring& path)
{
    std::wstring name = path.substr(path.find_last_of(L"\\/") == std::wstring::npos
                                        ? 0
                                        : path.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

}  // namespace placement_local

std::vector<host::Point3d> DefinitionConnectPoints(host::ObjectId definition)
{
    std::vector<host::Point3d> points;
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return points;
    for (const host::ObjectId id : block->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && placement_local::IsConnectPoint(*entity))
            points.push_back(host::Cast<host::PointEntity>(&*entity)->Position());
    return points;
}

void PlacementSample(dragdata* data)
{
    using namespace placement_local;
    host::BlockReference* preview = PreviewOf(data);
    if (preview == nullptr)
        return;
    (void)preview->SetPosition(data->point + RecordOf(data).offset);
    if (const auto piece = PickedPiece(data))
        AlignOnRoute(data, *preview, *piece);
}

int PlacementAccept(dragdata* data)
{
    using namespace placement_local;
    PlacementRecord& record = RecordOf(data);
    if (data->status == static_cast<int>(host::DragStatus::Null)) {
        if (!record.returnCommand.empty())
            (void)ApiComn_sendCommand(record.returnCommand.c_str(), true, false, true);
        return 0;
    }
    host::BlockReference* preview = PreviewOf(data);
    if (preview == nullptr)
        return 0;
    if (host::KeyState(host::kVirtualKeyShift) < 0) {
        const bool twoPointsOnPiece =
            PickedPiece(data).has_value() &&
            DefinitionConnectPoints(preview->BlockRecordId()).size() == 2;
        if (twoPointsOnPiece)
            record.flipAngleDeg = std::fmod(record.flipAngleDeg + 180.0, 360.0);
        else
            ApplyRotation(data, preview->RotationRad() + host::DegToRad(90.0));
        PlacementSample(data);
        return -1;
    }
    record.lastPlaced = PlaceCopy(data, *preview);
    return 1;  // the next copy follows the cursor
}

int PlacementCancel(dragdata*)
{
    return 0;
}

int PlacementOption(dragdata* data)
{
    using namespace placement_local;
    host::BlockReference* preview = PreviewOf(data);
    if (preview == nullptr)
        return 1;
    PlacementRecord& record = RecordOf(data);
    const std::wstring& keyword = data->optionKeyword;
    if (host::EqualCaseless(keyword, L"SR")) {
        if (const auto angle = AskReal(L"回転角:"))
            ApplyRotation(data, TurnToRad(*angle + record.baseAngleDeg));
    } else if (host::EqualCaseless(keyword, L"SC")) {
        if (const auto scale = AskReal(L"縮尺:"))
            (void)preview->SetScaleFactors(host::Scale3d(*scale, *scale, *scale));
    } else if (host::EqualCaseless(keyword, L"GA")) {
        if (const auto angle = PickLineAngle()) {
            record.baseAngleDeg = *angle;
            ApplyRotation(data, TurnToRad(record.baseAngleDeg));
        }
    } else if (host::EqualCaseless(keyword, L"OM")) {
        const HelperCopy shown(*preview, false);
        const auto answer = host::PromptPoint({.prompt = kBasePointPrompt});
        if (answer.status == host::Status::Normal)
            record.offset = preview->Position() - answer.value;
        else if (answer.status == host::Status::None)
            record.offset = {};
    } else if (host::EqualCaseless(keyword, L"SH")) {
        if (const auto offset = AskLevelOffset(*preview))
            record.levelOffset = *offset;
    } else if (host::EqualCaseless(keyword, L"CP")) {
        AskConnectPoints(*preview);
    }
    return 1;
}

bool PlaceDrawingFile(const std::wstring& path, const std::wstring& returnCommand,
                      PlacementMode mode)
{
    using namespace placement_local;
    host::Database* db = Working();
    if (db == nullptr)
        return false;
    // A ".dwg" is read through the DXF of its base name beside it.
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    if (!read) {
        host::Print(host::Format(L"\n図面を読めません: %s", read.error().message));
        return false;
    }
    PlacementRecord record;
    record.returnCommand = returnCommand;
    record.blockName = BaseName(path);
    record.zValueFollows = ReadOption(L"DWG_DRAW_ZVAL") == L"ON";
    record.source.emplace(std::move(read->db));
    const UnlockedLayers unlocked;
    auto definition = db->Insert(record.blockName, *record.source);
    if (!definition) {
        host::Print(host::Format(L"\n図面 %s を取り込めません: %s", path, definition.error().message));
        return false;
    }
    record.definition = *definition;

    CDrag drag;
    if (mode.withOptions) {
        // The distance readout as the drawing aids set it.
        const DrawingAids& aids = DrawingAidValues();
        const host::FontSpec font = drawing_aid::ToFontSpec(aids.font);
        drag.DistEnabled(1, 1.0, aids.dispMode, aids.coordinateCorrection[0],
                         aids.distanceCorrection, 0, aids.font.faceName.empty() ? nullptr : &font,
                         1);
        drag.AddOption(L"SR", L"回転(SR)");
        drag.AddOption(L"SC", L"縮尺(SC)");
        drag.AddOption(L"GA", L"角度取得(GA)");
        drag.AddOption(L"OM", L"原点移動(OM)");
        // In the system mode the levels are the system's: no level of its own for the drawing.
        if (!Settings().keitouMode)
            drag.AddOption(L"SH", L"高さ設定(SH)");
        if (mode.withPick) {
            drag.AddOption(L"CP", L"接続点(CP)");
            drag.SetLocate(1, 1, nullptr, &IsRoutePiece);
        }
        drag.SetOptionFunc(&PlacementOption);
    } else {
        drag.DistEnabled(0, 15.0, 1, 10.0, 10.0, 1, nullptr, 1);
    }
    (void)drag.Append(new host::BlockReference(host::Point3d::kOrigin, record.definition));
    (void)drag.Dynamic(kPlacePrompt, &PlacementAccept, &PlacementCancel, &PlacementSample, nullptr,
                       &record, nullptr);
    // The block of the drawing lives only while the command runs.
    if (auto block = host::OpenForWrite<host::BlockRecord>(record.definition);
        block && !block->HasReferences())
        (void)block->Erase();
    return true;
}

void PlaceChosenDrawing()
{
    CDwgDrawWnd* palette = CompositePalette();
    if (palette == nullptr || palette->GetFrame() == nullptr)
        return;
    const CStdFrameWnd& frame = *palette->GetFrame();
    if (frame.GetChosenDrawing().empty()) {
        host::Print(L"\n配置する図面が選ばれていません。");
        return;
    }
    palette->ShowBar(false);
    const bool composite = frame.GetMode() != kStandardMode;
    (void)PlaceDrawingFile(frame.GetChosenDrawing(), composite ? L"KX_DWG_DDRAW" : L"KX_DWG_SDRAW",
                           {.withOptions = composite, .withPick = false});
}

void PlaceNamedDrawing()
{
    const auto path = host::PromptString({.prompt = L""});
    if (path.status != host::Status::Normal || path.value.empty())
        return;
    std::wstring file = path.value;
    // The word as typed may still carry the quotes the design manager sends it in.
    if (file.size() >= 2 && file.front() == L'"' && file.back() == L'"')
        file = file.substr(1, file.size() - 2);
    (void)PlaceDrawingFile(file, L"", {.withOptions = true, .withPick = true});
}

}  // namespace tarvo::palettes
