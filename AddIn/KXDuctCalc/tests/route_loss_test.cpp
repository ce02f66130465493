// The loss over a route built in code: S108 written where the record has it, the note beside
// each part, parts skipped, a route refused for a double-line part, and the stop at a fitting
// without parameters.
#include "AddIn/KXDuctCalc/loss/route_loss.h"

#include "AddIn/KXDuctCalc/loss/friction_loss.h"
#include "AddIn/KXDuctCalc/loss/loss_note.h"
#include "AddIn/KXDuctCalc/tests/network_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/mleader.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace kxductcalc_test {
namespace {

using kxductcalc::CalcRouteLoss;
using kxductcalc::RecordPartTexts;

// What a test needs from a multileader, copied out so that the entity need not stay open. base is
// the leader's end at the part, elbow its other end.
struct Note {
    std::wstring text, layer;
    double height = 0.0;
    int color = 0;
    host::Point3d base, elbow;
};

// The route is handed over as a plain list, so these cases need neither a route group nor the
// walk. A result of 1 means the route was gone through, 0 that it was refused before anything was
// written, and -1 that it stopped at a part.
class RouteLossTest : public NetworkFixture {
protected:
    // Returns the result and leaves the part of a stop in stoppedAt, which every call overwrites.
    int Calculate(const host::ObjectIdList& route)
    {
        const auto outcome = CalcRouteLoss(route, RecordPartTexts());
        stoppedAt = outcome.stoppedAt;
        return outcome.result;
    }
    // The notes come in model-space order, which the cases rely on when they take notes[1] for the
    // second part that got a loss.
    std::vector<Note> Notes()
    {
        std::vector<Note> notes;
        auto space = net.Db().OpenForRead<host::BlockRecord>(net.Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto leader = host::OpenForRead<host::MLeader>(id);
            if (!leader)
                continue;
            Note n{.text = leader->MTextContents(),
                   .layer = leader->Layer(),
                   .height = leader->TextHeight(),
                   .color = leader->ColorIndex()};
            // A leader without lines has no vertices to read; such a note keeps its default
            // points.
            if (!leader->Leaders().empty() && !leader->Leaders()[0].lines.empty()) {
                const auto& vertices = leader->Leaders()[0].lines[0].vertices;
                n.base = vertices.front();
                n.elbow = vertices.back();
            }
            notes.push_back(n);
        }
        return notes;
    }
    host::ObjectId stoppedAt;
};

TEST_F(RouteLossTest, RoundPieceGetsItsLossAndANote)
{
    const auto piece = net.Piece({0, 0, 0}, {10000, 0, 0});
    EXPECT_EQ(Calculate({piece}), 1);
    EXPECT_EQ(StoredAttribute(piece, L"S108"), L"17.345775");
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    // The air volume and the loss, each after a full-width space.
    EXPECT_EQ(notes[0].text, L"\u30003600\u300017.345775");
    EXPECT_EQ(notes[0].layer, L"_KX_圧損引出線");
    EXPECT_DOUBLE_EQ(notes[0].height, 2.5);
    EXPECT_EQ(notes[0].color, 7);
    // The middle of the piece, and the elbow 2h away at 60 + 180 degrees for a piece along x.
    EXPECT_NEAR(notes[0].base.x, 5000.0, 1e-9);
    // With a height of 2.5 the leader is 5 long; cos 240 is -0.5, so the elbow lies at x 4997.5
    // and y -4.33.
    EXPECT_NEAR(notes[0].elbow.x, 5000.0 - 5.0 * 0.5, 1e-9);
    EXPECT_NEAR(notes[0].elbow.y, -5.0 * std::sqrt(3.0) / 2.0, 1e-9);
}

// All five pieces lie in the same place, so only their records can make a difference. Parts that
// are skipped do not stop the run: the result is still 1.
TEST_F(RouteLossTest, PartsArePickedApartByTheirRecords)
{
    // The default S120 of 400 stays in the record, but a KAKU piece has to take its diameter from
    // the sides 500 and 300.
    const auto rectangle = net.Piece({0, 0, 0}, {10000, 0, 0},
                                     {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}});
    const auto secondVolume =
        net.Piece({0, 0, 0}, {10000, 0, 0}, {{L"S107", L"-"}, {L"S106", L"1200"}});
    const auto noVolume = net.Piece({0, 0, 0}, {10000, 0, 0}, {{L"S107", L"-"}});
    const auto zeroDiameter = net.Piece({0, 0, 0}, {10000, 0, 0}, {{L"S120", L"0"}});
    // The length marks are 10 m apart, yet a blank S304 counts as length 0 and the piece is
    // skipped.
    const auto zeroLength = net.Piece({0, 0, 0}, {10000, 0, 0}, {{L"S304", L" "}});
    EXPECT_EQ(Calculate({rectangle, secondVolume, noVolume, zeroDiameter, zeroLength}), 1);

    // The formula written out apart from the code under test: 1 m3/s, a diameter of 0.41998 m and
    // ten metres give about 13.65. The tolerance is wider than below because this diameter is
    // rounded.
    const double rectangleLoss =
        10.0 * 0.0019113 * std::pow(1.0, 1.845) / std::pow(0.41998, 4.92) * 10.0;
    EXPECT_NEAR(host::WtoF(StoredAttribute(rectangle, L"S108")), rectangleLoss, 1e-3);
    // S107 is "-", so the volume comes from S106: 1200 / 3600 = 1/3 m3/s, about 2.285 in all.
    const double secondLoss =
        10.0 * 0.0019113 * std::pow(1200.0 / 3600.0, 1.845) / std::pow(0.4, 4.92) * 10.0;
    EXPECT_NEAR(host::WtoF(StoredAttribute(secondVolume, L"S108")), secondLoss, 1e-6);
    for (host::ObjectId skipped : {noVolume, zeroDiameter, zeroLength})
        EXPECT_EQ(StoredAttribute(skipped, L"S108"), L"");
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u);  // none for a skipped part
    // The note shows the "-" of S107 even though the loss was worked out from S106.
    EXPECT_TRUE(notes[1].text.starts_with(L"\u3000-\u3000")) << host::ToUtf8(notes[1].text);
}

// A fitting's sides come from W1 and H1 and its length from R2. The bend's own S304, S121 and S122
// hold values that would change the loss if they were used, so equal results for bend and bare
// show that they are not.
TEST_F(RouteLossTest, FittingsTakeTheirLengthFromTheirParameters)
{
    // A bend with R2 300, with and without a length value of its own, and a tee without R2 whose
    // length is its three connection points.
    const auto bend = net.Fitting(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}},
                                  {{L"S304", L"1"}, {L"S121", L"9"}, {L"S122", L"9"}});
    const auto bare = net.Fitting(L"RBL-002", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}});
    const auto tee = net.Fitting(L"RBT-001", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}, {500, 0, 0}});
    for (host::ObjectId fitting : {bend, bare})
        WriteDuctPara(fitting, {L"W1:500", L"H1:300", L"R2:300"});
    WriteDuctPara(tee, {L"W1:500", L"H1:300"});
    EXPECT_EQ(Calculate({bend, bare, tee}), 1);

    // 500 by 300 is about 419.98 in diameter, which loses about 1.3647 per metre; R2 300 then
    // gives about 0.409.
    const double perMetre =
        kxductcalc::FrictionPerMetre(3600, kxductcalc::EquivalentDiameter(500, 300));
    EXPECT_EQ(StoredAttribute(bend, L"S108"), kxductcalc::LossText(perMetre * 300 / 1000));
    EXPECT_EQ(StoredAttribute(bare, L"S108"), kxductcalc::LossText(perMetre * 300 / 1000));
    // Without R2 the number of connection points itself serves as the length in millimetres: 3, so
    // about 0.004.
    EXPECT_EQ(StoredAttribute(tee, L"S108"), kxductcalc::LossText(perMetre * 3 / 1000));
}

// The loss goes just into an S108 entry that is already there. Without one the piece still counts
// as done and still gets its note, with nothing after the second space.
TEST_F(RouteLossTest, RecordWithoutLossEntryIsKeptAndItsNoteShowsNothing)
{
    const auto piece = net.Piece({0, 0, 0}, {10000, 0, 0});
    // The same piece without its S108 entry.
    host::StringList record;
    ASSERT_EQ(CAttributeData().GetExtensionElementData(piece, record), 0);
    std::erase_if(record, [](const std::wstring& e) { return e.starts_with(L"S108|"); });
    ASSERT_EQ(ApiComn_appendAttributesArray(piece, L"KX_ATTR", &record, false), 0);

    EXPECT_EQ(Calculate({piece}), 1);
    host::StringList after;
    ASSERT_EQ(CAttributeData().GetExtensionElementData(piece, after), 0);
    // Comparing whole records shows both that no S108 was added and that the other entries kept
    // their values and order.
    EXPECT_EQ(after, record);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, L"\u30003600\u3000");
}

// The double-line part comes second, yet the first piece has no loss and no note, so the whole
// route is checked before anything is written.
TEST_F(RouteLossTest, DoubleLinePartRefusesTheWholeRoute)
{
    const auto piece = net.Piece({0, 0, 0}, {10000, 0, 0});
    const auto doubled = net.Fitting(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}});
    // With parameters present, the link record is the one reason left to refuse; a fitting without
    // them would give -1 instead.
    WriteDuctPara(doubled, {L"R2:300"});
    const host::StringList link = {L"2|P|1|", L"link"};
    ASSERT_EQ(ApiComn_appendAttributesArray(doubled, L"KX_LINK", &link, false), 0);
    EXPECT_EQ(Calculate({piece, doubled}), 0);
    EXPECT_EQ(StoredAttribute(piece, L"S108"), L"");
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(Calculate({host::ObjectId{}}), 0);  // a part that cannot be opened
}

// Nothing is rolled back at a stop: the first piece keeps its loss and its one note, and the piece
// behind the fitting is not reached.
TEST_F(RouteLossTest, FittingWithoutParametersStopsTheRun)
{
    const auto first = net.Piece({0, 0, 0}, {10000, 0, 0});
    const auto fitting = net.Fitting(L"RBL-001", {10000, 0, 0}, {{10000, 0, 0}, {10000, 500, 0}});
    const auto last = net.Piece({10000, 500, 0}, {10000, 5000, 0});
    EXPECT_EQ(Calculate({first, fitting, last}), -1);
    EXPECT_EQ(stoppedAt, fitting);
    EXPECT_EQ(StoredAttribute(first, L"S108"), L"17.345775");
    EXPECT_EQ(StoredAttribute(last, L"S108"), L"");
    EXPECT_EQ(Notes().size(), 1u);
}

// The setting of 60 degrees is used as it is for directions 135 and 300 and turned by 180 to 240
// for the others. Scale 10 makes the text 25 high and the leader 50 long.
TEST(LossNoteLayout, LeaderTurnsAwayFromThePiece)
{
    struct Case {
        double directionDeg, elbowDeg;
    };
    const Case cases[] = {{0, 240}, {90, 240}, {180, 240}, {225, 240}, {135, 60}, {300, 60}};
    const kxductcalc::NoteSettings settings{2.5, 60.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const double rad = c.directionDeg * std::numbers::pi / 180.0;
        const host::Point3d p0{100, 100, 0};
        const host::Point3d p1{100 + 1000 * std::cos(rad), 100 + 1000 * std::sin(rad), 0};
        const auto layout = kxductcalc::LayOutNote(false, p0, p1, p0, settings, 10.0);
        EXPECT_DOUBLE_EQ(layout.textHeight, 25.0);
        // The angle may come back a full turn or more too high, so it is reduced before comparing.
        EXPECT_NEAR(std::fmod(layout.leaderAngleDeg, 360.0), c.elbowDeg, 1e-9);
        const double elbowRad = c.elbowDeg * std::numbers::pi / 180.0;
        EXPECT_NEAR(layout.elbow.x, 100 + 50 * std::cos(elbowRad), 1e-9);
        EXPECT_NEAR(layout.elbow.y, 100 + 50 * std::sin(elbowRad), 1e-9);
    }
}

TEST(LossNoteLayout, StraightPieceNotesItsMiddleAndOtherPartsTheirFirstPoint)
{
    const kxductcalc::NoteSettings settings{2.5, -300.0};  // the same as 60
    // The origin lies 1000 along the piece, not at p0, so the two ways to find a middle differ:
    // 1000 + 4000 / 2 = 3000, where the mean of p0 and p1 would be 2000.
    const host::Point3d p0{2000, 0, 500}, p1{2000, 4000, 500}, origin{2000, 1000, 500};
    const auto straight = kxductcalc::LayOutNote(true, p0, p1, origin, settings, 1.0);
    // O + (p1 - p0) / 2, at z 0.
    EXPECT_EQ(std::tuple(straight.base.x, straight.base.y, straight.base.z),
              std::tuple(2000.0, 3000.0, 0.0));
    // -300 is brought to 60 first, and a piece pointing at 90 degrees then turns it to 240.
    EXPECT_NEAR(straight.leaderAngleDeg, 240.0, 1e-9);
    // For any other part the base is p0 whatever the origin, also brought down to z 0.
    const auto other = kxductcalc::LayOutNote(false, p0, p1, origin, settings, 1.0);
    EXPECT_EQ(std::tuple(other.base.x, other.base.y, other.base.z), std::tuple(2000.0, 0.0, 0.0));
}

}  // namespace
}  // namespace kxductcalc_test
