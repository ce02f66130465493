// KX_BLOCK_TEST, KX_LAYER_TEST and KX_LINE_SCALE as a user runs them: hostcad with the plug-in,
// a drawing and a script; the saved drawing is read back (and audited with the other written ones).
#include "hostutil/xdata_core.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <optional>

namespace tarvo::testing {
namespace {

// Runs the plug-in's commands inside hostcad on a copy of a test drawing and checks the drawing
// that hostcad saves. A test picks its settings fixture, calls Run with the script text, stops if
// the exit code is not 0, and then calls Read to load out.dxf into the fixture. Saved looks
// entities up in that loaded database by handle, so it can be used only after Read has succeeded.
class BlockAuditScriptTest : public TarvoTest {
protected:
    // Works in the test's own root folder. The copy to in.dxf does not overwrite, so a second Run
    // in the same test would throw.
    host::test::HostcadRun Run(const std::string& script, const char* drawing = "block_audit.dxf")
    {
        fs::copy_file(TestData() / "drawings" / drawing, Root() / "in.dxf");
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out.dxf").string()},
            Root() / "stderr.txt");
    }
    host::ObjectId Saved(const wchar_t* handle)
    {
        // The text must be a valid handle, because the parsed result is dereferenced at once. A
        // handle that the saved drawing lacks gives a default ObjectId.
        auto id = saved->IdFromHandle(*host::Handle::FromText(handle));
        return id ? *id : host::ObjectId{};
    }
    void Read()
    {
        auto read = host::dxf::Read(Root() / "out.dxf");
        ASSERT_TRUE(read);
        // The database moves into the fixture, so objects that a test opens from it stay valid
        // after the read result is gone.
        saved.emplace(std::move(read->db));
    }
    std::optional<host::Database> saved;
};

TEST_F(BlockAuditScriptTest, TheAuditSplitsTheSharedBlockAndFlattensTheBend)
{
    UseSettingsFixture("debug");
    // Both commands run in one session, so the layer audit works on the definitions the block
    // audit has already split.
    const auto run = Run("KX_BLOCK_TEST\nKX_LAYER_TEST\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();

    auto first = host::OpenForRead<host::BlockReference>(Saved(L"3A"));
    auto second = host::OpenForRead<host::BlockReference>(Saved(L"3C"));
    auto bend = host::OpenForRead<host::BlockReference>(Saved(L"43"));
    auto ifc = host::OpenForRead<host::BlockReference>(Saved(L"4A"));
    ASSERT_TRUE(first && second && bend && ifc);
    EXPECT_NE(first->BlockRecordId(), second->BlockRecordId());
    auto copy = host::OpenForRead<host::BlockRecord>(second->BlockRecordId());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Name().starts_with(L"*U"));
    // The copy must carry the part record too, not just the geometry.
    EXPECT_EQ(hostutil::XDataStrings(*copy, L"KX_ELEMENT"), host::StringList{L"RT-P"});
    EXPECT_NE(run.out.find("に変更しました。"), std::string::npos) << run.out;

    EXPECT_EQ(bend->Position().z, 0.0);
    // The magnitudes come out equal while y is negative, so evening the scale does not undo a
    // mirrored bend.
    EXPECT_EQ(bend->ScaleFactors().sx, 2.0);
    EXPECT_EQ(bend->ScaleFactors().sy, -2.0);
    EXPECT_EQ(bend->ScaleFactors().sz, 2.0);
    EXPECT_EQ(ifc->Position().z, 7.0);  // a sound IFC part is left alone
    EXPECT_EQ(ifc->ScaleFactors().sz, 3.0);

    // The layer audit: members follow the reference's layer, connection points keep theirs.
    auto definition = host::OpenForRead<host::BlockRecord>(first->BlockRecordId());
    std::vector<std::wstring> layers;
    for (const host::ObjectId id : definition->EntityIds())
        layers.push_back(host::OpenForRead<host::Entity>(id)->Layer());
    // The comparison is ordered: the first member has taken the reference's layer and the second
    // is the connection point.
    EXPECT_EQ(layers, (std::vector<std::wstring>{L"PIPE", L"_KX_CONNECT"}));
}

TEST_F(BlockAuditScriptTest, LineScaleSetsTheWiringOfThePickedWire)
{
    UseSettingsFixture("debug");
    // The pick stands before the command that consumes it, and the 5 is the scale expected on the
    // picked run.
    const auto run = Run("@pick 42\nKX_LINE_SCALE 5\n", "wiring.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();
    struct Case {
        const wchar_t* handle;
        double scale;
    };
    // The picked wire's run ends at the tee; the runs beyond it and the other group keep theirs.
    const Case cases[] = {{L"42", 5.0}, {L"4C", 5.0}, {L"57", 1.0}, {L"62", 1.0},
                          {L"6E", 1.0}, {L"76", 1.0}, {L"81", 1.0}};
    for (const Case& c : cases) {
        // Opened as the base Entity, so the table can list parts of any entity type.
        auto part = host::OpenForRead<host::Entity>(Saved(c.handle));
        ASSERT_TRUE(part);
        EXPECT_EQ(part->LinetypeScale(), c.scale) << host::ToUtf8(c.handle);
    }
}

}  // namespace
}  // namespace tarvo::testing
