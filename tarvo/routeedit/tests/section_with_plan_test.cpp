// The section-with-plan command: the plan objects sorted by section unit, the mark line squared
// to its angle, and a whole run from a mark pair: the dialog's 生成（記号）, the mark picked, the
// objects selected and kept to the band, the pipe pieces and the floor line gathered into one
// view placed where the user points, ducts handed to the duct unit.
#include "tarvo/routeedit/section/section_with_plan.h"

#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/routeedit/section/nozzle_sections.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/section/section_mark_command.h"
#include "tarvo/routeedit/section/section_marks.h"
#include "tarvo/routeedit/section/section_with_dialog.h"
#include "tarvo/routeedit/section/section_with_exports.h"

#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace tarvo::testing {
namespace {

using section::LetterOfMarkAngle;
using section::SquareMarkLine;

// SquareMarkLine keeps the first end and drops the second end at right angles onto the line that
// leaves the first at the given angle. The angle arrives as text in degrees. At "0" the end (6000,
// 30) loses its 30; at "90" from (10, 0) the end (40, 5000) loses its sideways 30 and becomes (10,
// 5000).
TEST(SectionWithMarkLineTest, TheSecondEndIsSquaredToTheMarkAngle)
{
    EXPECT_NEAR(SquareMarkLine({0, 0, 0}, {6000, 30, 0}, L"0").DistanceTo({6000, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(SquareMarkLine({0, 0, 0}, {-6000, 30, 0}, L"180").DistanceTo({-6000, 0, 0}), 0,
                1e-9);
    EXPECT_NEAR(SquareMarkLine({10, 0, 0}, {40, 5000, 0}, L"90").DistanceTo({10, 5000, 0}), 0,
                1e-9);
    // This case tells projection from rotation. The end (1000, 0) dropped onto the 45 degree line
    // lies 707.1 from the start, which is (500, 500); turning the line while keeping its length of
    // 1000 would give (707.1, 707.1).
    EXPECT_NEAR(SquareMarkLine({0, 0, 0}, {1000, 0, 0}, L"45").DistanceTo({500, 500, 0}), 0, 1e-6);
    // A, B, C and D belong to the exact quarter turns, and the other angles tried give F. The 0.5
    // row shows that an angle close to 0 is not rounded to A.
    const std::pair<const wchar_t*, const wchar_t*> letters[] = {
        {L"0", L"A"}, {L"90", L"B"}, {L"180", L"C"}, {L"270", L"D"}, {L"30", L"F"}, {L"0.5", L"F"}};
    for (const auto& [angle, letter] : letters)
        EXPECT_EQ(LetterOfMarkAngle(angle), letter) << host::ToUtf8(angle);
}

// Builds a small installation and drawing for the section commands, with helpers that place a
// pipe, a duct or a pump. The section state, the maker registry, the direction code and the scale
// outlive a single test, so SetUp and TearDown both reset state: a test that stops halfway must
// not change the next one.
class SectionWithPlanTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone. The wrapper
        // makes this one return as well, so that nothing below is written into folders that were
        // not set up.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // Section symbols on: 生成（記号） makes the section from a mark pair.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引", "SECTION_KIGO=1,ON");
        // The names here have to agree with Pipe(): its S040 is SGP, as the file name begins, its
        // S120 is 50A, as the row begins, and the row's RT50 is the name of the drawing written
        // below.
        fs::create_directories(SystemDir() / "材質");
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "50A|x|60.5|4|5|RT50|V50\n");
        host::Database db = host::Database::CreateDefault();
        {
            // The inner scope gives up the write access to model space before the database is
            // written to its file.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 60, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(db, SystemDir() / "材質" / "RT50.dxf"));
        // The mark and title drawings are copied from the source tree, not made up here, because
        // the tests compare texts that come from them, such as "A-A 1:50". Changing those texts in
        // the data changes the expected results below. A file that is missing makes copy_file
        // throw, which fails the test during SetUp.
        const fs::path shipped = fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("断面生成");
        fs::create_directories(SystemDir() / fs::u8path("断面生成"));
        for (const char* file : {"断面記号.csv", "断面記号左.dxf", "断面記号右.dxf", "断面表記.dxf"})
            fs::copy_file(shipped / fs::u8path(file),
                          SystemDir() / fs::u8path("断面生成") / fs::u8path(file));
        // The PUMP-A row carries 03, which is also the ending of PUMP-A-03.dxf copied below, and
        // Pump() puts PUMP-A and the same folder into its link. All three have to agree for the
        // pump to get a piece in the section.
        WriteBytes(SystemDir() / "断面連動.csv", "GV|0|0|03|0|1\nPUMP-A|0|0|03|0|0\n");
        // The pump's section view where the sample installation ships it.
        const fs::path pumps = fs::u8path("機器/ポンプ");
        fs::create_directories(Installation() / "Parts" / pumps);
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / pumps / "PUMP-A-03.dxf",
                      Installation() / "Parts" / pumps / "PUMP-A-03.dxf");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin",
                      SystemDir() / "Kxce.lin");
        // This follows the writing of the table, so that rows remembered from an earlier test's
        // installation are not used in place of the new ones.
        section::ForgetLinkedSectionRows();
        section::ResetPipeSectionState();
        ResetSectionMakers();
        // The drawing's scale is the divisor of the view scales expected below: a mark of 50 gives
        // a view at 1, a mark of 100 gives 2. TearDown puts it back to 1.
        KxComn_SetScale(50);
    }
    void TearDown() override
    {
        // Input left over from a test that ended early would answer the first questions of the
        // next test.
        host::InputQueue::Get().Clear();
        section::ResetPipeSectionState();
        ResetSectionMakers();
        duct::ResetDuctEngineState();
        // The pending id refers to an object of this test's drawing, so it is dropped before the
        // base class takes its own things down.
        ClearPendingSectionId();
        SetSectionDirectionCode(L"A");
        KxComn_SetScale(1);
        HideDrawingTest::TearDown();
    }
    // The level goes into S401 with S402 at 0, and it sets the height of the piece in the section.
    // Pipes at 2500 and 3200 therefore come out 700 apart. The two ends serve as the drawn line,
    // the connection points and the length points alike.
    host::ObjectId Pipe(const host::Point3d& a, const host::Point3d& b, const wchar_t* level)
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.attributes = {{L"S401", level}, {L"S402", L"0"}, {L"S040", L"SGP"}, {L"S120", L"50A"}};
        return Part(spec);
    }
    // The leading 2 of the link is what sends this part to the duct unit; the rack part in the
    // sorting test differs from it in that field alone and goes elsewhere.
    host::ObjectId Duct(const host::Point3d& a, const host::Point3d& b)
    {
        HidePartSpec spec;
        spec.name = L"DCT-1";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.link = L"2|0|0|0|0|0";
        return Part(spec);
    }
    // The leading 0 of the link marks equipment, which is offered to every section unit. S401 puts
    // the pump's section at 500, so it is drawn 2000 below a pipe at 2500.
    host::ObjectId Pump(const host::Point3d& at)
    {
        HidePartSpec spec;
        spec.name = L"KK-001";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        spec.link = L"0|x|0|PUMP-A|機器\\ポンプ\\|01";
        spec.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}, {L"SDNM", L"PUMP-A"}};
        return Part(spec);
    }
    std::wstring Mark(const char* file) const
    {
        return host::PathToText(SystemDir() / fs::u8path("断面生成") / fs::u8path(file));
    }
    // A part of a route kind no section unit takes.
    host::ObjectId PartOfNoUnit()
    {
        HidePartSpec shape;
        shape.name = L"KK-X";
        shape.lines = {{{0, 5000, 0}, {10, 5000, 0}}};
        shape.link = L"7|0";
        return Part(shape);
    }
    // Input is queued before the command is called, and the command takes it in the order of its
    // questions. A test must therefore push its answers in exactly that order; what is left in the
    // queue afterwards shows a question that was not asked.
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Lists the block references that lie directly in model space, parts and marks included. Tests
    // call it before and after a run and take the difference as what the run made. References
    // nested inside a view are not listed.
    host::ObjectIdList References()
    {
        host::ObjectIdList ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                ids.push_back(id);
        return ids;
    }
};

// The link's first field decides: 2 goes to the duct list, 4 to the rack list, 0 to all four lists
// and 7 to none. The pipe, whose link is left at the default of the spec, goes to the general
// list. Within a list the objects keep the order in which they were given.
TEST_F(SectionWithPlanTest, ObjectsAreSortedByTheirSectionUnit)
{
    const host::ObjectId pipe = Pipe({0, 0, 0}, {100, 0, 0}, L"2500");
    const host::ObjectId duct = Duct({0, 100, 0}, {100, 100, 0});
    HidePartSpec equipment;
    equipment.name = L"KK-1";
    equipment.lines = {{{0, 200, 0}, {10, 200, 0}}};
    equipment.link = L"0|x|0|PUMP-A|機器\\|01";
    const host::ObjectId pump = Part(equipment);
    // The later parts are copies of the equipment that change the link, so the different lists
    // they end up in come from the link and not from their shape or place.
    HidePartSpec rack = equipment;
    rack.name = L"CR-1";
    rack.link = L"4|0|0|0|0|0";
    const host::ObjectId tray = Part(rack);
    HidePartSpec other = equipment;
    other.link = L"7|0";
    const host::ObjectId unknown = Part(other);
    const section::SectionWithLists lists =
        section::SortSectionWithObjects({pipe, duct, pump, tray, unknown});
    EXPECT_EQ(lists.general, (host::ObjectIdList{pipe, pump}));
    EXPECT_EQ(lists.duct, (host::ObjectIdList{duct, pump}));
    EXPECT_EQ(lists.flexDuct, (host::ObjectIdList{pump}));
    EXPECT_EQ(lists.rack, (host::ObjectIdList{pump, tray}));
    // An empty selection is a valid input and gives lists that report themselves empty.
    EXPECT_TRUE(section::SortSectionWithObjects({}).Empty());
}

// Runs the command once from a linked mark pair and then opens the placed view to check its
// contents. The marks stand at x -500 and 6500, so the band is 7000 wide. The duct at x -2000 lies
// inside the selection window but outside the band, so the band alone can keep it out.
TEST_F(SectionWithPlanTest, ASectionFromAMarkPairIsGatheredAndPlaced)
{
    const host::ObjectId p1 = Pipe({0, 0, 0}, {6000, 0, 0}, L"2500");
    const host::ObjectId p4 = Pipe({0, 600, 0}, {6000, 600, 0}, L"3200");
    const host::ObjectId duct = Duct({2000, -500, 0}, {2000, 3000, 0});
    const host::ObjectId outside = Duct({-2000, -500, 0}, {-2000, 3000, 0});  // off the band
    const host::ObjectId pump = Pump({3000, 1500, 0});
    const host::ObjectId first = MakeSectionMark(Mark("断面記号左.dxf"), {-500, -1000, 0}, L"A", 0, 0, 1);
    const host::ObjectId second = MakeSectionMark(Mark("断面記号右.dxf"), {6500, -1000, 0}, L"A", 0, 0, 1);
    // A mark on its own gives no section line. The link joins the two ends and holds the letter
    // and the scale that the run later reads, so it has to succeed before the command is started.
    ASSERT_EQ(LinkSectionMarks(first, second, 0, L"A", L"50"), 0);
    std::vector<host::ObjectIdList> ductLists;
    std::vector<double> ductAngles;
    std::vector<std::pair<double, double>> ductWindows;
    // The recorder stands in for the duct unit and draws nothing, so the duct adds no piece to the
    // view. It holds references to this test's locals; TearDown resets the registry so that it
    // cannot be called once they are gone.
    SectionMakerRegistry().ductDrawer = [&](SectionDrawing& drawing, SectionWork&) {
        ductLists.push_back(drawing.objects);
        ductAngles.push_back(drawing.angleDeg);
        ductWindows.emplace_back(drawing.upperWindow, drawing.lowerWindow);
    };
    // Taken after the parts and both marks are in place, so that the view is the one new reference
    // to be found.
    const host::ObjectIdList before = References();

    // The order of the answers is the button, the mark, the selection, Enter to end the selection,
    // and the point where the view goes. No base length points are queued, because the mark pair
    // already gives the section line.
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = section_with::kFromMarkButton,
                        .verb = host::UiVerb::Click});
    Push(host::PickByHandle{{KxceComn_GetHandleStringById(first)}});
    Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
    Push(host::EnterKey{});
    Push(host::TypedText{L"3000,-8000"});
    SectionWithCommand();

    host::ObjectIdList made;
    for (host::ObjectId id : References())
        if (std::find(before.begin(), before.end(), id) == before.end())
            made.push_back(id);
    // Pieces left loose in model space would show up here as further references, so a count of one
    // also proves that they were gathered.
    ASSERT_EQ(made.size(), 1u) << "one view";
    auto view = host::OpenForRead<host::BlockReference>(made[0]);
    EXPECT_NEAR(view->Position().DistanceTo({3000, -8000, 0}), 0, 1e-6);
    EXPECT_NEAR(view->ScaleFactors().sx, 1, 1e-12) << "50 / 50";
    std::set<std::wstring> texts;
    std::set<std::wstring> linetypes;
    int pieces = 0;
    std::map<std::wstring, double> heightOf;  // by plan handle
    auto block = host::OpenForRead<host::BlockRecord>(view->BlockRecordId());
    // A member is opened as each type in turn, and the handle is empty where the type does not
    // fit. Among the nested references, a KX_PLANE record marks a drawn piece; one without it on
    // the mark layer is the title, whose texts lie one block deeper.
    for (host::ObjectId member : block->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(member))
            texts.insert(text->TextString());
        if (auto line = host::OpenForRead<host::Line>(member))
            linetypes.insert(line->Linetype());
        if (auto piece = host::OpenForRead<host::BlockReference>(member)) {
            const auto link = hostutil::XDataStrings(member, L"KX_PLANE");
            if (link && link->size() >= 2) {
                ++pieces;
                EXPECT_EQ((*link)[1], L"A");
                heightOf[(*link)[0]] = piece->Position().y;
                // The plan object names the placed piece back.
                const host::ObjectId plan = IdOfHandleText(Db(), (*link)[0]);
                const auto back = hostutil::XDataStrings(plan, L"KX_PLANE");
                ASSERT_TRUE(back) << "a piece of no plan object";
                // The link is checked in both directions: the piece names the plan object's
                // handle, and the plan object names the piece that ended up in the view. Handles
                // recorded before the pieces were gathered into the view would fail here if they
                // had changed since.
                EXPECT_EQ(back->front(), KxceComn_GetHandleStringById(member));
            } else if (piece->Layer() == section::kSectionMarkLayer) {
                auto title = host::OpenForRead<host::BlockRecord>(piece->BlockRecordId());
                for (host::ObjectId id : title->EntityIds())
                    if (auto text = host::OpenForRead<host::Text>(id))
                        texts.insert(text->TextString());
            }
        }
    }
    // Three although five parts were placed: one duct is outside the band, and the other went to
    // the recorder, which draws nothing.
    EXPECT_EQ(pieces, 3) << "P1, P4 and the pump";
    // Returns an empty optional for a plan object without a piece, which keeps a missing piece
    // apart from one at height 0. The ASSERT below must stay ahead of the lines that read the
    // values.
    const auto at = [&](host::ObjectId plan) {
        const auto found = heightOf.find(KxceComn_GetHandleStringById(plan));
        return found == heightOf.end() ? std::optional<double>() : found->second;
    };
    ASSERT_TRUE(at(p1) && at(p4) && at(pump)) << "each plan object's piece in the view";
    // The view is at scale 1, so differences in y inside it are differences in level: 3200 - 2500
    // = 700 here, and 2500 - 500 = 2000 for the pump below.
    EXPECT_NEAR(*at(p4) - *at(p1), 700, 1e-6);
    EXPECT_NEAR(*at(p1) - *at(pump), 2000, 1e-6) << "the pump's section at its S401 500";
    EXPECT_TRUE(texts.count(L"FL±0")) << "the floor line's label";
    EXPECT_TRUE(linetypes.count(L"DASH-DOTX2(01)")) << "the floor line";
    EXPECT_TRUE(texts.count(L"A-A 1:50")) << "the title";
    for (host::ObjectId pipe : {p1, p4})
        EXPECT_FALSE(PlaneHandleOf(pipe).empty());
    // The duct in the band went to the duct unit with the direction A, as the equipment did.
    ASSERT_EQ(ductLists.size(), 1u);
    // The pump is listed although it was drawn as a general object, since equipment is handed to
    // each unit. The outer duct is missing, which shows that the band is applied before the units
    // get their lists.
    EXPECT_EQ(ductLists[0], (host::ObjectIdList{duct, pump}));
    (void)outside;
    EXPECT_EQ(ductAngles[0], 0);
    EXPECT_EQ(ductWindows[0], (std::pair<double, double>(0, 0))) << "every height from a mark";
    // Pieces or a flag left behind would be taken up by the next section run, so a finished run
    // has to clear both.
    EXPECT_TRUE(section::PipeSections().sectionWithPieces.empty());
    EXPECT_FALSE(section::PipeSections().sectionWithRun);
}

// Lines of model space with their linetype, and texts, made after before.
struct LevelLines {
    std::vector<std::tuple<host::Point3d, host::Point3d, std::wstring>> lines;
    std::set<std::wstring> texts;
};

// Without a mark, the user gives the base length and the section base point, and the level lines
// are drawn at their heights from the latter. With that point at y -10000, the floor line is at
// -10000, the upper range of 4000 at -6000 and the default lower range of -1200 at -11200.
TEST_F(SectionWithPlanTest, ASectionFromPointsDrawsTheLevelLinesAndThePipes)
{
    const host::ObjectId p1 = Pipe({0, 0, 0}, {6000, 0, 0}, L"2500");
    const host::ObjectId p4 = Pipe({0, 600, 0}, {6000, 600, 0}, L"3200");
    host::ObjectIdList before;
    {
        // The whole of model space is remembered here, not just the references, because the level
        // lines and their texts are separate entities outside any block.
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        before = space->EntityIds();
    }
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = section_with::kUpperRangeEdit,
                        .verb = host::UiVerb::Set,
                        .value = std::wstring(L"4000")});
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = host::kIdOk,
                        .verb = host::UiVerb::Click});
    Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
    Push(host::EnterKey{});
    // The base length picked right to left gives the same floor line as left to right.
    for (const wchar_t* point : {L"6000,0", L"0,0", L"0,0", L"0,-10000"})
        Push(host::TypedText{point});
    // What a section left pending and the duct engine's section switches are reset once the
    // pipe section is drawn.
    SetPendingSectionId(p1);
    duct::DuctEngine().DuctPieceModeFlag = 1;
    duct::DuctEngine().routeDrawingMode = 2;
    SectionWithCommand();
    // All three values were set to something else before the run, so finding them cleared proves a
    // reset and not merely an untouched default.
    EXPECT_TRUE(PendingSectionId().IsNull());
    EXPECT_EQ(duct::DuctEngine().DuctPieceModeFlag, 0);
    EXPECT_EQ(duct::DuctEngine().routeDrawingMode, 0);

    LevelLines made;
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            if (std::find(before.begin(), before.end(), id) != before.end())
                continue;
            if (auto line = host::OpenForRead<host::Line>(id))
                made.lines.emplace_back(line->Start(), line->End(), line->Linetype());
            if (auto text = host::OpenForRead<host::Text>(id))
                made.texts.insert(text->TextString());
        }
    }
    // The comparison depends on direction: the line has to start at x 0 and end at x 6000. The
    // base length was picked from 6000 to 0, so a line that simply followed the picks would not
    // match.
    const auto hasLine = [&](double y, const wchar_t* linetype) {
        return std::any_of(made.lines.begin(), made.lines.end(), [&](const auto& line) {
            const auto& [a, b, type] = line;
            return a.DistanceTo({0, y, 0}) < 1e-6 && b.DistanceTo({6000, y, 0}) < 1e-6 &&
                   type == linetype;
        });
    };
    EXPECT_TRUE(hasLine(-10000, L"DASH-DOTX2(01)")) << "the floor line, L long to the right";
    EXPECT_TRUE(hasLine(-11200, L"CONTINUOUS")) << "the lower range";
    EXPECT_TRUE(hasLine(-6000, L"CONTINUOUS")) << "the upper range";
    // Comparing the whole set also shows that no title text was added to model space.
    EXPECT_EQ(made.texts,
              (std::set<std::wstring>{L"FL±0", L"FL-1200", L"FL+4000", L"FL+2700"}))
        << "the ceiling at 2700 when the drawing names no project";
    for (host::ObjectId pipe : {p1, p4})
        EXPECT_FALSE(PlaneHandleOf(pipe).empty()) << "drawn in section";
    EXPECT_TRUE(section::PipeSections().sectionWithPieces.empty()) << "no view to place";
}

// Every way of starting a section gives its view the letter and the scale chosen for it: the
// picked mark's own, the dialog's for a section from points, and the dialog's for a mark it had
// made. The title drawing's "A-A 1:50" keeps what stands before "1:" and its "A" is the letter.
TEST_F(SectionWithPlanTest, EveryStartTitlesTheViewWithItsLetterAndScale)
{
    (void)Duct({2000, -500, 0}, {2000, 3000, 0});
    // The duct unit's piece, which joins the view of a section-with run as the real unit's do.
    SectionMakerRegistry().ductDrawer = [&](SectionDrawing& drawing, SectionWork&) {
        // The line is placed relative to the drawing's origin, as a section piece is, and its id
        // is handed over through sectionWithPieces. A view is made of the ids in that list, so
        // without this piece the case with picked points would have nothing to place or title.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::Point3d at = drawing.origin + host::Vector3d(2000, 2500, 0);
        auto piece = space->AppendEntity(std::make_unique<host::Line>(at, at + host::Vector3d(400, 0, 0)));
        if (piece && section::PipeSections().sectionWithRun)
            section::PipeSections().sectionWithPieces.push_back(*piece);
    };
    // The helpers only fill the queue; nothing happens until a command is called. They can do
    // without captures because Push is static.
    const auto click = [](int control) {
        Push(host::UiAction{.windowId = section_with::kTemplateId,
                            .controlId = control,
                            .verb = host::UiVerb::Click});
    };
    const auto choose = [](int control, const wchar_t* value) {
        Push(host::UiAction{.windowId = section_with::kTemplateId,
                            .controlId = control,
                            .verb = host::UiVerb::Select,
                            .value = std::wstring(value)});
    };
    const auto selectPlan = [] {
        Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
        Push(host::EnterKey{});
    };
    // Queues a complete run from a mark, including the placing point. Anything a case wants to
    // choose in the dialog must be queued before this, because the button clicked first closes the
    // dialog.
    const auto sectionOfMark = [&](host::ObjectId mark) {
        click(section_with::kFromMarkButton);
        Push(host::PickByHandle{{KxceComn_GetHandleStringById(mark)}});
        selectPlan();
        Push(host::TypedText{L"3000,-8000"});
    };
    // Keeps the new references that are on the mark layer. The caller takes its list before the
    // mark command, so marks from earlier cases, which stay in the drawing, are not counted again.
    const auto newMarks = [&](const host::ObjectIdList& before) {
        host::ObjectIdList marks;
        for (host::ObjectId id : References())
            if (std::find(before.begin(), before.end(), id) == before.end())
                if (host::OpenForRead<host::BlockReference>(id)->Layer() == section::kSectionMarkLayer)
                    marks.push_back(id);
        return marks;
    };
    struct Case {
        const char* name;
        // It returns void because the ASSERT macros used inside the lambdas do not compile in a
        // function that returns a value.
        std::function<void()> start;  // what the user does up to the last KX_SECTION_WITH's input
        std::set<std::wstring> titleTexts;
        // For a mark the title's scale is divided by the drawing's: 100 / 50 = 2 and 30 / 50 =
        // 0.6. A section from points stays at 1 whatever scale its title names.
        double viewScale;  // a mark's view to its scale over the drawing's 50
    };
    const Case cases[] = {
        {"a picked mark, its own letter and scale",
         [&] {
             const host::ObjectId first =
                 MakeSectionMark(Mark("断面記号左.dxf"), {-500, -1000, 0}, L"C", 0, 0, 1);
             const host::ObjectId second =
                 MakeSectionMark(Mark("断面記号右.dxf"), {6500, -1000, 0}, L"C", 0, 0, 1);
             ASSERT_EQ(LinkSectionMarks(first, second, 0, L"C", L"100"), 0);
             // The dialog is deliberately set to B and 30 while the mark holds C and 100, so the
             // expected title can only be met by values taken from the mark.
             choose(section_with::kLetterCombo, L"B");
             choose(section_with::kMarkScaleCombo, L"30");
             sectionOfMark(first);
         },
         {L"C", L"A-A 1:100"}, 2},
        {"picked points, the dialog's letter and scale",
         [&] {
             choose(section_with::kLetterCombo, L"B");
             choose(section_with::kMarkScaleCombo, L"100");
             click(host::kIdOk);
             selectPlan();
             // One point more than in the test of the level lines: the duct piece gives this run a
             // view, and the last point places it.
             for (const wchar_t* point : {L"0,0", L"6000,0", L"0,0", L"0,-10000", L"3000,-8000"})
                 Push(host::TypedText{point});
         },
         {L"B", L"A-A 1:100"}, 1},
        {"a mark the dialog made, the dialog's letter and scale",
         [&] {
             choose(section_with::kLetterCombo, L"C");
             choose(section_with::kMarkScaleCombo, L"30");
             click(section_with::kMakeMarkButton);
             // The first run ends at the button that asks for a mark. The text it sends to the
             // document is taken away and dropped, and the mark command is called directly below,
             // so the letter and scale chosen here have to carry over to it.
             SectionWithCommand();
             (void)host::TakeSentText(*host::DocumentManager::Get().Current());
             const host::ObjectIdList before = References();
             for (const wchar_t* point : {L"-500,-1000", L"6500,-1000", L"3000,0"})
                 Push(host::TypedText{point});
             SectionMarkCommand();
             (void)host::TakeSentText(*host::DocumentManager::Get().Current());
             const host::ObjectIdList marks = newMarks(before);
             ASSERT_EQ(marks.size(), 2u) << "the mark pair";
             // Either mark of the pair would do for the pick, since the two are linked.
             sectionOfMark(marks[0]);
         },
         {L"C", L"A-A 1:30"}, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean state. The reset stays ahead of start(), because the third
        // case runs commands in there whose choices must last until its marks are made.
        section::ResetPipeSectionState();
        c.start();
        // Taken after start(), so that the marks a case makes are not mistaken for its view.
        const host::ObjectIdList before = References();
        SectionWithCommand();
        // An answer left over means a question was skipped. The queue is then emptied all the
        // same, so that one failed case does not disturb the following ones.
        EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "every answer taken";
        host::InputQueue::Get().Clear();
        std::vector<std::set<std::wstring>> titles;
        std::optional<double> viewScale;
        for (host::ObjectId id : References()) {
            if (std::find(before.begin(), before.end(), id) != before.end())
                continue;
            auto view = host::OpenForRead<host::BlockReference>(id);
            auto block = host::OpenForRead<host::BlockRecord>(view->BlockRecordId());
            // The title is a reference inside the view's block and its texts are inside the
            // title's own block, so the search goes down two levels from model space. The mark
            // layer tells the title from the drawn pieces.
            for (host::ObjectId member : block->EntityIds()) {
                auto title = host::OpenForRead<host::BlockReference>(member);
                if (!title || title->Layer() != section::kSectionMarkLayer)
                    continue;
                std::set<std::wstring> texts;
                auto drawing = host::OpenForRead<host::BlockRecord>(title->BlockRecordId());
                for (host::ObjectId text : drawing->EntityIds())
                    if (auto found = host::OpenForRead<host::Text>(text))
                        texts.insert(found->TextString());
                titles.push_back(texts);
                viewScale = view->ScaleFactors().sx;
            }
        }
        ASSERT_EQ(titles.size(), 1u) << "one view with one title";
        EXPECT_EQ(titles[0], c.titleTexts);
        // If no view was found the fallback is 0, which matches none of the expected scales.
        EXPECT_NEAR(viewScale.value_or(0), c.viewScale, 1e-12);
        EXPECT_FALSE(section::PipeSections().markMode) << "cleared with the run";
    }
}

TEST_F(SectionWithPlanTest, AnArbitraryDirectionTakesMinusTheAngleGiven)
{
    (void)Pipe({0, 0, 0}, {6000, 0, 0}, L"2500");
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = section_with::kDirectionCombo,
                        .verb = host::UiVerb::Select,
                        .value = std::wstring(L"任意")});
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = host::kIdOk,
                        .verb = host::UiVerb::Click});
    Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
    Push(host::EnterKey{});
    // The -5 and the empty answer are refused and the question comes again until 30 is given. The
    // last four answers are the same kind of points as in a run with a fixed direction. An answer
    // accepted too early would shift all those after it.
    for (const wchar_t* answer : {L"A", L"-5", L"", L"30", L"0,0", L"6000,0", L"0,0", L"0,-10000"})
        Push(host::TypedText{answer});
    SectionWithCommand();
    EXPECT_EQ(GetSectionDirectionCode(), L"F");
    // The view angle is the answer with its sign turned, 30 giving -30, and the direction code is
    // F because the angle is not one of the four fixed directions.
    EXPECT_NEAR(GetSectionViewAngle(), -30, 1e-9) << "a negative and an empty answer refused";
}

// The plain add-in section's base length: two corners of the pipe work's extents by letter; C and
// D take the corners mirrored from A and B, never one corner twice.
TEST(SectionWithAddinTest, TheBaseLengthTakesTwoCornersByLetter)
{
    // The extents have different sides, 6000 by 600, so that a mix-up of width and height cannot
    // pass unnoticed.
    host::Extents3d extents;
    extents.AddPoint({0, 0, 0});
    extents.AddPoint({6000, 600, 0});
    const host::Point3d bottomLeft(0, 0, 0), bottomRight(6000, 0, 0), topRight(6000, 600, 0),
        topLeft(0, 600, 0);
    const std::tuple<const wchar_t*, host::Point3d, host::Point3d> cases[] = {
        {L"A", bottomLeft, bottomRight}, {L"B", bottomRight, topRight},
        {L"C", topRight, topLeft},       {L"D", topLeft, bottomLeft},
        {L"F", bottomLeft, topRight},
    };
    // A to D walk round the box: each edge starts at the corner where the one before it ended,
    // beginning with the bottom edge from left to right. F, which has no edge of its own, takes
    // the diagonal from bottom left to top right.
    for (const auto& [letter, h, i] : cases) {
        SCOPED_TRACE(host::ToUtf8(letter));
        const auto [first, second] = section::AddinBaseLength(letter, extents);
        EXPECT_NEAR(first.DistanceTo(h), 0, 1e-9);
        EXPECT_NEAR(second.DistanceTo(i), 0, 1e-9);
        EXPECT_GT(first.DistanceTo(second), 0) << "a section line of some length";
    }
}

TEST(SectionWithNozzleTest, TheEquipmentsRotationGivesTheDirection)
{
    // The direction lies 90 degrees on from the equipment's rotation: 0 gives 90, which is B, and
    // 270 gives 360, which is A again. A rotation of 30 gives 120, which has no letter of its own,
    // so it becomes F with the angle negated to -120. The free angle stays 0 for the four lettered
    // directions.
    const std::tuple<double, const wchar_t*, double> cases[] = {
        {0, L"B", 0}, {90, L"C", 0}, {180, L"D", 0}, {270, L"A", 0}, {30, L"F", -120},
    };
    for (const auto& [rotation, letter, angle] : cases) {
        SCOPED_TRACE(rotation);
        const section::NozzleDirection direction = section::NozzleDirectionOf(rotation);
        EXPECT_EQ(direction.letter, letter);
        EXPECT_DOUBLE_EQ(direction.freeAngleDeg, angle);
    }
}

// Only pipe work is taken for an add-in; equipment and ducts are left out.
TEST_F(SectionWithPlanTest, TheAddinSectionTakesPipeWorkOnly)
{
    const host::ObjectId pipe = Pipe({0, 0, 0}, {100, 0, 0}, L"2500");
    const host::ObjectId duct = Duct({0, 100, 0}, {100, 100, 0});
    const host::ObjectId pump = Pump({0, 200, 0});
    // The general list of the sorting test holds pipes and equipment together, so this filter is
    // the stricter of the two. The pipe is put between the others to show that its place in the
    // input does not matter.
    EXPECT_EQ(section::PipeWorkOf({duct, pipe, pump}), (host::ObjectIdList{pipe}));
}

// The plain add-in entry: the dialog and the selection as for the command, then only the
// section base point; no level lines, and pipes above the dialog's upper range are drawn too.
TEST_F(SectionWithPlanTest, ThePlainAddinEntryDrawsNoLevelLinesAndTakesEveryHeight)
{
    // The same drawing and the same dialog input are run twice, and only the flag differs. With
    // the upper range at 1000, pipes at 2500 and 3200 are out of range for the command, while the
    // add-in run draws them regardless.
    struct Case {
        const char* name;
        int addinFlag;
        bool levelLines;
        bool pipesDrawn;
    };
    const Case cases[] = {
        {"the command keeps to the range", 0, true, false},
        {"the add-in takes every height", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId p1 = Pipe({0, 0, 0}, {6000, 0, 0}, L"2500");
        const host::ObjectId p4 = Pipe({0, 600, 0}, {6000, 600, 0}, L"3200");
        const host::ObjectId duct = Duct({2000, -500, 0}, {2000, 3000, 0});
        std::vector<host::ObjectIdList> ductLists;
        SectionMakerRegistry().ductDrawer = [&](SectionDrawing& drawing, SectionWork&) {
            ductLists.push_back(drawing.objects);
        };
        host::ObjectIdList before;
        {
            auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
            before = space->EntityIds();
        }
        // Set directly here because the test calls the command itself; the exported entry sets and
        // clears the flag for its own call. It is put back to 0 right after the run.
        section::PipeSections().addinSectionFlag = c.addinFlag;
        Push(host::UiAction{.windowId = section_with::kTemplateId,
                            .controlId = section_with::kUpperRangeEdit,
                            .verb = host::UiVerb::Set,
                            .value = std::wstring(L"1000")});
        Push(host::UiAction{.windowId = section_with::kTemplateId,
                            .controlId = host::kIdOk,
                            .verb = host::UiVerb::Click});
        Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
        Push(host::EnterKey{});
        // The command asks for the base length and one more point before the section base point.
        // The add-in run derives its line from the pipes' extents, so these three answers would be
        // left in the queue, or taken for the wrong question.
        if (c.addinFlag == 0)
            for (const wchar_t* point : {L"0,0", L"6000,0", L"0,0"})
                Push(host::TypedText{point});
        Push(host::TypedText{L"0,-10000"});
        SectionWithCommand();
        section::PipeSections().addinSectionFlag = 0;
        EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "every answer taken, none left over";

        int lines = 0;
        int texts = 0;
        {
            auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
            for (host::ObjectId id : space->EntityIds()) {
                if (std::find(before.begin(), before.end(), id) != before.end())
                    continue;
                lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
                texts += host::OpenForRead<host::Text>(id) ? 1 : 0;
            }
        }
        EXPECT_EQ(lines > 0 && texts > 0, c.levelLines);
        for (host::ObjectId pipe : {p1, p4})
            EXPECT_EQ(!PlaneHandleOf(pipe).empty(), c.pipesDrawn);
        EXPECT_EQ(ductLists.empty(), c.addinFlag != 0) << "ducts are the command's only";
        // Both cases use one drawing, and the selection window would pick up the first case's
        // parts again in the second.
        for (host::ObjectId id : {p1, p4, duct})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        // The recorder refers to ductLists, which ends with this pass of the loop, so it has to be
        // removed before then.
        ResetSectionMakers();
    }
}

// An item of equipment turned by 90 degrees is cut in direction C; the section base point is the
// only question, and cancelling it reports 1.
TEST_F(SectionWithPlanTest, ANozzleSectionIsCutAcrossTheEquipmentsRotation)
{
    const host::ObjectId pump = Pump({3000, 1500, 0});
    {
        // The rotation is written in its own scope, so the reference is closed again by the time
        // the section reads it.
        auto reference = host::OpenForWrite<host::BlockReference>(pump);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetRotationRad(host::kPi / 2), host::Status::Ok);
    }
    // The drawings are kept as copies, because the recorder is handed a reference that belongs to
    // the running command.
    std::vector<SectionDrawing> drawn;
    SectionMakerRegistry().ductDrawer = [&](SectionDrawing& drawing, SectionWork&) {
        drawn.push_back(drawing);
    };
    // SectionWithForNozzle is called directly here, so the test sets the mode that
    // KXAddinSectionWithForNozzle would otherwise set around the call.
    section::PipeSections().nozzleMode = true;
    // Once there is something to cut, the drawing's window is activated for the questions.
    host::Document* doc = host::DocumentManager::Get().Current();
    ASSERT_NE(doc, nullptr);
    const host::WindowHandle view = doc->ViewHandle();
    ASSERT_FALSE(view.IsNull());
    host::Message posted;
    // Empties the window of activation messages posted earlier, so that one found below must come
    // from the call under test.
    while (host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate)) {
    }
    // The three results are told apart: -1 when the object gives nothing to cut, 0 for a section
    // made, and 1 for a cancelled base point. In the first case the window is not activated
    // either, since there is nothing to ask.
    EXPECT_EQ(SectionWithForNozzle(PartOfNoUnit()), -1) << "nothing to cut";
    EXPECT_FALSE(host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate));
    Push(host::TypedText{L"0,-10000"});
    EXPECT_EQ(SectionWithForNozzle(pump), 0);
    EXPECT_TRUE(host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate));
    ASSERT_EQ(drawn.size(), 1u);
    // The rotation of 90 degrees plus the quarter turn gives 180, which is direction C. The plan
    // side is anchored at the equipment's own insertion point and the section side at the typed
    // point.
    EXPECT_EQ(drawn[0].angleDeg, 180) << "direction C";
    EXPECT_NEAR(drawn[0].base.DistanceTo({3000, 1500, 0}), 0, 1e-9) << "the equipment's point";
    EXPECT_NEAR(drawn[0].origin.DistanceTo({0, -10000, 0}), 0, 1e-9);
    EXPECT_EQ(drawn[0].upperWindow, 0) << "the dialog's defaults: it was not shown";
    EXPECT_EQ(drawn[0].lowerWindow, -1200);
    EXPECT_EQ(GetSectionDirectionCode(), L"C");

    // Escape answers the base point question, so the call returns before any unit is handed a
    // drawing.
    Push(host::EscapeKey{});
    EXPECT_EQ(SectionWithForNozzle(pump), 1);
    EXPECT_EQ(drawn.size(), 1u) << "nothing drawn after the cancel";
    section::PipeSections().nozzleMode = false;
}

TEST_F(SectionWithPlanTest, OkWithBothRangesZeroEndsWithoutAskingForObjects)
{
    (void)Pipe({0, 0, 0}, {6000, 0, 0}, L"2500");
    // Both ranges typed as 0 leave no height to cut, and the command ends there. From a mark the
    // same pair 0 and 0 means every height, so the two ways of starting must not share one check.
    for (const int control : {section_with::kLowerRangeEdit, section_with::kUpperRangeEdit})
        Push(host::UiAction{.windowId = section_with::kTemplateId,
                            .controlId = control,
                            .verb = host::UiVerb::Set,
                            .value = std::wstring(L"0")});
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = host::kIdOk,
                        .verb = host::UiVerb::Click});
    Push(host::AreaSelection{host::AreaKind::Window, {{-3000, -3000, 0}, {7000, 4000, 0}}});
    const size_t before = References().size();
    SectionWithCommand();
    // Counting the queue proves more than the unchanged drawing does: a selection that was asked
    // for and then ignored would also leave the drawing as it was.
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the selection was never asked for";
    EXPECT_EQ(References().size(), before);
}

// Seen from below, the mark line runs from its right end, so its band takes what crosses it
// (a box drawn right to left): a pipe reaching past the left mark is cut back to the mark's
// window, so that in the placed view its piece ends where the floor line does.
TEST_F(SectionWithPlanTest, APipeCrossingTheMarksWindowIsCutAtItsEnd)
{
    // The pipe runs from x -3000 to 3000 and the marks stand at -500 and 6500, so 3500 of its 6000
    // should remain. The selection window reaches to -4000 and takes in the whole pipe, which
    // leaves the cutting to the mark's window.
    const host::ObjectId longer = Pipe({-3000, 300, 0}, {3000, 300, 0}, L"2500");
    const host::ObjectId first =
        MakeSectionMark(Mark("断面記号左.dxf"), {-500, -1000, 0}, L"A", 180, 0, 1);
    const host::ObjectId second =
        MakeSectionMark(Mark("断面記号右.dxf"), {6500, -1000, 0}, L"A", 180, 0, 1);
    ASSERT_EQ(LinkSectionMarks(first, second, 180, L"A", L"50"), 0);
    const host::ObjectIdList before = References();
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = section_with::kFromMarkButton,
                        .verb = host::UiVerb::Click});
    Push(host::PickByHandle{{KxceComn_GetHandleStringById(first)}});
    Push(host::AreaSelection{host::AreaKind::Window, {{-4000, -3000, 0}, {7000, 4000, 0}}});
    Push(host::EnterKey{});
    Push(host::TypedText{L"3000,-8000"});
    SectionWithCommand();

    host::ObjectId view;
    for (host::ObjectId id : References())
        if (std::find(before.begin(), before.end(), id) == before.end())
            view = id;
    auto reference = host::OpenForRead<host::BlockReference>(view);
    ASSERT_TRUE(reference) << "the view is placed";
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    std::optional<std::pair<double, double>> floor;
    std::optional<host::Extents3d> piece;
    for (host::ObjectId member : block->EntityIds()) {
        // The linetype picks out the floor line among the view's lines. Its ends are sorted by x
        // because a line seen from below may run either way.
        if (auto line = host::OpenForRead<host::Line>(member))
            if (line->Linetype() == L"DASH-DOTX2(01)")
                floor = std::minmax(line->Start().x, line->End().x);
        if (PlaneHandleOf(member) == KxceComn_GetHandleStringById(longer)) {
            host::Extents3d extents;
            (void)KxComn_getBlockRefGeomExtents(member, extents, host::Matrix3d::Identity(), 0);
            piece = extents;
        }
    }
    ASSERT_TRUE(floor);
    ASSERT_TRUE(piece && piece->IsValid()) << "the pipe is drawn in the view";
    // Seen from below, x is mirrored and counted from the right mark. The left mark comes out at
    // 6500 + 500 = 7000, the far end of the floor line, and the pipe's end at 3000 comes out at
    // 6500 - 3000 = 3500. The pipe's extents include its thickness, hence the wider tolerance of
    // 1.
    EXPECT_NEAR(floor->second - floor->first, 7000, 1e-6);
    EXPECT_NEAR(piece->Max().x, floor->second, 1.0) << "cut at the left mark, seen from below";
    EXPECT_NEAR(piece->Min().x, floor->first + 3500, 1.0) << "the rest of it kept";
}

// Each add-in entry sets its flags for the call and clears them when the call returns.
TEST_F(SectionWithPlanTest, TheAddinEntriesSetTheirFlagsForTheCallOnly)
{
    const host::ObjectId pump = Pump({3000, 1500, 0});
    // A second pump block serves as the nozzle plane. What makes it one is the KX_NZL_PLANE
    // record, which holds the handle of the equipment it belongs to.
    const host::ObjectId plane = Pump({0, 4000, 0});
    ASSERT_EQ(hostutil::WriteXDataStrings(plane, L"KX_NZL_PLANE",
                                          {KxceComn_GetHandleStringById(pump)}),
              hostutil::XDataWrite::Written);
    using Flags = std::tuple<int, bool, bool>;  // add-in section, nozzle mode, nozzle reflection
    // The flags are noted from inside the drawer, which is while an entry is still running.
    // Looking at them after the call would show just the cleared values.
    std::vector<Flags> seen;
    SectionMakerRegistry().ductDrawer = [&](SectionDrawing&, SectionWork&) {
        const section::PipeSectionState& state = section::PipeSections();
        seen.emplace_back(state.addinSectionFlag, state.nozzleMode, state.nozzleReflection);
    };
    const auto flagsNow = [] {
        const section::PipeSectionState& state = section::PipeSections();
        return Flags(state.addinSectionFlag, state.nozzleMode, state.nozzleReflection);
    };

    // One point is queued for two calls: the nozzle section asks for its base point, while the
    // reflection of an existing plane gets no input of its own.
    Push(host::TypedText{L"0,-10000"});
    EXPECT_EQ(KXAddinSectionWithForNozzle(pump), 0);
    const host::ObjectIdList nozzles{pump};
    EXPECT_EQ(KXAddinReflectPlaneNozzle(plane, &nozzles), 0);
    Push(host::UiAction{.windowId = section_with::kTemplateId,
                        .controlId = host::kIdCancel,
                        .verb = host::UiVerb::Click});
    // A cancelled dialog still reports 0. The drawer is not reached, so this call adds nothing to
    // the flags noted, which is why two entries are expected for three calls.
    EXPECT_EQ(KXAddinSectionWith(), 0);
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the dialog shown and cancelled";
    EXPECT_EQ(seen, (std::vector<Flags>{{1, true, false}, {1, true, true}}));
    // Checked after a completed section, a reflection and a cancelled dialog, so the flags have to
    // be cleared on the early way out too.
    EXPECT_EQ(flagsNow(), Flags(0, false, false));
}

}  // namespace
}  // namespace tarvo::testing
