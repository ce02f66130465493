// KxAinReport.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: the refusal
// without the main plug-in, the area dialog shown once, hidden by another command and shown again
// with its kind, the working copy of 区画情報設定, and KX_AIN_REPORT_AREA_CREATE's rectangles,
// vertex outlines and outlines traced from a plan's walls, each read back from the saved drawing.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

// The false argument makes Run leave out the main plug-in. The script's command is still passed,
// but the process has to end with a non-zero code. The refusal text is searched in both output
// streams joined, so it does not matter which of them carries it.
TEST_F(AreaLoadTest, WithoutTheMainPlugInTheAddInIsRefused)
{
    const auto run = Run("KX_AIN_REPORT_AREA\n", false);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE((run.out + run.err).find("KxAinReport.arx: refused to load"), std::string::npos)
        << run.out << run.err;
}

// The first three values have to start without any complaint about the resource dll. The value
// 4242 leads to a folder beside the module that holds no dll, which must give one error and still
// leave the add-in usable.
TEST_F(AreaLoadTest, TheLanguageOfLcid)
{
    for (const char* lcid : {"1041", "0", ""}) {
        SCOPED_TRACE(lcid);
        SetLcid(lcid);
        const auto run = Run("KX_AIN_REPORT_AREA\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("Resource dll load failed"), std::string::npos) << run.out;
    }
    SetLcid("4242");
    // The picture of dialog 202 is the proof that the dialog opened: the file can only exist if
    // there was a window to draw after the failed load.
    const auto run = Run("KX_AIN_REPORT_AREA\n@picture #202 \"" + Saved("own-texts.png") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The message must name the full path that was tried, so the test builds it from the module's
    // own folder: <folder>/4242/KxAinReport.dll.
    const std::string path = (fs::path(KX_AINREPORT_MODULE_PATH).parent_path() / "4242" /
                              "KxAinReport.dll").string();
    const std::size_t error = run.out.find("ERROR:Resource dll load failed.\n path = " + path);
    EXPECT_NE(error, std::string::npos) << run.out;
    // "Resource" starts 6 characters into the message found above, so a search from error + 10
    // begins past it and cannot find the same message again. Any hit is a second report.
    EXPECT_EQ(run.out.find("Resource dll load failed", error + 10), std::string::npos) << "once";
    EXPECT_TRUE(fs::exists(m_root / "own-texts.png")) << "the dialog still opens";
}

TEST_F(AreaLoadTest, TheAddInListsNoStandIns)
{
    const auto run = Run("KX_AIN_REPORT_REPORT\n@ui #208 1 click\n@msgbox ok\n", true,
                         {"--stand-ins", Saved("stand-ins.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    std::ifstream in(m_root / "stand-ins.txt", std::ios::binary);
    const std::string listing((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(listing.find("KxAinReport.arx\t"), std::string::npos)
        << "every step of the add-in has its body: " << listing;
    // The tab closes the name in each of these searches. Without it "KX_AIN_REPORT_AREA" would
    // also be found inside "KX_AIN_REPORT_AREA_CREATE", and a hit would not tell which command is
    // listed.
    EXPECT_EQ(listing.find("KX_AIN_REPORT_REPORT\t"), std::string::npos) << "built, no stand-in";
    EXPECT_EQ(listing.find("KX_AIN_REPORT_AUTOAREA\t"), std::string::npos) << "built, no stand-in";
    EXPECT_EQ(listing.find("KX_AIN_REPORT_AUTOAREA_GO\t"), std::string::npos);
    EXPECT_EQ(listing.find("KX_AIN_REPORT_AREA\t"), std::string::npos) << "built, no stand-in";
    EXPECT_EQ(listing.find("KX_AIN_REPORT_AREA_CREATE\t"), std::string::npos);
    EXPECT_EQ(listing.find("KX_AIN_REPORT_AREA_PROCOFAREA\t"), std::string::npos);
    EXPECT_EQ(listing.find("KX_AIN_REPORT_PARTSCHECK\t"), std::string::npos);
    EXPECT_EQ(listing.find("KX_AIN_REPORT_INFOCHECK\t"), std::string::npos);
}

// The test reads the dialog's state from hostcad's complaint that no prompt waits for a window
// action. The action on dialog 202 is accepted while the dialog is open, and draws the complaint
// once another command has hidden it.
TEST_F(AreaLoadTest, TheAreaDialogClosesWhenAnotherOfTheSingleWindowCommandsStarts)
{
    // This first run is the control: with nothing started in between, the same action must pass
    // without the complaint. Otherwise finding the complaint in the loop below would prove
    // nothing.
    auto run = Run("KX_AIN_REPORT_AREA\n@ui #202 211 select 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << run.out;
    for (const char* next : {"KX_AIN_REPORT_REPORT", "KX_AIN_REPORT_INFOCHECK"}) {
        SCOPED_TRACE(next);
        // The take-off's floor dialog is cancelled first.
        const std::string answer =
            std::string(next) == "KX_AIN_REPORT_REPORT" ? "@ui #208 2 click\n" : "";
        // The answer has to stand between the next command and the action on dialog 202, because
        // dialog 208 is waiting at that moment. KX_AIN_REPORT_INFOCHECK needs no answer, so its
        // string is empty.
        run = Run(std::string("KX_AIN_REPORT_AREA\n") + next + "\n" + answer +
                  "@ui #202 211 select 1\n");
        EXPECT_NE((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
            << "the dialog was hidden: " << run.out;
    }
}

// KX_AIN_REPORT_AREA is given twice before the first picture, so asking for a dialog that is
// already open is covered as well. The empty line after KX_AIN_REPORT_AREA_CREATE is the Enter
// that chooses an axis rectangle.
TEST_F(AreaLoadTest, TheDialogShowsOnceHidesForAnotherCommandAndKeepsItsKind)
{
    // The second kind (会議室, colour 4) is chosen, the take-off command hides the dialog, and the
    // area made after it is shown again is of that kind.
    const auto run = Run("KX_AIN_REPORT_AREA\nKX_AIN_REPORT_AREA\n@picture #202 \"" +
                         Saved("area-dialog.png") +
                         "\"\n@ui #202 211 select 1\nKX_AIN_REPORT_REPORT\nKX_AIN_REPORT_AREA\n@picture #202 \"" +
                         Saved("area-dialog-again.png") +
                         "\"\nKX_AIN_REPORT_AREA_CREATE\n\n0,0\n1000,500\n@save \"" +
                         Saved("kind.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "area-dialog.png"));
    EXPECT_TRUE(fs::exists(m_root / "area-dialog-again.png"));
    const auto areas = AreasOf("kind.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    // A new session makes areas of the first kind, colour 3, as the rectangle test below expects.
    // Colour 4 therefore shows that the choice outlived the hiding of the dialog.
    EXPECT_EQ(areas[0].colour, 4);
    EXPECT_EQ(areas[0].kind, L"会議室");
}

// Each case runs the command in a session of its own, saves the drawing and compares the outline
// read back. The inputs end with as many empty lines as the prompts need, so a change in the order
// of prompts shifts the answers.
TEST_F(AreaLoadTest, RectanglesAndVertexOutlines)
{
    // Two vertices are opposite corners: 0,0 and 400,300 give four corners. With a typed angle of
    // 90 the first side runs up to (0,1000) and the second goes 500 to the left. The point
    // 400.05,0 lies 0.05 from 400,0, under the limit of 0.1, and is dropped. In the last case
    // 400.05,0.05 is about 0.07 away, which leaves two distinct points and no area.
    struct Case {
        const char* name;
        std::string input;  // after KX_AIN_REPORT_AREA_CREATE
        std::vector<host::Point3d> corners;  // empty: no area
    } cases[] = {
        {"Enter: an axis rectangle", "\n100,200\n1100,700\n",
         {{100, 200, 0}, {1100, 200, 0}, {1100, 700, 0}, {100, 700, 0}}},
        {"angle typed", "A\n90\n0,0\n-500,1000\n",
         {{0, 0, 0}, {0, 1000, 0}, {-500, 1000, 0}, {-500, 0, 0}}},
        {"two vertices and Enter", "P\n0,0\n400,300\n\n",
         {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}}},
        {"three vertices and Enter", "P\n0,0\n400,0\n0,300\n\n", {{0, 0, 0}, {400, 0, 0}, {0, 300, 0}}},
        {"a fourth vertex on the first closes", "P\n0,0\n400,0\n400,300\n0,0\n",
         {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}}},
        {"U after the first restarts", "P\n9000,9000\nU\n0,0\n400,0\n0,300\n\n",
         {{0, 0, 0}, {400, 0, 0}, {0, 300, 0}}},
        {"points closer than 0.1 dropped", "P\n0,0\n400,0\n400.05,0\n0,300\n\n",
         {{0, 0, 0}, {400, 0, 0}, {0, 300, 0}}},
        {"fewer than three distinct: no area", "P\n0,0\n400,0\n400.05,0.05\n\n\n", {}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives every case its own file, rect0.dxf, rect1.dxf and so on, so a case
        // cannot read the drawing an earlier one saved.
        const std::string file = "rect" + std::to_string(k++) + ".dxf";
        const auto run = Run("KX_AIN_REPORT_AREA_CREATE\n" + c.input + "@save \"" +
                             Saved(file.c_str()) + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const auto areas = AreasOf(file.c_str());
        if (c.corners.empty()) {
            EXPECT_TRUE(areas.empty());
            const std::string dxf = [&] {
                std::ifstream in(m_root / file, std::ios::binary);
                return std::string((std::istreambuf_iterator<char>(in)), {});
            }();
            // Finding no area is not enough here: the polyline drawn while the vertices are picked
            // must be gone too. The search starts at ENTITIES, so the type name appearing earlier
            // in the file does not count.
            const std::size_t entities = dxf.find("ENTITIES");
            EXPECT_EQ(dxf.find("LWPOLYLINE", entities), std::string::npos) << "no working polyline";
            continue;
        }
        ASSERT_EQ(areas.size(), 1u) << run.out;
        EXPECT_TRUE(HasCorners(areas[0].outline, c.corners)) << run.out;
        // No dialog was opened in these runs, so the area takes the kind that applies without a
        // choice.
        EXPECT_EQ(areas[0].colour, 3) << "the first kind, 事務室";
        EXPECT_EQ(areas[0].kind, L"事務室");
    }
}

// A plan: a room label (block ROOM on A71, a circle inside) at (2000,1500) in a room of
// 4000 x 3000 whose walls lie on A31, the right wall split in two; gap moves the top wall's left
// end away from the left wall.
void WritePlan(const fs::path& file, double gap, const wchar_t* topLayer = L"A31",
               bool topInInsert = false)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId room;
    {
        // The table is opened in a scope of its own, so its write access ends before the new
        // record is opened for writing below.
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        room = *blocks->Add(std::make_unique<host::BlockRecord>(L"ROOM"));
    }
    {
        auto block = host::OpenForWrite<host::BlockRecord>(room);
        // The circle has radius 100 around the block's origin. With the label placed at
        // (2000,1500) it passes through (2100,1500), the point the tests pick. Changing the radius
        // or the label's place means changing those picks.
        auto mark = std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 100.0);
        (void)mark->SetLayer(L"A71");
        (void)block->AppendEntity(std::move(mark));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    // Walls drawn through this helper are on A31. The top wall is built separately, because it
    // alone takes the layer and the nesting under test.
    const auto wall = [&](double x0, double y0, double x1, double y1) {
        auto line = std::make_unique<host::Line>(host::Point3d(x0, y0, 0), host::Point3d(x1, y1, 0));
        (void)line->SetLayer(L"A31");
        (void)space->AppendEntity(std::move(line));
    };
    wall(0, 0, 4000, 0);
    // The two pieces of the right wall meet at (4000,1200), a point on a straight run. The traced
    // outline must join them and keep only the four corners of the room.
    wall(4000, 0, 4000, 1200);
    wall(4000, 1200, 4000, 3000);
    if (topInInsert) {
        // The top wall inside an insert of its own, on the wall layer given.
        host::ObjectId walls;
        {
            auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            walls = *blocks->Add(std::make_unique<host::BlockRecord>(L"WALLS"));
        }
        {
            auto block = host::OpenForWrite<host::BlockRecord>(walls);
            auto top = std::make_unique<host::Line>(host::Point3d(4000, 3000, 0), host::Point3d(gap, 3000, 0));
            (void)top->SetLayer(topLayer);
            (void)block->AppendEntity(std::move(top));
        }
        // The insert stands at the origin without rotation, so the wall has the same coordinates
        // as when it is drawn directly. Only its nesting differs. The insert and the line inside
        // it share the layer given.
        auto insert = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), walls);
        (void)insert->SetLayer(topLayer);
        (void)space->AppendEntity(std::move(insert));
    } else {
        // With gap 0 the wall ends at (0,3000), where the left wall starts. With gap 1 it ends at
        // (1,3000), one unit short, and the chain of walls stays open.
        auto top = std::make_unique<host::Line>(host::Point3d(4000, 3000, 0), host::Point3d(gap, 3000, 0));
        (void)top->SetLayer(topLayer);
        (void)space->AppendEntity(std::move(top));
    }
    wall(0, 3000, 0, 0);
    auto label = std::make_unique<host::BlockReference>(host::Point3d(2000, 1500, 0), room);
    (void)label->SetLayer(L"A71");
    (void)space->AppendEntity(std::move(label));
    space.Close();
    // A failed ASSERT returns from this helper only; the test that called it goes on and then
    // fails on the absent drawing. The ASSERT macros also require the helper to return void.
    ASSERT_TRUE(host::dxf::Write(db, file));
}

// A drawing that attaches the plan as an external reference at (10000,5000), turned by 90
// degrees.
void WriteHostOfPlan(const fs::path& file, const fs::path& plan)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId xref;
    {
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The record gets a path and the external reference flag but no entities of its own. The
        // room is found through the path, so the plan file has to be there when this drawing is
        // opened.
        auto record = std::make_unique<host::BlockRecord>(L"PLAN");
        ASSERT_EQ(record->SetPathName(host::FromUtf8(plan.string())), host::Status::Ok);
        ASSERT_EQ(record->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        xref = *blocks->Add(std::move(record));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    // A quarter turn about the insertion point takes a plan point (x,y) to (10000 - y, 5000 + x).
    // The room's corner (4000,3000), for example, lands at (7000,9000).
    auto insert = std::make_unique<host::BlockReference>(host::Point3d(10000, 5000, 0), xref);
    (void)insert->SetRotationRad(std::acos(-1.0) / 2.0);
    (void)space->AppendEntity(std::move(insert));
    space.Close();
    ASSERT_TRUE(host::dxf::Write(db, file));
}

TEST_F(AreaLoadTest, ARoomLabelInsideAnExternalReferenceTracesItsWallsInDrawingCoordinates)
{
    // Both files are written before hostcad starts, and the second refers to the first by its
    // path.
    WritePlan(m_root / "plan.dxf", 0.0);
    WriteHostOfPlan(m_root / "floor.dxf", m_root / "plan.dxf");
    // The label's circle at (2100,1500) of the plan lies at (8500,7100) in the drawing.
    const auto run = Run("@open \"" + Saved("floor.dxf") +
                         "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick 8500,7100\n@save \"" +
                         Saved("traced-xref.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("自動生成されました。"), std::string::npos) << run.out;
    const auto areas = AreasOf("traced-xref.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    // These are the plan's corners (0,0), (4000,0), (4000,3000) and (0,3000) after the turn and
    // the shift. An outline left in the plan's own coordinates would fail here.
    EXPECT_TRUE(HasCorners(areas[0].outline, {{10000, 5000, 0}, {10000, 9000, 0},
                                              {7000, 9000, 0}, {7000, 5000, 0}}))
        << areas[0].outline.size() << " corners";
}

// The same room is traced twice, once closed and once with a gap of one unit. A closed chain gives
// the area at the pick; an open one reports the failure, makes nothing and returns to the first
// prompt.
TEST_F(AreaLoadTest, ARoomLabelTracesItsWallsAndABrokenChainAsksAgain)
{
    WritePlan(m_root / "plan.dxf", 0.0);
    auto run = Run("@open \"" + Saved("plan.dxf") + "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick 2100,1500\n@save \"" +
                   Saved("traced.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("自動生成されました。"), std::string::npos) << run.out;
    auto areas = AreasOf("traced.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    EXPECT_TRUE(HasCorners(areas[0].outline,
                           {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}}))
        << "the split wall's middle point is dropped";

    WritePlan(m_root / "broken.dxf", 1.0);
    // The failed trace leaves the command waiting, so @esc has to end it before the drawing can be
    // saved.
    run = Run("@open \"" + Saved("broken.dxf") + "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick 2100,1500\n@esc\n@save \"" +
              Saved("untraced.dxf") + "\"\n");
    EXPECT_NE(run.out.find("自動生成されませんでした。"), std::string::npos) << run.out;
    const std::size_t failed = run.out.find("自動生成されませんでした。");
    // The first prompt has already been printed once before the pick. Searching from the failure
    // message makes sure that a later printing is the one found.
    EXPECT_NE(run.out.find("頂点指示(P)]", failed), std::string::npos) << "the first prompt again";
    EXPECT_TRUE(AreasOf("untraced.dxf").empty());
}

TEST_F(AreaLoadTest, AttributeEditingHandsTheWholeSelectionToTheEditor)
{
    // Two areas and a line on _KX_AREA in the window; the attribute editor (KX_ATTR_EDIT, which
    // takes the pick-first set) starts without asking for objects again.
    const auto run = Run("KX_AIN_REPORT_AREA_CREATE\n\n0,0\n1000,500\nKX_AIN_REPORT_AREA_CREATE\n\n"
                         "2000,0\n2500,500\nSETVAR CLAYER _KX_AREA\nLINE 0,800 500,800\n\n"
                         "KX_AIN_REPORT_AREA\n@ui #202 209 click\n@window -10,-10 3000,1000\n\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The window from (-10,-10) to (3000,1000) holds both rectangles and the line at y 800, which
    // makes three. CLAYER was set before LINE, so the line lies on the areas' layer.
    const std::size_t picked = run.out.find("3 picked");
    ASSERT_NE(picked, std::string::npos) << run.out;
    // The first prompt after the count is the one the closing empty line answers. A further one
    // could only come from the editor, which would mean that the selection had not reached it.
    const std::size_t selectionEnd = run.out.find("Pick objects:", picked);
    ASSERT_NE(selectionEnd, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Pick objects:", selectionEnd + 1), std::string::npos)
        << "the editor asked for objects again: " << run.out;
}

// The plan is the same closed room each time; only the top wall's layer and whether it sits in an
// insert change. If that wall does not count, the chain stays open and no area is made.
TEST_F(AreaLoadTest, WallsOnA42CountOnlyInThePlanItself)
{
    struct Case {
        const char* name;
        const wchar_t* layer;
        bool inInsert;
        bool traced;
    } cases[] = {
        {"A42 line in the plan", L"A42", false, true},
        {"A42 line inside an insert", L"A42", true, false},
        {"A41_31 line inside an insert", L"A41_31", true, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plan = "a42-" + std::to_string(k++) + ".dxf";
        WritePlan(m_root / plan, 0.0, c.layer, c.inInsert);
        // One script serves both outcomes: after a failed trace @esc leaves the repeated prompt,
        // and the save that follows shows whether an area was made.
        const auto run = Run("@open \"" + Saved(plan.c_str()) +
                             "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick 2100,1500\n@esc\n@save \"" +
                             Saved(("out-" + plan).c_str()) + "\"\n");
        EXPECT_EQ(AreasOf(("out-" + plan).c_str()).size(), c.traced ? 1u : 0u) << run.out;
    }
}

TEST_F(AreaLoadTest, SetInformationNeedsASavedDrawingAndWorksOnACopyBesideIt)
{
    // The new drawing has no file yet, so the click must print the request to save and leave
    // nothing to run afterwards.
    auto run = Run("KX_AIN_REPORT_AREA\n@ui #202 210 click\n");
    EXPECT_NE(run.out.find("図面に名前を付けて保存してから"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("エリアを取得中"), std::string::npos) << "nothing queued: " << run.out;

    // The dot in the folder's name is the point of this case. If the suffix were put before a dot
    // found in the folder part, the result would be site_Area.v2; it belongs in the file name,
    // giving takeoff_floor_Area.dxf.
    const fs::path folder = m_root / "site.v2";
    fs::create_directories(folder);
    fs::copy_file(m_root / "data" / "Drawings" / "takeoff_floor.dxf", folder / "takeoff_floor.dxf");
    run = Run("@open \"" + (folder / "takeoff_floor.dxf").string() +
              "\"\nKX_AIN_REPORT_AREA\n@ui #202 210 click\n@msgbox yes\n"
              "LINE 0,0 123456,0\n\n@save\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(folder / "takeoff_floor_Area.dxf")) << run.out;
    EXPECT_FALSE(fs::exists(m_root / "site_Area.v2")) << "the folder keeps its name";
    // The queued 区画情報設定 runs on the working copy: it collects the copy's areas.
    EXPECT_NE(run.out.find("progress \"エリアを取得中…\""), std::string::npos) << run.out;
    // The saved drawings are compared as raw text: the line's end coordinate 123456 serves as a
    // marker that can be searched for without reading the entities.
    const auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // The line drawn after the click went into the working copy, the current drawing now.
    EXPECT_NE(read(folder / "takeoff_floor_Area.dxf").find("123456"), std::string::npos);
    // The plain @save wrote to the working copy, so the drawing first opened must not contain the
    // marker.
    EXPECT_EQ(read(folder / "takeoff_floor.dxf").find("123456"), std::string::npos);
}

}  // namespace
