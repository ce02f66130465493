// Taking hidden lines back as a user does: hostcad with the plug-in over a drawing of two crossing
// pipe pieces, the lower one cut under the upper one with hidden-line marks in its block.
// KX_HIDE_REVIVAL asks before it works on the whole drawing and then gives every block its content
// from before the cut in one undo step; KX_DEL_BREAKMARK deletes the marks of picked pieces; the
// break-mark commands place marks by hand.
#include "hide_script_fixture.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

struct RevivalState {
    std::size_t lowerStretches = 0;  // lines of the lower piece on PIPE
    int marks = 0;                   // entities on "_KX_HIDEMARK" in all blocks
    int recovered = 0;               // entities on "_KX_RECOVER" in all blocks
};

class HideRevivalScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDEMARK_LAYER));
        lower = Piece({0, 0, 0}, {6000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
        upper = Piece({3000, -3000, 0}, {3000, 3000, 0}, L"2800", L"1", L"1|0|0|0|01|0|");
        std::vector<host::Point3d> cut;
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, &cut, false), 0);
        ASSERT_GE(cut.size(), 2u);
        DrawHideMarks(1, lower, cut, std::nullopt);
        lowerHandle = host::ToUtf8(lower.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
        const std::optional<RevivalState> before = Saved(Root() / "in.dxf");
        ASSERT_TRUE(before);
        ASSERT_EQ(before->lowerStretches, 2u) << "cut under the upper piece";
        ASSERT_GT(before->marks, 0) << "marks at the covered stretch";
        marksBefore = before->marks;
        ASSERT_GT(before->recovered, 0);
    }

    std::optional<RevivalState> Saved(const fs::path& path)
    {
        auto read = host::dxf::Read(path);
        if (!read)
            return std::nullopt;
        host::Database& db = read->db;
        RevivalState state;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            if (host::ToUtf8(id.GetHandle().ToText()) == lowerHandle)
                state.lowerStretches = LayerLineRangesAlongX(id, L"PIPE").size();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(member)) {
                    state.marks += entity->Layer() == KXHIDEMARK_LAYER;
                    state.recovered += entity->Layer() == L"_KX_RECOVER";
                }
        }
        return state;
    }

    void ExpectAuditClean()
    {
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }

    host::ObjectId lower, upper;
    std::string lowerHandle;
    int marksBefore = 0;
};

TEST_F(HideRevivalScriptTest, TheWholeDrawingIsRevivedAfterYesAndNoChangesNothing)
{
    struct Case {
        const char* script;
        std::size_t stretches;
        bool marksKept;
        bool recovered;
    };
    const Case cases[] = {
        {"KX_HIDE_REVIVAL\n@msgbox yes\n", 1, false, false},
        {"KX_HIDE_REVIVAL\n@msgbox no\n", 2, true, true},
        // One undo step gives the cut and its marks back.
        {"KX_HIDE_REVIVAL\n@msgbox yes\nUNDO\n1\n", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerStretches, c.stretches);
        EXPECT_EQ(after->marks, c.marksKept ? marksBefore : 0);
        EXPECT_EQ(after->recovered > 0, c.recovered);
        ExpectAuditClean();
    }
}

TEST_F(HideRevivalScriptTest, AnAreaRevivesTheCrossingAndEnterRevivesTheWholeDrawing)
{
    struct Case {
        const char* script;
        bool recoveredKept;  // an area joins the lines; the whole revival restores the block
    };
    const Case cases[] = {
        {"KX_PARTS_REVIVAL\n2800,-200\n3200,-200\n3200,200\n@esc\n", true},
        {"KX_NEWHIDE_REVIVAL\n2800,-200\n3200,-200\n3200,200\n@esc\n", true},
        {"KX_NEWHIDE_REVIVAL\n\n@msgbox yes\n", false},
        // A cancelled area ends the command; the next command takes its input as usual.
        {"KX_NEWHIDE_REVIVAL\n@esc\nKX_PARTS_REVIVAL\n2800,-200\n3200,-200\n3200,200\n@esc\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerStretches, 1u);
        EXPECT_EQ(after->marks, 0);
        EXPECT_EQ(after->recovered > 0, c.recoveredKept);
        ExpectAuditClean();
    }
}

TEST_F(HideRevivalScriptTest, KeywordKRevivesPickedPiecesWholeAndEndsTheCommand)
{
    // After K the picked piece is whole; the command has ended, so KX_HIDE_UPDOWN runs next and
    // hides it again (inside the area drag its picks would only be area points).
    const auto run = Run("KX_NEWHIDE_REVIVAL\nK\n@crossing 900,-50 1100,50\n\n@esc\n"
                         "KX_HIDE_UPDOWN\n@pick 3000,2500\n@pick 1000,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lowerStretches, 2u) << run.out;
    ExpectAuditClean();
}

TEST_F(HideRevivalScriptTest, DeletingBreakMarksEmptiesThePickedPiecesOnly)
{
    // A window around the lower piece's left end only: the upper piece stays out of it.
    const auto run = Run("KX_DEL_BREAKMARK\n@crossing 900,-50 1100,50\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->marks, 0);
    EXPECT_EQ(after->lowerStretches, 2u) << "the cut stays";
    EXPECT_GT(after->recovered, 0);
    ExpectAuditClean();
}

// With HIDE_STAMP on KX_DEL_BREAKMARK deletes the mark entities a selection touches inside the
// pieces, round after round, and leaves the other marks and the cut alone.
TEST_F(HideRevivalScriptTest, WithHideStampOnDeletingBreakMarksTakesOnlyTheTouchedMarks)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "HIDE_STAMP=ON");
    struct Case {
        const char* script;
        bool someLeft;
    };
    const Case cases[] = {
        // The marks at the left end of the covered stretch only.
        {"KX_DEL_BREAKMARK\n@crossing 2850,-100 2995,100\n\n\n", true},
        // Two rounds: the left marks, then the right ones.
        {"KX_DEL_BREAKMARK\n@crossing 2850,-100 2995,100\n\n@crossing 3005,-100 3150,100\n\n\n",
         false},
        // A window away from every mark deletes nothing.
        {"KX_DEL_BREAKMARK\n@crossing 500,-100 700,100\n\n\n", true},
    };
    std::vector<int> left;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerStretches, 2u) << "the cut stays";
        EXPECT_EQ(after->marks > 0, c.someLeft);
        left.push_back(after->marks);
        ExpectAuditClean();
    }
    EXPECT_LT(left[0], marksBefore) << "the left marks went";
    EXPECT_EQ(left[2], marksBefore) << "nothing touched, nothing deleted";
}

// Placing break marks by hand, over two single-line pipe pieces and a double-line duct piece with
// the symbol drawings in the system folder: marks are copied into the picked piece's block on
// "_KX_HIDEMARK", one "KXBREAK" definition per placement.
struct SavedMarks {
    std::map<std::string, std::vector<HideMember>> byHandle;  // mark lines per piece
    int breakBlocks = 0;
};

class BreakMarkScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"System/破断記号"}));
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDEMARK_LAYER));
        first = PieceFrom(L"RT-P", {0, 0, 0}, {1000, 0, 0}, {{{0, 0, 0}, {1000, 0, 0}}});
        second = PieceFrom(L"RT-P", {0, 500, 0}, {1000, 500, 0}, {{{0, 500, 0}, {1000, 500, 0}}});
        duct = PieceFrom(L"RTM-D", {0, 2000, 0}, {1000, 2000, 0},
                         {{{0, 2100, 0}, {1000, 2100, 0}}, {{0, 1900, 0}, {1000, 1900, 0}}});
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }
    host::ObjectId PieceFrom(const wchar_t* name, const host::Point3d& a, const host::Point3d& b,
                             std::vector<std::pair<host::Point3d, host::Point3d>> lines)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = a;
        spec.lines = std::move(lines);
        spec.connects = spec.lengths = {a, b};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
        return Part(spec);
    }

    std::optional<SavedMarks> Saved()
    {
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return std::nullopt;
        SavedMarks saved;
        if (auto table = host::OpenForRead<host::BlockTable>(read->db.BlockTableId()))
            for (const host::ObjectId id : table->Records())
                if (auto record = host::OpenForRead<host::BlockRecord>(id);
                    record && record->Name().starts_with(L"KXBREAK"))
                    ++saved.breakBlocks;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                saved.byHandle[host::ToUtf8(id.GetHandle().ToText())] =
                    On(Lines(id), KXHIDEMARK_LAYER.c_str());
        return saved;
    }
    std::string HandleOf(host::ObjectId id) { return host::ToUtf8(id.GetHandle().ToText()); }

    host::ObjectId first, second, duct;
};

TEST_F(BreakMarkScriptTest, TypingHPlacesHMarksOnEveryPickedSingleLinePiece)
{
    const auto run = Run("KX_BREAK_MARKS\nH\n400,0\n600,500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->breakBlocks, 2);
    for (const auto& [piece, x] : {std::pair{first, 400.0}, std::pair{second, 600.0}}) {
        const std::vector<HideMember>& marks = saved->byHandle.at(HandleOf(piece));
        // "H": two lines standing across the piece at the picked point (in block coordinates,
        // each block sits at its piece's start).
        ASSERT_EQ(marks.size(), 2u) << x;
        for (const HideMember& m : marks) {
            EXPECT_NEAR(m.start.x, x, 1e-6);
            EXPECT_NEAR(m.end.x, x, 1e-6);
        }
    }
    EXPECT_TRUE(saved->byHandle.at(HandleOf(duct)).empty());
}

TEST_F(BreakMarkScriptTest, ADoubleLineMarkGoesBetweenTwoPointsAndEnterAtTheThirdPlacesOneOnly)
{
    // The same point twice asks for the first point again.
    const auto run = Run("KX_BREAK_MARKD\n500,1900\n500,1900\n500,1900\n500,2100\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->breakBlocks, 1);
    const std::vector<HideMember>& marks = saved->byHandle.at(HandleOf(duct));
    ASSERT_EQ(marks.size(), 5u) << "one \"D\" mark";
    int onSides = 0;
    for (const HideMember& m : marks)
        for (const host::Point3d& p : {m.start, m.end})
            if (std::fabs(p.x - 500) < 1e-6 && std::fabs(std::fabs(p.y) - 100) < 1e-6)
                ++onSides;
    EXPECT_EQ(onSides, 2) << "the zigzag runs from side to side";
    EXPECT_TRUE(saved->byHandle.at(HandleOf(first)).empty());
}

TEST_F(BreakMarkScriptTest, KeywordMSwitchesBetweenTheDoubleAndTheSingleLineMode)
{
    // Double-line mode first; "M" gives the single-line mode ("S" for mark type 0) and "M" again
    // the double-line mode, where two points across the duct place a "D" mark.
    const auto run =
        Run("KX_BREAK_MARK\nM\n400,0\nM\n500,1900\n500,2100\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->breakBlocks, 2);
    EXPECT_EQ(saved->byHandle.at(HandleOf(first)).size(), 4u) << "an \"S\" mark";
    EXPECT_EQ(saved->byHandle.at(HandleOf(duct)).size(), 5u) << "a \"D\" mark";
}

TEST_F(BreakMarkScriptTest, AMarkOnASingleLinePieceReplacesTheOlderMarkItCovers)
{
    // Mark type 0: the "S" symbol of four lines, twice at 400 and once at 800.
    const auto run = Run("KX_BREAK_MARKCOM\n400,0\n400,0\n800,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->breakBlocks, 3);
    const std::vector<HideMember>& marks = saved->byHandle.at(HandleOf(first));
    ASSERT_EQ(marks.size(), 8u) << "the mark at 400 once, the one at 800 kept";
    int near400 = 0, near800 = 0;
    for (const HideMember& m : marks) {
        const double middle = (m.start.x + m.end.x) / 2;
        near400 += std::fabs(middle - 400) < 100;
        near800 += std::fabs(middle - 800) < 100;
    }
    EXPECT_EQ(near400, 4);
    EXPECT_EQ(near800, 4);
}

TEST_F(BreakMarkScriptTest, AMarkOnADoubleLinePieceLeavesOlderMarksInPlace)
{
    const auto run = Run(
        "KX_BREAK_MARKCOM\n500,1900\n500,2100\n\n500,1900\n500,2100\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->breakBlocks, 2);
    EXPECT_EQ(saved->byHandle.at(HandleOf(duct)).size(), 10u);
}

}  // namespace
}  // namespace tarvo::testing
