// The records of parts the flexible-duct route commit makes: the link record, the attribute
// record from the part's template (start height, slope, name field, type and material, symbol
// items), the parameter record, the route memories, and the start-height rules themselves.
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/kduct/detail/kduct_commit_height.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_commit_records.h"

#include "kduct_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctCommitMemoryState;
using duct::flex::KDuctDragSetupState;
using duct::flex::KDuctHeightChoice;
using duct::flex::KDuctHeightInputs;

// The last folders and file names match the files SetUp writes under the installation's Parts
// folder. The two plain names stand for the round shape, whose S016 is MARU, and the two with 角
// for the square one, whose S016 is KAKU. A name changed here must change in SetUp too, or the
// writer finds no template.
constexpr const wchar_t* kPieceTemplate = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";
constexpr const wchar_t* kSquarePieceTemplate = L"C:\\kx\\Parts\\経路\\試験\\角直管.csv";
constexpr const wchar_t* kFittingTemplate = L"C:\\kx\\Parts\\経路\\試験\\継手.csv";
constexpr const wchar_t* kSquareFittingTemplate = L"C:\\kx\\Parts\\経路\\試験\\角継手.csv";

// ---- The start-height rules ----

KDuctHeightInputs HeightInputs()
{
    // The four heights differ (2500 palette, 2300 previous, 2400 last piece, 2650 middle), so an
    // expected number mostly tells which input was taken. The piece flag is not set here, so a
    // case that leaves it alone describes a symbol.
    KDuctHeightInputs in;
    in.paletteHeight = 2500;
    in.previousHeight = 2300;
    in.lastPieceHeight = 2400;
    in.lastPieceHeightSet = true;
    in.paletteH = 200;
    in.midHeight = 2650;
    in.levelChangeBase = 2800;
    return in;
}

TEST(KDuctCommitHeightTest, TheCensusChoosesTheStartHeight)
{
    using duct::flex::KDuctDiameterRule;
    // Each case starts from HeightInputs() and changes just what its text names. The lambdas
    // capture nothing, which is what lets them be stored as plain function pointers.
    struct Case {
        const char* what;
        void (*set)(KDuctHeightInputs&);
        int height;
        bool lowersElbows;
        KDuctDiameterRule diameter;
    };
    const Case cases[] = {
        {"a piece, nothing in the census: P", [](KDuctHeightInputs& in) { in.piece = true; }, 2500,
         false, KDuctDiameterRule::Palette},
        {"a symbol after a piece: the last piece's height", [](KDuctHeightInputs&) {}, 2400, false,
         KDuctDiameterRule::Palette},
        {"a hopper-like symbol (REVE): P", [](KDuctHeightInputs& in) { in.reve = 1; }, 2500, false,
         KDuctDiameterRule::Palette},
        {"a riser tee: P", [](KDuctHeightInputs& in) { in.riserTee = true; }, 2500, false,
         KDuctDiameterRule::Palette},
        {"a symbol before any piece: P",
         [](KDuctHeightInputs& in) { in.lastPieceHeightSet = false; }, 2500, false,
         KDuctDiameterRule::Palette},
        {"other risers, a piece: the previous height",
         [](KDuctHeightInputs& in) {
             // With other risers counted, a piece goes on at the previous height, 2300, instead of
             // the palette's 2500 or the last piece's 2400. The diameter rule also changes from
             // Palette to Current.
             in.otherRisers = 1;
             in.piece = true;
         },
         2300, true, KDuctDiameterRule::Current},
        {"other risers, a symbol at an LJD461 end: last + H / 2",
         [](KDuctHeightInputs& in) {
             // The value is traced as 2400 for the last piece plus half of the palette H of 200,
             // so 2400 + 100 = 2500.
             in.otherRisers = 2;
             in.ljd461End = true;
         },
         2500, true, KDuctDiameterRule::Current},
        {"a pending RBV, a piece: the last piece's height",
         [](KDuctHeightInputs& in) {
             // Without the pending RBV a piece would take the palette's 2500, as in the first
             // case. The pending flag moves it to the last piece's 2400 and the diameter rule to
             // Current, but lowersElbows stays false.
             in.rbvPending = true;
             in.piece = true;
         },
         2400, false, KDuctDiameterRule::Current},
        {"a hopper, a piece: P",
         [](KDuctHeightInputs& in) {
             // The height is the same as for a plain piece. What the hopper state changes is the
             // diameter rule, from Palette to Current.
             in.rbhpState = 2;
             in.piece = true;
         },
         2500, false, KDuctDiameterRule::Current},
        {"a 45-degree elbow without a level change: P, one elbow used",
         [](KDuctHeightInputs& in) { in.elbows45 = 1; }, 2500, true, KDuctDiameterRule::Current},
        {"a 45-degree elbow in a level change: the riser value",
         [](KDuctHeightInputs& in) {
             // The level change makes the difference from the case before: the same elbow goes
             // from the palette's 2500 to the riser value, here the last piece's 2400. Both cases
             // report lowersElbows.
             in.elbows45 = 1;
             in.levelChange = true;
         },
         2400, true, KDuctDiameterRule::Current},
        {"an RBSTH riser, a piece in a level change: M, with step",
         [](KDuctHeightInputs& in) {
             // The middle height 2650 is used as for a plain piece in a level change, but no slope
             // sign comes with it. The loop below checks that, and the next test shows the plain
             // piece that does get a sign.
             in.rbsthCount = 1;
             in.levelChange = true;
             in.piece = true;
         },
         2650, true, KDuctDiameterRule::Current},
        {"a pending RBMS: the riser value", [](KDuctHeightInputs& in) { in.rbmsPending = true; },
         2400, true, KDuctDiameterRule::Current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KDuctHeightInputs in = HeightInputs();
        c.set(in);
        const KDuctHeightChoice choice = duct::flex::KDuctCore_ChooseStartHeight(in);
        EXPECT_EQ(choice.height, c.height);
        EXPECT_EQ(choice.lowersElbows, c.lowersElbows);
        EXPECT_EQ(choice.diameter, c.diameter);
        // No case of this table yields a slope sign, not even the RBSTH piece in a level change.
        // The optional stays empty rather than holding 0, so a caller must test it before reading
        // it.
        EXPECT_FALSE(choice.slopeSign.has_value());
    }
}

TEST(KDuctCommitHeightTest, APieceInALevelChangeTakesTheMidHeightAndTheSlopeSign)
{
    // The same input object is changed step by step, so each later choice builds on the values set
    // before it. The order of the blocks matters.
    KDuctHeightInputs in = HeightInputs();
    in.piece = true;
    in.levelChange = true;
    // The sign compares the base with the palette height: 2800 is above 2500, so the route falls
    // and the sign is -1. With 2200 below 2500 it rises and the sign is 1. The height is 2650 in
    // the first choice whatever the sign.
    in.levelChangeBase = 2800;  // above P: the route goes down
    KDuctHeightChoice choice = duct::flex::KDuctCore_ChooseStartHeight(in);
    EXPECT_EQ(choice.height, 2650);
    ASSERT_TRUE(choice.slopeSign.has_value());
    EXPECT_EQ(*choice.slopeSign, -1);
    in.levelChangeBase = 2200;
    choice = duct::flex::KDuctCore_ChooseStartHeight(in);
    ASSERT_TRUE(choice.slopeSign.has_value());
    EXPECT_EQ(*choice.slopeSign, 1);
    // The level change and the base of 2200 are still set here. Clearing the piece flag alone
    // drops the slope sign and moves the height from the middle value to the last piece's 2400.
    in.piece = false;  // a symbol in a level change: no slope
    choice = duct::flex::KDuctCore_ChooseStartHeight(in);
    EXPECT_FALSE(choice.slopeSign.has_value());
    EXPECT_EQ(choice.height, 2400);
}

TEST(KDuctCommitHeightTest, ARiserStartHeightFollowsTheSymbolCode)
{
    using duct::flex::KDuctCore_RiserStartHeight;
    // The reference here counts from 1: 1 top, 2 centre, 3 bottom. The palette's selection in the
    // record test below counts from 0. An empty height means the code has no riser rule, which is
    // different from a rule that keeps 2500. Codes 14 and 27 lose 100 at the top reference, and
    // code 14 loses 50 at the centre. A piece with hopper and riser loses 200 and 100.
    struct Case {
        const char* what;
        int code, reference;
        bool hopper;
        std::optional<int> height;
    };
    // c 2500, h 200, w 400, step 300
    const Case cases[] = {
        {"code 14, bottom reference keeps P", 14, 3, false, 2500},
        {"code 14, top reference", 14, 1, false, 2400},
        {"code 14, centre reference", 14, 2, false, 2450},
        {"code 27, top reference", 27, 1, false, 2400},
        {"a piece with hopper and riser, top", 1, 1, true, 2300},
        {"a piece with hopper and riser, centre", 2, 2, true, 2400},
        {"a piece without them", 1, 1, false, 2500},
        {"an incline elbow", 8, 1, true, 2500},
        {"another symbol: empty", 5, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments after the hopper flag are, in order, c 2500, h 200, w 400 and the step
        // 300. They are all plain ints, so swapped arguments would still compile.
        EXPECT_EQ(KDuctCore_RiserStartHeight(c.code, c.reference, c.hopper, 2500, 200, 400, 300),
                  c.height);
    }
}

// ---- The record writer ----

class KDuctCommitRecordsTest : public KDuctTest {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function only. The wrapper
        // carries the failure on, so the code below does not run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(KDuctTest::SetUp());
        // The route memories and the drag state are reached through global accessors and outlive a
        // test. Both are emptied here and again in TearDown, so that no last piece, riser end or
        // join flag leaks from one test into another.
        duct::flex::ResetKDuctCommitMemories();
        KDuctDragSetupState().drag = {};
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        std::filesystem::create_directories(folder);
        // The values in these rows are starting values that the writer may replace. S390 starts at
        // 0 and the tests on the height difference rely on it, while the x in S013 and S014 is a
        // filler that is easy to spot if it is left behind.
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "直管.csv", L"直管",
                                              {L"S016|MARU|1", L"S041|MARU|1", L"S120|0|6",
                                               L"S401|0|6", L"S402|0|6", L"S304|0|6",
                                               L"S013|x|1", L"S014|x|1", L"S390|0|6"}));
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "角直管.csv", L"角直管",
                                              {L"S016|KAKU|1", L"S041|KAKU|1", L"S401|0|6"}));
        // This template has no S041 row on purpose. A shape found under S041 on a symbol therefore
        // can't come from the symbol's own template; it must come from the next piece.
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "継手.csv", L"継手",
                                              {L"S016|MARU|1", L"S120|0|6", L"S401|0|6",
                                               L"S303|x|1", L"S501|x|1", L"SSP1|x|1"}));
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "角継手.csv", L"角継手",
                                              {L"S016|KAKU|1", L"S401|0|6"}));
        // The cache is cleared after the files are written, so that contents cached for these
        // paths before are not read in their place.
        host::ClearFileCache();
        // The single and the double line styles differ in both type and weight, so the link tests
        // can tell which pair went into which fields. The FL text 2500 is the palette height P of
        // the expected results.
        palette.m_strSizeD = L"150";
        palette.m_strSizeW = L"300";
        palette.m_strSizeH = L"200";
        palette.m_strFL = L"2500";
        palette.m_strUseCode = L"SA";
        palette.m_strSingleLinetype = L"CONTINUOUS";
        palette.m_strSingleLineweight = L"025";
        palette.m_strDoubleLinetype = L"HIDDEN";
        palette.m_strDoubleLineweight = L"013";
        // The current diameter equals the palette's 150. S120 then takes the palette's text; a
        // different number would be written instead, as the services test at the end shows.
        State().currentDiameter = 150;
        // The pass only points to the fixture's census. A test that assigns an empty pass to start
        // a new commit must set this pointer again before it writes.
        pass.census = &census;
        drag = std::make_unique<CDrag>();
        // The drag data holds a pointer back to its owner. The pointer is set by hand, and it is
        // good only as long as the CDrag object lives.
        drag->Data().drag = drag.get();
    }
    void TearDown() override
    {
        // The drag goes first and the base fixture last, in the reverse order of SetUp, so the
        // state this class added is gone before the base takes down what it was built on.
        drag.reset();
        duct::flex::ResetKDuctCommitMemories();
        KDuctDragSetupState().drag = {};
        KDuctTest::TearDown();
    }

    // An attribute template: one part whose items are "ID|value|type", numbered in order.
    static void WriteTemplate(const std::filesystem::path& path, const std::wstring& name,
                              const std::vector<std::wstring>& items)
    {
        // Each item becomes one row. The first item of 直管 gives 直管|直管|S016|MARU|1|1|1|1| and the
        // second gives 直管|直管|S041|MARU|1|1|2|1|. The changing number is the row's place, counted
        // from 1.
        std::wstring text;
        int number = 1;
        for (const std::wstring& item : items)
            text += name + L"|" + name + L"|" + item + L"|1|" + std::to_wstring(number++) +
                    L"|1|\n";
        // The names are Japanese, so the text is stored as code page 932 bytes. The assertion
        // returns from this helper alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }

    // The reference leads to the shared state itself and not to a copy, so a flag set through it
    // stays set for later writes in the same test until it is changed back.
    static duct::flex::KDuctDragState& State() { return KDuctDragSetupState().drag; }

    host::ObjectId Piece(const std::wstring& name = L"RTM-001")
    {
        // The piece runs 1000 along X, which agrees with the length text that Write passes for
        // pieces. Pieces made with the same name are built alike, so one test can compare the
        // records of two of them.
        return builder->Piece(name, {0, 0, 0}, {1000, 0, 0}, std::nullopt);
    }
    host::ObjectId Symbol(const std::wstring& name)
    {
        return builder->Place({.name = name, .at = {1000, 0, 0}});
    }

    void Write(host::ObjectId id, const wchar_t* templateName, bool isPiece, int previewIndex = 0,
               const host::ObjectIdList& routeParts = {})
    {
        // The drag data, palette and pass are shared by the calls in a test. Several calls
        // therefore act as the parts of one commit, and what the writer stores in the pass or
        // census affects the next call, unless the test resets it in between.
        KDuctCommittedPart part;
        part.id = id;
        part.previewIndex = previewIndex;
        part.templateName = templateName;
        part.isPiece = isPiece;
        part.lengthText = isPiece ? L"1000" : L"";
        KDuctCore_WriteCommittedPartRecords(&drag->Data(), routeParts, palette, part, pass);
    }

    static host::StringList Records(host::ObjectId id, const wchar_t* app)
    {
        // The result of the read is dropped. A part without the record shows up as an empty list,
        // which several tests expect, so a caller that needs a record has to check for emptiness
        // itself.
        host::StringList list;
        (void)hostutil::ReadXDataStrings(id, app, list);
        return list;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        return duct::AttrItemValue(Records(id, kxcomn::kAttributeApp), item);
    }
    // The part-name field (the second) of the record's first element.
    static std::wstring NameField(host::ObjectId id)
    {
        // The name is the text between the first and the second bar. For a header such as 2|x|1|
        // the first bar is at 1 and the next at 3, so the part from 2 with length 1 is x. An empty
        // record is handled first, because front() on an empty list is undefined.
        const host::StringList record = Records(id, kxcomn::kAttributeApp);
        if (record.empty())
            return L"<no record>";
        const std::wstring& header = record.front();
        const std::size_t first = header.find(L'|');
        return header.substr(first + 1, header.find(L'|', first + 1) - first - 1);
    }

    KDuctPreviewCensus census;
    KDuctCommitPass pass;
    std::unique_ptr<CDrag> drag;
};

TEST_F(KDuctCommitRecordsTest, APieceWithoutSymbolsTakesThePaletteHeightAndTheFlexibleMark)
{
    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);

    // The census is empty, so the palette height is taken, and without a level change the slope is
    // written as 0.0. The mark $P0K, the type and the material are not in the template's rows; the
    // writer adds them.
    EXPECT_EQ(Attr(piece, L"S401"), L"2500");
    EXPECT_EQ(Attr(piece, L"S402"), L"0.0");
    EXPECT_EQ(Attr(piece, L"$P0K"), L"1");
    EXPECT_EQ(Attr(piece, L"S120"), L"150");
    EXPECT_EQ(Attr(piece, L"S304"), L"1000");
    EXPECT_EQ(Attr(piece, L"STYP"), L"フレキシブルダクト");
    EXPECT_EQ(Attr(piece, L"SZAI"), L"アルミ");
    EXPECT_EQ(Attr(piece, L"S458"), L"アルミ") << "no code in the attribute-ID table: the text";
    EXPECT_EQ(Attr(piece, L"S013"), KxComn_GetCurCeltype());
    EXPECT_EQ(NameField(piece), L"フレキ") << "the use name";

    // In single-line mode the first style pair is the current linetype and weight, and the second
    // is the palette's double-line pair. The last field is 0; the double-line test expects 1
    // there.
    const std::wstring link =
        L"2|丸ダクト|フレキ|SA||0|" + KxComn_GetCurCeltype() + L"|" + KxComn_GetCurLineWeight() +
        L"|HIDDEN|013|0|";
    EXPECT_EQ(Records(piece, kxcomn::kLinkApp), host::StringList{link}) << "single line";
    EXPECT_EQ(Records(piece, duct::kDuctParaRecordApp), host::StringList{L"材質:1"})
        << "the type file's material number";

    const auto& memories = KDuctCommitMemoryState();
    EXPECT_EQ(memories.heldLinkText, link);
    EXPECT_EQ(memories.pieceLinkRecord, link);
    EXPECT_EQ(memories.lastPiece, piece);
    // The piece becomes the riser piece at once, because no riser symbol record has been stored in
    // this pass. Once one is stored, the stricter rules of the later table test apply.
    EXPECT_EQ(memories.riserPiece, piece);
    EXPECT_EQ(memories.riserS120, L"150");
    EXPECT_EQ(memories.shapeMemory, L"MARU");
    EXPECT_EQ(memories.riserPieceParams, host::StringList{L"材質:1"});
}

TEST_F(KDuctCommitRecordsTest, ADoubleLinePieceSwapsTheLineStylesOfItsLink)
{
    // The toggle changes three things in the link: the palette's single-line pair, CONTINUOUS and
    // 025, comes first, the current styles move to the second place, and the last field turns to
    // 1.
    palette.m_lineToggle = true;
    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);
    EXPECT_EQ(Records(piece, kxcomn::kLinkApp),
              host::StringList{L"2|丸ダクト|フレキ|SA||0|CONTINUOUS|025|" +
                               KxComn_GetCurCeltype() + L"|" + KxComn_GetCurLineWeight() +
                               L"|1|"});
}

TEST_F(KDuctCommitRecordsTest, ALevelChangeGivesTheMidHeightAndTheSlopeSign)
{
    struct Case {
        const char* what;
        double base;
        const wchar_t* fl;
        const wchar_t* s401;
        const wchar_t* s402;
    };
    // The height is the middle between base and FL: (3000 + 2500) / 2 = 2750 and (2500 + 2800) / 2
    // = 2650. The sign follows the direction from the base to FL.
    const Case cases[] = {{"down from 3000 to 2500", 3000, L"2500", L"2750", L"-1.0"},
                          {"up from 2500 to 2800", 2500, L"2800", L"2650", L"1.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass stores the slope sign, so each case begins with a new one. Otherwise the
        // falling case could pass its -1 on to the rising case.
        pass = {};
        pass.census = &census;
        State().levelChangeCountdown = 2;
        palette.m_levelChangeBaseValue = c.base;
        palette.m_strFL = c.fl;
        const host::ObjectId piece = Piece();
        Write(piece, kPieceTemplate, true);
        EXPECT_EQ(Attr(piece, L"S401"), c.s401);
        EXPECT_EQ(Attr(piece, L"S402"), c.s402);
        // stoi stops at the decimal point, so the texts -1.0 and 1.0 give the whole numbers -1 and
        // 1 that the pass holds.
        EXPECT_EQ(pass.slopeSign, std::stoi(c.s402));
    }
}

TEST_F(KDuctCommitRecordsTest, ARectangularSymbolAtARiserStartFollowsItsCode)
{
    State().riserSymbolStart = true;
    // The list is stored under kind 1 and the kind then goes back to 0. The symbol is written with
    // preview index 1, so its H1:400 is found only if the writer looks in that preview's list and
    // not in the current one. The check after the loop shows that the kind is put back.
    KDuctCore_SetRouteAttrKind(1);
    duct::flex::CurrentParaList() = {L"H1:400"};
    KDuctCore_SetRouteAttrKind(0);
    struct Case {
        const char* what;
        int referenceSelection;  // 0 top, 1 centre, 2 bottom
        const wchar_t* s401;
    };
    // c 2500, h 200, H1 400
    const Case cases[] = {{"bottom reference keeps P", 2, L"2500"},
                          {"top reference", 0, L"2300"},
                          {"centre reference", 1, L"2400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette.m_heightReference.selection = c.referenceSelection;
        // The flag is set again in each turn because the writer clears it when it commits a
        // hopper. A second hopper without it would not get the hopper rule.
        pass.hopperWithRiser = true;
        const host::ObjectId hopper = Symbol(L"RBHP-001");
        Write(hopper, kSquareFittingTemplate, false, 1);
        EXPECT_EQ(Attr(hopper, L"S401"), c.s401);
        EXPECT_FALSE(pass.hopperWithRiser) << "a hopper uses the flag up";
        EXPECT_EQ(Records(hopper, duct::kDuctParaRecordApp), host::StringList{L"H1:400"});
    }
    EXPECT_EQ(KDuctCore_GetRouteAttrKind(), 0) << "the engine's list kind stays";

    // A round part of the same route goes by the census.
    const host::ObjectId piece = Piece();
    // The riser start is still on and the reference is still the centre from the last case, yet
    // the round piece gets the full 2500. The riser rule is not applied to it.
    Write(piece, kPieceTemplate, true);
    EXPECT_EQ(Attr(piece, L"S401"), L"2500");
}

TEST_F(KDuctCommitRecordsTest, ASymbolTakesTheUseTableTheDetailFactorAndTheNextPiecesShape)
{
    const host::ObjectId elbow = Symbol(L"RBL-001");
    // The previews stand in for the route order: index 0 is the elbow and index 1 a piece, whose
    // text is RT and a space followed by its template path. The elbow is written with index 0, so
    // the search for its shape begins behind it and finds the square piece.
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"LXX elbow"), 1);
    const std::wstring pieceText = std::wstring(L"RT ") + kSquarePieceTemplate;
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}), pieceText.c_str()), 1);
    KDuctCore_SetRouteAttrKind(0);
    duct::flex::CurrentParaList() = {L"D1:200", L"D2:150"};
    Write(elbow, kFittingTemplate, false, 0);

    EXPECT_EQ(Attr(elbow, L"$P01"), L"1") << "the default detail factor";
    EXPECT_EQ(Attr(elbow, L"S458"), L"アルミ") << "no code in the attribute-ID table: the text";
    EXPECT_EQ(Attr(elbow, L"$P0K"), L"1");
    EXPECT_EQ(Attr(elbow, L"S303"), L"SA");
    EXPECT_EQ(Attr(elbow, L"S501"), L"") << "\"-\" in the use table";
    EXPECT_EQ(Attr(elbow, L"S041"), L"KAKU") << "from the next piece's template";
    EXPECT_EQ(KDuctCommitMemoryState().shapeMemory, L"KAKU");
    // The expected name is that of the folder holding the template; the name field in the
    // template's rows is 継手. The use name フレキ, which a piece gets, does not appear.
    EXPECT_EQ(NameField(elbow), L"試験") << "a symbol keeps its template's part name";
    EXPECT_EQ(Records(elbow, duct::kDuctParaRecordApp),
              (host::StringList{L"D1:200", L"D2:150"}));
    EXPECT_TRUE(KDuctCommitMemoryState().riserPiece.IsNull()) << "a symbol is no riser piece";
}

TEST_F(KDuctCommitRecordsTest, APartMadeWhileJoiningTakesTheLocatedPartsTypeAndMaterial)
{
    // The located part differs from the palette in both type and material, so the expected texts
    // can come only from it. Its material has a code in the attribute-ID table, which gives GI01
    // in S458, while アルミ had none and stayed as text.
    const host::ObjectId located = builder->Piece(L"RTM-009", {0, 0, 0}, {0, 1000, 0},
                                                  std::nullopt,
                                                  {{L"STYP", L"一般"}, {L"SZAI", L"亜鉛鉄板"}});
    State().locatedTarget = located;
    State().joinFlag = true;
    const host::ObjectId piece = Piece();
    const host::ObjectId elbow = Symbol(L"RBL-001");
    Write(piece, kPieceTemplate, true);
    Write(elbow, kFittingTemplate, false);
    for (const host::ObjectId id : {piece, elbow}) {
        EXPECT_EQ(Attr(id, L"STYP"), L"一般");
        EXPECT_EQ(Attr(id, L"SZAI"), L"亜鉛鉄板");
        EXPECT_EQ(Attr(id, L"S458"), L"GI01") << "the attribute-ID table's code";
    }
    State().joinFlag = false;  // the join is over: the palette's again
    // The join target is kept in the pass, as the next test shows. A part outside the join
    // therefore needs a new pass as well as the cleared flag.
    pass = {};
    pass.census = &census;
    const host::ObjectId next = Piece();
    Write(next, kPieceTemplate, true);
    EXPECT_EQ(Attr(next, L"STYP"), L"フレキシブルダクト");
}

TEST_F(KDuctCommitRecordsTest, TheJointOfAJoinTakesTheTypeOfTheTargetItAppended)
{
    // The join appends its target to the route part list and clears the located target before
    // it commits the joint.
    const host::ObjectId earlier = Piece();
    const host::ObjectId target = builder->Piece(L"RTM-009", {0, 0, 0}, {0, 1000, 0},
                                                 std::nullopt,
                                                 {{L"STYP", L"一般"}, {L"SZAI", L"亜鉛鉄板"}});
    State().locatedTarget = {};
    State().joinFlag = true;
    // The target stands last, with another piece before it, so taking the first part of the route
    // would give the wrong type. The located target is empty, which leaves the route list as the
    // source.
    host::ObjectIdList route{earlier, target};
    const host::ObjectId elbow = Symbol(L"RBL-001");
    Write(elbow, kFittingTemplate, false, 0, route);
    route.push_back(elbow);
    const host::ObjectId piece = Piece();
    // The last route part is now the elbow, not the target. The piece still belongs to the join
    // because the pass kept the target found for the elbow, and the check of joinTarget below
    // shows that it was not replaced by the elbow.
    Write(piece, kPieceTemplate, true, 0, route);
    for (const host::ObjectId id : {elbow, piece}) {
        EXPECT_EQ(Attr(id, L"STYP"), L"一般");
        EXPECT_EQ(Attr(id, L"SZAI"), L"亜鉛鉄板");
    }
    EXPECT_EQ(pass.joinTarget, target);
}

TEST_F(KDuctCommitRecordsTest, APartWithoutTemplateKeepsOnlyItsLinkAndParameterRecords)
{
    const host::ObjectId piece = Piece();
    // The record is read before the write, so the test can show that it is unchanged. The same
    // list serves for the second piece, which is built in the same way.
    const host::StringList attrs = Records(piece, kxcomn::kAttributeApp);
    Write(piece, L"", true);
    EXPECT_EQ(Records(piece, kxcomn::kAttributeApp), attrs) << "the record is left as it was";
    EXPECT_EQ(Records(piece, kxcomn::kLinkApp).size(), 1u);
    EXPECT_EQ(Records(piece, duct::kDuctParaRecordApp), host::StringList{L"材質:1"});

    const host::ObjectId missing = Piece();
    Write(missing, L"C:\\kx\\Parts\\経路\\試験\\無い.csv", true);
    EXPECT_EQ(Records(missing, kxcomn::kAttributeApp), attrs) << "an unreadable template";
    // The link and parameter records alone do not make a part the last piece. That memory is
    // filled only when an attribute record was written.
    EXPECT_TRUE(KDuctCommitMemoryState().lastPiece.IsNull()) << "no record, no last piece";

    const host::ObjectId symbol = Symbol(L"RBL-001");
    Write(symbol, L"", false);
    EXPECT_TRUE(Records(symbol, duct::kDuctParaRecordApp).empty())
        << "a symbol without a list gets no material item";
}

TEST_F(KDuctCommitRecordsTest, APendingRbvKeepsTheLinkTextOfThePartBefore)
{
    palette.m_strUseCode = L"EA";
    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);
    const host::StringList before = Records(piece, kxcomn::kLinkApp);

    census.rbvPending = true;
    // The use code is changed between the two writes. The valve's link still equals the piece's
    // with EA, which shows that the held text is copied and not built again from the palette.
    palette.m_strUseCode = L"SA";  // a change the held text does not see
    const host::ObjectId valve = Symbol(L"RBV-001");
    Write(valve, kFittingTemplate, false);
    EXPECT_EQ(Records(valve, kxcomn::kLinkApp), before);

    // Emptying the memories also drops the held text, so the second valve's link is built from the
    // palette: the use code is now SA, and the sixth field is 1 where a normal link has 0.
    duct::flex::ResetKDuctCommitMemories();  // nothing held: the marked form
    const host::ObjectId second = Symbol(L"RBV-002");
    Write(second, kFittingTemplate, false);
    const host::StringList link = Records(second, kxcomn::kLinkApp);
    ASSERT_EQ(link.size(), 1u);
    EXPECT_TRUE(link.front().starts_with(L"2|丸ダクト|フレキ|SA||1|")) << link.front();
}

TEST_F(KDuctCommitRecordsTest, ARiserCommitRemembersItsEndsAndItsFirstTwoRiserSymbols)
{
    pass.initialOtherRisers = 2;
    EXPECT_TRUE(KDuctCore_IsRiserCommit(pass));
    const host::ObjectId equipment = Symbol(L"KK-001");
    const host::ObjectId piece = Piece();
    const host::ObjectId first = Symbol(L"RBS-001");
    const host::ObjectId second = Symbol(L"RBSL-002");
    const host::ObjectId third = Symbol(L"RBS-003");
    census.otherRisers = 2;
    State().previousHeight = 2300;
    // The equipment has no template and gets no attribute record, but it still counts as a riser
    // end. It comes first and so becomes the start.
    Write(equipment, L"", false);
    Write(piece, kPieceTemplate, true);
    Write(first, kFittingTemplate, false);
    Write(second, kFittingTemplate, false);
    Write(third, kFittingTemplate, false);

    const auto& memories = KDuctCommitMemoryState();
    EXPECT_EQ(memories.startRiserPart, equipment);
    EXPECT_EQ(memories.endRiserPart, first);
    // The four are the equipment and the three riser symbols; the piece between them is not
    // counted. The count goes on after the start and end are set, but the third and fourth do not
    // replace them.
    EXPECT_EQ(memories.riserEndsSeen, 4);
    EXPECT_EQ(memories.riserPiece, piece);
    EXPECT_EQ(memories.firstRiserSymbolS401, L"2300") << "the riser value of the previous height";
    EXPECT_EQ(duct::AttrItemValue(memories.secondRiserSymbolRecord, L"S120"), L"150");
    EXPECT_EQ(pass.riserSymbolRecords, 2) << "the third is not stored";
    EXPECT_EQ(census.otherRisers, 2) << "the writer leaves the census's riser count";

    // The end equipment flag keeps the second riser part out.
    duct::flex::ResetKDuctCommitMemories();
    // With the flag set, the first symbol becomes the start and the second is not taken as the
    // end. The memories reference from above still works here, since the reset empties the state
    // in place.
    State().endRiser = true;
    Write(first, kFittingTemplate, false);
    Write(second, kFittingTemplate, false);
    EXPECT_EQ(memories.startRiserPart, first);
    EXPECT_TRUE(memories.endRiserPart.IsNull());
}

TEST_F(KDuctCommitRecordsTest, ThePieceAfterARiserSymbolIsRememberedByTheRiserRules)
{
    struct Case {
        const char* what;
        bool riserPreview;
        bool upDown;  // an RBSTU or RBSTD preview in the census
        int initialRisers;
        int riserFlag;
        bool becomesRiserPiece;
        bool recordStored;
        bool s120Stored;
    };
    // The rows separate three rules. A riser preview makes the piece the riser piece and stores
    // its record. RBSTU or RBSTD in a riser commit makes it the riser piece and stores S120. One
    // riser with the flag stores the record alone. The first row combines the first two rules.
    const Case cases[] = {
        {"riser preview, riser commit with RBSTU/D", true, true, 2, 0, true, true, true},
        {"riser preview, no RBSTU/D", true, false, 2, 0, true, true, false},
        {"RBSTU/D in a riser commit", false, true, 2, 0, true, false, true},
        {"RBSTU/D outside a riser commit", false, true, 0, 0, false, false, false},
        {"one riser with the riser flag", false, false, 1, 1, false, true, false},
        {"one riser without the flag", false, false, 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::flex::ResetKDuctCommitMemories();
        auto& memories = KDuctCommitMemoryState();
        // The text old marks a size that was not touched, so the last check can tell a kept value
        // from one written anew as 150.
        memories.riserS120 = L"old";
        pass = {};
        pass.census = &census;
        // Without a stored riser symbol record the piece would become the riser piece in any case,
        // as in the first record test, and the table would not reach these rules.
        pass.riserSymbolRecords = 1;  // an "RBS" symbol record of this commit is stored
        pass.initialOtherRisers = c.initialRisers;
        census.rbstUpDownPresent = c.upDown;
        State().riserPreview = c.riserPreview;
        State().riserFlag = c.riserFlag;
        const host::ObjectId piece = Piece();
        Write(piece, kPieceTemplate, true);
        EXPECT_EQ(memories.lastPiece, piece) << "always the last piece";
        EXPECT_EQ(memories.riserPiece == piece, c.becomesRiserPiece);
        EXPECT_EQ(!memories.riserPieceRecord.empty(), c.recordStored);
        EXPECT_EQ(memories.riserS120, c.s120Stored ? L"150" : L"old");
    }
}

TEST_F(KDuctCommitRecordsTest, ASymbolBeforeAnUnshapedPieceEmptiesTheShapeMemory)
{
    const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
    // This template has no S041, so the next piece gives no shape at all. The square piece behind
    // it is there to show that the search does not go on past the first piece to find one.
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "無形直管.csv", L"無形直管", {L"S401|0|6"}));
    host::ClearFileCache();
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}),
                           L"RT C:\\kx\\Parts\\経路\\試験\\無形直管.csv"),
              1);
    const std::wstring squareText = std::wstring(L"RT ") + kSquarePieceTemplate;
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}), squareText.c_str()), 1);
    // The memory starts with a shape so that the test can see it emptied. The index -1 in the
    // write below puts the elbow before preview 0, so the unshaped piece is the first one behind
    // it.
    KDuctCommitMemoryState().shapeMemory = L"MARU";
    const host::ObjectId elbow = Symbol(L"RBL-001");
    Write(elbow, kFittingTemplate, false, -1);
    EXPECT_EQ(KDuctCommitMemoryState().shapeMemory, L"") << "the first piece after it decides";
    EXPECT_EQ(Attr(elbow, L"S041"), L"") << "an empty shape is not written";

    std::wstring shape;
    EXPECT_EQ(KDuctCore_GetNextPieceTemplateValue(shape, &drag->Data(), 0, L"S041"), 0);
    EXPECT_EQ(shape, L"KAKU") << "after index 0 the square piece is next";
}

TEST_F(KDuctCommitRecordsTest, Forty5DegreeElbowsAreUsedUpOneByOne)
{
    // The writer takes one elbow off the census for each one it commits, so 2 becomes 1. This
    // differs from the count of other risers, which the riser test expects to stay at 2.
    census.elbows45 = 2;
    const host::ObjectId elbow = Symbol(L"RB45L-001");
    Write(elbow, kFittingTemplate, false);
    EXPECT_EQ(census.elbows45, 1);
    EXPECT_EQ(Attr(elbow, L"S401"), L"2500") << "P, no level change";
}

TEST_F(KDuctCommitRecordsTest, EquipmentRememberedByTheCommitBecomesARiserEnd)
{
    const host::ObjectId equipment = Symbol(L"KK-001");
    palette.m_lineToggle = true;
    KDuctCommitMemoryState().heldLinkText = L"old";
    // Remembering the equipment fills the start of the riser, drops the held link text and copies
    // the line toggle. The symbol written next therefore finds the start taken and becomes the
    // end.
    KDuctCore_RememberRouteEquipment(equipment, false, palette);
    const auto& memories = KDuctCommitMemoryState();
    EXPECT_EQ(memories.startRiserPart, equipment);
    EXPECT_TRUE(memories.heldLinkText.empty());
    EXPECT_TRUE(memories.doubleLine);

    // One other riser is enough here because the riser flag is 1 as well. The symbol is then
    // stored as a riser end.
    pass.initialOtherRisers = 1;
    State().riserFlag = 1;
    const host::ObjectId riser = Symbol(L"RBS-001");
    Write(riser, kFittingTemplate, false);
    EXPECT_EQ(memories.endRiserPart, riser) << "the first riser symbol is the second end";
}

TEST_F(KDuctCommitRecordsTest, RiserSizesAreCompletedFromTheListThenThePalette)
{
    auto& memories = KDuctCommitMemoryState();
    memories.riserS120 = L"";
    memories.riserS121 = L"500";
    memories.riserS122 = L"";
    // D1 fills the empty S120 with 250. W1 offers 600 for S121, but the 500 already there wins.
    // Nothing in the list serves S122, so it falls back to the palette's 200.
    memories.riserPieceParams = {L"D1:250", L"W1:600"};
    pass.initialOtherRisers = 2;
    KDuctCore_CompleteRiserSizes(pass, palette);
    EXPECT_EQ(memories.riserS120, L"250");
    EXPECT_EQ(memories.riserS121, L"500") << "a text already there stays";
    EXPECT_EQ(memories.riserS122, L"200") << "no W2: item: the palette's H";

    // In this mode the sizes are replaced and not just completed: the 250 and 500 from the first
    // call give way to the palette's 150 and 300.
    pass.initialOtherRisers = 1;
    State().riserFlag = 1;
    KDuctCore_CompleteRiserSizes(pass, palette);
    EXPECT_EQ(memories.riserS120, L"150") << "one riser with the flag: the palette's";
    EXPECT_EQ(memories.riserS121, L"300");

    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);
    // The value 999 occurs nowhere else, so the 150 afterwards must have been read back from the
    // record of the last piece.
    memories.riserS120 = L"999";
    KDuctCore_ResetRiserSizesFromLastPiece();
    EXPECT_EQ(memories.riserS120, L"150");
}

TEST_F(KDuctCommitRecordsTest, APieceAfterEquipmentRecordsTheHeightDifference)
{
    struct Case {
        const char* what;
        const wchar_t* equipmentHeight;
        const wchar_t* s390;
    };
    // The difference is stored without a sign: 2500 - 2300 gives 200, and 2500 - 2650 gives 150
    // and not -150. For equal heights nothing is written, and the 0 comes from the template.
    const Case cases[] = {{"equipment 200 below", L"2300", L"200"},
                          {"equipment 150 above", L"2650", L"150"},
                          {"equal heights leave the template's value", L"2500", L"0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId equipment = builder->PartAt(L"KK-001", {-500, 0, 0}, {{0, 0, 0}},
                                                         std::nullopt,
                                                         {{L"S401", c.equipmentHeight}});
        const host::ObjectId piece = Piece();
        Write(piece, kPieceTemplate, true, 0, {equipment});
        EXPECT_EQ(Attr(piece, L"S401"), L"2500");
        EXPECT_EQ(Attr(piece, L"S390"), c.s390);
    }
    // A symbol after equipment gets no difference.
    const host::ObjectId equipment =
        builder->PartAt(L"KK-001", {-500, 0, 0}, {{0, 0, 0}}, std::nullopt, {{L"S401", L"2300"}});
    const host::ObjectId elbow = Symbol(L"RBL-001");
    // The symbol is written with the piece's template on purpose. That template has an S390 row,
    // so the 0 shows that the difference was held back for a symbol and not that the item was
    // missing.
    Write(elbow, kPieceTemplate, false, 0, {equipment});
    EXPECT_EQ(Attr(elbow, L"S390"), L"0");
}

TEST_F(KDuctCommitRecordsTest, TheRiserConnectionIsMadeFromTheRememberedRecords)
{
    const host::ObjectId start =
        builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, std::nullopt, {{L"S401", L"2500"}});
    const host::ObjectId end =
        builder->PartAt(L"KK-002", {0, 0, 0}, {{0, 0, 0}}, std::nullopt, {{L"S401", L"3100"}});
    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);
    auto& memories = KDuctCommitMemoryState();
    // The size is changed from the piece's own 150 to 175, so the check below can tell the
    // remembered size from the one in the piece's record.
    memories.riserS120 = L"175";
    const host::ObjectId group = builder->Group(L"*", {start, piece});
    host::ObjectId symbol;
    // The new symbol begins at the start part's 2500, and its length is the difference of the two
    // S401 heights, 3100 - 2500 = 600. Its link is the one remembered from the piece, which must
    // therefore be written first.
    ASSERT_EQ(KDuctCore_MakeRiserConnection(symbol, group, start, end), 0);
    ASSERT_FALSE(symbol.IsNull());
    EXPECT_EQ(Attr(symbol, L"S120"), L"175") << "the remembered size";
    EXPECT_EQ(Attr(symbol, L"S401"), L"2500") << "from the start part up";
    EXPECT_EQ(Attr(symbol, L"S304"), L"600");
    EXPECT_EQ(Records(symbol, kxcomn::kLinkApp), Records(piece, kxcomn::kLinkApp));
    // The flexible stand with its own list, at the start part, in the route group.
    const host::StringList para = Records(symbol, L"KX_DUCTPARA");
    ASSERT_FALSE(para.empty());
    EXPECT_EQ(para.front(), L"丸立ﾀﾞｸﾄ");
    EXPECT_NE(std::find(para.begin(), para.end(), L"複線PG:立ﾀﾞｸﾄ"), para.end());
    EXPECT_EQ(DuctCore_GetPartKindDetail(symbol), 5);
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    EXPECT_NE(std::find(members.begin(), members.end(), symbol), members.end());
}

TEST_F(KDuctCommitRecordsTest, TheProcessResetForgetsTheRouteMemories)
{
    const host::ObjectId piece = Piece();
    Write(piece, kPieceTemplate, true);
    ASSERT_EQ(KDuctCommitMemoryState().lastPiece, piece);
    // The memories are filled first and the fill is checked, so that the empty values after the
    // reset prove something.
    ResetProcessState();
    const auto& memories = KDuctCommitMemoryState();
    EXPECT_TRUE(memories.lastPiece.IsNull());
    EXPECT_TRUE(memories.heldLinkText.empty());
    EXPECT_TRUE(memories.riserPieceRecord.empty());
}

// ---- The route core's record-side services ----

TEST_F(KDuctCommitRecordsTest, RecordSideServices)
{
    // The stale text shows that the output is really written. On failure the function returns -1
    // and also empties the output, so a caller never goes on with an old value.
    std::wstring value = L"stale";
    EXPECT_EQ(KDuctCore_ReadRoutePartsTable(L"丸ダクト", L"フレキ", L"S016", value), 0);
    EXPECT_EQ(value, L"MARU");
    EXPECT_EQ(KDuctCore_ReadRoutePartsTable(L"丸ダクト", L"フレキ", L"S501", value), -1);
    EXPECT_EQ(value, L"");
    value = L"stale";
    EXPECT_EQ(KDuctCore_ReadRoutePartsTable(L"丸ダクト", L"..", L"S016", value), -1);
    EXPECT_EQ(value, L"") << "no path out of the library";

    // The list is put at index 2 while the current kind is 4. The lookup must use the index it is
    // given and then leave the kind at 4. The same list gives 0 for an elbow, so the part's own
    // name decides whether REVE is read.
    duct::flex::KDuctEngine().paraLists[2] = {L"丸ﾎｯﾊﾟｰ", L"REVE:1"};
    KDuctCore_SetRouteAttrKind(4);
    EXPECT_EQ(KDuctCore_GetReveValue(Symbol(L"RBH-001"), 2), 1);
    EXPECT_EQ(KDuctCore_GetReveValue(Symbol(L"RBL-001"), 2), 0) << "an elbow has no REVE";
    EXPECT_EQ(KDuctCore_GetRouteAttrKind(), 4) << "the engine's list kind stays";

    // RBST and RBSL count as riser tees but plain RBS does not, although the names begin alike. A
    // test on the common start RBS alone would take in too much.
    EXPECT_TRUE(KDuctCore_IsRiserTee(Symbol(L"RBST-001")));
    EXPECT_TRUE(KDuctCore_IsRiserTee(Symbol(L"RBSL-001")));
    EXPECT_FALSE(KDuctCore_IsRiserTee(Symbol(L"RBS-001")));
    EXPECT_FALSE(KDuctCore_IsRiserTee(Piece()));

    host::StringList record{L"2|x|1|", L"S120|0|6|1|1|1|"};
    State().currentDiameter = 150;
    // The diameters are compared as numbers: 150 equals 150.0, so the palette's text is kept with
    // its decimal. Once the current diameter is 200 they differ, and the current number is written
    // instead.
    palette.m_strSizeD = L"150.0";
    EXPECT_EQ(KDuctCore_SetCurrentDiameterAttr(palette, record), 0);
    EXPECT_EQ(duct::AttrItemValue(record, L"S120"), L"150.0") << "equal: the palette's text";
    State().currentDiameter = 200;
    (void)KDuctCore_SetCurrentDiameterAttr(palette, record);
    EXPECT_EQ(duct::AttrItemValue(record, L"S120"), L"200");

    std::wstring shape = L"stale";
    EXPECT_EQ(KDuctCore_GetNextPieceTemplateValue(shape, &drag->Data(), 0, L"S041"), -1)
        << "no previews";
    EXPECT_EQ(shape, L"");
    // A null drag data pointer is accepted and gives the same -1 as a drag without previews.
    EXPECT_EQ(KDuctCore_GetNextPieceTemplateValue(shape, nullptr, 0, L"S041"), -1);

    // The output starts as a valid part, so the check shows that a failed call also clears it. A
    // caller can't mistake the old part for a new connection.
    host::ObjectId out = Piece();
    EXPECT_EQ(KDuctCore_MakeRiserConnection(out, {}, {}, {}), -1);
    EXPECT_TRUE(out.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
