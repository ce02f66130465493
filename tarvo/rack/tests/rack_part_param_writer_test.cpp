// The rack piece parameter writer: each key into its place (KX_LINK fields, SSP1 and SSP2, the
// block rotation), read back through the production reader where one exists.
#include "tarvo/rack/rack_part_param_writer.h"

#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"

#include <optional>

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Tests place a block with chosen records, let SetRackPartParam change one value, and compare the
// raw xdata text afterwards, so a damaged neighbouring field or a lost separator fails as clearly
// as a wrong value. GoogleTest builds a new fixture, and with it a new builder, for each test, so
// no piece carries over.
class RackPartParamWriterTest : public tarvo::testing::TarvoTest {
protected:
    host::ObjectId Piece(const std::wstring& link, const Attributes& attributes = {},
                         double rotationDeg = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL-001";
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = attributes;
        spec.rotationDeg = rotationDeg;
        return builder.Place(spec);
    }
    static std::wstring LinkRecord(host::ObjectId piece)
    {
        const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
        return link && !link->empty() ? link->front() : L"<none>";
    }
    static std::wstring Item(host::ObjectId piece, const std::wstring& id)
    {
        for (const std::wstring& item :
             hostutil::XDataStrings(piece, L"KX_ATTR").value_or(host::StringList{}))
            if (item.starts_with(id + L"|"))
                return item;
        return L"<none>";
    }

    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(RackPartParamWriterTest, LinkKeysRebuildTheirRecordField)
{
    struct Case {
        const char* what;
        const wchar_t* record;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* expected;
    };
    // Fields are split at the bars and counted from 0. In 4|0|01||||45|| the value 45 is field 6,
    // behind the empty fields 3 to 5, and field 7 is empty but closed by its bar. CRSA: and CRSU:
    // lengthen a short record, whereas VsNo: leaves one without a field 2 as it is.
    const Case cases[] = {
        {"CRSA: pads a three-field record to eight", L"4|0|01|", L"CRSA:", L"45", L"4|0|01||||45||"},
        {"CRSU: lands in field 7", L"4|0|01|", L"CRSU:", L"1", L"4|0|01|||||1|"},
        {"CRSD: shares field 7", L"4|0|01|LJDF20||1|30|1|", L"CRSD:", L"2",
         L"4|0|01|LJDF20||1|30|2|"},
        {"fields beyond the eighth are kept", L"4|0|01|LJDF20||1|30|1|X|Y|", L"CRSA:", L"12",
         L"4|0|01|LJDF20||1|12|1|X|Y|"},
        {"VsNo: replaces field 2", L"4|0|03|LJDF20|", L"VsNo:", L"01", L"4|0|01|LJDF20|"},
        {"VsNo: on a two-field record changes nothing", L"4|0|", L"VsNo:", L"01", L"4|0|"},
        {"the fitting code replaces field 3", L"4|0|01|LJDF20|", L"複線PG:", L"LJDF30",
         L"4|0|01|LJDF30|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece(c.record);
        // The answer is 0 even for the row whose record stays unchanged, so 0 does not tell a
        // caller that something was written.
        EXPECT_EQ(SetRackPartParam(piece, c.key, c.value), 0);
        EXPECT_EQ(LinkRecord(piece), c.expected);
    }
}

TEST_F(RackPartParamWriterTest, TheWrittenFieldsReadBackThroughTheReader)
{
    // The record starts with two fields. After the CRSA: write the reader also finds CRSU:, with
    // an empty text, since the padding reaches field 7.
    const host::ObjectId piece = Piece(L"4|0|");
    ASSERT_EQ(SetRackPartParam(piece, L"CRSA:", L"22.5"), 0);
    std::wstring value;
    ASSERT_TRUE(GetRackPartParam(piece, L"CRSA:", value));
    EXPECT_EQ(value, L"22.5");
    value.clear();
    ASSERT_TRUE(GetRackPartParam(piece, L"CRSU:", value));
    EXPECT_EQ(value, L"");
}

TEST_F(RackPartParamWriterTest, SizeKeysReplaceOnlyTheNumbersTheListHolds)
{
    struct Case {
        const char* what;
        const wchar_t* id;
        const wchar_t* list;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* expectedList;
    };
    // H1: is the second number of SSP1, W2: the third and H2: the fourth, so H2: has no place in a
    // list of two and the list does not grow. The other numbers keep their text: 300.0 is not
    // rewritten as 300.
    const Case cases[] = {
        {"H1: replaces the second number", L"SSP1", L"300 100", L"H1:", L"150", L"300 150"},
        {"H2: beyond two numbers leaves the list", L"SSP1", L"300 100", L"H2:", L"150",
         L"300 100"},
        {"runs of blanks become single blanks", L"SSP1", L"300.0  100.0  200.0", L"W2:", L"250",
         L"300.0 100.0 250"},
        {"A2: replaces the first number of SSP2", L"SSP2", L"90 5", L"A2:", L"45", L"45 5"},
        {"S2: is the same place", L"SSP2", L"90", L"S2:", L"30", L"30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece(L"4|0|01|", {{c.id, c.list}});
        EXPECT_EQ(SetRackPartParam(piece, c.key, c.value), 0);
        // The builder's items end in "|1|0|99|1|"; the writer keeps those fields.
        EXPECT_EQ(Item(piece, c.id),
                  std::wstring(c.id) + L"|" + c.expectedList + L"|1|0|99|1|");
    }
}

TEST_F(RackPartParamWriterTest, ASizeKeyOnAPieceWithoutTheListWritesNothing)
{
    // S401 is the piece's one item. A missing SSP1 is not created, the answer is still 0, and the
    // unchanged S401 shows that the value did not land in another item.
    const host::ObjectId piece = Piece(L"4|0|01|", {{L"S401", L"1000"}});
    EXPECT_EQ(SetRackPartParam(piece, L"W1:", L"300"), 0);
    EXPECT_EQ(Item(piece, L"SSP1"), L"<none>");
    EXPECT_EQ(Item(piece, L"S401"), L"S401|1000|1|0|99|1|");
}

TEST_F(RackPartParamWriterTest, TheRotationKeyTurnsTheBlockAndAnswersMinusOne)
{
    // The block starts at 10 degrees and must end at 135, not 145: the value replaces the rotation
    // and is not added to it. The -1 comes back although the turn was made, so a caller cannot
    // take it as a failure.
    const host::ObjectId piece = Piece(L"4|0|01|", {}, 10.0);
    EXPECT_EQ(SetRackPartParam(piece, L"複線角度:", L"135"), -1);
    EXPECT_NEAR(GetBlockRotationRaw(piece), 135.0, 1e-9);
    EXPECT_EQ(LinkRecord(piece), L"4|0|01|");
}

TEST_F(RackPartParamWriterTest, PiecesWithoutALinkAndUnknownKeysAnswerMinusOne)
{
    // No linkRecord is set, so the piece has no KX_LINK. Neither key creates one, not even CRSA:,
    // which pads a record that exists.
    kxcomn_test::PartSpec bare;
    bare.name = L"RBL-002";
    bare.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    const host::ObjectId noLink = builder.Place(bare);
    EXPECT_EQ(SetRackPartParam(noLink, L"VsNo:", L"01"), -1);
    EXPECT_EQ(SetRackPartParam(noLink, L"CRSA:", L"10"), -1);
    EXPECT_EQ(LinkRecord(noLink), L"<none>");

    const host::ObjectId piece = Piece(L"4|0|01|");
    EXPECT_EQ(SetRackPartParam(piece, L"Z2:", L"5"), -1);
    EXPECT_EQ(LinkRecord(piece), L"4|0|01|");
}

}  // namespace
}  // namespace tarvo::rack
