// The add-in's settings file beside the layer-set file, with Tarvo.arx giving the system folder.
#include "AddIn/KxXrefCommands/app/xref_settings.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

namespace {

using kxxref_test::XrefFixture;

class XrefSettings : public XrefFixture {};

TEST_F(XrefSettings, TheFirstWriteMakesTheMissingFoldersAndAValueReadsBack)
{
    LoadTarvo();
    // Drops whatever loading the main module printed, so the silence check at the end covers the
    // settings calls alone.
    host::Transcript::Get().Clear();
    // Even the parent of the layer folder is missing here, so more than one folder level has to be
    // made.
    ASSERT_FALSE(fs::exists(LayerFolder().parent_path()));
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey), L"");
    // The read above is the only settings call so far, so a read of a missing key already creates
    // the folders and the file, and still answers empty.
    EXPECT_TRUE(fs::is_regular_file(LayerFolder() / fs::u8path("画層.ini")));
    ASSERT_TRUE(kxxref::WriteXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey,
                                         L"C:\\kx\\System\\Custom\\画層\\画層表示.csv"));
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey),
              L"C:\\kx\\System\\Custom\\画層\\画層表示.csv");
    EXPECT_EQ(kxxref::DefaultLayerSetFile(), L"C:\\kx\\System\\Custom\\画層\\画層表示.csv");
    EXPECT_EQ(Printed(), "") << "no message";
}

TEST_F(XrefSettings, AValueOf515CharactersOrMoreReadsBackCutAt514)
{
    LoadTarvo();
    // Lengths around the limit: 514 comes back whole, 515 loses one character and 600 loses 86.
    // The write reports success each time, so a caller is not told of the cut.
    for (std::size_t length : {514u, 515u, 600u}) {
        SCOPED_TRACE(length);
        const std::wstring value(length, L'x');
        ASSERT_TRUE(
            kxxref::WriteXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey, value));
        EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey),
                  std::wstring(514, L'x'));
    }
}

TEST_F(XrefSettings, WithoutTarvoThePathIsEmptyReadsAreEmptyAndWritesFailSilently)
{
    // LoadTarvo is deliberately not called in this test.
    EXPECT_EQ(kxxref::XrefSettingsPath(), L"");
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey), L"");
    EXPECT_FALSE(kxxref::WriteXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey, L"x"));
    EXPECT_EQ(kxxref::DefaultLayerSetFile(), L"");
    EXPECT_EQ(Printed(), "");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

}  // namespace
