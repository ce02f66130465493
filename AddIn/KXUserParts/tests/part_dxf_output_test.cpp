// The part DXF of a view: the marks it makes sure of, the origin moved to (0, 0, 0), the kinds
// left out, the file name by view, every file audited by ezdxf; and the maker view file names.
#include "AddIn/KXUserParts/prep/part_dxf_output.h"

#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "kxcomn/data/part_drawing_export.h"

#include "host/db/entities/text.h"

namespace kxup_test {
namespace {

using host::Point3d;

class PartDxfTest : public UpFixture {
protected:
    std::wstring Base() const { return host::PathToText(Folder() / "ABC"); }
    std::string WriteAndRead(int view, const char* expectedFile)
    {
        EXPECT_EQ(kxup::WritePartDxf(Base(), view), 0);
        const fs::path file = Folder() / expectedFile;
        EXPECT_TRUE(fs::exists(file)) << expectedFile;
        const std::string view_ = EzdxfView(file);
        EXPECT_NE(view_.find("audit 0\n"), std::string::npos) << view_;
        EXPECT_NE(view_.find("version AC1015\n"), std::string::npos) << view_;
        return view_;
    }
};

TEST_F(PartDxfTest, WithoutMarksTheFigureGetsAnOriginAConnectionPointAndAHiddenLineCircle)
{
    (void)AddLine({0, 0, 0}, {10, 0, 0}, L"1");
    const std::string view = WriteAndRead(1, "ABC-01.dxf");
    EXPECT_EQ(view.substr(view.find("LINE")),
              "LINE 1 (0.0,0.0,0.0) (10.0,0.0,0.0)\n"
              "POINT 6 (0.0,0.0,0.0)\n"
              "POINT 11 (0.0,0.0,0.0)\n"
              "CIRCLE 13 (0.0,0.0,0.0) 1.5\n");
    host::ObjectIdList all;
    EXPECT_EQ(kxup::CollectModelSpaceEntities(all), 4) << "the marks stay in the working drawing";
}

TEST_F(PartDxfTest, AnOriginAtAPointShiftsEveryEntityAndLeavesTheDrawingWhereItWas)
{
    const host::ObjectId line = AddLine({100, 50, 0}, {110, 50, 0}, L"1");
    (void)AddCircle({0, 0, 0}, 3.0, L"6");  // a point on "6" wins over a circle before it
    (void)AddPoint({100, 50, 0}, L"6");
    (void)AddPoint({110, 50, 0}, L"11");
    (void)AddCircle({105, 55, 0}, 2.0, L"13");
    const std::string view = WriteAndRead(3, "ABC-03.dxf");
    EXPECT_EQ(view.substr(view.find("LINE")),
              "LINE 1 (0.0,0.0,0.0) (10.0,0.0,0.0)\n"
              "CIRCLE 6 (-100.0,-50.0,0.0) 3.0\n"
              "POINT 6 (0.0,0.0,0.0)\n"
              "POINT 11 (10.0,0.0,0.0)\n"
              "CIRCLE 13 (5.0,5.0,0.0) 2.0\n");
    auto kept = host::OpenForRead<host::Line>(line);
    ASSERT_TRUE(kept);
    EXPECT_EQ(PointText(kept->StartPoint().value()), "(100,50,0)");
}

TEST_F(PartDxfTest, ACircleOnSixIsTheOriginWhenNoPointIs)
{
    (void)AddCircle({20, 30, 0}, 2.0, L"6");
    (void)AddPoint({25, 30, 0}, L"11");
    const std::string view = WriteAndRead(2, "ABC-02.dxf");
    EXPECT_NE(view.find("CIRCLE 6 (0.0,0.0,0.0) 2.0\n"), std::string::npos) << view;
    EXPECT_NE(view.find("POINT 11 (5.0,0.0,0.0)\n"), std::string::npos) << view;
    EXPECT_EQ(view.find("POINT 6"), std::string::npos) << "no point is added";
}

TEST_F(PartDxfTest, ViewsOutsideOneToSixWriteViewOne)
{
    (void)AddLine({0, 0, 0}, {1, 0, 0}, L"1");
    for (const int view : {0, 7}) {
        SCOPED_TRACE(view);
        fs::remove(Folder() / "ABC-01.dxf");
        (void)WriteAndRead(view, "ABC-01.dxf");
    }
}

TEST_F(PartDxfTest, BlockReferencesHatchesAndMultilineTextsAreLeftOut)
{
    (void)AddLine({0, 0, 0}, {1, 0, 0}, L"1");
    (void)AddBlockReference(L"VALVE", {5, 5, 0});
    (void)AddHatch(L"1");
    (void)AddMText({1, 1, 0}, L"5");
    (void)AddToModelSpace(std::make_unique<host::Text>(Point3d(2, 2, 0), L"A", 2.0), L"5");
    const std::string view = WriteAndRead(1, "ABC-01.dxf");
    EXPECT_EQ(view.find("INSERT"), std::string::npos) << view;
    EXPECT_EQ(view.find("HATCH"), std::string::npos) << view;
    EXPECT_EQ(view.find("MTEXT"), std::string::npos) << view;
    EXPECT_NE(view.find("TEXT 5"), std::string::npos) << "single-line texts are part geometry";
}

TEST_F(PartDxfTest, CoordinatesKeepSixteenSignificantDigits)
{
    (void)AddPoint({0, 0, 0}, L"6");
    (void)AddPoint({0.1234567890123456, 2.718281828459045, 0}, L"11");
    const std::string view = WriteAndRead(1, "ABC-01.dxf");
    EXPECT_NE(view.find("POINT 11 (0.1234567890123456,2.718281828459045,0.0)"), std::string::npos)
        << view;
}

TEST_F(PartDxfTest, AFolderThatDoesNotExistIsAFailureNotAFile)
{
    (void)AddLine({0, 0, 0}, {1, 0, 0}, L"1");
    EXPECT_EQ(kxup::WritePartDxf(host::PathToText(Folder() / "missing" / "ABC"), 1), -5);
    EXPECT_FALSE(fs::exists(Folder() / "missing"));
}

TEST(MakerViewNames, FileNamesByView)
{
    struct Row {
        int view;
        const wchar_t* file;
        const wchar_t* name;
    } rows[] = {
        {1, L"ABC1.dxf", L"ABC-01.dxf"},
        {2, L"ABC1.dxf", L"ABC-02.dxf"},
        {6, L"X9.DWG", L"X-06.DWG"},
        {1, L"", L""},
        {1, L"ABC1", L""},
        {1, L".dxf", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.file));
        EXPECT_EQ(kxup::MakeViewFileName(row.view, row.file), row.name);
    }
}

TEST(MakerViewNames, ViewOneAlsoNamesTheTableAndThePart)
{
    kxup::UserPartsWizardState state;
    state.targetFolder = L"F";
    kxup::SetMakerViewNames(state, 2, kxup::MakeViewFileName(2, L"ABC1.dxf"));
    EXPECT_EQ(state.dxfBasePath, L"F\\ABC");
    EXPECT_EQ(kxcomn::PartDrawingFileName(state.dxfBasePath, 2), L"F\\ABC-02.dxf");
    EXPECT_TRUE(state.tablePath.empty());
    kxup::SetMakerViewNames(state, 1, L"ABC-01.dxf");
    EXPECT_EQ(state.tablePath, L"F\\ABC.csv");
    EXPECT_EQ(state.tableFileName, L"ABC.csv");
    EXPECT_EQ(state.partName, L"ABC");
    EXPECT_EQ(kxup::StripExtension(L"a.b.csv"), L"a.b");
    EXPECT_EQ(kxup::StripFolder(L"a\\b\\c.csv"), L"c.csv");
    EXPECT_EQ(kxup::StripFolder(L"c.csv"), L"c.csv");
}

}  // namespace
}  // namespace kxup_test
