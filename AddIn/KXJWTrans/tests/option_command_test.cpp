/*
 * Runs the converter's option command three times on one module folder, without Convert.exe, with
 * it, and with a Convert.mode file that makes it fail, and compares the warnings each run raises.
 */
#include "AddIn/KXJWTrans/app/option_command.h"

#include "host/base/tests/test_files.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Clears the transcript after reading it, so each call returns just the boxes raised since the one
// before.
std::vector<std::wstring> Boxes()
{
    std::vector<std::wstring> texts;
    for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes()) {
        EXPECT_EQ(box.icon, host::MessageBoxIcon::Warning);
        texts.push_back(box.text);
    }
    host::Transcript::Get().Clear();
    return texts;
}

TEST(ConverterOptions, RunsQuietlyAndTellsAMissingOrFailingConverter)
{
    const fs::path module = host::test::FreshFolder();
    host::Transcript::Get().Clear();
    kxjwtrans::RunConverterOptions(module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＪＷＣＡＤ変換エンジン ( Convert.EXE ) がありません。 "});

    fs::copy_file(KX_JW_CONVERTER_PATH, module / "Convert.exe");
    kxjwtrans::RunConverterOptions(module);
    EXPECT_TRUE(Boxes().empty());

    // The test converter takes its behaviour from this file beside it; one failed run gives both
    // warnings, in this order.
    host::test::WriteBytes(module / "Convert.mode", "error");
    kxjwtrans::RunConverterOptions(module);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{
                           L"ＫＸ→ＪＷＣＡＤ変換パラメータ設定処理でエラーが発生しました。",
                           L"ＫＸ→ＪＷＣＡＤ変換パラメータ設定処理に失敗しました。  "}));
}

}  // namespace
