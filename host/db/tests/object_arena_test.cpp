// Placing objects in an arena: what goes there, nesting, a constructor that throws, and
// deleting placed and heap objects alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "host/db/detail/object_arena.h"
#include "host/db/detail/resident_ahead.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"

namespace host {
namespace {

int g_arenaTestDestroyed = 0;

// An entity that counts its destructions, and may hold another made before its own
// constructor runs.
class ArenaProbe : public Entity {
public:
    ArenaProbe() = default;
    explicit ArenaProbe(std::unique_ptr<Entity> inner) : m_inner(std::move(inner)) {}
    ~ArenaProbe() override { ++g_arenaTestDestroyed; }
    const ClassInfo& Class() const override { return Entity::Type(); }
    std::unique_ptr<DbObject> Clone() const override { return std::make_unique<ArenaProbe>(); }
    const Entity* Inner() const { return m_inner.get(); }

private:
    std::unique_ptr<Entity> m_inner;
};

class ArenaThrowingProbe : public ArenaProbe {
public:
    ArenaThrowingProbe() { throw std::runtime_error("refused"); }
};

class ArenaHugeProbe : public ArenaProbe {
public:
    std::array<char, 2 * detail::ObjectArena::kLargestObject> bytes{};
};

TEST(ObjectArena, ObjectsCreatedInAScopeArePlacedInItsArenaAndDestroyedOnDelete)
{
    g_arenaTestDestroyed = 0;
    detail::ObjectArena arena;
    std::unique_ptr<Entity> placed;
    std::unique_ptr<TypedObject> created;
    std::unique_ptr<DbObject> copy;
    std::unique_ptr<Entity> huge;
    {
        detail::ObjectArenaScope scope(arena);
        EXPECT_EQ(detail::CurrentObjectArena(), &arena);
        placed = std::make_unique<ArenaProbe>();
        created = Line::Type().Create();
        copy = static_cast<const Line&>(*created).Clone();
        huge = std::make_unique<ArenaHugeProbe>();
    }
    EXPECT_EQ(detail::CurrentObjectArena(), nullptr);
    auto heap = std::make_unique<ArenaProbe>();

    EXPECT_TRUE(arena.Owns(placed.get()));
    EXPECT_TRUE(arena.Owns(created.get()));
    EXPECT_TRUE(arena.Owns(copy.get()));
    EXPECT_FALSE(arena.Owns(huge.get()));  // too large for a block: from the heap
    EXPECT_FALSE(arena.Owns(heap.get()));
    EXPECT_GE(arena.UsedBytes(), sizeof(ArenaProbe) + 2 * sizeof(Line));
    EXPECT_GE(arena.BlockBytes(), arena.UsedBytes());
    for (const void* p : {static_cast<const void*>(placed.get()),
                          static_cast<const void*>(created.get())})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(Line), 0u);

    // Deleting runs the whole destructor either way; the sanitizers check that arena bytes are
    // not handed to the heap and heap objects are freed.
    placed.reset();
    heap.reset();
    EXPECT_EQ(g_arenaTestDestroyed, 2);
    created.reset();
    copy.reset();
    huge.reset();
}

TEST(ObjectArena, ObjectMadeWhileAnotherAwaitsItsConstructorIsPlacedToo)
{
    g_arenaTestDestroyed = 0;
    detail::ObjectArena arena;
    std::unique_ptr<ArenaProbe> outer;
    {
        detail::ObjectArenaScope scope(arena);
        // The outer object is allocated before its argument, an object of its own, is made.
        outer.reset(new ArenaProbe(std::make_unique<ArenaProbe>()));
    }
    ASSERT_NE(outer->Inner(), nullptr);
    EXPECT_TRUE(arena.Owns(outer.get()));
    EXPECT_TRUE(arena.Owns(outer->Inner()));
    outer.reset();
    EXPECT_EQ(g_arenaTestDestroyed, 2);
}

TEST(ObjectArena, ConstructorThatThrowsLeavesTheArenaUsable)
{
    detail::ObjectArena arena;
    {
        detail::ObjectArenaScope scope(arena);
        EXPECT_THROW((void)std::make_unique<ArenaThrowingProbe>(), std::runtime_error);
        auto line = std::make_unique<Line>();
        EXPECT_TRUE(arena.Owns(line.get()));
    }
    EXPECT_THROW((void)std::make_unique<ArenaThrowingProbe>(), std::runtime_error);  // from the heap
}

// Extended data set in a scope is packed into the arena as well; replacing it, copying the
// object and deleting it afterwards leave the arena's bytes alone (the sanitizers check).
TEST(ObjectArena, ExtendedDataSetInAScopeIsPlacedInTheArena)
{
    detail::ObjectArena arena;
    const CodedList data{{1001, std::wstring(L"KX_APP")}, {1000, std::wstring(L"size 200x100")},
                         {1040, 1.5}};
    std::unique_ptr<Line> line;
    std::unique_ptr<DbObject> copyInScope;
    {
        detail::ObjectArenaScope scope(arena);
        line = std::make_unique<Line>();
        const std::size_t before = arena.UsedBytes();
        ASSERT_EQ(line->SetXData(data), Status::Ok);
        EXPECT_GT(arena.UsedBytes(), before);
        copyInScope = line->Clone();
    }
    EXPECT_EQ(line->XData(), data);
    EXPECT_EQ(copyInScope->XData(), data);
    std::unique_ptr<DbObject> copy = line->Clone();  // from the heap, with a heap copy of the data
    EXPECT_FALSE(arena.Owns(copy.get()));
    EXPECT_EQ(copy->XData(), data);

    const std::size_t used = arena.UsedBytes();
    const CodedList other{{1001, std::wstring(L"KX_APP")}, {1070, std::int16_t{3}}};
    ASSERT_EQ(line->SetXData(other), Status::Ok);
    EXPECT_EQ(arena.UsedBytes(), used);
    EXPECT_EQ(line->XData(), other);
    ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_APP")}}), Status::Ok);
    EXPECT_TRUE(line->XData().empty());
    line.reset();
    copyInScope.reset();
    EXPECT_EQ(copy->XData(), data);
}

TEST(ObjectArena, ScopesNestAndRestoreTheOuterArena)
{
    detail::ObjectArena outer;
    detail::ObjectArena inner;
    detail::ObjectArenaScope outerScope(outer);
    {
        detail::ObjectArenaScope innerScope(inner);
        auto line = std::make_unique<Line>();
        EXPECT_TRUE(inner.Owns(line.get()));
        EXPECT_FALSE(outer.Owns(line.get()));
    }
    EXPECT_EQ(detail::CurrentObjectArena(), &outer);
    auto line = std::make_unique<Line>();
    EXPECT_TRUE(outer.Owns(line.get()));
}

// A reservation holds the objects placed after it, in order, until it is full; then blocks come
// from the heap again. Stopping the thread keeps every object and places more.
TEST(ObjectArena, ReservationHoldsObjectsUntilFullThenBlocksFollow)
{
    detail::ObjectArena arena;
    constexpr std::size_t kReserved = 3u << 20;  // a few stretches
    ASSERT_TRUE(arena.ReserveResidentAhead(kReserved, 1u << 20));
    EXPECT_FALSE(arena.ReserveResidentAhead(kReserved, 1u << 20));  // one per arena
    std::vector<std::unique_ptr<Line>> lines;
    {
        detail::ObjectArenaScope scope(arena);
        while (arena.UsedBytes() < kReserved + (1u << 20))
            lines.push_back(std::make_unique<Line>(Point3d(double(lines.size()), 0, 0),
                                                   Point3d(0, double(lines.size()), 0)));
        arena.StopResidentAhead();
        lines.push_back(std::make_unique<Line>());
    }
    const auto* first = reinterpret_cast<const std::byte*>(lines.front().get());
    std::size_t inReservation = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(arena.Owns(lines[i].get())) << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines[i].get()) % alignof(Line), 0u);
        const auto* at = reinterpret_cast<const std::byte*>(lines[i].get());
        if (at >= first && at < first + kReserved) {
            EXPECT_EQ(i, inReservation) << "the reservation's objects come first";
            ++inReservation;
        }
        if (i + 1 < lines.size())
            EXPECT_EQ(lines[i]->Start().x, double(i));
    }
    EXPECT_GT(inReservation, kReserved / sizeof(Line) / 2);
    EXPECT_LT(inReservation, lines.size());  // the rest in heap blocks
    EXPECT_GE(arena.BlockBytes(), arena.UsedBytes());
}

bool PageResident(const std::byte* at)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1));
    return ::mincore(start, 1, &resident) == 0 && (resident & 1) != 0;
}

// What the user wrote survives the thread's advice; stopping gives back what lies past the
// filled part, made resident ahead or not, and leaves the filled part as it is.
TEST(ResidentAhead, KeepsWhatIsWrittenAndGivesBackThePagesPastTheFilledPart)
{
    for (const bool hugePages : {false, true}) {
        SCOPED_TRACE(hugePages ? "huge pages asked for" : "small pages");
        auto mapping = detail::ResidentAhead::Map(4 * detail::ResidentAhead::kLeadBytes,
                                                  detail::ResidentAhead::kLeadBytes, hugePages);
        ASSERT_NE(mapping, nullptr);
        std::byte* const begin = mapping->Begin();
        const std::size_t filled = 3 * detail::ResidentAhead::kStepBytes + 100;
        for (std::size_t i = 0; i < filled; i += 512) {
            begin[i] = std::byte{0x5a};
            mapping->FilledTo(begin + i);
        }
        mapping->FilledTo(begin + filled);
        std::byte* const past = begin + filled + 2 * detail::ResidentAhead::kStepBytes;
        *past = std::byte{1};  // touched past the filled part, as the thread would have
        mapping->Stop(begin + filled);
        EXPECT_FALSE(mapping->Running());
        for (std::size_t i = 0; i < filled; i += 512)
            ASSERT_EQ(begin[i], std::byte{0x5a}) << i;
        EXPECT_TRUE(PageResident(begin + filled - 1));
        EXPECT_FALSE(PageResident(past));
        EXPECT_EQ(*past, std::byte{0});  // fresh again
        mapping->Stop(begin + filled);   // twice: nothing more
    }
}

TEST(ResidentAhead, RefusesAnEmptyMapping)
{
    EXPECT_EQ(detail::ResidentAhead::Map(0), nullptr);
    EXPECT_EQ(detail::ResidentAhead::Map(1u << 20, 1u << 20, false, 3u << 20), nullptr);
    std::array<std::byte, 16> tiny{};
    EXPECT_EQ(detail::ResidentAhead::Follow(tiny.data(), tiny.data() + tiny.size()), nullptr);
}

// Until the page holding at is resident, or a generous while has passed (a stalled thread fails
// the test rather than hanging it).
bool BecomesResident(const std::byte* at)
{
    for (int i = 0; i < 100000 && !PageResident(at); ++i)
        ::usleep(100);
    return PageResident(at);
}

TEST(ResidentAhead, MapsAtTheAlignmentAskedFor)
{
    constexpr std::size_t kAlignment = std::size_t{64} << 20;
    auto mapping = detail::ResidentAhead::Map(kAlignment + 5, 1u << 20, false, kAlignment);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(mapping->Begin()) % kAlignment, 0u);
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(static_cast<std::size_t>(mapping->End() - mapping->Begin()), kAlignment + page);
    mapping->End()[-1] = std::byte{3};  // the whole length is usable
    mapping->FilledTo(mapping->Begin() + (1u << 20));
    EXPECT_TRUE(BecomesResident(mapping->Begin() + (1u << 20) + (256u << 10)));
}

// Memory of another owner: made resident ahead of the part told filled, never given back by Stop
// (its owner may have written past what it told), and still mapped after the thread is gone.
TEST(ResidentAhead, FollowsMemoryOfAnotherOwnerAndGivesNothingBack)
{
    constexpr std::size_t kBytes = 8u << 20;
    void* owned =
        ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(owned, MAP_FAILED);
    auto* begin = static_cast<std::byte*>(owned);
    {
        auto ahead = detail::ResidentAhead::Follow(begin, begin + kBytes, 1u << 20);
        ASSERT_NE(ahead, nullptr);
        begin[0] = std::byte{1};
        ahead->FilledTo(begin + (2u << 20));
        EXPECT_TRUE(BecomesResident(begin + (2u << 20) + (512u << 10)));
        begin[(3u << 20) + 10] = std::byte{2};  // written past what was told
        // A told point far ahead: the thread goes on from a lead behind it.
        ahead->FilledTo(begin + (6u << 20));
        EXPECT_TRUE(BecomesResident(begin + (6u << 20) + (512u << 10)));
        ahead->Stop(begin + (2u << 20));
        EXPECT_FALSE(ahead->Running());
    }
    EXPECT_EQ(begin[0], std::byte{1});
    EXPECT_EQ(begin[(3u << 20) + 10], std::byte{2});
    begin[kBytes - 1] = std::byte{4};  // still mapped
    ASSERT_EQ(::munmap(owned, kBytes), 0);
}

// A mapping kept for the process outlives its thread and its handle, with what was written.
TEST(ResidentAhead, MappingKeptForTheProcessStaysWithItsContents)
{
    auto mapping = detail::ResidentAhead::Map(1u << 20, 1u << 20);
    ASSERT_NE(mapping, nullptr);
    std::byte* const begin = mapping->Begin();
    begin[100] = std::byte{9};
    detail::ResidentAhead::KeepForTheProcess(std::move(mapping));
    detail::ResidentAhead::KeepForTheProcess(nullptr);  // nothing
    EXPECT_EQ(begin[100], std::byte{9});
    begin[(1u << 20) - 1] = std::byte{1};
}

}  // namespace
}  // namespace host
