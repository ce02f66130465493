// The division, use, type and material cascade of the duct palette on a palette made from
// template 400, over a small duct parts tree the test writes: which levels a change refills, when
// the size table's sizes and height are applied, and the choices restored from a part's path.
#include "duct_palette_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/palette/duct_use_list.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/line.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tarvo::testing {
namespace {

namespace cascade_ids = duct::duct_view;

// Drives the cascade directly through the palette's methods and checks three things after each
// step: the members, the list contents and the messages sent. The palette under test is a
// recording subclass, which the fixture supplies when the base class makes its palette. Parts
// files, settings and project files are written to disk first, and the cascade then reads them.
// Because command messages are noted but not acted on, a test that wants the next handler to run
// has to call it itself. Settings, engine state and the current project name are reached through
// free functions, so tests that loop over cases put them back before each case.
constexpr host::MessageId kRouteStyleRefresh = 0x2400;

// A palette that notes the messages it sends itself: the list-change and refresh messages the
// window's router acts on. The list changes are only noted, not routed: these tests look at what
// the cascade announces, not at the palette's answer to it.
class RecordingDuctView : public CDuctView {
public:
    RecordingDuctView() : CDuctView(nullptr, false) {}
    std::vector<std::pair<host::MessageId, unsigned>> sent;  // message, control id of commands

    host::LResult OnMessage(host::Message& m) override
    {
        // These two are noted with a second value of 0 and then still reach the base class.
        // Commands are noted with their control id and answered here, so the base class never sees
        // them and no further refill follows.
        if (m.id == kRouteStyleRefresh || m.id == DRAGMSG_MOVE)
            sent.emplace_back(m.id, 0u);
        else if (m.id == host::msg::kCommand) {
            // The low word of a command's wParam is the control id.
            sent.emplace_back(m.id, host::LowWord(m.wParam));
            return 0;
        }
        return CDuctView::OnMessage(m);
    }
};

// The duct tree below the standard-parts folder: 角ダクト with the uses 給気 (SA) and 排気 (EA),
// 給気 with the types 低圧 (GI with S401, SUS without) and 高圧 (GI only); 丸ダクト with 給気.
void WriteDuctTree(const fs::path& parts)
{
    const fs::path duct = parts / "経路" / "ダクト";
    // The folders are the levels: division, use, type, material. An .odr file lists names with
    // their positions, and a .csv holds key and value pairs. From 低圧/GI, S401 gives FL 2700, S121
    // gives W 500 and S122 gives H 250; a round table gives D through S120. SUS has no S401 on
    // purpose, which lets a test see FL left alone.
    const std::pair<const char*, const char*> files[] = {
        {"ダクト.odr", "# name|position\n角ダクト|1\n丸ダクト|2\n"},
        {"角ダクト/角ダクト.odr", "# name|position\n給気|1\n排気|2\n"},
        {"角ダクト/給気/給気.csv", "給気|角ダクト|S303|SA|\n"},
        {"角ダクト/給気/給気.odr", "# name|position\n低圧|1\n高圧|2\n"},
        {"角ダクト/給気/低圧/GI/GI.csv", "S401|2700|S121|500|S122|250|\n"},
        {"角ダクト/給気/低圧/SUS/SUS.csv", "S121|600|S122|350|\n"},
        {"角ダクト/給気/高圧/GI/GI.csv", "S401|2900|S121|700|S122|450|\n"},
        {"角ダクト/排気/排気.csv", "排気|角ダクト|S303|EA|\n"},
        {"角ダクト/排気/低圧/GI/GI.csv", "S401|2400|S121|800|S122|400|\n"},
        {"丸ダクト/丸ダクト.odr", "# name|position\n給気|1\n"},
        {"丸ダクト/給気/給気.csv", "給気|丸ダクト|S303|SA|\n"},
        {"丸ダクト/給気/低圧/GI/GI.csv", "S401|2600|S120|200|\n"},
    };
    for (const auto& [name, text] : files)
        WriteBytes(duct / fs::path(name), text);
}

class DuctCascadeTest : public DuctPaletteTest {
protected:
    // Recorder casts the palette to RecordingDuctView without a check, so this override must go on
    // returning that type.
    std::unique_ptr<CDuctView> MakePalette() override
    {
        return std::make_unique<RecordingDuctView>();
    }

    void SetUp() override
    {
        // The base fixture comes first, because the lines below already use its settings,
        // installation folder and palette.
        DuctPaletteTest::SetUp();
        // The parts-library listings read the settings file through the common library.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        WriteDuctTree(Installation() / "Parts");
        AddRunTimeList(cascade_ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        Choose(cascade_ids::kDivisionList, 0);
        AddRunTimeList(cascade_ids::kUseList, {});
        Fill(cascade_ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
        // Joined to the parts folder, this gives the root below which the divisions lie, as in
        // C:\kx\Parts\経路\ダクト\角ダクト.
        Palette().m_strRouteFolder = L"\\経路\\ダクト";
    }

    void TearDown() override
    {
        // The settings file was handed over through a free function and does not belong to the
        // palette, so it is withdrawn by hand, before the base fixture takes its own state down.
        KxComn_SetIniFile(nullptr);
        DuctPaletteTest::TearDown();
    }

    RecordingDuctView& Recorder() { return static_cast<RecordingDuctView&>(Palette()); }
    std::vector<std::pair<host::MessageId, unsigned>> TakeSent()
    {
        // Taking the list also empties it, so each check sees only what was sent since the last
        // call. Tests call this once after their preparation to discard its messages.
        return std::exchange(Recorder().sent, {});
    }
    void ApplyDivision(const std::wstring& division)
    {
        // The palette is given the path as the application sees it, although the files were
        // written below Installation(); the table paths expected in the tests start with this
        // form.
        Palette().ApplyDivision(L"C:\\kx\\Parts", duct::PaletteSizeDefaults(), division);
    }
    std::vector<std::wstring> UseNames()
    {
        std::vector<std::wstring> names;
        // The row count comes from the list on screen and the names from the palette's own lookup,
        // so the two have to agree row by row.
        for (int row = 0; row < static_cast<int>(Items(cascade_ids::kUseList).size()); ++row)
            names.push_back(Palette().GetUseName(row));
        return names;
    }
    std::vector<std::wstring> UseCodes()
    {
        std::vector<std::wstring> codes;
        for (int row = 0; row < static_cast<int>(Items(cascade_ids::kUseList).size()); ++row)
            codes.push_back(Palette().GetUseCode(row));
        return codes;
    }
    // The user's choice of a type or material row, handed to the cascade.
    void ChangeType(const std::wstring& type, const int* skip = nullptr)
    {
        // The row has to be chosen first: the update is not told the type, so it can only learn it
        // from the list.
        ChooseRow(cascade_ids::kTypeList, type);
        Palette().UpdateMaterialCombosByType(duct::PaletteSizeDefaults(), skip);
    }
    void ChangeMaterial(const std::wstring& material, const int* skip = nullptr)
    {
        ChooseRow(cascade_ids::kMaterialList, material);
        Palette().UpdateMaterialCombos(duct::PaletteSizeDefaults(), skip);
    }
    void ChooseRow(int id, const std::wstring& text)
    {
        const std::vector<std::wstring> items = Items(id);
        const auto found = std::find(items.begin(), items.end(), text);
        // A failed ASSERT leaves only this helper. The calling test goes on with the old row, so
        // this message is the first one to look at.
        ASSERT_NE(found, items.end()) << host::ToUtf8(text);
        Choose(id, static_cast<int>(found - items.begin()));
    }
};

TEST_F(DuctCascadeTest, ADivisionFillsTheLowerLevelsAndAppliesTheSizeTable)
{
    CDuctView& p = Palette();
    // One call runs the whole chain. 角ダクト lists its uses and takes 給気, whose types give 低圧, whose
    // materials give GI, and that names the table from which 500, 250 and 2700 are read.
    ApplyDivision(L"角ダクト");
    EXPECT_EQ(p.m_strDivision, L"角ダクト");
    EXPECT_EQ(p.m_strAppliedDivision, L"角ダクト");
    EXPECT_EQ(UseNames(), (std::vector<std::wstring>{L"給気", L"排気"}));
    EXPECT_EQ(UseCodes(), (std::vector<std::wstring>{L"SA", L"EA"}));
    EXPECT_EQ(p.m_strUse, L"給気");
    EXPECT_EQ(p.m_strUseCode, L"SA");
    EXPECT_EQ(Items(cascade_ids::kTypeList), (std::vector<std::wstring>{L"低圧", L"高圧"}));
    EXPECT_EQ(Items(cascade_ids::kMaterialList), (std::vector<std::wstring>{L"GI", L"SUS"}));
    EXPECT_EQ(p.m_strType, L"低圧");
    EXPECT_EQ(p.m_strMaterial, L"GI");
    EXPECT_EQ(p.m_strPartsTable, L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.csv");
    EXPECT_EQ(p.m_strSizeW, L"500");
    EXPECT_EQ(p.m_strSizeH, L"250");
    EXPECT_EQ(p.m_strFL, L"2700");
    EXPECT_EQ(p.m_strHeightReference, L"下端");
    EXPECT_EQ(p.GetHeightReference(), duct::kReferenceBottom);
    EXPECT_TRUE(Control(cascade_ids::kHeightReferenceList).IsEnabled());
    EXPECT_EQ(Control(cascade_ids::kLevelFittingButton).Text(), L"中");
    EXPECT_TRUE(Control(cascade_ids::kWidthList).IsVisible());
    EXPECT_FALSE(Control(cascade_ids::kDiameterList).IsVisible());
    const auto sent = TakeSent();
    ASSERT_FALSE(sent.empty());
    // Only the last message is pinned. The refresh has to follow the other announcements, so that
    // its receiver finds the new choices in place.
    EXPECT_EQ(sent.back().first, kRouteStyleRefresh);

    // Applied to the same palette without a reset, which is why the width of the rectangular table
    // can still be seen afterwards. A round duct is fixed to the centre reference, and its list is
    // disabled.
    ApplyDivision(L"丸ダクト");
    EXPECT_EQ(p.m_strSizeD, L"200");
    EXPECT_EQ(p.m_strFL, L"2600");
    EXPECT_EQ(p.m_strSizeW, L"500") << "a round table gives no width";
    EXPECT_EQ(p.m_strHeightReference, L"中心");
    EXPECT_EQ(p.GetHeightReference(), duct::kReferenceCentre);
    EXPECT_FALSE(Control(cascade_ids::kHeightReferenceList).IsEnabled());
    EXPECT_TRUE(Control(cascade_ids::kDiameterList).IsVisible());
}

// One table over the changes below the division, each starting from 角ダクト, 給気, 低圧, GI (W
// 500, H 250, FL 2700).
TEST_F(DuctCascadeTest, EachLevelChangeAppliesWhatItShould)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        const wchar_t* use;
        const wchar_t* type;
        const wchar_t* material;
        std::vector<std::wstring> materials;
        const wchar_t* width;
        const wchar_t* fl;
        int refreshes;  // route style refreshes sent
    };
    // The cases hold lambdas that capture by reference and run later in the loop, so this must
    // live as long as they do.
    const auto defaults = duct::PaletteSizeDefaults();
    // The expected widths tell the kinds of change apart. After a change to 高圧 the table offers W
    // 700, yet 500 is expected, because only its S401 value 2900 is taken. A use change takes both
    // W 800 and FL 2400.
    const Case cases[] = {
        {"a use change applies sizes and height",
         [&] {
             Choose(cascade_ids::kUseList, 1);
             Palette().OnUseChanged(1, defaults, L"排気");
         },
         L"排気", L"低圧", L"GI", {L"GI"}, L"800", L"2400", 1},
        {"a type change applies only the height",
         [&] { ChangeType(L"高圧"); },
         L"給気", L"高圧", L"GI", {L"GI"}, L"500", L"2900", 1},
        {"a material change applies only the height; without S401 FL stays",
         [&] { ChangeMaterial(L"SUS"); },
         L"給気", L"低圧", L"SUS", {L"GI", L"SUS"}, L"500", L"2700", 1},
        {"a material no longer offered after a type change gives the first",
         [&] {
             // SUS is chosen while 低圧 still offers it; 高圧 has only GI, so the name cannot be kept.
             // Two updates run, hence two refreshes.
             ChangeMaterial(L"SUS");
             ChangeType(L"高圧");
         },
         L"給気", L"高圧", L"GI", {L"GI"}, L"500", L"2900", 2},
        {"the system mode gives FL 0",
         [&] {
             // The material stays GI, whose table says 2700, so the 0 can come only from the mode.
             Settings().keitouMode = true;
             Palette().UpdateMaterialCombos(defaults);
         },
         L"給気", L"低圧", L"GI", {L"GI", L"SUS"}, L"500", L"0", 1},
        {"a route height the engine holds is kept",
         [&] {
             // The 高圧 table says 2900; keeping 2700 shows that the held height wins over the table
             // while type and material still change.
             duct::DuctEngine().routeHeightHeld = true;
             ChangeType(L"高圧");
         },
         L"給気", L"高圧", L"GI", {L"GI"}, L"500", L"2700", 1},
        {"the skip flag stops after the hatching step",
         [&] {
             // The type and material have already moved on when the flag takes effect, but the
             // height stays at 2700 and no refresh is sent.
             const int skip = 1;
             ChangeType(L"高圧", &skip);
         },
         L"給気", L"高圧", L"GI", {L"GI"}, L"500", L"2700", 0},
        {"a skip flag of 0 does not skip",
         [&] {
             // SUS has no S401, so FL would be 2700 with or without skipping. The single refresh
             // is what shows that a pointer to 0 counts as no skip.
             const int skip = 0;
             ChangeMaterial(L"SUS", &skip);
         },
         L"給気", L"低圧", L"SUS", {L"GI", L"SUS"}, L"500", L"2700", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDuctView& p = Palette();
        // Earlier cases change these flags and names. A height still held would keep ApplyDivision
        // from setting 2700, and a name left over could be selected again in place of the first
        // entry.
        Settings().keitouMode = false;
        duct::DuctEngine().routeHeightHeld = false;
        p.m_strUse.clear();
        p.m_strType.clear();
        p.m_strMaterial.clear();
        ApplyDivision(L"角ダクト");
        // Stops the whole test, since the later expectations of each case all build on this
        // starting point.
        ASSERT_EQ(p.m_strFL, L"2700");
        (void)TakeSent();
        c.change();
        EXPECT_EQ(p.m_strUse, c.use);
        EXPECT_EQ(p.m_strType, c.type);
        EXPECT_EQ(p.m_strMaterial, c.material);
        EXPECT_EQ(Items(cascade_ids::kMaterialList), c.materials);
        EXPECT_EQ(p.m_strSizeW, c.width);
        EXPECT_EQ(p.m_strFL, c.fl);
        const auto sent = TakeSent();
        // Only refreshes are counted; any commands recorded along the way do not matter here.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{kRouteStyleRefresh, 0u}),
                  c.refreshes);
    }
}

TEST_F(DuctCascadeTest, TheProjectsSystemsGiveTheListsAndTheHeight)
{
    // The first file says where projects are stored, the second is the project itself, and the
    // current project name set below ties the two together.
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[環境設定]\n経路画層=KEEP_ROUTE\n[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    WriteBytes(Installation() / "Projects" / "P.prj",
               "[PROJECT]\nNAME=P\n"
               "[DUCT-001]\nKIND=角ダクト\nUSED=排気\nMAT1=低圧\nMAT2=GI\nHEIGHT=3100\n");
    CurrentProjectName() = L"P";
    CDuctView& p = Palette();
    ApplyDivision(L"角ダクト");
    EXPECT_EQ(UseNames(), (std::vector<std::wstring>{L"排気"})) << "only the project's use";
    EXPECT_EQ(p.m_strUse, L"排気");
    // The project narrows the use to 排気, but the width still comes from that use's parts table.
    EXPECT_EQ(p.m_strSizeW, L"800");
    EXPECT_EQ(p.m_strFL, L"3100") << "the system's height, not the table's 2400";
    // Bus-duct mode reads without the project: the folders, and the table's height.
    duct::DuctPaletteGlobals().busDuctMode = 1;
    // 排気 is also among the folders, so without this line the earlier choice could be kept and FL
    // would be 2400 instead of 2700.
    p.m_strUse = L"給気";
    ApplyDivision(L"角ダクト");
    EXPECT_EQ(UseNames(), (std::vector<std::wstring>{L"給気", L"排気"}));
    EXPECT_EQ(p.m_strFL, L"2700");
    // The name is reached through a function rather than the fixture, so it is emptied here for
    // whatever runs next.
    CurrentProjectName().clear();
}

TEST_F(DuctCascadeTest, ADivisionChangeDuringADragNamesTheTableInThePreview)
{
    CDuctView& p = Palette();
    const std::wstring table = L"RT C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.csv";
    struct Case {
        const char* what;
        int entities;
        bool withPiece;
        bool marked;
    };
    // The preview text is rewritten only with two entities and no route piece. The second and
    // third cases each break one of these conditions and expect the old text.
    for (const Case& c : {Case{"two preview entities, no piece yet", 2, false, true},
                          Case{"three preview entities", 3, false, false},
                          Case{"a route piece exists", 2, true, false}}) {
        SCOPED_TRACE(c.what);
        CDrag drag;
        for (int i = 0; i < c.entities; ++i)
            drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)), L"old");
        // The palette now points at a variable of this loop pass, so the pointer has to be cleared
        // before the pass ends and the drag is destroyed.
        p.m_pDrag = &drag;
        p.m_routePieceIds.clear();
        if (c.withPiece)
            p.m_routePieceIds.push_back(host::ObjectId{});
        Choose(cascade_ids::kDivisionList, 0);
        (void)TakeSent();
        p.OnListChanged(cascade_ids::kDivisionList);
        // Only the first two entities are read, as every case has them; the third exists just to
        // change the count.
        for (int i = 0; i < 2; ++i) {
            std::wstring text;
            (void)drag.At(i, nullptr, &text);
            EXPECT_EQ(text, c.marked ? table : L"old");
        }
        const auto sent = TakeSent();
        // The move message is expected once in every case, also when the texts are left alone.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{DRAGMSG_MOVE, 0u}), 1)
            << "the preview follows the new division";
        p.m_pDrag = nullptr;
    }
}

TEST_F(DuctCascadeTest, TheCustomerVariantTakesTheHeightOfTheChosenSystem)
{
    Settings().rvmCustomer = true;
    duct::DuctOptions().rvmVariant = true;
    // Both systems share kind, use, type and material and differ in name, layer, colour and
    // height. The parts table alone could not tell them apart, so the FL shows which record was
    // used.
    WriteBytes(SystemDir() / "Custom" / "P" / "RVM.prj",
               "[PROJECT]\nNAME=P\n"
               "[DUCT-001]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nSYSTEMNAME=SA-1\n"
               "LAYERNAME=L1\nCOLORNUMBER=3\nHEIGHT=3300\n"
               "[DUCT-002]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nSYSTEMNAME=SA-2\n"
               "LAYERNAME=L2\nCOLORNUMBER=4\nHEIGHT=3500\n");
    CurrentProjectName() = L"P";
    CDuctView& p = Palette();
    ApplyDivision(L"角ダクト");
    EXPECT_EQ(Items(cascade_ids::kSystemList), (std::vector<std::wstring>{L"SA-1", L"SA-2"}));
    EXPECT_EQ(p.m_strSystem, L"SA-1");
    EXPECT_EQ(p.m_strFL, L"3300") << "the system record's height after the table's";

    ChooseRow(cascade_ids::kSystemList, L"SA-2");
    // With the flag set the new name is taken but the height stays at 3300. The second call,
    // without the flag, brings 3500 and exactly one refresh.
    const int skip = 1;
    p.OnSystemChanged(duct::PaletteSizeDefaults(), &skip);
    EXPECT_EQ(p.m_strSystem, L"SA-2");
    EXPECT_EQ(p.m_strFL, L"3300") << "skipped";
    (void)TakeSent();
    p.OnSystemChanged(duct::PaletteSizeDefaults());
    EXPECT_EQ(p.m_strFL, L"3500");
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<host::MessageId, unsigned>>{
                              {kRouteStyleRefresh, 0}}));
    CurrentProjectName().clear();
}

TEST_F(DuctCascadeTest, AnEmptyLevelStopsTheRefillThere)
{
    CDuctView& p = Palette();
    ApplyDivision(L"角ダクト");
    (void)TakeSent();
    // With no uses to list, the call gives up before it changes the division member or the use
    // list, and it announces nothing.
    ApplyDivision(L"バスダクト");  // no such division folder: no uses
    EXPECT_EQ(p.m_strDivision, L"角ダクト");
    EXPECT_EQ(UseNames(), (std::vector<std::wstring>{L"給気", L"排気"}));
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(DuctCascadeTest, TheMaterialListFollowsTheChoicesAndSelectsByName)
{
    CDuctView& p = Palette();
    ApplyDivision(L"角ダクト");
    host::StringList names;
    // A marker text: if the call wrote to this argument, the check for it below would fail.
    std::wstring first = L"kept";
    // An empty folder means the folder of the current choices, here 角ダクト, 給気 and 低圧. The second
    // call names a folder and lists what lies directly in it, which at that depth is the
    // divisions.
    p.GetMaterialList(L"", names, first);
    EXPECT_EQ(names, (host::StringList{L"GI", L"SUS"}));
    EXPECT_EQ(first, L"kept");
    p.GetMaterialList(L"\\経路\\ダクト", names, first);
    EXPECT_EQ(names, (host::StringList{L"角ダクト", L"丸ダクト"}));

    // The match ignores case, and the member takes the list's spelling, SUS, not the one passed
    // in.
    p.RefillMaterials(L"sus");
    EXPECT_EQ(p.m_strMaterial, L"SUS");
    EXPECT_EQ(Items(cascade_ids::kMaterialList)[Chosen(cascade_ids::kMaterialList)], L"SUS");
    std::wstring name = L"copper";
    // The argument is also an output: it comes back as the material that was really selected.
    p.SelectMaterial(name);
    EXPECT_EQ(name, L"GI") << "absent: the first item";
    EXPECT_EQ(p.m_strMaterial, L"GI");
    Fill(cascade_ids::kMaterialList, {});
    name = L"SUS";
    p.SelectMaterial(name);
    EXPECT_EQ(p.m_strMaterial, L"GI") << "an empty list changes nothing";
}

TEST_F(DuctCascadeTest, TheChoicesAreRestoredFromThePartPathLevelByLevel)
{
    struct Case {
        const char* what;
        const wchar_t* path;
        int result;
        std::vector<std::pair<host::MessageId, unsigned>> sent;
        int division;
        int type;
    };
    const unsigned kCommand = host::msg::kCommand;
    // Levels are compared with the lists as they stand, and only a level whose row changes is
    // announced. In the four-level case 角ダクト is already chosen, so no division command is sent.
    // Commands are not acted on here, so the type list still shows the entries of 給気; that is why
    // 高圧 is found in row 1 although 排気 has no such folder.
    const Case cases[] = {
        {"no saved path", L"", 1, {}, 0, 0},
        {"the route folder only", L"C:\\kx\\Parts\\経路\\ダクト", 0, {}, 0, 0},
        {"a division", L"c:\\KX\\parts\\経路\\ダクト\\丸ダクト", 0,
         {{kCommand, cascade_ids::kDivisionList}, {kRouteStyleRefresh, 0}}, 1, 0},
        {"all four levels, the chosen ones not announced",
         L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\排気\\高圧\\SUS", 0,
         {{kCommand, cascade_ids::kUseList}, {kCommand, cascade_ids::kTypeList}, {kCommand, cascade_ids::kMaterialList}},
         0, 1},
        {"a level the list lacks stops there", L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\還気\\高圧",
         0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDuctView& p = Palette();
        p.m_strUse.clear();
        p.m_strType.clear();
        p.m_strMaterial.clear();
        // The division row is put back by hand, because an earlier case moves it to 1 and
        // ApplyDivision is given a name instead of reading the row.
        Choose(cascade_ids::kDivisionList, 0);
        ApplyDivision(L"角ダクト");
        (void)TakeSent();
        duct::DuctPaletteGlobals().followedPartPath = c.path;
        EXPECT_EQ(p.RestoreSelectionFromPart(), c.result);
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(Chosen(cascade_ids::kDivisionList), c.division);
        EXPECT_EQ(Chosen(cascade_ids::kTypeList), c.type);
    }
}

TEST_F(DuctCascadeTest, ThePartsFolderIsStrippedInUpperCase)
{
    // The folder occurs twice, in different letter case, and both are removed. The two backslashes
    // left side by side and the capital X show that the rest is kept, in upper case.
    std::wstring path = L"c:\\kx\\parts\\経路\\ダクト\\角ダクト\\c:\\KX\\Parts\\x";
    DuctView_StripPartsFolder(path);
    EXPECT_EQ(path, L"\\経路\\ダクト\\角ダクト\\\\X");
    // The settings file is rewritten without the parts entry. The path then comes back untouched,
    // not even put in upper case.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    path = L"c:\\kx\\parts\\a";
    DuctView_StripPartsFolder(path);
    EXPECT_EQ(path, L"c:\\kx\\parts\\a") << "without the setting";
}

TEST_F(DuctCascadeTest, ARouteFolderOfAnotherModeReloadsTheTopLists)
{
    CDuctView& p = Palette();
    WriteBytes(Installation() / "Parts" / "経路" / "バスダクト" / "幹線" / "一般" / "一般.csv",
               "一般|幹線|S303|BD|\n");
    p.SetRouteFolder(L"\\経路\\ダクト");
    EXPECT_TRUE(TakeSent().empty()) << "the same folder does nothing";

    // The mode has to change before the call, since the reload depends on it and not on the folder
    // name alone. The last call below passes yet another folder in the same mode, and the lists
    // stay as they are.
    duct::DuctPaletteGlobals().busDuctMode = 1;
    p.SetRouteFolder(L"\\経路\\バスダクト");
    EXPECT_EQ(p.m_strRouteFolder, L"\\経路\\バスダクト");
    EXPECT_EQ(Items(cascade_ids::kDivisionList), (std::vector<std::wstring>{L"幹線"}));
    EXPECT_EQ(UseNames(), (std::vector<std::wstring>{L"一般"}));
    EXPECT_EQ(UseCodes(), (std::vector<std::wstring>{L"BD"}));
    EXPECT_EQ(p.m_strUse, L"一般");
    // Only the division is announced, although the use list has been refilled as well.
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<host::MessageId, unsigned>>{
                              {host::msg::kCommand, cascade_ids::kDivisionList}}));

    p.SetRouteFolder(L"\\経路\\バスダクト2");
    EXPECT_TRUE(TakeSent().empty()) << "the mode was recorded";
    EXPECT_EQ(Items(cascade_ids::kDivisionList), (std::vector<std::wstring>{L"幹線"}));
}

}  // namespace
}  // namespace tarvo::testing
