// Section objects tied to their plan counterparts, and straight pieces redrawn from their own
// attributes.
#include "kxcomn/data/attribute_data.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/plan_link_rehatch.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class LinkPlanCounterpartTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        // At the start just the section piece names its partner. The plan piece has no KX_PLANE
        // record until a link call writes one, which is what the tests of unchanged drawings rely
        // on.
        PointTo(sectionPiece, planPiece);
    }

    host::ObjectId planPiece, sectionPiece;
};

TEST_F(LinkPlanCounterpartTest, LinksBothWaysWithTheDirectionOnTheSectionSide)
{
    struct Case {
        const char* name;
        std::wstring shown;
        host::StringList extras;
    };
    // Stored with the free direction as text with one decimal, 30.0. The axis directions need no
    // angle, because their letter is enough.
    duct::DuctEngine().baseAngleDeg = 30.0;
    const Case cases[] = {
        {"an axis direction: handle and code", L"A", {L"A"}},
        {"another axis direction", L"C", {L"C"}},
        {"the free direction: handle, code and base angle", L"F", {L"F", L"30.0"}},
    };
    // The rows work on the same two pieces, so they also show that a call replaces the old link:
    // after the second row the section record is the handle and C, with no A left over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowDirection(c.shown);
        RunIn(*section, [&] { DuctCore_LinkPlanCounterpart(sectionPiece); });
        host::StringList expected{HandleOf(planPiece)};
        expected.insert(expected.end(), c.extras.begin(), c.extras.end());
        EXPECT_EQ(Record(sectionPiece, L"KX_PLANE"), expected);
        // The plan side gets the bare handle. The direction is kept on the section side alone.
        EXPECT_EQ(Record(planPiece, L"KX_PLANE"), host::StringList{HandleOf(sectionPiece)});
    }
}

TEST_F(LinkPlanCounterpartTest, ChangesNothingOutsideALinkedSectionDrawing)
{
    // With F a link call would add a code and an angle to the section record, so a write in the
    // wrong drawing would be easy to see.
    ShowDirection(L"F");
    // In the plan itself: the plan piece's own link stays as it was.
    RunIn(*plan, [&] { DuctCore_LinkPlanCounterpart(planPiece); });
    EXPECT_TRUE(Record(planPiece, L"KX_PLANE").empty());
    // In a drawing outside any pair.
    host::Document* lone = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    // The current drawing decides, not the drawing that holds the object: the section piece is
    // linked and valid, but it is not touched while a drawing outside the pair is current.
    RunIn(*lone, [&] { DuctCore_LinkPlanCounterpart(sectionPiece); });
    EXPECT_EQ(Record(sectionPiece, L"KX_PLANE"), host::StringList{HandleOf(planPiece)});
    EXPECT_TRUE(Record(planPiece, L"KX_PLANE").empty());
}

TEST_F(LinkPlanCounterpartTest, AnObjectWithoutACounterpartLeavesBothDrawingsAsTheyWere)
{
    host::ObjectId loose;
    {
        const BuildLocks locks(*this);
        loose = sectionDuct->DuctPiece(L"RT-S02", {0, 0, 0}, {500, 0, 0}, 400, 300, 0);
        PointTo(loose, host::ObjectId());  // a stale link: its handle names nothing
    }
    // The stale record is compared as a whole, because the call must neither clear it nor add a
    // direction code to it.
    const host::StringList before = Record(loose, L"KX_PLANE");
    RunIn(*section, [&] { DuctCore_LinkPlanCounterpart(loose); });
    EXPECT_EQ(Record(loose, L"KX_PLANE"), before);
    EXPECT_TRUE(Record(planPiece, L"KX_PLANE").empty());
}

TEST(PieceRedrawShape, KakuInAnyCaseIsRectangular)
{
    // The whole text has to match apart from case. A longer text that merely begins with KAKU,
    // such as KAKU2, does not count as rectangular.
    for (const wchar_t* shape : {L"KAKU", L"kaku", L"Kaku"})
        EXPECT_TRUE(duct::IsRectangularShapeText(shape)) << host::ToUtf8(shape);
    for (const wchar_t* shape : {L"MARU", L"", L"KAKU2"})
        EXPECT_FALSE(duct::IsRectangularShapeText(shape)) << host::ToUtf8(shape);
}

class PieceRedrawHeightTest : public LinkedDocumentsTest {};

// The elevation replaces the height in two cases: with elRoute, or with rvmEngineVariant and
// elHeightAnnotation together. Either text is then rounded to the annotation decimals, not cut
// off: at 0 decimals 2700.4 becomes 2700 and 3150.6 becomes 3151.
TEST_F(PieceRedrawHeightTest, ShowsTheHeightOrTheElevationAtTheNoteDecimals)
{
    struct Case {
        const char* name;
        std::wstring elevation;
        int decimals;
        bool elRoute, rvm, elAnnotation;
        std::wstring expected;
    };
    const Case cases[] = {
        {"whole numbers", L"", 0, false, false, false, L"2700"},
        {"one decimal", L"", 1, false, false, false, L"2700.4"},
        {"EL_ROUTE shows the elevation", L"3150.6", 0, true, false, false, L"3151"},
        {"EL_ROUTE without an elevation keeps the height", L"", 0, true, false, false, L"2700"},
        {"RVM with ELHEIGHTANNOTATION", L"3150", 0, false, true, true, L"3150"},
        {"RVM alone keeps the height", L"3150", 0, false, true, false, L"2700"},
        {"no switch keeps the height", L"3150", 0, false, false, false, L"2700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the shared options, not a copy. Each row sets the four switches it
        // depends on, so nothing carries over from the row before.
        duct::DuctOptionSwitches& options = duct::DuctOptions();
        options.annotationDecimals = c.decimals;
        options.elRoute = c.elRoute;
        options.rvmEngineVariant = c.rvm;
        options.elHeightAnnotation = c.elAnnotation;
        duct::PieceRedrawAttributes attributes;
        attributes.height = L"2700.4";
        attributes.elevation = c.elevation;
        EXPECT_EQ(duct::PieceRedrawHeightText(attributes), c.expected);
    }
}

class RehatchPieceTest : public LinkedDocumentsTest {
protected:
    // A drawn-piece block in the plan's model space with the attributes given.
    host::ObjectId PieceWith(const std::vector<std::pair<std::wstring, std::wstring>>& items)
    {
        const BuildLocks locks(*this);
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(DuctCore_CreatePieceBlock(reference), 0);
        // The check above is not fatal, so the code gets here even when no block was made and must
        // not move a null reference into the model space.
        if (!reference)
            return {};
        auto space = host::OpenForWrite<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        // The model space takes ownership here, and from then on the piece is reached by the id
        // that comes back.
        auto added = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        if (!added)
            return {};
        // The first string holds the number of attributes and the piece name, and one string per
        // attribute follows. Five attributes give 5|RT-R01|1| and then entries such as
        // S016|kaku|1|0|99|1|, so the count has to agree with the entries.
        host::StringList record{std::to_wstring(items.size()) + L"|RT-R01|1|"};
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|1|0|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(*added, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        return *added;
    }

    // The y of every line of the piece's block that runs the whole length along x.
    std::vector<double> SideLineOffsets(host::ObjectId piece, double length)
    {
        std::vector<double> ys;
        host::ObjectId block;
        // The reference is open just for this statement. Its block record id is copied out, and
        // the lines are then read from that block, in the block's own coordinates.
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            block = reference->BlockRecordId();
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return ys;
        // Other entities in the block are passed over, and so are lines that are not level or not
        // of the full length, such as end caps. The length is compared without its sign, so the
        // direction a line was drawn in does not matter.
        for (host::ObjectId id : record->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && std::abs(line->Start().y - line->End().y) < 1e-6 &&
                std::abs(std::abs(line->End().x - line->Start().x) - length) < 1e-6)
                ys.push_back(std::round(line->Start().y));
        // Sorting has to come before unique, which removes neighbouring duplicates only. The
        // values were rounded to whole numbers, so two lines on the same side compare as equal.
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        return ys;
    }
};

// Both rows carry the same S120 and S121, so the shape text alone decides which is used. The sides
// lie half the width from the axis: 500 gives -250 and 250, and the diameter 200 gives -100 and
// 100.
TEST_F(RehatchPieceTest, DrawsTheWidthOfTheShapeTheAttributesName)
{
    struct Case {
        const char* name;
        std::wstring shape;
        std::vector<double> sides;
    };
    const Case cases[] = {
        {"lower-case kaku: the width S121", L"kaku", {-250, 250}},
        {"round: the diameter S120", L"MARU", {-100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = PieceWith({{L"S016", c.shape},
                                                {L"S120", L"200"},
                                                {L"S121", L"500"},
                                                {L"S122", L"300"},
                                                {L"S401", L"2700.4"}});
        RunIn(*plan, [&] {
            DuctCore_RehatchPiece(piece, {0, 0, 0}, {4000, 0, 0}, {0, 0, 0}, {4000, 0, 0});
        });
        const std::vector<double> sides = SideLineOffsets(piece, 4000);
        // The expected sides must be among the lines found, but further full-length lines in the
        // block are allowed.
        for (double side : c.sides)
            EXPECT_NE(std::find(sides.begin(), sides.end(), side), sides.end()) << side;
    }
}

TEST_F(RehatchPieceTest, AnIdThatIsNoPieceChangesNothing)
{
    host::ObjectId line;
    {
        // The inner scope closes the model space and releases the locks before the redraw calls
        // run.
        const BuildLocks locks(*this);
        auto space = host::OpenForWrite<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        ASSERT_TRUE(added);
        line = *added;
    }
    // Two kinds of wrong id are tried: an entity that is not a block reference, and a null id.
    // Both calls must return without drawing.
    RunIn(*plan, [&] {
        DuctCore_RehatchPiece(line, {0, 0, 0}, {4000, 0, 0}, {0, 0, 0}, {4000, 0, 0});
        DuctCore_RehatchPiece(host::ObjectId(), {0, 0, 0}, {4000, 0, 0}, {0, 0, 0}, {4000, 0, 0});
    });
    auto read = host::OpenForRead<host::Line>(line);
    ASSERT_TRUE(read);
    // The end is still at 10, although the call asked for a piece up to 4000.
    EXPECT_EQ(read->End().x, 10.0);
}

}  // namespace
}  // namespace tarvo::testing
