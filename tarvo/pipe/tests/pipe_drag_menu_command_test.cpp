// The drag menu of the running pipe drawing command, chosen as the user does: a route ended from
// the riser-end items (the riser symbol at the route end tied into the route through its
// fitting, its records, the bottom and top asked for or remembered, the drain-part mode of the
// customer variant, the floor cleanout and the real-size riser of the size row), and the
// right-angle switch the next drawing starts with.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_palette_fixture.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/commands/pipe_commands.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/riser_end.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/pipe/engine/route_texts.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The fixture copies two folders from this part of the source tree into each test's installation,
// so the tests draw with the real part data and must not write to it here.
const fs::path kRouteParts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品";
// The value PipeComn_GetPartKind answers for a riser symbol. The tests also meet kind 1, the route
// piece, and kind 6, the riser tee.
constexpr int kRiserSymbol = 7;
// These markers are compared as text in DrawWithRiser, so an answer spelled the same way becomes a
// key press and cannot be typed as text.
constexpr wchar_t kEnter[] = L"<enter>";
constexpr wchar_t kEsc[] = L"<esc>";

// A drawing of one line from the origin along x.
void WriteLineDrawing(const fs::path& path, double length)
{
    // The folder is created first because several tests write into folders that nothing else has
    // made, such as Drain and 立管.
    fs::create_directories(path.parent_path());
    auto db = host::Database::CreateDefault();
    {
        // The inner block closes the write handle on model space before the database is written
        // out.
        auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{length, 0, 0})));
    }
    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    ASSERT_TRUE(host::dxf::Write(db, path));
}

// The drain part the customer's table would give, of the height the test sets.
std::wstring gDrainHeight = L"2500";
// The lookup is a plain function pointer and cannot capture anything, so the case's height reaches
// it through gDrainHeight. The tests rely on 0 meaning that a part was found.
int FoundDrain(CPipeView*, DrainPartFound& found)
{
    found.name = L"DRN";
    found.folder = L"C:\\kx\\Drain\\DRN";
    found.height = gDrainHeight;
    found.pipeNumber = L"P-7";
    return 0;
}

// Runs the real command from queued input. Each draw registers it in the group KXTEST, runs it to
// its end and answers what model space gained. Routes, palette values and remembered heights stay
// from one draw to the next within a test, so the order of the draws can matter.
class PipeDragCommandTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        // The part folders and settings are put in place before the palette is opened further
        // down.
        fs::copy(kRouteParts / "配管部品", Installation() / "Parts" / "配管部品",
                 fs::copy_options::recursive);
        fs::copy(kRouteParts / "配管継手", Installation() / "Parts" / "配管継手",
                 fs::copy_options::recursive);
        UseRiserSettings("");
        PipeComn_InstallRouteDrawing();
        // View() dereferences the live palette, so the set-up has to stop here if the palette did
        // not open.
        ASSERT_EQ(ShowPipeViewOnce(), 1);
        (void)TakeSentCommands();
        // Every riser length expected below is measured from this route height: a bottom of -1200
        // gives -1200 - 2500 = -3700, a top of 4000 gives 4000 - 2500 = 1500.
        View().m_strHeight = L"2500";
        // Off is the state in which the riser's link record ends in |0|; the real-size test turns
        // it on and expects |1|.
        duct::controls::SetCheck(View().Item(pipe_ids::kSingleDoubleCheck), false);
    }
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The route ends, the drain lookup and the palette are reset before the base fixture is
        // torn down, so that a request or a found drain part does not reach the next test.
        pipe::ResetRouteEnds();
        pipe::SetDrainPartLookup(nullptr);
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    // The settings with the [ｵﾌﾟｼｮﾝ] lines, and STAND_LENGTH of KxConfig.ini (asked only when
    // both begin with ON).
    void UseRiserSettings(const std::string& options, const std::wstring& configStandLength = L"")
    {
        UseSettingsText(
            "区切り記号=|\n経路部品索引=C:\\kx\\Parts\\配管部品\n"
            "継手=C:\\kx\\Parts\\配管継手",
            options);
        // The global settings path has to name the file just written, since the engine reads its
        // options through it.
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        ASSERT_TRUE(host::WriteProfileString(SystemDir() / "KxConfig.ini", L"ｵﾌﾟｼｮﾝ",
                                             L"STAND_LENGTH", configStandLength));
        // Tests call this between draws. Without clearing the cache, a draw could still see the
        // option lines of the case before it.
        host::ClearFileCache();
    }
    // The route drawn through the points, the drag menu's item chosen (none for 0; a riser-end
    // item ends the drag as Esc does), then the answers typed at the prompts after it (kEnter, kEsc
    // or text). The parts the command added to model space are answered.
    host::ObjectIdList DrawWithRiser(const std::vector<std::wstring>& points, unsigned item,
                                     const std::vector<std::wstring>& answers = {})
    {
        // Earlier routes of the same test stay in the drawing, so the result is found by comparing
        // model space before and after the run.
        const host::ObjectIdList before = AllParts();
        const pipe::PipeCommandRoutine routine = pipe::PipeCommandHandler(L"KX_MAKE_PIPE");
        // EXPECT is used because gtest's ASSERT macros only compile in functions that return void.
        EXPECT_NE(routine, nullptr);
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The group is removed just before, so a test can draw repeatedly under the same command
        // name. The menu is passed by address and belongs to the fixture, which is why TearDown
        // removes the group too.
        EXPECT_EQ(host::CommandStack::Get().Add(L"KXTEST", L"KXTEST_MAKE_PIPE", L"", {}, routine,
                                                &commandMenu),
                  host::Status::Ok);
        // The whole dialogue is queued ahead, in the order points, menu choice, answers, because
        // the command takes its input while RunCommand is still running.
        for (const std::wstring& point : points)
            host::InputQueue::Get().Push(host::TypedText{point});
        // 0 stands for no menu choice, so it cannot be used as an item id here.
        if (item != 0)
            host::InputQueue::Get().Push(host::CommandMenuChoice{item, L""});
        for (const std::wstring& answer : answers) {
            if (answer == kEnter)
                host::InputQueue::Get().Push(host::EnterKey{});
            else if (answer == kEsc)
                host::InputQueue::Get().Push(host::EscapeKey{});
            else
                host::InputQueue::Get().Push(host::TypedText{answer});
        }
        (void)host::RunCommand(L"KXTEST_MAKE_PIPE");
        // Answers the command never asked for are dropped, or the next draw would take them as its
        // points.
        host::InputQueue::Get().Clear();
        // Work the command posted has to finish before model space is read again.
        host::PumpUntilIdle();
        host::ObjectIdList added;
        // The order of model space is kept, so front() of a filtered list is the first such part
        // in the drawing.
        for (const host::ObjectId id : AllParts())
            if (std::find(before.begin(), before.end(), id) == before.end())
                added.push_back(id);
        return added;
    }
    // Only valid between opening the palette in SetUp and resetting it in TearDown, as the pointer
    // is not checked.
    CPipeView& View() { return *pipe::LivePipePalette(); }
    host::ObjectIdList AllParts()
    {
        // Lists every entity of model space, including ones that are no parts; callers filter by
        // kind or by name.
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        return space->EntityIds();
    }
    static host::ObjectIdList OfKind(const host::ObjectIdList& parts, int kind)
    {
        host::ObjectIdList found;
        for (const host::ObjectId id : parts)
            if (PipeComn_GetPartKind(id) == kind)
                found.push_back(id);
        return found;
    }
    // Matches the start of the part name. The tests use RBS- for risers, RBRD for drain parts and
    // KK for cleanouts.
    static host::ObjectIdList Named(const host::ObjectIdList& parts, const std::wstring& prefix)
    {
        host::ObjectIdList found;
        for (const host::ObjectId id : parts)
            if (pipe::PartNameOfId(id).starts_with(prefix))
                found.push_back(id);
        return found;
    }
    // The riser lengths (S304) of the riser symbols among parts, in order.
    static std::multiset<std::wstring> RiserLengths(const host::ObjectIdList& parts)
    {
        // A multiset leaves the order of the parts out of the comparison but still counts two
        // risers of equal length as two.
        std::multiset<std::wstring> lengths;
        for (const host::ObjectId id : OfKind(parts, kRiserSymbol))
            lengths.insert(Attr(id, L"S304"));
        return lengths;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* name)
    {
        return pipe::PartAttribute(id, name);
    }
    static host::StringList Link(host::ObjectId id)
    {
        // The result of the read is dropped, so callers check the size of the list before they
        // touch an element.
        host::StringList link;
        (void)hostutil::ReadXDataStrings(id, L"KX_LINK", link);
        return link;
    }
    static std::string Describe(const host::ObjectIdList& parts)
    {
        std::string out;
        for (const host::ObjectId id : parts)
            out += host::ToUtf8(pipe::PartNameOfId(id)) + " kind " +
                   std::to_string(PipeComn_GetPartKind(id)) + " S304 " +
                   host::ToUtf8(Attr(id, L"S304")) + "; ";
        return out;
    }
    // The length of the line in the block of the part.
    static double DrawnLength(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        // Measures the line inside the block definition, not the placed reference, so a scale on
        // the reference does not show. The test drawings have different lengths, which makes the
        // length tell which file was inserted. -1 means no reference or no line.
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                return line->Start().DistanceTo(line->End());
        return -1;
    }
    static std::string Said() { return host::ToUtf8(host::Transcript::Get().Text()); }

    // The command stack is given the address of this object, so it has to live as long as the
    // registered command.
    CCmdsContextMenu commandMenu;
};

using PipeRiserEndTest = PipeDragCommandTest;

// Item 200 with STAND_LENGTH empty in both files: nothing is asked, and one riser goes down and
// one up from the route end.
TEST_F(PipeRiserEndTest, TheMiddleItemTiesARiserBothWaysIntoTheRoute)
{
    const host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, 200);
    EXPECT_EQ(Said().find("is not available yet"), std::string::npos) << Said();
    // Without questions the bottom and top are the remembered -1200 and 4000.
    EXPECT_EQ(RiserLengths(added), (std::multiset<std::wstring>{L"-3700", L"1500"}))
        << Describe(added);
    ASSERT_EQ(OfKind(added, 6).size(), 1u) << "the riser tee: " << Describe(added);
    const host::ObjectIdList pieces = OfKind(added, 1);
    ASSERT_EQ(pieces.size(), 1u) << Describe(added);
    // The group of the route piece is the reference: every added entity with a part kind above 0
    // has to be a member of it, the riser symbols and the tee included.
    const host::ObjectId group = RuleComn_getGroupID(pieces.front(), 1);
    ASSERT_FALSE(group.IsNull());
    auto members = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(members);
    for (const host::ObjectId id : added)
        if (PipeComn_GetPartKind(id) > 0)
            EXPECT_TRUE(members->Has(id)) << host::ToUtf8(pipe::PartNameOfId(id));
    // The riser the palette inserted stands at the route end with the palette's records.
    const host::ObjectIdList risers = Named(added, L"RBS-");
    ASSERT_FALSE(risers.empty()) << Describe(added);
    auto riser = host::OpenForRead<host::BlockReference>(risers.front());
    ASSERT_TRUE(riser);
    // The expected z is 0 although the route height is 2500: the height is carried by the
    // attributes and not by the insertion point.
    EXPECT_NEAR(riser->Position().DistanceTo({3000, 0, 0}), 0.0, 1e-6);
    const host::StringList link = Link(risers.front());
    ASSERT_EQ(link.size(), 1u);
    EXPECT_TRUE(link.front().ends_with(L"|0|")) << host::ToUtf8(link.front());
    // 1 is the value for the palette's default kind; the conduit test expects 4 in the same
    // attribute.
    EXPECT_EQ(Attr(risers.front(), L"$P02"), L"1");
    EXPECT_EQ(Attr(risers.front(), L"S120"), View().m_strSize);
    EXPECT_EQ(View().m_nRiserEndRequest, 0) << "the request ends with the route";
}

// The cases form one sequence, since each relies on what the earlier ones left remembered. Moving
// or removing a case changes what the later ones should expect.
TEST_F(PipeRiserEndTest, TheBottomAndTopAreAskedForAndRememberedEachByItsKind)
{
    // In order: each route's answers, and the riser lengths at the route height 2500.
    struct Case {
        const char* what;
        const char* option;
        const wchar_t* config;
        // One answer per prompt, the bottom first and then the top; empty where no prompt is
        // expected.
        std::vector<std::wstring> answers;
        std::multiset<std::wstring> lengths;
    };
    // Heights are turned into lengths from the route at 2500: 500 gives -2000 and 3500 gives 1000.
    // Typed lengths are used as they are, the lower one negated: 800 gives -800. The two kinds are
    // remembered apart, so after 800 and 900 were typed, a cancelled height prompt still gives
    // -2000 and 1000.
    const Case cases[] = {
        {"Enter gives -1200 and 4000",
         "STAND_LENGTH=ON,H",
         L"ON,H",
         {kEnter, kEnter},
         {L"-3700", L"1500"}},
        {"a cancelled prompt before any height takes -1200, not 1200 above the route",
         "STAND_LENGTH=ON,H",
         L"ON,H",
         {kEsc, kEsc},
         {L"-3700", L"1500"}},
        {"typed heights", "STAND_LENGTH=ON,H", L"ON,H", {L"500", L"3500"}, {L"-2000", L"1000"}},
        {"typed lengths", "STAND_LENGTH=ON", L"ON", {L"800", L"900"}, {L"-800", L"900"}},
        {"cancelled in length mode: the remembered lengths",
         "STAND_LENGTH=ON",
         L"ON",
         {kEsc, kEsc},
         {L"-800", L"900"}},
        {"cancelled in height mode: the remembered heights",
         "STAND_LENGTH=ON,H",
         L"ON,H",
         {kEsc, kEsc},
         {L"-2000", L"1000"}},
        {"without questions the remembered heights",
         "STAND_LENGTH=OFF",
         L"ON,H",
         {},
         {L"-2000", L"1000"}},
        {"KxConfig.ini off asks nothing", "STAND_LENGTH=ON,H", L"OFF", {}, {L"-2000", L"1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are written again for each case, while the palette and its remembered
        // values are left alone.
        UseRiserSettings(c.option, c.config);
        const host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, 200, c.answers);
        EXPECT_EQ(RiserLengths(added), c.lengths) << Describe(added);
    }
    // The transcript holds the text of all the cases, so the prompts of both modes can be looked
    // for once after the loop.
    EXPECT_NE(Said().find("下高さ[Enter:高さ-1200]"), std::string::npos) << Said();
    EXPECT_NE(Said().find("上長さ[Enter:高さ4000]"), std::string::npos) << Said();
    // The first length asked for shows the remembered lower value, below the route.
    EXPECT_NE(Said().find("下長さ[Enter:高さ-1200] <-1200.00>:"), std::string::npos) << Said();
}

// Items 201 and 202 draw one riser, down or up, and ask for one height. When that height lies on
// the wrong side of the route, the riser gets a length of 1000 in the direction of the item.
TEST_F(PipeRiserEndTest, AnEndBeyondTheRouteHeightTakesAFixedLength)
{
    UseRiserSettings("STAND_LENGTH=ON,H", L"ON,H");
    struct Case {
        const char* what;
        unsigned item;
        std::wstring answer;
        std::multiset<std::wstring> lengths;
    };
    // With the route at 2500, a bottom of 3000 is not below it and gives -1000, while 1000 gives
    // 1000 - 2500 = -1500. For the top, 2000 gives the fixed 1000 and 3200 gives 3200 - 2500 =
    // 700.
    const Case cases[] = {
        {"down to a bottom above the route", 201, L"3000", {L"-1000"}},
        {"down to a bottom below it", 201, L"1000", {L"-1500"}},
        {"up to a top below the route", 202, L"2000", {L"1000"}},
        {"up to a top above it", 202, L"3200", {L"700"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, c.item, {c.answer});
        EXPECT_EQ(RiserLengths(added), c.lengths) << Describe(added);
    }
}

TEST_F(PipeRiserEndTest, AConduitRiserCarriesItsOwnPipeKind)
{
    // The kind is changed on the open palette before the draw, because the riser's $P02 is taken
    // from it.
    View().m_strKind = L"電線管";
    const host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, 200);
    const host::ObjectIdList risers = Named(added, L"RBS-");
    ASSERT_FALSE(risers.empty()) << Describe(added);
    EXPECT_EQ(Attr(risers.front(), L"$P02"), L"4");
}

// The drain's height is compared with the route height of 2500. The first draw runs without a
// lookup, the later ones with FoundDrain.
TEST_F(PipeRiserEndTest, TheDrainPartModeKeepsOrRemovesTheRiserAndInsertsTheDrainPart)
{
    fs::create_directories(SystemDir() / "Custom");
    // Two destinations on one floor give each item range two entries: 800 and 850 mean A棟, 801 and
    // 851 mean B棟.
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[行く先]\n1F=A棟,B棟\n");
    // The lengths 40 and 30 differ so that DrawnLength can tell the -04 drawing from the -03 one.
    WriteLineDrawing(Installation() / "Drain" / "DRN-04.dxf", 40);
    WriteLineDrawing(Installation() / "Drain" / "DRN-03.dxf", 30);
    // The part's table has rows for SPNO, SDST and S401; the first two are read back from the
    // inserted drain part below.
    WriteBytes(Installation() / "Drain" / "DRN.csv",
               "DRN|DRAIN|SPNO||1|1|1|1|\nDRN|DRAIN|SDST||1|1|2|1|\nDRN|DRAIN|S401|0|6|1|3|1|\n");
    View().m_strVariant = L"MV";

    // Not found: the riser is removed and nothing else made.
    host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, 800);
    EXPECT_TRUE(OfKind(added, kRiserSymbol).empty()) << Describe(added);
    EXPECT_EQ(OfKind(added, 1).size(), 1u) << "the route stays: " << Describe(added);

    // From here on every draw finds a drain part, until TearDown clears the lookup.
    pipe::SetDrainPartLookup(&FoundDrain);
    struct Case {
        const char* what;
        unsigned item;
        const wchar_t* drainHeight;
        bool riserKept;
        const wchar_t* drainView;  // the drain part's drawing; null: no drain part
    };
    // At 2500 the drain is level with the route: item 800 keeps the riser and 850 erases it, and
    // neither inserts a part. At 1000 item 851 goes down with -04, at 3000 item 850 goes up with
    // -03. Item 801 at 1000 keeps its riser but adds no drain part.
    const Case cases[] = {
        {"800 to 849 at the drain height keep the riser", 800, L"2500", true, nullptr},
        {"850 to 899 at the drain height erase it", 850, L"2500", false, nullptr},
        {"a drain below the route: down and -04", 851, L"1000", true, L"DRN-04.dxf"},
        {"a drain above the route: up and -03", 850, L"3000", true, L"DRN-03.dxf"},
        {"800 to 849 insert no drain part", 801, L"1000", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be set before the draw, since FoundDrain reads it while the command runs.
        gDrainHeight = c.drainHeight;
        added = DrawWithRiser({L"0,0", L"3000,0"}, c.item);
        const host::ObjectIdList risers = Named(added, L"RBS-");
        EXPECT_EQ(!risers.empty(), c.riserKept) << Describe(added);
        const host::ObjectIdList drains = Named(added, L"RBRD");
        EXPECT_EQ(drains.size(), c.drainView != nullptr ? 1u : 0u) << Describe(added);
        // The EXPECT above does not stop the test, so the list is checked again before front() is
        // used.
        if (c.drainView != nullptr && !drains.empty()) {
            EXPECT_EQ(Attr(drains.front(), L"SDST"), c.item == 851 ? L"B棟" : L"A棟");
            EXPECT_EQ(Attr(drains.front(), L"SPNO"), L"P-7");
            // One side is made a std::wstring so that the names are compared as text and not as
            // pointers.
            EXPECT_NEAR(DrawnLength(drains.front()),
                        c.drainView == std::wstring(L"DRN-04.dxf") ? 40 : 30, 1e-6);
        }
        if (!risers.empty()) {
            // The kept riser records the drain's height, 1000 for instance, and not the 2500 of
            // the route.
            EXPECT_EQ(Attr(risers.front(), L"S401"), c.drainHeight);
            EXPECT_FALSE(Attr(risers.front(), L"SDST").empty());
        }
    }
}

// Adds the cleanout table and drawings to the riser fixture. The drawings have the lengths 10, 20
// and 50, so the length shows whether the single-line, the double-line or the plain one was
// chosen.
class PipeRiserCleanoutTest : public PipeRiserEndTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it need the installation folder and
        // the open palette.
        PipeRiserEndTest::SetUp();
        UseRiserSettings("STAND_LENGTH=ON,H", L"ON,H");
        const fs::path drains = Installation() / "Parts" / "機器" / "衛生設備" / "排水器具";
        // The row joins the palette's current size to the name CO1, under which the part files in
        // both folders are stored.
        WriteBytes(SystemDir() / "掃除口止.csv", "|" + host::ToUtf8(View().m_strSize) + "|CO1\n");
        // Both folders hold files of the same names and lengths, so only the folder in the link
        // record tells COA from COB.
        for (const char* folder :
             {"02 非防水層用床上掃除口（COA）", "03 防水層用床上掃除口（COB）"}) {
            WriteLineDrawing(drains / folder / "CO1S-01.dxf", 10);
            WriteLineDrawing(drains / folder / "CO1D-01.dxf", 20);
            // SSNM names the single-line drawing CO1S and SDNM the double-line drawing CO1D.
            WriteBytes(drains / folder / "CO1.csv",
                       "SSNM|CO1S|6|0|99|0|\nSDNM|CO1D|6|0|99|0|\nS401||6|0|99|1|\n");
        }
        // This drawing lies beside the two folders and is used when the table has no row for the
        // size.
        WriteLineDrawing(drains / "床上掃除口-01.dxf", 50);
        WriteBytes(drains / "床上掃除口.csv", "S401||6|0|99|1|\n");
    }
};

TEST_F(PipeRiserCleanoutTest, TheCleanoutOfTheItemStandsOnTheRiserWithItsRecords)
{
    struct Case {
        const char* what;
        unsigned item;
        bool inTable;
        double drawnLength;
        const wchar_t* folderAndFlag;
    };
    // The case with the missing size comes last because it overwrites the table, which is not
    // restored afterwards.
    const Case cases[] = {
        {"COA single-line", 203, true, 10, L"02 非防水層用床上掃除口（COA）\\|0|"},
        {"COB double-line", 204, true, 20, L"03 防水層用床上掃除口（COB）\\|1|"},
        {"a size the table lacks: the plain cleanout", 203, false, 50,
         L"02 非防水層用床上掃除口（COA）\\|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.inTable)
            WriteBytes(SystemDir() / "掃除口止.csv", "|9999|CO1\n");
        // The fraction in 350.7 is deliberate: SELV has to hold 350, cut and not rounded to 351,
        // while S401 keeps 350.700000.
        const host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, c.item, {L"350.7"});
        const host::ObjectIdList cleanouts = Named(added, L"KK");
        ASSERT_EQ(cleanouts.size(), 1u) << Describe(added);
        const host::ObjectId cleanout = cleanouts.front();
        EXPECT_NEAR(DrawnLength(cleanout), c.drawnLength, 1e-6);
        EXPECT_EQ(host::OpenForRead<host::Entity>(cleanout)->Layer(), L"排水器具");
        const host::StringList link = Link(cleanout);
        // The size is asserted first because the entries are read by index; only the first four
        // are compared.
        ASSERT_EQ(link.size(), 5u);
        EXPECT_TRUE(link[0].starts_with(L"0|||01|\\機器\\衛生設備\\排水器具\\"))
            << host::ToUtf8(link[0]);
        EXPECT_TRUE(link[0].ends_with(c.folderAndFlag)) << host::ToUtf8(link[0]);
        EXPECT_EQ(link[1], L"$P01|1|6|0|99|0|") << "the riser has no $P01";
        EXPECT_EQ(link[2], L"SELV|350|6|0|99|1|");
        EXPECT_EQ(link[3], L"SELD|0|6|0|99|1|");
        EXPECT_EQ(Attr(cleanout, L"S401"), L"350.700000");
        const host::ObjectIdList risers = Named(added, L"RBS-");
        ASSERT_FALSE(risers.empty());
        // The cleanout has to share the group of the riser it stands on.
        EXPECT_EQ(RuleComn_getGroupID(cleanout, 1), RuleComn_getGroupID(risers.front(), 1));
        auto placed = host::OpenForRead<host::BlockReference>(cleanout);
        EXPECT_NEAR(placed->Position().x, 3000.0, 1.0);
    }
    EXPECT_NE(Said().find("掃除口取付高さ[Enter:高さ0]"), std::string::npos) << Said();
}

// Draws twice with the same settings, first without the drawing file and then with it, so the file
// alone makes the difference.
TEST_F(PipeRiserEndTest, ARealSizeRiserComesFromTheSizeRowsDrawingOrIsNotDrawn)
{
    duct::controls::SetCheck(View().Item(pipe_ids::kSingleDoubleCheck), true);
    View().m_bSmallSizeSingle = false;
    // The first field of a size row is the size itself, which is matched against the palette's
    // current size.
    const auto row = std::find_if(
        View().m_sizeRows.begin(), View().m_sizeRows.end(),
        [&](const host::StringList& r) { return !r.empty() && r[0] == View().m_strSize; });
    ASSERT_NE(row, View().m_sizeRows.end());
    // Field 6, the seventh, names the drawing and is read below, so the row needs at least seven
    // fields.
    ASSERT_GE(row->size(), 7u) << "the sample size rows name their real-size riser";
    // Without the drawing nothing is drawn.
    host::ObjectIdList added = DrawWithRiser({L"0,0", L"3000,0"}, 200);
    EXPECT_TRUE(Named(added, L"RBS-").empty()) << Describe(added);
    // The request is cleared even when no riser could be drawn, so it does not carry over into the
    // second draw.
    EXPECT_EQ(View().m_nRiserEndRequest, 0);
    // The length 60 is used by no other drawing in this test, so finding it proves the block came
    // from this file.
    WriteLineDrawing(SystemDir() / "立管" / (host::ToUtf8((*row)[6]) + ".dxf"), 60);
    added = DrawWithRiser({L"0,0", L"3000,0"}, 200);
    const host::ObjectIdList risers = Named(added, L"RBS-");
    ASSERT_FALSE(risers.empty()) << Describe(added);
    const host::StringList link = Link(risers.front());
    ASSERT_EQ(link.size(), 1u);
    EXPECT_TRUE(link.front().ends_with(L"|1|")) << host::ToUtf8(link.front());
    EXPECT_NEAR(DrawnLength(risers.front()), 60.0, 1e-6) << "the size row's drawing";
}

// On is -1 in m_nRightAngle. The first draw starts on and item 600 saves OFF; the second starts
// off and the item saves ON; the third chooses nothing and has to start on.
TEST_F(PipeDragCommandTest, TheRightAngleSwitchedOffStaysOffForTheNextDrawing)
{
    UseRiserSettings("CRANGLE=ON");
    // The first route switches it off from the menu and ends with Esc.
    (void)DrawWithRiser({L"0,0"}, 600, {kEsc});
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"PCRANGLE").value_or(L""), L"OFF");
    // 7 is neither the on nor the off value, so it would still be there if the command did not
    // load the saved switch at its start.
    View().m_nRightAngle = 7;
    (void)DrawWithRiser({L"0,0"}, 600, {kEsc});
    EXPECT_EQ(View().m_nRightAngle, -1) << "the next drawing started off and the item turned it on";
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"PCRANGLE").value_or(L""), L"ON");
    View().m_nRightAngle = 7;
    (void)DrawWithRiser({L"0,0"}, 0, {kEsc});
    EXPECT_EQ(View().m_nRightAngle, -1) << "and the one after that starts on";
}

}  // namespace
}  // namespace tarvo::testing
