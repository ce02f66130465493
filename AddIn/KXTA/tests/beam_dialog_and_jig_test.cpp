// The numeric field's typed keys, the beam-information dialog's first values in both modes, and
// the tag placement jig: a drag without a move redraws nothing, Escape adds nothing.
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/ui/beam_info_dialog.h"
#include "AddIn/KXTA/ui/block_jig.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/base/paths.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/frame_window.h"
#include "host/ui/window_render.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace beam_ids = kxta::beam_dialog;

// Each case gives the key, the text already in the field and whether the key is taken, so the same
// key can have two answers: a point is taken after "12" but refused after "1.2".
TEST(KxtaNumericField, TypedKeysKeepDigitsAndOnePoint)
{
    struct Case {
        wchar_t typed;
        const wchar_t* text;
        bool taken;
    };
    // The last case is the backspace character; it has to pass the filter, or typed text could not
    // be corrected.
    const Case cases[] = {
        {L'7', L"", true},     {L'.', L"12", true}, {L'.', L"1.2", false}, {L'-', L"", false},
        {L'+', L"3", false},   {L'e', L"3", false}, {L' ', L"3", false},   {0x08, L"3", true},
    };
    // The cast prints the character code on a failure, which also identifies keys that have no
    // visible sign.
    for (const Case& c : cases)
        EXPECT_EQ(kxta::NumericFieldTakes(c.typed, c.text), c.taken) << int(c.typed);
}

// Each test sets the dialog's members first and then creates it modeless, so the controls can be
// read without a running message loop.
class KxtaBeamDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module state outlives a single test, so it is reset to keep one test's values out of
        // the next.
        kxta::ResetModuleState();
    }
    void TearDown() override { dialog.End(host::kIdCancel); }
    // Sends one character message per key to the control, so the field's own filter decides on
    // each of them in turn.
    void TypeInto(int id, std::wstring_view keys)
    {
        for (wchar_t c : keys)
            (void)host::Send(dialog.Item(id), host::msg::kChar, static_cast<host::WParam>(c), 0);
    }
    cKXta_BeamInfoDlg dialog;
};

TEST_F(KxtaBeamDialogTest, TypedKeysReachTheFieldOnlyWhenNumeric)
{
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    (void)dialog.Item(beam_ids::kDepth).SetText(L"");
    // "1.2" goes in, then the second point, the signs and the letter are refused one by one, and
    // the 3 still follows: "1.23". The field is emptied first because a point already in it would
    // change the outcome.
    TypeInto(beam_ids::kDepth, L"1.2.-+a3");
    EXPECT_EQ(dialog.Item(beam_ids::kDepth).Text(), L"1.23");
}

TEST_F(KxtaBeamDialogTest, BeamObjectModeShowsItsValuesWithoutDecimals)
{
    dialog.m_mode = beam_ids::kObjectMode;
    // The fractions tell rounding from cutting off: 449.6 has to show as 450, where cutting would
    // give 449, and 800.2 has to go down to 800.
    dialog.m_width = 449.6;
    dialog.m_depth = 800.2;
    dialog.m_level = 3650.0;
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    EXPECT_EQ(dialog.Item(beam_ids::kWidth).Text(), L"450");
    EXPECT_EQ(dialog.Item(beam_ids::kDepth).Text(), L"800");
    EXPECT_EQ(dialog.Item(beam_ids::kLevel).Text(), L"3650");
    EXPECT_EQ(dialog.Item(beam_ids::kLevelLabel).Text(), L"梁上端高");
}

TEST_F(KxtaBeamDialogTest, EveryControlShowsItsTextWhole)
{
    dialog.m_mode = beam_ids::kObjectMode;  // the longer label
    dialog.m_width = 1200;
    dialog.m_depth = 2500;
    dialog.m_level = 12500;
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    // ADD_FAILURE does not stop the test, so one run lists every control that does not fit and
    // still writes the picture below.
    for (const host::ControlFitProblem& problem : host::FindControlFitProblems(dialog.Handle()))
        ADD_FAILURE() << problem.controlId << " " << host::ToUtf8(problem.text) << ": "
                      << host::ToUtf8(problem.why);
    const std::filesystem::path picture =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "kxta_beam_dialog.png";
    // The output folder may not exist yet on a first run, and the picture is written straight into
    // it.
    std::filesystem::create_directories(picture.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)), host::Status::Ok);
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

// The mode is left at its default, which is the line mode. Width and level are then edited and
// depth is not, so the accepted result shows typed values and an untouched proposal side by side.
TEST_F(KxtaBeamDialogTest, LineModeProposesItsOwnSizesAndTheFloorHeight)
{
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    EXPECT_EQ(dialog.Item(beam_ids::kWidth).Text(), L"350");
    EXPECT_EQ(dialog.Item(beam_ids::kDepth).Text(), L"700");
    EXPECT_EQ(dialog.Item(beam_ids::kLevel).Text(), L"4000") << "no main plug-in: the default floor";
    EXPECT_EQ(dialog.Item(beam_ids::kLevelLabel).Text(), L"階高");
    (void)dialog.Item(beam_ids::kWidth).SetText(L"400");
    (void)dialog.Item(beam_ids::kLevel).SetText(L"");
    dialog.OnAccept();
    // Starting level at -1 proves that the 0 expected below was really written for the emptied
    // field.
    double width = 0, depth = 0, level = -1;
    ASSERT_TRUE(dialog.GetBeamInfo(width, depth, level));
    EXPECT_DOUBLE_EQ(width, 400.0);
    EXPECT_DOUBLE_EQ(depth, 700.0);
    EXPECT_DOUBLE_EQ(level, 0.0) << "a field without a number reads as 0";
}

// Gives each test a new document with a block "TAG" of one circle, the smallest thing the jig can
// drag.
class KxtaBlockJigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxta::ResetModuleState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // The queue and the transcript are shared by the whole process; input left by an earlier
        // test would steer this test's drag.
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        // The lock is taken before the block table is opened for writing and lasts until the block
        // is added.
        host::DocumentLock lock(*m_doc);
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto record = std::make_unique<host::BlockRecord>(L"TAG");
        (void)record->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 10.0));
        auto id = table->Add(std::move(record));
        ASSERT_TRUE(id);
        m_block = *id;
    }
    void TearDown() override { host::InputQueue::Get().Clear(); }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // Counts the entities in model space, so a test can tell whether a drag added one; 0 also when
    // the space cannot be opened.
    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    host::Document* m_doc = nullptr;
    host::ObjectId m_block;
};

TEST_F(KxtaBlockJigTest, ACursorThatStaysDrawsNoNewFrameAndAPickPlacesTheTag)
{
    const host::Point3d start{100, 200, 0};
    // Three samples are queued: one on the start point, one moved and the final pick. Only the
    // last two change the position, hence two previews.
    host::InputQueue::Get().Push(host::CursorMove{start});
    host::InputQueue::Get().Push(host::CursorMove{{150, 200, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{300, 250, 0}, std::nullopt});
    cKXTA_BlockJig jig;
    host::ObjectId placed;
    jig.DragBlock(start, m_block, 0.5, placed);
    EXPECT_EQ(jig.Previews().size(), 2u) << "the unmoved sample is not redrawn";
    ASSERT_FALSE(placed.IsNull());
    // The tag is read back from the drawing, so these checks cover what was stored and not the
    // jig's own state.
    auto tag = host::OpenForRead<host::BlockReference>(placed);
    ASSERT_TRUE(tag);
    EXPECT_DOUBLE_EQ(tag->Position().x, 300.0);
    EXPECT_DOUBLE_EQ(tag->Position().y, 250.0);
    EXPECT_DOUBLE_EQ(tag->RotationRad(), 0.5);
    EXPECT_EQ(tag->Layer(), L"_KX_SleeveTag");
    EXPECT_EQ(tag->ColorIndex(), 0);
}

TEST_F(KxtaBlockJigTest, EscapeLeavesTheDrawingAndTheIdAsTheyWere)
{
    // The cursor moves once before Escape, so the cancel comes while a drag is under way; the
    // unchanged count shows that nothing of it stays in model space.
    const std::size_t before = ModelSpaceCount();
    host::InputQueue::Get().Push(host::CursorMove{{150, 200, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    cKXTA_BlockJig jig;
    host::ObjectId placed;
    jig.DragBlock({100, 200, 0}, m_block, 0.0, placed);
    EXPECT_TRUE(placed.IsNull());
    EXPECT_EQ(ModelSpaceCount(), before);
    // A cancel is a normal end of the command, so no error text may appear in the transcript.
    const std::wstring transcript = host::Transcript::Get().Text();
    EXPECT_EQ(transcript.find(L"エラー"), std::wstring::npos) << host::ToUtf8(transcript);
}

}  // namespace
