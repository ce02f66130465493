// The add-in interface's duct routes as an add-in calls them through the probe: straight pieces
// with their records, the rebuilt fitting block shared between equal calls, the connection
// length of a generated elbow; the standard line weight; and the duct engine's palette values,
// which every call leaves as it found them.
#include "tarvo/addin/duct_route_create.h"

#include "duct_create_fixture.h"
#include "tarvo/addin/duct_fitting_create.h"
#include "tarvo/addin/duct_part_folders.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/data_warnings.h"

#include "host/db/entities/block_reference.h"
#include "host/ui/transcript.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <tuple>

namespace tarvo::testing {
namespace {

// Reads in binary mode so that the "\r\n" row ends survive, which the row edits below search for.
// A file that can't be opened gives an empty string, not an error.
std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using host::ObjectId;
using host::Point3d;

using MakeDuctAttProbe = int(const wchar_t*, int, int, Point3d, Point3d, double, const wchar_t*,
                             const wchar_t*, const wchar_t*, const wchar_t*, int*, ObjectId*);
using MakeDuctProbe = int(ObjectId, Point3d, int*, ObjectId*);
using ConnectLengthProbe = int(const wchar_t*, int, const double*, double*);
using MakeDuctPartsProbe = int(const wchar_t*, const wchar_t*, const wchar_t*, Point3d, double,
                               const std::vector<double>*, const wchar_t*, int*, ObjectId*);

// Adds nothing to the shared fixture; it gives these cases a suite name of their own.
class DuctRouteCreateTest : public DuctCreateTest {};

// Each case draws one piece through the probe and reads back what was stored on it. Attributes are
// compared as text, so a number must also be written without trailing decimals.
TEST_F(DuctRouteCreateTest, PiecesCarryTheirRunHeightLengthAndSlope)
{
    ASSERT_TRUE(Load());
    auto* make = Probe<MakeDuctAttProbe>("probe_make_duct_att");
    ASSERT_NE(make, nullptr);
    struct Case {
        const char* what;
        int rectangular;
        Point3d start, end;
        const wchar_t* height;
        std::size_t paraItems;
        const wchar_t* s401;
        const wchar_t* s304;
        const wchar_t* s402;
    };
    // Worked values: the riser starts at 100 and climbs 3000 - 100 = 2900, and its 0.0005 shift in
    // X still counts as vertical. The level piece has its axis at 2500 and a height of 400, so its
    // bottom is at 2500 - 400 / 2 = 2300. The round piece runs from 0 to 100, so its middle is at
    // 50 and its slope is 100 / 1000 = 0.1; its length is the 1000 seen in plan, not the longer
    // distance along the slope.
    const Case cases[] = {
        {"a riser is a stand duct as long as its rise",
         1,
         {0, 0, 100},
         {0.0005, 0, 3000},
         L"400",
         15,
         L"100",
         L"2900",
         L"0"},
        {"a level rectangular piece is measured at its bottom",
         1,
         {0, 0, 2500},
         {2000, 0, 2500},
         L"400",
         1,
         L"2300",
         L"2000",
         L"0"},
        {"a sloped round piece has its slope and its middle height",
         0,
         {0, 0, 0},
         {1000, 0, 100},
         L"0",
         1,
         L"50",
         L"1000",
         L"0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No expected result is -9, so the 0 checked below must have been written by the call.
        int result = -9;
        ObjectId piece;
        ASSERT_EQ(make(L"1", c.rectangular, 1, c.start, c.end, 0.0, L"600", c.height, L"300", L"0",
                       &result, &piece),
                  1);
        EXPECT_EQ(result, 0);
        ASSERT_FALSE(piece.IsNull());
        EXPECT_EQ(Attr(piece, L"S401"), c.s401);
        EXPECT_EQ(Attr(piece, L"S304"), c.s304);
        EXPECT_EQ(Attr(piece, L"S402"), c.s402);
        EXPECT_EQ(Record(piece, L"KX_DUCTPARA").size(), c.paraItems);
        const host::StringList link = Record(piece, L"KX_LINK");
        // Stops the test before link[0] is read from an empty list.
        ASSERT_EQ(link.size(), 1u);
        // rfind with position 0 tests only whether the text begins with the prefix; the fields
        // after it are not compared here.
        EXPECT_EQ(
            link[0].rfind(c.rectangular ? L"2|角ダクト|給気ダクト|亜鉛鉄板||0|CONTINUOUS|35|"
                                        : L"2|丸ダクト|給気ダクト|スパイラル||0|CONTINUOUS|35|",
                          0),
            0u)
            << host::ToUtf8(link[0]);
        // No route-layer table knows the route: the piece keeps the colour of its layer.
        EXPECT_EQ(ColourOf(piece), tarvo::addin::kColourByLayer);
    }
}

// A route's product or attribute table missing, empty or cut would give the piece a link record
// of empty or shifted fields, or no attributes, without a word: the piece is still made, and the
// table is named once on the command line.
TEST_F(DuctRouteCreateTest, ADamagedRouteTableIsNamedAndThePieceStillMade)
{
    // The cases damage the installation's own copies of the tables after the plug-in is loaded, so
    // each round must first put back what the one before it changed.
    ASSERT_TRUE(Load());
    auto* make = Probe<MakeDuctAttProbe>("probe_make_duct_att");
    ASSERT_NE(make, nullptr);
    const fs::path folder = Installation() / fs::u8path("Parts/経路/ダクト/角ダクト/給気ダクト/"
                                                         "亜鉛鉄板/低速(アングル)");
    const fs::path product = folder / fs::u8path("低速(アングル).pro");
    const fs::path attributes = folder / fs::u8path("低速(アングル).csv");
    // Both tables are kept in memory before the first case touches them; every round restores the
    // files from these copies.
    const std::string sound = FileBytes(product), table = FileBytes(attributes);
    // The profile with each of its rows changed as a damaged copy changes them.
    const auto eachRow = [&](const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text. This matters where the replacement contains
        // the searched text: "|x|x|\r\n" ends in "|\r\n", so resuming at the same place would find
        // it again and never end.
        std::string text = sound;
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    // The optional text keeps an empty file apart from a removed one: "" is a value and is written
    // as a file of no bytes, while nullopt deletes the file. With a null file the text is not
    // looked at.
    struct Case {
        const char* what;
        const fs::path* file;             // null: both tables as in the sample
        std::optional<std::string> text;  // none: the file removed
        const wchar_t* said;              // null: nothing said of the route's tables
        bool linked;                      // the link record holds the product's fields
    };
    // Only damage to the profile can spoil the link record, so the case without an attribute table
    // still expects a whole one. In the cut profile the third row ends within its first field,
    // hence the ":3:" and the "1 of the 3" in the message. The two reshaped profiles must pass in
    // silence.
    const Case cases[] = {
        {"sound tables", nullptr, std::nullopt, nullptr, true},
        {"no profile", &product, std::nullopt, L"低速(アングル).pro: not found", false},
        {"an empty profile", &product, "", L"低速(アングル).pro: no product row", false},
        {"a profile cut in its product row", &product,
         "\x90\xbb\x95\x69\x83\x74\x83\x40\x83\x43\x83\x8b\r\nx|y|z|w|\r\n\x88\x9f",
         L"低速(アングル).pro:3: the product row holds 1 of the 3 fields", false},
        // Read by field, not laid end to end: the product row's fields stay in their places.
        {"a profile with a field taken off each row", &product, eachRow("|\r\n", "\r\n"), nullptr,
         true},
        {"a profile with fields added to each row", &product, eachRow("|\r\n", "|x|x|\r\n"),
         nullptr, true},
        {"no attribute table", &attributes, std::nullopt,
         L"低速(アングル).csv: not found; the part takes no attributes from it", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Warnings, transcript and both files are reset before the case's own damage is done, so
        // that a message found below belongs to this round. The restore has to come before the
        // removal or overwrite, or it would undo it.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        WriteBytes(product, sound);
        WriteBytes(attributes, table);
        if (c.file != nullptr && !c.text)
            fs::remove(*c.file);
        else if (c.file != nullptr)
            WriteBytes(*c.file, *c.text);
        int result = -9;
        ObjectId piece;
        ASSERT_EQ(make(L"1", 1, 1, {0, 0, 2500}, {2000, 0, 2500}, 0.0, L"600", L"400", L"300",
                       L"0", &result, &piece),
                  1);
        ASSERT_FALSE(piece.IsNull());
        const host::StringList link = Record(piece, L"KX_LINK");
        ASSERT_EQ(link.size(), 1u);
        // Compares two booleans, so a damaged profile must fail to give the prefix just as a sound
        // one must give it.
        EXPECT_EQ(link[0].rfind(L"2|角ダクト|給気ダクト|亜鉛鉄板||0|CONTINUOUS|35|", 0) == 0,
                  c.linked)
            << host::ToUtf8(link[0]);
        const std::wstring lines = host::Transcript::Get().Text();
        // The silent cases search for the name the two tables share, without its extension, so a
        // message about either one fails them. Lines about other things are allowed.
        if (c.said == nullptr)
            EXPECT_EQ(lines.find(L"低速(アングル)"), std::wstring::npos) << host::ToUtf8(lines);
        else
            EXPECT_NE(lines.find(c.said), std::wstring::npos) << host::ToUtf8(lines);
    }
}

// Compares the whole list, so the order of the items and their number formats count as well:
// angles and scales carry six decimals, while W1, H1 and D1 repeat the size texts of the call,
// 600, 400 and 0.
TEST_F(DuctRouteCreateTest, ARiserHasTheFifteenStandDuctItems)
{
    ASSERT_TRUE(Load());
    auto* make = Probe<MakeDuctAttProbe>("probe_make_duct_att");
    ASSERT_NE(make, nullptr);
    int result = -9;
    ObjectId riser;
    ASSERT_EQ(make(L"1", 1, 1, {0, 0, 100}, {0.0005, 0, 3000}, 0.0, L"600", L"400", L"0", L"0",
                   &result, &riser),
              1);
    ASSERT_FALSE(riser.IsNull());
    EXPECT_EQ(PartNameOf(riser).rfind(L"RBS", 0), 0u) << host::ToUtf8(PartNameOf(riser));
    const host::StringList expected = {
        L"角立ﾀﾞｸﾄ",
        L"単独配置:0",
        L"単線PG:StandDuct",
        L"単線角度:0.000000",
        L"単線倍率:1.000000",
        L"直付二又:直付",
        L"ARM1:180.000000",
        L"ARML:0.000000",
        L"複線PG:立ﾀﾞｸﾄ",
        L"材質:0",
        L"複線角度:0.000000",
        L"複線倍率:1.000000",
        L"W1:600",
        L"H1:400",
        L"D1:0",
    };
    EXPECT_EQ(Record(riser, L"KX_DUCTPARA"), expected);
}

// Needs no drawing or plug-in, hence no fixture. A width between two weights goes up to the next,
// 26 to 30 and 54 to 60; a weight itself stays, 25 or 211. Beyond 211 there is no higher weight
// and the result is 0, as for 212.
TEST(DuctStandardLineWeight, IsTheFirstStandardWeightNotBelowTheWidth)
{
    const std::pair<int, int> cases[] = {{25, 25}, {26, 30}, {212, 0}, {211, 211},
                                         {0, 0},   {1, 5},   {54, 60}};
    for (const auto& [width, weight] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(tarvo::addin::StandardLineWeight(width), weight);
    }
}

// An elbow is made first because the rebuild takes an existing part as its source. The two
// rebuilds differ only in their point, so the point must play no part in choosing the block.
TEST_F(DuctRouteCreateTest, TwoEqualRebuildsShareOneBlockDefinition)
{
    ASSERT_TRUE(Load());
    auto* parts = Probe<MakeDuctPartsProbe>("probe_make_duct_parts");
    auto* rebuild = Probe<MakeDuctProbe>("probe_make_duct");
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(rebuild, nullptr);
    const std::vector<double> sizes = {300, 300, 100, 100, 0, 300, 90};
    int result = -9;
    ObjectId elbow;
    ASSERT_EQ(parts(L"LJD420_90", L"1", L"1", {0, 0, 2500}, 0.0, &sizes, L"0", &result, &elbow), 1);
    ASSERT_EQ(result, 0);
    ASSERT_FALSE(elbow.IsNull());

    ObjectId first, second;
    ASSERT_EQ(rebuild(elbow, {1000, 0, 0}, &result, &first), 1);
    EXPECT_EQ(result, 0);
    // Counted after the first rebuild, which may add a definition; only the second must add none.
    const std::size_t blocksAfterFirst = Sets().blocks.size();
    ASSERT_EQ(rebuild(elbow, {2000, 0, 0}, &result, &second), 1);
    EXPECT_EQ(result, 0);
    ASSERT_FALSE(first.IsNull());
    EXPECT_EQ(first, second);
    EXPECT_EQ(Sets().blocks.size(), blocksAfterFirst);
    // The returned id opens as a block record, so what the two calls share is the definition
    // itself. Its name begins with the program's code and an underscore.
    auto block = m_db->OpenForRead<host::BlockRecord>(first);
    ASSERT_TRUE(block);
    EXPECT_EQ(std::wstring(block->Name()).rfind(L"LJD420_", 0), 0u)
        << host::ToUtf8(std::wstring(block->Name()));

    // A part without a parameter list gives no reference.
    ObjectId none;
    // The probe returns 1 here too: its return value does not tell whether a part was made. The
    // refusal shows in result, which is 1 instead of 0, and in the id, which stays null.
    ASSERT_EQ(rebuild(ObjectId(), {0, 0, 0}, &result, &none), 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(DuctRouteCreateTest, TheConnectionLengthIsOnlyForTheElbowAndTheReducer)
{
    ASSERT_TRUE(Load());
    auto* length = Probe<ConnectLengthProbe>("probe_connect_length");
    ASSERT_NE(length, nullptr);
    // a3 .. a13 of a rectangular elbow 400 x 300 bent 90 degrees about an inner radius of 200.
    const double elbow[11] = {400, 300, 400, 300, 0, 0, 200, 90, 0, 0, 0};
    // The starting -9 differs from both special answers, 0 and -1, so a length that was not
    // written can't pass for one of them.
    double narrow = -9, wide = -9, beyond = -9, other = -9;
    ASSERT_EQ(length(L"LJD120", 1, elbow, &narrow), 1);
    double wider[11];
    std::copy(std::begin(elbow), std::end(elbow), wider);
    // Index 0 is a3 and index 2 is a5, the widths of the two ends; both are changed so that the
    // elbow stays equal at its ends, now 800 x 300.
    wider[0] = wider[2] = 800;
    ASSERT_EQ(length(L"LJD120", 1, wider, &wide), 1);
    // The point number counts from zero: 1 asks for the second point and 5 for a sixth. A missing
    // point gives 0, while a part of another kind, as LJD140 below, gives -1.
    ASSERT_EQ(length(L"LJD120", 5, elbow, &beyond), 1);
    ASSERT_EQ(length(L"LJD140", 1, elbow, &other), 1);
    EXPECT_GT(narrow, 0.0);
    EXPECT_GT(wide, narrow) << "a wider elbow reaches farther";
    // A value rounded to three decimals becomes whole when multiplied by 1000. The comparison
    // allows for the tiny error of binary fractions.
    EXPECT_DOUBLE_EQ(narrow * 1000.0, std::round(narrow * 1000.0)) << "three decimals";
    EXPECT_EQ(beyond, 0.0) << "no sixth connection point";
    EXPECT_EQ(other, -1.0);
}

// The duct engine's palette values, compared whole.
auto PaletteValues()
{
    const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const tarvo::duct::FittingSizeSet& s = engine.fittingSizeSet;
    const tarvo::duct::DuctPartState& part = tarvo::duct::PartState();
    // make_tuple copies the values, so a result kept from before a call does not follow later
    // changes. A tuple of references would compare the state with itself and always match.
    return std::make_tuple(s.widthA, s.heightA, s.diameterA, s.widthB, s.heightB, s.diameterB,
                           s.rise, engine.sizeTexts.width, engine.sizeTexts.height,
                           engine.sizeTexts.diameter, engine.ductParaLists, engine.ductParaSlot,
                           part.shapeFlag, part.fittingKind, part.programCode,
                           part.representationType);
}

// Called in this process, where the palette's values can be read: every piece and fitting,
// made or refused, leaves them as they were.
TEST_F(DuctRouteCreateTest, EveryCallLeavesThePalettesSizesAndParameters)
{
    UseSettingsText("");
    CopySampleFolders({"Parts/経路/ダクト/角ダクト/給気ダクト",
                       "Parts/経路/ダクト/丸ダクト/給気ダクト", "Parts/経路部品/ダクト継手"});
    ASSERT_TRUE(host::DocumentManager::Get().New());
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    // The seven sizes differ from one another and from the sizes in the orders below, so a value
    // left behind by a call, or two values put back in each other's place, would show.
    engine.fittingSizeSet = {450, 350, 250, 440, 340, 240, 12};
    engine.sizeTexts = {L"450", L"350", L"250"};
    engine.ductParaLists[0] = {L"複線PG:LJD120", L"W1:450"};
    engine.ductParaSlot = 3;
    tarvo::duct::PartState().shapeFlag = 0;
    tarvo::duct::PartState().programCode = L"LJD140";
    // Taken once, after all the values are set, and used for every call below: a change left by
    // one order is measured against the same start as the others.
    const auto before = PaletteValues();

    using tarvo::addin::DuctPieceOrder;
    // A riser, a level rectangular piece and a sloped round one, the three shapes of the record
    // test above. The unused sizes are "0".
    const DuctPieceOrder pieces[] = {
        {1, true, 1, {0, 0, 100}, {0.0005, 0, 3000}, 0.0, L"600", L"400", L"0", 0},
        {1, true, 1, {0, 0, 2500}, {2000, 0, 2500}, 0.0, L"600", L"400", L"0", 0},
        {1, false, 0, {0, 0, 0}, {1000, 0, 100}, 0.0, L"0", L"0", L"300", 0},
    };
    // The piece itself is dropped on purpose; only the state after each order counts, checked
    // inside the loop so that a later call can't cover up an earlier change.
    for (const DuctPieceOrder& order : pieces) {
        (void)tarvo::addin::MakeDuctPiece(order);
        EXPECT_EQ(PaletteValues(), before);
    }
    using tarvo::addin::DuctFittingOrder;
    // The same sizes three times, varying the part name and the number after the shape, so that
    // the state is checked over different ways through the fitting code. Whether a fitting results
    // is not checked here.
    const DuctFittingOrder fittings[] = {
        {L"LJD420_90", 1, 3, {0, 0, 2500}, 0.0, {300, 300, 100, 100, 0, 300, 90}, 0},
        {L"LJD420", 1, 1, {0, 0, 2500}, 0.0, {300, 300, 100, 100, 0, 300, 90}, 0},
        {L"LJD420_90", 1, 0, {0, 0, 2500}, 0.0, {300, 300, 100, 100, 0, 300, 90}, 0},
    };
    for (const DuctFittingOrder& order : fittings) {
        (void)tarvo::addin::MakeDuctFitting(order);
        EXPECT_EQ(PaletteValues(), before);
    }
}

}  // namespace
}  // namespace tarvo::testing
