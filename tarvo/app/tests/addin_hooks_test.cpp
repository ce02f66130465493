// The hooks the add-ins bind by name: the selection-data switches, the plus/minus mode and the
// configuration items pushed into the pipe palette, the elevation recomputation, the annotation
// pick and the system-mode refresh.
#include "tarvo/app/shell/addin_hooks.h"

#include "tarvo/common/route_sign_switches.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

namespace tarvo::testing {
namespace {

// A palette that keeps the command messages it receives.
class RecordingPalette : public host::Window {
public:
    explicit RecordingPalette(std::vector<host::WParam>& commands) : m_commands(commands) {}
    ~RecordingPalette() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand)
            m_commands.push_back(m.wParam);
        return Default(m);
    }

private:
    std::vector<host::WParam>& m_commands;
};

class AddInHooksTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        ResetAddInSettings();
    }
    void TearDown() override
    {
        ResetAddInSettings();
        TarvoTest::TearDown();
    }
    void OpenPipePalette(std::vector<host::WParam>& commands)
    {
        auto palette = std::make_unique<RecordingPalette>(commands);
        ASSERT_TRUE(palette->Create({.text = L"pipe"}));
        RegisterPalette(PaletteKind::Pipe, std::move(palette));
    }
};

constexpr host::WParam kPlusMinusChanged = 65812;

TEST_F(AddInHooksTest, SelectionDataSwitchesFollowTheDocumentsRecord)
{
    UseSettingsText("", "");
    ASSERT_TRUE(host::DocumentManager::Get().New());
    host::Document& doc = *host::DocumentManager::Get().Current();
    RADUvezEnable();  // no record yet: one is built, the selection and reactor installed
    ASSERT_EQ(KxceComn_FindDocSelData(&doc), 0);
    RaDUVezData* record = CurrentSelectionData();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->params.empty());  // a drawing without program blocks: an empty map
    EXPECT_EQ(ApiComn_ssget(), &kxedSSGet);
    EXPECT_NE(Shell().databaseReactor, nullptr);

    RADUvezDisable();
    EXPECT_EQ(CurrentSelectionData(), nullptr);
    RADUvezEnable();  // the record is still there: no rebuild
    EXPECT_EQ(CurrentSelectionData(), record);
    KXDbReactor();  // a document with a record keeps it
    EXPECT_EQ(SelectionDataList().size(), 1u);
    EXPECT_EQ(CurrentSelectionData(), record);
    EXPECT_EQ(RADUvezReset(), 0);
    EXPECT_EQ(SelectionDataList().size(), 1u);
    EXPECT_NE(CurrentSelectionData(), nullptr);
}

TEST_F(AddInHooksTest, TheCommandNameLosesItsLeadingCharactersOutsideZeroToLowerZ)
{
    Shell().editorReactor = std::make_unique<CKXEditorReactor>();
    CKXEditorReactor& editor = *Shell().editorReactor;
    const struct {
        const wchar_t* started;
        const wchar_t* recorded;
    } cases[] = {
        {L"KX_MAKE_PIPE", L"KX_MAKE_PIPE"},
        {L"'ZOOM", L"ZOOM"},            // transparent
        {L"-LAYER", L"LAYER"},          // without its dialog
        {L"'-.PAN", L"PAN"},            // several prefixes
        {L"_LINE", L"_LINE"},           // "_" lies inside the range
        {L"'_.MOVE", L"_.MOVE"},        // only the leading run goes
        {L"{|}~ 3DORBIT", L"3DORBIT"},  // above "z" and below "0"
        {L"0", L"0"},
        {L"z", L"z"},
        {L"/-'", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.started));
        editor.OnCommandWillStart(c.started);
        EXPECT_EQ(std::wstring(KxAddIn_cmdName()), c.recorded);
        EXPECT_EQ(GetCurrentCmdName(), c.recorded);
        editor.OnCommandCancelled(c.started);
        EXPECT_EQ(std::wstring(KxAddIn_cmdName()), L"");
    }
    Shell().editorReactor.reset();
    EXPECT_EQ(std::wstring(KxAddIn_cmdName()), L"");
}

TEST_F(AddInHooksTest, ThePlusMinusModeReachesAnOpenPipePaletteOnlyWhenItChanges)
{
    std::vector<host::WParam> commands;
    KxSetPlusMinus(2);  // no palette: only stored
    EXPECT_EQ(AddInSettings().plusMinusMode, 2);
    OpenPipePalette(commands);
    KxSetPlusMinus(2);  // the stored mode: nothing sent
    EXPECT_TRUE(commands.empty());
    KxSetPlusMinus(1);
    EXPECT_EQ(commands, (std::vector<host::WParam>{kPlusMinusChanged}));
    const wchar_t* items[] = {L"1",    nullptr, nullptr, L"", L"",
                              nullptr, nullptr, nullptr, L"", L""};
    KxSetConfig(items, 10);  // the same mode through the configuration: nothing more
    EXPECT_EQ(commands.size(), 1u);
    DestroyAllPalettes();
}

TEST_F(AddInHooksTest, ConfigurationItemsTakeTheCountTheCallerGives)
{
    struct Case {
        const char* what;
        std::vector<const wchar_t*> items;
        int plusMinus, doubleToSingle, single, realDecimals, heightDecimals;
        bool forced;
    };
    // The values before each case: mode 0, symbols 5 and 0, decimals -1, not forced.
    const Case cases[] = {
        {"all twelve items",
         {L"3", L"x", L"x", L"7", L"2", L"", L"", L"", L"4", L"1", L"", L""},
         3,
         7,
         2,
         4,
         1,
         true},
        {"empty items keep what they set; item 3 reads as 0",
         {L"", L"", L"", L"", L"", L"", L"", L"", L"", L""},
         0,
         0,
         0,
         -1,
         -1,
         false},
        {"three items: the rest count as missing", {L"1", L"", L"9"}, 1, 0, 0, -1, -1, false},
        {"four items: item 3 given", {L"", L"", L"", L"6"}, 0, 6, 0, -1, -1, false},
        {"no items at all", {}, 0, 0, 0, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAddInSettings();
        annotation::RouteSigns() = {};
        AddInSettings().doubleToSingleRouteSymbol = 5;
        KxSetConfig(c.items.data(), static_cast<int>(c.items.size()));
        const AddInValues& v = AddInSettings();
        EXPECT_EQ(v.plusMinusMode, c.plusMinus);
        EXPECT_EQ(v.doubleToSingleRouteSymbol, c.doubleToSingle);
        EXPECT_EQ(v.singleLineRouteSymbol, c.single);
        EXPECT_EQ(v.realDecimals, c.realDecimals);
        EXPECT_EQ(v.heightDecimals, c.heightDecimals);
        EXPECT_EQ(v.forcedRouteSymbol, c.forced);
        // The route-sign switches the carry-over reads follow the same items.
        EXPECT_EQ(annotation::RouteSigns().automaticSign, c.single != 0);
        EXPECT_EQ(annotation::RouteSigns().keepRouteSigns, c.forced);
    }
    KxSetConfig(nullptr, 10);  // no array: nothing read
    EXPECT_EQ(AddInSettings().doubleToSingleRouteSymbol, 0);
}

TEST_F(AddInHooksTest, ElevationsFollowFloorHeightAndHeightFromFloor)
{
    UseSettingsText("", "");
    kxcomn_test::RouteDrawingBuilder builder;
    struct Case {
        const wchar_t* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        std::optional<std::wstring> elevation;  // SELV afterwards
        bool onLockedLayer;
    };
    const Case cases[] = {
        {L"RT-SAME", {{L"SELV", L"1000"}, {L"S401", L"900"}, {L"SELD", L"100"}}, L"1000", false},
        {L"RT-NOFLOOR", {{L"SELV", L"1000"}, {L"S401", L""}, {L"SELD", L"100"}}, L"", false},
        {L"RT-NOSELD", {{L"SELV", L"1000"}, {L"S401", L"900"}, {L"SELD", L""}}, L"1000", false},
        {L"RT-SUM", {{L"SELV", L"1000"}, {L"S401", L"900"}, {L"SELD", L"250.5"}}, L"1150.5", false},
        {L"RT-LOCKED", {{L"SELV", L"0"}, {L"S401", L"100"}, {L"SELD", L"20"}}, L"120", true},
        {L"RT-NOSELV", {{L"S401", L"100"}, {L"SELD", L"20"}}, std::nullopt, false},
    };
    std::vector<host::ObjectId> ids;
    for (const Case& c : cases) {
        kxcomn_test::PartSpec spec{.name = c.name, .at = {ids.size() * 100.0, 0, 0}};
        spec.attributes = c.attributes;
        spec.layer = c.onLockedLayer ? L"PIPE" : L"0";
        ids.push_back(builder.Place(spec));
    }
    {
        auto layers = host::OpenForRead<host::LayerTable>(builder.Db().LayerTableId());
        ASSERT_TRUE(layers);
        auto locked = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"PIPE"));
        ASSERT_TRUE(locked);
        ASSERT_EQ(locked->SetLocked(true), host::Status::Ok);
    }
    // Two decimals of real values, as the configuration add-in sets them.
    const wchar_t* config[] = {L"", L"", L"", L"", L"", L"", L"", L"", L"2"};
    KxSetConfig(config, 9);
    RePlaceElWithFl(&builder.Db());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(cases[i].name));
        host::StringList record;
        ASSERT_EQ(hostutil::ReadXDataStrings(ids[i], kxcomn::kAttributeApp, record),
                  hostutil::XDataRead::Found);
        EXPECT_EQ(AttributeValue(record, L"SELV"), cases[i].elevation);
    }
    auto layers = host::OpenForRead<host::LayerTable>(builder.Db().LayerTableId());
    auto locked = host::OpenForRead<host::LayerRecord>(*layers->GetId(L"PIPE"));
    EXPECT_TRUE(locked->IsLocked());  // locked again after the write

    // The editor reactor does the same before the drawing is written.
    host::StringList record;
    ASSERT_EQ(hostutil::ReadXDataStrings(ids[3], kxcomn::kAttributeApp, record),
              hostutil::XDataRead::Found);
    ASSERT_TRUE(SetAttributeValue(record, L"SELD", L"300"));
    ASSERT_EQ(hostutil::WriteXDataStrings(ids[3], kxcomn::kAttributeApp, record),
              hostutil::XDataWrite::Written);
    CKXEditorReactor reactor;
    reactor.OnBeginSave(builder.Db(), L"C:\\work\\plan.dwg");
    ASSERT_EQ(hostutil::ReadXDataStrings(ids[3], kxcomn::kAttributeApp, record),
              hostutil::XDataRead::Found);
    EXPECT_EQ(AttributeValue(record, L"SELV"), L"1200");
}

TEST_F(AddInHooksTest, AnAnnotationPickNamesItsKindByLayerAndClass)
{
    kxcomn_test::RouteDrawingBuilder builder;
    {
        auto layers = host::OpenForWrite<host::LayerTable>(builder.Db().LayerTableId());
        ASSERT_TRUE(layers);
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(KXANNO_LAYER)));
    }
    kxcomn_test::PartSpec spec{.name = L"KK-ANNO", .at = {1000, 1000, 0}};
    spec.codeLayerLines = {{KXANNO_LAYER, {0, 200, 0}}};  // from the block origin up
    spec.texts = {{KXANNO_LAYER, {100, 0, 0}, L"2.0sq"}};
    const host::ObjectId part = builder.Place(spec);
    const host::ObjectId other = builder.Place({.name = L"KK-OTHER", .at = {0, 0, 0}});
    struct Case {
        const char* what;
        const char* option;  // the AUTOANNOTATIONMODIFY line
        host::ObjectId object;
        host::Point3d at;
        bool answer;
        int kind;  // 99: left as it was
    };
    const Case cases[] = {
        {"a text on the wire-size layer", "", part, {1100.5, 1000.5, 0}, true, 5},
        {"a line there", "", part, {1000, 1100, 0}, true, 4},
        {"the option empty counts as on",
         "AUTOANNOTATIONMODIFY=\n",
         part,
         {1000, 1100, 0},
         true,
         4},
        {"nothing of the object there", "", other, {1000, 1100, 0}, false, -1},
        {"the option 0: no pick", "AUTOANNOTATIONMODIFY=0\n", part, {1000, 1100, 0}, false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.option);
        host::ObjectId picked;
        int kind = 99;
        const double point[3] = {c.at.x, c.at.y, c.at.z};
        EXPECT_EQ(IsSelectAnnotaion(c.object, point, &picked, &kind), c.answer);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(picked.IsNull(), !c.answer);
    }
}

TEST_F(AddInHooksTest, RecordedWindowsAreClosedAndTheQueuedCommandSent)
{
    UseSettingsText("", "");
    ASSERT_TRUE(host::DocumentManager::Get().New());
    host::Document& doc = *host::DocumentManager::Get().Current();
    std::vector<host::WParam> first, second;
    RecordingPalette sent(first), hidden(second);
    ASSERT_TRUE(sent.Create({.text = L"closed by message"}));
    ASSERT_TRUE(hidden.Create({.text = L"hidden", .style = host::style::kVisible}));
    KxComn_SetCurrentWindow(sent.Handle(), false, host::msg::kCommand, 2, 0);
    KxComn_SetSendCueCommand(L"KX_MENU");
    KxComn_SetCurrentWindow2(hidden.Handle(), true, host::msg::kCommand, 2, 0);
    CompelWindowClose();
    EXPECT_EQ(first, std::vector<host::WParam>{2});  // its stored message
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(hidden.Handle().IsVisible());
    ASSERT_EQ(doc.PendingStrings().size(), 1u);
    EXPECT_EQ(doc.PendingStrings().front().text, L"KX_MENU ");
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_TRUE(close_pLastWnd2.IsNull());
    EXPECT_TRUE(close_SendCommand.empty());
    CompelWindowClose();  // nothing recorded: nothing happens
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(AddInHooksTest, ANoteIsPickedOnlyWithTheOptionOn)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec spec{.name = L"KK-NOTE", .at = {1000, 1000, 0}};
    spec.texts = {{L"0", {100, 0, 0}, L"note"}};
    spec.codeLayerLines = {{L"0", {0, 200, 0}}};
    const host::ObjectId part = builder.Place(spec);
    struct Case {
        const char* what;
        const char* option;
        host::Point3d at;
        int answer;
    };
    const Case cases[] = {
        {"a text with the option on", "ALT_NOTE_MODIFTY=ON\n", {1100.5, 1000.5, 0}, 1},
        {"a line is no note", "ALT_NOTE_MODIFTY=ON\n", {1000, 1100, 0}, 0},
        {"the option off", "ALT_NOTE_MODIFTY=OFF\n", {1100.5, 1000.5, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.option);
        host::ObjectId text;
        const double point[3] = {c.at.x, c.at.y, c.at.z};
        EXPECT_EQ(IsNoteModify(part, point, &text), c.answer);
        EXPECT_EQ(text.IsNull(), c.answer == 0);
    }
}

TEST_F(AddInHooksTest, TheSystemModeIsReadAgainOnlyWhenTheSettingsFileAllowsIt)
{
    struct Case {
        const char* what;
        const char* option;  // main settings file
        const char* config;  // KxConfig.ini [ｵﾌﾟｼｮﾝ]
        bool mode;
        std::vector<std::string> refreshed;
    };
    const Case cases[] = {
        {"off in the settings file changes nothing",
         "KEITOU_MODE=OFF\n",
         "KEITOU_MODE=ON\n",
         false,
         {}},
        {"on in both: open palettes refreshed in order",
         "KEITOU_MODE=ON\n",
         "KEITOU_MODE=ON\n",
         true,
         {"pipe", "duct", "flex duct"}},
        {"on, but off in the configuration: unchanged",
         "KEITOU_MODE=ON\n",
         "KEITOU_MODE=OFF\n",
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        UseSettingsText("", c.option);
        WriteBytes(SystemDir() / "KxConfig.ini", std::string("[ｵﾌﾟｼｮﾝ]\n") + c.config);
        std::vector<std::string> refreshed;
        std::vector<host::WParam> unused;
        using K = PaletteKind;
        const std::pair<K, const char*> palettes[] = {
            {K::FlexDuct, "flex duct"}, {K::Duct, "duct"}, {K::Pipe, "pipe"}};
        for (const auto& [kind, name] : palettes) {
            auto palette = std::make_unique<RecordingPalette>(unused);
            ASSERT_TRUE(palette->Create({}));
            RegisterPalette(kind, std::move(palette),
                            {.refreshSystemMode = [&, name = name] { refreshed.push_back(name); }});
        }
        KxConfigKeitou();
        EXPECT_EQ(Settings().keitouMode, c.mode);
        EXPECT_EQ(refreshed, c.refreshed);
        DestroyAllPalettes();
    }
}

}  // namespace
}  // namespace tarvo::testing
