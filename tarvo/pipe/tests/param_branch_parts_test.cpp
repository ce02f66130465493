// Parametric branch parts: the shape by the boss threshold with the boss table's dimensions, the
// candidate left out while no view builder is registered, and the parameter table written once
// through a whole rewrite, left whole when its folder cannot be written.
#include "tarvo/pipe/engine/fittings/param_branch_parts.h"

#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/engine/part_view_blocks.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::param_branch_parts_test {
namespace {

using pipe::testing::PipeRouteBuilder;

const fs::path kSystem = fs::path(KX_SOURCE_ROOT) / "data" / "System";
// The size stands between the hyphens of the file name: 50 for the main pipe, 20 for the branch.
// With the threshold of 25 set in SetUp this branch gets the boss shape, and the 32 of the large
// one does not.
constexpr wchar_t kBranch[] = L"C:\\kx\\Parts\\配管部品\\T-50x20-01.dxf";
constexpr wchar_t kLargeBranch[] = L"C:\\kx\\Parts\\配管部品\\T-50x32-01.dxf";

// Tells whether a call got as far as building a view; set to 0 before each test.
int g_viewsBuilt = 0;

// A view builder standing in for the part view engine: one line into a new block of the name.
bool BuildView(int, const std::vector<double>&, int, const std::wstring&, const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    // The block goes into the working database under the name handed in. A name the table does not
    // accept gives no id, and the builder reports failure without counting.
    auto block = table->Add(std::make_unique<host::BlockRecord>(name));
    if (!block)
        return false;
    auto record = host::OpenForWrite<host::BlockRecord>(*block);
    (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                            host::Point3d{50, 0, 0}));
    ++g_viewsBuilt;
    return true;
}

class ParamBranchPartsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The first text names the folder the parts are found in, the second sets the boss
        // threshold to 25.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品", "直付=25");
        // Outer diameters come from the material files and boss dimensions from MV3D.csv.
        fs::copy(kSystem / "材質", SystemDir() / "材質", fs::copy_options::recursive);
        fs::copy_file(kSystem / "MV3D.csv", SystemDir() / "MV3D.csv");
        // The folder exists but the table does not, so the first insertion of a boss branch has to
        // create it.
        fs::create_directories(Installation() / "Parts" / "paramcsv");
        builder.emplace(Db());
        route = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
        g_viewsBuilt = 0;
    }
    void TearDown() override
    {
        pipe::SetPartViewBlockMakers({});
        // One test takes the write right from this folder. It is given back here, whatever the
        // outcome of the test, so that the files can be removed.
        fs::permissions(Table().parent_path(), fs::perms::owner_all);
        builder.reset();
        NewDrawingTest::TearDown();
    }
    fs::path Table() const { return Installation() / "Parts" / "paramcsv" / "T.csv"; }
    int Insert(const wchar_t* path, std::unique_ptr<host::BlockReference>& made,
               std::wstring& request)
    {
        return PipeComn_InsertParamBranchPart(made, path, L"RBT", {100, 0, 0}, true, true, route,
                                              L"T-", &request);
    }

    std::optional<PipeRouteBuilder> builder;
    host::ObjectId route;
};

TEST_F(ParamBranchPartsTest, TheBranchSizeChoosesTheShapeAndTheBossTableItsDimensions)
{
    const auto large = pipe::ChooseBranchShape(L"50x32", route);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->shape, 1) << "32 is above the threshold 25";
    // The outer diameters of the main pipe 50 and the branch 32; this shape needs no boss
    // dimensions.
    EXPECT_EQ(large->dimensions, (std::vector<double>{60.5, 42.7}));

    const auto boss = pipe::ChooseBranchShape(L"50x20", route);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->shape, 2);
    // The two outer diameters, then the boss row's 36 and 45.
    EXPECT_EQ(boss->dimensions, (std::vector<double>{60.5, 27.2, 36, 45}));
    EXPECT_EQ(boss->name, L"ボス20");
    // The boss's 45 plus half the branch diameter: 45 + 13.6 = 58.6, the figure that the table
    // line for this size carries too.
    EXPECT_DOUBLE_EQ(boss->second, 45 + 27.2 / 2);

    // At the threshold still the boss shape; a size without a boss row takes its own value.
    const auto atThreshold = pipe::ChooseBranchShape(L"50x25", route);
    ASSERT_TRUE(atThreshold);
    EXPECT_EQ(atThreshold->shape, 2);
    // Earlier calls have used the table already; the changed result below shows that it is looked
    // up again for each choice. Without it both boss dimensions become the branch size 20.
    fs::remove(SystemDir() / "MV3D.csv");
    const auto noTable = pipe::ChooseBranchShape(L"50x20", route);
    ASSERT_TRUE(noTable);
    EXPECT_EQ(noTable->dimensions, (std::vector<double>{60.5, 27.2, 20, 20}));

    // A size without a branch part gives no shape.
    EXPECT_FALSE(pipe::ChooseBranchShape(L"50", route));
    EXPECT_FALSE(pipe::ChooseBranchShape(L"50x99", route)) << "no material row for 99";
    EXPECT_EQ(pipe::BranchSizeText(kBranch), L"50x20");
    EXPECT_FALSE(pipe::BranchSizeText(L"C:\\kx\\T-01.dxf"));
}

TEST_F(ParamBranchPartsTest, WithoutAViewBuilderTheCandidateIsLeftOut)
{
    std::unique_ptr<host::BlockReference> made;
    // Given a text beforehand to show that a refused insertion does not write the request.
    std::wstring request = L"untouched";
    EXPECT_EQ(Insert(kBranch, made, request), -1);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(request, L"untouched");
    EXPECT_FALSE(fs::exists(Table()));
    // The commit takes the same path.
    EXPECT_EQ(PipeComn_InsertParamBranchPart(made, kBranch, L"RBT", {0, 0, 0}, true, true, route,
                                             L"T-", nullptr),
              -1);
}

TEST_F(ParamBranchPartsTest, ARoutePartOfAnotherKindIsRefused)
{
    // A builder is registered, so the refusal comes from the elbow, and the count of 0 shows it
    // comes before a view is built.
    pipe::SetPartViewBlockMakers({&BuildView, nullptr});
    const host::ObjectId elbow = builder->Elbow({0, 0, 0}, {{-25, 0, 0}, {0, 25, 0}});
    std::unique_ptr<host::BlockReference> made;
    std::wstring request;
    EXPECT_EQ(PipeComn_InsertParamBranchPart(made, kBranch, L"RBT", {0, 0, 0}, true, true, elbow,
                                             L"T-", &request),
              -1);
    EXPECT_EQ(g_viewsBuilt, 0);
}

TEST_F(ParamBranchPartsTest, TheTableLineIsWrittenOnceForASize)
{
    pipe::SetPartViewBlockMakers({&BuildView, nullptr});
    std::unique_ptr<host::BlockReference> made;
    std::wstring request;
    ASSERT_EQ(Insert(kBranch, made, request), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Position().IsEqualTo({100, 0, 0}));
    // Shape number, part path and the four dimensions with six decimals each.
    EXPECT_EQ(request, std::wstring(L"2,") + kBranch +
                           L",60.500000,27.200000,36.000000,45.000000");
    const std::string header = "#呼径|外径|ボス径|ボス高|予備|ボス長|予備|名称|";
    // The break stands before the line, not after it, so the file ends without one. 36.0 is the
    // boss diameter, 58.6 the length worked out as 45 + 27.2 / 2.
    const std::string line = "\n50x20 |ボス20 | 0| 36.0| 0| 58.6|";
    // Reads the file anew at each call. An unreadable file gives an empty text, which fails the
    // comparison instead of ending the test.
    auto text = [&] {
        auto decoded = host::ReadTextFile(host::PathArg(L"C:\\kx\\Parts\\paramcsv\\T.csv"));
        return decoded ? host::ToUtf8(decoded->text) : std::string();
    };
    EXPECT_EQ(text(), header + line);

    ASSERT_EQ(Insert(kBranch, made, request), 0);
    EXPECT_EQ(text(), header + line) << "a second insertion adds no line";
    // The view is built for both insertions; only the table line is held back.
    EXPECT_EQ(g_viewsBuilt, 2);

    // Shape 1 records nothing.
    ASSERT_EQ(Insert(kLargeBranch, made, request), 0);
    EXPECT_EQ(text(), header + line);
}

TEST_F(ParamBranchPartsTest, AFolderThatCannotBeWrittenLeavesTheTableWholeAndThePartPlaced)
{
    pipe::SetPartViewBlockMakers({&BuildView, nullptr});
    // The table holds another size, so inserting 50x20 calls for a new line and the rewrite is
    // really attempted.
    const std::string old = "#呼径|\n25x15 |ボス15 | 0| 30.0| 0| 57.0|";
    WriteBytes(Table(), old);
    // The right is taken from the folder, not from the file: a rewrite that puts a new file in
    // place has to create it in this folder.
    fs::permissions(Table().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::unique_ptr<host::BlockReference> made;
    std::wstring request;
    // The table is secondary to the placement: its failed rewrite does not turn the result into an
    // error.
    EXPECT_EQ(Insert(kBranch, made, request), 0);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(ReadBytes(Table()), old);
}

}  // namespace
}  // namespace tarvo::testing::param_branch_parts_test
