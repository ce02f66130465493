// The plan boxes the attachment searches of the duct conversion look in.
#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"

#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace nf_reach_boxes_detail {

using kxrvmnf::ExportElement;
using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportLink;

// Beyond the tolerance of the point tests, the outline test counts a ray's hit within 1.0 of its
// start as no hit.
constexpr double kMargin = kxrvmnf::kSamePointTolerance + 1.0;
// A box covering more cells than this is found everywhere.
constexpr std::int64_t kMostCells = 4096;

// The elements the tee and outlet tests attach to: straight and vertical ducts, and elbows.
bool IsTarget(int index)
{
    const int kind = ExportLink(index).kind;
    return kind == 4 || kind == 5 || NfDuct_IsElbowFamily(ExportElement(index).shapeProgram);
}

void AddPlan(host::Extents2d& box, const host::Point3d& p)
{
    box.AddPoint({p.x, p.y});
}

// The box of element index, with the axis lines of its block; false when it is to be found
// everywhere.
bool ReachBox(int index, host::Extents2d& box, kxrvmnf::NfAxisLines& axis)
{
    const auto& element = ExportElement(index);
    AddPlan(box, element.start);
    AddPlan(box, element.end);
    (void)NfGeo_BlockAxisLines(element.entity, axis.starts, axis.ends, axis.flags);
    auto reference = host::OpenForRead<host::BlockReference>(element.entity);
    if (!reference)
        return false;
    for (const auto& p : axis.starts)
        AddPlan(box, p);
    for (const auto& p : axis.ends)
        AddPlan(box, p);
    const host::Matrix3d transform = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || host::CompareCaseless(entity->Layer(), KXHIDE_LAYER) != 0)
            continue;
        auto extents = entity->GeomExtents();
        if (!extents)
            return false;  // an outline piece without extents
        extents->TransformBy(transform);
        AddPlan(box, extents->Min());
        AddPlan(box, extents->Max());
    }
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (reference->Explode(parts) == host::Status::Ok)
        for (const auto& part : parts)
            if (const auto* line = dynamic_cast<const host::Line*>(part.get())) {
                AddPlan(box, line->Start());
                AddPlan(box, line->End());
            }
    box.Expand(kMargin);
    return true;
}

class BoxGrid {
public:
    void Build()
    {
        const int count = ExportElementCount();
        std::vector<host::Extents2d> boxes(static_cast<std::size_t>(count));
        std::vector<int> targets;
        m_axis.assign(static_cast<std::size_t>(count), {});
        m_measured.assign(static_cast<std::size_t>(count), false);
        for (int i = 0; i < count; ++i) {
            if (!IsTarget(i))
                continue;
            m_measured[static_cast<std::size_t>(i)] = true;
            if (ReachBox(i, boxes[static_cast<std::size_t>(i)], m_axis[static_cast<std::size_t>(i)]))
                targets.push_back(i);
            else
                m_everywhere.push_back(i);
        }
        m_cell = CellSize(boxes, targets);
        for (const int i : targets)
            Add(i, boxes[static_cast<std::size_t>(i)]);
        m_boxes = std::move(boxes);
        // Both kinds of element found everywhere, in element order.
        std::sort(m_everywhere.begin(), m_everywhere.end());
        m_elementCount = static_cast<std::size_t>(count);
        m_built = true;
    }
    bool Current() const
    {
        return m_built && m_elementCount == static_cast<std::size_t>(ExportElementCount());
    }
    const kxrvmnf::NfAxisLines* Axis(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_measured.size() ||
            !m_measured[static_cast<std::size_t>(index)])
            return nullptr;
        return &m_axis[static_cast<std::size_t>(index)];
    }
    // Appends the elements whose box holds p, ascending, keeping out ascending: the cells'
    // lists and the everywhere list are each in element order, so merging keeps the whole so.
    void AppendAt(const host::Point3d& p, std::vector<int>& out) const
    {
        const auto merge = [&out](std::size_t from) {
            std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from),
                               out.end());
        };
        std::size_t from = out.size();
        if (auto found = m_cells.find(Key(Cell(p.x), Cell(p.y))); found != m_cells.end())
            for (const int index : found->second)
                if (m_boxes[static_cast<std::size_t>(index)].Contains({p.x, p.y}))
                    out.push_back(index);
        merge(from);
        from = out.size();
        out.insert(out.end(), m_everywhere.begin(), m_everywhere.end());
        merge(from);
    }

private:
    void Add(int index, const host::Extents2d& box)
    {
        const std::int64_t x0 = Cell(box.Min().x), x1 = Cell(box.Max().x);
        const std::int64_t y0 = Cell(box.Min().y), y1 = Cell(box.Max().y);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostCells) {
            m_everywhere.push_back(index);
            return;
        }
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy)
                m_cells[Key(cx, cy)].push_back(index);
    }
    // A cell about the size of a typical box, so a box covers few cells.
    static double CellSize(const std::vector<host::Extents2d>& boxes, const std::vector<int>& which)
    {
        std::vector<double> sizes;
        for (const int i : which) {
            const auto& box = boxes[static_cast<std::size_t>(i)];
            sizes.push_back(std::max(box.Max().x - box.Min().x, box.Max().y - box.Min().y));
        }
        if (sizes.empty())
            return 1000.0;
        const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        return std::max(*middle, 1.0);
    }
    std::int64_t Cell(double v) const
    {
        return static_cast<std::int64_t>(std::floor(v / m_cell));
    }
    static std::int64_t Key(std::int64_t cx, std::int64_t cy)
    {
        return (cx << 32) ^ (cy & 0xffffffffLL);
    }

    bool m_built = false;
    std::size_t m_elementCount = 0;
    double m_cell = 1000.0;
    std::unordered_map<std::int64_t, std::vector<int>> m_cells;
    std::vector<host::Extents2d> m_boxes;  // by element index
    std::vector<kxrvmnf::NfAxisLines> m_axis;  // by element index
    std::vector<bool> m_measured;           // by element index: a target of the searches
    std::vector<int> m_everywhere;
};

BoxGrid& Storage()
{
    static BoxGrid grid;
    return grid;
}

const BoxGrid& Grid()
{
    BoxGrid& grid = Storage();
    if (!grid.Current()) {
        grid = BoxGrid();
        grid.Build();
    }
    return grid;
}

void Finish(std::vector<int>& out)
{
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace nf_reach_boxes_detail

namespace kxrvmnf {

void ReachCandidates(const host::Point3d& point, std::vector<int>& out)
{
    using namespace nf_reach_boxes_detail;
    out.clear();
    Grid().AppendAt(point, out);
    Finish(out);
}

void ReachCandidates(const std::vector<host::Point3d>& points, std::vector<int>& out)
{
    using namespace nf_reach_boxes_detail;
    out.clear();
    const BoxGrid& grid = Grid();
    for (const auto& p : points)
        grid.AppendAt(p, out);
    Finish(out);
}

const NfAxisLines* ReachAxisLines(int index)
{
    return nf_reach_boxes_detail::Grid().Axis(index);
}

void ResetReachBoxes()
{
    nf_reach_boxes_detail::Storage() = {};
}

}  // namespace kxrvmnf
