// Route piece refit and its stretch list.
#include "tarvo/pipe/common/piece_refit.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/duct/piece/saved_note_lookup.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>

namespace {

constexpr const wchar_t* kStretchApp = L"T_ATT";
constexpr double kAtOrigin = 1e-6;
constexpr double kOnCurve = 1e-6;
constexpr double kRefitDegree = std::numbers::pi / 180.0;

bool SameLayer(const std::wstring& a, const std::wstring& b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

std::wstring IdText(host::ObjectId id)
{
    return std::to_wstring(static_cast<long long>(id.Bits()));
}

host::ObjectId IdOfText(const std::wstring& text)
{
    return host::ObjectId::FromBits(static_cast<std::uint64_t>(std::wcstoll(text.c_str(), nullptr, 10)));
}

bool AtOrigin(const host::Point3d& p)
{
    return std::hypot(p.x, p.y, p.z) <= kAtOrigin;
}

double DegreesOf(const host::Point3d& from, const host::Point3d& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x) / kRefitDegree;
    if (angle < 0)
        angle += 360.0;
    if (angle >= 360.0 - 1e-9)
        angle = 0.0;
    return angle;
}

// Whether a text's rotation lies in (90, 270] degrees: upside down.
bool UpsideDown(double rotationRad)
{
    double degrees = std::fmod(rotationRad / kRefitDegree, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return degrees > 90.0 + 1e-9 && degrees <= 270.0 + 1e-9;
}

void TurnTextsBack(host::Entity& entity)
{
    if (auto* text = host::Cast<host::Text>(&entity); text != nullptr && UpsideDown(text->RotationRad()))
        (void)text->SetRotationRad(text->RotationRad() - std::numbers::pi);
}

// The connection points of the block in walk order.
struct ConnectPoint {
    host::ObjectId id;
    host::Point3d position;
};
std::vector<ConnectPoint> ConnectPointsOf(const host::BlockRecord& block)
{
    std::vector<ConnectPoint> points;
    for (host::ObjectId id : block.EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            if (SameLayer(point->Layer(), KXCONECT_LAYER))
                points.push_back({id, point->Position()});
    return points;
}

// The walk that finds the far connection point: which point becomes element 0 and, when the far
// point came first, the two that trade places. None when the walk would end without element 0.
struct FarPointWalk {
    host::ObjectId far;
    std::optional<std::pair<std::size_t, std::size_t>> swap;  // (far first, origin second)
};
std::optional<FarPointWalk> WalkConnectPoints(const std::vector<ConnectPoint>& points)
{
    int state = 0;
    std::size_t remembered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!AtOrigin(points[i].position)) {
            if (state == 1)
                return FarPointWalk{points[i].id, std::nullopt};
            remembered = i;
            state = 2;
        } else {
            if (state == 2)
                return FarPointWalk{points[i].id, std::make_pair(remembered, i)};
            state = 1;
        }
    }
    return std::nullopt;
}

void MovePoint(host::ObjectId id, const host::Point3d& to)
{
    if (auto point = host::OpenForWrite<host::PointEntity>(id))
        (void)point->SetPosition(to);
}

// The closed rectangle over the far half of the piece, outside any drawing.
std::unique_ptr<host::Polyline> FarHalfBox(const host::Extents3d& extents)
{
    const double x0 = (extents.Min().x + extents.Max().x) / 2.0 - 1.0;
    const double x1 = extents.Max().x + 1.0;
    const double y0 = (extents.Min().y + extents.Max().y) / 2.0 - 10000.0;
    const double y1 = extents.Max().y + 10000.0;
    auto box = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (int i = 0; i < 4; ++i)
        (void)box->AddVertexAt(i, corners[i], 0.0, -0.0, -0.0);
    (void)box->SetClosed(true);
    return box;
}

// The extents of the reference's block as a copy of the reference shows it at the origin,
// unturned.
host::Extents3d ExtentsAtOrigin(const host::BlockReference& reference)
{
    host::Extents3d extents;
    std::unique_ptr<host::DbObject> clone = reference.Clone();
    auto* copy = host::Cast<host::BlockReference>(clone.get());
    if (copy == nullptr)
        return extents;
    (void)copy->SetPosition(host::Point3d(0, 0, 0));
    (void)copy->SetRotationRad(0.0);
    (void)copy->SetBlockRecordId(reference.BlockRecordId());
    (void)KxComn_getBlockRefGeomExtents(copy, extents, host::Matrix3d::Identity(), 0);
    return extents;
}

// The stretch element of one entity of the block; empty when it does not move.
std::wstring StretchElement(host::ObjectId id, host::Entity& entity, const host::Polyline& box)
{
    auto* line = host::Cast<host::Line>(&entity);
    auto* polyline = host::Cast<host::Polyline>(&entity);
    if (line != nullptr && SameLayer(entity.Layer(), KXCENTERLINE_LAYER))
        return IdText(id) + L"|4|";
    std::vector<host::Point3d> corners;
    (void)PipeComn_AppendExtentsCorners(entity, corners);
    std::vector<host::Point3d> crossings;
    if (line != nullptr || polyline != nullptr)
        (void)host::IntersectWith(entity, box, host::Intersect::OnBothOperands, crossings);
    if (crossings.empty() || (line == nullptr && polyline == nullptr)) {
        if (host::Cast<host::Hatch>(&entity) != nullptr)
            return {};
        for (const host::Point3d& corner : corners)
            if (PipeComn_PointInsideCurve(box, corner))
                return IdText(id) + L"|3|";
        return {};
    }
    if (line != nullptr) {
        if (PipeComn_PointInsideCurve(box, line->Start())) {
            const host::Point3d start = line->Start();
            (void)line->SetStart(line->End());
            (void)line->SetEnd(start);
            return IdText(id) + L"|1|2|";
        }
        if (PipeComn_PointInsideCurve(box, line->End()))
            return IdText(id) + L"|1|2";
        return {};
    }
    std::wstring element = IdText(id) + L"|2";
    for (int i = 0; i < polyline->NumVerts(); ++i)
        if (PipeComn_PointInsideCurve(box, *polyline->PointAt(i)))
            element += L"|" + std::to_wstring(i);
    return element;
}

// The associative hatches among the entity's persistent reactors, appended once each.
void CollectHatches(const host::Entity& entity, bool openErased, host::ObjectIdList& hatches)
{
    for (host::ObjectId reactor : entity.PersistentReactors()) {
        if (std::find(hatches.begin(), hatches.end(), reactor) != hatches.end())
            continue;
        auto hatch = host::OpenForRead<host::Hatch>(reactor, openErased);
        if (hatch && hatch->IsAssociative())
            hatches.push_back(reactor);
    }
}

// Rebuilds each loop of the hatch from its boundary objects and, in mode 0, replaces a patterned
// hatch by its pattern lines in the block; a solid fill stays, following its boundary.
void RefreshHatch(host::ObjectId id, int mode, host::BlockRecord& block)
{
    auto hatch = host::OpenForWrite<host::Hatch>(id, true);
    if (!hatch || hatch->NumLoops() < 1)
        return;
    if (mode == 1) {
        if (!hatch->IsErased())
            (void)hatch->Erase();
        return;
    }
    const int loops = hatch->NumLoops();
    for (int i = 0; i < loops; ++i) {
        const host::HatchLoop first = *hatch->LoopAt(0);
        if (first.sources.empty()) {  // plain geometry: to the back, as it was
            (void)hatch->RemoveLoopAt(0);
            (void)hatch->AppendLoop(first.flags, first.vertices, first.bulges);
            continue;
        }
        (void)hatch->RemoveLoopAt(0);
        (void)hatch->AppendLoop(first.flags & ~host::hatch_loop::kPolyline, first.sources);
    }
    (void)hatch->EvaluateHatch();
    std::vector<std::unique_ptr<host::Entity>> pieces;
    if (hatch->Explode(pieces) != host::Status::Ok)
        return;
    if (!hatch->IsErased())
        (void)hatch->Erase();
    for (auto& piece : pieces)
        (void)block.AppendEntity(std::move(piece));
}

// The B value notes use in a refit: the source part's B120, else the reference's own, else the
// material row's column 8.
std::wstring RefitBValue(const host::BlockReference& reference, const host::ObjectId* source,
                         const wchar_t* material, const wchar_t* size)
{
    if (source != nullptr)
        return tarvo::pipe::BNotationOf(*source, material, size);
    host::StringList record;
    if (hostutil::ReadXDataStrings(reference, kxcomn::kAttributeApp, record))
        if (auto value = tarvo::AttributeValue(record, L"B120"); value && !value->empty())
            return *value;
    host::StringList row;
    if (PipeComn_readMaterial(row, material, size) == 0 && row.size() >= 8)
        return row[7];
    return {};
}

// The notes of a refit, written into the block at rotation 0 above (or below) its extents.
void WriteRefitNotes(host::BlockReference& reference, const host::Extents3d& extents, double L,
                     double V, const wchar_t* size, const wchar_t* height,
                     const wchar_t* material, int code, const host::ObjectId* source)
{
    using namespace tarvo::pipe;
    const NoteStates states = PipeNoteStates();
    if (InSectionDrawing() || (states.size == 0 && states.height == 0))
        return;
    if (size == nullptr || height == nullptr || material == nullptr)
        return;
    host::StringList row;
    if (PipeComn_readMaterial(row, material, size) != 0)
        return;
    const AutoAnnoNoteSettings& settings = AutoAnno_Settings().pipe;
    std::wstring value = height;
    if (settings.tcbNotation != 0 && source != nullptr)
        (void)PipeComn_ConvertHeightRefOfPart(*source, value);
    // The B value here comes from the source, the reference or the row: composed without the
    // piece's own reading and put in afterwards.
    NoteTexts texts = ComposeNoteTexts(size, value.c_str(), code, host::ObjectId(), nullptr, nullptr);
    if (!texts.size.empty()) {
        const std::wstring bValue =
            settings.bNotation ? RefitBValue(reference, source, material, size) : std::wstring();
        std::wstring refrigerant;
        if (source == nullptr || KxceComn_GetRefrigerantR120(refrigerant, *source) != 0)
            refrigerant.clear();
        texts.size = SizeNoteText(size, settings.sizeSuffix, bValue, refrigerant);
    }
    const double scale = KxComn_GetGlobalScale();
    const double th = KxceComn_GetScaleSize(1) * scale;
    const double wf = settings.widthFactor;
    const double m = settings.routeDistance * scale;
    const bool reversed = V > 90.0 && V <= 270.0;
    const double d = reversed ? -1.0 : 1.0;
    double y = reversed ? extents.Min().y - m : extents.Max().y + m;
    if (tarvo::pipe::RouteAttributeNotationOn())
        y = reversed ? m - extents.Min().y + th : -extents.Max().y - m - th;
    double x = L / 2.0;
    if (!texts.size.empty() && !texts.height.empty()) {
        const double n = static_cast<double>(texts.size.size() + texts.height.size());
        const double half = std::floor(n / 2.0) + (static_cast<long>(n) % 2 != 0 ? 0.5 : 0.0);
        x += (static_cast<double>(texts.size.size()) - half) * d * wf * th;
    }
    struct Made {
        std::unique_ptr<host::Text> text;
        bool visible;
    };
    std::vector<Made> made;
    double width = 0.0;
    auto make = [&](const std::wstring& text, double at, host::TextHorzMode horizontal,
                    const std::wstring& layer, bool visible) {
        SavedNote note;
        note.text = text;
        note.height = th;
        note.widthFactor = wf;
        note.position = host::Point3d(at, y, 0.0);
        note.horizontalMode = static_cast<int>(horizontal);
        note.verticalMode = static_cast<int>(host::TextVertMode::Base);
        // Remembered notes come back during a drawing-scale change and while a line switch
        // redraws the piece.
        if (tarvo::scaleChangeRunning != 0 || tarvo::routeedit::RescaleNotes != 0)
            (void)LookupSavedNote(note, layer, 2, 3, 2);
        auto entity =
            std::make_unique<host::Text>(note.position, note.text, note.height, note.rotation);
        (void)entity->SetHorizontalMode(static_cast<host::TextHorzMode>(note.horizontalMode));
        (void)entity->SetVerticalMode(static_cast<host::TextVertMode>(note.verticalMode));
        (void)entity->SetAlignmentPoint(note.position);
        (void)entity->SetWidthFactor(note.widthFactor);
        (void)entity->SetLayer(layer);
        (void)entity->SetColorIndex(256);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        width += host::textmetrics::ApproxWidth(text, th, wf);
        made.push_back({std::move(entity), visible});
    };
    if (!texts.size.empty())
        make(texts.size, x,
             texts.height.empty() ? host::TextHorzMode::Center : host::TextHorzMode::Right,
             KXANNOSIZE_LAYER, states.size != 2);
    if (!texts.height.empty()) {
        std::wstring text = texts.height;
        double at = x;
        if (!texts.size.empty() && text.starts_with(L"  ")) {
            at += d * wf * th;
            text = text.substr(2);
        }
        make(text, at, texts.size.empty() ? host::TextHorzMode::Center : host::TextHorzMode::Left,
             KXANNOFL_LAYER, states.height != 2);
    }
    if (made.empty() || L < width + 0.5 * scale)
        return;
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return;
    for (Made& note : made) {
        if (!note.visible)
            (void)note.text->SetVisible(false);
        (void)block->AppendEntity(std::move(note.text));
    }
}

void AppendLengthPoint(host::BlockRecord& block, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXLENGTH_LAYER);
    (void)block.AppendEntity(std::move(point));
}

// Bakes the reference's placement into its block: the entities as the reference shows them,
// moved so that the piece start is the block origin, texts kept upright, the reference unturned.
void BakeDirection(host::BlockReference& reference, const host::Point3d& start)
{
    host::ObjectIdList old;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId()))
        old = block->EntityIds();
    std::vector<std::unique_ptr<host::Entity>> fresh;
    if (reference.Explode(fresh) != host::Status::Ok)
        return;
    const host::Matrix3d toOrigin =
        host::Matrix3d::Translation(host::Vector3d(-start.x, -start.y, -start.z));
    if (fresh.size() != old.size()) {
        (void)PipeComn_ReplaceBlockContents(old, std::move(fresh), reference, toOrigin);
        return;
    }
    for (auto& entity : fresh) {
        (void)entity->TransformBy(toOrigin);
        TurnTextsBack(*entity);
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
        auto previous = host::OpenForWrite<host::Entity>(old[i]);
        if (!previous)
            continue;
        // The new entity takes the old one's id, data and reactors; one that cannot be handed
        // over leaves the old entity as it was.
        (void)previous->HandOverTo(std::move(fresh[i]));
    }
    (void)reference.SetRotationRad(0.0);
}

}  // namespace

int PipeComn_BuildStretchList(host::BlockReference& reference, host::StringList& list)
{
    list.clear();
    // A list is read back only while its far point is one of the block's: a reference that was
    // given another definition since gets a new list.
    if (hostutil::ReadXDataStrings(reference, kStretchApp, list) && !list.empty()) {
        const host::ObjectId far = IdOfText(list[0]);
        if (auto point = host::OpenForRead<host::PointEntity>(far);
            point && point->OwnerId() == reference.BlockRecordId())
            return 0;
    }
    list.clear();
    std::vector<ConnectPoint> points;
    host::ObjectIdList members;
    {
        auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (!block)
            return -1;
        points = ConnectPointsOf(*block);
        members = block->EntityIds();
    }
    // Checked before anything moves: a block whose walk finds no far point stays as it is.
    const std::optional<FarPointWalk> walk = WalkConnectPoints(points);
    if (!walk)
        return -1;
    if (walk->swap) {
        const ConnectPoint& farFirst = points[walk->swap->first];
        MovePoint(farFirst.id, host::Point3d(0, 0, 0));
        MovePoint(points[walk->swap->second].id, farFirst.position);
    }
    list.push_back(IdText(walk->far));
    const std::unique_ptr<host::Polyline> box = FarHalfBox(ExtentsAtOrigin(reference));
    for (host::ObjectId id : members) {
        if (id == walk->far)
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        if (std::wstring element = StretchElement(id, *entity, *box); !element.empty())
            list.push_back(std::move(element));
    }
    return PipeComn_WriteXDataList(reference, kStretchApp, list);
}

bool PipeComn_PointInsideCurve(const host::Entity& curve, const host::Point3d& point)
{
    const auto* polyline = host::Cast<host::Polyline>(&curve);
    if (polyline == nullptr || !polyline->Closed())
        return false;
    const auto where = polyline->PointContainment(point, kOnCurve);
    return where && *where >= 0;
}

int PipeComn_TangentSide(const host::Curve& curve, double param, const host::Vector3d& ray,
                         const host::Vector3d& normal)
{
    const auto first = curve.FirstDeriv(param);
    if (!first)
        return 2;
    if (!first->IsParallelTo(ray))
        return first->CrossProduct(ray).DotProduct(normal) >= 0 ? 1 : 0;
    // The second derivative, from the first on either side.
    constexpr double step = 1e-6;
    const auto before = curve.FirstDeriv(param - step);
    const auto after = curve.FirstDeriv(param + step);
    if (!before || !after)
        return 2;
    host::Vector3d second = *after - *before;
    second /= 2.0 * step;
    if (second.IsZeroLength() || second.IsParallelTo(ray))
        return 2;
    return second.CrossProduct(ray).DotProduct(normal) < 0 ? 1 : 0;
}

int PipeComn_WriteXDataList(host::DbObject& object, const wchar_t* application,
                            const host::StringList& list)
{
    // A reference not yet added registers the application in the drawing it will join.
    host::Database* db = object.GetDatabase();
    if (db == nullptr)
        db = host::WorkingDatabase();
    if (db == nullptr || host::RegisterApp(*db, application) != host::Status::Ok)
        return -1;
    host::CodedList groups{{1001, std::wstring(application)}};
    for (const std::wstring& element : list)
        groups.push_back({1000, element});
    if (object.UpgradeOpen() != host::Status::Ok)
        return -1;
    return object.SetXData(groups) == host::Status::Ok ? 0 : -1;
}

int PipeComn_AppendExtentsCorners(const host::Entity& entity, std::vector<host::Point3d>& corners)
{
    const auto extents = entity.GeomExtents();
    if (!extents)
        return -1;
    corners.emplace_back(extents->Min().x, extents->Min().y, 0.0);
    corners.emplace_back(extents->Max().x, extents->Max().y, 0.0);
    return 0;
}

int PipeComn_ReplaceBlockContents(const host::ObjectIdList& old,
                                  std::vector<std::unique_ptr<host::Entity>> fresh,
                                  host::BlockReference& reference, const host::Matrix3d& transform)
{
    {
        auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
        if (!block)
            return -1;
        for (auto& entity : fresh) {
            (void)entity->TransformBy(transform);
            TurnTextsBack(*entity);
            (void)block->AppendEntity(std::move(entity));
        }
    }
    for (host::ObjectId id : old)
        (void)RuleComn_eraseAll(id);
    (void)reference.SetRotationRad(0.0);
    return 0;
}

int PipeComn_UpdateSizeHeightNotes(std::vector<host::Point3d> points,
                                   host::BlockReference& reference, int mode, const wchar_t* size,
                                   const wchar_t* height, const wchar_t* material, int code,
                                   const host::ObjectId* source)
{
    if (points.size() < 4)
        return -1;
    const host::Point3d start = points[0];
    const host::Point3d end = points[1];
    const double L = start.DistanceTo(end);
    const double D = start.DistanceTo(points[2]);
    const double W = points[2].DistanceTo(points[3]);
    const double V = DegreesOf(points[2], points[3]);
    const host::Point3d farPoint(L, 0.0, start.z);

    host::StringList list;
    if (PipeComn_BuildStretchList(reference, list) != 0 || list.empty())
        return -1;
    host::Vector3d shift;
    {
        auto far = host::OpenForWrite<host::PointEntity>(IdOfText(list[0]));
        if (far) {
            shift = farPoint - far->Position();
            (void)far->SetPosition(farPoint);
        }
    }
    host::ObjectIdList hatches;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const host::StringList fields = host::Split(list[i], L"|");
        if (fields.size() < 2)
            continue;
        auto entity = host::OpenForWrite<host::Entity>(IdOfText(fields[0]));
        if (!entity)
            continue;
        const int kind = host::WtoI(fields[1]);
        if (auto* line = host::Cast<host::Line>(entity.get()); line != nullptr && kind == 1) {
            (void)line->SetEnd(line->End() + shift);
        } else if (auto* polyline = host::Cast<host::Polyline>(entity.get());
                   polyline != nullptr && kind == 2) {
            for (std::size_t f = 2; f < fields.size(); ++f) {
                if (fields[f].empty())
                    continue;
                const int index = host::WtoI(fields[f]);
                if (auto at = polyline->Point2dAt(index))
                    (void)polyline->SetPointAt(index, host::Point2d(at->x + shift.x, at->y + shift.y));
            }
        } else if (kind == 3) {
            (void)entity->TransformBy(host::Matrix3d::Translation(shift));
        } else if (auto* centre = host::Cast<host::Line>(entity.get()); centre != nullptr && kind == 4) {
            (void)centre->SetStart(host::Point3d(-D, 0, 0));
            (void)centre->SetEnd(host::Point3d(W - D, 0, 0));
        }
        CollectHatches(*entity, mode == 0, hatches);
    }
    if (!hatches.empty()) {
        auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
        if (block)
            for (host::ObjectId hatch : hatches)
                RefreshHatch(hatch, mode, *block);
    }
    const double angle = std::atan2(end.y - start.y, end.x - start.x);
    (void)reference.SetPosition(start);
    (void)reference.SetRotationRad(angle);
    if (mode == 0) {
        (void)reference.SetPosition(host::Point3d(0, 0, 0));
        (void)reference.SetRotationRad(0.0);
        host::Extents3d extents;
        (void)KxComn_getBlockRefGeomExtents(&reference, extents, host::Matrix3d::Identity(), 0);
        if (auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId())) {
            AppendLengthPoint(*block, host::Point3d(-D, 0, 0));
            AppendLengthPoint(*block, host::Point3d(W - D, 0, 0));
        }
        WriteRefitNotes(reference, extents, L, V, size, height, material, code, source);
        (void)reference.SetPosition(start);
        (void)reference.SetRotationRad(angle);
    }
    if (std::abs(V) > 1e-9)
        BakeDirection(reference, start);
    return 0;
}
