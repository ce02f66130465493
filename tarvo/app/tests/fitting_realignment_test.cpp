// Duct fittings brought back into agreement with their parameters after rotation and mirroring:
// the accessors, the mirror table, the record arithmetic, the repair with and without a
// registered rebuild, and KX_ROTATREVISE over a drawing.
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/app/shell/rotate_revise.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/core/flex_duct_part.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

// What the registered test generator was asked to do.
struct GeneratorCall {
    std::wstring operation;  // "redraw", "rebuild" or "arms"
    host::ObjectId fitting;
    double value = 0;  // the scale, or the insertion angle for "arms"
    host::StringList para;
    // A copy taken during the call. The repair puts the generator's state back before it returns,
    // so a test could not read these values afterwards.
    duct::FittingGeneratorState state;
};

// One log shared by the three test generators. It outlives a test, so SetUp clears it, and tests
// with several cases clear it again before each.
std::vector<GeneratorCall>& Calls()
{
    static std::vector<GeneratorCall> calls;
    return calls;
}

// Logs the call and reports success without drawing. What the tests then find in the drawing is
// the work of the repair itself.
int TestRedraw(host::ObjectId id, double scale, const host::StringList& para)
{
    Calls().push_back({L"redraw", id, scale, para, duct::GeneratorState()});
    return 0;
}

int TestRebuild(host::ObjectId id, double scale, const host::StringList& para)
{
    Calls().push_back({L"rebuild", id, scale, para, duct::GeneratorState()});
    return 0;
}

// The arm items a generator gives: ARM1 at the angle and the generator's current version.
int TestArms(host::StringList& out, host::ObjectId id, double angleDeg)
{
    Calls().push_back({L"arms", id, angleDeg, {}, duct::GeneratorState()});
    out.push_back(host::Format(L"ARM1:%f", angleDeg));
    out.push_back(host::Format(L"VsNo:%d", duct::GeneratorState().currentVersion));
    return 0;
}

// Places fittings whose stored parameters disagree with their block rotation or X scale, runs the
// repair, and compares the parameter list, the rotation and the logged generator calls.
// GetFittingAlignState tells the cases apart: 0 for agreement, 1 for turned, 2 for mirrored. Tests
// that expect a generator call must first use RegisterTestGenerator, as SetUp does not register
// one.
class FittingRealignmentTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        // Fields are the version, the mirrored version, the offset angle and the kind:
        // "01|02|90|2" takes version 1 to version 2 at 90 degrees. The last row is one field short
        // on purpose.
        WriteBytes(SystemDir() / "鏡像.csv",
                   "01|02|90|2\n02|01|270|2\nV01|V02|90|1\n03|04|45\n");
        // With 0 here, changed numbers are written with six decimals, hence expected texts such as
        // "90.000000". A value still written as "30" was therefore not rewritten.
        AddInSettings().realDecimals = 0;
        Calls().clear();
    }

    static void RegisterTestGenerator()
    {
        duct::RegisterFittingRebuilders(duct::FittingFamily::Duct,
                                        {&TestRedraw, &TestRebuild, &TestArms});
    }

    // A fitting of the line kind (the single/double flag, the record's last field before its
    // closing "|": 1 double-line, 0 single-line) with its parameter list.
    host::ObjectId Fitting(int lineKind, const host::StringList& para, double rotationDeg,
                           double xScale = 1, const wchar_t* name = L"RBD-001")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        // Line kind 1 gives "2|P|0|1|". The leading 2 is the link kind that CheckLinkType2ById
        // accepts.
        spec.linkRecord = host::Format(L"2|P|0|%d|", lineKind);
        spec.rotationDeg = rotationDeg;
        spec.attributes = {{L"S401", L"2500"}};
        const host::ObjectId id = builder->Place(spec);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para),
                  hostutil::XDataWrite::Written);
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        // A negative xScale is how a test makes a mirrored fitting. It is set after placing, as
        // PartSpec is given only the rotation.
        EXPECT_EQ(reference->SetScaleFactors({xScale, 1, 1}), host::Status::Ok);
        return id;
    }
    static std::wstring Item(host::ObjectId id, const wchar_t* key)
    {
        // A missing item comes back as "(absent)", so it cannot be confused with one whose value
        // is empty.
        std::wstring value;
        return GetDuctParaValueById(id, key, value) == 0 ? value : L"(absent)";
    }
    static double RotationDeg(host::ObjectId id)
    {
        return GetBlockRotationById(id, nullptr);
    }
    static int Rebuilds()
    {
        // Counts redraws and rebuilds alike. Requests for arm items change no geometry and are
        // left out.
        return static_cast<int>(std::count_if(Calls().begin(), Calls().end(), [](const auto& c) {
            return c.operation != L"arms";
        }));
    }
};

TEST(FittingKind, FollowsTheFamilyTable)
{
    struct Case {
        const wchar_t* code;
        int kind;
    };
    // Case and a trailing letter can be irrelevant, as "ljd120t" gives 0 like LJD120, yet LJD11B,
    // LJD11C, LJD11E and LJD11T each have a kind of their own. Unknown and empty codes give 3, the
    // same as LJD110, so a result of 3 does not prove that the code was recognised.
    const Case cases[] = {
        {L"LJD120", 0}, {L"ljd120t", 0}, {L"LJD140", 1}, {L"LJD470", 2},  {L"LJD110", 3},
        {L"LJD111", 4}, {L"LJD11C", 5},  {L"LMDP011S", 6}, {L"LMDP001SS", 7}, {L"LJD11B", 8},
        {L"LJD11T", 9}, {L"D001", 10},   {L"LJD11E", 12}, {L"XYZ", 3},     {L"", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(DuctParts_GetFittingKind(c.code), c.kind);
    }
}

TEST_F(FittingRealignmentTest, AccessorsReadAndWriteTheRecordsTheyName)
{
    host::StringList list{L"vsno:3", L"VsNo:4", L"ARM1:10"};
    std::wstring value = L"untouched";
    // Keys are passed with their colon. "VsNo:" matches "vsno:3" before "VsNo:4", so order in the
    // list decides between duplicates.
    EXPECT_EQ(GetDuctParaValue(list, L"VsNo:", value), 0);
    EXPECT_EQ(value, L"3") << "the first item wins, whatever its case";
    // On failure the result is -1 and the output keeps its earlier value, so a caller has to look
    // at the return code.
    EXPECT_EQ(GetDuctParaValue(list, L"ARM2:", value), -1);
    EXPECT_EQ(value, L"3");
    EXPECT_EQ(SetDuctParaValue(list, L"VSNO:", L"7"), 0);
    EXPECT_EQ(list[0], L"vsno:7") << "the item keeps its own key";
    EXPECT_EQ(SetDuctParaValue(list, L"ARM2:", L"5"), -1);
    EXPECT_EQ(list.size(), 3u) << "items are never added";

    const host::ObjectId fitting = Fitting(1, {L"複線角度:0"}, 30, -2);
    double scale = 0;
    EXPECT_NEAR(GetBlockRotationById(fitting, &scale), 30, 1e-9);
    EXPECT_EQ(scale, -2);
    // Setting the rotation has a second effect: the X scale goes from -2 to 2, so the magnitude
    // stays but the mirroring is lost. Read the scale beforehand if it is still needed.
    SetBlockRotationById(fitting, 90);
    EXPECT_NEAR(GetBlockRotationById(fitting, &scale), 90, 1e-9);
    EXPECT_EQ(scale, 2) << "the X scale is made positive";
    EXPECT_EQ(CheckLinkType2ById(fitting), 0);
    // A part of link kind 1 and one without a link are refused alike: 0 means a match here and -1
    // means none.
    const host::ObjectId pipe = builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}}, 1);
    EXPECT_EQ(CheckLinkType2ById(pipe), -1);
    const host::ObjectId plain = builder->PartAt(L"RBL-2", {0, 0, 0}, {{0, 0, 0}}, std::nullopt);
    EXPECT_EQ(CheckLinkType2ById(plain), -1);
    scale = 5;
    // The 0 returned for an object that cannot be opened looks like a real rotation of 0; the
    // scale left at 5 is the sign that nothing was read.
    EXPECT_EQ(GetBlockRotationById(host::ObjectId{}, &scale), 0);
    EXPECT_EQ(scale, 5) << "an object that cannot be opened leaves the scale";
}

TEST_F(FittingRealignmentTest, FlexibleDuctPartsCarryP0kOne)
{
    // Link kind 2 alone does not make a part flexible. The value "1" is needed: "0", no attribute
    // and a null id all give 0.
    const host::ObjectId flexible =
        builder->PartAt(L"RBD-1", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"$P0K", L"1"}});
    const host::ObjectId duct =
        builder->PartAt(L"RBD-2", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"$P0K", L"0"}});
    const host::ObjectId bare = builder->PartAt(L"RBD-3", {0, 0, 0}, {{0, 0, 0}}, 2);
    EXPECT_EQ(IsFlexibleDuctPart(flexible), 1);
    EXPECT_EQ(IsFlexibleDuctPart(duct), 0);
    EXPECT_EQ(IsFlexibleDuctPart(bare), 0);
    EXPECT_EQ(IsFlexibleDuctPart(host::ObjectId{}), 0);
}

TEST_F(FittingRealignmentTest, MirrorTableUsesKindTwoRowsOfFourFields)
{
    struct Case {
        int version;
        bool found;
        int mirrored;
        double angle;
    };
    // 03 has a three-field row only; V01 is a row of kind 1, for other parts.
    const Case cases[] = {{1, true, 2, 90}, {2, true, 1, 270}, {3, false, 0, 0}, {4, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // No usable row gives an empty optional and not a zero row, so the fields may be read only
        // after this check.
        const auto row = ReadMirrorTable(c.version);
        ASSERT_EQ(row.has_value(), c.found);
        if (row) {
            EXPECT_EQ(row->version, c.mirrored);
            EXPECT_EQ(row->angleDeg, c.angle);
        }
    }
}

TEST(MirroredInsertAngle, FollowsTheCodeFamilies)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        int mirrored;
        double stored, rotation, arm1, arm2, arm3;
        double angle;
        int offsetClass;
        bool reference;
    };
    // The plain rule is rotation + 180 - stored angle, brought into one turn: for the elbow 0 +
    // 180 - 30 = 150. Square-to-round codes leave out the 180, so 100 - 30 = 70. A tee compares
    // its stored angle with its arms: 180 lies on arm 2 and gives 30 + 180 - 180 = 30, while 90
    // lies on neither arm and gives 180, not the 90 of the plain rule.
    const Case cases[] = {
        {"elbow", L"LJD120", 2, 30, 0, 0, 90, 0, 150, 1, false},
        {"square-to-round of version 1", L"LJD111", 1, 30, 100, 0, 0, 0, 70, 2, true},
        {"square-to-round of version 0", L"LJD411", 0, 30, 100, 0, 0, 0, 70, 1, true},
        {"another code of version 2", L"LJD110", 2, 0, 90, 0, 0, 0, 270, 2, true},
        {"another code of version 5", L"LJD110", 5, 0, 90, 0, 0, 0, 270, 1, true},
        {"tee along arm 1", L"LJD140", 1, 0, 0, 0, 180, 90, 180, 0, false},
        {"tee along arm 2", L"LJD140", 2, 180, 30, 0, 180, 90, 30, 0, false},
        {"tee off both", L"LJD140", 2, 90, 0, 0, 180, 270, 180, 0, false},
        {"tee of version 0", L"LJD150", 0, 30, 0, 0, 180, 90, 150, 1, false},
        {"no code, version 0", L"", 0, 0, 0, 90, 270, 0, 180, 0, false},
        {"no code, version 1", L"", 1, 0, 0, 0, 180, 90, 180, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MirroredAngle result =
            GetMirroredInsertAngle(c.code, c.mirrored, c.stored, c.rotation, c.arm1, c.arm2, c.arm3);
        EXPECT_NEAR(result.angleDeg, c.angle, 1e-9);
        EXPECT_EQ(result.offsetClass, c.offsetClass);
        EXPECT_EQ(result.referenceVersion, c.reference);
    }
}

TEST(MirroredOffsets, NegateNonZeroValues)
{
    AddInSettings().realDecimals = 0;
    host::StringList list{L"Z2:50", L"Z3:0", L"S2:20", L"S3:-5", L"HLE3:100", L"ARM2:30",
                          L"HFLG:1x"};
    // Works on the list in place. The two copies made below therefore both start from Z2 already
    // negated, which is why it shows in their expected lists.
    NegateZValues(list);
    EXPECT_EQ(list[0], L"Z2:-50.000000");
    EXPECT_EQ(list[1], L"Z3:0") << "a zero stays as written";
    host::StringList hopper = list;
    NegateSValues(hopper, L"LJD110");
    // Besides S2 and S3, this code changes three more items: HLE3 changes sign, ARM2 becomes 360 -
    // 30 = 330, and HFLG switches between 1 and 2. The stored "1x" counts as 1 and is rewritten as
    // a clean "2".
    EXPECT_EQ(hopper, (host::StringList{L"Z2:-50.000000", L"Z3:0", L"S2:-20.000000",
                                        L"S3:5.000000", L"HLE3:-100.000000", L"ARM2:330.000000",
                                        L"HFLG:2"}));
    host::StringList roundHopper = list;
    NegateSValues(roundHopper, L"ljd410");
    // For LJD410, here in lower case, the S values change sign but HLE3, ARM2 and HFLG stay
    // exactly as written.
    EXPECT_EQ(roundHopper, (host::StringList{L"Z2:-50.000000", L"Z3:0", L"S2:-20.000000",
                                             L"S3:5.000000", L"HLE3:100", L"ARM2:30",
                                             L"HFLG:1x"}));
    host::StringList flag{L"S2:1", L"HFLG:2"};
    NegateSValues(flag, L"LJD110");
    EXPECT_EQ(flag[1], L"HFLG:1");
    AddInSettings().realDecimals = 1;
    // 2.25 is exact in binary, so it is a true tie at one decimal: half away from zero gives -2.3,
    // where half to even would give -2.2.
    host::StringList rounded{L"S2:2.25"};
    NegateSValues(rounded, L"LJD110");
    EXPECT_EQ(rounded[0], L"S2:-2.3") << "the add-ins' decimals, rounded half away from zero";
    // The setting is global and this test has no fixture, so the value has to be put back by hand.
    AddInSettings().realDecimals = -1;
}

TEST_F(FittingRealignmentTest, RotatedFittingsTurnTheirRecords)
{
    RegisterTestGenerator();
    struct Case {
        const char* what;
        int lineKind;
        host::StringList para;
        double rotation;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> items;
        double rotationAfter;
        int rebuilds;
    };
    // Each record is advanced by rotation minus stored angle: 90 - 0 = 90 takes the elbow's arms
    // from 0 and 90 to 90 and 180, and the stored angle to 90. A double-line block keeps its
    // rotation and needs no rebuild. A single-line one is rebuilt from the turned list and its
    // block goes back to 0, except the stand-alone vertical duct, which is rebuilt and stays at
    // 45.
    const Case cases[] = {
        {"double-line elbow turned by 90",
         1,
         {L"複線PG:LJD120", L"複線角度:0", L"ARM1:0", L"ARM2:90", L"単線倍率:1"},
         90,
         {{L"ARM1:", L"90.000000"}, {L"ARM2:", L"180.000000"}, {L"複線角度:", L"90.000000"}},
         90,
         0},
        {"double-line hopper keeps its arm 2",
         1,
         {L"複線PG:LJD110", L"複線角度:0", L"ARM1:0", L"ARM2:30"},
         90,
         {{L"ARM1:", L"90.000000"}, {L"ARM2:", L"30"}},
         90,
         0},
        {"single-line elbow turned by 90",
         0,
         {L"複線PG:LJD120", L"複線角度:0", L"ARM1:0", L"ARM2:90", L"単線倍率:2"},
         90,
         {{L"ARM1:", L"90.000000"}, {L"ARM2:", L"180.000000"}, {L"複線角度:", L"90.000000"}},
         0,
         1},
        {"stand-alone vertical duct",
         0,
         {L"複線PG:立ﾀﾞｸﾄ", L"単独配置:1", L"複線角度:0"},
         45,
         {{L"複線角度:", L"45.000000"}},
         45,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        const host::ObjectId fitting = Fitting(c.lineKind, c.para, c.rotation);
        EXPECT_EQ(GetFittingAlignState(fitting), 1);
        EXPECT_TRUE(SyncMirroredFittingBlock(fitting));
        for (const auto& [key, value] : c.items)
            EXPECT_EQ(Item(fitting, key), value) << host::ToUtf8(key);
        EXPECT_NEAR(RotationDeg(fitting), c.rotationAfter, 1e-9);
        // An assertion, because the lines below index the log and would read past its end if no
        // call had been made.
        ASSERT_EQ(Rebuilds(), c.rebuilds);
        if (c.rebuilds == 1) {
            EXPECT_EQ(Calls()[0].operation, L"rebuild");
            EXPECT_EQ(Calls()[0].fitting, fitting);
        }
    }
    // The single-line elbow was rebuilt at its single-line scale from the turned list.
    const host::ObjectId elbow =
        Fitting(0, {L"複線角度:0", L"ARM1:0", L"単線倍率:2"}, 90);
    Calls().clear();
    ASSERT_TRUE(SyncMirroredFittingBlock(elbow));
    ASSERT_EQ(Calls().size(), 1u);
    // The scale handed to the rebuild comes from the 単線倍率 item, here 2.
    EXPECT_EQ(Calls()[0].value, 2);
    EXPECT_EQ(Calls()[0].para, (host::StringList{L"複線角度:90.000000", L"ARM1:90.000000",
                                                 L"単線倍率:2"}));
    // In agreement although the stored angle is 90 and the block stands at 0: a rebuilt
    // single-line symbol already contains the turn, so it counts as unturned at rotation 0.
    EXPECT_EQ(GetFittingAlignState(elbow), 0);
}

TEST_F(FittingRealignmentTest, WithoutARebuildASingleLineFittingKeepsItsGeometryAndRotation)
{
    // The plug-in's state comes with the single-line rebuild; this case is the one without it.
    duct::RegisterFittingRebuilders(duct::FittingFamily::Duct, {});
    // Two fittings with different arms, so that the command further down has more than one to
    // leave without a rebuild. This one is repaired directly first, the other only by the command.
    const host::ObjectId first = Fitting(0, {L"複線角度:0", L"ARM1:0"}, 90);
    const host::ObjectId second = Fitting(0, {L"複線角度:0", L"ARM1:10"}, 90);
    host::Transcript::Get().Clear();
    EXPECT_TRUE(SyncMirroredFittingBlock(first));
    EXPECT_EQ(Item(first, L"ARM1:"), L"90.000000");
    EXPECT_EQ(Item(first, L"複線角度:"), L"90.000000");
    // With no rebuild to draw the turned symbol, the block keeps its rotation; resetting it to 0
    // would show the old geometry in the wrong direction.
    EXPECT_NEAR(RotationDeg(first), 90, 1e-9);
    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_NE(text.find(L"利用できません"), std::wstring::npos) << host::ToUtf8(text);

    // The command reports it once for all the fittings it left so.
    host::Transcript::Get().Clear();
    // The direct repair left this fitting stored at 90 and standing at 90. Turning it to 180 puts
    // it out of agreement again, so the command meets two fittings without a rebuild.
    SetBlockRotationById(first, 180);
    RotateRevise();
    // 10 + 90 = 100: the records are updated even where the geometry cannot be rebuilt.
    EXPECT_EQ(Item(second, L"ARM1:"), L"100.000000");
    const std::wstring all = host::Transcript::Get().Text();
    const std::size_t at = all.find(L"利用できません");
    ASSERT_NE(at, std::wstring::npos);
    // The search goes on one character after the first hit, so finding nothing proves a single
    // message for both fittings.
    EXPECT_EQ(all.find(L"利用できません", at + 1), std::wstring::npos) << host::ToUtf8(all);
}

TEST_F(FittingRealignmentTest, MirroredFittingsTakeTheirTableRow)
{
    RegisterTestGenerator();
    // Mirrored single-line elbow LJD120 of version 01: row 01|02|90 gives version 2; the arms
    // are those of version 2 at norm(r + 180 - B) = 150 and the Z values change sign.
    const host::ObjectId elbow = Fitting(
        0,
        {L"単線倍率:1", L"複線PG:LJD120", L"複線角度:30", L"VsNo:1", L"ARM1:0", L"ARM2:90",
         L"Z2:50", L"S2:20"},
        0, -1);
    // The X scale of -1 gives state 2, although the rotation of 0 also differs from the stored 30.
    EXPECT_EQ(GetFittingAlignState(elbow), 2);
    ASSERT_TRUE(SyncMirroredFittingBlock(elbow));
    // Two calls in a fixed order: the arm items are asked for first, because the rebuild has to
    // draw from the list that already holds them.
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].operation, L"arms");
    EXPECT_NEAR(Calls()[0].value, 150, 1e-9);
    EXPECT_EQ(Calls()[0].state.currentVersion, 2);
    EXPECT_EQ(Calls()[0].state.referenceVersion, 1);
    EXPECT_EQ(Calls()[0].state.programCode, L"LJD120");
    EXPECT_EQ(Calls()[0].state.fittingKind, 0);
    EXPECT_TRUE(Calls()[0].state.mirrorRebuild);
    EXPECT_EQ(Calls()[1].operation, L"rebuild");
    // This text comes from TestArms, which writes the angle it was given, so it shows that the
    // generator's items were merged into the stored list. VsNo arrives in the same way.
    EXPECT_EQ(Item(elbow, L"ARM1:"), L"150.000000");
    EXPECT_EQ(Item(elbow, L"VsNo:"), L"2");
    EXPECT_EQ(Item(elbow, L"Z2:"), L"-50.000000");
    EXPECT_EQ(Item(elbow, L"S2:"), L"20");
    // The generator's state is back as it was.
    EXPECT_EQ(duct::GeneratorState().programCode, L"");
    EXPECT_FALSE(duct::GeneratorState().mirrorRebuild);

    // Another code whose row gives version 1: the S values, HFLG and ARM2 change; the generator
    // goes back to the fitting's own version.
    Calls().clear();
    const host::ObjectId hopper = Fitting(
        0,
        {L"単線倍率:1", L"複線PG:LJD110", L"複線角度:0", L"VsNo:2", L"ARM1:0", L"ARM2:30",
         L"S2:20", L"HLE3:100", L"HFLG:1", L"Z2:5"},
        90, -1);
    ASSERT_TRUE(SyncMirroredFittingBlock(hopper));
    // Row 02|01|270|2 gives version 1, yet the arms are asked for in version 2, the fitting's own.
    EXPECT_EQ(Calls()[0].state.currentVersion, 2);
    // Rotation + 180 - stored angle: 90 + 180 - 0 = 270.
    EXPECT_NEAR(Calls()[0].value, 270, 1e-9);
    EXPECT_EQ(Item(hopper, L"S2:"), L"-20.000000");
    EXPECT_EQ(Item(hopper, L"HLE3:"), L"-100.000000");
    EXPECT_EQ(Item(hopper, L"HFLG:"), L"2");
    // 360 - 30 = 330, as NegateSValues does for this code. Z2 below stays at 5, because here the S
    // values change and not the Z values.
    EXPECT_EQ(Item(hopper, L"ARM2:"), L"330.000000");
    EXPECT_EQ(Item(hopper, L"Z2:"), L"5");

    // A double-line fitting: the rotation plus the table's offset, redrawn, no Z or S change.
    Calls().clear();
    const host::ObjectId doubleLine = Fitting(
        1, {L"単線倍率:1", L"複線PG:LJD120", L"複線角度:30", L"VsNo:1", L"ARM1:0", L"Z2:50", L"S2:20"},
        10, -1);
    ASSERT_TRUE(SyncMirroredFittingBlock(doubleLine));
    ASSERT_EQ(Calls().size(), 2u);
    // 10 + 90 = 100, the block's rotation plus the angle in the table row. The stored 30 plays no
    // part for a double-line fitting.
    EXPECT_NEAR(Calls()[0].value, 100, 1e-9);
    EXPECT_EQ(Calls()[1].operation, L"redraw");
    EXPECT_EQ(Item(doubleLine, L"Z2:"), L"50");
    EXPECT_EQ(Item(doubleLine, L"S2:"), L"20");
}

TEST_F(FittingRealignmentTest, FittingsThatNeedNothingAreLeftAlone)
{
    RegisterTestGenerator();
    struct Case {
        const char* what;
        int lineKind;
        host::StringList para;
        double rotation, xScale;
        int state;
    };
    // The 部品配置 item rules a fitting out even when it is both turned and mirrored. The last case
    // shows that the state and the repair can differ: it is reported as mirrored, but without a
    // VsNo there is no table row to look up, so the repair returns false.
    const Case cases[] = {
        {"placed as a part", 0, {L"部品配置:1", L"複線角度:0", L"ARM1:0"}, 90, -1, 0},
        {"turned back to its stored angle", 1, {L"複線角度:90", L"ARM1:0"}, 90, 1, 0},
        {"mirrored without a version", 0, {L"単線倍率:1", L"複線PG:LJD120", L"複線角度:0",
                                           L"ARM1:0"}, 0, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        const host::ObjectId fitting = Fitting(c.lineKind, c.para, c.rotation, c.xScale);
        EXPECT_EQ(GetFittingAlignState(fitting), c.state);
        EXPECT_FALSE(SyncMirroredFittingBlock(fitting));
        host::StringList after;
        (void)hostutil::ReadXDataStrings(fitting, L"KX_DUCTPARA", after);
        // Compares the whole list, so an item added, reordered or merely reformatted would also
        // fail.
        EXPECT_EQ(after, c.para);
        EXPECT_NEAR(RotationDeg(fitting), c.rotation, 1e-9);
        EXPECT_TRUE(Calls().empty());
    }
    // Without the mirror table nothing is repaired at all.
    fs::remove(SystemDir() / "鏡像.csv");
    const host::ObjectId turned = Fitting(1, {L"複線角度:0", L"ARM1:0"}, 90);
    // The table is a condition for turned fittings too, although their new values come from the
    // rotation alone. With the file in place this fitting would get ARM1 90, as in the double-line
    // cases of the rotation test.
    EXPECT_FALSE(SyncMirroredFittingBlock(turned));
    EXPECT_EQ(Item(turned, L"ARM1:"), L"0");
}

// The duct route's own records: the flag is the last field before the closing "|", after the
// single- and double-line linetypes and weights. A tee drawn single-line is an unturned symbol
// whatever its stored double-line angle; drawn double-line it is turned by that angle, as is a
// variable part's outline that a single-line route gave its record.
TEST_F(FittingRealignmentTest, RouteTeesReadTheirFlagFromTheFullLinkRecord)
{
    RegisterTestGenerator();
    // The arms match the connection marks placed below: 180 points to (-100, 0), 0 to (100, 0) and
    // 270 to (0, -100).
    const host::StringList tee{L"ARM1:180.000000", L"ARM2:0.000000", L"ARM3:270.000000",
                               L"複線PG:LJD140", L"複線角度:180.000000"};
    struct Case {
        const char* what;
        const wchar_t* link;
        double rotation;
        int state;
    };
    // The stored angle is 180 throughout. With flag 0 both 0 and 180 count as agreement, and 90 as
    // turned. With flag 1 the stored 180 agrees and 270 is turned.
    const Case cases[] = {
        {"single-line, unturned", L"2|角ダクト|給気|SA||1|Continuous|35|CONTINUOUS|30|0|", 0, 0},
        {"double-line, at its stored angle", L"2|角ダクト|給気|SA||1|CONTINUOUS|35|ByLayer|-1|1|",
         180, 0},
        {"an outline at its stored angle in a single-line route",
         L"2|角ダクト|給気|SA||1|Continuous|35|CONTINUOUS|30|0|", 180, 0},
        {"single-line, turned", L"2|角ダクト|給気|SA||1|Continuous|35|CONTINUOUS|30|0|", 90, 1},
        {"double-line, turned", L"2|角ダクト|給気|SA||1|CONTINUOUS|35|ByLayer|-1|1|", 270, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        kxcomn_test::PartSpec spec;
        spec.name = L"RBT-001";
        spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}, {0, -100, 0}};
        spec.linkRecord = c.link;
        spec.rotationDeg = c.rotation;
        const host::ObjectId fitting = builder->Place(spec);
        ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", tee),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(GetFittingAlignState(fitting), c.state);
        // In these cases a repair is made exactly when the state is not 0.
        EXPECT_EQ(SyncMirroredFittingBlock(fitting), c.state != 0);
        if (c.state == 0) {
            host::StringList after;
            (void)hostutil::ReadXDataStrings(fitting, L"KX_DUCTPARA", after);
            EXPECT_EQ(after, tee) << "a fitting in agreement keeps its list";
            EXPECT_TRUE(Calls().empty());
        }
    }
}

TEST_F(FittingRealignmentTest, RotateReviseReportsProgressAndStopsOnEscape)
{
    RegisterTestGenerator();
    const host::ObjectId first = Fitting(0, {L"複線角度:0", L"ARM1:0"}, 90);
    const host::ObjectId second = Fitting(0, {L"複線角度:0", L"ARM1:0"}, 180);
    (void)builder->Piece(L"RT-D1", {0, 500, 0}, {100, 500, 0}, 2, {{L"S401", L"2500"}});

    // Queued before the first run, which uses it up; the second run then finds no Escape and goes
    // through to the end.
    host::InputQueue::Get().Push(host::EscapeKey{});
    host::Transcript::Get().Clear();
    RotateRevise();
    EXPECT_NE(host::Transcript::Get().Text().find(L"処理は中断されました。"), std::wstring::npos);
    // The stop takes effect before the first fitting is touched, so the records and the generator
    // log are both unchanged.
    EXPECT_EQ(Item(first, L"ARM1:"), L"0");
    EXPECT_TRUE(Calls().empty());

    host::Transcript::Get().Clear();
    RotateRevise();
    // Two fittings and the duct piece (listed twice: as a route piece and as a kind-2 part).
    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_NE(text.find(L"progress \"ｺﾝﾊﾞｰﾄ中...\" 0..4"), std::wstring::npos) << host::ToUtf8(text);
    // The last position reported is 3 because the count starts at 0: four entries are 0, 1, 2 and
    // 3.
    EXPECT_NE(text.find(L"progress \"ｺﾝﾊﾞｰﾄ中...\" ended at 3"), std::wstring::npos);
    // The duct piece is passed over twice without a rebuild.
    EXPECT_EQ(Rebuilds(), 2) << "one rebuild per fitting";
    for (const host::ObjectId fitting : {first, second})
        EXPECT_NEAR(RotationDeg(fitting), 0, 1e-9);
    // 0 + 180 = 180. The block is back at 0, so the turn now lives in the record and not in the
    // block's rotation.
    EXPECT_EQ(Item(second, L"ARM1:"), L"180.000000");
}

}  // namespace
}  // namespace tarvo::testing
