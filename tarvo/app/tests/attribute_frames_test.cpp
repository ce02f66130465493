// The plug-in's attribute frames and the bars KX_ATTR_EDIT and KX_ATTR_EDIT2 open them in.
#include "tarvo/app/attribute_frames.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_view.h"
#include "kxcomn/ui/ent_view.h"
#include "tarvo/app/shell/attribute_palettes.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/ui/canvas.h"
#include "host/ui/input_messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/palette_set.h"
#include "host/ui/png_compare.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tarvo::testing {
namespace {

// Opens the plug-in's attribute frames and bars on lines that carry attribute records and checks
// what they show and write back. Entities reach a bar through the document's pick-first set, which
// AttrEdit and AttrEdit2 read when called. The bars live in the palette registry and not in the
// test, so they are found through accessor functions and must be destroyed before the next test.
// User input goes through window actions and posted keys, which take effect once the message pump
// has run.
const host::WindowSpec kFrameSpec{.text = L"属性",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {10, 10, 310, 410}};

TEST(AttributeFrames, TheOnlyPaneIsAMergedViewWhateverTheAccessorAsks)
{
    CAFrameWnd plain;
    CAFrameWnd_KX kx;
    ASSERT_TRUE(plain.Create(kFrameSpec));
    ASSERT_TRUE(kx.Create(kFrameSpec));
    EXPECT_NE(plain.GetRightPane(), nullptr);
    EXPECT_EQ(plain.GetLeftPane(), nullptr);
    EXPECT_EQ(kx.GetRightPane(), nullptr);  // its pane is a CAView, not a CAttView_KX
    EXPECT_EQ(kx.GetLeftPane(), nullptr);
    // The pane does exist in the second frame. GetRightPane() gave null there because of the
    // pane's type, and asking for the type it really has finds it.
    EXPECT_NE(kx.PaneAs<CAView>(0, 0), nullptr);
    // Both pointers are cast to the common base because a braced list needs one element type.
    for (kxcomn::SplitterFrame* frame :
         {static_cast<kxcomn::SplitterFrame*>(&plain), static_cast<kxcomn::SplitterFrame*>(&kx)}) {
        EXPECT_EQ(frame->Splitter().Rows(), 1);
        EXPECT_EQ(frame->Splitter().Columns(), 1);
        EXPECT_EQ(frame->Splitter().Handle().Id(), host::kFirstPaneId);
    }
}

// Gives each test a new document and a settings file that points to its own standard-parts folder.
// Entities are made through AddEntity, and the tests then pick them.
class AttributePaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // A standard-parts folder with a parameter table, which the write-back needs.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and the test, so tests do not share files. It is
        // removed first so that nothing from an earlier run is read.
        const std::filesystem::path folder =
            std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Parts");
        // The row gives the material code SGP of attribute SZAI the text 白管, which the picture
        // test shows in the bars.
        ASSERT_EQ(host::WriteTextFile(folder / "Parts" / host::ToPath(L"属性IDパラメータ.csv"),
                                      L"SZAI|SGP|白管\n", host::TextEncoding::Utf8),
                  host::Status::Ok);
        const std::filesystem::path ini = folder / "KxTest.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"標準部品",
                                             host::PathToText(folder / "Parts")));
        // This setting is global to the process, which is why TearDown sets it again.
        KxComn_SetIniFile(host::PathToText(ini).c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        // The bars go first, then the pump handles messages still waiting, and only then are the
        // documents closed whose entities the bars refer to.
        DestroyPalette(PaletteKind::AttributeEdit2);
        DestroyPalette(PaletteKind::AttributeEdit);
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
    }
    // Adds a line to model space and attaches the record as xdata. The first string of the record
    // is its header; each further one starts with an attribute id and its value, as in S120 with
    // 200.
    host::ObjectId AddEntity(const host::StringList& record)
    {
        host::Database& db = m_doc->GetDatabase();
        host::ObjectId id;
        {
            // The scope closes model space before the xdata is written to the new line.
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = space
                     ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                 host::Point3d{1, 0, 0}))
                     .value();
        }
        host::DocumentLock lock(*m_doc);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Borrowed from the document manager, so it is valid only until TearDown closes all documents.
    host::Document* m_doc = nullptr;
};

TEST_F(AttributePaletteTest, AttrEditShowsThePickedEntitiesMergedInTheAttributeBar)
{
    AttrEdit();  // nothing picked and the selection cancelled: no bar
    EXPECT_EQ(AttributeBar2011(), nullptr);

    const host::ObjectId a = AddEntity({L"1|機器A|1.0|", L"S120|200|0|1|1|1|"});
    const host::ObjectId b = AddEntity({L"1|機器A|1.0|", L"S120|250|0|1|1|1|"});
    m_doc->SetPickFirst({a, b});
    AttrEdit();
    ASSERT_NE(AttributeBar2011(), nullptr);
    EXPECT_TRUE(AttributeBar2011()->IsShown());
    CAView* view = AttributeBar2011()->GetRightPane();
    ASSERT_NE(view, nullptr);
    // The ids are kept in the order they were picked.
    EXPECT_EQ(view->m_entityIds, (host::ObjectIdList{a, b}));
    ASSERT_EQ(view->List().Count(), 1);
    // Both entities carry S120, one with 200 and one with 250. The merged list folds them into a
    // single row, which shows the marker for differing values instead of either number.
    EXPECT_EQ(view->List().ItemAt(0)->ValueText(), kxcomn::kVariousValue);

    // Hidden and opened again, the bar is the same and shows the new pick.
    AttributeBar2011()->ShowBar(false);
    CAFrameWnd* frame = AttributeBar2011()->GetFrame();
    m_doc->SetPickFirst({b});
    AttrEdit();
    EXPECT_EQ(AttributeBar2011()->GetFrame(), frame);
    EXPECT_TRUE(AttributeBar2011()->IsShown());
    // The view pointer fetched before the bar was hidden is used again here, which works only
    // because the frame and its pane are kept.
    EXPECT_EQ(view->m_entityIds, (host::ObjectIdList{b}));
}

TEST_F(AttributePaletteTest, AttrEdit2ListsThePickedEntitiesInTheTwoPaneBar)
{
    const host::ObjectId a = AddEntity({L"1|機器A|2.0|", L"S120|200|0|1|1|1|"});
    m_doc->SetPickFirst({a});
    AttrEdit2();
    ASSERT_NE(ClassicAttributeBar(), nullptr);
    CAttFrameWnd_KX* frame = ClassicAttributeBar()->GetFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetLeftPane(), nullptr);
    // In this bar the left pane works on the entities and the right pane lists the attributes of
    // the one shown.
    EXPECT_EQ(frame->GetLeftPane()->LastShown(), a);
    EXPECT_EQ(frame->GetRightPane()->List().Count(), 3);  // 共通, its item, 一般
}

TEST_F(AttributePaletteTest, BothBarsAreRegisteredAndGoWithTheRegistry)
{
    const host::ObjectId a = AddEntity({L"1|機器A|1.0|", L"S120|200|0|1|1|1|"});
    m_doc->SetPickFirst({a});
    AttrEdit();
    AttrEdit2();
    ASSERT_NE(AttributeBar2011(), nullptr);
    ASSERT_NE(ClassicAttributeBar(), nullptr);
    EXPECT_EQ(FindPalette(PaletteKind::AttributeEdit), AttributeBar2011());
    EXPECT_EQ(FindPalette(PaletteKind::AttributeEdit2), ClassicAttributeBar());
    // The handles are copied now because the bars and frames are gone after the registry walk. A
    // handle can still be asked whether its window exists; the old pointers must not be used.
    const host::WindowHandle barFrame = AttributeBar2011()->GetFrame()->Handle();
    const host::WindowHandle classicFrame = ClassicAttributeBar()->GetFrame()->Handle();
    EXPECT_TRUE(barFrame.Exists());
    EXPECT_TRUE(classicFrame.Exists());

    // The unload's walk over the registry takes the bars with their frames.
    DestroyAllPalettes();
    EXPECT_EQ(RegisteredPaletteCount(), 0);
    EXPECT_EQ(AttributeBar2011(), nullptr);
    EXPECT_EQ(ClassicAttributeBar(), nullptr);
    EXPECT_FALSE(barFrame.Exists());
    EXPECT_FALSE(classicFrame.Exists());

    // Opened again, a new bar is made and registered.
    AttrEdit();
    // After the walk the accessors gave null and not a stale bar, so the command has to build and
    // register a new one.
    EXPECT_EQ(FindPalette(PaletteKind::AttributeEdit), AttributeBar2011());
    EXPECT_NE(AttributeBar2011()->GetRightPane(), nullptr);
}

TEST_F(AttributePaletteTest, AValueTypedIntoTheBarIsWrittenToEveryPickedEntity)
{
    const host::ObjectId a = AddEntity({L"1|機器A|1.0|", L"S120|200|0|1|1|1|"});
    const host::ObjectId b = AddEntity({L"1|機器A|1.0|", L"S120|250|0|1|1|1|"});
    m_doc->SetPickFirst({a, b});
    AttrEdit();
    // As a user does: pick the row, type into its edit box, press Enter.
    EXPECT_EQ(host::ActOnModelessDialog({.windowCaption = L"属性編集",
                                         .controlId = 3002,
                                         .verb = host::UiVerb::Select,
                                         .value = 0}),
              host::Status::Ok);
    // Control 1 is the edit box that belongs to the row picked in list 3002, so the row must be
    // selected before text is set.
    EXPECT_EQ(host::ActOnModelessDialog({.windowCaption = L"属性編集",
                                         .controlId = 1,
                                         .verb = host::UiVerb::Set,
                                         .value = std::wstring(L"300")}),
              host::Status::Ok);
    // The key is only posted. Without the pump on the next line it would not have been handled
    // when the values are read.
    EXPECT_TRUE(host::PostKeyPress(host::KeyPress{0x0D, {}, {}}));
    host::PumpUntilIdle();
    // Reads the values back from the entities themselves and not from the bar, so the write to the
    // drawing is what counts.
    CAttributeData data;
    EXPECT_EQ(data.GetValueAttID(a, L"S120"), L"300");
    EXPECT_EQ(data.GetValueAttID(b, L"S120"), L"300");
}

TEST_F(AttributePaletteTest, BothBarsMatchTheirPictures)
{
    // Two units that differ in size, with a material code the parameter table turns into text.
    const host::ObjectId a = AddEntity(
        {L"1|機器A|1.0|", L"S120|200|0|1|1|1|", L"SZAI|SGP|9|1|2|1|", L"S401|保温|0|1|3|1|"});
    const host::ObjectId b = AddEntity(
        {L"1|機器A|1.0|", L"S120|250|0|1|1|1|", L"SZAI|SGP|9|1|2|1|", L"S401|保温|0|1|3|1|"});
    // Taking the type of the value from UiAction lets the same helper pass a row number or a text.
    const auto act = [](int control, host::UiVerb verb, decltype(host::UiAction::value) value) {
        EXPECT_EQ(host::ActOnModelessDialog({.windowCaption = L"属性編集",
                                             .controlId = control,
                                             .verb = verb,
                                             .value = value}),
                  host::Status::Ok);
    };
    // The bar is given as a function because it does not exist until open has run.
    struct Case {
        const char* golden;
        std::function<void()> open;
        std::function<host::ControlBar*()> bar;
    };
    // The order of the cases matters. The first confirms 300 with Enter, which writes it to both
    // entities, so the second picture is taken with S120 at 300 in both and no longer at 200 and
    // 250.
    const Case cases[] = {
        {"attribute_merged.png",
         [&] {
             // The size typed in and confirmed, then the material row picked.
             AttrEdit();
             act(3002, host::UiVerb::Select, 0);
             act(1, host::UiVerb::Set, std::wstring(L"300"));
             EXPECT_TRUE(host::PostKeyPress(host::KeyPress{0x0D, {}, {}}));
             host::PumpUntilIdle();
             // Rows count from 0: row 0 was the size, row 1 is the material with its text from the
             // parameter table.
             act(3002, host::UiVerb::Select, 1);
         },
         [] { return AttributeBar2011(); }},
        {"attribute_window.png",
         [&] {
             // The newest bar of the title is the one the actions reach.
             AttrEdit2();
             act(3002, host::UiVerb::Select, 1);
         },
         [] { return ClassicAttributeBar(); }},
    };
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "palettes";
    // Emptied once before the loop and not per case, so the output of both cases stays side by
    // side.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // Set again for each case, so both bars open on the same two entities whatever the
        // commands did with the selection.
        m_doc->SetPickFirst({a, b});
        c.open();
        host::PumpUntilIdle();
        ASSERT_NE(c.bar(), nullptr);
        // Renders the floating frame around the bar, so the picture includes the frame as well as
        // the contents.
        const auto picture = host::RenderWindowWithPopups(c.bar()->FloatingFrame()->Handle());
        ASSERT_TRUE(picture);
        // The match is not exact: small differences within a colour channel are tolerated, and a
        // limited number of pixels may differ by more than that.
        const host::PngCompareResult result = host::ComparePng(
            picture->RenderToBitmap(),
            host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "pictures" / c.golden),
            /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
        EXPECT_TRUE(result.matches) << host::ToUtf8(result.message);
    }
}

}  // namespace
}  // namespace tarvo::testing
