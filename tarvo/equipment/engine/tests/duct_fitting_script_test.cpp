// A duct fitting placed on its own into a drawn duct route as a user does it in hostcad with
// Tarvo.arx on a copy of the sample installation: a duct route is drawn from the duct palette, a
// damper is picked in the duct parts pane, its sizes accepted in the duct fitting parts dialog
// with "単独", and the damper put on the middle of the route's first piece; the piece is cut in
// two at the damper, which joins the route's group, and the size note the palette drew on the
// piece stays once, as written, on one of the two. Typing U at the next prompt takes the damper
// back and the piece is one again, the other parts keeping their handles. Both saved drawings are
// audited by an independent reader and pictured before, with and after the damper.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// The picture the pane shows for the damper.
constexpr char kDamperPicture[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-300\n20\n-200\n11\n300\n21\n-200\n"
    "0\nLINE\n8\n0\n10\n-300\n20\n200\n11\n300\n21\n200\n"
    "0\nENDSEC\n0\nEOF\n";
// The damper's table and sizes: the duct palette's 400 x 300 duct, 600 long.
constexpr wchar_t kDamperTable[] =
    L"ダンパー|角ダクト継手|SPNM|ダクト部材\\DMP|1|0|1|1|\r\n"
    L"ダンパー|角ダクト継手|S016|KAKU|1|0|1|1|\r\n";
constexpr wchar_t kDamperSizes[] =
    L"|P001|ダンパー\r\nW1|400|1\r\nH1|300|1\r\nW2|400|0\r\nH2|300|0\r\nL|600|1\r\n"
    L"F1|40|0\r\nF2|50|0\r\n";

// The route drawn from the duct palette: a piece along x to (6000,0), a bend and a piece up to
// (6000,4000); then the damper chosen in the pane, accepted in the dialog with "単独" and placed
// on the middle of the first piece (picked there, which draws the damper for the piece anew, the
// cursor moved on it again, then the point accepted).
constexpr char kDrawRoute[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 409 set \"400\"\n@ui \"ﾀﾞｸﾄ\" 410 set \"300\"\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n"
    "@move 6000,2000\n@move 6000,4000\n6000,4000\n\n"
    "ZOOM W -1000,-1500 7000,5000\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/before.png\"\n";
constexpr char kPlaceDamper[] =
    "KX_DUCT_PARTS\n@ui \"ダクト経路部品\" 102 dblclick \"DMP\"\n"
    "@ui \"ダクト部品配置\" 1 click\n"
    "@move 2990,10\n@move 3000,0\n@click 3000,0\n@move 3010,0\n@move 3000,0\n3000,0\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/placed.png\"\n";
// The damper placed on its own where the route will run, then the route drawn from the duct palette
// straight through it, so that the first piece lies under the damper uncut.
constexpr char kDamperThenRouteThroughIt[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 409 set \"400\"\n@ui \"ﾀﾞｸﾄ\" 410 set \"300\"\n@esc\n"
    "KX_DUCT_PARTS\n@ui \"ダクト経路部品\" 102 dblclick \"DMP\"\n"
    "@ui \"ダクト部品配置\" 1 click\n"
    "@move 3010,0\n@move 3000,0\n3000,0\n@esc\n"
    "KX_VIEW_DUCT\n@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 6000,0\n6000,0\n"
    "@move 6000,2000\n@move 6000,4000\n6000,4000\n\n"
    "ZOOM W -1000,-1500 7000,5000\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/under.png\"\n";
// The piece under the damper handed with it to the duct core's piece hand-over.
constexpr char kOpenTheRouteAroundTheDamper[] =
    "KXTEST_OPEN_AROUND\n1000,0\n3000,0\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/opened.png\"\n";

constexpr char kTakeTheDamperBack[] = "U\n@picture window -1000,-1500 7000,5000 \"OUT/undone.png\"\n";

// A note as it stood: its text, its place in the drawing and the piece it stood on.
struct WrittenNote {
    std::wstring text;
    host::Point3d at;
    host::Extents3d box;
    std::string piece;  // the piece's handle
};

std::vector<WrittenNote> WrittenNotes(const std::vector<PieceNote>& notes)
{
    std::vector<WrittenNote> written;
    for (const PieceNote& note : notes)
        written.push_back(
            {note.text, note.at, note.box, host::ToUtf8(note.piece.GetHandle().ToText())});
    return written;
}

// Where along the piece's run the point falls: 0 at one end, 1 at the other.
double AlongPiece(host::ObjectId piece, const host::Point3d& point)
{
    host::Point3d a, b;
    if (GetPartEndPoints(piece, a, b) != 0 || a.DistanceTo(b) < 1e-9)
        return -1.0;
    const host::Vector3d run = b - a;
    return (point - a).DotProduct(run) / run.DotProduct(run);
}

double PieceLength(host::ObjectId piece)
{
    host::Point3d a, b;
    return GetPartEndPoints(piece, a, b) == 0 ? a.DistanceTo(b) : 0.0;
}

// Every note the route's pieces had before the damper cut one stands once after it, as written
// and where it stood. The notes of one piece stay together on one piece: the one along which
// the middle of the box around them lies, or, when the damper covers that middle, the longer of
// the two pieces meeting the damper.
void ExpectNotesKeptAcrossTheCut(const std::vector<WrittenNote>& before,
                                 const std::vector<PieceNote>& after,
                                 const std::vector<host::ObjectId>& pieces,
                                 const std::vector<host::Point3d>& ports)
{
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(after.size(), before.size()) << "each note once";
    std::map<std::string, std::vector<host::ObjectId>> carriers;
    std::map<std::string, host::Extents3d> spread;
    for (const WrittenNote& note : before) {
        SCOPED_TRACE(host::ToUtf8(note.text));
        std::vector<const PieceNote*> same;
        for (const PieceNote& now : after)
            if (now.text == note.text && now.at.DistanceTo(note.at) < 0.5)
                same.push_back(&now);
        ASSERT_EQ(same.size(), 1u) << "at " << note.at.x << "," << note.at.y;
        carriers[note.piece].push_back(same.front()->piece);
        spread[note.piece].AddExtents(note.box);
    }
    const double from = std::min(ports[0].x, ports[1].x);
    const double to = std::max(ports[0].x, ports[1].x);
    for (const auto& [old, carrying] : carriers) {
        SCOPED_TRACE(old);
        const host::ObjectId piece = carrying.front();
        for (const host::ObjectId other : carrying)
            EXPECT_EQ(other, piece) << "the notes of one piece stay together";
        const host::Extents3d& box = spread[old];
        const host::Point3d middle = box.Min() + (box.Max() - box.Min()) * 0.5;
        if (middle.x >= from && middle.x <= to && std::abs(middle.y) < 1000.0) {
            host::ObjectId longer;
            for (const host::ObjectId cut : pieces)
                if ((EndsAt(cut, ports[0]) || EndsAt(cut, ports[1])) &&
                    (longer.IsNull() || PieceLength(cut) > PieceLength(longer)))
                    longer = cut;
            EXPECT_EQ(piece, longer) << "under the damper: on the longer piece";
        } else {
            const double along = AlongPiece(piece, middle);
            EXPECT_GE(along, 0.0);
            EXPECT_LE(along, 1.0);
        }
    }
}

class DuctFittingScriptTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        const fs::path folder = Data() / "Parts" / "経路部品" / "ダクト部材";
        fs::create_directories(folder);
        WriteBytes(folder / "DMPD-01.dxf", kDamperPicture);
        ASSERT_NO_FATAL_FAILURE(WriteCp932(folder / "DMP.csv", kDamperTable));
        ASSERT_NO_FATAL_FAILURE(WriteCp932(folder / "DMP.siz", kDamperSizes));
        // The folder's parts are variable duct fittings.
        ASSERT_NO_FATAL_FAILURE(WriteCp932(folder / "ダクト部品.csv", L"DMP\r\n"));
    }
    static void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }
};

TEST_F(DuctFittingScriptTest, ADamperOnADrawnDuctCutsItAndUTakesItBackJoiningThePiece)
{
    const fs::path placedOut = Out("placed");
    const auto placed = Run(std::string(kDrawRoute) + kPlaceDamper, placedOut);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    ExpectAuditedAndPictured(placedOut, {"before.png", "placed.png"});
    std::map<std::string, SavedPart> before = OpenSaved(placedOut / "route.dxf");
    // The damper (its plan-symbol prefix "RB" and a counter; the bend is an "RBL") with its
    // fitting parameters, its two ends 600 apart on the first piece's line.
    const std::vector<host::ObjectId> dampers = Named(before, L"RB-");
    ASSERT_EQ(dampers.size(), 1u) << placed.out;
    EXPECT_TRUE(hostutil::HasXData(dampers.front(), L"KX_DUCTPARA"));
    const std::vector<host::Point3d> ports = PointsOf(dampers.front());
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NEAR(ports[0].DistanceTo(ports[1]), 600.0, 1e-6);
    for (const host::Point3d& port : ports) {
        EXPECT_NEAR(port.y, 0.0, 1e-6);
        EXPECT_NEAR(port.x, 3000.0, 320.0) << "on the middle of the piece";
    }
    const std::vector<host::ObjectId> pieces = Named(before, L"RT");
    ASSERT_EQ(pieces.size(), 3u) << "the first piece cut in two, and the piece up";
    for (const host::Point3d& port : ports) {
        int meeting = 0;
        for (const host::ObjectId piece : pieces)
            meeting += EndsAt(piece, port) ? 1 : 0;
        EXPECT_EQ(meeting, 1) << port.x;
    }
    const host::ObjectId group = RuleComn_getGroupID(pieces.front(), kDuctKind);
    ASSERT_FALSE(group.IsNull());
    EXPECT_TRUE(InGroup(dampers.front(), group));
    for (const host::ObjectId piece : pieces)
        EXPECT_TRUE(InGroup(piece, group));
    ExpectEveryPieceEndMet(before);
    // The handles of the parts the placement did not touch: the bend and the piece up.
    std::vector<std::string> untouched;
    for (const auto& [handle, part] : before)
        if (part.id != dampers.front() && !EndsAt(part.id, ports[0]) &&
            !EndsAt(part.id, ports[1]))
            untouched.push_back(handle);
    ASSERT_EQ(untouched.size(), 2u) << "the bend and the piece up";

    const fs::path undoneOut = Out("undone");
    const auto undone = Run(std::string(kDrawRoute) + kPlaceDamper + kTakeTheDamperBack, undoneOut);
    ASSERT_EQ(undone.exitCode, 0) << undone.out << undone.err;
    ExpectAuditedAndPictured(undoneOut, {"undone.png"});
    const std::map<std::string, SavedPart> after = OpenSaved(undoneOut / "route.dxf");
    const std::vector<host::ObjectId> left = Named(after, L"RT");
    ASSERT_EQ(left.size(), 2u) << "the first piece one again";
    for (const std::string& handle : untouched)
        EXPECT_EQ(after.count(handle), 1u) << handle;
    EXPECT_EQ(after.size(), untouched.size() + 1) << "the damper taken back";
    // The first piece runs again from the route's start to the bend.
    bool whole = false;
    for (const host::ObjectId piece : left) {
        host::Point3d a, b;
        if (GetPartEndPoints(piece, a, b) == 0 && EndsAt(piece, {0, 0, 0}))
            whole = whole || (std::abs(a.y) < 0.1 && std::abs(b.y) < 0.1 &&
                              a.DistanceTo(b) > std::max(ports[0].x, ports[1].x) && !EndsAt(piece, ports[0]));
    }
    EXPECT_TRUE(whole);
    ExpectEveryPieceEndMet(after);
}

// The duct core's hand-over of a piece and a part lying on it, through the route opening Tarvo.arx
// registers when it loads: the piece the route was drawn with under the damper is cut at the
// damper's ends and the damper joins the route's group.
TEST_F(DuctFittingScriptTest, ThePieceUnderADamperHandedToTheDuctCoreIsOpenedAroundIt)
{
    std::vector<WrittenNote> notesBefore;
    const fs::path underOut = Out("under");
    const auto under = Run(kDamperThenRouteThroughIt, underOut, KX_ROUTE_OPENING_MODULE_PATH);
    ASSERT_EQ(under.exitCode, 0) << under.out << under.err;
    ExpectAuditedAndPictured(underOut, {"under.png"});
    {
        const std::map<std::string, SavedPart> drawn = OpenSaved(underOut / "route.dxf");
        const std::vector<host::ObjectId> dampers = Named(drawn, L"RB-");
        ASSERT_EQ(dampers.size(), 1u) << under.out;
        const std::vector<host::ObjectId> pieces = Named(drawn, L"RT");
        ASSERT_EQ(pieces.size(), 2u) << "the piece under the damper and the piece up";
        const host::ObjectId group = RuleComn_getGroupID(pieces.front(), kDuctKind);
        EXPECT_FALSE(!group.IsNull() && InGroup(dampers.front(), group))
            << "the damper is not in the route yet";
        notesBefore = WrittenNotes(NotesOnPieces(drawn));
        EXPECT_FALSE(notesBefore.empty()) << "the palette noted the pieces";
        host::SetWorkingDatabase(nullptr);
    }

    const fs::path openedOut = Out("opened");
    const auto opened = Run(std::string(kDamperThenRouteThroughIt) + kOpenTheRouteAroundTheDamper,
                            openedOut, KX_ROUTE_OPENING_MODULE_PATH);
    ASSERT_EQ(opened.exitCode, 0) << opened.out << opened.err;
    EXPECT_NE(opened.out.find("KXTEST_OPEN 2"), std::string::npos) << opened.out;
    ExpectAuditedAndPictured(openedOut, {"opened.png"});
    const std::map<std::string, SavedPart> after = OpenSaved(openedOut / "route.dxf");
    const std::vector<host::ObjectId> dampers = Named(after, L"RB-");
    ASSERT_EQ(dampers.size(), 1u);
    const std::vector<host::Point3d> ports = PointsOf(dampers.front());
    ASSERT_EQ(ports.size(), 2u);
    const std::vector<host::ObjectId> pieces = Named(after, L"RT");
    ASSERT_EQ(pieces.size(), 3u) << "the piece under the damper cut in two, and the piece up";
    for (const host::Point3d& port : ports) {
        int meeting = 0;
        for (const host::ObjectId piece : pieces)
            meeting += EndsAt(piece, port) ? 1 : 0;
        EXPECT_EQ(meeting, 1) << port.x;
    }
    const host::ObjectId group = RuleComn_getGroupID(pieces.front(), kDuctKind);
    ASSERT_FALSE(group.IsNull());
    EXPECT_TRUE(InGroup(dampers.front(), group));
    for (const host::ObjectId piece : pieces)
        EXPECT_TRUE(InGroup(piece, group));
    ExpectEveryPieceEndMet(after);
    ExpectNotesKeptAcrossTheCut(notesBefore, NotesOnPieces(after), pieces, ports);
}

// The size note the duct palette drew on the route's first piece stays, once and as written, when
// the damper placed on the piece cuts it.
TEST_F(DuctFittingScriptTest, TheCutPiecesSizeNoteStaysOnceAsWrittenOnThePieceItStoodOn)
{
    const fs::path drawnOut = Out("drawn");
    const auto drawn = Run(kDrawRoute, drawnOut);
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    std::vector<WrittenNote> before;
    {
        const std::map<std::string, SavedPart> parts = OpenSaved(drawnOut / "route.dxf");
        const std::vector<PieceNote> notes = NotesOnPieces(parts);
        bool onFirst = false;
        for (const PieceNote& note : notes)
            onFirst = onFirst || (EndsAt(note.piece, {0, 0, 0}) && !note.text.empty());
        ASSERT_TRUE(onFirst) << "the palette noted the first piece";
        before = WrittenNotes(notes);
        host::SetWorkingDatabase(nullptr);
    }

    const fs::path placedOut = Out("placed");
    const auto placed = Run(std::string(kDrawRoute) + kPlaceDamper, placedOut);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    const std::map<std::string, SavedPart> after = OpenSaved(placedOut / "route.dxf");
    const std::vector<host::ObjectId> dampers = Named(after, L"RB-");
    ASSERT_EQ(dampers.size(), 1u) << placed.out;
    const std::vector<host::ObjectId> pieces = Named(after, L"RT");
    ASSERT_EQ(pieces.size(), 3u) << "the first piece cut in two";
    ExpectNotesKeptAcrossTheCut(before, NotesOnPieces(after), pieces, PointsOf(dampers.front()));
}

}  // namespace
}  // namespace tarvo::testing
