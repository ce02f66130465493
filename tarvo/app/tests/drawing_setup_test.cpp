// The drawing set-up KX_MAIN_AWAKU: a new drawing gets its frame, the template's definitions and
// KX_INIT; a drawing with a frame keeps it and takes its scale; the plane applications, the
// drawing aids and the calls into the maintenance routines, in the set-up's order.
#include "tarvo/app/setup/drawing_setup.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "setup_fixture.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/coded_value.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/plugin.h"
#include "host/editor/sysvars.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

// Builds the two starting points of the set-up, a drawing that already has a frame and a session
// whose first drawing is past; a plain new drawing is the third.
class DrawingSetupTest : public SetupTest {
public:
    // A frame of that scale text made the way older drawings carry it: a reference to block
    // KX_WAKU with its scale record.
    static host::ObjectId AddFrame(host::Database& db, const wchar_t* scale)
    {
        host::ObjectId block;
        {
            // The block table is closed with this scope before the model space is opened for
            // writing; only the new block's id is carried on.
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
        }
        // The scale record hangs on the reference, not on the block. The set-up reads the
        // drawing's scale from it.
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_WAKU", {scale, L"A1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // A later drawing: the first set-up is behind, the menu palette exists.
    static void AfterTheFirstDrawing()
    {
        // Both are needed: the flag alone would describe a session that has been through a set-up
        // but has no palette.
        DrawingSetupState().firstRun = false;
        ASSERT_TRUE(CreateMenuPalette());
    }
};

TEST_F(DrawingSetupTest, EdgeCasesOfNewAndExistingDrawings)
{
    struct Case {
        const char* what;
        std::string options;  // [ｵﾌﾟｼｮﾝ] lines
        bool firstRun;
        const wchar_t* frameScale;  // null: a drawing without a frame
        bool templateMerged;        // the template's layer KX_配管 is in the drawing
        int kxInitRequests;
        double scale;  // the drawing scale afterwards
        bool morePlanes;
    };
    // Two questions decide a row: is there a frame, and is this the first drawing. KX_INIT is
    // asked for when either the frame is missing or it is the first drawing, and then once, not
    // twice. The template is merged into a drawing without a frame, except for a first drawing
    // whose STARTUP is not exactly ON, which is taken to be started from the template already.
    const Case cases[] = {
        {"first drawing started from the template: the frame, no second template", "", true,
         nullptr, false, 1, 100, false},
        {"first drawing not started from the template", "STARTUP=ON\n", true, nullptr, true, 1,
         100, false},
        {"STARTUP compared exactly", "STARTUP=on\n", true, nullptr, false, 1, 100, false},
        {"a later new drawing: template, frame and KX_INIT", "", false, nullptr, true, 1, 100,
         false},
        {"an existing drawing opened later: no frame, no KX_INIT, the frame's scale", "", false,
         L"50", false, 0, 50, false},
        {"an existing drawing as the first drawing: KX_INIT once", "", true, L"50", false, 1, 50,
         false},
        {"断面連動 MDI registers four planes", "断面連動=MDI\n", false, L"50", false, 0, 50, true},
        {"断面連動 compared exactly", "断面連動=mdi\n", false, L"50", false, 0, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The settings must be in place before the set-up runs, as it reads its options from them.
        UseSetupSettings("", c.options);
        if (!c.firstRun)
            AfterTheFirstDrawing();
        host::Document& doc = NewDrawing();
        host::Database& db = doc.GetDatabase();
        host::ObjectId oldFrame;
        // Added ahead of the set-up, since finding a frame is what makes the drawing an existing
        // one.
        if (c.frameScale != nullptr)
            oldFrame = AddFrame(db, c.frameScale);

        // Runs the set-up and gives back how many KX_INIT requests it left, so a doubled request
        // is noticed as well as a missing one.
        EXPECT_EQ(SetUpCountingKxInit(), c.kxInitRequests);
        const host::ObjectIdList frames = Frames(db);
        // An ASSERT, because front() is used below and needs an entry.
        ASSERT_EQ(frames.size(), 1u);
        if (c.frameScale != nullptr) {
            EXPECT_EQ(frames.front(), oldFrame) << "the frame stays as it was";
        }
        EXPECT_EQ(DrawingSetupState().frameWasMissing, c.frameScale == nullptr ? 1 : 0);
        EXPECT_EQ(HasRecord(db, L"LAYER", L"KX_配管"), c.templateMerged);
        // The 0.5 comes with the template, so the merge brings its variables along with its
        // layers.
        EXPECT_EQ(host::GetVarReal(L"CELTSCALE"), c.templateMerged ? 0.5 : 1.0);
        // The scale is held in several places: the global scale, the drags, and the current and
        // previous scale of the set-up state. After a set-up they agree, with previous equal to
        // current, so no change of scale appears to be pending.
        EXPECT_EQ(KxComn_GetGlobalScale(), c.scale);
        EXPECT_EQ(CDrag::scale(), c.scale);
        EXPECT_EQ(DrawingSetupState().currentScale, c.scale);
        EXPECT_EQ(DrawingSetupState().previousScale, c.scale);
        EXPECT_EQ(DrawingSetupState().frameHandle, frames.front().GetHandle().ToText());
        // KX_PLANE goes with a newly made frame. The MDI row has an old frame, so it gets the four
        // lettered applications without this one.
        EXPECT_EQ(HasRecord(db, L"APPID", L"KX_PLANE"), c.frameScale == nullptr);
        for (const wchar_t* plane : {L"KX_PLANEA", L"KX_PLANEB", L"KX_PLANEC", L"KX_PLANED"})
            EXPECT_EQ(HasRecord(db, L"APPID", plane), c.morePlanes);
        // The first run is used up by any set-up, with or without a frame of its own.
        EXPECT_FALSE(DrawingSetupState().firstRun);
    }
}

TEST_F(DrawingSetupTest, TheFirstRunLoadsTheAddInsOnceThePaletteExistsAndLeavesTheMarker)
{
    // Both lists, each with a Lisp row that shows it was read; the program folder's list names
    // an add-in as well.
    const fs::path program = Installation() / "Program";
    UseSetupSettings("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
    // One row of each kind: the add-in is collected and loaded later, while the Lisp file is
    // queued as an expression.
    WriteBytes(program / "QZMEAEEEE2017.ain", "View3dTest.arx\nStart.lsp\n");
    WriteBytes(program / "Addin" / "QZMEAEEEE2017.ain", "Draw.lsp\n");
    WriteBytes(program / "Start.lsp", "(princ)\n");
    WriteBytes(program / "Addin" / "Draw.lsp", "(princ)\n");
    fs::copy_file(KX_VIEW3D_ADDIN_PATH, program / "View3dTest.arx");
    // The destructor also runs when an ASSERT leaves the test early, so the add-in does not stay
    // loaded for later tests. The result is dropped because the add-in may not have been loaded by
    // then.
    struct UnloadAtEnd {
        ~UnloadAtEnd() { (void)host::UnloadPlugIn(L"View3dTest.arx"); }
    } unloadAtEnd;

    host::Document& first = NewDrawing();
    RunDrawingSetup();
    ASSERT_NE(MenuPalette(), nullptr);
    // The program folder's own list comes before the one in Addin. The paths are written with
    // forward slashes, as a backslash in a Lisp string starts an escape.
    EXPECT_EQ(host::QueuedExpressions(first),
              (std::vector<std::wstring>{L"(load \"C:/kx/Program/Start.lsp\")",
                                         L"(load \"C:/kx/Program/Addin/Draw.lsp\")"}));
    // The collected add-in was loaded after the palette, leaving only the first-run marker.
    EXPECT_TRUE(host::FindPlugIn(L"View3dTest.arx"));
    // One empty string remains in the list, not an empty list. That is the marker, and the second
    // set-up below must leave its count at 1.
    EXPECT_EQ(DrawingSetupState().addinModules, (std::vector<std::wstring>{L""}));

    // A second drawing in the same session, with both lists still in their folders: what keeps
    // them from being read again is the state, not missing files.
    host::Document& later = NewDrawing();
    RunDrawingSetup();
    EXPECT_TRUE(host::QueuedExpressions(later).empty()) << "the lists are read once";
    EXPECT_EQ(DrawingSetupState().addinModules.size(), 1u);
}

TEST_F(DrawingSetupTest, MaintenanceRunsInTheSetUpsOrder)
{
    // Turns on the service run, which the group check below depends on.
    UseSetupSettings("", "ｻｰﾋﾞｽ=AUTO\n");
    AfterTheFirstDrawing();
    host::Document& doc = NewDrawing();
    host::Database& db = doc.GetDatabase();
    AddFrame(db, L"100");
    // The lambda closes the group dictionary before the set-up needs it and hands out the id
    // alone.
    const host::ObjectId emptyGroup = [&] {
        auto groups = db.OpenForWrite<host::Dictionary>(db.GroupDictionaryId());
        return *groups->SetAt(L"*A1", std::make_unique<host::Group>(L"", true));
    }();
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"接続")));
        auto program = layers->Add(std::make_unique<host::LayerRecord>(L"_KX_TEST"));
        ASSERT_TRUE(program);
        // Lets go of the layer table before the new record is opened for writing.
        layers = {};
        // Locked on purpose, so that the set-up has something to undo.
        ASSERT_EQ(db.OpenForWrite<host::LayerRecord>(*program)->SetLocked(true),
                  host::Status::Ok);
    }

    RunDrawingSetup();
    // The old layer was renamed before the standard layers were made, so it took the name.
    EXPECT_FALSE(HasRecord(db, L"LAYER", L"接続"));
    EXPECT_TRUE(HasRecord(db, L"LAYER", KXCONECT_LAYER));
    EXPECT_TRUE(HasRecord(db, L"LAYER", KXBASIS_LAYER)) << "the standard layers";
    EXPECT_TRUE(HasRecord(db, L"LTYPE", L"DASH-DOTX2(01)"));
    EXPECT_EQ(db.GetSummaryInfo().revisionNumber, L"KXD-30000");
    // The erased group can no longer be opened through its old id.
    EXPECT_FALSE(db.OpenForRead<host::Group>(emptyGroup)) << "the service run purges groups";
    auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    // The set-up unlocks the layer made above, whose name begins with _KX_.
    EXPECT_FALSE(db.OpenForRead<host::LayerRecord>(*layers->GetId(L"_KX_TEST"))->IsLocked());
}

TEST_F(DrawingSetupTest, DrawingAidsAreSwitchedOffUnlessBothSettingsSayOn)
{
    struct Case {
        const char* what;
        std::string option;  // main settings file
        std::string config;  // KxConfig.ini [ｵﾌﾟｼｮﾝ]
        bool aidsOff;
    };
    // The aids stay on only when both files say ON. A missing entry counts as off, which is why
    // the empty row and the half-set row switch them off.
    const Case cases[] = {
        {"no setting", "", "", true},
        {"on in the main file, missing in KxConfig.ini", "ACAD_DRAW_ASSIST=ON\n", "", true},
        {"on in both", "ACAD_DRAW_ASSIST=ON\n", "ACAD_DRAW_ASSIST=ON\n", false},
        {"off in the main file", "ACAD_DRAW_ASSIST=OFF\n", "ACAD_DRAW_ASSIST=ON\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        UseSetupSettings("", c.option);
        // The section header is written in every row, so the rows differ by the key alone.
        WriteBytes(SystemDir() / "KxConfig.ini", "[ｵﾌﾟｼｮﾝ]\n" + c.config);
        AfterTheFirstDrawing();
        NewDrawing();
        // The variables start in their switched-on state; otherwise an off value could have been
        // there from the beginning.
        ASSERT_EQ(host::SetVarInt(L"ORTHOMODE", 1), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"AUTOSNAP", 63), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"DYNMODE", 3), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"UCSDETECT", 1), host::Status::Normal);
        RunDrawingSetup();
        EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), c.aidsOff ? 0 : 1);
        // Off adds one bit and leaves the chosen snap modes: 37 becomes 16421, and removing the
        // bit gives 37 back.
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), c.aidsOff ? (37 | 0x4000) : 37) << "modes kept";
        // The mask clears the bits 0x3C and keeps the others, so 63 becomes 3.
        EXPECT_EQ(host::GetVarInt(L"AUTOSNAP"), c.aidsOff ? (63 & 0xC3) : 63);
        // Switching off negates the value, so 3 becomes -3 and the chosen mode can be recovered
        // from it.
        EXPECT_EQ(host::GetVarInt(L"DYNMODE"), c.aidsOff ? -3 : 3);
        EXPECT_EQ(host::GetVarInt(L"UCSDETECT"), c.aidsOff ? 0 : 1);
    }
}

TEST_F(DrawingSetupTest, ReopeningTheSavedDrawingMakesNoSecondFrameAndNoKxInit)
{
    host::Document& doc = NewDrawing();
    // This first set-up makes the frame and also uses up the first run, so the reopening below
    // counts as a later drawing.
    EXPECT_EQ(SetUpCountingKxInit(), 1);
    const fs::path saved = Root() / "setup_saved.dxf";
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, saved));
    // Closed before reopening, so the frame and its records have to come from the file.
    host::DocumentManager::Get().CloseAll();

    auto reopened = host::DocumentManager::Get().Open(saved);
    ASSERT_TRUE(reopened);
    // The saved frame is recognised and the first run is past, so neither reason for KX_INIT
    // applies.
    EXPECT_EQ(SetUpCountingKxInit(), 0);
    const host::ObjectIdList frames = Frames((*reopened)->GetDatabase());
    ASSERT_EQ(frames.size(), 1u);
    // The record has come through the DXF file with its scale and paper in the same order.
    EXPECT_EQ(Record(frames.front(), L"KX_WAKU"), (host::StringList{L"100", L"A1"}));
    EXPECT_EQ(DrawingSetupState().frameWasMissing, 0);
    EXPECT_EQ(KxComn_GetGlobalScale(), 100.0);
}

TEST_F(DrawingSetupTest, TheAddInHalfMakesTheFrameAndRegistersThePlan)
{
    host::Document& doc = NewDrawing();
    // Called in place of RunDrawingSetup. It does the drawing's part of the work and leaves
    // KX_INIT out.
    KXAddinMakeWaku();
    host::Database& db = doc.GetDatabase();
    EXPECT_EQ(Frames(db).size(), 1u);
    // Nothing in this test sets STARTUP, yet the template is merged.
    EXPECT_TRUE(HasRecord(db, L"LAYER", L"KX_配管")) << "the template is merged";
    EXPECT_TRUE(HasRecord(db, L"APPID", L"KX_PLANE"));
    EXPECT_TRUE(HasRecord(db, L"LAYER", KXCONECT_LAYER)) << "the standard layers";
    EXPECT_EQ(db.GetSummaryInfo().revisionNumber, L"KXD-30000") << "the version stamp";
    EXPECT_EQ(DeliverKxInitRequests(), 0) << "the add-in half posts no KX_INIT";
}

TEST_F(DrawingSetupTest, TheCustomersUserIntegerGivesTheScaleOfANewFrame)
{
    struct Case {
        const char* customer;
        int useri1;
        const wchar_t* expected;
    };
    // USERI1 counts when the customer is the named one and the value is not 0. A 0 falls back to
    // 100, and without the customer even 200 is passed over.
    const Case cases[] = {
        {"オルムンド", 200, L"200"}, {"オルムンド", 0, L"100"}, {"", 200, L"100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " " + std::to_string(c.useri1));
        TearDown();
        SetUp();
        // The whole settings file is rewritten, so the folders are repeated beside the CUSTOM
        // section; without the frame folder no frame could be made.
        WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                   "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n図面枠=C:\\kx\\図面枠\nﾒﾆｭｰ=C:\\kx\\Menu\n"
                   "[CUSTOM]\nCUSTOMNAME=" +
                       std::string(c.customer) + "\n");
        host::Document& doc = NewDrawing();
        // Set before the set-up, because making the frame writes USERI1 itself.
        ASSERT_EQ(host::SetVarInt(L"USERI1", c.useri1), host::Status::Normal);
        RunDrawingSetup();
        const host::ObjectIdList frames = Frames(doc.GetDatabase());
        ASSERT_EQ(frames.size(), 1u);
        // The scale is the first entry of the record.
        EXPECT_EQ(Record(frames.front(), L"KX_WAKU").front(), c.expected);
    }
}

TEST_F(DrawingSetupTest, TheCustomersLayersTakeTheTemplateLayersStates)
{
    struct Case {
        const char* customer;
        bool copied;
    };
    for (const Case& c : {Case{"オルムンド", true}, Case{"", false}}) {
        SCOPED_TRACE(c.customer);
        TearDown();
        SetUp();
        WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                   "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n図面枠=C:\\kx\\図面枠\nﾒﾆｭｰ=C:\\kx\\Menu\n"
                   "[CUSTOM]\nCUSTOMNAME=" +
                       std::string(c.customer) + "\n");
        // Makes this a later drawing, for which the template is merged even without STARTUP.
        AfterTheFirstDrawing();
        host::Document& doc = NewDrawing();
        host::Database& db = doc.GetDatabase();
        {
            auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
            // The layer exists beforehand with its default look, and merging leaves such a layer
            // as it is. The row without the customer shows this: colour 7, no transparency, no
            // description. The template's states arrive by a separate copying done for the
            // customer.
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"KX_配管")));
        }
        RunDrawingSetup();
        auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
        auto pipe = db.OpenForRead<host::LayerRecord>(*layers->GetId(L"KX_配管"));
        // The template's layer: colour 4, 40 % transparent, with its description.
        EXPECT_EQ(pipe->GetColor().Index(), c.copied ? 4 : 7);
        EXPECT_EQ(pipe->TransparencyPercent(), c.copied ? 40 : 0);
        EXPECT_EQ(pipe->Description(), c.copied ? L"配管の画層" : L"");
    }
}

// The set-up's numbers from the settings file: a word or an overflow takes the default and is
// said once with the file, its line and the key; a number stands as written.
TEST_F(DrawingSetupTest, AFrameNumberThatDoesNotReadTakesItsDefaultAndIsNamed)
{
    UseSettingsText("縮尺=abc\n階高=1e999\n地盤差分=-250\n");
    // Removes what was reported earlier, so the count below belongs to the two reads here.
    host::Transcript::Get().Clear();
    const SetupFrameValues values = ReadSetupFrameValues();
    (void)ReadSetupFrameValues();
    EXPECT_EQ(values.scale, L"100");
    EXPECT_EQ(values.floorHeight, L"4000");
    // A negative number is a good value and is kept as its text; the check is for readability, not
    // for sign.
    EXPECT_EQ(values.groundDifference, L"-250");
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"QZMEAEEEE2017.ini:") != std::wstring::npos)
            said.push_back(line);
    // An ASSERT, because two entries are indexed below. The values were read twice, so a repeated
    // report would make this 4.
    ASSERT_EQ(said.size(), 2u) << "each once";
    EXPECT_NE(said[0].find(L"QZMEAEEEE2017.ini:4: [環境設定] 縮尺: \"abc\""), std::wstring::npos);
    EXPECT_NE(said[1].find(L"QZMEAEEEE2017.ini:5: [環境設定] 階高: \"1e999\""), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
