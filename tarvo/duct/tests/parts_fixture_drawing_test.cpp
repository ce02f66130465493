// A drawing with one placed fitting of each family, built by the route-drawing builder, switched
// fitting by fitting to its double-line drawing and back: the flags and drawings each direction
// leaves, the saved DXF audited by ezdxf, and pictures before, between and after.
#include "duct_hatch_patterns.h"
#include "duct_route_builder.h"
#include "sample_fitting_records.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/part_line_switch.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
using host::Point3d;

// One row of the test drawing: what Build needs to place a fitting and what the checks later
// compare against. The id stays null until Build has placed the fitting; at is kept to prove that
// switching does not move it.
struct PlacedFitting {
    const char* family;
    std::wstring name;
    Point3d at;
    std::vector<Point3d> ports;
    host::StringList head;         // part name, kinds, angles, code and view
    std::vector<double> sizes;     // the generator's record
    std::wstring symbolDrawing;    // SSNM; empty: rebuilt by kind
    bool flexible = false;
    host::ObjectId id{};
};

// The single quotes keep a path with blanks together as one word of the shell command.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// Supplies the audit's output for the failure message. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Places six fittings with the route builder and drives them through both drawing directions. The
// helpers read the state back from the drawing itself, by link record, position and count of
// visible block members, so the checks do not depend on what the switch functions return.
class PartsFixtureDrawing : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so the wrapper is what ends
        // this SetUp when the base class fails.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        // The two folders named here lie under C:\kx, while the files are copied below
        // Installation(). The symbol names in Build, such as 角ダクト継手\エルボ単線, are relative to the
        // 経路部品 folder and carry no extension.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\n経路部品=C:\\kx\\Parts\\経路部品");
        // Drawing scale 100: symbol drawings at their own size.
        KxComn_SetScale(100.0);
        // The source tree has one more level, ダクト継手, than the library the test sets up. Copying
        // straight into 角ダクト継手 gives the paths that the SSNM attributes name.
        const fs::path shipped =
            fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "ダクト継手" / "角ダクト継手";
        const fs::path library = Installation() / "Parts" / "経路部品" / "角ダクト継手";
        fs::create_directories(library);
        for (const char* file : {"エルボ単線.dxf", "T字管単線.dxf", "レジューサ50x80.dxf"})
            fs::copy_file(shipped / file, library / file);
    }
    void TearDown() override
    {
        // The scale is set through a free function and not held by the fixture, so it is put back
        // to 1 here to keep the 100 from reaching a later test.
        KxComn_SetScale(1.0);
        RouteDrawingTest::TearDown();
    }

    // Returns the fittings with their ids filled in. Each one is placed first and given its
    // attributes afterwards, because the attributes are appended to the placed part's id.
    std::vector<PlacedFitting> Build()
    {
        // The ports lie 400 from the insertion point, and the ARM angles of elbows, tee and cross
        // are the directions to them: the elbow's (-400, 0) is ARM1:180 and its (0, 400) is
        // ARM2:90. A change to one has to be made to the other. Spacing the fittings 3000 apart in
        // two rows keeps their arms clear of each other.
        std::vector<PlacedFitting> fittings = {
            {"elbow", L"RBL-E01", {0, 0, 0}, {{-400, 0, 0}, {0, 400, 0}},
             {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:180", L"ARM2:90", L"複線PG:LJD120",
              L"VsNo:1", L"複線角度:0"},
             tarvo_test::kSampleElbowRecord, L"角ダクト継手\\エルボ単線"},
            {"tee", L"RBT-T01", {3000, 0, 0}, {{2600, 0, 0}, {3400, 0, 0}, {3000, 400, 0}},
             {L"角ﾁｰｽﾞ", L"単線PG:Cheese", L"ARM1:180", L"ARM2:0", L"ARM3:90",
              L"複線PG:LJD140", L"VsNo:1", L"複線角度:0"},
             tarvo_test::kSampleTeeRecord, L"角ダクト継手\\T字管単線"},
            {"cross", L"RBC-C01", {6000, 0, 0},
             {{5600, 0, 0}, {6400, 0, 0}, {6000, 400, 0}, {6000, -400, 0}},
             {L"角ｸﾛｽ", L"単線PG:Cross", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"ARM4:270",
              L"複線PG:LJD170", L"VsNo:1", L"複線角度:0"},
             tarvo_test::kSampleCrossRecord, L""},
            {"reducer", L"RBH-H01", {0, -3000, 0}, {{-400, -3000, 0}, {400, -3000, 0}},
             {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:0", L"HFLG:0", L"複線PG:LJD110", L"VsNo:1",
              L"複線角度:0"},
             tarvo_test::kSampleReducerRecord, L"角ダクト継手\\レジューサ50x80"},
            {"transition", L"RBH-K01", {3000, -3000, 0}, {{2600, -3000, 0}, {3400, -3000, 0}},
             {L"角丸変換", L"単線PG:SquareCircle", L"ARM1:0", L"CONV:0", L"複線PG:LJD111",
              L"VsNo:1", L"複線角度:0"},
             {400, 300, 200, 175, 40, -30, 25, 30, 25, 0},
             L""},
            {"flexible elbow", L"RBL-F01", {6000, -3000, 0},
             {{5600, -3000, 0}, {6000, -2600, 0}},
             // Its sizes by their own keys: R2 is also the single-line bend radius.
             {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:180", L"ARM2:90", L"複線PG:LJD420",
              L"VsNo:1", L"複線角度:0", L"D1:300", L"D2:300", L"L1:200", L"L2:150", L"B:50",
              L"R2:450", L"A2:60"},
             {},
             L"", true},
        };
        tarvo_test::DuctRouteBuilder route(Db());
        for (PlacedFitting& f : fittings) {
            // The size items follow the head in one parameter list. The flexible elbow has an
            // empty size record, since its D1 to A2 items already stand in its head.
            host::StringList para = f.head;
            for (const std::wstring& item : tarvo_test::FittingSizeItems(f.sizes))
                para.push_back(item);
            f.id = route.Fitting(f.name, f.at, f.ports, para, 400, 300, 2500);
            // SDNM names the double-line generator and is given to each fitting; for the elbow the
            // item reads SDNM|LJD120|1|0|1|1|. SSNM is added just where a symbol drawing exists,
            // so the cross and the transition go without it and take the other way back to single
            // line.
            host::StringList attributes = {L"SDNM|" + CodeOf(f) + L"|1|0|1|1|"};
            if (!f.symbolDrawing.empty())
                attributes.push_back(L"SSNM|" + f.symbolDrawing + L"|1|0|1|1|");
            if (f.flexible)
                attributes.push_back(L"$P0K|1|1|0|1|1|");
            EXPECT_EQ(ApiComn_appendAttributesArray(f.id, L"KX_ATTR", &attributes, false), 0);
        }
        return fittings;
    }

    // The prefix 複線PG: is five characters long, so 複線PG:LJD120 gives LJD120. The whole prefix is
    // compared because 複線角度:0 starts with the same two characters. A head without such an item
    // gives an empty code.
    static std::wstring CodeOf(const PlacedFitting& f)
    {
        for (const std::wstring& item : f.head)
            if (item.starts_with(L"複線PG:"))
                return item.substr(5);
        return {};
    }

    // Field 10 of the KX_LINK record; '?' without one.
    static wchar_t Flag(host::ObjectId part)
    {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found)
            return L'?';
        const host::StringList fields = host::Split(link.front(), L"|");
        // Fields count from 0, so field 10 needs at least eleven of them. A shorter record or an
        // empty field also reads as '?', which matches neither '0' nor '1' and fails the check.
        return fields.size() > 10 && !fields[10].empty() ? fields[10].front() : L'?';
    }

    // A part that cannot be opened gets a position far outside the drawing, so the comparison with
    // its insertion point fails instead of a null reference being used.
    static Point3d At(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->Position() : Point3d(-1e9, -1e9, 0);
    }

    // The block's members that show: not parked on the temporary layer.
    static std::size_t Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::size_t count = 0;
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // Entities that cannot be opened are not counted either. The layer is compared without
            // regard to case.
            count += entity && !host::EqualCaseless(entity->Layer(), KXSHELTER_LAYER) ? 1 : 0;
        }
        return count;
    }

    // Both directions, as the single/double switch of a route calls them for each part: the
    // duct fittings through the part switch, the flexible ones through their own pair.
    static void ToDoubleLine(const PlacedFitting& f)
    {
        // The parameters are read back from the part on each call, not taken from the head in the
        // table, so the functions work from what the drawing holds at that moment.
        if (f.flexible) {
            host::StringList para;
            (void)hostutil::ReadXDataStrings(f.id, L"KX_DUCTPARA", para);
            (void)KDuctParts_RedrawFitting(f.id, 1.0, para);
        } else {
            // The attribute name chooses the direction: SDNM leads to the double-line drawing, and
            // SSNM in ToSingleLine to the symbol.
            DuctParts_SwitchPartDrawing(f.id, L"SDNM", 1.0);
        }
    }
    static void ToSingleLine(const PlacedFitting& f)
    {
        if (f.flexible) {
            host::StringList para;
            (void)hostutil::ReadXDataStrings(f.id, L"KX_DUCTPARA", para);
            (void)KDuctParts_RebuildFittingByKind(f.id, 1.0, para);
        } else {
            DuctParts_SwitchPartDrawing(f.id, L"SSNM", 1.0);
        }
    }

    // Holds a fatal assertion, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop when the
    // drawing cannot be rendered.
    void Picture(const fs::path& png)
    {
        host::DrawingPicture picture;
        picture.size = {1200, 800};
        ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, png)));
        EXPECT_GT(fs::file_size(png), 0u);
    }
};

// Runs in three stages on one drawing: switch all to double line and check, switch all back and
// check, then audit both saved states. Each stage finishes for all fittings before its checks
// begin, so a fitting disturbed by the switching of a later one is noticed too.
TEST_F(PartsFixtureDrawing, EveryFittingSwitchesToDoubleLineAndBackAndTheDrawingAuditsClean)
{
    // Asked before anything is built, because the audit at the end cannot run without the module.
    // The test is then skipped, not failed.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    std::vector<PlacedFitting> fittings = Build();
    const fs::path folder = Root() / "saved";
    fs::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(Picture(Root() / "parts_fixture_before.png"));

    // Both lists run parallel to the fittings by index. The counts must be taken around the switch
    // itself, as the block's visible content changes with it.
    std::vector<std::size_t> built, doubled;
    for (const PlacedFitting& f : fittings) {
        built.push_back(Members(f.id));
        ToDoubleLine(f);
        doubled.push_back(Members(f.id));
    }
    for (std::size_t i = 0; i < fittings.size(); ++i) {
        SCOPED_TRACE(fittings[i].family);
        EXPECT_EQ(Flag(fittings[i].id), L'1');
        EXPECT_TRUE(At(fittings[i].id).IsEqualTo(fittings[i].at));
        // The comparison is strict: a fitting that merely kept its symbol would show the same
        // number of members and fail.
        EXPECT_GT(doubled[i], built[i]) << "drawn to size by its generator";
    }
    ASSERT_NO_FATAL_FAILURE(Picture(Root() / "parts_fixture_double.png"));
    // Both DXF files go into the saved folder, which the audit receives as a whole. The pictures
    // and audit.txt are written one level up, outside it.
    ASSERT_TRUE(host::dxf::Write(Db(), folder / "parts_fixture_double.dxf"));

    for (const PlacedFitting& f : fittings)
        ToSingleLine(f);
    for (std::size_t i = 0; i < fittings.size(); ++i) {
        SCOPED_TRACE(fittings[i].family);
        EXPECT_EQ(Flag(fittings[i].id), L'0');
        EXPECT_TRUE(At(fittings[i].id).IsEqualTo(fittings[i].at)) << "still on its route";
        // The symbol again: from the symbol drawing at scale 1 or rebuilt by kind.
        EXPECT_LT(Members(fittings[i].id), doubled[i]);
        // Just the fittings with a symbol drawing are checked for scale. The drawing scale is 100,
        // so a factor of 1 shows that the symbol came in at its own size.
        if (!fittings[i].symbolDrawing.empty()) {
            auto reference = host::OpenForRead<host::BlockReference>(fittings[i].id);
            EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        }
    }
    ASSERT_NO_FATAL_FAILURE(Picture(Root() / "parts_fixture_after.png"));
    ASSERT_TRUE(host::dxf::Write(Db(), folder / "parts_fixture_after.dxf"));

    // The error stream is redirected after the output, so both end up in audit.txt and a failing
    // audit can show its messages in the test log.
    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py " + Quoted(folder) + " > " +
                              Quoted(Root() / "audit.txt") + " 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << ReadAll(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
