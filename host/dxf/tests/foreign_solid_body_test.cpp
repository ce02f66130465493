// A 3D solid of another program in an AC1027+ file keeps its body, which such files hold apart
// in the ACDSDATA section: opened and saved again, the section holds the same body, and an
// independent reader still loads the solid.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace host::dxf {
namespace {

// The ACDSDATA section of a file's text, from its name to its ENDSEC.
std::string ModelerSection(const std::string& text)
{
    const std::size_t start = text.find("ACDSDATA\n");
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find("ENDSEC\n", start);
    return text.substr(start, end - start);
}

// A drawing as another program leaves it: the body in ACDSDATA, no exact model of ours (our
// model's key renamed, so our reader does not find it).
std::string ForeignDrawing(std::wstring_view version, Handle& solidHandle)
{
    Database db = Database::CreateDefault();
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<Solid3d>(*SolidModel::Box(100, 200, 300)));
    EXPECT_TRUE(id);
    solidHandle = OpenForRead<Solid3d>(*id)->GetHandle();
    space.Close();
    auto written = WriteText(db, {std::wstring(version)});
    EXPECT_TRUE(written);
    std::string text = written ? *written : std::string();
    const std::string key = "KX_SOLID_MODEL";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), "XY_OTHER_MODEL");
    return text;
}

TEST(ForeignSolidBody, TheBodyOfAnotherProgramsSolidSurvivesOpenAndSave)
{
    for (const wchar_t* version : {L"AC1032", L"AC1027"}) {
        SCOPED_TRACE(ToUtf8(version));
        Handle handle;
        const std::string foreign = ForeignDrawing(version, handle);
        const std::string section = ModelerSection(foreign);
        ASSERT_FALSE(section.empty());
        auto read = ReadText(foreign, L"foreign_body.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        {
            auto solid = OpenForRead<Solid3d>(*read->db.IdFromHandle(handle));
            ASSERT_TRUE(solid);
            EXPECT_EQ(solid->Model(), nullptr);
            EXPECT_FALSE(solid->KeptBinaryBody().empty());
        }
        auto again = WriteText(read->db, {version});
        ASSERT_TRUE(again);
        EXPECT_EQ(ModelerSection(*again), section);

        // An independent reader loads the body of the file saved again.
        const auto path = testing::OutputDir() / "foreign_again.dxf";
        testing::WriteBytes(path, *again);
        const auto script = std::filesystem::path(KX_SAMPLE_DATA_DIR).parent_path() /
                            "tools/testing/solid_bodies.py";
        const std::string command =
            "/usr/bin/python3 -B \"" + script.string() + "\" \"" + path.string() + "\" 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        ASSERT_EQ(pclose(pipe), 0) << output;
        double volume = 0;
        char name[64] = {};
        ASSERT_EQ(std::sscanf(output.c_str(), "%63s %lf", name, &volume), 2) << output;
        EXPECT_EQ(name, ToUtf8(handle.ToText()));
        EXPECT_NEAR(volume, 100.0 * 200 * 300, 6e6 * 1e-6);
    }
}

// A solid of ours read back keeps its body only until its stored model is read; with the stored
// model damaged (its text no solid, or its first line gone) the solid is read as another
// program's: no model, its body kept and written back as read.
TEST(ForeignSolidBody, AStoredModelFoundDamagedOnFirstUseLeavesTheSolidItsBody)
{
    struct Case {
        const char* what;
        std::string from, to;  // the stored record's first line, damaged so
        bool modelled;
    };
    const Case cases[] = {
        {"a stored model as written", "", "", true},
        {"a stored model whose text is no solid", "\n  1\nCASCADE Topology V2",
         "\n  1\nnot a shape at all", false},
        {"a stored model without its first line",
         "\n  1\nCASCADE Topology V2, (c) Matra-Datavision\n", "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database db = Database::CreateDefault();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<Solid3d>(*SolidModel::Box(100, 200, 300)));
        ASSERT_TRUE(id);
        const Handle handle = OpenForRead<Solid3d>(*id)->GetHandle();
        space.Close();
        auto written = WriteText(db, {L"AC1032"});
        ASSERT_TRUE(written);
        std::string text = *written;
        if (!c.from.empty()) {
            const std::size_t at = text.find(c.from, text.find("KX_SOLID_MODEL"));
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.from.size(), c.to);
        }
        auto read = ReadText(text, L"stored_model.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        auto solid = OpenForRead<Solid3d>(*read->db.IdFromHandle(handle));
        ASSERT_TRUE(solid);
        EXPECT_EQ(solid->Model() != nullptr, c.modelled);
        EXPECT_EQ(solid->KeptBinaryBody().empty(), c.modelled);
        if (c.modelled) {
            EXPECT_NEAR(solid->Model()->Volume(), 100.0 * 200 * 300, 1e-3);
            continue;
        }
        solid.Close();
        auto again = WriteText(read->db, {L"AC1032"});
        ASSERT_TRUE(again);
        EXPECT_EQ(ModelerSection(*again), ModelerSection(*written));
    }
}

TEST(ForeignSolidBody, AModelledSolidTakesNoKeptBody)
{
    Solid3d solid(*SolidModel::Box(1, 1, 1));
    EXPECT_EQ(solid.SetKeptBinaryBody("body"), Status::NotApplicable);
    Solid3d foreign;
    ASSERT_EQ(foreign.SetKeptBinaryBody("body"), Status::Ok);
    ASSERT_EQ(foreign.SetModel(*SolidModel::Box(1, 1, 1)), Status::Ok);
    EXPECT_TRUE(foreign.KeptBinaryBody().empty());
}

}  // namespace
}  // namespace host::dxf
