// Fitting tables and part paths of the active piping spec: the table base of each fitting key,
// the part path moved into the spec's folder and the preview text marked "*SPEC"; nothing
// changes without a spec or a table.
#include "tarvo/pipe/engine/fittings/spec_folders.h"

#include "fitting_library_fixture.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"

#include <gtest/gtest.h>

namespace tarvo::testing::spec_folders_test {
namespace {

class SpecFoldersTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        const fs::path spec = Installation() / "Parts" / "配管部品" / "給水";
        for (const char* table : {"b.csv", "45b.csv", "t.csv", "s.csv", "SE.csv"})
            WriteBytes(spec / table, "SSNM|単線/L|6|0|99|0|\n");
        palette->m_bSpecActive = true;
        palette->m_specTexts[1] = L"SGP,給水/b";
        palette->m_specTexts[2] = L"SGP,給水/t";
        palette->m_specTexts[3] = L"給水/s";
    }
};

TEST_F(SpecFoldersTest, EachFittingKeyHasTheTableOfItsSpecFolder)
{
    struct Case {
        const wchar_t* key;
        const wchar_t* base;  // below the route-parts index; empty: none
    };
    const Case cases[] = {
        {L"L", L"給水\\b"},   {L"LL", L"給水\\b"}, {L"45L", L"給水\\45b"}, {L"45LL", L"給水\\45b"},
        {L"T", L"給水\\t"},   {L"S", L"給水\\s"},  {L"SE", L"給水\\SE"},
        {L"Y", L""},  // 給水\45t.csv does not exist
        {L"X", L""},  // no spec folder for crosses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        const std::wstring expected = *c.base == 0 ? L"" : Index(c.base);
        EXPECT_EQ(PipeComn_SpecTableFolder(palette.get(), c.key), expected);
    }
    palette->m_bSpecActive = false;
    EXPECT_EQ(PipeComn_SpecTableFolder(palette.get(), L"L"), L"");
}

TEST_F(SpecFoldersTest, APartPathMovesIntoTheSpecFolder)
{
    std::wstring path = Joints(L"単線\\45LL-05.dxf");
    PipeComn_SpecPartPath(palette.get(), path);
    EXPECT_EQ(path, Index(L"給水\\45b-05.dxf"));

    std::wstring cross = Joints(L"単線\\X-01.dxf");
    PipeComn_SpecPartPath(palette.get(), cross);
    EXPECT_EQ(cross, Joints(L"単線\\X-01.dxf")) << "no spec table for the key";

    palette->m_bSpecActive = false;
    std::wstring plain = Joints(L"単線\\L-01.dxf");
    PipeComn_SpecPartPath(palette.get(), plain);
    EXPECT_EQ(plain, Joints(L"単線\\L-01.dxf"));
}

TEST_F(SpecFoldersTest, APreviewTextTakesTheSpecDrawingAndTheSpecMark)
{
    std::wstring text = L"L90 " + Joints(L"単線\\L-01.dxf") + L" 50 |0";
    PipeComn_SpecDragText(nullptr, text, palette.get());
    EXPECT_EQ(text, L"L90 " + Index(L"給水\\b-01.dxf") + L" 50 |0*SPEC");

    // A drawing name of more than one "-" is not a key and a view.
    std::wstring sized = L"T90 " + Joints(L"複線\\T-50x50-01.dxf") + L" 50 |1";
    const std::wstring before = sized;
    PipeComn_SpecDragText(nullptr, sized, palette.get());
    EXPECT_EQ(sized, before);

    palette->m_bSpecActive = false;
    std::wstring plain = L"L90 " + Joints(L"単線\\L-01.dxf") + L" 50 |0";
    PipeComn_SpecDragText(nullptr, plain, palette.get());
    EXPECT_EQ(plain, L"L90 " + Joints(L"単線\\L-01.dxf") + L" 50 |0");
}

TEST_F(SpecFoldersTest, TheFittingLookUpTakesTheSpecTable)
{
    pipe::InstallSpecTableLookup();
    std::wstring folder;
    (void)PipeComn_FindPartDrawing(palette.get(), Index(L"溶接\\45LL.csv"), false, nullptr, 0,
                                   folder, nullptr, host::ObjectId{}, nullptr);
    EXPECT_EQ(folder, Joints(L"単線/L"));
    pipe::SetSpecTableLookup(nullptr);
}

}  // namespace
}  // namespace tarvo::testing::spec_folders_test
