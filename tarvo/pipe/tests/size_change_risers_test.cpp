// After a size change: the riser symbol or plan block put back at a riser mark with the mark's
// heights measured again, and the changed plan parts handed over to the linked section once.
#include "pipe_route_builder.h"

#include "tarvo/pipe/commands/pipe_sections.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/pipe_size_change.h"
#include "tarvo/pipe/edit/section_transfer.h"
#include "tarvo/pipe/edit/size_change_risers.h"
#include "tarvo/pipe/engine/section/route_section.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/app/tests/linked_section_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

// The parts the section engine was asked to draw, and the document current for each call.
std::vector<host::ObjectIdList>& SectionCalls()
{
    // RecordSection is a plain function and has no access to the fixture, so its records live in
    // function-local statics. They outlast a single test.
    static std::vector<host::ObjectIdList> calls;
    return calls;
}
std::vector<host::Document*>& SectionCallDocuments()
{
    static std::vector<host::Document*> documents;
    return documents;
}

// Stands in for the section engine: it notes the parts and the current document, draws nothing and
// returns default extents.
host::Extents3d RecordSection(const pipe::RouteSectionRequest& request)
{
    SectionCalls().push_back(request.parts);
    SectionCallDocuments().push_back(host::DocumentManager::Get().Current());
    return {};
}

class SizeChangeRisersTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("経路部品索引=C:\\kx\\Parts", "");
        // The riser symbols are drawn from the sample route-parts index's special parts.
        std::error_code ec;
        // The error code overload keeps a failed copy from throwing, and files that are already
        // installed are kept.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Parts" /
                                  "経路部品" / "配管部品" / "その他部品",
                              Installation() / "Parts" / "その他部品",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing,
                              ec);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
        // Records of an earlier test in the same process would spoil the call counts, so both
        // lists start empty.
        SectionCalls().clear();
        SectionCallDocuments().clear();
        pipe::InstallPipeSections();
        // Set after InstallPipeSections, so that the recorder is the drawer in place while the
        // test runs.
        pipe::SetRouteSectionDrawer(&RecordSection);
    }
    void TearDown() override
    {
        // The drawer and the CSecCtrl state are global and are reset here, so that later tests do
        // not inherit them. The builder works on the drawing's database and goes before the base
        // class tears down.
        pipe::SetRouteSectionDrawer(nullptr);
        CSecCtrl::Clear();
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // The riser symbols in model space: special parts beside the marks the test made.
    int SpecialParts()
    {
        // The total covers every part of type 7 in model space, so callers compare a count taken
        // before the call with one taken after it.
        int count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            count += PipeComn_PgetPartsType(id) == 7 ? 1 : 0;
        return count;
    }
    host::ObjectId Riser(const wchar_t* height, const wchar_t* length)
    {
        // Both ports lie on the same plan point, so the run is vertical: S401 gives the height it
        // starts from and S304 the signed length, negative when it goes down.
        return pipes->Special({1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}},
                              {{L"S401", height}, {L"S304", length}, {L"S120", L"50"}});
    }
    host::ObjectId Piece(const wchar_t* height, const wchar_t* length, const wchar_t* material)
    {
        return pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                {{L"S401", height}, {L"S304", length}, {L"S040", material}});
    }
    std::unique_ptr<PipeRouteBuilder> pipes;
    CPipeRoot root;
};

TEST_F(SizeChangeRisersTest, ACipPieceGetsNoSymbolAndTheMarkTakesItsHeights)
{
    // The material CIP in S040 is what sets this piece apart from the SGP pieces of the next test.
    const host::ObjectId piece = Piece(L"1000", L"500", L"CIP");
    const host::ObjectId mark = Riser(L"1500", L"300");
    const int before = SpecialParts();
    // The return value is 0 although no symbol is made: the mark was still handled, and its 1500
    // and 300 are replaced by the piece's 1000 and 500.
    EXPECT_EQ(pipe::AddRiserAfterSizeChange(root, piece, mark), 0);
    EXPECT_EQ(SpecialParts(), before);
    EXPECT_EQ(Attribute(mark, L"S401"), L"1000");
    EXPECT_EQ(Attribute(mark, L"S304"), L"500");
}

// The piece from 1000 rising 500 beside marks at several heights: the mark spans both.
TEST_F(SizeChangeRisersTest, AnyOtherPieceGetsItsRiserSymbolAndTheMarkSpansBoth)
{
    struct Case {
        const wchar_t* pieceLength;
        const wchar_t* markHeight;
        const wchar_t* markLength;
        const wchar_t* s401;
        const wchar_t* s304;
    };
    // In the first case the piece runs 1000 to 1500 and the mark 1500 to 1800, and the mark stays
    // so. In the second the piece runs 1000 down to 500 and the mark ends as 1300 down to 1000. In
    // the third the mark at 400 is stretched to the piece's foot, 1000 - 400 = 600. In the fourth
    // the mark, 2000 down to 500, already covers the piece.
    const Case cases[] = {
        {L"500", L"1500", L"300", L"1500", L"300"},     // the piece's foot lowest
        {L"-500", L"1000", L"300", L"1300", L"-300"},   // its top lowest
        {L"500", L"400", L"300", L"400", L"600"},       // its top highest
        {L"500", L"2000", L"-1500", L"2000", L"-1500"}, // neither: the mark keeps its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.markHeight) + " " + host::ToUtf8(c.pieceLength));
        const host::ObjectId piece = Piece(L"1000", c.pieceLength, L"SGP");
        const host::ObjectId mark = Riser(c.markHeight, c.markLength);
        // Counted anew in each case and after the mark is made, because the parts of earlier cases
        // stay in the drawing at the same point.
        const int before = SpecialParts();
        ASSERT_EQ(pipe::AddRiserAfterSizeChange(root, piece, mark), 0);
        EXPECT_EQ(SpecialParts(), before + 1) << "one riser symbol made at the mark";
        EXPECT_EQ(Attribute(mark, L"S401"), c.s401);
        EXPECT_EQ(Attribute(mark, L"S304"), c.s304);
    }
}

TEST_F(SizeChangeRisersTest, PairsItDoesNotHandleAreLeftAlone)
{
    const host::ObjectId piece = Piece(L"1000", L"500", L"SGP");
    const host::ObjectId other = Piece(L"1000", L"500", L"SGP");
    const host::ObjectId mark = Riser(L"1500", L"300");
    const host::ObjectId reducer =
        pipes->Reducer({0, 500, 0}, {{0, 500, 0}, {100, 500, 0}}, {{L"SSP1", L"65x50"}});
    // The order of the arguments matters: a piece followed by a riser mark is handled, while the
    // same two swapped return 1, as do two pieces, a reducer with a piece, and a mark with itself.
    EXPECT_EQ(pipe::AddRiserAfterSizeChange(root, piece, other), 1);
    EXPECT_EQ(pipe::AddRiserAfterSizeChange(root, reducer, piece), 1);
    EXPECT_EQ(pipe::AddRiserAfterSizeChange(root, mark, mark), 1);
    EXPECT_EQ(pipe::AddRiserAfterSizeChange(root, mark, piece), 1);
    // A refused pair must not touch the mark's heights either.
    EXPECT_EQ(Attribute(mark, L"S401"), L"1500");
}

TEST_F(SizeChangeRisersTest, ASizeChangeInAPlanWithASectionHandsTheChangedPartsOverOnce)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    (void)LinkToNewSection({piece});
    // The lists are passed by reference and the call may alter them, so the checks below look at
    // parents as it stands afterwards.
    host::ObjectIdList parents{piece};
    host::ObjectIdList branches;
    PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 1);
    // When parents comes back empty the piece itself is checked. Stopping here keeps a size change
    // that failed from being taken for a failed transfer.
    ASSERT_EQ(Attribute(parents.empty() ? piece : parents.front(), L"S120"), L"65");
    // One call for the whole change, not one for each part; the front() calls below also rely on
    // it.
    ASSERT_EQ(SectionCalls().size(), 1u);
    // The document current during the call must differ from the plan's own document.
    EXPECT_NE(SectionCallDocuments().front(), doc) << "drawn in the section";
    EXPECT_FALSE(SectionCalls().front().empty());
    // Each parent must be among the parts handed over; further parts in the list are allowed.
    for (const host::ObjectId id : parents)
        EXPECT_NE(std::find(SectionCalls().front().begin(), SectionCalls().front().end(), id),
                  SectionCalls().front().end());
}

TEST_F(SizeChangeRisersTest, WithoutASectionNothingIsHandedOver)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    host::ObjectIdList parents{piece};
    host::ObjectIdList branches;
    PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 1);
    EXPECT_EQ(Attribute(parents.empty() ? piece : parents.front(), L"S120"), L"65");
    // The transfer is also called directly, to show that it does nothing by itself when the plan
    // has no linked section.
    PipeComn_TransferToSection({piece}, host::Matrix3d::Identity());
    EXPECT_TRUE(SectionCalls().empty());
}

TEST_F(SizeChangeRisersTest, WithTheLinkedDocumentsOptionNothingIsDrawnHere)
{
    UseSettingsText("", "断面連動=MDI");
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    (void)LinkToNewSection({piece});
    PipeComn_TransferToSection({piece}, host::Matrix3d::Identity());
    // Counts calls made with the plan's document current instead of asking for no calls, since
    // drawing in another document is allowed here.
    EXPECT_EQ(std::count(SectionCallDocuments().begin(), SectionCallDocuments().end(), doc), 0)
        << "the linked documents draw their own counterparts";
}

}  // namespace
}  // namespace tarvo::testing
