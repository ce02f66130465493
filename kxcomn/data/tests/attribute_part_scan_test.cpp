// The kept scan of model space against a fresh scan, on the sample route drawing with a chain
// pasted over itself: walks that make groups reuse it, any other change makes it again.
#include "kxcomn/data/route/attribute_part_scan.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/stacked_copies.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <functional>
#include <memory>
#include <vector>

namespace kxcomn_test {
namespace {

using kxcomn::route::KeptAttributePartScan;
using kxcomn::route::ScanAttributeParts;

class AttributePartScanTest : public RouteFixture {
protected:
    AttributePartScanTest()
    {
        kxcomn::ResetDataWarnings();
        // The wiring chain's middle piece lies ten times more on itself, as a drawing pasted
        // over itself leaves it.
        for (int i = 0; i < 10; ++i)
            copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
    }
    ~AttributePartScanTest() override { kxcomn::ResetDataWarnings(); }

    // The kept scan, checked against what a fresh scan sees now.
    std::shared_ptr<const kxcomn::route::AttributePartScan> KeptMatchingFresh()
    {
        const auto kept = KeptAttributePartScan();
        const auto fresh = ScanAttributeParts();
        EXPECT_TRUE(kept && fresh);
        if (kept && fresh)
            EXPECT_TRUE(*kept == *fresh);
        return kept;
    }

    host::ObjectIdList copies;
};

TEST_F(AttributePartScanTest, TellsTheDeepCopiesOfAStackApart)
{
    const auto scan = ScanAttributeParts();
    ASSERT_TRUE(scan);
    const std::size_t keptPerStack = kxcomn::route::StackedCopies::kKeptPerStack;
    // The chain's own piece is the first of its stack.
    EXPECT_EQ(scan->deepCopyCount, copies.size() + 1 - keptPerStack);
    EXPECT_EQ(scan->deepestStack, copies.size() + 1);
    EXPECT_EQ(scan->kept.size() + scan->deepAt.size(), scan->ids.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(scan->deepAt.contains(copies[i]), i + 1 >= keptPerStack) << "copy " << i;
}

// Asking for the groups of every part, stacked copies included, makes and fills groups; each
// asking sees the scan a fresh one would, and all of them share one.
TEST_F(AttributePartScanTest, WalksThatMakeGroupsKeepTheScan)
{
    const auto first = KeptMatchingFresh();
    host::ObjectIdList parts = ScanAttributeParts()->ids;
    std::size_t groupsMade = 0;
    for (const host::ObjectId part : parts) {
        for (int kind = 1; kind <= 4; ++kind) {
            int count = 0;
            host::ObjectIdList groups;
            host::StringList names;
            std::vector<int> kinds;
            (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind, 0);
            groupsMade += groups.size();
            EXPECT_EQ(KeptMatchingFresh(), first) << "the scan was made again";
        }
    }
    EXPECT_GT(groupsMade, 0u);
    // The wiring chain went into one group on the way.
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(s.wire1, count, groups, names, kinds, 3, 0);
    ASSERT_EQ(groups.size(), 1u);
    const host::ObjectIdList members = Members(groups.front());
    EXPECT_TRUE(Holds(members, s.wire2));
}

// A part recoloured, a line drawn and a record kept in the drawing's dictionary leave the parts
// and their stacks as they were.
TEST_F(AttributePartScanTest, ChangesThatLeaveThePartsAsTheyWereKeepTheScan)
{
    const auto before = KeptMatchingFresh();
    {
        auto entity = host::OpenForWrite<host::Entity>(copies.back());
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetColorIndex(3), host::Status::Ok);
    }
    EXPECT_EQ(KeptMatchingFresh(), before);
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
    ASSERT_TRUE(builder.Db().AddObject(std::move(line), builder.Db().ModelSpaceId()));
    EXPECT_EQ(KeptMatchingFresh(), before);
    {
        auto named = host::OpenForWrite<host::Dictionary>(builder.Db().NamedObjectsDictionaryId());
        ASSERT_TRUE(named);
        auto record = std::make_unique<host::XRecord>(host::CodedList{{1, std::wstring(L"3D")}});
        ASSERT_TRUE(named->SetAt(L"KX_TEST_RECORD", std::move(record)));
    }
    EXPECT_EQ(KeptMatchingFresh(), before);
    {
        auto blocks = host::OpenForWrite<host::BlockTable>(builder.Db().BlockTableId());
        ASSERT_TRUE(blocks);
        auto made = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_TEST_SOLIDS"));
        ASSERT_TRUE(made);
        blocks.Close();
        auto drawn = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0});
        ASSERT_TRUE(builder.Db().AddObject(std::move(drawn), *made));
    }
    EXPECT_EQ(KeptMatchingFresh(), before) << "a block made since";
}

TEST_F(AttributePartScanTest, AnyOtherChangeMakesTheScanAgain)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"a copy appended",
         [&] {
             copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
         }},
        {"a kept copy erased",
         [&] {
             ASSERT_EQ(host::OpenForWrite<host::Entity>(copies.front())->Erase(), host::Status::Ok);
         }},
        {"a part moved",
         [&] {
             auto entity = host::OpenForWrite<host::Entity>(s.wire3);
             ASSERT_TRUE(entity);
             ASSERT_EQ(entity->TransformBy(host::Matrix3d::Translation({0, 5, 0})),
                       host::Status::Ok);
         }},
        {"a part's attribute record taken off",
         [&] {
             auto entity = host::OpenForWrite<host::Entity>(s.wire2);
             ASSERT_TRUE(entity);
             ASSERT_EQ(entity->SetXData(host::CodedList{{1001, std::wstring(L"KX_ATTR")}}),
                       host::Status::Ok);
         }},
        {"a part's block drawn into",
         [&] {
             auto drawn =
                 std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0});
             ASSERT_TRUE(builder.Db().AddObject(std::move(drawn), BlockOf(s.wire3)));
         }},
        {"the tolerance changed", [] { KxComn_setTolerance(2.0, 2.0); }},
    };
    for (const Case& c : cases) {
        const auto before = KeptMatchingFresh();
        c.change();
        EXPECT_NE(KeptMatchingFresh(), before) << c.what;
    }
}

}  // namespace
}  // namespace kxcomn_test
