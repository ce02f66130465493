#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_text_calls.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr unsigned kOptionSection = 207;  // ｵﾌﾟｼｮﾝ
double g_hiddenLineScale = 0.0;

std::unique_ptr<host::Entity> PointOn(const host::Point3d& p, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(p);
    point->SetLayer(layer);
    return point;
}

// Adds an empty definition under the name to the working drawing and fills it.
host::ObjectId AddDefinition(const std::wstring& name,
                             std::vector<std::unique_ptr<host::Entity>> entities)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return {};
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return {};
    for (auto& entity : entities) {
        if (!record->AppendEntity(std::move(entity)))
            return {};
    }
    return block;
}

// A reference to the named block at p, added to model space as a route block.
int AddReference(const std::wstring& name, const host::Point3d& p, host::ObjectId* id)
{
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, name, p, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return -1;
    host::ObjectId added;
    if (kxcomn::route::texts::AddEntity(reference.get(), &added) != 0)
        return -1;  // not placed: still ours
    (void)reference.release();
    if (id != nullptr)
        *id = added;
    return 0;
}

bool AtOrigin(const host::Point3d& p)
{
    return p.IsEqualTo(host::Point3d());
}

}  // namespace

namespace kxcomn::route {

double HiddenLineHalfWidth(double radius)
{
    const std::wstring value =
        ReadMainSetting(LoadText(kOptionSection), L"HIDE_RANGE").value_or(L"");
    if (value.starts_with(L"ON")) {
        const auto w = value.find(L",W=");
        return w == std::wstring::npos ? 0.05 : host::WtoF(value.c_str() + w + 3);
    }
    return (radius >= 120 ? 50.0 : radius * 0.4166666666666667) * g_hiddenLineScale;
}

std::wstring Digits15(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*g", 15, value);
    return text;
}

}  // namespace kxcomn::route

int RuleComn_rootBlock(host::Line* line, host::Point3d a, host::Point3d b, host::ObjectId* id,
                       double* length) noexcept
{
    if (line == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RT", 4);
        if (!name)
            return -1;
        const host::Point3d s = line->Start();
        const host::Point3d t = line->End();
        const host::Point3d far(t.x - s.x, t.y - s.y, t.z);
        std::vector<std::unique_ptr<host::Entity>> entities;
        auto copy = std::unique_ptr<host::Line>(static_cast<host::Line*>(line->Clone().release()));
        copy->SetStart(host::Point3d());
        copy->SetEnd(far);
        copy->SetLayer(L"0");
        entities.push_back(std::move(copy));
        entities.push_back(PointOn(host::Point3d(), KXCONECT_LAYER));
        entities.push_back(PointOn(far, KXCONECT_LAYER));
        entities.push_back(PointOn(host::Point3d(a.x - s.x, a.y - s.y, a.z - s.z), KXLENGTH_LAYER));
        entities.push_back(
            PointOn(host::Point3d(b.x - s.x, b.y - s.y, b.z + a.z - s.z), KXLENGTH_LAYER));
        if (AddDefinition(*name, std::move(entities)).IsNull())
            return -1;
        if (AddReference(*name, s, id) != 0)
            return -1;
        if (length != nullptr)
            *length = static_cast<double>(static_cast<long long>(a.DistanceTo(b) + 0.5));
        return 0;
    });
}

namespace kxcomn::route {
namespace {

// What the ends of a route-line block are read and moved by.
struct LineBlock {
    host::Point3d position;
    double rotation = 0;
    host::ObjectIdList members;
};

std::optional<LineBlock> OpenLineBlock(host::ObjectId line)
{
    auto reference = host::OpenForRead<host::BlockReference>(line);
    if (!reference || !PartNameOf(reference.get()).starts_with(L"RT"))
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return std::nullopt;
    return LineBlock{reference->Position(), reference->RotationRad(), block->EntityIds()};
}

}  // namespace

std::optional<LineEnds> RouteLineEnds(host::ObjectId line)
{
    const std::optional<LineBlock> block = OpenLineBlock(line);
    if (!block)
        return std::nullopt;
    const host::Point3d& position = block->position;
    LineEnds ends;
    for (host::ObjectId member : block->members) {
        auto point = host::OpenForRead<host::PointEntity>(member);
        if (!point || host::CompareCaseless(point->Layer(), KXCONECT_LAYER) != 0)
            continue;
        const host::Point3d p = point->Position();
        if (AtOrigin(p)) {
            ends.start = host::Point3d(position.x, position.y, 0);
            continue;
        }
        const double c = std::cos(block->rotation), s = std::sin(block->rotation);
        ends.end = host::Point3d(position.x + p.x * c - p.y * s, position.y + p.x * s + p.y * c, 0);
    }
    return ends;
}

bool MoveRouteLineEnds(host::ObjectId line, const host::Point3d& start, const host::Point3d& end)
{
    const std::optional<LineBlock> block = OpenLineBlock(line);
    if (!block)
        return false;
    // The far end in the block's own frame: the reference keeps its rotation, so the offset is
    // turned back by it (reading turns it forward again).
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double c = std::cos(block->rotation), s = std::sin(block->rotation);
    const host::Point3d far(dx * c + dy * s, -dx * s + dy * c, 0);
    for (host::ObjectId member : block->members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (!entity)
            continue;
        if (auto* segment = host::Cast<host::Line>(entity.get())) {
            segment->SetStart(host::Point3d());
            segment->SetEnd(far);
        } else if (auto* point = host::Cast<host::PointEntity>(entity.get())) {
            if (host::CompareCaseless(point->Layer(), KXCONECT_LAYER) == 0 &&
                !AtOrigin(point->Position()))
                point->SetPosition(far);
        }
    }
    auto reference = host::OpenForWrite<host::BlockReference>(line);
    if (!reference)
        return false;
    reference->SetPosition(start);
    return true;
}

void SetHiddenLineScale(double scale)
{
    g_hiddenLineScale = scale;
}

std::optional<host::Point3d> LengthPointNear(const host::Point3d& point, host::ObjectId routeLine)
{
    const std::vector<host::Point3d> ends = MarksOfPart(routeLine, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = MarksOfPart(routeLine, KXLENGTH_LAYER);
    if (ends.size() < 2 || lengths.size() < 2)
        return std::nullopt;
    return point.DistanceTo(ends[0]) < point.DistanceTo(ends[1]) ? lengths[0] : lengths[1];
}

}  // namespace kxcomn::route

int RuleComn_rootPoint(host::ObjectId referenceId, host::Point3d& start, host::Point3d& end,
                       bool set) noexcept
{
    return host::Guarded(-1, [&] {
        if (set) {
            end.z = 0;
            return kxcomn::route::MoveRouteLineEnds(referenceId, start, end) ? 0 : -1;
        }
        const auto ends = kxcomn::route::RouteLineEnds(referenceId);
        if (!ends)
            return -1;
        start = ends->start;
        end = ends->end;
        return 0;
    });
}

int RuleComn_createArcBlock(host::Arc* arc, host::Point3d p, host::ObjectId* id) noexcept
{
    if (arc == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RB", 4);
        if (!name)
            return -1;
        auto moved = std::unique_ptr<host::Arc>(static_cast<host::Arc*>(arc->Clone().release()));
        moved->TransformBy(host::Matrix3d::Translation(host::Point3d() - p));
        const host::Point3d c = moved->Center();
        const double r = moved->Radius();
        const double a1 = moved->StartAngleRad();
        const double a2 = moved->EndAngleRad();
        auto at = [&](double radius, double angle) {
            return host::Point3d(c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), 0);
        };
        const double w = kxcomn::route::HiddenLineHalfWidth(r);
        std::vector<std::unique_ptr<host::Entity>> entities;
        entities.push_back(std::move(moved));
        entities.push_back(PointOn(at(r, a1), KXCONECT_LAYER));
        entities.push_back(PointOn(at(r, a2), KXCONECT_LAYER));
        std::vector<std::unique_ptr<host::Entity>> outline;
        outline.push_back(std::make_unique<host::Arc>(c, host::Vector3d::kZAxis, r + w, a1, a2));
        outline.push_back(std::make_unique<host::Arc>(c, host::Vector3d::kZAxis, r - w, a1, a2));
        outline.push_back(std::make_unique<host::Line>(at(r + w, a1), at(r - w, a1)));
        outline.push_back(std::make_unique<host::Line>(at(r + w, a2), at(r - w, a2)));
        for (auto& entity : outline) {
            entity->SetLayer(KXHIDE_LAYER);
            entity->SetColorIndex(0);
            entity->SetLinetype(L"CONTINUOUS");
            entities.push_back(std::move(entity));
        }
        if (AddDefinition(*name, std::move(entities)).IsNull())
            return -1;
        return AddReference(*name, p, id);
    });
}

void RuleComn_SetScale(double scale) noexcept
{
    kxcomn::route::SetHiddenLineScale(scale);
}

host::Point3d RuleComn_getLengthPointNear(host::Point3d point, host::ObjectId routeLine) noexcept
{
    return host::Guarded(
        point, [&] { return kxcomn::route::LengthPointNear(point, routeLine).value_or(point); });
}

host::Point3d RuleComn_partsIntersect(dragdata* data, host::Line* line,
                                      host::ObjectId routeLine) noexcept
{
    const host::Point3d fallback = data != nullptr ? data->point : host::Point3d();
    if (data == nullptr || line == nullptr)
        return fallback;
    return host::Guarded(fallback, [&] {
        const auto ends = kxcomn::route::RouteLineEnds(routeLine);
        if (!ends)
            return fallback;
        const host::Point3d& p = ends->start;
        const host::Point3d& q = ends->end;
        host::Point3d from = line->Start(), to = line->End();
        if (to.DistanceTo(data->point) < from.DistanceTo(data->point))
            std::swap(from, to);
        const host::Line dragged(from, to);
        const host::Line route(p, q);
        std::vector<host::Point3d> hits;
        host::IntersectWith(dragged, route, host::Intersect::ExtendBoth, hits);
        return hits.empty() ? fallback : hits.front();
    });
}
