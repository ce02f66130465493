// The pipe choices of a connection point from the project's pipe systems and, without them, from
// the standard-parts library: first-seen order, one entry per usage, materials of one usage, the
// library fallback for each reader.
#include "AddIn/3DBlockMake/lists/pipe_readers.h"

#include "AddIn/3DBlockMake/tests/block_fixture.h"

namespace block3d::test {
namespace {

// The fixture lays out a project store and a parts library whose names tell the two sources apart:
// SYS knows the usages 冷水 and 温水, while the library offers 冷却水 and 蒸気 for the same division 空調. A
// list with the latter pair must therefore have come from the fallback.
class PipeReadersTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        const fs::path store = Folder() / "store";
        // 保管場所 points the readers at the folder of the .prj files below, where a project is found
        // by its name.
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        // PIPE-003 and PIPE-005 share division and usage apart; PIPE-002 and PIPE-004 give one
        // usage two materials.
        WriteFile(store / "SYS.prj",
                  L"[PROJECT]\r\nNAME=SYS\r\n"
                  L"[PIPE-001]\r\nUSED=衛生\r\nLINEAGE=給水\r\nKIND=VP\r\n"
                  L"[PIPE-002]\r\nUSED=空調\r\nLINEAGE=冷水\r\nKIND=SGP\r\n"
                  L"[PIPE-003]\r\nUSED=空調\r\nLINEAGE=温水\r\nKIND=STPG\r\n"
                  L"[PIPE-004]\r\nUSED=空調\r\nLINEAGE=冷水\r\nKIND=SUS\r\n"
                  L"[PIPE-005]\r\nUSED=空調\r\nLINEAGE=温水\r\nKIND=\r\n"
                  L"[PIPE-007]\r\nUSED=消火\r\nLINEAGE=屋内\r\nKIND=SGP\r\n");
        // PIPE-001 is present here but has no USED, which counts the same as a project without
        // pipe systems.
        WriteFile(store / "NOUSED.prj", L"[PROJECT]\r\nNAME=NOUSED\r\n[PIPE-001]\r\nLINEAGE=x\r\n");
        WriteFile(
            store / "OTHER.prj",
            L"[PROJECT]\r\nNAME=OTHER\r\n[PIPE-001]\r\nUSED=消火\r\nLINEAGE=屋内\r\nKIND=SGP\r\n");
        // The library: divisions 空調 and 衛生 in the order file's order, usages of 空調.
        const fs::path pipes = Folder() / "Parts" / P(L"経路") / P(L"配管");
        // The rows are written against their numbers on purpose: 衛生 stands first but carries 2, so
        // a reader that kept the file's order would return 衛生 before 空調.
        WriteFile(pipes / P(L"配管.odr"), L"衛生|2\r\n空調|1\r\n");
        // An empty order file makes 衛生 a known division that has no usages to offer.
        WriteFile(pipes / P(L"衛生") / P(L"衛生.odr"), L"");
        const fs::path air = pipes / P(L"空調");
        WriteFile(air / P(L"空調.odr"), L"蒸気|2\r\n冷却水|1\r\n");
        for (const wchar_t* usage : {L"冷却水", L"蒸気"})
            WriteFile(air / P(std::wstring(usage) + L".csv"), L"");
        // The closing bar must not add an empty third material; two are expected.
        WriteFile(air / P(L"冷却水") / P(L"材質定義.mtl"), L"SGP|VLP|\r\n");
    }
};

TEST_F(PipeReadersTest, TheProjectsSystemsGiveDivisionsUsagesAndMaterialsInFirstSeenOrder)
{
    host::StringList divisions, usages, materials;
    // PIPE-001 gives 衛生, PIPE-002 gives 空調, and 003 to 005 repeat 空調. Reading stops at the gap, so
    // 消火 of PIPE-007 is not reached.
    EXPECT_EQ(ReadPipeDivisions(L"SYS", divisions), 2) << "PIPE-006 is missing: the list ends";
    EXPECT_EQ(divisions, (host::StringList{L"衛生", L"空調"}));
    ASSERT_TRUE(ReadPipeUsages(L"SYS", L"空調", usages));
    EXPECT_EQ(usages, (host::StringList{L"冷水", L"温水"})) << "one entry per usage";
    // 冷水 is spread over PIPE-002 (SGP) and PIPE-004 (SUS), so the reader has to go on after its
    // first match.
    EXPECT_EQ(ReadPipeMaterials(L"SYS", L"空調", L"冷水", materials), 2);
    EXPECT_EQ(materials, (host::StringList{L"SGP", L"SUS"}));
    EXPECT_EQ(ReadPipeMaterials(L"SYS", L"空調", L"温水", materials), 1) << "an empty KIND is left";
}

TEST_F(PipeReadersTest, AProjectWhosePipeOneHasNoDivisionUsesTheLibraryForAllThree)
{
    host::StringList divisions, usages, materials;
    // Three ways to have no project answer: a first pipe without a division, an empty project
    // name, and a name without a file. The lists are reused between rounds, so the exact
    // comparisons also show that a reader replaces their content instead of appending.
    for (const wchar_t* project : {L"NOUSED", L"", L"MISSING"}) {
        SCOPED_TRACE(host::ToUtf8(project));
        EXPECT_EQ(ReadPipeDivisions(project, divisions), 2);
        EXPECT_EQ(divisions, (host::StringList{L"空調", L"衛生"}));
        ASSERT_TRUE(ReadPipeUsages(project, L"空調", usages));
        EXPECT_EQ(usages, (host::StringList{L"冷却水", L"蒸気"}));
        EXPECT_EQ(ReadPipeMaterials(project, L"空調", L"冷却水", materials), 2);
        EXPECT_EQ(materials, (host::StringList{L"SGP", L"VLP"}));
    }
}

// OTHER has a valid PIPE-001, but for 消火. The readers differ here: usages without a match still
// fall back to the library, whereas materials stay with the project's systems and come back empty,
// although the library has SGP and VLP for this usage.
TEST_F(PipeReadersTest, SystemsOfOtherDivisionsOnlyGiveLibraryUsagesAndNoMaterials)
{
    // The old entry shows that a search without a match clears the list.
    host::StringList usages, materials = {L"old"};
    ASSERT_TRUE(ReadPipeUsages(L"OTHER", L"空調", usages));
    EXPECT_EQ(usages, (host::StringList{L"冷却水", L"蒸気"}));
    EXPECT_EQ(ReadPipeMaterials(L"OTHER", L"空調", L"冷却水", materials), 0);
    EXPECT_TRUE(materials.empty());
    // The list still holds the two usages of the call above, so a failed read has to empty it too.
    EXPECT_FALSE(ReadPipeUsages(L"OTHER", L"衛生", usages)) << "a division without usage tables";
    EXPECT_TRUE(usages.empty());
}

// An empty division or usage returns before the material list is touched, unlike a search that
// finds nothing, which clears it.
TEST_F(PipeReadersTest, AnEmptyDivisionOrUsageReadsNothing)
{
    host::StringList usages = {L"kept"}, materials = {L"kept"};
    EXPECT_FALSE(ReadPipeUsages(L"SYS", L"", usages));
    EXPECT_EQ(ReadPipeMaterials(L"SYS", L"", L"冷水", materials), 0);
    EXPECT_EQ(ReadPipeMaterials(L"SYS", L"空調", L"", materials), 0);
    EXPECT_EQ(materials, host::StringList{L"kept"});
}

}  // namespace
}  // namespace block3d::test
