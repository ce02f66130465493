// Rack pieces under the host's ERASE and STRETCH as a user runs them: hostcad loading the plug-in,
// a drawing of route-mark rack pieces and a script. ERASE of the size change between two collinear
// pieces joins them into one piece; STRETCH of a piece's end rebuilds it longer. The saved drawing
// is read back and audited by an independent reader.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <memory>
#include <set>
#include <string>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::WriteBytes;

// Prepares a drawing for hostcad and reads back what it saved. Piece makes one rack piece,
// WriteDrawing places and groups the pieces and writes in.dxf, and Describe turns a DXF file into
// a set of fact lines. The test compares those lines after running the script on the drawing, with
// the drawings, the script and the fact files kept under Root().
class RackRebuildHostcadTest : public tarvo::testing::TarvoTest {
protected:
    // A main-beam rack piece 300 x 100 at level 2500 from a to b, in the builder's drawing.
    static host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        // MakeRouteMarkBlock hands back a raw pointer, which a unique_ptr takes over at once and
        // holds until AppendEntity receives it.
        host::BlockReference* raw = nullptr;
        EXPECT_EQ(MakeRouteMarkBlock(raw), 0);
        std::unique_ptr<host::BlockReference> reference(raw);
        const host::Line axis(a, b);
        EXPECT_EQ(RackCore_DrawPieceBlock(&axis, a, b, reference.get(), 300, false, L"", 0), 0);
        host::ObjectId id;
        {
            auto space =
                host::OpenForWrite<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
            // The piece's lines are drawn before this point, but its records have to wait: they
            // are written by object id, which the reference gets only when it is appended.
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {L"4|0|01|LRDF0|||0|"}),
                  hostutil::XDataWrite::Written);
        // S304 holds the piece's length taken from its ends, so (0,0,0) to (1000,0,0) gives
        // S304|1000|2|1|99|1|.
        const std::wstring length = host::Format(L"S304|%g|2|1|99|1|", a.DistanceTo(b));
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp,
                                              {L"2|RTM|1|", L"S121|300|2|1|99|1|",
                                               L"S122|100|2|1|99|1|", length,
                                               L"S401|2500|2|1|99|1|", L"S402|0|2|1|99|1|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    void WriteDrawing()
    {
        // Piece writes to the working database, so the builder has to exist before the first piece
        // is made.
        kxcomn_test::RouteDrawingBuilder builder;
        const host::ObjectId left = Piece({0, 0, 0}, {1000, 0, 0});
        kxcomn_test::PartSpec change;
        change.name = L"RBHP-001";
        // Centred at x 1100 with marks 100 to either side, the change reaches from 1000 to 1200
        // and fills the gap between the two pieces exactly.
        change.at = {1100, 0, 0};
        change.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
        change.codeLayerLines = {{L"0", {100, 0, 0}}};
        change.linkRecord = L"4|0|01|LJDF10|";
        // Both sides of the change have the pieces' own size of 300 x 100, and the level is the
        // same 2500.
        change.attributes = {{L"SSP1", L"300 100 300 100"}, {L"S401", L"2500"}};
        const host::ObjectId between = builder.Place(change);
        const host::ObjectId right = Piece({1200, 0, 0}, {2200, 0, 0});
        (void)builder.Group(L"RACKROUTE", {left, between, right});
        // At y 3000 and in a group of its own, this piece is out of reach of the ERASE window.
        const host::ObjectId alone = Piece({0, 3000, 0}, {1000, 3000, 0});
        (void)builder.Group(L"RACKROUTE2", {alone});
        ASSERT_TRUE(host::dxf::Write(builder.Db(), Root() / "in.dxf"));
    }

    std::set<std::string> Describe(const fs::path& drawing, const std::string& name)
    {
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" / "rack_rebuild_check.py",
            drawing, Root() / (name + ".txt"));
    }
};

TEST_F(RackRebuildHostcadTest, EraseJoinsAndStretchRebuildsRealRackPieces)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "AcadComJoint=ON,EX10D,10RI6");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    const std::set<std::string> was = Describe(Root() / "in.dxf", "in");
    // The input is audited first, so an audit error found afterwards comes from the run and not
    // from the drawing it began with.
    ASSERT_TRUE(was.contains("audit 0"));

    // The ERASE window spans x 1050 to 1150, over the change but clear of the piece ends at 1000
    // and 1200. The STRETCH window holds the end at (1000,3000) but not the start at (0,3000), and
    // the move from 0,0 to 500,0 takes that end to x 1500. Each empty line closes a selection.
    WriteBytes(Root() / "job.scr",
               "ERASE\n@crossing 1050,-50 1150,50\n\n"
               "STRETCH\n@crossing 900,2950 1100,3050\n\n0,0 500,0\n");
    fs::create_directories(Root() / "out");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::set<std::string> now = Describe(Root() / "out" / "after.dxf", "after");
    EXPECT_TRUE(now.contains("audit 0"));
    EXPECT_TRUE(now.contains("unreferenced 0"));
    int joined = 0, stretched = 0, others = 0;
    for (const std::string& fact : now) {
        // Only part lines are sorted into the three counts; the audit facts were checked above.
        if (!fact.starts_with("part "))
            continue;
        // The joined piece covers 1000 + 200 + 1000 = 2200, from (0,0) to (2200,0). Only the tail
        // of the line is compared, so the text before it does not matter.
        if (fact.ends_with(" 4 2200 0.0 0.0 2200.0 0.0 0.0 2200.0"))
            ++joined;
        else if (fact.ends_with(" 4 1500 0.0 3000.0 1500.0 3000.0 0.0 1500.0"))
            ++stretched;
        else
            ++others;
    }
    EXPECT_EQ(joined, 1) << "the two pieces either side of the erased size change are one";
    EXPECT_EQ(stretched, 1) << "the stretched piece runs to its new end";
    EXPECT_EQ(others, 0) << "the size change and the old pieces are gone";
}

}  // namespace
}  // namespace tarvo::rack
