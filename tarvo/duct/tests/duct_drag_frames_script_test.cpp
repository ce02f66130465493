// Scripted duct route drags as a user runs them in hostcad: the test plug-in's KXTEST_DUCT_DRAG
// builds the route preview at a start object of the sample duct run, the script moves the cursor
// and accepts a point, and every cursor sample goes through the drag-update dispatch. One picture
// per handler family is written under the test's output folder for people to look at; the run
// checks that every sample was handled and that no preview entity was appended or erased.
#include "duct_route_builder.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

namespace tarvo::testing {
namespace {

class DuctDragFramesScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "REDUCER=ON\nSDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\n");
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }

    // The sample duct run with a reducer and a riser symbol beside it.
    void WriteDrawing()
    {
        host::Database drawing = host::Database::CreateDefault();
        for (const std::wstring& layer :
             {KXHIDE_LAYER, KXCONECT_LAYER, STANDPIPE_LAYER, KXARRANGE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(drawing, layer));
        tarvo_test::DuctRouteBuilder builder(drawing);
        run = tarvo_test::BuildSampleDuctRun(builder);
        const tarvo_test::SampleDuctSymbols symbols = tarvo_test::BuildSampleDuctSymbols(builder);
        reducer = symbols.reducer;
        riser = symbols.riser;
        for (const host::ObjectId id : {run.fan, run.piece1, run.elbow, run.piece2, run.tee,
                                        reducer, riser})
            handles[id] = host::ToUtf8(id.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }
    // Handles are read while the drawing is open: the script picks by them.
    std::string Handle(host::ObjectId id) { return handles[id]; }

    tarvo_test::SampleDuctRun run;
    host::ObjectId reducer, riser;
    std::map<host::ObjectId, std::string> handles;
};

TEST_F(DuctDragFramesScriptTest, OneFramePerHandlerFamily)
{
    struct Frame {
        const char* family;
        int situation;
        host::ObjectId start;
        const char* startPoint;
        const char* moves[2];
        const char* accepted;
        const char* handler;  // the handler the dispatch chooses for the preview and start
    };
    // The corner preview (situation 0) holds an elbow and two 45-degree symbols; the tee preview
    // (1) a tee alone; the cross preview (3) a cross alone.
    const Frame frames[] = {
        {"tee-on-piece", 1, run.piece2, "2200,1000", {"3000,1100", "3200,1400"}, "3400,1000",
         "DragTeeOnPiece"},
        {"tee-at-tee", 1, run.tee, "2200,2200", {"3000,2300", "3200,2600"}, "3400,2200",
         "DragTeeAtTee"},
        {"cross-at-tee", 3, run.tee, "2200,2200", {"3000,2300", "3200,2600"}, "3400,2200",
         "DragCrossAtTee"},
        // An elbow symbol with more than an elbow in the preview is turned into a tee.
        {"corner-at-elbow", 0, run.elbow, "2200,0", {"2300,-800", "2600,-1000"}, "2200,-1200",
         "DragTeeAtElbow"},
        {"tee-at-elbow", 1, run.elbow, "2200,0", {"3000,100", "3200,300"}, "3400,0",
         "DragTeeAtElbow"},
        {"piece-end", 0, run.piece1, "2000,0", {"2800,700", "3000,900"}, "3500,1200",
         "DragElbowFromPieceEnd"},
        {"forty-five", 12, run.piece1, "2000,0", {"2800,800", "3000,1000"}, "3200,1200",
         "DragFromRouteEnd"},
        {"rise-drop", 14, run.piece1, "2000,0", {"2800,100", "3000,300"}, "3200,0",
         "DragRiseDropFromPieceEnd"},
        {"incline-branch", 16, run.piece1, "2000,0", {"2800,600", "3000,800"}, "3200,1000",
         "DragBranchFromPiece"},
        {"incline", 17, riser, "4000,2000", {"4800,2600", "5000,2800"}, "5200,3000",
         "DragAtInclineSymbol"},
        {"equipment", 16, run.fan, "500,0", {"500,-800", "700,-1000"}, "500,-1200",
         "DragEquipmentRiserElbow"},
    };
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    std::string script;
    for (const Frame& f : frames) {
        script += "KXTEST_DUCT_DRAG\n\"" + (out / (std::string(f.family) + ".png")).string() +
                  "\"\n" +
                  std::to_string(f.situation) + "\n@pick " + Handle(f.start) + "\n" +
                  f.startPoint + "\n@move " + f.moves[0] + "\n@move " + f.moves[1] + "\n" +
                  f.accepted + "\n";
    }
    WriteBytes(Root() / "job.scr", script);
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const auto result = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_DRAG_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (out / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    const std::regex line(
        "KXTEST_DUCT_DRAG: (\\d+) updates by (\\w+), preview (\\d+) -> (\\d+), (-?\\d+) shown");
    auto it = std::sregex_iterator(result.out.begin(), result.out.end(), line);
    std::size_t index = 0;
    for (; it != std::sregex_iterator() && index < std::size(frames); ++it, ++index) {
        const Frame& f = frames[index];
        SCOPED_TRACE(f.family);
        const std::smatch& m = *it;
        EXPECT_GE(std::stoi(m[1]), 2) << "every cursor sample was handled";
        EXPECT_EQ(m[2], f.handler) << m[0];
        EXPECT_GT(std::stoi(m[3]), 0);
        EXPECT_EQ(m[3], m[4]) << "no preview entity appended or erased";
        EXPECT_GE(std::stoi(m[5]), 1) << "the frame shows the preview";
        const fs::path picture = out / (std::string(f.family) + ".png");
        ASSERT_TRUE(fs::exists(picture));
        EXPECT_GT(fs::file_size(picture), 1000u);
    }
    EXPECT_EQ(index, std::size(frames)) << result.out;
}

}  // namespace
}  // namespace tarvo::testing
