/*
 * Keeps finished prisms in one process-wide store, so that a repeated outline and length need no
 * new modelling. A caller looks a prism up first and, on a miss, builds it and hands it in; both
 * calls derive the same key from the numbers. The map finds the prism, the queue remembers the
 * order of arrival, and one mutex guards both.
 */
#include "AddIn/kx3dview/builders/kept_pillars.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace kx3d {

namespace {

// A few hundred duct sizes and piece lengths at most are kept.
constexpr std::size_t kKeptPillars = 256;

// The bits of every number, so that 0 and -0 (written differently in a drawing) stay apart.
using PillarKey = std::vector<std::uint64_t>;

struct PillarCache {
    std::mutex lock;
    std::map<PillarKey, host::SolidModel> prisms;
    std::deque<PillarKey> order;  // oldest first
};

PillarCache& KeptPillars()
{
    static PillarCache cache;
    return cache;
}

// Corner z is left out, so outlines that differ in z alone share a prism. The same outline started
// at another corner gets a key of its own.
PillarKey KeyOfPillar(const std::vector<host::Point3d>& bottom, double length)
{
    PillarKey key;
    key.reserve(bottom.size() * 2 + 1);
    for (const host::Point3d& p : bottom) {
        key.push_back(std::bit_cast<std::uint64_t>(p.x));
        key.push_back(std::bit_cast<std::uint64_t>(p.y));
    }
    key.push_back(std::bit_cast<std::uint64_t>(length));
    return key;
}

}  // namespace

std::optional<host::SolidModel> FindKeptPillar(const std::vector<host::Point3d>& bottom,
                                               double length)
{
    PillarCache& cache = KeptPillars();
    const PillarKey key = KeyOfPillar(bottom, length);
    std::lock_guard<std::mutex> hold(cache.lock);
    const auto found = cache.prisms.find(key);
    if (found == cache.prisms.end())
        return std::nullopt;
    // The copy is made before the lock is released, so a later eviction cannot touch it.
    return found->second;
}

void KeepPillar(const std::vector<host::Point3d>& bottom, double length,
                const host::SolidModel& prism)
{
    PillarCache& cache = KeptPillars();
    PillarKey key = KeyOfPillar(bottom, length);
    std::lock_guard<std::mutex> hold(cache.lock);
    // Two threads can miss on the same key and both build; the second prism is dropped here. A key
    // queued twice would later evict an entry too early.
    if (cache.prisms.count(key) != 0)
        return;
    if (cache.order.size() == kKeptPillars) {
        // The front key must be used before it is popped. Lookups do not renew an entry, so the
        // 257th prism pushes out the first one kept, however often it was used.
        cache.prisms.erase(cache.order.front());
        cache.order.pop_front();
    }
    cache.order.push_back(key);
    cache.prisms.emplace(std::move(key), prism);
}

std::size_t KeptPillarCount()
{
    PillarCache& cache = KeptPillars();
    std::lock_guard<std::mutex> hold(cache.lock);
    return cache.prisms.size();
}

void ResetKeptPillars()
{
    PillarCache& cache = KeptPillars();
    std::lock_guard<std::mutex> hold(cache.lock);
    cache.prisms.clear();
    cache.order.clear();
}

}  // namespace kx3d
