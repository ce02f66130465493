// Line properties, fitting records and the further record operations of reworked parts, with the
// flexible-duct engine's records and properties run on the same bodies.
#include "common_settings_name.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "rework_piece_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/piece_record_ops.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/flexduct/rework/flex_record_writers.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tarvo::testing::ReworkItems;

// Checks what the rework functions write to placed parts: layer, colour and lineweight, the
// KX_ATTR, KX_LINK and KX_DUCTPARA records, and the lengths and texts derived from them. Each test
// draws its own pieces and fittings, calls a function and reads the stored record back through
// Record or Attr. Fitting records start from attribute tables on disk, so SetUp copies the parts
// folder and names the settings before a test runs. The bus-duct flag and the options for decimals
// and elevations are state shared with the functions under test, set by the tests just before the
// calls that read them.
class ReworkPartRecords : public tarvo::testing::ReworkPieceTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkPieceTest::SetUp());
        // The tables are read from the installation folder, so they must be there before any
        // record is written. u8path takes the literal as UTF-8, which keeps the Japanese folder
        // name independent of the system's code page.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("経路部品"),
                 Installation() / "Parts" / fs::u8path("経路部品"), fs::copy_options::recursive);
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
        UseSettingsText("");
        settingsName.emplace();  // the library's attribute tables find the parts folder by it
    }
    void TearDown() override
    {
        // Undone before the base class tears down, in the reverse order of SetUp.
        settingsName.reset();
        // The engine state outlives a test, and some tests end with the flag at 1; left so, it
        // would send later rectangular fittings to the bus-duct folder.
        tarvo::duct::DuctEngine().attrDefaults.busDuct = 0;
        ReworkPieceTest::TearDown();
    }

    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        // The status is dropped, so a caller sees only what reached the list. A test that compares
        // a record before and after should therefore check that the first one is not empty.
        host::StringList items;
        (void)ApiComn_extractAttributesArrayID(id, app, &items, false);
        return items;
    }

    // A straight piece along x from 0 to length, its length points at the ends.
    host::ObjectId PlainPiece(double length, const ReworkItems& items = PieceItems())
    {
        return Piece({0, 0, 0}, {length, 0, 0}, {0, 0, 0}, {length, 0, 0}, items);
    }

    // Held as an optional so that it can be created after the files and settings are in place and
    // ended before the base TearDown, rather than with the fixture itself.
    std::optional<tarvo::testing::CommonSettingsName> settingsName;
};

TEST_F(ReworkPartRecords, EntityPropsKeepWhatIsLeftOpen)
{
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    struct Case {
        const char* why;
        std::wstring layer, linetype;
        int weight, colour;
        std::wstring expectedLayer, expectedLinetype;
        int expectedColour;
    };
    // The cases run in order on the same elbow: the second passes empty texts and colour -1 and
    // expects the DUCT, CONTINUOUS and 3 left by the first. The lineweight is written both times,
    // going from 35 to 50.
    const Case cases[] = {
        {"all set", L"DUCT", L"CONTINUOUS", 35, 3, L"DUCT", L"CONTINUOUS", 3},
        {"colour -1, empty layer and linetype keep theirs", L"", L"", 50, -1, L"DUCT",
         L"CONTINUOUS", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(DuctCore_SetEntityProps(elbow, c.layer, c.linetype, c.weight, c.colour), 0);
        // Closed at the end of each pass, before the next call has to open the same part for
        // writing.
        auto reference = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Layer(), c.expectedLayer);
        EXPECT_TRUE(host::EqualCaseless(reference->Linetype(), c.expectedLinetype));
        EXPECT_EQ(reference->ColorIndex(), c.expectedColour);
        EXPECT_EQ(static_cast<int>(reference->GetLineWeight()), c.weight);
    }
    // A null id is reported as -1.
    EXPECT_EQ(DuctCore_SetEntityProps(host::ObjectId{}, L"DUCT", L"", 0, 1), -1);
}

TEST_F(ReworkPartRecords, PartPropsRestyleMembersThenTheNewPart)
{
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    // Gives the block definition an ordinary member to restyle; apart from it the block holds
    // connection marks, which must stay on their own layers.
    builder->AddBlockLine(elbow, {-200, 0, 0}, {0, 200, 0});
    host::ObjectId blockId;
    {
        // Opened only for the id of the block definition, and closed by this scope before the
        // loops begin.
        auto placed = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(placed);
        blockId = placed->BlockRecordId();
    }
    struct Case {
        const char* why;
        int useMember;
        int memberWeight;
    };
    // The calls pass 35 for the part and 18 for the members. With useMember 0 the 18 is ignored
    // and the line gets 35; with 1 it gets 18.
    const Case cases[] = {{"members take the part's lineweight", 0, 35},
                          {"members take their own lineweight", 1, 18}};
    // The flexible-duct engine's setter runs the same body.
    for (auto* setProps : {&DuctCore_SetPartProps, &KDuctCore_SetEntityProps}) {
        // All passes share one block definition, so after the first the line is already on DUCT.
        // What changes from pass to pass is its weight: 35, 18, then 35, 18 again for the second
        // engine.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.why);
            SCOPED_TRACE(setProps == &DuctCore_SetPartProps ? "duct" : "flexible");
            host::BlockReference fresh({0, 0, 0}, blockId);  // a new part, not in the drawing
            ASSERT_EQ(
                setProps(&fresh, L"DUCT", L"CONTINUOUS", 35, 4, L"CONTINUOUS", 18, c.useMember), 0);
            EXPECT_EQ(fresh.Layer(), L"DUCT");
            EXPECT_EQ(fresh.ColorIndex(), 4);
            EXPECT_EQ(static_cast<int>(fresh.GetLineWeight()), 35);
            auto block = host::OpenForRead<host::BlockRecord>(blockId);
            ASSERT_TRUE(block);
            int lines = 0;
            // The members are read from the definition, not from the new reference: restyling them
            // affects each part placed from this block.
            for (const host::ObjectId member : block->EntityIds()) {
                auto entity = host::OpenForRead<host::Entity>(member);
                if (!entity || entity->Layer() != L"DUCT")
                    continue;
                ++lines;
                EXPECT_EQ(static_cast<int>(entity->GetLineWeight()), c.memberWeight);
            }
            EXPECT_EQ(lines, 1)
                << "the line moves to the layer, the connection marks keep theirs";
        }
    }
    // The elbow is in the drawing, unlike the references above. It stays open for both engines'
    // calls, which must return -1 for it.
    auto open = host::OpenForWrite<host::BlockReference>(elbow);
    ASSERT_TRUE(open);
    EXPECT_EQ(DuctCore_SetPartProps(open.get(), L"DUCT", L"", 0, 1, L"", 0, 0), -1)
        << "a part in the drawing is refused";
    EXPECT_EQ(DuctCore_SetPartProps(nullptr, L"DUCT", L"", 0, 1, L"", 0, 0), -1);
    EXPECT_EQ(KDuctCore_SetEntityProps(open.get(), L"DUCT", L"", 0, 1, L"", 0, 0), -1);
}

TEST_F(ReworkPartRecords, FittingFoldersByShapeSymbolAndMaterial)
{
    struct Case {
        const char* why;
        int rectangular, material, code, busDuct;
        const wchar_t* folder;
    };
    // A rectangular fitting goes to the 角ダクト継手 folder, and the bus-duct flag changes the folder
    // above it. For round ones the material counts only with some codes: 3, 6 and 18 follow it, so
    // material 2 with code 18 gives the silenced flexible folder, while code 4 with the same
    // material stays in the round one.
    const Case cases[] = {
        {"rectangular", 1, 2, 3, 0, L"ダクト継手\\角ダクト継手\\"},
        {"rectangular bus duct", 1, 0, 4, 1, L"バスダクト継手\\角ダクト継手\\"},
        {"round elbow, material 0", 0, 0, 3, 0, L"ダクト継手\\丸ダクト継手\\"},
        {"round elbow, material 1", 0, 1, 3, 0, L"ダクト継手\\フレキシブルダクト継手\\"},
        {"round 90 degree level change, material 2", 0, 2, 18, 0,
         L"ダクト継手\\消音フレキシブルダクト継手\\"},
        {"round 45 degree elbow, material 1", 0, 1, 6, 0, L"ダクト継手\\フレキシブルダクト継手\\"},
        {"round tee, material 2: the round folder", 0, 2, 4, 0, L"ダクト継手\\丸ダクト継手\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The flag is read from the engine state, not passed as an argument, so it has to be set
        // before each call.
        tarvo::duct::DuctEngine().attrDefaults.busDuct = c.busDuct;
        EXPECT_EQ(DuctCore_FittingRecordFolder(c.rectangular, c.material, c.code),
                  std::wstring(L"C:\\kx\\Parts\\経路部品\\") + c.folder);
    }
}

TEST_F(ReworkPartRecords, FittingRecordsFromTheLibraryTable)
{
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    const host::StringList links{L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|"};
    // Round with material 2, so the table comes from the silenced flexible folder. The texts after
    // the table name replace its values for S501, S401, SSP1 and S303; after the link list come
    // SVNO and SELV.
    ASSERT_EQ(DuctCore_WriteFittingRecords(elbow, 0, 2, L"エルボ.csv", L"A-7", L"2600", L"200x200",
                                           L"排気", &links, L"3", L"9999"),
              0);
    EXPECT_EQ(Record(elbow, L"KX_LINK"), links);
    EXPECT_EQ(Attr(elbow, L"S016"), L"MARU");
    EXPECT_EQ(Attr(elbow, L"S501"), L"A-7");
    EXPECT_EQ(Attr(elbow, L"S401"), L"2600");
    EXPECT_EQ(Attr(elbow, L"SSP1"), L"200x200");
    EXPECT_EQ(Attr(elbow, L"S303"), L"排気");
    EXPECT_EQ(Attr(elbow, L"SVNO"), L"3");
    EXPECT_EQ(Attr(elbow, L"SELV"), L"0") << "SELV only while elevations are shown";
    EXPECT_EQ(Attr(elbow, L"$BD1"), L"");

    // Null values keep the table's; elevations shown take SELV; a bus duct gets $BD1 1.
    tarvo::duct::DuctOptions().elRoute = true;
    tarvo::duct::DuctEngine().attrDefaults.busDuct = 1;
    // A second write on the same elbow, now with a rectangular table and no texts of its own.
    ASSERT_EQ(DuctCore_WriteFittingRecords(elbow, 1, 0, L"エルボ９０゜.csv", nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, L"3100"),
              0);
    EXPECT_EQ(Record(elbow, L"KX_LINK"), links) << "no link list given: KX_LINK kept";
    EXPECT_EQ(Attr(elbow, L"S016"), L"KAKU");
    // The earlier call had written 排気. The table's value is back, so the record is built anew from
    // the table and not merged with what the part held.
    EXPECT_EQ(Attr(elbow, L"S303"), L"給気");
    EXPECT_EQ(Attr(elbow, L"SELV"), L"3100");
    EXPECT_EQ(Attr(elbow, L"$BD1"), L"1");
}

TEST_F(ReworkPartRecords, FittingRecordsRefuseNamesOutsideTheFolder)
{
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    // Compared after each refusal; the check below makes sure that an unread record cannot pass as
    // an unchanged one.
    const host::StringList before = Record(elbow, L"KX_ATTR");
    ASSERT_FALSE(before.empty());
    struct Case {
        const char* why;
        const wchar_t* name;
        int result;
    };
    // Two results are kept apart: -1 for a name that is empty or carries a path, 1 for a plain
    // name without a table in the chosen folder. エルボ.csv was found above with material 2, but
    // material 0 looks in the round folder and gives 1.
    const Case cases[] = {
        {"a parent folder", L"..\\..\\丸ダクト継手\\エルボ９０゜.csv", -1},
        {"a sub-path", L"丸ダクト継手/エルボ.csv", -1},
        {"an absolute path", L"C:\\kx\\Parts\\経路部品\\ダクト継手\\丸ダクト継手\\エルボ９０゜.csv",
         -1},
        {"an empty name", L"", -1},
        {"no such table in the round folder", L"エルボ.csv", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DuctCore_WriteFittingRecords(elbow, 0, 0, c.name, L"X", nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr),
                  c.result);
        // The call also passes X as a new text, so an equal record shows that nothing was written
        // before the name was turned down.
        EXPECT_EQ(Record(elbow, L"KX_ATTR"), before);
    }
}

TEST_F(ReworkPartRecords, TheFlexibleEngineWritesTheSameRecordsWithoutABusDuct)
{
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    const host::StringList links{L"2|丸ダクト|フレキ|x|x|01|ByLayer|-1|ByLayer|-1|0|"};
    // Takes the same values in the same order as the duct engine's writer, but has no elevation
    // argument. The outcome is judged from the records alone.
    KDuctCore_WriteLinkAndAttr(elbow, 0, 2, L"エルボ.csv", L"A-7", L"2600", L"200x200", L"排気",
                               &links, L"3");
    EXPECT_EQ(Record(elbow, L"KX_LINK"), links);
    EXPECT_EQ(Attr(elbow, L"S016"), L"MARU") << "the silenced flexible elbow table";
    EXPECT_EQ(Attr(elbow, L"S501"), L"A-7");
    EXPECT_EQ(Attr(elbow, L"S401"), L"2600");
    EXPECT_EQ(Attr(elbow, L"S303"), L"排気");
    EXPECT_EQ(Attr(elbow, L"SVNO"), L"3");

    // The duct engine's bus-duct flag does not reach this engine: the rectangular folder and no
    // $BD1, where the duct engine takes the bus-duct folder.
    tarvo::duct::DuctEngine().attrDefaults.busDuct = 1;
    KDuctCore_WriteLinkAndAttr(elbow, 1, 0, L"エルボ９０゜.csv", nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr);
    EXPECT_EQ(Attr(elbow, L"S016"), L"KAKU");
    EXPECT_EQ(Attr(elbow, L"$BD1"), L"");
    EXPECT_EQ(Record(elbow, L"KX_LINK"), links) << "no link list given: KX_LINK kept";
    // Taken after the second write, so the refused name is measured against the rectangular record
    // and not the first one.
    const host::StringList before = Record(elbow, L"KX_ATTR");
    KDuctCore_WriteLinkAndAttr(elbow, 0, 0, L"..\\エルボ.csv", L"X", nullptr, nullptr, nullptr,
                               nullptr, nullptr);
    EXPECT_EQ(Record(elbow, L"KX_ATTR"), before) << "a name outside the folder writes nothing";
}

TEST_F(ReworkPartRecords, PieceHeightByFlags)
{
    struct Case {
        const char* why;
        int flags, decimals;
        bool elevation;
        double height;
        const wchar_t *s401, *selv, *z2;
    };
    // The two flags choose the record: kWritePieceAttr puts the height in S401, kWritePiecePara
    // sets Z2 to zero whatever the height. S401 is rounded to the set decimals, 2750.5 to 2751 and
    // 2750.456 to 2750.46. With elevations shown SELV moves by the same amount as S401: 2500 to
    // 2800 is 300, so 3500 becomes 3800.
    const Case cases[] = {
        {"both records, 0 decimals", kWritePieceAttr | kWritePiecePara, 0, false, 2750.5, L"2751",
         L"3500", L"Z2:0.000000"},
        {"both records, 2 decimals", kWritePieceAttr | kWritePiecePara, 2, false, 2750.456,
         L"2750.46", L"3500", L"Z2:0"},
        {"KX_ATTR only, SELV follows", kWritePieceAttr, 0, true, 2800, L"2800", L"3800", L"Z2:15"},
        {"KX_DUCTPARA only", kWritePiecePara, 0, false, 2800, L"2500", L"3500", L"Z2:0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both options are shared state read during the call, so each case sets both and takes
        // nothing from the one before.
        tarvo::duct::DuctOptions().realDecimals = c.decimals;
        tarvo::duct::DuctOptions().elRoute = c.elevation;
        // A new piece for each case, because SELV follows from the old height: each must start
        // from S401 2500 and SELV 3500.
        const host::ObjectId piece = PlainPiece(1000);
        builder->SetDuctPara(piece, {L"RT-001", L"Z1:5", L"Z2:15"});
        DuctCore_SetPieceHeight(piece, c.flags, c.height);
        EXPECT_EQ(Attr(piece, L"S401"), c.s401);
        EXPECT_EQ(Attr(piece, L"SELV"), c.selv);
        const host::StringList para = Record(piece, tarvo::duct::kDuctParaRecordApp);
        // Checked before indexing. Z1 sits beside Z2 and must stay as it was in every case.
        ASSERT_EQ(para.size(), 3u);
        EXPECT_EQ(para[1], L"Z1:5");
        EXPECT_EQ(para[2], c.z2);
    }
}

TEST_F(ReworkPartRecords, SlopedLengthResults)
{
    ReworkItems sloped = PieceItems();
    sloped.push_back({L"S402", L"-0.75"});  // cos(atan(0.75)) = 0.8
    const host::ObjectId level = PlainPiece(1000);
    // 1001 / 0.8 = 1251.25: the odd length leaves a fraction, so the check on S304 can tell
    // cutting from rounding up. The minus sign of the slope does not shorten the result.
    const host::ObjectId slope = PlainPiece(1001, sloped);
    const host::ObjectId shortOne = PlainPiece(600);
    // PlainPiece gives two length points; with one gone there is no pair left to measure between.
    EraseMarks(shortOne, KXLENGTH_LAYER, 1);
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});

    EXPECT_DOUBLE_EQ(DuctCore_UpdateSlopedLength(level), 1000.0);
    // The length is returned for a level piece too, but nothing is written to its record.
    EXPECT_EQ(Attr(level, L"S304"), L"0") << "a level piece keeps S304";
    EXPECT_NEAR(DuctCore_UpdateSlopedLength(slope), 1251.25, 1e-9);
    EXPECT_EQ(Attr(slope, L"S304"), L"1251") << "the fraction is cut";
    // Failures come back as negative lengths, so a caller must test the sign before using the
    // value: -1 for a null id, -2 for a part that is no straight piece, -3 for missing length
    // points.
    EXPECT_EQ(DuctCore_UpdateSlopedLength(host::ObjectId{}), -1.0);
    EXPECT_EQ(DuctCore_UpdateSlopedLength(elbow), -2.0);
    EXPECT_EQ(DuctCore_UpdateSlopedLength(shortOne), -3.0);
}

TEST_F(ReworkPartRecords, EmptyRecordRegistersTheApplicationAndKeepsData)
{
    const host::ObjectId piece = PlainPiece(1000);
    // Extended data can be attached only under a registered application name, so the call has to
    // add the name to the drawing's table first.
    ASSERT_EQ(DuctCore_AddEmptyXData(piece, L"KX_REWORKTEST"), 0);
    {
        auto apps = host::OpenForRead<host::RegAppTable>(Db().RegAppTableId());
        ASSERT_TRUE(apps);
        EXPECT_TRUE(apps->Has(L"KX_REWORKTEST"));
    }
    const host::StringList before = Record(piece, L"KX_ATTR");
    // The piece already has data under this name; the call succeeds and must not replace it with
    // an empty record.
    ASSERT_EQ(DuctCore_AddEmptyXData(piece, L"KX_ATTR"), 0);
    EXPECT_EQ(Record(piece, L"KX_ATTR"), before);
    EXPECT_EQ(DuctCore_AddEmptyXData(host::ObjectId{}, L"KX_REWORKTEST"), -1);
    EXPECT_EQ(DuctCore_AddEmptyXData(piece, L""), -1);
}

TEST_F(ReworkPartRecords, DiametersAndTheBlockListing)
{
    ReworkItems round = PieceItems();
    round.push_back({L"S120", L"250"});
    const host::ObjectId piece = PlainPiece(1000, round);
    const host::ObjectId elbow = Fitting({0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}});
    host::StringList texts{L"kept"};
    // One text is appended per id, repeats included, so the texts stay in step with the list: the
    // elbow gives 0 instead of being left out, and the piece listed twice gives 250 twice.
    DuctCore_CollectDiameters(texts, {piece, elbow, piece});
    EXPECT_EQ(texts, (host::StringList{L"kept", L"250", L"0", L"250"}));

    // The transcript is shared, and older lines could otherwise match the searches below.
    host::Transcript::Get().Clear();
    DuctCore_PrintBlockList({piece, elbow});
    const std::wstring text = host::Transcript::Get().Text();
    // Numbering starts at 0, so the elbow, second in the list, is No 1. The id is cast to int to
    // match %d.
    const std::wstring elbowLine =
        host::Format(L" No = [1] ID = [%d]  Name = [RBL-E01]", static_cast<int>(elbow.Bits()));
    const std::size_t start = text.find(L"ﾌﾞﾛｯｸﾁｪｯｸ開始");
    const std::size_t line = text.find(elbowLine);
    const std::size_t end = text.find(L"ﾌﾞﾛｯｸﾁｪｯｸ終了");
    // A text not found gives npos, the largest value of its type. A missing end line would then
    // pass the order check below, so all three are asserted first.
    ASSERT_NE(start, std::wstring::npos) << host::ToUtf8(text);
    ASSERT_NE(line, std::wstring::npos) << host::ToUtf8(text);
    ASSERT_NE(end, std::wstring::npos) << host::ToUtf8(text);
    EXPECT_LT(start, line);
    EXPECT_LT(line, end);
    EXPECT_NE(text.find(L" No = [0] ID = ["), std::wstring::npos);
}

}  // namespace
