// The attribute template and the 2D symbol settings of a definition folder.
#include "AddIn/KxSupport/defs/support_settings_files.h"

#include "AddIn/KxSupport/tests/support_fixtures.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxsupport_test::Fixtures;
using namespace kxsupport;
namespace fs = std::filesystem;

TEST(AttributeTemplate, ShortLinesKeepTheFieldsOfTheLineBefore)
{
    // The reader replaces what the vector holds: it starts with three blank rows and ends with
    // three, where appending would give six.
    std::vector<AttributeRow> rows(3);
    ASSERT_TRUE(ReadAttributeTemplate(Fixtures() + L"/template.csv", rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (AttributeRow{L"S001", L"天井", L"0", L"1", L"0", L"1"}));
    // Differs from the row before in its first field alone; the other five are carried over from
    // S001. A full line, like the one for S121, replaces them all.
    EXPECT_EQ(rows[1], (AttributeRow{L"S002", L"天井", L"0", L"1", L"0", L"1"}));
    EXPECT_EQ(rows[2], (AttributeRow{L"S121", L"400", L"1", L"1", L"3", L"0"}));
}

TEST(AttributeTemplate, AnUnopenableFileIsNamedInAnErrorBox)
{
    host::Transcript::Get().Clear();
    const std::wstring path = Fixtures() + L"/absent.csv";
    // Starts with one row, so the empty result shows that a failed read clears the caller's old
    // data as well.
    std::vector<AttributeRow> rows(1);
    EXPECT_FALSE(ReadAttributeTemplate(path, rows));
    EXPECT_TRUE(rows.empty());
    // Exactly one box may appear, with the path put directly in front of the message.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              path + L"ファイルのOpenが失敗しました");
}

TEST(Symbol2DSettings, ShippedSettingsAndAMissingFile)
{
    const std::wstring shipped = host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                                  "Custom" / fs::u8path("ダクトサポート"));
    const Symbol2DSettings settings = Read2DSettings(shipped);
    EXPECT_EQ(settings.lineWeight, 0.25);
    EXPECT_EQ(settings.colour, 3);
    EXPECT_EQ(settings.linetype, L"CONTINUOUS");
    EXPECT_EQ(settings.font, L"MS ゴシック");
    EXPECT_EQ(settings.radius, 5.0) << "millimetres on paper, times the drawing scale";
    // A folder without the settings file yields default values and no failure result. Callers
    // recognise unset values by colour 0 and an empty font name.
    const Symbol2DSettings none = Read2DSettings(Fixtures());
    EXPECT_EQ(none.colour, 0);
    EXPECT_EQ(none.font, L"");
}

}  // namespace
