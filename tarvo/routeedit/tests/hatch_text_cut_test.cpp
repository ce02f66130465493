// The cut of a duct piece's hatching around its texts after its notes came back.
#include "tarvo/routeedit/edit/rebuild/hatch_text_cut.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Each test fills a duct piece's block with chosen lines and texts, runs CutDuctHatchAroundTexts
// on it and reads the remaining hatch back as x ranges. What makes a line hatch here is its
// kDuctHatchingApp xdata, not its layer or position, so the flag given to Append decides which
// lines the cut may touch.
class HatchTextCutTest : public RouteDrawingTest {
protected:
    // The piece is inserted at the origin and runs 2000 along x, so the tests can give lines and
    // texts in the block with the same numbers as in the drawing.
    host::ObjectId Duct()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.at = {0, 0, 0};
        spec.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.linkKind = 2;
        return builder->Place(spec);
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    void Append(host::ObjectId part, std::unique_ptr<host::Entity> entity, bool hatch)
    {
        // The application is registered before the xdata that names it is set, and the xdata goes
        // on while this method still owns the entity; after AppendEntity the pointer is gone.
        if (hatch) {
            ASSERT_EQ(host::RegisterApp(Db(), duct::kDuctHatchingApp), host::Status::Ok);
            const host::StringList marker{L"ANSI31"};
            ASSERT_EQ(DuctCore_SetXData(*entity, duct::kDuctHatchingApp, &marker), 0);
        }
        // The block stays open for writing only until the method returns, so the cut and
        // HatchRanges can open it afterwards.
        auto block = host::OpenForWrite<host::BlockRecord>(BlockOf(part));
        ASSERT_TRUE(block);
        ASSERT_TRUE(block->AppendEntity(std::move(entity)));
    }
    void HatchLine(host::ObjectId part, const host::Point3d& a, const host::Point3d& b)
    {
        Append(part, std::make_unique<host::Line>(a, b), true);
    }
    // The hatch lines of the part's block as x ranges, sorted, each with its marker.
    std::vector<std::pair<double, double>> HatchRanges(host::ObjectId part)
    {
        std::vector<std::pair<double, double>> ranges;
        if (auto block = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : block->EntityIds())
                if (auto line = host::OpenForRead<host::Line>(id);
                    line && hostutil::HasXData(id, duct::kDuctHatchingApp)) {
                    host::StringList marker;
                    EXPECT_EQ(hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, marker),
                              hostutil::XDataRead::Found);
                    // A cut replaces one line by pieces, and each piece has to carry the marker of
                    // the line it came from.
                    EXPECT_EQ(marker, host::StringList{L"ANSI31"});
                    // Taking the smaller x first makes the range independent of the direction in
                    // which a piece was drawn.
                    ranges.emplace_back(std::min(line->Start().x, line->End().x),
                                        std::max(line->Start().x, line->End().x));
                }
        // Pairs sort by start and then by end, so the expected indices do not depend on the order
        // of entities in the block.
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
};

TEST_F(HatchTextCutTest, HatchLinesThroughATextAreCutAroundItAndOthersStay)
{
    const host::ObjectId duct = Duct();
    // A text 100 high at (500, 0), base-aligned: its clearance box, placed as the piece drawing
    // places it, spans y -100 to 0 and x 500 to about 500 + its width.
    Append(duct, std::make_unique<host::Text>(host::Point3d(500, 0, 0), L"400x300", 100), false);
    HatchLine(duct, {0, -50, 0}, {2000, -50, 0});    // through the text's box
    HatchLine(duct, {0, 400, 0}, {2000, 400, 0});    // above it
    Append(duct, std::make_unique<host::Line>(host::Point3d(0, 50, 0), host::Point3d(2000, 50, 0)),
           false);  // the outline: no hatching, left alone

    // The result counts the hatch lines there are after the cut, not the cuts made: two pieces of
    // the line at y -50 plus the whole one at y 400.
    EXPECT_EQ(CutDuctHatchAroundTexts(duct), 3);
    const auto ranges = HatchRanges(duct);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_NEAR(ranges[0].second, 500, 1e-6) << "the line stops at the text's box";
    EXPECT_NEAR(ranges[1].first, 0, 1e-6);
    EXPECT_NEAR(ranges[1].second, 2000, 1e-6) << "the line above the text is whole";
    // The right edge of the box depends on the drawn width of the text, so only a lower bound is
    // checked: the box is more than 100 wide.
    EXPECT_GT(ranges[2].first, 500 + 100);
    EXPECT_NEAR(ranges[2].second, 2000, 1e-6);

    // Counting lines with and without hatch xdata shows that the original was removed: left beside
    // its pieces it would make five.
    std::size_t lines = 0;
    if (auto block = host::OpenForRead<host::BlockRecord>(BlockOf(duct)))
        for (const host::ObjectId id : block->EntityIds())
            lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    EXPECT_EQ(lines, 4u) << "two pieces of the cut line, the whole one and the outline";
}

TEST_F(HatchTextCutTest, WithoutTextsOrHatchNothingChanges)
{
    const host::ObjectId duct = Duct();
    HatchLine(duct, {0, 50, 0}, {2000, 50, 0});
    // With no text in the block the one hatch line is still counted, so 1 does not mean that
    // something was cut.
    EXPECT_EQ(CutDuctHatchAroundTexts(duct), 1);
    EXPECT_EQ(HatchRanges(duct), (std::vector<std::pair<double, double>>{{0, 2000}}));
    // A null id gives -1, which a caller can tell from a piece with no hatch lines.
    EXPECT_EQ(CutDuctHatchAroundTexts(host::ObjectId()), -1);
}

}  // namespace
}  // namespace tarvo::testing
