// KX_ROOT_HIDE as a user runs it: hostcad with the plug-in over a single-line duct at 2800 crossing
// a double-line duct at 2500. An empty selection answered Yes works on the whole drawing: the lower
// duct is cut inside its block under the higher one and, with QMTOOL on, gets its (invisible) marks
// and the break marks of the symbol drawings, all in one undo step; answered No nothing changes.
// KX_HIDE_RTRB's dialog 538 starts the same hiding with the mark type chosen there and keeps the
// mark type and the 選択 boxes in KxConfig.ini [HIDE].
#include "hide_script_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/base/encoding.h"

#include <map>
#include <optional>
#include <string>
#include <cstddef>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr const wchar_t* kRootHideDuctLink = L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";

struct RootHideState {
    std::size_t lowerSideStretches = 0;  // lines of the lower duct on DUCT
    int marks = 0;                       // its entities on "_KX_HIDEMARK"
    int recovered = 0;                   // its entities on "_KX_RECOVER"
    bool upperCut = false;
    int breakSymbols = 0;                // "KXBREAK" definitions read from the symbol drawings
};

class RootHideScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"System/破断記号"}));
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "QMTOOL=ON");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDEMARK_LAYER));
        HidePartSpec lowerSpec;
        lowerSpec.name = L"RTM-D1";
        lowerSpec.layer = L"DUCT";
        lowerSpec.lines = {{{0, 200, 0}, {6000, 200, 0}}, {{0, -200, 0}, {6000, -200, 0}}};
        lowerSpec.connects = lowerSpec.lengths = {{0, 0, 0}, {6000, 0, 0}};
        lowerSpec.link = kRootHideDuctLink;
        lowerSpec.attributes = {{L"S401", L"2500"}, {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        lower = Part(lowerSpec);
        HidePartSpec upperSpec;
        upperSpec.name = L"RT-D2";
        upperSpec.layer = L"DUCT";
        upperSpec.lines = {{{3000, -3000, 0}, {3000, 3000, 0}}};
        upperSpec.connects = upperSpec.lengths = {{3000, -3000, 0}, {3000, 3000, 0}};
        upperSpec.link = kRootHideDuctLink;
        upperSpec.attributes = {{L"S401", L"2800"}, {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        upper = Part(upperSpec);
        lowerHandle = host::ToUtf8(lower.GetHandle().ToText());
        upperHandle = host::ToUtf8(upper.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }

    std::optional<RootHideState> Saved()
    {
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return std::nullopt;
        RootHideState state;
        if (auto table = host::OpenForRead<host::BlockTable>(read->db.BlockTableId()))
            for (const host::ObjectId id : table->Records())
                if (auto record = host::OpenForRead<host::BlockRecord>(id);
                    record && record->Name().starts_with(L"KXBREAK"))
                    ++state.breakSymbols;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            const std::string handle = host::ToUtf8(id.GetHandle().ToText());
            if (handle == upperHandle)
                state.upperCut = IsCut(id);
            if (handle != lowerHandle)
                continue;
            state.lowerSideStretches = LayerLineRangesAlongX(id, L"DUCT").size();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(member)) {
                    state.marks += entity->Layer() == KXHIDEMARK_LAYER;
                    state.recovered += entity->Layer() == L"_KX_RECOVER";
                }
        }
        return state;
    }

    host::ObjectId lower, upper;
    std::string lowerHandle, upperHandle;
};

TEST_F(RootHideScriptTest, TheWholeDrawingAfterYesCutsTheLowerDuctInOneUndoStep)
{
    struct Case {
        const char* script;
        std::size_t sideStretches;
        bool marked;
    };
    const Case cases[] = {
        {"KX_ROOT_HIDE\n\n@msgbox yes\n@esc\n", 4, true},
        {"KX_ROOT_HIDE\n\n@msgbox no\n", 2, false},
        {"KX_ROOT_HIDE\n\n@msgbox yes\n@esc\nUNDO\n1\n", 2, false},
        // Both ducts picked by a crossing window: no question, the same cut.
        {"KX_ROOT_HIDE\n@crossing 2900,-300 3100,300\n\n@esc\n", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RootHideState> after = Saved();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerSideStretches, c.sideStretches);
        EXPECT_EQ(after->marks > 0, c.marked);
        EXPECT_EQ(after->recovered > 0, c.marked);
        EXPECT_EQ(after->breakSymbols > 0, c.marked);
        EXPECT_FALSE(after->upperCut);
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }
}

// The sample drawing duct_cross.dxf: D1 at 2800 over D2 at 2500, the pipe P at 2200 under both.
TEST_F(RootHideScriptTest, TheDuctCrossingDrawingHidesD2UnderD1AndThePipeUnderBoth)
{
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "duct_cross.dxf",
                  Root() / "in.dxf", fs::copy_options::overwrite_existing);
    const auto run = Run("KX_ROOT_HIDE\n\n@msgbox yes\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    std::map<std::wstring, std::size_t> bodyLines;  // lines on the piece's own layer, by part
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const auto element = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_ELEMENT");
        if (!element || element->empty())
            continue;
        bodyLines[element->front()] += On(Lines(id), reference->Layer().c_str()).size();
    }
    EXPECT_EQ(bodyLines[L"RTM-D1"], 2u) << "D1 whole";
    EXPECT_EQ(bodyLines[L"RTM-D2"], 4u) << "both sides of D2 cut under D1";
    EXPECT_EQ(bodyLines[L"RT-P"], 3u) << "P cut under D2 and under D1";
    EXPECT_EQ(bodyLines[L"RT-W"], 2u) << "the wiring pair crosses nothing";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

// The [HIDE] key's value in KxConfig.ini of the system folder; empty when it is not there.
std::string SavedHideChoice(const fs::path& config, const std::string& key)
{
    const std::string text = ReadBytes(config);
    const std::size_t section = text.find("[HIDE]");
    if (section == std::string::npos)
        return {};
    const std::size_t at = text.find("\n" + key + "=", section);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size() + 2;
    const std::size_t to = text.find_first_of("\r\n", from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST_F(RootHideScriptTest, TheHiddenLineDialogHidesWithTheChosenMarkTypeAndKeepsItsChoices)
{
    struct Case {
        const char* script;
        std::size_t sideStretches;
        const char *mark, *select1;
    };
    const Case cases[] = {
        // 現在の設定で隠線 with the first picture: KX_ROOT_HIDE over the whole drawing.
        {"KX_HIDE_RTRB\n@ui #538 4007 check 1\n@ui #538 4200 click\n\n@msgbox yes\n@esc\n", 4,
         "1", "1"},
        // Cancel after choosing the third picture: the mark type is kept, the boxes are not.
        {"KX_HIDE_RTRB\n@ui #538 4009 check 1\n@ui #538 2 click\n", 2, "3", ""},
        // 隠線回復 writes the mark type the dialog opened with and asks about the whole drawing.
        {"KX_HIDE_RTRB\n@ui #538 4203 click\n\n@msgbox no\n", 2, "2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path config = SystemDir() / "KxConfig.ini";
        WriteBytes(config, "[HIDE]\r\nMARK=2\r\n");
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RootHideState> after = Saved();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerSideStretches, c.sideStretches);
        EXPECT_EQ(SavedHideChoice(config, "MARK"), c.mark);
        EXPECT_EQ(SavedHideChoice(config, "SELECT1"), c.select1);
    }
}

// HIDE_STAMP on: KX_HIDE_RTRB makes the modeless tool 1777, which asks for no picking and the
// two-corner area at once; its buttons cancel what runs and send their command, with the tool's
// mark type written to [HIDE] MARK; closed, it is shown again by the next KX_HIDE_RTRB.
TEST_F(RootHideScriptTest, TheHiddenLineToolSendsItsCommandsAfterCancellingTheRunningOne)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "QMTOOL=ON\nHIDE_STAMP=ON");
    struct Case {
        const char* script;
        const char* storedMark;
        std::size_t sideStretches;
        const char* mark;
    };
    const Case cases[] = {
        // 現在 after the first mark picture: KX_ROOT_HIDE over the whole drawing with type 1.
        {"KX_HIDE_RTRB\n@ui #1777 493 click\n@ui #1777 238 click\n\n@msgbox yes\n@esc\n", "2", 4,
         "1"},
        // Type 4 has no button; the code button writes it back and hides with it.
        {"KX_HIDE_RTRB\n@ui #1777 238 click\n\n@msgbox yes\n@esc\n", "4", 4, "4"},
        // 領域 with the tool's AREA "0": two corners around the crossing hide the lower duct.
        {"KX_HIDE_RTRB\n@ui #1777 236 click\n2500,-500\n3500,500\n@esc\n", "2", 4, "2"},
        // 領域 starts its drag; 現在 pressed during it cancels it and hides the whole drawing.
        {"KX_HIDE_RTRB\n@ui #1777 236 click\n@ui #1777 238 click\n\n@msgbox yes\n@esc\n", "2", 4,
         "2"},
        // The closed tool is shown again by the next KX_HIDE_RTRB and hides from there.
        {"KX_HIDE_RTRB\n@ui #1777 close cancel\nKX_HIDE_RTRB\n@ui #1777 238 click\n\n@msgbox yes\n"
         "@esc\n",
         "2", 4, "2"},
        // No button pressed: nothing is hidden.
        {"KX_HIDE_RTRB\n", "3", 2, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path config = SystemDir() / "KxConfig.ini";
        WriteBytes(config, std::string("[HIDE]\r\nMARK=") + c.storedMark + "\r\nSELECT1=1\r\n");
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RootHideState> after = Saved();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerSideStretches, c.sideStretches);
        EXPECT_EQ(SavedHideChoice(config, "MARK"), c.mark);
        EXPECT_EQ(SavedHideChoice(config, "SELECT1"), "0") << "written when the tool is made";
        EXPECT_EQ(SavedHideChoice(config, "AREA"), "0");
    }
}

// KxConfig.ini of the system folder as text.
std::wstring SavedConfigText(const fs::path& config)
{
    const std::string bytes = ReadBytes(config);
    const auto decoded = host::Decode(std::vector<std::byte>(
        reinterpret_cast<const std::byte*>(bytes.data()),
        reinterpret_cast<const std::byte*>(bytes.data()) + bytes.size()));
    return decoded ? decoded->text : std::wstring();
}

TEST_F(RootHideScriptTest, TheDetailDialogWritesItsSettingsOnOkOnly)
{
    struct Case {
        const char* script;
        std::vector<std::wstring> written, absent;
    };
    const Case cases[] = {
        // The widths, the pipe's vertical rule, automatic hiding and the second linetype, whose
        // picture the combo shows. QMTOOL is on here, which turns the extended conditions on:
        // 隠線条件 gets the pipe's and the duct's equal-height values too.
        {"KX_HIDE_MNGR\n@ui #537 4100 check 1\n@ui #537 348 check 0\n@ui #537 4101 set \"3\"\n"
         "@ui #537 4102 set \"5\"\n@ui #537 349 click\n@ui #537 265 select 1\n@ui #537 1 click\n",
         {L"自動隠線=ON", L"隠線幅=3,5", L"隠線条件=1,0,1,0,0\r\n", L"自動隠線消去=0",
          L"自動隠線線種=DOT"},
         {}},
        // Cancel writes nothing.
        {"KX_HIDE_MNGR\n@ui #537 4100 check 1\n@ui #537 2 click\n", {}, {L"自動隠線=", L"隠線幅="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path config = SystemDir() / "KxConfig.ini";
        WriteBytes(config, "[HIDE]\r\nMARK=2\r\n");
        WriteBytes(SystemDir() / "KxHide.lin", "*HIDDEN2,__ __\r\nA,2.5,-1.25\r\n*DOT\r\nA,0.1,-0.1\r\n");
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::wstring text = SavedConfigText(config);
        for (const std::wstring& line : c.written)
            EXPECT_NE(text.find(line), std::wstring::npos) << host::ToUtf8(line) << "\n"
                                                           << host::ToUtf8(text);
        for (const std::wstring& line : c.absent)
            EXPECT_EQ(text.find(line), std::wstring::npos) << host::ToUtf8(line) << "\n"
                                                           << host::ToUtf8(text);
    }
}

// HIDE_STAMP on: KX_HIDE_MNGR opens the newer detail dialog 910; OK writes the six conditions,
// the tool's area form and target picking, and the laying places in the order dialog 912 left.
TEST_F(RootHideScriptTest, TheNewerDetailDialogWritesSixConditionsTheAreaFormAndThePlaceOrder)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "QMTOOL=ON\nHIDE_STAMP=ON");
    const fs::path places = SystemDir() / "配線隠線.csv";
    struct Case {
        const char* script;
        std::vector<std::wstring> written, absent;
        const char* area;
        const char* placesAfter;
    };
    const Case cases[] = {
        // The duct by height then across, the wiring along without laying place, 3点指示 and
        // target picking; the second place moved to the top.
        {"KX_HIDE_MNGR\n@ui #910 4101 set \"3\"\n@ui #910 4102 set \"5\"\n@ui #910 289 check 1\n"
         "@ui #910 350 check 1\n@ui #910 290 check 0\n@ui #910 353 check 1\n@ui #910 490 check 1\n"
         "@ui #910 491 check 1\n@ui #910 235 click\n@ui #912 267 select 1\n@ui #912 496 click\n"
         "@ui #912 1 click\n@ui #910 1 click\n",
         {L"隠線幅=3,5", L"隠線条件=0,0,1,0,1,0\r\n"}, {}, "1", "床下\n天井\n壁\n"},
        // ｷｬﾝｾﾙ of the order dialog keeps the order; Cancel of the detail dialog writes nothing.
        {"KX_HIDE_MNGR\n@ui #910 235 click\n@ui #912 267 select 1\n@ui #912 496 click\n"
         "@ui #912 2 click\n@ui #910 490 check 1\n@ui #910 2 click\n",
         {}, {L"隠線幅=", L"隠線条件="}, "0", "天井\n床下\n壁\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path config = SystemDir() / "KxConfig.ini";
        WriteBytes(config, "[HIDE]\r\nAREA=0\r\n");
        WriteBytes(places, "天井\n床下\n壁\n");
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::wstring text = SavedConfigText(config);
        for (const std::wstring& line : c.written)
            EXPECT_NE(text.find(line), std::wstring::npos) << host::ToUtf8(line) << "\n"
                                                           << host::ToUtf8(text);
        for (const std::wstring& line : c.absent)
            EXPECT_EQ(text.find(line), std::wstring::npos) << host::ToUtf8(line);
        EXPECT_EQ(SavedHideChoice(config, "AREA"), c.area);
        const std::string placeBytes = ReadBytes(places);
        const auto decoded = host::Decode(std::vector<std::byte>(
            reinterpret_cast<const std::byte*>(placeBytes.data()),
            reinterpret_cast<const std::byte*>(placeBytes.data()) + placeBytes.size()));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(host::ToUtf8(decoded->text), c.placesAfter);
    }
}

// With HIDE_STAMP on, the tool's 詳細設定 opens the newer detail dialog; its 3点指示 then makes
// 領域 draw the three-point rectangle, and its target picking reaches the tool.
TEST_F(RootHideScriptTest, TheToolsDetailButtonChangesTheAreaFormOfItsAreaButton)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "QMTOOL=ON\nHIDE_STAMP=ON");
    const fs::path config = SystemDir() / "KxConfig.ini";
    WriteBytes(config, "[HIDE]\r\nMARK=1\r\n");
    // Three points across the crossing: only the three-point form takes the third one and hides.
    const auto run = Run(
        "KX_HIDE_RTRB\n@ui #1777 495 click\n@ui #1777 487 click\n@ui #910 490 check 1\n"
        "@ui #910 1 click\n@ui #1777 236 click\n2500,-500\n3500,-500\n3500,500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::optional<RootHideState> after = Saved();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lowerSideStretches, 4u);
    EXPECT_EQ(SavedHideChoice(config, "AREA"), "1");
}

// The pictures of the tool (collapsed and with its lower part), of the newer detail dialog and
// of the laying-place order, each with its texts whole (the fit check fails the run otherwise).
TEST_F(RootHideScriptTest, TheToolAndTheNewerDialogsShowTheirTextsWhole)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n", "QMTOOL=ON\nHIDE_STAMP=ON");
    WriteBytes(SystemDir() / "KxHide.lin", "*HIDDEN2,__ __\r\nA,2.5,-1.25\r\n");
    const auto picture = [&](const char* window, const char* file) {
        return std::string("@picture ") + window + " \"" + (Root() / file).string() + "\" fit\n";
    };
    const auto run = Run("KX_HIDE_RTRB\n@ui #1777 493 click\n" + picture("#1777", "tool.png") +
                         "@ui #1777 495 click\n" + picture("#1777", "tool-open.png") +
                         "@ui #1777 487 click\n" + picture("#910", "detail-new.png") +
                         "@ui #910 235 click\n" + picture("#912", "places.png") +
                         "@ui #912 2 click\n@ui #910 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The height of a PNG from its header.
    const auto height = [&](const char* file) {
        const std::string bytes = ReadBytes(Root() / file);
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
            return 0u;
        unsigned h = 0;
        for (int i = 20; i < 24; ++i)
            h = (h << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        return h;
    };
    for (const char* file : {"tool.png", "tool-open.png", "detail-new.png", "places.png"})
        EXPECT_GT(height(file), 0u) << file;
    EXPECT_EQ(height("tool-open.png"), height("tool.png") + 85) << "5 and 90 pixels below 451";
}

// In single-window mode another palette command (here KX_HIDE_MNGR) hides the tool, which then
// takes no click, and the next KX_HIDE_RTRB shows the same tool again.
TEST_F(RootHideScriptTest, InSingleWindowModeAnotherPaletteCommandHidesTheTool)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n",
                    "QMTOOL=ON\nHIDE_STAMP=ON\nWINDOW=SINGLE");
    const fs::path config = SystemDir() / "KxConfig.ini";
    struct Case {
        const char* script;
        bool clickTaken;
        std::size_t sideStretches;
    };
    const Case cases[] = {
        {"KX_HIDE_RTRB\nKX_HIDE_MNGR\n@ui #910 2 click\n@ui #1777 238 click\n", false, 2},
        {"KX_HIDE_RTRB\nKX_HIDE_MNGR\n@ui #910 2 click\nKX_HIDE_RTRB\n@ui #1777 238 click\n\n"
         "@msgbox yes\n@esc\n",
         true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        WriteBytes(config, "[HIDE]\r\nMARK=1\r\n");
        const auto run = Run(c.script);
        EXPECT_EQ(run.exitCode == 0, c.clickTaken) << run.out << run.err;
        if (!c.clickTaken) {
            EXPECT_NE((run.out + run.err + ReadBytes(Root() / "stderr.txt")).find("window action"),
                      std::string::npos)
                << run.out << run.err;
            continue;
        }
        const std::optional<RootHideState> after = Saved();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerSideStretches, c.sideStretches);
    }
}

}  // namespace
}  // namespace tarvo::testing
