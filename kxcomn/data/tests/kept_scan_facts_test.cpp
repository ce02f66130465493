// The grouping's kept facts against facts read afresh, on the sample route drawing with a chain
// pasted over itself: walks and changes that leave the parts alone keep them, a changed part is
// read again, and a change to what the parts are drawn from starts them afresh.
#include "kxcomn/data/route/kept_scan_facts.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/part_facts.h"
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
using kxcomn::route::KeptScanFacts;
using kxcomn::route::PartFacts;

// Compares the facts KeptScanFacts hands out for the current scan with a PartFacts filled on the
// spot, and uses the identity of the returned pointer to tell whether the facts were carried over
// or begun again. KeptMatchingFresh does both: it checks the content part by part and returns the
// shared pointer, so a test calls it, changes the drawing, calls it again and compares the two
// pointers. The fixture lays six coinciding pieces before the first scan. The cases of the first
// test run in order on one drawing, each starting from what the earlier ones left.
class KeptScanFactsTest : public RouteFixture {
protected:
    KeptScanFactsTest()
    {
        kxcomn::ResetDataWarnings();
        for (int i = 0; i < 6; ++i)
            copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
    }
    ~KeptScanFactsTest() override { kxcomn::ResetDataWarnings(); }

    // The kept facts, each scanned part's checked against a fresh reading.
    std::shared_ptr<PartFacts> KeptMatchingFresh()
    {
        // The scan is taken once and passed on, so the kept and the fresh reading are asked about
        // the same ids.
        const auto scan = KeptAttributePartScan();
        EXPECT_TRUE(scan);
        // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so this return keeps a null scan from being dereferenced below.
        if (!scan)
            return nullptr;
        auto kept = KeptScanFacts(scan);
        // A new local on each call, so it holds nothing from before the latest change.
        PartFacts fresh;
        for (const host::ObjectId part : scan->ids) {
            const auto* keptPoints = kept->Points(part);
            const auto* freshPoints = fresh.Points(part);
            // A part may have no points, but then both readings must say so.
            EXPECT_EQ(keptPoints == nullptr, freshPoints == nullptr);
            if (keptPoints && freshPoints) {
                EXPECT_EQ(keptPoints->size(), freshPoints->size());
                // Bounded by both sizes: the size check above does not stop the loop, and lists of
                // unequal length must be reported without reading past the shorter one. The
                // distance must be exactly 0.0, so a nearly right kept point fails.
                for (std::size_t i = 0; i < keptPoints->size() && i < freshPoints->size(); ++i)
                    EXPECT_EQ((*keptPoints)[i].DistanceTo((*freshPoints)[i]), 0.0);
            }
            EXPECT_EQ(kept->Name(part), fresh.Name(part));
            EXPECT_EQ(kept->Kind(part), fresh.Kind(part));
        }
        return kept;
    }

    // Asks for the groups of each scanned part under kinds 1 to 4 and drops the answers; what
    // counts is what the walks leave behind in the drawing and in the kept facts.
    void AskGroupsOfEveryPart()
    {
        for (const host::ObjectId part : KeptAttributePartScan()->ids) {
            for (int kind = 1; kind <= 4; ++kind) {
                int count = 0;
                host::ObjectIdList groups;
                host::StringList names;
                std::vector<int> kinds;
                (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind, 0);
            }
        }
    }

    // The recolouring case uses the last id and the erasing case the first, so the erasing case
    // stands at the end of the table.
    host::ObjectIdList copies;
};

TEST_F(KeptScanFactsTest, KeptFactsMatchAFreshReadingAfterEachChange)
{
    struct Case {
        const char* what;
        bool keeps;  // whether the facts read before stay
        // Returns void, as ASSERT_ macros need. A failed one leaves just the lambda, and the loop
        // still goes on to compare.
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"groups made by walks", true, [&] { AskGroupsOfEveryPart(); }},
        {"a record kept in the dictionary", true,
         [&] {
             auto named =
                 host::OpenForWrite<host::Dictionary>(builder.Db().NamedObjectsDictionaryId());
             ASSERT_TRUE(named);
             auto record =
                 std::make_unique<host::XRecord>(host::CodedList{{1, std::wstring(L"3D")}});
             ASSERT_TRUE(named->SetAt(L"KX_TEST_RECORD", std::move(record)));
         }},
        {"a block made since and drawn into", true,
         [&] {
             auto blocks = host::OpenForWrite<host::BlockTable>(builder.Db().BlockTableId());
             ASSERT_TRUE(blocks);
             auto made = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_TEST_SOLIDS"));
             ASSERT_TRUE(made);
             // Closed first, so the block table is not still open for write while the line is
             // added to the new block.
             blocks.Close();
             // No part is placed from this block, so the facts stay. The same line drawn into the
             // block of wire3 further down starts them afresh.
             auto drawn =
                 std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0});
             ASSERT_TRUE(builder.Db().AddObject(std::move(drawn), *made));
         }},
        {"a line drawn in model space", true,
         [&] {
             auto line =
                 std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
             ASSERT_TRUE(builder.Db().AddObject(std::move(line), builder.Db().ModelSpaceId()));
         }},
        {"a part recoloured", true,
         [&] {
             auto entity = host::OpenForWrite<host::Entity>(copies.back());
             ASSERT_TRUE(entity);
             ASSERT_EQ(entity->SetColorIndex(3), host::Status::Ok);
         }},
        {"a part moved by far less than the tolerance", true,
         [&] {
             // The pointer must stay the same, yet the exact comparison still runs after the move,
             // so the kept points of wire3 have to equal a reading taken with the 1e-9 shift in
             // place.
             auto entity = host::OpenForWrite<host::Entity>(s.wire3);
             ASSERT_TRUE(entity);
             ASSERT_EQ(entity->TransformBy(host::Matrix3d::Translation({0, 1e-9, 0})),
                       host::Status::Ok);
         }},
        {"a part's block drawn into", false,
         [&] {
             auto drawn =
                 std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0});
             ASSERT_TRUE(builder.Db().AddObject(std::move(drawn), BlockOf(s.wire3)));
         }},
        {"a copy appended", false,
         [&] {
             copies.push_back(builder.Piece(L"RT-W02", {50, 400, 0}, {100, 400, 0}, 3));
         }},
        {"a part moved", false,
         [&] {
             auto entity = host::OpenForWrite<host::Entity>(s.wire2);
             ASSERT_TRUE(entity);
             ASSERT_EQ(entity->TransformBy(host::Matrix3d::Translation({0, 5, 0})),
                       host::Status::Ok);
         }},
        {"a kept copy erased", false,
         [&] {
             ASSERT_EQ(host::OpenForWrite<host::Entity>(copies.front())->Erase(), host::Status::Ok);
         }},
    };
    for (const Case& c : cases) {
        // Holding this pointer keeps the old facts alive until the comparison, so newly made facts
        // cannot land at the same address and pass for the old ones.
        const auto before = KeptMatchingFresh();
        c.change();
        const auto after = KeptMatchingFresh();
        EXPECT_EQ(after == before, c.keeps) << c.what;
    }
}

// Asking again with nothing changed answers from the facts read, and groups the same as a run
// that starts with none kept.
TEST_F(KeptScanFactsTest, GroupsAsIfReadAfresh)
{
    AskGroupsOfEveryPart();
    const auto kept = KeptMatchingFresh();
    AskGroupsOfEveryPart();
    EXPECT_EQ(KeptMatchingFresh(), kept);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(s.wire1, count, groups, names, kinds, 3, 0);
    // One group even after two rounds of asking: repeated walks must not leave a second group for
    // wire1. Stops here if the list is empty, since front() is read next.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(Holds(Members(groups.front()), s.wire2));
}

}  // namespace
}  // namespace kxcomn_test
