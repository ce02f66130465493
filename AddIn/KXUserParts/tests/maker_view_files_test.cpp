// A maker view's drawing copied into the work folder, cleared after its DXF and deleted, and the
// pick that waits for Enter.
#include "AddIn/KXUserParts/prep/maker_view_files.h"

#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/db/entities/polyline2d.h"
#include "host/ui/input_queue.h"

#include <fstream>

namespace kxup_test {
namespace {

class MakerViewFilesTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        fs::create_directories(Folder() / "idx");
        fs::create_directories(Folder() / "work");
        std::ofstream(Folder() / "idx" / "ABC2.dxf") << "0\nEOF\n";
        m_state.maker.idxFolder = host::PathToText(Folder() / "idx");
        m_state.maker.workFolder = host::PathToText(Folder() / "work");
        m_state.maker.drawingNames[1] = L"ABC2.dxf";
    }
    kxup::UserPartsWizardState m_state;
};

TEST_F(MakerViewFilesTest, AViewsDrawingIsCopiedIntoTheWorkFolderAndDeletedAfterwards)
{
    m_state.maker.view = 2;
    std::ofstream(Folder() / "work" / "ABC2.dxf") << "older";
    ASSERT_EQ(kxup::CopyMakerViewFile(m_state), 0);
    const std::wstring copied = m_state.maker.workFolder + L"\\ABC2.dxf";
    EXPECT_EQ(m_state.maker.copiedDrawing, copied);
    EXPECT_EQ(m_state.maker.copiedDwgName, m_state.maker.workFolder + L"\\ABC2.dwg");
    EXPECT_EQ(ReadAll(Folder() / "work" / "ABC2.dxf"), "0\nEOF\n") << "the older copy went first";
    EXPECT_TRUE(kxup::FileExists(copied));
    EXPECT_EQ(kxup::FileMissing(copied), 0);
    kxup::DeleteCopiedViewFile(m_state);
    EXPECT_FALSE(fs::exists(Folder() / "work" / "ABC2.dxf"));
    EXPECT_EQ(kxup::FileMissing(copied), 1);
    kxup::DropCopiedViewFile(m_state);
    EXPECT_TRUE(m_state.maker.copiedDrawing.empty()) << "gone already: forgotten";
}

TEST_F(MakerViewFilesTest, AViewWithoutADrawingOrOutsideOneToSixIsNotCopied)
{
    struct Row {
        int view;
        int result;
    } rows[] = {{1, -1}, {0, -1}, {7, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        m_state.maker.view = row.view;
        m_state.maker.copiedDrawing = L"kept";
        EXPECT_EQ(kxup::CopyMakerViewFile(m_state), row.result);
        EXPECT_EQ(m_state.maker.copiedDrawing.empty(), row.view != 1);
    }
    m_state.maker.view = 2;
    m_state.maker.idxFolder = host::PathToText(Folder() / "missing");
    EXPECT_EQ(kxup::CopyMakerViewFile(m_state), 1);
}

TEST_F(MakerViewFilesTest, DroppingACopyStillThereDeletesIt)
{
    m_state.maker.view = 2;
    ASSERT_EQ(kxup::CopyMakerViewFile(m_state), 0);
    kxup::DropCopiedViewFile(m_state);
    EXPECT_FALSE(fs::exists(Folder() / "work" / "ABC2.dxf"));
    EXPECT_FALSE(m_state.maker.copiedDrawing.empty());
}

TEST_F(MakerViewFilesTest, ClearingAViewErasesItsGeometryPolylinesIncluded)
{
    (void)AddLine({0, 0, 0}, {1, 0, 0}, L"1");
    (void)AddToModelSpace(std::make_unique<host::Polyline2d>(
                              std::vector<host::Point3d>{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}},
                              std::vector<double>{0, 0, 0}, false),
                          L"2");
    const host::ObjectId hatch = AddHatch(L"1");
    EXPECT_EQ(kxup::CollectDrawingGeometry(m_state), 5100);
    EXPECT_EQ(m_state.entities.size(), 2u);
    kxup::ClearMakerView(m_state);
    EXPECT_TRUE(m_state.entities.empty());
    host::ObjectIdList left;
    (void)kxup::CollectModelSpaceEntities(left);
    EXPECT_EQ(left, host::ObjectIdList{hatch}) << "a hatch is no drawing geometry";
}

TEST_F(MakerViewFilesTest, WaitingForEnterEndsOnEnterOrCancel)
{
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(kxup::WaitForEnter(L"\n確認:"), -5001);
    EXPECT_EQ(kxup::WaitForEnter(L"\n確認:"), -5002) << "nothing queued: cancel";
}

}  // namespace
}  // namespace kxup_test
