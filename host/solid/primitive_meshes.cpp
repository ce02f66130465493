// The triangles shared by every primitive of one kind and size (see kernel_shapes.h): a drawing
// holds many boxes and cylinders of the same sizes, and each is the same mesh moved; so are the
// bends of a run, revolutions of one section by one angle.
#include "host/solid/detail/kernel_shapes.h"

#include <map>
#include <utility>

namespace host::solid_detail {

namespace primitive_meshes_steps {

using PrimitiveKey = std::pair<int, std::vector<double>>;

// The caches of the primitives alive now, by kind and sizes. Entries hold no cache alive: the
// last solid of a size takes its triangles with it, and the next look-up after it drops the
// entry. Not reset between test cases on purpose: what it holds is only the triangles of the
// solids still alive, which a case never sees apart from its own solids.
struct PrimitiveMeshTable {
    std::mutex lock;
    std::map<PrimitiveKey, std::weak_ptr<SolidMeshCache>> caches;
    std::size_t sizeAtLastSweep = 0;
};

PrimitiveMeshTable& Table()
{
    static PrimitiveMeshTable table;
    return table;
}

// Drops the entries whose solids are all gone, once the table has doubled since the last sweep.
void SweepGone(PrimitiveMeshTable& table)
{
    if (table.caches.size() < 2 * table.sizeAtLastSweep + 16)
        return;
    std::erase_if(table.caches, [](const auto& entry) { return entry.second.expired(); });
    table.sizeAtLastSweep = table.caches.size();
}

}  // namespace primitive_meshes_steps

std::shared_ptr<SolidMeshCache> SharedPrimitiveMeshes(PrimitiveKind kind, double a, double b,
                                                      double c,
                                                      const std::function<TopoDS_Shape()>& make,
                                                      SolidMeshCache::OwnMesher mesher)
{
    return SharedShapeMeshes(kind, {a, b, c}, make, std::move(mesher));
}

std::shared_ptr<SolidMeshCache> SharedShapeMeshes(PrimitiveKind kind, std::vector<double> sizes,
                                                  const std::function<TopoDS_Shape()>& make,
                                                  SolidMeshCache::OwnMesher mesher)
{
    using namespace primitive_meshes_steps;
    PrimitiveMeshTable& table = Table();
    const PrimitiveKey key{static_cast<int>(kind), std::move(sizes)};
    std::lock_guard<std::mutex> hold(table.lock);
    if (auto found = table.caches.find(key); found != table.caches.end()) {
        if (auto cache = found->second.lock())
            return cache;
    }
    // The cache meshes a shape of its own, made alike, which no kernel step ever gets: steps
    // that touch their inputs' tolerances cannot change the triangles the next solid takes.
    auto cache = std::make_shared<SolidMeshCache>(make(), std::move(mesher));
    SweepGone(table);
    table.caches[key] = cache;
    return cache;
}

}  // namespace host::solid_detail
