/*
 * Keeps finished solids of several kinds under their kind and exact sizes, for builders whose
 * result depends on nothing else. A lookup returns a copy or nothing; after a miss the builder
 * makes the solid and stores it under the same kind and sizes. Map and queue hold the same keys
 * and change together under one mutex.
 */
#include "AddIn/kx3dview/builders/kept_solids.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace kx3d {

namespace {

// A few hundred duct sizes and piece lengths at most are kept.
constexpr std::size_t kKeptSolids = 256;

// The kind, then the bits of every size, so that 0 and -0 (written differently in a drawing)
// stay apart.
using KeptSolidKey = std::vector<std::uint64_t>;

struct KeptSolidCache {
    std::mutex lock;
    std::map<KeptSolidKey, host::SolidModel> solids;
    std::deque<KeptSolidKey> order;  // oldest first
};

KeptSolidCache& KeptSolids()
{
    static KeptSolidCache cache;
    return cache;
}

// Sizes count by position and by exact bits: 100, 50 and 50, 100 are different keys, so a builder
// must list its sizes in the same order for finding and keeping. The leading kind separates solids
// of different kinds with equal sizes.
KeptSolidKey KeyOfSolid(KeptSolidKind kind, const std::vector<double>& sizes)
{
    KeptSolidKey key;
    key.reserve(sizes.size() + 1);
    key.push_back(static_cast<std::uint64_t>(kind));
    for (double size : sizes)
        key.push_back(std::bit_cast<std::uint64_t>(size));
    return key;
}

}  // namespace

std::optional<host::SolidModel> FindKeptSolid(KeptSolidKind kind, const std::vector<double>& sizes)
{
    KeptSolidCache& cache = KeptSolids();
    const KeptSolidKey key = KeyOfSolid(kind, sizes);
    std::lock_guard<std::mutex> hold(cache.lock);
    const auto found = cache.solids.find(key);
    if (found == cache.solids.end())
        return std::nullopt;
    return found->second;
}

void KeepSolid(KeptSolidKind kind, const std::vector<double>& sizes, const host::SolidModel& solid)
{
    KeptSolidCache& cache = KeptSolids();
    KeptSolidKey key = KeyOfSolid(kind, sizes);
    std::lock_guard<std::mutex> hold(cache.lock);
    // The first solid kept under a key stays; a later one does not replace it or move it back in
    // the queue.
    if (cache.solids.count(key) != 0)
        return;
    if (cache.order.size() == kKeptSolids) {
        cache.solids.erase(cache.order.front());
        cache.order.pop_front();
    }
    // The queue takes its copy first, because the next line moves the key into the map.
    cache.order.push_back(key);
    cache.solids.emplace(std::move(key), solid);
}

std::size_t KeptSolidCount()
{
    KeptSolidCache& cache = KeptSolids();
    std::lock_guard<std::mutex> hold(cache.lock);
    return cache.solids.size();
}

// Both containers must be emptied together: the limit is checked on the queue, so solids left
// without a queue entry would never be evicted.
void ResetKeptSolids()
{
    KeptSolidCache& cache = KeptSolids();
    std::lock_guard<std::mutex> hold(cache.lock);
    cache.solids.clear();
    cache.order.clear();
}

}  // namespace kx3d
