// The candidate pairs of the branch-tee search.
#include "AddIn/KXRVMNFFILE/duct/nf_tee_candidates.h"

#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace nf_tee_candidates_detail {

using kxrvmnf::ExportElement;
using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportLink;

// Beyond the tolerance of the point tests, the outline test counts a ray's hit within 1.0 of its
// start as no hit.
constexpr double kMargin = kxrvmnf::kSamePointTolerance + 1.0;
// A box covering more cells than this is tested against every tee.
constexpr std::int64_t kMostCells = 4096;

bool IsDuct(int index)
{
    const int kind = ExportLink(index).kind;
    return kind == 4 || kind == 5;
}

// The plan box of what a tee may stand on in duct index: its axis and the outline on its block's
// hidden-line layer; false when the duct is no block reference (the outline test then counts a
// point as inside, so every tee is a candidate).
bool DuctBox(int index, host::Extents2d& box)
{
    const auto& element = ExportElement(index);
    box = host::Extents2d({element.start.x, element.start.y}, {element.end.x, element.end.y});
    auto reference = host::OpenForRead<host::BlockReference>(element.entity);
    if (!reference)
        return false;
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
            return false;  // an outline piece without extents: keep every tee
        extents->TransformBy(transform);
        box.AddPoint({extents->Min().x, extents->Min().y});
        box.AddPoint({extents->Max().x, extents->Max().y});
    }
    box.Expand(kMargin);
    return true;
}

// Boxes of ducts in square plan cells; a point finds the boxes of its cell.
class BoxGrid {
public:
    explicit BoxGrid(double cell) : m_cell(cell) {}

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
    void AddEverywhere(int index) { m_everywhere.push_back(index); }

    template <typename Visit>
    void ForEachAt(double x, double y, Visit&& visit) const
    {
        if (auto found = m_cells.find(Key(Cell(x), Cell(y))); found != m_cells.end())
            for (const int index : found->second)
                visit(index);
        for (const int index : m_everywhere)
            visit(index);
    }

private:
    std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / m_cell)); }
    static std::int64_t Key(std::int64_t cx, std::int64_t cy)
    {
        return (cx << 32) ^ (cy & 0xffffffffLL);
    }

    double m_cell;
    std::unordered_map<std::int64_t, std::vector<int>> m_cells;
    std::vector<int> m_everywhere;
};

// A cell about the size of a typical duct's box, so a box covers few cells.
double CellSize(const std::vector<host::Extents2d>& boxes)
{
    std::vector<double> sizes;
    for (const auto& box : boxes)
        if (box.IsValid())
            sizes.push_back(std::max(box.Max().x - box.Min().x, box.Max().y - box.Min().y));
    if (sizes.empty())
        return 1000.0;
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2),
                     sizes.end());
    return std::max(sizes[sizes.size() / 2], 1.0);
}

}  // namespace nf_tee_candidates_detail

namespace kxrvmnf {

std::vector<std::vector<int>> TeeCandidatesPerElement(const std::vector<int>& tees)
{
    using namespace nf_tee_candidates_detail;
    const int count = ExportElementCount();
    std::vector<std::vector<int>> perElement(static_cast<std::size_t>(count));
    if (tees.empty())
        return perElement;
    std::vector<host::Extents2d> boxes(static_cast<std::size_t>(count));
    std::vector<bool> everywhere(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i)
        if (IsDuct(i) && !DuctBox(i, boxes[static_cast<std::size_t>(i)]))
            everywhere[static_cast<std::size_t>(i)] = true;
    BoxGrid grid(CellSize(boxes));
    for (int i = 0; i < count; ++i) {
        if (!IsDuct(i))
            continue;
        if (everywhere[static_cast<std::size_t>(i)])
            grid.AddEverywhere(i);
        else
            grid.Add(i, boxes[static_cast<std::size_t>(i)]);
    }
    const auto add = [&](int element, int tee) {
        if (element == tee)
            return;
        std::vector<int>& list = perElement[static_cast<std::size_t>(element)];
        if (list.empty() || list.back() != tee)
            list.push_back(tee);
    };
    std::vector<int> ends;
    for (const int tee : tees) {
        const auto& t = ExportElement(tee);
        // The tees come in ascending order, so each element's list stays ascending; a tee
        // found twice for one element (on it and at its end) is kept once by add.
        std::vector<int> found;
        grid.ForEachAt(t.referenceA.x, t.referenceA.y, [&](int duct) { found.push_back(duct); });
        DuctEndGrid().Candidates(t.end, kSamePointTolerance, ends);
        found.insert(found.end(), ends.begin(), ends.end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const int element : found)
            add(element, tee);
    }
    return perElement;
}

}  // namespace kxrvmnf
