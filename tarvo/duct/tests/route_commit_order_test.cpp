// The members of a duct route group in order of distance: from a level symbol the straight
// pieces and route marks come back and the result is non-zero; from anything else only the order.
#include "route_commit_fixture.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/block_anno_texts.h"
#include "tarvo/duct/route/route_commit_order.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace tarvo::testing {
namespace {

// Adds one group of five parts laid out along x, so the order of distance can be read off: riser
// elbow at -2500, symbol at 0, mark at 1000, elbow at 2000 and far piece at 3000.
class RouteCommitOrderTest : public RouteCommitTest {
protected:
    static constexpr double kY = -120000;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteCommitTest::SetUp());
        symbol = duct->Fitting(L"RBS-LV", {0, kY, 0}, {{0, kY, 0}, {200, kY, 0}}, {}, 400, 300,
                               2500);
        farPiece = duct->DuctPiece(L"RT-FAR", {3000, kY, 0}, {4000, kY, 0}, 400, 300, 2500);
        mark = duct->DuctPiece(L"RTM-NEAR", {1000, kY, 0}, {1800, kY, 0}, 400, 300, 2500);
        elbow = duct->Fitting(L"RBL-MID", {2000, kY, 0}, {{1800, kY, 0}, {2000, kY + 200, 0}}, {},
                              400, 300, 2500);
        riserElbow = duct->Fitting(L"RBSL-LV", {-2500, kY, 0}, {{-2500, kY, 0}}, {}, 400, 300,
                                   2500);
        // The members are listed in an order that matches none of the expected results, so
        // returning them unsorted would fail.
        group = duct->Group(L"RTGR00077", {farPiece, elbow, symbol, mark, riserElbow});
        ASSERT_FALSE(group.IsNull());
        // Stays outside the group and later serves as leftover content in the output lists.
        loose = duct->DuctPiece(L"RT-LOOSE", {0, kY - 5000, 0}, {500, kY - 5000, 0}, 400, 300,
                                2500);
        erased = duct->DuctPiece(L"RT-GONE", {0, kY - 6000, 0}, {500, kY - 6000, 0}, 400, 300,
                                 2500);
        // Erasing after creation leaves an id that is not null but no longer leads to a live part.
        auto open = host::OpenForWrite<host::Entity>(erased);
        ASSERT_TRUE(open);
        ASSERT_EQ(open->Erase(), host::Status::Ok);
    }
    host::ObjectId symbol, farPiece, mark, elbow, riserElbow, group, loose, erased;
};

TEST_F(RouteCommitOrderTest, MembersComeInOrderOfDistanceAndALevelSymbolGivesPiecesAndMarks)
{
    struct Case {
        const char* what;
        bool byGroup;  // the group given, else found from the first id
        host::ObjectIdList ids;
        int result;
        host::ObjectIdList ordered;
        host::ObjectIdList marks;
    };
    // The first id is the origin. From the far piece at 3000 the elbow is 1000 away, the mark
    // 2000, the symbol 3000 and the riser elbow 5500, measured between first points. The riser
    // elbow's name also begins with RBS, yet it does not count as a level symbol: the result is 0
    // and all five members return. An erased origin gives empty lists even when the group is
    // passed.
    const Case cases[] = {
        {"from the level symbol", true, {symbol, farPiece}, 1, {mark, farPiece}, {mark}},
        {"from the level symbol, group found", false, {symbol}, 1, {mark, farPiece}, {mark}},
        {"from a piece", true, {farPiece}, 0, {farPiece, elbow, mark, symbol, riserElbow}, {}},
        {"from a riser elbow", false, {riserElbow}, 0,
         {riserElbow, symbol, mark, elbow, farPiece}, {}},
        {"from an erased part", false, {erased}, 0, {}, {}},
        {"from an erased part, group given", true, {erased}, 0, {}, {}},
        {"no ids", true, {}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists start with a foreign id, so a match also proves that they are cleared,
        // including in the cases that find nothing.
        host::ObjectIdList ordered{loose};
        host::ObjectIdList marks{loose};
        EXPECT_EQ(DuctCore_OrderGroupMembers(c.byGroup ? group : host::ObjectId(), c.ids,
                                             ordered, marks),
                  c.result);
        EXPECT_EQ(ordered, c.ordered);
        EXPECT_EQ(marks, c.marks);
    }
}

// Puts a height note and a size note into the piece's block definition.
void Annotate(host::ObjectId piece, const std::wstring& heightNote)
{
    // The id is fetched in a scope of its own, so the reference is closed before the definition is
    // opened for writing.
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        block = reference->BlockRecordId();
    }
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    ASSERT_TRUE(definition);
    const std::pair<const std::wstring*, std::wstring> notes[] = {
        {&KXANNOFL_LAYER, heightNote}, {&KXANNOSIZE_LAYER, L"400x300"}};
    double y = 0;
    // The layer is what marks a text as the height or the size note. y grows before it is used,
    // which puts the notes at 100 and 200.
    for (const auto& [layer, text] : notes) {
        auto entity = std::make_unique<host::Text>(host::Point3d(0, y += 100, 0), text, 2.5);
        ASSERT_EQ(entity->SetLayer(*layer), host::Status::Ok);
        ASSERT_TRUE(definition->AppendEntity(std::move(entity)));
    }
}

std::wstring HeightNote(host::ObjectId piece)
{
    // The call fills three texts through references; only the height is passed on.
    std::wstring size;
    std::wstring height;
    std::wstring use;
    DuctCore_AccessBlockAnnoTexts(0, piece, size, height, use);
    return height;
}

TEST_F(RouteCommitOrderTest, FromALevelSymbolEveryPieceNoteTakesItsOwnLevel)
{
    ASSERT_NO_FATAL_FAILURE(Annotate(farPiece, L"FL+1000"));
    ASSERT_NO_FATAL_FAILURE(Annotate(mark, L"CL-50"));
    // S401 holds the level that the note is to take over. Setting it does not touch the note,
    // which the first case below confirms.
    ASSERT_EQ(DuctCore_SetEntityAttr(farPiece, L"S401", L"2800"), 0);
    ASSERT_EQ(DuctCore_SetEntityAttr(mark, L"S401", L"-300"), 0);
    struct Case {
        const char* what;
        host::ObjectId from;
        const wchar_t* farNote;
        const wchar_t* markNote;
    };
    // From a piece only the order comes back: the notes are left alone.
    const Case cases[] = {{"from a piece", farPiece, L"FL+1000", L"CL-50"},
                          {"from the level symbol", symbol, L"FL+2800", L"CL-300"}};
    // The order of the cases matters: the level symbol rewrites the notes, so the piece has to
    // come first, while they still read FL+1000 and CL-50. The prefix stays and the signed level
    // replaces the number: 2800 gives FL+2800 and -300 gives CL-300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList ordered;
        host::ObjectIdList marks;
        (void)DuctCore_OrderGroupMembers(group, {c.from}, ordered, marks);
        EXPECT_EQ(HeightNote(farPiece), c.farNote);
        EXPECT_EQ(HeightNote(mark), c.markNote);
        std::wstring size;
        std::wstring height;
        std::wstring use;
        DuctCore_AccessBlockAnnoTexts(0, mark, size, height, use);
        EXPECT_EQ(size, L"400x300") << "the size note stays";
    }
}

}  // namespace
}  // namespace tarvo::testing
