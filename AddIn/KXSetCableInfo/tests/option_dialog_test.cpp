// The detail settings dialog worked through queued actions: which number texts it takes, what
// "保存" writes (the dialog staying open), the angle the correction box frees, the separator and
// the colour swatches.
#include "AddIn/KXSetCableInfo/ui/option_dialog.h"

#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"

#include "host/ui/aci_colors.h"
#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

namespace cableinfo_test {
namespace {

namespace optionIds = cableinfo::option_dialog;
constexpr wchar_t kCaption[] = L"詳細設定画面";

class OptionDialog : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        cableinfo::LoadCableInfoSettings(cableinfo::Session().settings);
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Set(int control, const std::wstring& text)
    {
        Queue(host::UiAction{.windowCaption = kCaption,
                             .controlId = control,
                             .verb = host::UiVerb::Set,
                             .value = text});
    }
    static void Click(int control)
    {
        Queue(host::UiAction{
            .windowCaption = kCaption, .controlId = control, .verb = host::UiVerb::Click});
    }
    static void Save()
    {
        Click(host::kIdOk);
        Queue(host::MessageBoxAnswer{host::kIdOk});
    }
    std::wstring Stored(const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), L"SetCableInfo", key, L"<missing>");
    }
};

TEST_F(OptionDialog, TakesOnlyPlainDecimals)
{
    struct Case {
        const wchar_t* height;
        unsigned message;
        const wchar_t* stored;
    };
    const Case cases[] = {{L"2.", 150, L"2"},         {L"2.5", 150, L"2.5"},
                          {L".5", 151, L"<missing>"}, {L"1.2.3", 151, L"<missing>"},
                          {L"-1", 151, L"<missing>"}, {L"", 149, L"<missing>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        std::filesystem::remove(ConfigFile());
        OptionDlg dialog;
        Set(optionIds::kMarkHeight, c.height);
        Save();
        host::Transcript::Get().Clear();
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "保存 keeps the dialog open";
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(c.message)});
        EXPECT_EQ(Stored(L"KIGO_HEIGHT"), c.stored);
    }
}

TEST_F(OptionDialog, WithoutCorrectionAnEmptyAngleIsSavedAsZero)
{
    OptionDlg dialog;
    Set(optionIds::kLeaderAngle, L"");
    Click(optionIds::kLeaderCorrection);  // ticked at first: now unticked, the angle disabled
    Save();
    host::Transcript::Get().Clear();
    (void)dialog.RunModal();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(150)});
    EXPECT_EQ(Stored(L"CINFO_TEXTLEADERREVISION"), L"OFF");
    EXPECT_EQ(Stored(L"CINFO_TEXTLEADERDEGREE"), L"0");
}

TEST_F(OptionDialog, AnEmptySeparatorIsSavedEmptyAndReadBackAsABlank)
{
    OptionDlg dialog;
    Set(optionIds::kSeparator, L"");
    Save();
    (void)dialog.RunModal();
    EXPECT_EQ(Stored(L"NO_DEVIDESTRING"), L"");
    cableinfo::CableInfoSettings again;
    cableinfo::LoadCableInfoSettings(again);
    EXPECT_EQ(again.subNumberSeparator, L" ");
}

TEST_F(OptionDialog, ByLayerIsStoredAs256AndShownAsColour255)
{
    OptionDlg dialog;
    Click(optionIds::kMarkColor);
    Queue(host::ColorAnswer{.colorIndex = 256});
    Save();
    (void)dialog.RunModal();
    EXPECT_EQ(dialog.PendingMarkColor(), 256);
    EXPECT_EQ(dialog.MarkSwatch().Color(), host::AciToRgb(255));
    EXPECT_EQ(Stored(L"KIGO_COLOR"), L"256");
    EXPECT_EQ(cableinfo::SwatchColorIndex(0), 255);
    EXPECT_EQ(cableinfo::SwatchColorIndex(3), 3);
}

TEST_F(OptionDialog, PictureOfTheDialog)
{
    OptionDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const fs::path picture = Folder() / "option_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    dialog.End(host::kIdCancel);
    auto actual = host::ReadImageFile(host::PathToText(picture));
    ASSERT_TRUE(actual);
    const host::PngCompareResult compared = host::ComparePng(
        *actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / "option_dialog.png"), 8, 200,
        host::PathToText(Folder()));
    EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
}

}  // namespace
}  // namespace cableinfo_test
