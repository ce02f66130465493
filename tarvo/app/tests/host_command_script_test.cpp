// Host commands on program objects as a user runs them: hostcad with the plug-in, the pipe-run and
// program-block drawings, a script per flow, and the drawing saved afterwards (the saved drawings
// are audited with the other written ones).
#include "hostutil/xdata.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <optional>

namespace tarvo::testing {
namespace {

class HostCommandScriptTest : public TarvoTest {
protected:
    // Runs the script over a copy of the drawing fixture and saves the result as out.dxf.
    host::test::HostcadRun Run(const char* drawing, const std::string& script)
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
    void Read()
    {
        auto read = host::dxf::Read(Root() / "out.dxf");
        ASSERT_TRUE(read);
        saved.emplace(std::move(read->db));
    }
    std::optional<host::ObjectId> Find(const wchar_t* handle)
    {
        auto id = saved->IdFromHandle(*host::Handle::FromText(handle));
        if (!id)
            return std::nullopt;
        return *id;
    }
    // Whether the saved drawing still holds a live object of the handle.
    bool Kept(const wchar_t* handle)
    {
        auto id = Find(handle);
        return id && !id->IsErased();
    }
    // The saved model-space references placed above the height, by their handles' order.
    std::vector<host::ObjectId> ReferencesAbove(double y)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (reference->Position().y > y)
                    found.push_back(id);
        return found;
    }
    // How many groups of the saved drawing hold the entity.
    int GroupsHolding(host::ObjectId id)
    {
        auto groups = host::OpenForRead<host::Dictionary>(saved->GroupDictionaryId());
        int count = 0;
        for (const auto& [name, groupId] : groups->Entries())
            if (auto group = host::OpenForRead<host::Group>(groupId))
                count += group->Has(id) ? 1 : 0;
        return count;
    }
    std::optional<host::Database> saved;
};

TEST_F(HostCommandScriptTest, EraseFlowsOverThePipeRun)
{
    UseSettingsFixture("debug");
    struct Case {
        const char* what;
        const char* script;
        std::vector<const wchar_t*> kept;
        std::vector<const wchar_t*> gone;
        std::vector<const wchar_t*> oneOf{};  // exactly one of these is kept
    };
    const Case cases[] = {
        {"elbow between collinear pipes", "@pick 4A\nERASE\n", {L"42"}, {L"4A", L"55"}},
        {"tee in a straight run with a branch",
         "@pick 6A\nERASE\n",
         {L"60", L"80"},
         {L"6A", L"75"}},
        {"elbow between sloped pipes", "@pick 93\nERASE\n", {L"8B", L"9E"}, {L"93"}},
        {"three collinear pieces", "@pick B1\nERASE\n", {L"A9"}, {L"B1", L"BC", L"C7"}},
        {"a straight pipe only", "@pick 42\nERASE\n", {L"4A", L"55"}, {L"42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Root() / "in.dxf");
        const auto run = Run("pipe_run.dxf", c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        Read();
        for (const wchar_t* handle : c.kept)
            EXPECT_TRUE(Kept(handle)) << host::ToUtf8(handle);
        for (const wchar_t* handle : c.gone)
            EXPECT_FALSE(Kept(handle)) << host::ToUtf8(handle);
        if (!c.oneOf.empty()) {
            EXPECT_EQ(std::count_if(c.oneOf.begin(), c.oneOf.end(),
                                    [&](const wchar_t* handle) { return Kept(handle); }),
                      1);
        }
    }
}

TEST_F(HostCommandScriptTest, ErasedSupportTakesItsGroupAlong)
{
    UseSettingsFixture("debug");
    // The three support lines C9, CA and CB follow the pieces in the fixture.
    const auto run = Run("pipe_run.dxf", "@pick C9\nERASE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();
    for (const wchar_t* handle : {L"C9", L"CA", L"CB"})
        EXPECT_FALSE(Kept(handle)) << host::ToUtf8(handle);
}

TEST_F(HostCommandScriptTest, CopiedProgramBlocksGetTheirOwnDefinitions)
{
    UseSettingsFixture("debug");
    // 3F and 41 share one definition; the copy goes 2000 up; then a save command removes the
    // unreferenced temporary element block.
    const auto run = Run("program_pair.dxf",
                         "@pick 3F\n@pick 41\nCOPY 0,0 0,2000\n\n"
                         "SAVEAS\n@file \"" +
                             (Root() / "saved.dxf").string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();
    auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
    ASSERT_TRUE(space);
    std::vector<host::ObjectId> copies;
    host::ObjectId shared;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        if (id.GetHandle().ToText() == L"3F")
            shared = reference->BlockRecordId();
        if (reference->Position().y > 1500)
            copies.push_back(reference->BlockRecordId());
    }
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], copies[1]);
    for (const host::ObjectId definition : copies) {
        EXPECT_NE(definition, shared);
        auto record = host::OpenForRead<host::BlockRecord>(definition);
        ASSERT_TRUE(record);
        host::StringList element;
        ASSERT_EQ(ApiComn_extractAttributesArray(record.get(), L"KX_ELEMENT", &element), 0);
        EXPECT_EQ(element, host::StringList{L"KK-" + record->Name().substr(2)});
    }
    auto blocks = host::OpenForRead<host::BlockTable>(saved->BlockTableId());
    EXPECT_FALSE(blocks->Has(L"P$_$_$KXCE1"));
    EXPECT_TRUE(blocks->Has(L"P$_$_$KXCE2"));
}

TEST_F(HostCommandScriptTest, PastedProgramBlocksAreTidiedAndRegrouped)
{
    UseSettingsFixture("debug");
    // 48 (x scale 1.0000001) and 3F go to the clipboard and are pasted 2000 higher.
    const auto run =
        Run("program_pair.dxf", "@pick 48\n@pick 3F\nCOPYCLIP\nPASTECLIP 0,2000\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();
    const auto pasted = ReferencesAbove(1500);
    ASSERT_EQ(pasted.size(), 2u);
    for (const host::ObjectId id : pasted) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        SCOPED_TRACE(reference->Position().y);
        host::StringList wiring;
        EXPECT_NE(ApiComn_extractAttributesArray(reference.get(), L"KX_KKWIRING", &wiring), 0);
        EXPECT_EQ(GroupsHolding(id), 1);
        if (reference->Position().y > 2500) {
            EXPECT_EQ(reference->ScaleFactors().sx, 1.0);  // cut to six decimals
        }
    }
    // The originals keep their wiring links and stay out of groups.
    auto original = host::OpenForRead<host::BlockReference>(*Find(L"48"));
    ASSERT_TRUE(original);
    EXPECT_EQ(original->ScaleFactors().sx, 1.0000001);
    host::StringList wiring;
    ASSERT_EQ(ApiComn_extractAttributesArray(original.get(), L"KX_KKWIRING", &wiring), 0);
    EXPECT_EQ(wiring, host::StringList{L"W-9"});
    EXPECT_EQ(GroupsHolding(*Find(L"48")), 0);
}

TEST_F(HostCommandScriptTest, CommandLineArrayCopiesShareTheDefinitionAndStayUngrouped)
{
    UseSettingsFixture("debug");
    // Two rows 300 apart: one copy of 3F at 0,300.
    const auto run = Run("program_pair.dxf", "-ARRAY\n@pick 3F\n\nR 2 1 300\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Read();
    host::ObjectId copy;
    auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            if (std::abs(reference->Position().y - 300) < 1e-6 && reference->Position().x < 1)
                copy = id;
    ASSERT_FALSE(copy.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(copy);
    auto source = host::OpenForRead<host::BlockReference>(*Find(L"3F"));
    EXPECT_EQ(reference->BlockRecordId(), source->BlockRecordId());
    host::StringList wiring;
    EXPECT_NE(ApiComn_extractAttributesArray(reference.get(), L"KX_KKWIRING", &wiring), 0);
    EXPECT_EQ(GroupsHolding(copy), 0);
}

TEST_F(HostCommandScriptTest, EraseFlowsOverTheWires)
{
    UseSettingsFixture("debug");
    struct Case {
        const char* what;
        const char* script;
        std::vector<const wchar_t*> kept;
        std::vector<const wchar_t*> gone;
        std::vector<const wchar_t*> oneOf{};  // exactly one of these is kept
    };
    const Case cases[] = {
        // The wiring module, which switches the erasure of whole wire runs on, is not loaded:
        // the wire goes alone and the tee symbol with its run and branch stays.
        {"wire ending at a tee symbol", "@pick 42\nERASE\n", {L"4C", L"57", L"62"}, {L"42"}, {}},
        // Equipment between two wires: the wires are merged into one, the other one goes.
        {"equipment between wires", "@pick 76\nERASE\n", {}, {L"76"}, {L"6E", L"81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Root() / "in.dxf");
        const auto run = Run("wiring.dxf", c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        Read();
        for (const wchar_t* handle : c.kept)
            EXPECT_TRUE(Kept(handle)) << host::ToUtf8(handle);
        for (const wchar_t* handle : c.gone)
            EXPECT_FALSE(Kept(handle)) << host::ToUtf8(handle);
        if (!c.oneOf.empty()) {
            EXPECT_EQ(std::count_if(c.oneOf.begin(), c.oneOf.end(),
                                    [&](const wchar_t* handle) { return Kept(handle); }),
                      1);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
