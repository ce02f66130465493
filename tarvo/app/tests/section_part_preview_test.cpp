// KX_SPPARTS on an elbow placed in the plan and in a section drawing: the row of the linked-section
// table by view code, angle and joint, the two printed lines, and the other view's drawing loaded
// as the block "section" and dragged without staying in the drawing.
#include "tarvo/app/section_part_preview.h"

#include "hostutil/xdata_core.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

// Gives each test a settings text, the linked-section table and three elbow drawings on disk. The
// static helpers build the elbow and count what the command leaves in a drawing, so a test
// compares counts from before and after the run.
class SectionPartPreviewTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The setting spells the folder as C:\kx\Parts\索引 while the drawings are copied below
        // Installation(). Both must mean the same folder, because the expected texts quote the
        // path as the setting spells it.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引", "PIPE_FREELY_ELBOW=ON");
        fs::copy_file(TestData() / "progparts" / "断面連動.csv", SystemDir() / "断面連動.csv");
        fs::create_directories(Installation() / "Parts" / "索引");
        // ELB-09.dxf is left out on purpose: the case with the missing drawing expects an error
        // box that names it.
        for (const char* drawing : {"ELB-01.dxf", "ELB-02.dxf", "ELB-03.dxf"})
            fs::copy_file(TestData() / "progparts" / drawing,
                          Installation() / "Parts" / "索引" / drawing);
    }
    void TearDown() override
    {
        // The plan records are static and hold document pointers, so they are dropped here and do
        // not reach the next test.
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

public:
    // An elbow of view code code, turned by rotationDeg, with that SSCL and, unless plane is
    // null, KX_PLANE data naming the plane letter.
    static host::ObjectId Elbow(host::Database& db, const wchar_t* code, double rotationDeg,
                                const wchar_t* sscl, const wchar_t* plane)
    {
        host::ObjectId block;
        {
            // The inner scope closes the block table before model space is opened. If the name is
            // already taken, Add yields nothing and the existing definition's id is used.
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KK_ELB"));
            block = added ? *added : table->GetId(L"KK_ELB").ValueOr(host::ObjectId{});
        }
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            auto reference = std::make_unique<host::BlockReference>(host::Point3d(7, 8, 0), block);
            (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
            id = *space->AppendEntity(std::move(reference));
        }
        // The view code is the sixth field of the link string: code 01 gives "0|1|2|3|4|01".
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {std::wstring(L"0|1|2|3|4|") + code}),
                  hostutil::XDataWrite::Written);
        // The joint number travels inside SSCL. With E/1 the entry reads "SSCL|E/1|" and the joint
        // is 1; with a plain E there is none.
        EXPECT_EQ(
            hostutil::WriteXDataStrings(
                id, L"KX_ATTR", {L"PART", L"SSNM|ELB|", std::wstring(L"SSCL|") + sscl + L"|"}),
            hostutil::XDataWrite::Written);
        // Without this record the command falls back to plane A, which the first case checks in
        // the printed line.
        if (plane != nullptr) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_PLANE", {L"1F", plane}),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
    static std::size_t ModelSpaceCount(host::Database& db)
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        return space->EntityIds().size();
    }
    static std::size_t SectionBlockSize(host::Database& db)
    {
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        const auto id = table->GetId(kSectionPartBlock);
        // A block that was never made counts as 0, the same as an empty one, so the cases without
        // a drawing can simply expect 0.
        if (!id)
            return 0;
        auto block = host::OpenForRead<host::BlockRecord>(*id);
        return block->EntityIds().size();
    }
};

TEST_F(SectionPartPreviewTest, TheOtherViewIsPrintedLoadedAndDragged)
{
    struct Case {
        const char* name;
        bool inSection;
        const wchar_t* code;
        double rotationDeg;
        const wchar_t* sscl;
        const wchar_t* plane;    // null: no KX_PLANE data
        const wchar_t* drawing;  // null: nothing is shown or dragged
        std::wstring current;    // the current view's line; with no drawing, the error box's text
        std::wstring other;      // the other view's line
    };
    // The first row gives 90 for an elbow at 0. The row at 40 degrees is looked up at 45 and gives
    // 90 + 45 = 135, while the current view's line still prints the real 40. In the row with joint
    // 7 the elbow stands at 0, yet the box names 45, the diagonal tried last.
    const Case cases[] = {
        {"plan, plane A by default; the unused row first is passed over", false, L"01", 0.0, L"E/1",
         nullptr, L"ELB-02.dxf", L"平面=[A][視方向=01][角度=0][継手=1]",
         L"断面=[視方向=02][角度=90]"},
        {"plan, plane B turns the answer by -270", false, L"01", 90.0, L"E/1", L"B", L"ELB-03.dxf",
         L"平面=[B][視方向=01][角度=90][継手=1]", L"断面=[視方向=03][角度=90]"},
        {"section: looked up by the section columns, labels swapped", true, L"02", 90.0, L"E/1",
         L"A", L"ELB-01.dxf", L"断面=[A][視方向=02][角度=90][継手=1]", L"平面=[視方向=01][角度=0]"},
        {"PIPE_FREELY_ELBOW: an elbow at 40 degrees is found at 45", false, L"01", 40.0, L"E/1",
         nullptr, L"ELB-02.dxf", L"平面=[A][視方向=01][角度=40][継手=1]",
         L"断面=[視方向=02][角度=135]"},
        {"no row with that joint, at the angle or the diagonal", false, L"01", 0.0, L"E/7", nullptr,
         nullptr, L"[視方向=01][角度=45][継手=7]が登録されていません。", L""},
        {"the row's drawing is missing", false, L"01", 180.0, L"E/1", nullptr, nullptr,
         L"[C:\\kx\\Parts\\索引\\ELB-09.dxf]\n[視方向=01][角度=180][継手=1]のﾌｧｲﾙがありません。",
         L""},
        {"no joint number: no message", false, L"01", 0.0, L"E", nullptr, nullptr, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Documents and plan records outlive a case, so both are emptied first; otherwise a
        // section registered by one row could change how the next row's drawing is classed.
        host::DocumentManager::Get().CloseAll();
        CSecCtrl::Clear();
        auto plan = host::DocumentManager::Get().New();
        ASSERT_TRUE(plan);
        host::Document* doc = *plan;
        // A drawing counts as a section only through its plan's record. The section is therefore
        // registered under a plan and then activated, since the command works on the active
        // document.
        if (c.inSection) {
            auto section = host::DocumentManager::Get().New();
            ASSERT_TRUE(section);
            SecPlanRecord record;
            record.plan = *plan;
            record.sections = {*section};
            record.sectionNames = {L"S1"};
            CSecCtrl::RegisterPlan(record);
            doc = *section;
            ASSERT_EQ(host::DocumentManager::Get().Activate(*doc), host::Status::Ok);
        }
        host::Database& db = doc->GetDatabase();
        const host::ObjectId elbow = Elbow(db, c.code, c.rotationDeg, c.sscl, c.plane);
        // The elbow is handed over as the existing selection, which leaves both queued inputs for
        // the drag.
        doc->SetPickFirst({elbow});
        // Counted after the elbow is added and before the command runs, so a reference left behind
        // by the drag would show as one more.
        const std::size_t entities = ModelSpaceCount(db);
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        // The input must be queued before the call, because the command runs to its end inside it:
        // the move drags the preview and the pick ends the drag.
        host::InputQueue::Get().Push(host::CursorMove{{30, 30, 0}});
        host::InputQueue::Get().Push(host::PickAtPoint{{40, 40, 0}});
        SectionPartPreview();
        const std::wstring text = host::Transcript::Get().Text();
        if (c.drawing == nullptr) {
            const auto& boxes = host::Transcript::Get().MessageBoxes();
            // An empty text in a row without a drawing means silence: not even an error box may
            // appear.
            if (c.current.empty()) {
                EXPECT_TRUE(boxes.empty());
            } else {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].text, c.current);
                EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
            }
            EXPECT_EQ(text.find(L"平面="), std::wstring::npos) << host::ToUtf8(text);
            EXPECT_EQ(SectionBlockSize(db), 0u);
            // Both inputs still waiting proves that the command stopped before the drag.
            EXPECT_EQ(host::InputQueue::Get().Size(), 2u) << "no drag ran";
            continue;
        }
        EXPECT_NE(text.find(std::wstring(L"[C:\\kx\\Parts\\索引\\") + c.drawing + L"]"),
                  std::wstring::npos)
            << host::ToUtf8(text);
        EXPECT_NE(text.find(c.current), std::wstring::npos) << host::ToUtf8(text);
        EXPECT_NE(text.find(c.other), std::wstring::npos) << host::ToUtf8(text);
        EXPECT_GT(SectionBlockSize(db), 0u) << "the drawing is loaded into the block";
        EXPECT_EQ(ModelSpaceCount(db), entities) << "the dragged reference is a preview only";
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the drag took the move and the pick";
    }
}

TEST(JointNumber, IsTheNumberAfterTheLastSlash)
{
    struct Case {
        const wchar_t* sscl;
        int joint;
    };
    // Text without a slash gives -1, while a slash with nothing behind it gives 0, so "90,1" and
    // "x/" differ. In "a/b/12" the earlier slash is passed over and 12 is read.
    const Case cases[] = {{L"90,1/3", 3}, {L"a/b/12", 12}, {L"", -1}, {L"90,1", -1}, {L"x/", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sscl));
        EXPECT_EQ(JointNumber(c.sscl), c.joint);
    }
}

}  // namespace
}  // namespace tarvo::testing
