// The quick selection over the current selection-data record and its commands.
#include "tarvo/app/quick_selection.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"

#include "hostutil/commands.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvo {
namespace {

// Where the next chunked pick-box search starts; process-wide, main thread only.
struct QuickSelectionState {
    std::size_t resume = 0;
};

QuickSelectionState& QuickState()
{
    static QuickSelectionState state;
    return state;
}

// A rectangle widened by one unit on every side, its coordinates truncated toward zero: the
// record's extents are compared this coarsely, so a probe touching an edge still counts.
struct CoarseRect {
    std::int64_t minX, minY, maxX, maxY;
};

CoarseRect Coarse(double x1, double y1, double x2, double y2)
{
    const auto cut = [](double v) { return static_cast<std::int64_t>(std::trunc(v)); };
    return {cut(std::min(x1, x2) - 1), cut(std::min(y1, y2) - 1), cut(std::max(x1, x2) + 1),
            cut(std::max(y1, y2) + 1)};
}

CoarseRect Coarse(const RaDUVezData& record, const SSGetParam& param)
{
    const std::array<host::Point3d, 2>& extents = ParamExtents(record, param);
    return Coarse(extents[0].x, extents[0].y, extents[1].x, extents[1].y);
}

bool Overlap(const CoarseRect& a, const CoarseRect& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// The object the entry's handle names in the record's drawing, when it is there, not erased and
// visible.
std::optional<host::ObjectId> VisibleObject(const RaDUVezData& record, const SSGetParam& param)
{
    if (record.document == nullptr)
        return std::nullopt;
    const auto handle = host::Handle::FromText(param.handle);
    if (!handle)
        return std::nullopt;
    const auto id = record.document->GetDatabase().IdFromHandle(*handle);
    if (!id || id->IsErased())
        return std::nullopt;
    auto entity = host::OpenForRead<host::Entity>(*id);
    if (!entity || !entity->IsVisible())
        return std::nullopt;
    return *id;
}

// The closed square of the given side around centre, corners from the lower left clockwise.
std::unique_ptr<host::Polyline> Probe(const host::Point3d& centre, double side)
{
    const double h = side / 2;
    auto probe = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{centre.x - h, centre.y - h},
                                     {centre.x - h, centre.y + h},
                                     {centre.x + h, centre.y + h},
                                     {centre.x + h, centre.y - h}};
    for (int i = 0; i < 4; ++i)
        (void)probe->AddVertexAt(i, corners[i]);
    (void)probe->SetClosed(true);
    (void)probe->SetElevation(centre.z);
    return probe;
}

bool Crosses(const host::Entity& entity, const host::Polyline& probe)
{
    std::vector<host::Point3d> points;
    return host::IntersectWith(probe, entity, host::Intersect::OnBothOperands, points) ==
               host::Status::Ok &&
           !points.empty();
}

// Members on these layers outline hidden lines and restore points: never what a pick means.
bool SkippedMember(const host::Entity& member)
{
    return member.IsKindOf(host::PointEntity::Type()) ||
           host::CompareCaseless(member.Layer(), KXHIDE_LAYER) == 0 ||
           host::CompareCaseless(member.Layer(), KXPRIMARY_LAYER) == 0;
}

// A block reference is hit when a member of its block, placed where the reference shows it,
// crosses the probe; any other entity when it crosses the probe itself.
bool ProbeHits(host::ObjectId id, const host::Polyline& probe)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;
    const auto* reference = dynamic_cast<const host::BlockReference*>(entity.get());
    if (reference == nullptr)
        return Crosses(*entity, probe);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    const host::Matrix3d placement = reference->BlockTransform();
    for (host::ObjectId memberId : block->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(memberId);
        if (!member || !member->IsVisible() || SkippedMember(*member))
            continue;
        auto placed = member->Clone();
        auto* placedEntity = dynamic_cast<host::Entity*>(placed.get());
        if (placedEntity == nullptr || placedEntity->TransformBy(placement) != host::Status::Ok)
            continue;
        if (Crosses(*placedEntity, probe))
            return true;
    }
    return false;
}

int SetResult(host::SelectionSetName set)
{
    std::int32_t length = 0;
    if (set == host::SelectionSetName{} || !host::Succeeded(host::SelectionLength(set, length)))
        return kRtNone;
    return length > 0 ? kRtNorm : kRtNone;
}

std::optional<host::Point3d> PointOf(const double* xyz)
{
    if (xyz == nullptr)
        return std::nullopt;
    return host::Point3d(xyz[0], xyz[1], xyz[2]);
}

int QuickHostSelection(const wchar_t* mode, const double* p1, const double* p2,
                       const host::CodedList* filter, host::SelectionSetName& set)
{
    const auto first = PointOf(p1);
    const auto second = PointOf(p2);
    return static_cast<int>(host::SelectionGet(mode == nullptr ? L"" : mode,
                                               first ? &*first : nullptr,
                                               second ? &*second : nullptr, filter, set));
}

// The live object of a handle text in the current drawing.
std::optional<host::ObjectId> LiveObject(const host::Database& db, std::wstring_view text)
{
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return std::nullopt;
    const auto id = db.IdFromHandle(*handle);
    if (!id || id->IsErased())
        return std::nullopt;
    return *id;
}

// A view built from the current view's variables, centred on the point: perspective and
// clipping from VIEWMODE, the clip distances BACKZ and FRONTZ, the lens LENSLENGTH, the direction
// VIEWDIR (a UCS direction) in world coordinates, height VIEWSIZE, width 1 and twist VIEWTWIST.
host::ViewParams ViewCentredOn(const host::Point3d& point)
{
    host::ViewParams view = host::CurrentView();
    host::SetViewModeBits(view, host::GetVarInt(L"VIEWMODE"));
    view.backClipDist = host::GetVarReal(L"BACKZ");
    view.frontClipDist = host::GetVarReal(L"FRONTZ");
    view.lensLengthMm = host::GetVarReal(L"LENSLENGTH");
    host::Vector3d direction = host::GetVarPoint(L"VIEWDIR") - host::Point3d();
    direction.TransformBy(host::CurrentUcs());
    if (!direction.IsZeroLength())
        view.direction = direction;
    view.height = host::GetVarReal(L"VIEWSIZE");
    view.width = 1;
    view.twistRad = host::GetVarReal(L"VIEWTWIST");
    view.center = {point.x, point.y};
    return view;
}

}  // namespace

double PickBoxSide(const host::Point3d& centre)
{
    const int pickbox = host::GetVarInt(L"PICKBOX");
    const int viewport = host::GetVarInt(L"CVPORT");
    if (viewport == 0)
        return pickbox * 18.0;
    const int shift = pickbox + pickbox / 2;
    host::PointPx pixel = host::WorldToPixel(viewport, centre);
    pixel.x += shift;
    pixel.y += shift;
    const host::Point3d moved = host::PixelToWorld(viewport, pixel);
    return std::hypot(moved.x - centre.x, moved.y - centre.y, moved.z - centre.z);
}

int PickBoxSearch(const RaDUVezData& record, const host::Point3d& centre, double side,
                  host::SelectionSetName& set, int chunk)
{
    const auto probe = Probe(centre, side);
    const CoarseRect probeRect =
        Coarse(centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2);
    const std::size_t count = record.params.size();
    std::size_t begin = 0;
    std::size_t end = count;
    if (chunk > 0) {
        begin = QuickState().resume < count ? QuickState().resume : 0;
        end = std::min(count, begin + static_cast<std::size_t>(chunk));
    }
    for (std::size_t i = begin; i < end; ++i) {
        const SSGetParam& param = record.params[i];
        if (!Overlap(Coarse(record, param), probeRect))
            continue;
        const auto id = VisibleObject(record, param);
        if (id && ProbeHits(*id, *probe))
            (void)host::SelectionAdd(*id, set);
    }
    if (chunk > 0) {
        QuickState().resume = end;
        if (end < count)
            return kRtReject;
    }
    return SetResult(set);
}

int BoxSearch(const RaDUVezData& record, const host::Point3d& corner1, const host::Point3d& corner2,
              host::SelectionSetName& set)
{
    const CoarseRect box = Coarse(corner1.x, corner1.y, corner2.x, corner2.y);
    for (const SSGetParam& param : record.params) {
        if (!Overlap(Coarse(record, param), box))
            continue;
        if (const auto id = VisibleObject(record, param))
            (void)host::SelectionAdd(*id, set);
    }
    return SetResult(set);
}

void ResetPickBoxResume()
{
    QuickState().resume = 0;
}

void SwitchQuickSelection()
{
    if (CurrentSelectionData() != nullptr) {
        RADUvezDisable();
        host::PrintF(L"\nacedSSGet%s", LoadText(res::kSelectionSetTo));
        return;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    if (KxceComn_FindDocSelData(doc) < 0)
        return;
    MakeSelectionDataCurrent(doc);
    host::PrintF(L"\nkxedSSGet%s", LoadText(res::kSelectionSetTo));
}

void SelectAllListed()
{
    const RaDUVezData* record = CurrentSelectionData();
    if (record == nullptr)
        return;
    host::PrintF(L"%s=%d\n", LoadText(res::kElementCount), static_cast<int>(record->params.size()));
    host::Document* doc = record->document;
    if (record->params.empty() || doc == nullptr)
        return;
    host::ObjectIdList ids;
    for (const SSGetParam& param : record->params)
        if (const auto id = LiveObject(doc->GetDatabase(), param.handle))
            ids.push_back(*id);
    doc->SetPickFirst(ids);
}

void SelectNothing() {}

void SelectByPassword()
{
    host::PromptOptions options;
    options.prompt = LoadText(res::kPasswordPrompt);
    const auto answer = host::PromptString(options);
    host::Document* doc = host::DocumentManager::Get().Current();
    if (answer.status != host::Status::Normal || doc == nullptr)
        return;
    if (const auto id = LiveObject(doc->GetDatabase(), answer.value))
        doc->SetPickFirst({*id});
}

void SelectByHandleName()
{
    host::PromptOptions options;
    options.prompt = L"\nHandle Name:";
    const auto answer = host::PromptString(options);
    host::Document* doc = host::DocumentManager::Get().Current();
    if (answer.status != host::Status::Normal || doc == nullptr)
        return;
    std::optional<host::ObjectId> id;
    if (const auto handle = host::Handle::FromText(answer.value))
        if (auto found = doc->GetDatabase().IdFromHandle(*handle))
            id = *found;
    if (!id) {
        host::Print(L"Not Handle Name\n");
        return;
    }
    {
        auto entity = host::OpenForRead<host::Entity>(*id);
        if (!entity) {
            host::PrintF(L"Not Open Read[%d]\n", static_cast<int>(entity.status()));
            return;
        }
        if (const auto* reference = dynamic_cast<const host::BlockReference*>(entity.get())) {
            (void)host::SetCurrentView(ViewCentredOn(reference->Position()));
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            host::PrintF(L"block[%s]\n", block ? block->Name() : std::wstring());
            entity.Close();
            auto writable = host::OpenForWrite<host::Entity>(*id);
            if (!writable) {
                host::PrintF(L"Not Open Write[%d]\n", static_cast<int>(writable.status()));
                return;
            }
        }
    }
    doc->SetPickFirst({*id});
}

}  // namespace tarvo

int kxedSSGet(const wchar_t* mode, const double* p1, const double* p2,
              const host::CodedList* filter, host::SelectionSetName& set, int chunk)
{
    const RaDUVezData* record = tarvo::CurrentSelectionData();
    if (mode == nullptr || record == nullptr)
        return tarvo::QuickHostSelection(mode, p1, p2, filter, set);
    const std::wstring_view modeText(mode);
    const bool pickBox = modeText == L":E" && p1 != nullptr && !record->xrefHandles.empty();
    const bool box = modeText == L"_B" && p1 != nullptr && p2 != nullptr;
    // Only the record's own searches answer from an empty record; every other mode is the host's,
    // so a drawing without program objects still selects its plain entities.
    if ((pickBox || box) && record->params.empty())
        return kRtNone;
    const host::Point3d first(p1 != nullptr ? host::Point3d(p1[0], p1[1], p1[2]) : host::Point3d());
    if (pickBox)
        return tarvo::PickBoxSearch(*record, first, tarvo::PickBoxSide(first), set, chunk);
    if (box)
        return tarvo::BoxSearch(*record, first, host::Point3d(p2[0], p2[1], p2[2]), set);
    return tarvo::QuickHostSelection(mode, p1, p2, filter, set);
}

void tarvo::WatchWorkingDatabaseForSelection()
{
    ApiComn_ssgetFunc(&kxedSSGet);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    tarvo::ShellObjects& shell = tarvo::Shell();
    if (!shell.databaseReactor)
        shell.databaseReactor = std::make_unique<CKXDatabaseReactor>();
    db->AddReactor(shell.databaseReactor.get());
}
