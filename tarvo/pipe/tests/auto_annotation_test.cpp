// The automatic route-attribute notes: a route fitting the replace reactor hands on reaches the
// annotation add-in's AinAnnoMake (the test module KxAinAnnotation.arx prints each call) when
// the notation is on and the add-in is loaded, and nothing else does; called directly and
// through hostcad loading the plug-in with the add-in beside it.
#include "tarvo/pipe/common/auto_annotation.h"

#include "pipe_route_builder.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/dxf/dxf_file.h"

#include <sstream>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

// The lines the add-in printed.
std::vector<std::wstring> AddInLines(const std::vector<std::wstring>& lines)
{
    std::vector<std::wstring> made;
    for (const std::wstring& line : lines)
        if (line.starts_with(L"AinAnnoMake"))
            made.push_back(line);
    return made;
}

void SetNotation(bool on)
{
    AutoAnno_Settings().pipe.routeAttributes = on;
}

class AutoAnnotationTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        ResetProcessState();  // forgets the add-in before it goes
        if (m_addIn)
            (void)host::UnloadModule(m_addIn);
        RouteDrawingTest::TearDown();
    }
    std::vector<std::wstring> Terminated(host::ObjectId piece)
    {
        host::Transcript::Get().Clear();
        CBReplaceReactor reactor;
        reactor.terminated(piece, {piece});
        return AddInLines(host::Transcript::Get().Lines());
    }
    host::ModuleHandle m_addIn;
};

TEST_F(AutoAnnotationTest, ARouteFittingReachesTheAddInOnceWhenTheNotationIsOn)
{
    PipeRouteBuilder pipes(Db());
    const host::ObjectId pipe = pipes.Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::ObjectId duct = builder->Piece(L"RT-D", {0, 500, 0}, {1000, 500, 0}, 2);
    const std::wstring handle = pipe.GetHandle().ToText();
    UseSettingsText("");
    SetNotation(true);
    EXPECT_TRUE(Terminated(pipe).empty()) << "the add-in is not loaded";

    auto addIn = host::LoadModule(KX_ANNOTATION_ADDIN_PATH);
    ASSERT_TRUE(addIn);
    m_addIn = *addIn;
    EXPECT_EQ(Terminated(pipe), std::vector<std::wstring>{L"AinAnnoMake " + handle + L" 0"});
    EXPECT_TRUE(Terminated(duct).empty()) << "KX_LINK kind 2";
    SetNotation(false);
    EXPECT_TRUE(Terminated(pipe).empty()) << "the notation is off";
    AutoAnno_Settings().fileValues[L"配管注記"][L"経路属性表記"] = L"1";
    EXPECT_TRUE(Terminated(pipe).empty()) << "only ATTRIBUTE switches it on";

    // With the route marks kept the add-in keeps the old note positions.
    UseSettingsText("", "LEAVE_ACCESSORIES_ROUTE=ON");
    const std::wstring settingsFile = KXCE_INIFILE;
    KXCE_INIFILE = Settings().settingsFile;
    SetNotation(true);
    EXPECT_EQ(Terminated(pipe), std::vector<std::wstring>{L"AinAnnoMake " + handle + L" 1"});
    KXCE_INIFILE = settingsFile;
}

// hostcad opens a drawing of a pipe from 100,0 to 200,0 with a valve covering it whole, both in
// one route group, loads Tarvo.arx (and KxAinAnnotation.arx when asked) and joins the two with
// KX_ROOT_JOINT: the pipe is kept, and the replace reactor hands it on once.
class AutoAnnotationRunTest : public TarvoTest {
protected:
    host::test::HostcadRun Run(bool withAddIn, const char* notation)
    {
        UseSettingsText("");
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(SystemDir() / "KxConfig.ini",
                   std::string("[配管注記]\nｻｲｽﾞ記入=ON\nATTRIBUTE=") + notation + "\n");
        {
            PipeRouteBuilder pipes;
            pipeHandle = pipes.Pipe({100, 0, 0}, {200, 0, 0}, L"1000").GetHandle().ToText();
            kxcomn_test::PartSpec cover;
            cover.name = L"RBV-LONG";
            cover.connectMarks = {{-50, 0, 0}, {50, 0, 0}};
            cover.at = {150, 0, 0};
            cover.linkRecord = pipe::testing::PipeLinkRecord(L"01", false);
            const host::ObjectId valve = pipes.Place(cover);
            valveHandle = valve.GetHandle().ToText();
            const auto pipeId = pipes.Db().IdFromHandle(*host::Handle::FromText(pipeHandle));
            pipes.Group(L"*", {*pipeId, valve});
            EXPECT_TRUE(host::dxf::Write(pipes.Db(), Root() / "in.dxf"));
        }
        WriteBytes(Root() / "job.scr", "KX_ROOT_JOINT\n@pick " + host::ToUtf8(pipeHandle) +
                                           "\n@pick " + host::ToUtf8(valveHandle) + "\n\n");
        std::vector<std::string> args{"--root", Root().string(), "--open",
                                      (Root() / "in.dxf").string(), "--load",
                                      KX_TARVO_MODULE_PATH};
        if (withAddIn)
            args.insert(args.end(), {"--load", KX_ANNOTATION_ADDIN_PATH});
        args.insert(args.end(), {"--script", (Root() / "job.scr").string()});
        return host::test::RunHostcad(args, Root() / "stderr.txt");
    }
    static std::vector<std::string> MadeLines(const std::string& out)
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("AinAnnoMake"))
                lines.push_back(line);
        return lines;
    }
    std::wstring pipeHandle, valveHandle;
};

TEST_F(AutoAnnotationRunTest, ThePluginsReplaceReactorCallsTheAddInOnce)
{
    const auto run = Run(true, "ON");
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    EXPECT_EQ(MadeLines(run.out),
              std::vector<std::string>{"AinAnnoMake " + host::ToUtf8(pipeHandle) + " 0"})
        << run.out;
}

TEST_F(AutoAnnotationRunTest, NothingWithoutTheAddInOrWithTheNotationOff)
{
    for (const auto& [withAddIn, notation] : {std::pair{false, "ON"}, std::pair{true, "OFF"}}) {
        SCOPED_TRACE(notation);
        const auto run = Run(withAddIn, notation);
        ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
        EXPECT_TRUE(MadeLines(run.out).empty()) << run.out;
        EXPECT_NE(run.out.find("Pick objects: " + host::ToUtf8(valveHandle)), std::string::npos)
            << "the command ran";
    }
}

}  // namespace
}  // namespace tarvo::testing
