#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace kxisopipe {

namespace {

constexpr double kConnectDistance = 2.0;

bool NameOfClass(std::wstring_view name, PartNameClass nameClass)
{
    switch (nameClass) {
    case PartNameClass::Route:
        return host::StartsWithCaseless(name, L"RT");
    case PartNameClass::Fitting:
        return host::StartsWithCaseless(name, L"RB");
    case PartNameClass::Elbow:
        return host::StartsWithCaseless(name, L"RBL");
    case PartNameClass::Tee:
        return host::StartsWithCaseless(name, L"RBT");
    case PartNameClass::Equipment:
        return host::StartsWithCaseless(name, L"KK");
    case PartNameClass::NotEquipment:
        return !host::StartsWithCaseless(name, L"KK");
    }
    return false;
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

}  // namespace

std::vector<host::Point3d> LayerPoints(host::ObjectId part, std::wstring_view layer)
{
    std::vector<host::Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return points;
    const host::Matrix3d transform = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return points;
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (mark && host::EqualCaseless(mark->Layer(), layer))
            points.push_back(transform * mark->Position());
    }
    return points;
}

int NearestConnectPoint(host::ObjectId piece, const host::Point3d& point, host::Point3d& nearest,
                        double& distance)
{
    const std::vector<host::Point3d> points = LayerPoints(piece, KXCONECT_LAYER);
    if (points.empty())
        return -1;
    distance = std::numeric_limits<double>::max();
    for (const host::Point3d& p : points) {
        const double d = Distance(p, point);
        if (d < distance) {
            distance = d;
            nearest = p;
        }
    }
    return 0;
}

struct ConnectionIndex::Impl {
    struct Candidate {
        host::ObjectId id;
        std::wstring partName;
        int linkKind = -1;
        std::vector<host::Point3d> points;
    };
    struct Cell {
        long long x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const noexcept
        {
            return std::hash<long long>()(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL);
        }
    };
    static Cell CellOf(const host::Point3d& p)
    {
        return {static_cast<long long>(std::floor(p.x / kConnectDistance)),
                static_cast<long long>(std::floor(p.y / kConnectDistance)),
                static_cast<long long>(std::floor(p.z / kConnectDistance))};
    }

    std::vector<Candidate> candidates;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;  // candidate indexes
};

ConnectionIndex::ConnectionIndex(const std::vector<host::ObjectId>& candidates)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->candidates.reserve(candidates.size());
    for (host::ObjectId id : candidates) {
        Impl::Candidate candidate{id, PartNameOf(id), -1, LayerPoints(id, KXCONECT_LAYER)};
        (void)RootComn_GetBlockRootKind(id, candidate.linkKind);
        const std::size_t index = m_impl->candidates.size();
        for (const host::Point3d& p : candidate.points) {
            std::vector<std::size_t>& cell = m_impl->cells[Impl::CellOf(p)];
            if (cell.empty() || cell.back() != index)
                cell.push_back(index);
        }
        m_impl->candidates.push_back(std::move(candidate));
    }
}

ConnectionIndex::~ConnectionIndex() = default;

bool ConnectionIndex::Find(host::ObjectId piece, std::vector<host::ObjectId>& connected,
                           PartNameClass nameClass, int linkKind) const
{
    connected.clear();
    const std::vector<host::Point3d> points = LayerPoints(piece, KXCONECT_LAYER);
    if (points.empty())
        return false;
    std::vector<std::size_t> near;
    for (const host::Point3d& p : points) {
        // Candidates with a point within reach, in candidate order as the plain search meets them.
        near.clear();
        const Impl::Cell centre = Impl::CellOf(p);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    const auto found =
                        m_impl->cells.find({centre.x + dx, centre.y + dy, centre.z + dz});
                    if (found != m_impl->cells.end())
                        near.insert(near.end(), found->second.begin(), found->second.end());
                }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (std::size_t index : near) {
            const Impl::Candidate& candidate = m_impl->candidates[index];
            if (candidate.id == piece)
                continue;
            const bool reached = std::any_of(
                candidate.points.begin(), candidate.points.end(),
                [&](const host::Point3d& q) { return Distance(p, q) <= kConnectDistance; });
            if (!reached || !NameOfClass(candidate.partName, nameClass))
                continue;
            if (linkKind != 0 && candidate.linkKind != linkKind && candidate.linkKind != 0)
                continue;
            if (std::find(connected.begin(), connected.end(), candidate.id) == connected.end())
                connected.push_back(candidate.id);
        }
    }
    return true;
}

bool FindConnectedPieces(const std::vector<host::ObjectId>& candidates, host::ObjectId piece,
                         std::vector<host::ObjectId>& connected, PartNameClass nameClass,
                         int linkKind)
{
    return ConnectionIndex(candidates).Find(piece, connected, nameClass, linkKind);
}

}  // namespace kxisopipe
