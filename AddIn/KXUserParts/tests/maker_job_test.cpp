// The batch registration over a small maker catalogue: a catalogue without records, and one
// record taken through its plan view (imported, prepared, its points, written) to the part's
// table with the catalogue's attributes and the 3D page's choice.
#include "AddIn/KXUserParts/maker/maker_job.h"
#include "AddIn/KXUserParts/pages/point_page.h"
#include "AddIn/KXUserParts/pages/solid_page.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/table/table_rows.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/base/encoding.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

namespace kxup_test {
namespace {

class MakerJobTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        m_catalogue = Folder() / "catalogue";
        fs::create_directories(m_catalogue);
        WriteCp932(SystemFolder() / "ﾕｰｻﾞ部品" / "IDXテーブル.csv",
                   L"S401|WIDTH\r\n1100|MAKERCODE\r\n");
        WriteCp932(SystemFolder() / "ﾕｰｻﾞ部品" / "ﾒｰｶｰ名ﾏｽﾀ.csv", L"M01|Maker One\r\n");
    }
    static void Queue(std::vector<host::InputEvent> inputs)
    {
        for (host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(std::move(input));
    }
    host::FileDialogAnswer Answer(const fs::path& path) const
    {
        return {.paths = {host::PathToText(path)}};
    }
    // A maker's plan view: an outline and a connection cross on NOTE at (100,0), in its frame.
    void WriteViewDrawing(const fs::path& file)
    {
        AddLine({-100, -50, 0}, {100, 50, 0}, L"OUTLINE");
        AddLine({90, 0, 0}, {110, 0, 0}, L"NOTE");
        AddLine({100, -10, 0}, {100, 10, 0}, L"NOTE");
        ASSERT_TRUE(host::dxf::Write(*host::WorkingDatabase(), file));
        host::ObjectIdList list;
        (void)kxup::CollectModelSpaceEntities(list);
        for (host::ObjectId id : list)
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
    }
    fs::path m_catalogue;
};

TEST_F(MakerJobTest, ACatalogueOfOnlyAHeaderSaysItHasNoDataAndEndsTheJob)
{
    WriteCp932(m_catalogue / "A.IDX", L"MAKERCODE,NAME1,FLA_FILE\r\n");
    kxup::UserPartsWizardState state;
    Queue({Answer(PartsFolder()), Answer(m_catalogue / "A.IDX"),
           host::MessageBoxAnswer{host::kIdOk}});
    EXPECT_EQ(kxup::JobMaker(state, 0), 3);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_EQ(state.catalogueStep, kxup::kStepDone);
    EXPECT_EQ(state.batch.idxFolder, host::PathToText(m_catalogue) + L"/");
}

TEST_F(MakerJobTest, ARecordIsRegisteredViewByViewAndCompletedWithItsTable)
{
    WriteViewDrawing(m_catalogue / "AB1.DXF");
    WriteCp932(m_catalogue / "A.IDX",
               L"MAKERCODE,CGRYCODE,NAME1,FLA_FILE,RIT_FILE,WIDTH&mm,COLOR\r\n"
               L"M01,C10,Valve,AB1.DXF,MISSING.DXF,300,red\r\n");
    kxup::UserPartsWizardState state;
    // The folder, the catalogue: the plan view is imported and prepared, the run ends for a
    // regeneration.
    Queue({Answer(PartsFolder()), Answer(m_catalogue / "A.IDX")});
    EXPECT_EQ(kxup::JobMaker(state, 0), 6);
    EXPECT_EQ(state.maker.view, 1);
    EXPECT_EQ(state.maker.registrationNames[0], L"AB-01.DXF");
    // KX_JOBMAKER07: converted, the points page left with 次へ, the view written.
    Queue({host::UiAction{.windowId = kxup::point_page::kResource, .controlId = host::kIdOk}});
    EXPECT_EQ(kxup::JobMaker(state, 7), 9);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    const fs::path drawing = PartsFolder() / "AB-01.dxf";
    ASSERT_TRUE(fs::exists(drawing)) << host::ToUtf8(host::PathToText(drawing));
    EXPECT_NE(ReadAll(drawing).find("\n11\n"), std::string::npos) << "a connection point on 11";
    // KX_JOBMAKER05: the right view's drawing is missing, the others have none; the part is
    // completed (missing column COLOR, the 3D page) and there is no further record.
    Queue({host::MessageBoxAnswer{host::kIdOk},
           host::UiAction{.windowId = kxup::solid_page::kResource, .controlId = host::kIdOk},
           host::MessageBoxAnswer{host::kIdOk}});
    EXPECT_EQ(kxup::JobMaker(state, 5), 4);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_EQ(state.batch.missingColumns, (host::StringList{L"CGRYCODE", L"NAME1", L"FLA_FILE",
                                                             L"RIT_FILE", L"COLOR"}));
    EXPECT_EQ(state.batchCompletion, kxup::kStepDone);
    const auto table = host::ReadTextFile(PartsFolder() / "AB.csv");
    ASSERT_TRUE(table);
    host::StringList rows = host::Split(table->text, L"\r\n", false);
    std::wstring value;
    ASSERT_GE(kxup::GetRowValue(L"S401", rows, value), 0);
    EXPECT_EQ(value, L"300");
    ASSERT_GE(kxup::GetRowValue(L"---4", rows, value), 0);
    EXPECT_EQ(value, L"red");
    ASSERT_GE(kxup::GetRowValue(L"S3NM", rows, value), 0) << "the 3D page's DWG mode";
}

TEST_F(MakerJobTest, CancellingThe3dPageCancelsTheBatchAndWritesNoTable)
{
    WriteViewDrawing(m_catalogue / "AB1.DXF");
    WriteCp932(m_catalogue / "A.IDX", L"MAKERCODE,FLA_FILE\r\nM01,AB1.DXF\r\nM02,AB1.DXF\r\n");
    kxup::UserPartsWizardState state;
    Queue({Answer(PartsFolder()), Answer(m_catalogue / "A.IDX")});
    ASSERT_EQ(kxup::JobMaker(state, 0), 6);
    Queue({host::UiAction{.windowId = kxup::point_page::kResource, .controlId = host::kIdOk}});
    ASSERT_EQ(kxup::JobMaker(state, 7), 9);
    // The columns missing from the IDX table are named, then the 3D page is cancelled.
    Queue({host::MessageBoxAnswer{host::kIdOk},
           host::UiAction{.windowId = kxup::solid_page::kResource, .controlId = host::kIdCancel}});
    EXPECT_EQ(kxup::JobMaker(state, 5), 10);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_FALSE(fs::exists(PartsFolder() / "AB.csv"));
    EXPECT_EQ(state.batch.rowIndex, 1) << "the second record is not started";
}

}  // namespace
}  // namespace kxup_test
