// KX_INSERT_VALVE as a user runs it in hostcad with the plug-in: a picked 50A pipe whose valve
// index names a family opens the route part picker on that family's variants, and a variant
// picked in it queues the placing command.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Runs the command in a separate hostcad process and judges it by what that process prints and
// writes. SetUp lays out the part tables, three variant drawings and a drawing with one pipe
// piece, keeping the handle of that piece. Each test puts the handle into a script that starts the
// command, picks the pipe and then either clicks in the picker or closes it. The placement prompt
// in the output tells whether a placing command was queued.
class ValveInsertionJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        const fs::path piping = SystemDir() / "経路部品" / "配管部材";
        // The tables hang together by name: the GATE row ends in GV, GV.csv and GV.siz carry that
        // name, GV.csv holds Valves\GV, and the GV.csv under that index folder lists GVS, the stem
        // of the three drawings. Renaming one means renaming its partners.
        WriteBytes(piping / "SVLE.csv", "GATE|40|-|GV\n");
        for (const char* name : {"GVS-01.dxf", "GVS-02.dxf", "GVS-03.dxf"})
            WriteDrawing(piping / name, nullptr);
        WriteBytes(piping / "GV.csv", "Valves\\GV\n");
        WriteBytes(piping / "GV.siz", "50|50A\n");
        WriteBytes(piping / "フランジ.siz", "なし|\n");
        WriteBytes(Installation() / "Parts" / "経路部品索引" / "Valves" / "GV.csv",
                   "SSNM|GVS|SDNM|GVD\n");
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\経路部品索引");
        // Has to come before a script is built, because the handle is known only once the piece
        // has been added to its drawing.
        WriteDrawing(Root() / "in.dxf", &m_pipeHandle);
    }
    // A drawing with one line, or with one pipe piece (a reference with its KX_LINK and KX_ATTR
    // records: a gate valve kind and diameter 50) whose handle goes to pipe.
    static void WriteDrawing(const fs::path& path, std::string* pipe)
    {
        host::Database db = host::Database::CreateDefault();
        if (pipe == nullptr) {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 40, 0}));
        } else {
            host::ObjectId block;
            {
                // The inner block lets go of the table and the block record, both open for
                // writing, before the reference to the block is made.
                auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
                block = *table->Add(std::make_unique<host::BlockRecord>(L"RT_PIPE"));
                auto record = host::OpenForWrite<host::BlockRecord>(block);
                (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                        host::Point3d{1000, 0, 0}));
            }
            // Extended data may only carry application names registered in the drawing, so both
            // names are registered before SetXData.
            for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
                ASSERT_EQ(host::RegisterApp(db, app), host::Status::Ok);
            auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
            // Code 1001 opens the section of one application and the 1000 strings after it belong
            // to that section. The KX_ATTR entries pair a name with a value, and GATE here matches
            // the row in SVLE.csv.
            ASSERT_EQ(reference->SetXData(host::CodedList{{1001, std::wstring(L"KX_LINK")},
                                                          {1000, std::wstring(L"0|1|2|3|0|0")},
                                                          {1001, std::wstring(L"KX_ATTR")},
                                                          {1000, std::wstring(L"PIPE")},
                                                          {1000, std::wstring(L"SVLE|GATE|")},
                                                          {1000, std::wstring(L"S120|50|")}}),
                      host::Status::Ok);
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            const auto id = space->AppendEntity(std::move(reference));
            // Fatal assertions need a function returning void, which is why the handle goes out
            // through the pointer and not as a result.
            ASSERT_TRUE(id);
            *pipe = host::ToUtf8(id->GetHandle().ToText());
        }
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(host::dxf::Write(db, path));
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        // Written on each run together with the script, so both are in place before the process
        // starts.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
    }

    std::string m_pipeHandle;
};

TEST_F(ValveInsertionJobTest, APickedPipeOpensThePickerOnItsValveFamilyAndAPickQueuesThePlacing)
{
    const std::string picture = (Root() / "picker.png").string();
    // The picture is taken before the click, so it shows the picker while it is open. Both lines
    // address window #2500, and 2502 is the control clicked in it.
    const host::test::HostcadRun run =
        Run("KX_INSERT_VALVE\n@pick " + m_pipeHandle + "\n\n@picture #2500 \"" + picture +
            "\"\n@ui #2500 2502 click\n");
    EXPECT_TRUE(fs::exists(picture)) << run.out << run.err;
    // The queued KX_PIPE_OTHER opens the route-part palette with the valve on the cursor.
    EXPECT_NE(run.out.find("部品配置位置"), std::string::npos) << run.out << run.err;
    // Output that holds the prompt could still hold this notice as well, so its absence is checked
    // separately.
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
}

TEST_F(ValveInsertionJobTest, ClosingThePickerQueuesNothing)
{
    // The same steps as in the test above up to the open picker, which is then closed with cancel
    // instead of clicked.
    const host::test::HostcadRun run =
        Run("KX_INSERT_VALVE\n@pick " + m_pipeHandle + "\n\n@ui #2500 close cancel\n");
    // A run that broke off early would not print the prompt either, so the exit code must show
    // that it ended normally.
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // This is the text the other test expects to find. If the prompt is reworded, change both, or
    // this check passes without testing anything.
    EXPECT_EQ(run.out.find("部品配置位置"), std::string::npos) << "no placement: " << run.out;
}

}  // namespace
}  // namespace tarvo::testing
