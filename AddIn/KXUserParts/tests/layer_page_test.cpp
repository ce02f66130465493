// The layer-check page: the colour file's first use and reading, the one pressed box, what every
// end does to the drawing's layers, the colour swatches, and the frame's runner of the page.
#include "AddIn/KXUserParts/pages/layer_page.h"

#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "AddIn/KXUserParts/wizard/page_runners.h"
#include "kxcomn/data/current_properties.h"

#include "host/db/layer_record.h"
#include "host/ui/aci_colors.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace layer_ids = kxup::layer_page;

const wchar_t* const kLayers[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"11", L"13"};

class LayerPageTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        SetMain(L"ﾕｰｻﾞ部品Path", host::PathToText(UserParts()));
        fs::create_directories(UserParts());
        for (const wchar_t* layer : kLayers)
            ASSERT_EQ(KxComn_createLayer(layer, nullptr), 0);
    }
    fs::path UserParts() const { return Folder() / "UserParts"; }
    fs::path ColourFile() const { return UserParts() / "LastTimeColor.col"; }

    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = layer_ids::kResource, .controlId = id};
    }
    static host::UiAction Box(int row) { return Click(layer_ids::kFirstBox + row); }

    struct Seen {
        std::vector<host::Rgb> swatches;  // as the page was shown
        std::array<int, kxup::kCodeLayerCount> pressed{};
        int code = 0;
    };
    // Runs the page with the inputs; its end code, swatches and pressed flags, and its picture
    // when asked.
    Seen Run(std::vector<host::InputEvent> inputs, const fs::path& picture = {})
    {
        for (const host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(input);
        struct Watched : CUserPartsdlg5 {
            Seen* seen = nullptr;
            fs::path picture;
            bool OnInit() override
            {
                const bool focus = CUserPartsdlg5::OnInit();
                for (int row = 0; row < 5; ++row)
                    seen->swatches.push_back(Swatch(row).Color());
                if (!picture.empty())
                    EXPECT_EQ(host::RenderWindowToPng(Handle(), host::PathToText(picture)),
                              host::Status::Ok);
                return focus;
            }
        } page;
        Seen seen;
        page.seen = &seen;
        page.picture = picture;
        seen.code = page.DoModal();
        seen.pressed = page.Pressed();
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        return seen;
    }
    // The layers that are on, in kLayers order, and each layer's colour index.
    static std::wstring LayersOn()
    {
        std::wstring on;
        for (const wchar_t* name : kLayers)
            if (!Layer(name)->IsOff())
                on += std::wstring(on.empty() ? L"" : L",") + name;
        return on;
    }
    static host::Opened<host::LayerRecord> Layer(const wchar_t* name)
    {
        host::Database* db = host::WorkingDatabase();
        auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
        return host::OpenForWrite<host::LayerRecord>(*table->GetId(name));
    }
    static int ColourOf(const wchar_t* name) { return Layer(name)->GetColor().Index(); }
};

TEST_F(LayerPageTest, FirstUseShowsAndWritesTheDefaultColours)
{
    const fs::path picture = Folder() / "layer-page.png";
    const Seen seen = Run({Click(host::kIdOk)}, picture);
    EXPECT_EQ(seen.code, layer_ids::kEndNext);
    EXPECT_EQ(seen.swatches,
              (std::vector<host::Rgb>{host::AciToRgb(3), host::AciToRgb(5), host::AciToRgb(6),
                                      host::AciToRgb(1), host::AciToRgb(0)}));
    EXPECT_EQ(ReadAll(ColourFile()),
              "03\r\n05\r\n06\r\n30\r\n04\r\n01\r\n11\r\n02\r\n61\r\n15\r\n00\r\n");
    EXPECT_GT(fs::file_size(picture), 0u);
}

TEST_F(LayerPageTest, AColourFileOfEarlierRunsSetsTheSwatches)
{
    WriteCp932(ColourFile(), L"7\r\n05\r\n06\r\n30\r\n04\r\n2\r\n");  // short: the rest default
    const Seen seen = Run({Click(host::kIdOk)});
    EXPECT_EQ(seen.swatches[0], host::AciToRgb(7));
    EXPECT_EQ(seen.swatches[3], host::AciToRgb(2));
    EXPECT_EQ(seen.swatches[4], host::AciToRgb(0)) << "layer 11 takes its default";
    EXPECT_EQ(ReadAll(ColourFile()), "7\r\n05\r\n06\r\n30\r\n04\r\n2\r\n") << "read, not rewritten";
}

TEST_F(LayerPageTest, CheckWithOneBoxLeavesOnlyThatLayerOnInItsColour)
{
    const Seen seen = Run({Box(1), Click(layer_ids::kCheck)});
    EXPECT_EQ(seen.code, layer_ids::kEndCheck);
    EXPECT_EQ(LayersOn(), L"2");
    EXPECT_EQ(ColourOf(L"2"), 5);
    EXPECT_EQ(ColourOf(L"6"), 1);
}

TEST_F(LayerPageTest, WithNoBoxPressedTheFiveCodeLayersAreOn)
{
    (void)Layer(L"4")->SetOff(false);
    (void)Layer(L"1")->SetOff(true);
    EXPECT_EQ(Run({Click(layer_ids::kCheck)}).code, layer_ids::kEndCheck);
    EXPECT_EQ(LayersOn(), L"1,2,3,6,11");
    EXPECT_TRUE(Layer(L"0")->IsOff()) << "every other layer";
}

TEST_F(LayerPageTest, PressingABoxReleasesTheOther)
{
    const Seen seen = Run({Box(0), Box(2), Click(layer_ids::kCheck)});
    std::array<int, kxup::kCodeLayerCount> only3{};
    only3[2] = 1;
    EXPECT_EQ(seen.pressed, only3);
    EXPECT_EQ(LayersOn(), L"3");
    // Pressing the pressed box again releases it: no box, all five on.
    EXPECT_EQ(Run({Box(2), Box(2), Click(layer_ids::kCheck)}).pressed,
              (std::array<int, kxup::kCodeLayerCount>{}));
    EXPECT_EQ(LayersOn(), L"1,2,3,6,11");
}

TEST_F(LayerPageTest, EveryEndUnlocksAndRecolours)
{
    (void)Layer(L"6")->SetLocked(true);
    (void)Layer(L"1")->SetColor(host::Color::FromIndex(200));
    EXPECT_EQ(Run({Box(4), Click(host::kIdCancel)}).code, layer_ids::kEndCancel);
    EXPECT_FALSE(Layer(L"6")->IsLocked());
    EXPECT_EQ(ColourOf(L"1"), 3);
    EXPECT_EQ(LayersOn(), L"11");
}

TEST_F(LayerPageTest, ASwatchTakesTheChosenColourAndKeepsItWhenCancelled)
{
    Seen seen =
        Run({Click(layer_ids::kFirstSwatch + 3), host::ColorAnswer{.colorIndex = 140},
             Click(layer_ids::kFirstSwatch), host::ColorAnswer{}, Click(layer_ids::kCheck)});
    EXPECT_EQ(ColourOf(L"6"), 140);
    EXPECT_EQ(ColourOf(L"1"), 3);
    EXPECT_EQ(ReadAll(ColourFile()),
              "03\r\n05\r\n06\r\n30\r\n04\r\n140\r\n11\r\n02\r\n61\r\n15\r\n00\r\n");
    // ﾃﾞﾌｫﾙﾄ色 puts every colour back and saves.
    seen = Run({Click(layer_ids::kDefaultColours), Click(host::kIdOk)});
    EXPECT_EQ(ColourOf(L"6"), 1);
    EXPECT_EQ(ReadAll(ColourFile()),
              "03\r\n05\r\n06\r\n30\r\n04\r\n01\r\n11\r\n02\r\n61\r\n15\r\n00\r\n");
}

TEST_F(LayerPageTest, WithoutAUserPartsFolderThePageWorksAndWritesNothing)
{
    RemoveMain(L"ﾕｰｻﾞ部品Path");
    RemoveMain(L"ｼｽﾃﾑ");
    const Seen seen = Run({Click(host::kIdOk)});
    EXPECT_EQ(seen.code, layer_ids::kEndNext);
    EXPECT_EQ(seen.swatches[0], host::AciToRgb(3));
    EXPECT_FALSE(fs::exists(ColourFile()));
}

TEST_F(LayerPageTest, TheSystemFolderGivesTheUserPartsFolderWhenItsKeyIsMissing)
{
    RemoveMain(L"ﾕｰｻﾞ部品Path");
    fs::create_directories(SystemFolder() / "ﾕｰｻﾞ部品");
    (void)Run({Click(host::kIdOk)});
    EXPECT_TRUE(fs::exists(SystemFolder() / "ﾕｰｻﾞ部品" / "LastTimeColor.col"));
}

TEST_F(LayerPageTest, TheRunnerTurnsEndCodesIntoStepResults)
{
    struct Case {
        std::vector<host::InputEvent> inputs;
        int result;
    };
    const Case cases[] = {
        {{Click(host::kIdOk)}, 0},
        {{Click(host::kIdCancel)}, -1},
        {{Click(layer_ids::kBack)}, 2},
        {{Click(layer_ids::kCheck), host::EnterKey{}}, 1},
        {{Click(layer_ids::kCheck), host::EscapeKey{}}, -1},
    };
    for (const Case& c : cases) {
        for (const host::InputEvent& input : c.inputs)
            host::InputQueue::Get().Push(input);
        EXPECT_EQ(kxup::RunLayerPage(), c.result);
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        if (c.result == 1 || (c.result == -1 && c.inputs.size() == 2))
            EXPECT_EQ(LayersOn(), L"1,2,3,6,11") << "looked at as the page left it";
        else
            EXPECT_EQ(LayersOn(), L"1,2,3,4,5,6,11,13") << "every layer on again";
    }
}

}  // namespace
}  // namespace kxup_test
