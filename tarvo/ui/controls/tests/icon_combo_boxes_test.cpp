// The icon combo boxes: ids of added and loaded icons, the selection read and set by id, entries
// freed with their icons, the 18-pixel rows, the painting of an entry; and the multibyte
// conversion of wide texts.
#include "tarvo/ui/controls/icon_combo_boxes.h"

#include "tarvo/ui/controls/wide_to_multibyte.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/icon.h"
#include "host/ui/system_colors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kHeaterIconId = 301;
constexpr int kBoxId = 55;

std::vector<std::byte> IconFileBytes()
{
    std::ifstream in(std::filesystem::path(KX_TEST_DATA_DIR) / "heater.ico", std::ios::binary);
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

class ComboOwner : public host::Window {
public:
    ~ComboOwner() override = default;
};

class IconComboBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        ASSERT_TRUE(owner.Create({.text = L"icons",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 200, 200}}));
        static const std::vector<std::byte> heater = IconFileBytes();
        const host::ImageEntry images[] = {{kHeaterIconId, heater}};
        ASSERT_EQ(host::RegisterImageTable(host::ProgramModule(), images), host::Status::Ok);
        iconsBefore = host::LiveIconCount();
    }
    void TearDown() override { host::ResetProcessState(); }

    // A drop list of the owner bound to box the way a dialog's control is.
    void Make(CSmallIconComboBox& box)
    {
        host::ComboBox list;
        ASSERT_TRUE(
            list.Create({.className = L"ComboBox",
                         .style = host::style::kChild | host::style::kVisible |
                                  host::style::kComboDropList | host::style::kComboOwnerDrawFixed,
                         .rect = {0, 0, 120, 100},
                         .parent = owner.Handle(),
                         .id = kBoxId}));
        const host::WindowHandle control = list.Unbind();
        ASSERT_FALSE(control.IsNull());
        ASSERT_TRUE(box.Attach(owner.Handle(), kBoxId));
    }

    static host::IconHandle NewIcon() { return host::CreateIconFromImage(host::Bitmap(16, 16)); }

    ComboOwner owner;
    std::size_t iconsBefore = 0;
};

TEST_F(IconComboBoxes, AddedIconsHaveTheirRowsAsIdsAndSelectionIsReadAndSetById)
{
    CSmallIconComboBox box;
    Make(box);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box.AddIcon(NewIcon()), 0);
    EXPECT_EQ(box.AddIcon(host::kNoIcon), -1);
    ASSERT_EQ(box.Count(), 5);

    struct Case {
        const char* what;
        int selectRow;   // -1: no selection
        int selectById;  // the id asked for afterwards
        int expectedAnswer;
        int expectedRow;
        int expectedId;
    };
    const Case cases[] = {
        {"nothing selected reads 0, like the first entry's id", -1, -7, -1, -1, 0},
        {"each id selects the row of that number", 0, 3, 3, 3, 3},
        {"the last entry", 1, 4, 4, 4, 4},
        {"an unknown id answers -1 and keeps the selection", 2, 99, -1, 2, 2},
        {"a negative unknown id keeps it too", 4, -1, -1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)box.SetSelection(c.selectRow);
        if (c.selectRow < 0)
            EXPECT_EQ(box.GetSelectedId(), 0);
        EXPECT_EQ(box.SelectById(c.selectById), c.expectedAnswer);
        EXPECT_EQ(box.Selection(), c.expectedRow);
        EXPECT_EQ(box.GetSelectedId(), c.expectedId);
    }
}

TEST_F(IconComboBoxes, ResourceIconsCarryTheirResourceIdAndUnknownOnesAreRefused)
{
    CSmallIconComboBox small;
    Make(small);
    EXPECT_EQ(small.AddIconResource(999), -1);
    EXPECT_EQ(small.AddIcon(NewIcon()), 0);
    EXPECT_EQ(small.AddIconResource(kHeaterIconId), 1);
    EXPECT_EQ(small.InsertIcon(0, kHeaterIconId), 0);
    EXPECT_EQ(small.InsertIcon(0, 998), -1);
    ASSERT_EQ(small.Count(), 3);
    EXPECT_EQ(small.SelectById(static_cast<int>(kHeaterIconId)), 0);
    EXPECT_EQ(small.SelectById(0), 1);  // the handed-in icon, now one row down, kept its id
}

TEST_F(IconComboBoxes, EntriesAreMeasuredEighteenPixelsAndFreeTheirIcons)
{
    {
        CLargeIconComboBox box;
        Make(box);
        EXPECT_EQ(box.ItemHeight(-1), CSmallIconComboBox::kItemHeightPx);
        EXPECT_EQ(box.ItemHeight(0), CSmallIconComboBox::kItemHeightPx);
        host::MeasureItemRecord measure;
        host::Message m{box.Handle(),
                        host::msg::kMeasureItem,
                        kBoxId,
                        host::LParamFromPointer(&measure),
                        0,
                        {}};
        host::LResult result = 0;
        EXPECT_TRUE(box.OnReflected(m, result));
        EXPECT_EQ(measure.itemHeightPx, 18);

        EXPECT_EQ(box.InsertIcon(0, kHeaterIconId), 0);
        EXPECT_EQ(box.AddIcon(NewIcon()), 0);
        EXPECT_EQ(box.AddIcon(NewIcon()), 0);
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + 3);
        EXPECT_EQ(box.DeleteString(1), 2);
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + 2);
        EXPECT_EQ(box.DeleteString(7), -1);
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + 2);
    }
    // The rest went with the box.
    EXPECT_EQ(host::LiveIconCount(), iconsBefore);
}

TEST_F(IconComboBoxes, SelectedEntriesAreFilledInTheirBoxColourWithTheIconInset)
{
    struct Case {
        const char* what;
        bool large;
        host::Rgb selectedFill;
        int iconRight;  // the icon's right edge, exclusive
    };
    const Case cases[] = {
        {"small: the highlight colour, a 16-pixel icon", false,
         host::SystemColor(host::sys_color::kHighlight), 17},
        {"large: light grey, the icon as wide as the entry less 3", true, {192, 192, 192}, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CSmallIconComboBox> box = c.large ? std::make_unique<CLargeIconComboBox>()
                                                          : std::make_unique<CSmallIconComboBox>();
        Make(*box);
        ASSERT_EQ(box->AddIcon(host::CreateIconFromImage(host::Bitmap(16, 16, {0, 200, 0, 255}))),
                  0);
        host::Canvas canvas(100, 20, {1, 2, 3});
        host::DrawItemRecord item;
        item.itemId = 0;
        item.action = host::kOwnerDrawEntire;
        item.state = host::kOwnerDrawSelected;
        item.canvas = &canvas;
        item.rect = {0, 0, 100, 18};
        item.itemData = box->ItemData(0);
        host::Message m{
            box->Handle(), host::msg::kDrawItem, kBoxId, host::LParamFromPointer(&item), 0, {}};
        host::LResult result = 0;
        ASSERT_TRUE(box->OnReflected(m, result));
        const host::Bitmap pixels = canvas.RenderToBitmap();
        EXPECT_EQ(pixels.ColorAt(0, 0), c.selectedFill);
        EXPECT_EQ(pixels.ColorAt(1, 1), (host::Rgb{0, 200, 0}));
        EXPECT_EQ(pixels.ColorAt(c.iconRight - 1, 16), (host::Rgb{0, 200, 0}));
        EXPECT_EQ(pixels.ColorAt(c.iconRight, 1), c.selectedFill);
        EXPECT_EQ(pixels.ColorAt(1, 17), c.selectedFill);

        item.state = 0;  // losing the selection: white
        ASSERT_TRUE(box->OnReflected(m, result));
        EXPECT_EQ(canvas.RenderToBitmap().ColorAt(0, 0), (host::Rgb{255, 255, 255}));
    }
}

TEST(WideToMultiByte, ConvertsWholeTextsThatFitAndNothingElse)
{
    struct Case {
        const char* what;
        const wchar_t* text;
        int size;
        int codePage;
        bool converted;
        std::string bytes;
    };
    const Case cases[] = {
        {"ASCII into room for it and its terminator", L"abc", 4, kAnsiCodePage, true, "abc"},
        {"kanji take two bytes each in CP932", L"配管", 5, kJapaneseCodePage, true,
         "\x94\x7a\x8a\xc7"},
        {"half-width katakana one", L"ｼｽﾃﾑ", 5, kAnsiCodePage, true, "\xbc\xbd\xc3\xd1"},
        {"unmappable characters become the default character", L"a\u00e9b", 4, kAnsiCodePage, true,
         "a?b"},
        {"UTF-8 by its code page", L"é", 3, kUtf8CodePage, true, "\xc3\xa9"},
        {"a buffer one byte short of the terminator", L"abc", 3, kAnsiCodePage, false, ""},
        {"a buffer short of a kanji's second byte", L"配管", 4, kJapaneseCodePage, false, ""},
        {"an unknown code page", L"abc", 10, 12345, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char buffer[16] = "junk";
        char* answer = WideToMultiByte(buffer, c.text, c.size, c.codePage);
        EXPECT_EQ(answer != nullptr, c.converted);
        if (c.converted)
            EXPECT_EQ(answer, buffer);
        EXPECT_EQ(std::string(buffer), c.bytes);
    }
    char buffer[4] = "abc";
    EXPECT_EQ(WideToMultiByte(nullptr, L"x", 4, kAnsiCodePage), nullptr);
    EXPECT_EQ(WideToMultiByte(buffer, nullptr, 4, kAnsiCodePage), nullptr);
    EXPECT_EQ(std::string(buffer), "abc");  // nothing done without a text
}

}  // namespace
