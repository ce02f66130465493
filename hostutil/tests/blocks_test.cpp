// Block definitions: look-up, adding, erasing, renaming, free names and nested names.
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"

#include "host/db/entities/line.h"
#include "host/db/entities/circle.h"
#include "hostutil/tests/blocks_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hostutil::testing {
namespace {

using host::Point3d;

std::unique_ptr<host::Line> UnitLine()
{
    return std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0});
}

class BlockDefinitions : public BlocksTest {};

TEST_F(BlockDefinitions, FindAddAndCount)
{
    MakeBlock(L"PART", UnitLine(), UnitLine());
    EXPECT_EQ(ApiComn_FindBlock(L"part"), 1);
    EXPECT_EQ(ApiComn_FindBlock(L"NONE"), 0);
    EXPECT_EQ(ApiComn_GetBlockNumber(L"PART"), 2);
    EXPECT_EQ(ApiComn_GetBlockNumber(L"NONE"), -1);

    EXPECT_EQ(ApiComn_BlockAdd(new host::BlockRecord(L"NEWBLOCK")), 0);
    EXPECT_EQ(ApiComn_FindBlock(L"NEWBLOCK"), 1);
    // A taken name is refused and the record freed (the leak checker would see it otherwise).
    EXPECT_EQ(ApiComn_BlockAdd(new host::BlockRecord(L"newblock")), 2);
    EXPECT_EQ(ApiComn_BlockAdd(nullptr), 2);
}

TEST_F(BlockDefinitions, EraseKeepsBlocksReferencedAnywhere)
{
    const auto inner = MakeBlock(L"INNER", UnitLine());
    MakeBlock(L"OUTER", Reference(inner, {0, 0, 0}));
    const auto placed = MakeBlock(L"PLACED", UnitLine());
    auto space = Db().ModelSpaceId();
    AppendTo(space, Reference(placed, {1, 1, 0}));
    MakeBlock(L"FREE", UnitLine());

    struct Case {
        const wchar_t* name;
        int expected;
        bool stays;
    };
    const Case cases[] = {
        {L"INNER", 0, true},    // referenced only from inside OUTER
        {L"PLACED", 0, true},   // referenced from model space
        {L"FREE", 0, false},    // not referenced: erased
        {L"NONE", 2, false},
        {L"*Model_Space", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        EXPECT_EQ(ApiComn_BlockErase(c.name), c.expected);
        EXPECT_EQ(ApiComn_FindBlock(c.name), c.stays ? 1 : 0);
    }
    // Once OUTER is gone, INNER is free to go.
    EXPECT_EQ(ApiComn_BlockErase(L"OUTER"), 0);
    EXPECT_EQ(ApiComn_BlockErase(L"INNER"), 0);
    EXPECT_EQ(ApiComn_FindBlock(L"INNER"), 0);
}

TEST_F(BlockDefinitions, UnreferencedDefinitionGoesByItsId)
{
    const auto placed = MakeBlock(L"PLACED", UnitLine());
    AppendTo(Db().ModelSpaceId(), Reference(placed, {1, 1, 0}));
    const auto inner = MakeBlock(L"INNER", UnitLine());
    MakeBlock(L"OUTER", Reference(inner, {0, 0, 0}));
    const auto unused = MakeBlock(L"FREE", UnitLine());
    for (const host::ObjectId id : {placed, inner, unused, host::ObjectId()})
        EraseBlockIfUnreferenced(id);
    EXPECT_EQ(ApiComn_FindBlock(L"PLACED"), 1);
    EXPECT_EQ(ApiComn_FindBlock(L"INNER"), 1);  // a reference inside another definition keeps it
    EXPECT_EQ(ApiComn_FindBlock(L"FREE"), 0);
}

TEST_F(BlockDefinitions, ReferenceQueryAnswersOneNotACount)
{
    const auto part = MakeBlock(L"PART", UnitLine());
    const auto paper = MakeBlock(L"PAPER", UnitLine());
    const auto nested = MakeBlock(L"NESTED", UnitLine());
    MakeBlock(L"HOLDER", Reference(nested, {0, 0, 0}));
    AppendTo(Db().ModelSpaceId(), Reference(part, {0, 0, 0}));
    AppendTo(Db().ModelSpaceId(), Reference(part, {5, 0, 0}));
    AppendTo(Db().PaperSpaceId(), Reference(paper, {0, 0, 0}));
    EXPECT_EQ(ApiComn_GetReferenceByBlock(L"PART"), 1);
    EXPECT_EQ(ApiComn_GetReferenceByBlock(L"PAPER"), 1);
    EXPECT_EQ(ApiComn_GetReferenceByBlock(L"NESTED"), 0);
    EXPECT_EQ(ApiComn_GetReferenceByBlock(L"NONE"), -2);
}

TEST_F(BlockDefinitions, RenameResults)
{
    MakeBlock(L"OLD", UnitLine());
    MakeBlock(L"TAKEN", UnitLine());
    EXPECT_EQ(ApiComn_RenBlockName(L"OLD", L"NEW"), 0);
    EXPECT_EQ(ApiComn_FindBlock(L"NEW"), 1);
    EXPECT_EQ(ApiComn_FindBlock(L"OLD"), 0);
    EXPECT_EQ(ApiComn_RenBlockName(L"OLD", L"X"), 2);
    EXPECT_EQ(ApiComn_RenBlockName(L"NEW", L"TAKEN"), 3);
    EXPECT_EQ(ApiComn_RenBlockName(L"*Model_Space", L"MS"), 3);
    EXPECT_EQ(ApiComn_RenBlockName(L"NEW", L"*Paper_Space"), 3);
    EXPECT_EQ(ApiComn_FindBlock(L"NEW"), 1);
}

TEST_F(BlockDefinitions, FreeNameFromTheAnonymousCounter)
{
    const auto blockRecords = [&] {
        return Db().OpenForRead<host::BlockTable>(Db().BlockTableId())->Records(true).size();
    };
    const std::size_t recordsBefore = blockRecords();
    wchar_t name[256] = L"PIPE";
    ASSERT_EQ(ApiComn_SpaceBlockName(name, 3), 0);
    const std::wstring first = name;
    ASSERT_EQ(first.rfind(L"PIPE-", 0), 0u);
    const int n = std::stoi(first.substr(5));
    EXPECT_EQ(host::Transcript::Get().Lines().size(), 0u);
    // The anonymous number is used up (the next search starts at the next one), without a
    // block, erased or not, left for it.
    EXPECT_EQ(ApiComn_FindBlock((L"*U" + std::to_wstring(n)).c_str()), 0);
    EXPECT_EQ(blockRecords(), recordsBefore);

    // The next counter value is taken, and so is its first numbered candidate.
    const std::wstring taken = L"PIPE-" + std::to_wstring(n + 1);
    MakeBlock(taken);
    MakeBlock(taken + L"001");
    wchar_t again[256] = L"PIPE";
    ASSERT_EQ(ApiComn_SpaceBlockName(again, 3), 0);
    EXPECT_EQ(std::wstring(again), taken + L"002");
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾌﾞﾛｯｸが重複しています"), std::wstring::npos);
}

TEST_F(BlockDefinitions, FreeNameFailsWhenEveryCandidateIsTaken)
{
    wchar_t probe[256] = L"P";
    ASSERT_EQ(ApiComn_SpaceBlockName(probe, 0), 0);
    const int n = std::stoi(std::wstring(probe).substr(2));
    // Width 0: the candidates are the hyphen name followed by 1 to 9.
    const std::wstring next = L"P-" + std::to_wstring(n + 1);
    MakeBlock(next);
    for (int i = 1; i <= 9; ++i)
        MakeBlock(next + std::to_wstring(i));
    wchar_t name[256] = L"P";
    EXPECT_EQ(ApiComn_SpaceBlockName(name, 0), 1);
    EXPECT_EQ(std::wstring(name), next);
}

// The C++ form fills no caller's buffer: a name comes back whole, or none when it would pass the
// host's longest block name (255 characters) or every candidate is taken.
TEST_F(BlockDefinitions, FreeNameSearchGivesWholeNamesOrNone)
{
    const BlockNameSearch free = SearchFreeBlockName(L"P", 0);
    ASSERT_TRUE(free.freeName);
    EXPECT_EQ(*free.freeName, free.firstCandidate);
    const int n = std::stoi(free.firstCandidate.substr(2));

    const std::wstring next = L"P-" + std::to_wstring(n + 1);
    MakeBlock(next);
    for (int i = 1; i <= 9; ++i)
        MakeBlock(next + std::to_wstring(i));
    const BlockNameSearch taken = SearchFreeBlockName(L"P", 0);
    EXPECT_EQ(taken.firstCandidate, next);
    EXPECT_FALSE(taken.freeName);

    const std::wstring longPrefix(240, L'A');
    const std::optional<std::wstring> longName = FreeBlockName(longPrefix, 0);
    ASSERT_TRUE(longName);
    EXPECT_EQ(longName->rfind(longPrefix + L"-", 0), 0u);
    EXPECT_EQ(FreeBlockName(std::wstring(254, L'A'), 0), std::nullopt);
}

TEST_F(BlockDefinitions, NestedNamesDepthFirstAndSelfReferenceStops)
{
    const auto leaf = MakeBlock(L"LEAF", UnitLine());
    const auto mid = MakeBlock(L"MID", Reference(leaf, {0, 0, 0}), Reference(leaf, {1, 0, 0}));
    const auto top = MakeBlock(L"TOP", Reference(mid, {0, 0, 0}), UnitLine(),
                               Reference(leaf, {2, 0, 0}));
    // TOP also holds itself: that reference is not followed, or the walk would never end.
    AppendTo(top, Reference(top, {9, 9, 0}));
    host::StringList names{L"FIRST"};
    EXPECT_EQ(ApiComn_GetNestBlockName(L"TOP", names), 0);
    const host::StringList expected{L"FIRST", L"TOP", L"MID", L"LEAF", L"LEAF", L"LEAF"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ApiComn_GetNestBlockName(L"NONE", names), 2);
}

TEST_F(BlockDefinitions, EntityCopiesAndFilteredIds)
{
    const auto block = MakeBlock(L"PART");
    const auto line = AppendTo(block, UnitLine());
    const auto circle = AppendTo(block, std::make_unique<host::Circle>(Point3d{0, 0, 0},
                                                                      host::Vector3d::kZAxis, 2.0));
    host::Entity* copy = nullptr;
    ASSERT_EQ(ApiComn_GetEntityByBlock(&copy, L"PART", circle), 0);
    std::unique_ptr<host::Entity> owned(copy);
    EXPECT_TRUE(owned->IsKindOf(host::Circle::Type()));
    EXPECT_TRUE(owned->Id().IsNull());
    EXPECT_EQ(ApiComn_GetEntityByBlock(&copy, L"PART", Db().ModelSpaceId()), 3);
    EXPECT_EQ(ApiComn_GetEntityByBlock(&copy, L"NONE", circle), 1);

    auto reference = Reference(block, {0, 0, 0});
    host::ObjectIdList ids;
    auto onlyLines = [](host::Entity* e) { return e->IsKindOf(host::Line::Type()) ? 1 : 0; };
    EXPECT_EQ(ApiComn_FindBlockEntity(reference.get(), onlyLines, ids), 0);
    EXPECT_EQ(ids, host::ObjectIdList{line});
    auto notReference = UnitLine();
    EXPECT_EQ(ApiComn_FindBlockEntity(notReference.get(), onlyLines, ids), 0);
    EXPECT_EQ(ids.size(), 1u);
}

}  // namespace
}  // namespace hostutil::testing
