// KXTA.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: every command of
// the table and the LISP functions typed in a script reach their bodies, none a stand-in, a LCID
// without a language module gives one error line, and without the main plug-in the add-in loads
// silently.
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kTaCommandNames[] = {
    "KX_TA_COURSET",          "KX_TA_SLEEVEIN",           "KX_TA_KUTAICOM",
    "KX_TA_KUTAITCOM",        "KX_TA_CLEARCOM",           "KX_TA_PIPECOM",
    "KX_TA_EQUIPCOM",         "KX_TA_TAGCOM",             "KX_TA_CLEARTAGCOM",
    "KX_TA_MAKESLEEVECOM",    "KX_TA_BEAMCLEARCOM",       "KX_TA_SLEEVEARRORCLEARCOM",
    "KX_TA_SURABUPENETRATINGCOM", "KX_TA_PENETRATINGBEAMCOM", "KX_TA_SLEEVECHKCOM",
    "KX_TA_ATMOVESLEEVECOM",
};

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class KxtaLoadTest : public kxta_test::TaHostcadFixture {
protected:
    fs::path m_root;
    void SetUp() override
    {
        TaHostcadFixture::SetUp();
        m_root = Root();
    }
};

TEST_F(KxtaLoadTest, EverySixteenCommandsAndTheLispFunctionsReachTheirBodies)
{
    std::string script;
    // A command that asks for its selection gets Enter: nothing selected; one that asks before
    // drawing-wide changes gets Cancel; the beam picks get Esc; the sleeve picks, which take no
    // Enter, are cancelled by the next command typed.
    const std::set<std::string> selecting = {"KX_TA_PIPECOM", "KX_TA_EQUIPCOM", "KX_TA_CLEARTAGCOM",
                                             "KX_TA_BEAMCLEARCOM", "KX_TA_SLEEVEARRORCLEARCOM"};
    const std::set<std::string> asking = {"KX_TA_CLEARCOM", "KX_TA_PENETRATINGBEAMCOM"};
    const std::set<std::string> beamPicks = {"KX_TA_KUTAICOM", "KX_TA_MAKESLEEVECOM",
                                             "KX_TA_TAGCOM", "KX_TA_ATMOVESLEEVECOM"};
    for (const char* name : kTaCommandNames)
        script += std::string(name) + (selecting.contains(name)   ? "\n\n"
                                       : asking.contains(name)    ? "\n\n@msgbox cancel\n"
                                       : beamPicks.contains(name) ? "\n@esc\n"
                                       : std::string(name) == "KX_TA_SLEEVECHKCOM"
                                           ? "\n\n@msgbox cancel\n"
                                           : "\n");
    script += "(kx_ta_pipe)\n\n(kx_ta_crear)\n\n@msgbox cancel\n(kx_ta_kutait)\n";
    const auto run = Run(script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("no function definition"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    // KX_TA_COURSET and KX_TA_SLEEVEIN open their dialogs; the checks, the ranges, the clear
    // commands and the spacing check ask for their selection, the one-beam structure check and
    // the make-sleeve command (its dialog open) for their beam lines, the auto-correction for its
    // beam, the tag command for a sleeve, the drawing-wide check, the slab sleeves and the
    // spacing check ask before they start.
    EXPECT_EQ(CountOf(run.out, "Pick objects: "), 10u)
        << "the checks, the ranges, the four clears, the spacing check and the two LISP twins\n"
        << run.out;
    EXPECT_EQ(CountOf(run.out, "干渉結果をクリアします。宜しいですか？"), 2u) << run.out;
    EXPECT_EQ(CountOf(run.out, "1本目の梁線分を指示"), 2u) << run.out;
    EXPECT_EQ(CountOf(run.out, "干渉チェックを行います。宜しいですか？"), 2u)
        << "the drawing-wide check and its LISP twin, in a drawing without beams\n"
        << run.out;
    EXPECT_EQ(CountOf(run.out, "スラブ貫通スリーブ自動生成します。宜しいですか？"), 1u) << run.out;
    EXPECT_EQ(CountOf(run.out, "スリーブ間隔チェックをします。宜しいですか？"), 1u) << run.out;
    EXPECT_GE(CountOf(run.out, "スリーブを指示："), 1u) << run.out;
    EXPECT_GE(CountOf(run.out, "梁図形を指示："), 1u) << run.out;
    EXPECT_EQ(run.out.find("nil"), std::string::npos) << "a void result prints nothing\n" << run.out;
}

TEST_F(KxtaLoadTest, AnUndefinedLispFunctionIsAFailedLineNotACommand)
{
    const auto run = Run("(kx_ta_nothing)\n");
    EXPECT_NE(run.out.find("no function definition: KX_TA_NOTHING"), std::string::npos) << run.out;
}

TEST_F(KxtaLoadTest, LcidWithoutLanguageModulePrintsOneLineAndKeepsItsOwnTexts)
{
    // The sample settings hold the key empty: it is set in place, as a user sets it.
    const fs::path ini = m_root / "data" / "Windows" / "QZMEAEEEE2017.ini";
    std::string text;
    {
        std::ifstream in(ini, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t at = text.find("\r\nLCID=\r\n");
    if (at == std::string::npos)
        text += "\r\n[LANGUAGE]\r\nLCID=1033\r\n";
    else
        text.replace(at, 9, "\r\nLCID=1033\r\n");
    std::ofstream(ini, std::ios::binary) << text;
    const auto run = Run("KX_TA_CLEARCOM\n\n@msgbox cancel\n");
    const std::string all = run.out + run.err;
    EXPECT_EQ(CountOf(all, "ERROR:Resource dll load failed"), 1u) << all;
    EXPECT_NE(all.find("KXTA.dll"), std::string::npos) << all;
    EXPECT_NE(run.out.find("干渉結果をクリアします。宜しいですか？"), std::string::npos) << run.out;
}

TEST_F(KxtaLoadTest, ItListsNoStandIn)
{
    const fs::path listing = m_root / "stand-ins.tsv";
    const auto run = Run("", true, {"--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(listing));
    std::ifstream in(listing, std::ios::binary);
    std::string line;
    std::size_t ours = 0;
    while (std::getline(in, line)) {
        if (line.rfind("KXTA.arx\t", 0) == 0)
            ++ours;
    }
    EXPECT_EQ(ours, 0u) << "every command of the table runs its own body";
}

TEST_F(KxtaLoadTest, WithoutTheMainPlugInItLoadsSilently)
{
    const auto run = Run("KX_TA_CLEARCOM\n\n@msgbox cancel\n(kx_ta_tag)\n@esc\n", false);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("refused"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("干渉結果をクリアします。宜しいですか？"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("スリーブを指示："), std::string::npos)
        << "the tag command's sleeve pick\n"
        << run.out;
}

}  // namespace
