// Loads from the standard linetype file, and the failed ones remembered until the next session.
#include "hostutil/standard_linetypes.h"
#include "hostutil/entities_core.h"
#include "hostutil/process_state.h"
#include "hostutil/tests/entities_fixture.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hostutil::testing {
namespace {

using host::Point3d;

std::vector<std::wstring>& LoggedLines()
{
    static std::vector<std::wstring> lines;
    return lines;
}

void KeepLogLine(const std::wstring& line)
{
    LoggedLines().push_back(line);
}

// A drawing whose ACADPREFIX names <dir>/<folder>/x, so that the standard linetype file is
// <dir>/<folder>/Support/acad.lin; log lines are counted.
class StandardLinetypesTest : public WorkingDrawingTest {
protected:
    void SetUp() override
    {
        WorkingDrawingTest::SetUp();
        LoggedLines().clear();
        host::SetLogSink(&KeepLogLine);
    }
    void TearDown() override
    {
        host::SetLogSink(nullptr);
        WorkingDrawingTest::TearDown();
    }

    void UseFolder(const std::filesystem::path& dir, const wchar_t* folder)
    {
        const std::wstring prefix = host::PathToText(dir) + L"\\" + folder + L"\\x";
        ASSERT_EQ(host::SetVarString(L"ACADPREFIX", prefix), host::Status::Normal);
    }
    static void WriteLinFile(const std::filesystem::path& dir, const char* folder,
                             const std::string& text)
    {
        const auto support = dir / folder / "Support";
        std::filesystem::create_directories(support);
        std::ofstream(support / "acad.lin", std::ios::binary) << text;
    }
    bool DrawingHas(const wchar_t* linetype)
    {
        return Db().OpenForRead<host::LinetypeTable>(Db().LinetypeTableId())->Has(linetype);
    }
};

constexpr const char* kDashed = "*DASHED,Dashed __ __ __\r\nA,.5,-.25\r\n";
constexpr const char* kSpecial = "*SPECIAL,Special _ . _ .\r\nA,.5,-.25,0,-.25\r\n";

TEST_F(StandardLinetypesTest, AMissingFileIsNotSearchedAgainUntilTheNextSession)
{
    const auto dir = OutputDir("AMissingFileIsNotSearchedAgain");
    std::filesystem::remove_all(dir / "lib");
    UseFolder(dir, L"lib");
    const host::Status missing = LoadStandardLinetype(Db(), L"DASHED");
    EXPECT_NE(missing, host::Status::Ok);
    EXPECT_FALSE(DrawingHas(L"DASHED"));
    // The reader's reason and the load's own line.
    const std::size_t logged = LoggedLines().size();
    ASSERT_GE(logged, 1u);
    EXPECT_NE(LoggedLines().back().find(L"DASHED"), std::wstring::npos);

    // The file appears while the session goes on: the miss stands, for the name in any case and
    // for an entity asking for it, and nothing more is logged.
    WriteLinFile(dir, "lib", kDashed);
    EXPECT_EQ(LoadStandardLinetype(Db(), L"dashed"), missing);
    const host::ObjectId lineId = Append(std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
    {
        auto line = Db().OpenForWrite<host::Entity>(lineId);
        ASSERT_TRUE(line);
        const std::wstring before = line->Linetype();
        SetEntityLinetype(*line, L"DASHED");
        EXPECT_EQ(line->Linetype(), before);
    }
    EXPECT_FALSE(DrawingHas(L"DASHED"));
    EXPECT_EQ(LoggedLines().size(), logged);

    // The next session finds it.
    hostutil::ResetProcessState();
    EXPECT_EQ(LoadStandardLinetype(Db(), L"DASHED"), host::Status::Ok);
    EXPECT_TRUE(DrawingHas(L"DASHED"));
    auto line = Db().OpenForWrite<host::Entity>(lineId);
    ASSERT_TRUE(line);
    SetEntityLinetype(*line, L"DASHED");
    EXPECT_TRUE(host::EqualCaseless(line->Linetype(), L"DASHED"));
}

TEST_F(StandardLinetypesTest, AMissIsKeptForItsNameAndItsFileInEveryDrawing)
{
    const auto dir = OutputDir("AMissIsKeptForItsNameAndItsFile");
    WriteLinFile(dir, "lib", kDashed);
    WriteLinFile(dir, "other", kSpecial);
    UseFolder(dir, L"lib");
    EXPECT_EQ(LoadStandardLinetype(Db(), L"SPECIAL"), host::Status::KeyNotFound);
    // Another name from the same file is looked for.
    EXPECT_EQ(LoadStandardLinetype(Db(), L"DASHED"), host::Status::Ok);
    EXPECT_TRUE(DrawingHas(L"DASHED"));
    // The same name from another file is looked for.
    UseFolder(dir, L"other");
    EXPECT_EQ(LoadStandardLinetype(Db(), L"SPECIAL"), host::Status::Ok);
    EXPECT_TRUE(DrawingHas(L"SPECIAL"));

    // A new drawing of the same session: the miss of the first file stands even though the file
    // now has the linetype.
    WriteLinFile(dir, "lib", std::string(kDashed) + kSpecial);
    TearDown();
    SetUp();
    UseFolder(dir, L"lib");
    EXPECT_EQ(LoadStandardLinetype(Db(), L"SPECIAL"), host::Status::KeyNotFound);
    EXPECT_FALSE(DrawingHas(L"SPECIAL"));
    EXPECT_EQ(LoggedLines().size(), 0u) << "the remembered miss is not logged again";
    hostutil::ResetProcessState();
    EXPECT_EQ(LoadStandardLinetype(Db(), L"SPECIAL"), host::Status::Ok);
    EXPECT_TRUE(DrawingHas(L"SPECIAL"));
}

}  // namespace
}  // namespace hostutil::testing
