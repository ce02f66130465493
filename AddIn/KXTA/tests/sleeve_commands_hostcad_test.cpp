// The hand-placed sleeve commands through the real load: hostcad with Tarvo.arx and KXTA.arx on
// a copy of the sample data opens a plan with a beam of two beam lines and its girder symbol (or
// the make-sleeve sample plan), runs the spacing check, the auto-correction, the sleeve-tag
// command or the sleeve-creation dialog with the make-sleeve command, and saves a copy, which is
// read back here.
#include "AddIn/KXTA/tests/ta_fixture_drawing.h"
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/base/text_file.h"
#include "host/db/entities/attribute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

namespace fs = std::filesystem;

constexpr double kHostcadPi = std::numbers::pi;

// Holds copies of the values, so it stays usable after the drawing that InsertsOn reads has been
// closed.
struct SavedInsert {
    std::wstring block;
    host::Point3d at;
    double rotation = 0;
    host::StringList attr;
    std::wstring text;  // the single text of its block, if any
    double textHeight = 0;
    // The tests match sleeves by handle, because a sleeve keeps its handle in the saved copy while
    // its position may change.
    std::string handle;
};

class KxtaSleeveCommandsHostcadTest : public kxta_test::TaHostcadFixture {
protected:
    // A beam along x from 0 to 6000 between beam lines at y 0 and y 300, with its girder symbol.
    void BeamPlan(kxta_test::FixtureDrawing& plan)
    {
        // The handles go into the command scripts as {L1} and {L2}. Each call overwrites them, so
        // they belong to the plan built last.
        m_line1 = Handle(plan.Append(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{6000, 0, 0}),
            L"B32"));
        m_line2 = Handle(plan.Append(
            std::make_unique<host::Line>(host::Point3d{0, 300, 0}, host::Point3d{6000, 300, 0}),
            L"B32"));
        // The inner scope releases the block table, opened for write, before the reference to the
        // new block is appended.
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(plan.Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"B_SYMBOL1"));
        }
        // The symbol stands at the middle of the beam: half of 6000 along it and half of the 300
        // between the lines.
        const host::ObjectId symbol = plan.Append(
            std::make_unique<host::BlockReference>(host::Point3d{3000, 150, 0}, block), L"0");
        auto reference = host::OpenForWrite<host::BlockReference>(symbol);
        for (const auto& [tag, text] :
             {std::pair{L"B_LEVEL2", L"%%P0"}, std::pair{L"B_SIZE2", L"300x700"},
              std::pair{L"FLOORHEIGHT", L"4000"}}) {
            auto attribute = std::make_unique<host::Attribute>();
            (void)attribute->SetTag(tag);
            (void)attribute->SetTextString(text);
            EXPECT_TRUE(reference->AppendAttribute(std::move(attribute)));
        }
    }
    // A sleeve as the sleeve commands leave it, with its size, type, level and route symbol.
    std::string AddSleeve(kxta_test::FixtureDrawing& plan, host::Point3d at, const wchar_t* size,
                          int type = 1, const wchar_t* level = L"2800", const wchar_t* s011 = L"")
    {
        // The one diagonal line gives the block an extent of 100 by 300 whatever size is passed. A
        // different size is visible in the S120 item alone.
        std::vector<std::unique_ptr<host::Entity>> outline;
        outline.push_back(
            std::make_unique<host::Line>(host::Point3d{-50, -150, 0}, host::Point3d{50, 150, 0}));
        return Handle(plan.AnonymousInsert(
            std::move(outline), at, L"_KX_Sleeve",
            {std::wstring(L"S120|") + size + L"|6|1|99|1", L"SLV1|P|4|1|99|1",
             L"SLV2|" + std::to_wstring(type) + L"|2|1|99|1", L"SLV3|300|6|1|99|1",
             L"SLV4|0|6|1|99|1", std::wstring(L"S401|") + level + L"|6|1|99|1",
             std::wstring(L"S011|") + s011 + L"|4|1|99|1"}));
    }
    // An arrow mark of an earlier run.
    void AddArrow(kxta_test::FixtureDrawing& plan, host::Point3d at)
    {
        // The layer is what marks this as an arrow. Its block is anonymous, unlike the blocks
        // named ARR that the spacing check makes for its own arrows.
        std::vector<std::unique_ptr<host::Entity>> arrow;
        arrow.push_back(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{200, 0, 0}));
        (void)plan.AnonymousInsert(std::move(arrow), at, L"_KX_SLEEVECHECK");
    }
    // The frame at the drawing scale 1:scale.
    void AddFrame(kxta_test::FixtureDrawing& plan, const wchar_t* scale)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(plan.Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        const host::ObjectId frame = plan.Append(
            std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block), L"0");
        // The scale travels as the first extended-data string of the frame, so "50" stands for
        // 1:50. The tag test depends on it for its text height.
        EXPECT_EQ(hostutil::WriteXDataStrings(frame, L"KX_WAKU", {scale, L"A1"}),
                  hostutil::XDataWrite::Written);
    }
    static std::string Handle(host::ObjectId id) { return host::ToUtf8(id.GetHandle().ToText()); }

    std::vector<SavedInsert> InsertsOn(const char* saved, const std::wstring& layer)
    {
        // Reads a saved drawing back and gathers the block references of its model space that lie
        // on one layer. An unreadable file is reported as a failure and yields an empty list, so a
        // test that expects no inserts cannot pass by accident.
        std::vector<SavedInsert> found;
        auto read = host::dxf::Read(Root() / saved);
        EXPECT_TRUE(read) << saved;
        if (!read)
            return found;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            // Entities of another kind open as null here and are skipped together with the
            // references on other layers.
            if (!reference || reference->Layer() != layer)
                continue;
            SavedInsert insert;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            insert.block = block->Name();
            insert.at = reference->Position();
            insert.rotation = reference->RotationRad();
            insert.handle = Handle(id);
            // Looks for the text in the block definition, not in the reference. With several texts
            // the last one would win; with none the text stays empty and the height 0.
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member)) {
                    insert.text = text->TextString();
                    insert.textHeight = text->Height();
                }
            (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", insert.attr);
            found.push_back(insert);
        }
        return found;
    }
    int BlocksNamed(const char* saved, const std::wstring& prefix)
    {
        // Counts block definitions by the start of their name, whether or not anything still
        // inserts them. An unreadable file gives -1, which no expected count can equal.
        auto read = host::dxf::Read(Root() / saved);
        if (!read)
            return -1;
        auto table = host::OpenForRead<host::BlockTable>(read->db.BlockTableId());
        int count = 0;
        for (const host::ObjectId id : table->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id))
                count += block->Name().rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
    // The main settings file of the copy, with one key set.
    void SetMainSetting(const std::wstring& key, const std::wstring& value)
    {
        // Replaces the value in place, from the first "key=" up to the end of that line, and
        // leaves all other lines as they are. The key must already be in the file.
        const fs::path main = Root() / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::wstring text = host::ReadTextFile(main)->text;
        const std::size_t at = text.find(key + L"=");
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // with the old setting but is reported as failed.
        ASSERT_NE(at, std::wstring::npos);
        text.replace(at, text.find(L"\r\n", at) - at, key + L"=" + value);
        // The file is written in code page 932, which can hold the Japanese values the tests set.
        ASSERT_EQ(host::WriteTextFile(main, text, host::TextEncoding::Cp932), host::Status::Ok);
    }
    fs::path TaSettings() const
    {
        return Root() / "data" / "System" / host::ToPath(L"干渉チェック") /
               host::ToPath(L"干渉チェック.ini");
    }
    // Puts entity handles in place of the names in a script, at every place they occur. The search
    // starts from the front after each replacement, so a handle must not contain the name it
    // replaces, or the loop would not end.
    std::string Fill(std::string script, const std::map<std::string, std::string>& names)
    {
        for (const auto& [name, handle] : names)
            for (std::size_t at = script.find(name); at != std::string::npos;
                 at = script.find(name))
                script.replace(at, name.size(), handle);
        return script;
    }
    std::string m_line1, m_line2;
};

// Each case builds a new plan, runs the check and compares the arrows as pairs of position and
// rotation. Rotation 0 points toward larger x and pi toward smaller x, so two sleeves too close to
// each other get arrows that face each other.
TEST_F(KxtaSleeveCommandsHostcadTest, TheSpacingCheckMarksTooCloseSleevesWithArrows)
{
    using Arrows = std::vector<std::pair<double, double>>;
    // Rounded to three decimals like the rotations read back below, so that the pairs can be
    // compared exactly.
    const double pi = std::round(kHostcadPi * 1000) / 1000;
    struct Case {
        const char* what;
        std::vector<double> sleeves;  // x of sleeves of 100 on the beam's centre line
        bool oldArrow;                // an arrow of an earlier run inside the beam
        Arrows arrows;
        // The message box that reports no narrow spacing needs an answer of its own, so this flag
        // also adds a second "@msgbox ok" to the script.
        bool noneMessage;
    };
    // Sleeves of 100 need 300 between their centres. A gap of 299.999995 still passes, so the
    // check has a small tolerance, while 299.9 is marked. The beam's end counts as a neighbour: a
    // sleeve at 120 gets one arrow, pointing back to x 0.
    const Case cases[] = {
        {"299.999995 apart pass", {1000, 1299.999995}, false, {}, true},
        {"299.9 apart: both ways", {1000, 1299.9}, false, {{1000, 0}, {1299.9, pi}}, false},
        {"the middle one too close to both",
         {1000, 1200, 1400},
         false,
         {{1000, 0}, {1200, 0}, {1200, pi}, {1400, pi}},
         false},
        {"120 from the beam's end: toward the end, the end unmarked",
         {120},
         false,
         {{120, pi}},
         false},
        {"no sleeves: the old arrow goes, none is drawn", {}, true, {}, true},
        {"far apart: the old arrow goes", {1000, 3000}, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxta_test::FixtureDrawing plan;
        BeamPlan(plan);
        for (double x : c.sleeves)
            (void)AddSleeve(plan, {x, 150, 0}, L"100");
        if (c.oldArrow)
            AddArrow(plan, {2000, 150, 0});
        // The beam covers y 0 to 300, so an arrow at y 900 must survive each run. It is the one
        // extra arrow counted at the end.
        AddArrow(plan, {2000, 900, 0});  // outside the beam: kept
        plan.Write(Root() / "plan.dxf");
        // The blank line is an Enter given to the command, and the first "@msgbox ok" agrees to
        // its question.
        const auto run =
            Run("@open \"plan.dxf\"\nKX_TA_SLEEVECHKCOM\n\n@msgbox ok\n" +
                std::string(c.noneMessage ? "@msgbox ok\n" : "") + "@save copy \"checked.dxf\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("スリーブ間隔チェックをします。宜しいですか？"), std::string::npos);
        EXPECT_EQ(
            run.out.find("最小スリーブ間隔より狭いスリーブは存在しません") != std::string::npos,
            c.noneMessage)
            << run.out;
        std::vector<SavedInsert> arrows = InsertsOn("checked.dxf", L"_KX_SLEEVECHECK");
        Arrows inside;
        // Splits the arrows at y 500, between those on the beam at y 150 and the kept one at y
        // 900.
        for (const SavedInsert& a : arrows)
            if (a.at.y < 500) {
                // Rounding removes the small differences left by writing and reading the file,
                // since the lists are compared for equality.
                inside.emplace_back(std::round(a.at.x * 1000) / 1000,
                                    std::round(a.rotation * 1000) / 1000);
                EXPECT_EQ(a.block.rfind(L"ARR", 0), 0u) << host::ToUtf8(a.block);
            }
        // The order in the drawing is not relied on. Pairs sort by x and then by rotation, which
        // is how the expected lists are written: at 1200 the 0 comes before pi.
        std::sort(inside.begin(), inside.end());
        EXPECT_EQ(inside, c.arrows);
        EXPECT_EQ(arrows.size() - inside.size(), 1u) << "the arrow outside the beam stays";
    }
}

// The sleeves are 200 apart, so each run draws two arrows. The second run erases the first two
// inserts but not their definitions, which leaves 2 arrows and 2 + 2 = 4 ARR blocks.
TEST_F(KxtaSleeveCommandsHostcadTest, ARerunReplacesTheArrowsButKeepsTheirBlocks)
{
    kxta_test::FixtureDrawing plan;
    BeamPlan(plan);
    (void)AddSleeve(plan, {1000, 150, 0}, L"100");
    (void)AddSleeve(plan, {1200, 150, 0}, L"100");
    plan.Write(Root() / "plan.dxf");
    // Both runs happen in one session, and a copy is saved before and after the single U, so the
    // two states can be compared.
    const auto run = Run(
        "@open \"plan.dxf\"\nKX_TA_SLEEVECHKCOM\n\n@msgbox ok\nKX_TA_SLEEVECHKCOM\n\n@msgbox ok\n"
        "@save copy \"twice.dxf\"\nU\n@save copy \"undone.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(InsertsOn("twice.dxf", L"_KX_SLEEVECHECK").size(), 2u);
    EXPECT_EQ(BlocksNamed("twice.dxf", L"ARR"), 4) << "each arrow of both runs has its block";
    EXPECT_EQ(InsertsOn("undone.dxf", L"_KX_SLEEVECHECK").size(), 2u)
        << "one undo takes back the second run only";
}

// The picked anchor stays where it is and the sleeves on both sides move away from it until the
// centres are 300 apart. Every case also starts with an old arrow on the beam, which must be gone
// afterwards.
TEST_F(KxtaSleeveCommandsHostcadTest, AutoCorrectionPushesSleevesAwayFromTheAnchor)
{
    struct Case {
        const char* what;
        std::vector<double> sleeves;
        // The index into sleeves of the one that is picked as the anchor.
        std::size_t anchor;
        std::vector<double> after;
        std::size_t arrows;
    };
    // With the anchor at 3000, the sleeve at 2800 lacks 100 and goes to 2700, and the one at 3100
    // lacks 200 and goes to 3300. In the chain, 3200 moves to 3300 first, and 3450 is then
    // measured from there and lands on 3600. In the last case 5850 moves to 6000, exactly the
    // beam's end, and gets an arrow.
    const Case cases[] = {
        {"far apart: nothing moves, the old mark goes",
         {1000, 2000, 3000},
         1,
         {1000, 2000, 3000},
         0},
        {"anchor in the middle: each neighbour by the missing distance",
         {2800, 3000, 3100},
         1,
         {2700, 3000, 3300},
         0},
        {"a chain push", {3000, 3200, 3450}, 0, {3000, 3300, 3600}, 0},
        {"pushed onto the far end: marked", {5700, 5850}, 0, {5700, 6000}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxta_test::FixtureDrawing plan;
        BeamPlan(plan);
        // Kept in the order of the sleeves, so that handles[i] belongs to after[i] whatever order
        // the saved file has.
        std::vector<std::string> handles;
        for (double x : c.sleeves)
            handles.push_back(AddSleeve(plan, {x, 150, 0}, L"100"));
        AddArrow(plan, {4000, 150, 0});
        // A plain line off the beam. It is picked where the anchor is asked for and must bring up
        // the message that it is no sleeve.
        const std::string stray = Handle(plan.Append(
            std::make_unique<host::Line>(host::Point3d{0, 900, 0}, host::Point3d{10, 900, 0}),
            L"0"));
        plan.Write(Root() / "plan.dxf");
        // The beam as one of its lines: its second line is asked for. A pick of no sleeve is
        // refused before the anchor.
        const auto run = Run(Fill(
            "@open \"plan.dxf\"\nKX_TA_ATMOVESLEEVECOM\n@pick {L1}\n"
            "@pick {L2}\n@pick {X}\n@pick {A}\n@msgbox ok\n"
            "@save copy \"moved.dxf\"\n",
            {{"{L1}", m_line1}, {"{L2}", m_line2}, {"{X}", stray}, {"{A}", handles[c.anchor]}}));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("梁図形を指示："), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("2本目の梁線分を指示："), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("指示図形はスリーブ図形ではありません"), std::string::npos);
        EXPECT_NE(run.out.find("スリーブ位置自動補正をします。宜しいですか？"), std::string::npos);
        // A sleeve missing from the saved copy would read as 0 here and fail the comparison below.
        std::map<std::string, double> at;
        for (const SavedInsert& s : InsertsOn("moved.dxf", L"_KX_Sleeve"))
            at[s.handle] = s.at.x;
        for (std::size_t i = 0; i < handles.size(); ++i)
            EXPECT_NEAR(at[handles[i]], c.after[i], 1e-6) << "sleeve " << i;
        EXPECT_EQ(InsertsOn("moved.dxf", L"_KX_SLEEVECHECK").size(), c.arrows);
    }
}

// The sleeves are only 100 apart, so an agreed correction would push 3100 to 3300. Finding both at
// their old x shows that nothing moves before the question is answered.
TEST_F(KxtaSleeveCommandsHostcadTest, CancellingTheQuestionMovesNothing)
{
    kxta_test::FixtureDrawing plan;
    BeamPlan(plan);
    const std::string anchor = AddSleeve(plan, {3000, 150, 0}, L"100");
    (void)AddSleeve(plan, {3100, 150, 0}, L"100");
    plan.Write(Root() / "plan.dxf");
    const auto run =
        Run(Fill("@open \"plan.dxf\"\nKX_TA_ATMOVESLEEVECOM\n@pick {L1}\n"
                 "@pick {L2}\n@pick {A}\n@msgbox cancel\n@save copy \"kept.dxf\"\n",
                 {{"{L1}", m_line1}, {"{L2}", m_line2}, {"{A}", anchor}}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<double> xs;
    for (const SavedInsert& s : InsertsOn("kept.dxf", L"_KX_Sleeve"))
        xs.push_back(s.at.x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{3000, 3100}));
}

// The command keeps asking for sleeves until Esc. The script makes one wrong pick and then two
// good ones, and Esc must end the loop without taking back the tags already placed.
TEST_F(KxtaSleeveCommandsHostcadTest, TheTagCommandTagsPickedSleevesUntilEscape)
{
    struct Case {
        const char* what;
        const wchar_t* size;
        int type;
        const wchar_t* level;
        const wchar_t* s011;
        // Written to the settings as text: "1" adds the height to the tag and "0" leaves it out.
        const char* elevation;  // スリーブタグ取付け高さ
        std::wstring text;
    };
    // The text is the size followed by the usage symbol P, then a hyphen and the route symbol if
    // S011 has one. The level 2450.6 appears rounded as 2451; in the first case the level 2800
    // does not appear at all.
    const Case cases[] = {
        {"round, no route symbol, no elevation", L"100", 1, L"2800", L"", "0", L"100P"},
        {"rectangular with elevation: no decimals", L"300x200", 2, L"2450.6", L"SA", "1",
         L"300x200P-SA  下ﾊﾞ2451"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxta_test::FixtureDrawing plan;
        // The frame sets the scale from which the text height follows: 2.0 x 50 = 100 in drawing
        // units.
        AddFrame(plan, L"50");
        const std::string sleeve =
            AddSleeve(plan, {1000, 1000, 0}, c.size, c.type, c.level, c.s011);
        const std::string other = AddSleeve(plan, {3000, 1000, 0}, L"150");
        const std::string line = Handle(plan.Append(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}), L"0"));
        plan.Write(Root() / "plan.dxf");
        // Both settings have to be in the file before Run, since the tag command works from them.
        ASSERT_TRUE(
            host::WriteProfileString(TaSettings(), L"Custom", L"スリーブタグ文字サイズ", L"2.0"));
        ASSERT_TRUE(host::WriteProfileString(TaSettings(), L"Custom", L"スリーブタグ取付け高さ",
                                             host::FromUtf8(c.elevation)));
        // The line {X} is refused and the sleeve is asked for again. Each accepted sleeve is
        // followed by the point its tag is dragged to.
        const auto run =
            Run(Fill("@open \"plan.dxf\"\nKX_TA_TAGCOM\n@pick {X}\n@pick {S}\n"
                     "1200,1500\n@pick {O}\n3200,1500\n@esc\n@save copy \"tags.dxf\"\n",
                     {{"{X}", line}, {"{S}", sleeve}, {"{O}", other}}));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("指示図形はスリーブ図形ではありません"), std::string::npos)
            << run.out;
        const std::vector<SavedInsert> tags = InsertsOn("tags.dxf", L"_KX_SleeveTag");
        ASSERT_EQ(tags.size(), 2u) << "both tags stay after Esc";
        // Takes the tag with the smaller x as the first one, since the order in the file is not
        // relied on. The sleeves below are told apart in the same way.
        const SavedInsert& first = tags[0].at.x < tags[1].at.x ? tags[0] : tags[1];
        EXPECT_EQ(first.text, c.text) << host::ToUtf8(first.text);
        EXPECT_DOUBLE_EQ(first.textHeight, 100.0) << "2.0 at 1:50";
        EXPECT_NEAR(first.at.x, 1200, 1e-9) << "dragged to the point given";
        EXPECT_NEAR(first.at.y, 1500, 1e-9);
        const std::vector<SavedInsert> sleeves = InsertsOn("tags.dxf", L"_KX_Sleeve");
        const SavedInsert& tagged = sleeves[0].at.x < sleeves[1].at.x ? sleeves[0] : sleeves[1];
        EXPECT_EQ(first.attr, tagged.attr) << "the tag carries the sleeve's KX_ATTR";
    }
}

// Adds what the tests on the make-sleeve sample plan share: the handle of its frame and the sleeve
// points of a saved copy.
class KxtaMakeSleeveHostcadTest : public KxtaSleeveCommandsHostcadTest {
protected:
    // The drawing frame of the sample plan: a block reference that is no route piece.
    std::string FrameHandle()
    {
        // Reads the sample straight from disk, without running a command. The handle is valid in
        // the scripts because they open the same drawing.
        auto read = host::dxf::Read(Root() / "data" / "Drawings" / "make_sleeve.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return {};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                    block && block->Name() == L"KX_WAKU")
                    return Handle(id);
        // Reached only when no reference in the model space uses the frame's block. The test is
        // then marked as failed and goes on with an empty handle.
        ADD_FAILURE() << "no frame";
        return {};
    }
    // The sleeves of the saved copy, by plan point.
    std::vector<std::pair<double, double>> SleevesIn(const char* saved)
    {
        // The points are rounded to three decimals and sorted, so that a test can compare the
        // whole list for equality without relying on the drawing's order.
        std::vector<std::pair<double, double>> found;
        for (const SavedInsert& s : InsertsOn(saved, L"_KX_Sleeve"))
            found.emplace_back(std::round(s.at.x * 1000) / 1000, std::round(s.at.y * 1000) / 1000);
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(KxtaMakeSleeveHostcadTest, SleevesFromAReferenceLineOrAPickedRoute)
{
    using Points = std::vector<std::pair<double, double>>;
    // The sample plan: beam lines y 2850 and y 3150 from x 400 to 2800, a pipe inside the beam
    // along x, a pipe across it at x 2500 and the grid line at x 1000.
    constexpr const char* kBeam = "@ui #9 236 click\n2200,2850\n2200,3150\n";
    struct Case {
        const char* what;
        // Starts with the pick of the reference line or route, as the beam lines are already
        // chosen by then. It has to end the command itself with "@esc".
        std::string script;  // after the beam
        Points sleeves;
        const char* said;     // a text the command line must show ("" none)
        const char* notSaid;  // one it must not show
    };
    // The beam's centre line is at (2850 + 3150) / 2 = 3000, the y of every expected sleeve.
    // Picking (1000, 3400) hits the grid line; 500 toward x 2700 gives 1500. The empty line then
    // keeps the offered 500, now measured from the last sleeve, which gives 2000. A side point at
    // x -3000 turns the same 500 into 1000 - 500 = 500.
    const Case cases[] = {
        {"distance 0: the middle of the crossings, no side asked",
         "1000,3400\n0\n@esc\n",
         {{1000, 3000}},
         "",
         "作図方向を指示"},
        {"500 toward the far end, then Enter: 500 further",
         "1000,3400\n500\n2700,3000\n\n2700,3000\n@esc\n",
         {{1500, 3000}, {2000, 3000}},
         "基準線からスリーブ中心までの距離を入力<500.0>",
         ""},
        {"500 the other way", "1000,3400\n500\n-3000,3000\n@esc\n", {{500, 3000}}, "", ""},
        {"a pipe across the beam: at its crossings",
         "2500,2700\n\n@esc\n",
         {{2500, 3000}},
         "変更がなければﾘﾀｰﾝ指示",
         ""},
        {"a pipe along one edge: at the piece's middle",
         "2650,3000\n\n@esc\n",
         {{1600, 3000}},
         "",
         ""},
        {"a miss is asked again, nothing of the last cycle is reused",
         "2500,2700\n\n9000,9000\n@esc\n",
         {{2500, 3000}},
         "",
         ""},
        {"a block that is no route piece is asked again",
         "@pick {F}\n2500,2700\n\n@esc\n",
         {{2500, 3000}},
         "",
         ""},
    };
    // The handle is the same in every case, so the sample is read once before the loop.
    const std::string frame = FrameHandle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the sample afresh. The click in the dialog starts the picking, the two
        // points choose the beam lines, and the rest of the script follows.
        const auto run =
            Run("@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_SLEEVEIN\n" + std::string(kBeam) +
                Fill(c.script, {{"{F}", frame}}) + "@save copy \"made.dxf\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(SleevesIn("made.dxf"), c.sleeves) << run.out;
        // The command places one tag for each sleeve, so the two counts must agree.
        EXPECT_EQ(InsertsOn("made.dxf", L"_KX_SleeveTag").size(), c.sleeves.size());
        // An empty string means that there is nothing to look for; searching for it would succeed
        // on any output.
        if (*c.said)
            EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        if (*c.notSaid)
            EXPECT_EQ(run.out.find(c.notSaid), std::string::npos) << run.out;
    }
}

// Fills in the dialog before its button starts the picking, then follows each value into the
// sleeve's attributes and into the text of its tag.
TEST_F(KxtaMakeSleeveHostcadTest, TheSleeveTakesTheDialogsValues)
{
    // The fields are set in this order: usage M, sizes 400 and 250, route symbol EA and height
    // 3100. The sleeve itself is placed as in the case of distance 0, on the grid line at x 1000.
    const auto run = Run(
        "@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_SLEEVEIN\n@ui #9 213 select \"M\"\n"
        "@ui #9 220 click\n@ui #9 215 set \"400\"\n@ui #9 216 set \"250\"\n@ui #9 214 set \"EA\"\n"
        "@ui #9 217 set \"3100\"\n@picture #9 dialog.png fit\n@ui #9 236 click\n2200,2850\n"
        "2200,3150\n1000,3400\n0\n@esc\n@save copy \"made.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Root() / "dialog.png"));
    const std::vector<SavedInsert> sleeves = InsertsOn("made.dxf", L"_KX_Sleeve");
    ASSERT_EQ(sleeves.size(), 1u);
    const host::StringList& attr = sleeves[0].attr;
    // Compares the start of an item only. The closing bar in each argument makes the value match
    // as a whole, so SLV2|2| does not accept a value of 21.
    auto has = [&](const wchar_t* item) {
        return std::find_if(attr.begin(), attr.end(), [&](const std::wstring& a) {
                   return a.rfind(item, 0) == 0;
               }) != attr.end();
    };
    EXPECT_TRUE(has(L"S120|400x250|")) << "rectangular: both sizes";
    EXPECT_TRUE(has(L"SLV1|M|"));
    EXPECT_TRUE(has(L"SLV2|2|")) << "a rectangular sleeve of the make-sleeve command";
    EXPECT_TRUE(has(L"S011|EA|"));
    // The tag must agree with the sleeve's items: 400x250, then M, then EA. Its height is 3100 -
    // 125 = 2975.
    const std::vector<SavedInsert> tags = InsertsOn("made.dxf", L"_KX_SleeveTag");
    ASSERT_EQ(tags.size(), 1u);
    // The typed height is taken as the rectangular sleeve's centre: its underside lies half the
    // second size below it.
    EXPECT_EQ(tags[0].text, host::Format(L"400x250M-EA  下ﾊﾞ%.0f", 3100.0 - 250.0 / 2.0))
        << host::ToUtf8(tags[0].text);
}

// The second pick at (1000, 3400) hits the grid line, which runs along y while the first line runs
// along x.
TEST_F(KxtaMakeSleeveHostcadTest, BeamLinesThatAreNotParallelDrawNothing)
{
    const auto run =
        Run("@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_SLEEVEIN\n@ui #9 236 click\n2200,2850\n"
            "1000,3400\n@save copy \"made.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("選択された線分は並行ではありません"), std::string::npos) << run.out;
    // The command must stop at the message. If it went on, it would ask for the reference line or
    // route next.
    EXPECT_EQ(run.out.find("基準線又は経路を指示"), std::string::npos) << run.out;
    EXPECT_TRUE(SleevesIn("made.dxf").empty());
}

// One setting changes how the beam is asked for. The prompts are then those of the auto-correction
// command, the beam figure first and its second line after it, in place of the prompt for a first
// beam line.
TEST_F(KxtaMakeSleeveHostcadTest, TheCustomerVariantTakesItsBeamPick)
{
    // The setting is changed in the copy of the data, before Run starts the program that uses it.
    SetMainSetting(L"CUSTOMNAME", L"オルムンド");
    const auto run =
        Run("@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_SLEEVEIN\n@ui #9 236 click\n2200,2850\n"
            "2200,3150\n1000,3400\n0\n@esc\n@save copy \"made.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("梁図形を指示："), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2本目の梁線分を指示："), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("1本目の梁線分を指示"), std::string::npos) << run.out;
    // Only the prompts differ: the same picks give the same sleeve as the case of distance 0
    // above.
    EXPECT_EQ(SleevesIn("made.dxf"), (std::vector<std::pair<double, double>>{{1000, 3000}}));
}

TEST_F(KxtaMakeSleeveHostcadTest, WithoutTheDialogTheCommandSaysSoAndDrawsNothing)
{
    // Calls the make-sleeve command directly. The other tests start it from the dialog that
    // KX_TA_SLEEVEIN opens, so here there is no dialog to take values from.
    const auto run =
        Run("@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_MAKESLEEVECOM\n"
            "@save copy \"made.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("スリーブ作成ダイアログがありません"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("梁線分を指示"), std::string::npos) << run.out;
    EXPECT_TRUE(SleevesIn("made.dxf").empty());
}

// The dialog is cancelled while the command waits for its second beam line. The cancel has to end
// both, store the tag options and leave the command line free for the next command.
TEST_F(KxtaMakeSleeveHostcadTest, EscapeInTheDialogWritesTheTagOptionsAndCancelsTheCommand)
{
    // The sample KxConfig.ini without its section "KXTA": the dialog starts ticked with "2.0".
    const fs::path config = Root() / "data" / "System" / "KxConfig.ini";
    // Passing no key removes the whole section. The values found at the end can therefore only
    // have been written during this run.
    ASSERT_TRUE(host::WriteProfileString(config, L"KXTA", std::nullopt, std::nullopt));
    // CIRCLE follows directly on the cancel. If the make-sleeve command were still waiting, it
    // would receive this input instead.
    const auto run =
        Run("@open \"data/Drawings/make_sleeve.dxf\"\nKX_TA_SLEEVEIN\n@ui #9 236 click\n2200,2850\n"
            "@ui #9 close cancel\nCIRCLE\n0,0\n10\n@save copy \"made.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t cancelled = run.out.find("*Cancel*");
    EXPECT_NE(cancelled, std::string::npos) << run.out;
    // The search starts at the cancel message, so the circle's prompt counts only if it comes
    // after it. Without a cancel message the start is npos and this check fails as well.
    EXPECT_NE(run.out.find("Circle centre", cancelled), std::string::npos)
        << "the next command runs\n"
        << run.out;
    // The default is an empty string, so a key that was not written cannot pass for the expected
    // value.
    EXPECT_EQ(host::ReadProfileString(config, L"KXTA", L"WRITE_ELEVATION", L""), L"1");
    EXPECT_EQ(host::ReadProfileString(config, L"KXTA", L"TEXT_HEIGHT", L""), L"2.0");
    EXPECT_TRUE(SleevesIn("made.dxf").empty());
}

// A beam of two beam lines in an attached drawing, moved by the reference: the lines picked
// through the reference are taken in the drawing's coordinates.
TEST_F(KxtaSleeveCommandsHostcadTest, BeamLinesInAnAttachedDrawingAreTakenWhereTheyShow)
{
    {
        // The beam goes into a drawing of its own with the coordinates of BeamPlan, x 0 to 6000
        // and y 0 to 300.
        kxta_test::FixtureDrawing beams;
        BeamPlan(beams);
        beams.Write(Root() / "beams.dxf");
    }
    kxta_test::FixtureDrawing plan;
    {
        // The block has no entities of its own. The flag and the path make it an external
        // reference whose content has to come from the beam drawing written above.
        auto record = std::make_unique<host::BlockRecord>(L"BEAMS");
        ASSERT_EQ(record->SetPathName(L"beams.dwg"), host::Status::Ok);
        ASSERT_EQ(record->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(plan.Db().BlockTableId());
            block = *table->Add(std::move(record));
        }
        (void)plan.Append(
            std::make_unique<host::BlockReference>(host::Point3d{10000, 5000, 0}, block), L"0");
    }
    // The reference moves the beam by (10000, 5000), so its lines show at y 5000 and 5300 with the
    // centre at 5150. The sleeves repeat the case 2800, 3000 and 3100 of the auto-correction test,
    // moved by the same 10000.
    std::vector<std::string> handles;
    for (double x : {12800.0, 13000.0, 13100.0})
        handles.push_back(AddSleeve(plan, {x, 5150, 0}, L"100"));
    plan.Write(Root() / "plan.dxf");
    // The beam lines are picked by points because they are not entities of the plan's own model
    // space. The anchor is, so it can be picked by its handle.
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_ATMOVESLEEVECOM\n14000,5000\n14000,5300\n@pick " +
            handles[1] + "\n@msgbox ok\n@save copy \"moved.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::map<std::string, double> at;
    for (const SavedInsert& s : InsertsOn("moved.dxf", L"_KX_Sleeve"))
        at[s.handle] = s.at.x;
    // The results are those of the unmoved case plus 10000: 2700, 3000 and 3300. They come out
    // only if the lines are carried over by the reference, since in their own coordinates they lie
    // far from these sleeves.
    EXPECT_NEAR(at[handles[0]], 12700, 1e-6) << run.out;
    EXPECT_NEAR(at[handles[1]], 13000, 1e-6);
    EXPECT_NEAR(at[handles[2]], 13300, 1e-6);
}

}  // namespace
