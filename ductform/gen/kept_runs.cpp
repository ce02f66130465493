// Generator runs kept for the next same run (kept_runs.h).
#include "ductform/gen/kept_runs.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace ductform::gen {
namespace {

using Record = std::array<double, kMaxRecordLength>;

struct KeptRun {
    KXFittingGenerator generator = nullptr;
    std::uint32_t type = 0;
    Record recordBefore{};
    LibraryState stateBefore;
    Record recordAfter{};
    LibraryState stateAfter;
    KXGroup* list = nullptr;      // owned
    std::size_t resultPlace = 0;  // the node the run answered, from the list's head

    KeptRun() = default;
    KeptRun(const KeptRun&) = delete;
    KeptRun& operator=(const KeptRun&) = delete;
    ~KeptRun() { KXFreeGroupAll(&list); }

    // The same record bit for bit (a negative zero or a NaN is a value of its own).
    bool Answers(KXFittingGenerator g, std::uint32_t t, const double* record) const noexcept
    {
        return generator == g && type == t &&
               std::memcmp(recordBefore.data(), record, sizeof(Record)) == 0 &&
               stateBefore == State();
    }
};

// Most recently used first; room for all of them taken once, so keeping one never fails halfway.
// Freed with the library (its node tables need no destructor, so the lists still find them).
using KeptList = std::vector<std::unique_ptr<KeptRun>>;

KeptList& Kept() noexcept
{
    static KeptList kept = [] {
        KeptList runs;
        try {
            runs.reserve(kKeptRuns);
        } catch (const std::bad_alloc&) {
        }
        return runs;
    }();
    return kept;
}

KXGroup* NodeAt(KXGroup* first, std::size_t place) noexcept
{
    for (; first != nullptr && place > 0; --place)
        first = first->next;
    return first;
}

void Keep(KXFittingGenerator generator, std::uint32_t type, const Record& recordBefore,
          const LibraryState& stateBefore, const double* record, const KXGroup* result) noexcept
{
    KeptList& kept = Kept();
    if (kept.capacity() < kKeptRuns)
        return;
    // One walk gives the list's size and the answered node's place in it.
    std::size_t nodes = 0;
    std::size_t place = 0;
    for (const KXGroup* node = result->head; node != nullptr; node = node->next) {
        if (node == result)
            place = nodes;
        if (++nodes > kKeptNodesAtMost)
            return;
    }
    std::unique_ptr<KeptRun> run(new (std::nothrow) KeptRun);
    if (run == nullptr)
        return;
    run->list = KXCopyGroupWhole(result);
    if (run->list == nullptr)
        return;
    run->generator = generator;
    run->type = type;
    run->recordBefore = recordBefore;
    run->stateBefore = stateBefore;
    std::copy_n(record, kMaxRecordLength, run->recordAfter.begin());
    run->stateAfter = State();
    run->resultPlace = place;
    if (kept.size() == kKeptRuns)
        kept.pop_back();
    kept.insert(kept.begin(), std::move(run));
}

// The kept run's answer: true with *result, record and state as the run left them; false (nothing
// changed) when memory is short for the copy.
bool Answer(KeptList::iterator at, double* record, KXGroup** result) noexcept
{
    KeptRun& run = **at;
    KXGroup* copy = KXCopyGroupWhole(run.list);
    if (copy == nullptr)
        return false;
    std::rotate(Kept().begin(), at, at + 1);
    std::copy(run.recordAfter.begin(), run.recordAfter.end(), record);
    State() = run.stateAfter;
    *result = NodeAt(copy, run.resultPlace);
    return true;
}

}  // namespace

void ForgetKeptRuns() noexcept
{
    Kept().clear();
}

std::size_t KeptRunCount() noexcept
{
    return Kept().size();
}

}  // namespace ductform::gen

std::int32_t KXRunGeneratorKept(KXFittingGenerator generator, std::uint32_t type, double* record,
                                KXGroup** result) noexcept
{
    using namespace ductform;
    using namespace ductform::gen;
    if (generator == nullptr)
        return -1;
    if (record == nullptr || result == nullptr)
        return generator(type, record, result);
    KeptList& kept = Kept();
    for (auto at = kept.begin(); at != kept.end(); ++at) {
        // Memory short for the copy: the generator runs and meets the shortage itself.
        if ((*at)->Answers(generator, type, record) && Answer(at, record, result))
            return 0;
    }
    Record recordBefore;
    std::copy_n(record, kMaxRecordLength, recordBefore.begin());
    const LibraryState stateBefore = State();
    const std::int32_t drawn = generator(type, record, result);
    if (drawn == 0 && *result != nullptr)
        Keep(generator, type, recordBefore, stateBefore, record, *result);
    return drawn;
}
