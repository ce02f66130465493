// The route pieces of a final riser note: the records each piece carries, the size written back
// into the riser, the line style of the route's product file (and link fields that would leave
// the parts folder), and the route sign drawn into the piece with its line cut around it.
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/annotation/riser_note_drawing.h"
#include "tarvo/annotation/riser_note_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Set as the drawing scale in SetUp. The expected sign length and the gap in the cut line are
// multiples of it.
constexpr double kScale = 10.0;

// Each test places a riser, fills the shared state through Prepare, creates a piece from row 0 and
// then inspects the block behind the newest created id.
class RiserNotePiecesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("");
        KxComn_SetScale(kScale);
        // The last two folders match the second and third fields of the link "1|SGP|白||0|", and
        // the file is named after the last folder. The SGP row gives the weight 50 that the first
        // test expects on the line.
        const fs::path product = Installation() / "Parts" / "経路" / "配管" / "SGP" / "白";
        fs::create_directories(product);
        WriteBytes(product / "白.pro", "NAME|WEIGHT|TYPE|\r\nname|weight|type|\r\nSGP|50|CONTINUOUS|\r\n");
    }

    // The size S120 is "50" here, while Prepare's column holds "65", so a copied size and an
    // edited one can be told apart. S401 is never edited and shows what is carried over unchanged.
    host::ObjectId Riser(const std::wstring& link)
    {
        kxcomn_test::PartSpec spec{.name = L"RBS-P", .at = {0, 0, 0}};
        spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
        spec.linkRecord = link;
        spec.attributes = {{L"S120", L"50"}, {L"S401", L"2500"}};
        return builder->Place(spec);
    }
    // One riser of kind 1 whose column holds "65".
    void Prepare(host::ObjectId riser, int routeSignOn)
    {
        // The state is shared with the code under test. Risers, count and sizes describe the same
        // rows and must agree, since one index picks from them.
        RiserNoteState& state = RiserNote_State();
        state.risers = {riser};
        state.riserCount = 1;
        state.kind = kRiserPipe;
        state.style = 1;
        state.sizes = {L"65"};
        state.widthFactor = 1.0;
        state.settings.routeSignOn = routeSignOn;
    }
    // Returns ids of every kind of entity in the piece's block, so callers open each one as the
    // type they want and skip the rest.
    std::vector<host::ObjectId> Members(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        return block->EntityIds();
    }
    std::wstring Attribute(host::ObjectId part, const wchar_t* id)
    {
        return CAttributeData().GetValueAttID(part, id);
    }
};

TEST_F(RiserNotePiecesTest, APieceCarriesTheRisersRecordsAndTheEditedSize)
{
    const host::ObjectId riser = Riser(L"1|SGP|白||0|");
    Prepare(riser, 0);
    // The last argument is the row: riser 0 supplies the records and sizes[0] the new size.
    ASSERT_EQ(RiserNote_CreateRoutePiece({0, 0, 0}, {100, 173.2, 0}, 0), 0);
    ASSERT_EQ(RiserNote_State().createdIds.size(), 1u);
    const host::ObjectId piece = RiserNote_State().createdIds.back();
    EXPECT_EQ(hostutil::XDataStrings(piece, kxcomn::kLinkApp),
              hostutil::XDataStrings(riser, kxcomn::kLinkApp));
    EXPECT_EQ(Attribute(piece, L"S120"), L"65");
    EXPECT_EQ(Attribute(piece, L"S401"), L"2500");
    EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_REPORT"), (host::StringList{L"0"}));
    // Creating the piece leaves the riser untouched. Writing the size back is a separate call,
    // checked just below.
    EXPECT_EQ(Attribute(riser, L"S120"), L"50") << "until the size is written back";
    ASSERT_EQ(RiserNote_WriteRiserSize(0), 0);
    EXPECT_EQ(Attribute(riser, L"S120"), L"65");
    // routeSignOn 0: one whole line and the two connection points.
    int lines = 0;
    for (const host::ObjectId id : Members(piece))
        if (auto line = host::OpenForRead<host::Line>(id)) {
            ++lines;
            // The line spans the two given points, about 199.996 long. The connection points do
            // not open as lines and are passed over by the condition above.
            EXPECT_NEAR(line->Length(), std::hypot(100.0, 173.2), 1e-9);
            EXPECT_EQ(line->GetLineWeight(), static_cast<host::LineWeight>(50));
        }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Members(piece).size(), 3u);
}

TEST_F(RiserNotePiecesTest, LinkFieldsLeavingThePartsFolderKeepTheRisersOwnLineStyle)
{
    // Each link spoils one folder field: a parent step, parent steps inside a longer path, a
    // drive, a leading backslash and an empty field. None may lead to a product file, yet the
    // piece must still be created.
    for (const wchar_t* link : {L"1|..|白||0|", L"1|SGP|..\\..\\白||0|", L"1|C:\\SGP|白||0|",
                                L"1|\\SGP|白||0|", L"1|SGP|||0|"}) {
        SCOPED_TRACE(std::wstring(link).size());
        const host::ObjectId riser = Riser(link);
        Prepare(riser, 0);
        ASSERT_EQ(RiserNote_CreateRoutePiece({0, 0, 0}, {100, 0, 0}, 0), 0);
        // The loop creates a piece per link, so the newest id is the one to look at.
        auto piece = host::OpenForRead<host::BlockReference>(RiserNote_State().createdIds.back());
        auto own = host::OpenForRead<host::BlockReference>(riser);
        EXPECT_EQ(piece->GetLineWeight(), own->GetLineWeight());
    }
}

TEST_F(RiserNotePiecesTest, ARiserWithoutAttributesGetsNoPiece)
{
    kxcomn_test::PartSpec spec{.name = L"RBS-P", .at = {0, 0, 0}};
    spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
    spec.linkKind = 1;
    const host::ObjectId riser = builder->Place(spec);
    // Asserting Written makes sure the attributes were really removed; otherwise the failures
    // expected below would prove nothing.
    ASSERT_EQ(hostutil::RemoveXData(riser, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    Prepare(riser, 1);
    EXPECT_EQ(RiserNote_CreateRoutePiece({0, 0, 0}, {100, 0, 0}, 0), -1);
    // The refusal must also leave no id behind in the list of created pieces.
    EXPECT_TRUE(RiserNote_State().createdIds.empty());
    EXPECT_EQ(RiserNote_WriteRiserSize(0), -1);
}

TEST_F(RiserNotePiecesTest, SignThreeAtOneHundredTwentyDegreesCrossesTheCutPiece)
{
    // The fourth link field names the sign and routeSignOn is 1, so this piece gets a sign where
    // the earlier ones had none.
    Prepare(Riser(L"1|SGP|白|%3|0|"), 1);
    const double rad = 120.0 * std::numbers::pi / 180.0;
    const host::Point3d start(0, 0, 0);
    // The piece is 1000 long and ends near (-500, 866), pointing up and to the left.
    const host::Point3d end(1000 * std::cos(rad), 1000 * std::sin(rad), 0);
    ASSERT_EQ(RiserNote_CreateRoutePiece(start, end, 0), 0);
    const host::ObjectId piece = RiserNote_State().createdIds.back();
    std::vector<double> pieceLines;
    int signs = 0;
    for (const host::ObjectId id : Members(piece)) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        // Signs and piece lines are both plain lines in the block; this record is what tells them
        // apart.
        if (hostutil::HasXData(*line, L"KX_LSYMBOL")) {
            ++signs;
            const double deg = std::atan2(line->End().y - line->Start().y,
                                          line->End().x - line->Start().x) * 180.0 / std::numbers::pi;
            // Across the piece: the piece's -60 degrees (120 turned to read) plus 90, either way.
            EXPECT_NEAR(std::fmod(deg + 360.0, 180.0), 30.0, 1e-6);
            // The sign is 2 * 10 = 20 long. Its direction was folded into 0 to 180 above, so 30
            // and -150 degrees both pass as 30.
            EXPECT_NEAR(line->Length(), 2 * kScale, 1e-6);
        } else {
            pieceLines.push_back(line->Length());
        }
    }
    EXPECT_EQ(signs, 1);
    ASSERT_EQ(pieceLines.size(), 2u) << "the whole line gives way to its two halves";
    // The cut is centred on the middle at 500 and takes 1.5 * 10 = 15 from each side, leaving two
    // halves of 485 with a gap of 30 for the sign.
    EXPECT_NEAR(pieceLines[0], 500 - 1.5 * kScale, 1e-6);
    EXPECT_NEAR(pieceLines[1], 500 - 1.5 * kScale, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
