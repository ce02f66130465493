#include "host/ui/icon.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/ui/canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace host::test {
namespace {

// An icon held by an object of static storage, made before any icon was: it is given back while
// the program exits, as a palette kept alive to the end gives back its button icons.
struct IconKeptToExit {
    IconHandle icon = kNoIcon;
    ~IconKeptToExit()
    {
        if (icon != kNoIcon && !DestroyIcon(icon))
            std::abort();
    }
} iconKeptToExit;

void Put16(std::vector<std::byte>& b, unsigned v)
{
    b.push_back(std::byte(v & 0xFF));
    b.push_back(std::byte((v >> 8) & 0xFF));
}
void Put32(std::vector<std::byte>& b, unsigned v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A 2 x 2, 32-bit icon: red, green / blue, white from the top, alpha from the colour bytes.
std::vector<std::byte> TinyIco(int bits)
{
    std::vector<std::byte> dib;
    Put32(dib, 40);
    Put32(dib, 2);
    Put32(dib, 4);
    Put16(dib, 1);
    Put16(dib, static_cast<unsigned>(bits));
    for (int i = 0; i < 6; ++i)
        Put32(dib, 0);
    const unsigned char rows[2][2][3] = {{{255, 0, 0}, {255, 255, 255}},  // bottom row: blue, white
                                         {{0, 0, 255}, {0, 255, 0}}};     // top row: red, green
    for (const auto& row : rows) {
        for (const auto& px : row) {
            for (unsigned char c : px)
                dib.push_back(std::byte(c));
            if (bits == 32)
                dib.push_back(std::byte(0));  // no alpha: the mask decides
        }
        if (bits == 24)
            for (int pad = 0; pad < 2; ++pad)
                dib.push_back(std::byte(0));
    }
    // AND mask, bottom-up: the bottom-right pixel is transparent.
    Put32(dib, 0x40);
    Put32(dib, 0);
    std::vector<std::byte> ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, 1);
    ico.push_back(std::byte(2));
    ico.push_back(std::byte(2));
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, static_cast<unsigned>(bits));
    Put32(ico, static_cast<unsigned>(dib.size()));
    Put32(ico, 22);
    ico.insert(ico.end(), dib.begin(), dib.end());
    return ico;
}

TEST(IconTest, DecodesDibIconsWithTheirMasks)
{
    for (const int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        const auto image = DecodeIco(TinyIco(bits));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Size(), (SizePx{2, 2}));
        EXPECT_EQ(image->At(0, 0), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(image->At(1, 0), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(image->At(0, 1), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(image->At(1, 1).a, 0);
    }
}

TEST(IconTest, RefusesWhatIsNoIcon)
{
    const std::vector<std::byte> text{std::byte{'h'}, std::byte{'i'}};
    EXPECT_FALSE(DecodeIco(text));
    auto truncated = TinyIco(32);
    truncated.resize(40);
    EXPECT_FALSE(DecodeIco(truncated));
    EXPECT_EQ(ExtractIconFromFile(L"/nonexistent/x.ico"), kNotAnIconSource);
}

std::vector<std::wstring>& Logged()
{
    static std::vector<std::wstring> lines;
    return lines;
}

// A folder in place of an icon file: no icon, no exception, and a log line that names it.
TEST(IconTest, AFolderInPlaceOfTheFileIsNoIconAndIsNamed)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("icon_test_" + std::to_string(getpid())) / "kxce.ico";
    std::filesystem::create_directories(folder);
    Logged().clear();
    SetLogSink([](const std::wstring& line) { Logged().push_back(line); });
    const IconHandle icon = ExtractIconFromFile(PathToText(folder));
    SetLogSink(nullptr);
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_EQ(icon, kNotAnIconSource);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find(L"kxce.ico"), std::wstring::npos) << Logged()[0];
}

TEST(IconTest, HandlesLiveUntilDestroyedAndDrawAtTheirSize)
{
    const std::size_t before = LiveIconCount();
    const IconHandle icon = CreateIconFromImage(*DecodeIco(TinyIco(24)));
    EXPECT_GE(icon, 2u);
    EXPECT_EQ(LiveIconCount(), before + 1);
    Canvas canvas(10, 10);
    EXPECT_TRUE(DrawIcon(canvas, {3, 4}, icon));
    ASSERT_EQ(canvas.Recording().size(), 1u);
    EXPECT_EQ(canvas.Recording()[0].rect, (RectPx{3, 4, 5, 6}));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(canvas, {0, 0}, icon));
    EXPECT_EQ(IconImage(icon), nullptr);
    EXPECT_EQ(LiveIconCount(), before);
}

TEST(IconTest, AnIconHeldToTheProgramsExitIsGivenBackThen)
{
    iconKeptToExit.icon = CreateIconFromImage(*DecodeIco(TinyIco(24)));
    EXPECT_NE(IconImage(iconKeptToExit.icon), nullptr);
}

}  // namespace
}  // namespace host::test
