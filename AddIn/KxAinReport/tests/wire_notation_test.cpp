// Wire notations parsed into route length items and the conduit request: wire kind codes,
// wire texts split at "+", count and multiplier after "x", earth wires and conduits, the
// unknown code logged, and a long notation parsed whole.
#include "AddIn/KxAinReport/takeoff/wire_notation.h"

#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

namespace kxreport {
namespace {

// Parses wire notations through BuildRouteItems and checks the two places where the result goes.
// Wires arrive as requests at a callback, which Build records in order without creating items. The
// conduit is left in TakeOffWork().conduitRequest, so tests read it there after Build returns.
// Codes are looked up in the tables loaded by SetUp, and a code not found goes to the log that
// Log() reads.
class WireNotationTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        LoadTables();
        // The log takes the stem of this name, so messages land in plan.log under the test's root.
        UseErrorLogOf(RootText("plan.dwg"));
    }
    // Runs the builder with lengths 1000 and 250 and added length addedLength; the requests it
    // made, in order.
    std::vector<RouteLengthItemRequest> Build(const std::wstring& notation, int& result,
                                              double addedLength = 300)
    {
        std::vector<RouteLengthItemRequest> requests;
        TakeOffItem* items = nullptr;
        // The lengths 1000 and 250 are fixed for all cases, so the expected totals below can be
        // worked out from them.
        result = BuildRouteItems(items, L"E010", notation, 1000, 250, 1, addedLength,
                                 [&](TakeOffItem*& list, const RouteLengthItemRequest& request) {
                                     EXPECT_EQ(&list, &items) << "the caller's list is handed on";
                                     requests.push_back(request);
                                 });
        return requests;
    }
    std::wstring Log() const { return FileText(m_root / "plan.log"); }
};

struct Wire {
    const wchar_t* kind;
    const wchar_t* text;
    int count;
};

TEST_F(WireNotationTest, WiresAndConduitOfEachForm)
{
    const struct {
        const char* what;
        const wchar_t* notation;
        // 1 when the whole notation was understood, 0 when the wires were taken but the conduit
        // part was malformed, and -1 for a blank notation.
        int result;
        std::vector<Wire> wires;
        // Shared by the wires and the conduit, unlike a wire's own count. In "IV2.0x3 (PF22)x2"
        // the wire has count 3 and the multiplier is 2; in "IV2.0x3", with no conduit, the 3
        // itself is the multiplier.
        int multiplier;
        bool conduit;
        const wchar_t* conduitKind;
        const wchar_t* conduitNotation;
    } cases[] = {
        {"longest code", L"IVF1.6", 1, {{L"IVF", L"1.6", 1}}, 1, false, L"", L""},
        {"cores split at +",
         L"IV2.0-2C+3C",
         1,
         {{L"IV", L"2.0-2C", 1}, {L"IV", L"2.0-3C", 1}},
         1,
         false,
         L"",
         L""},
        {"x without conduit is the multiplier",
         L"IV2.0x3",
         1,
         {{L"IV", L"2.0", 1}},
         3,
         false,
         L"",
         L""},
        {"x of the wires is the count beside a conduit",
         L"IV2.0x3 (PF22)x2",
         1,
         {{L"IV", L"2.0", 3}},
         2,
         true,
         L"PF",
         L"22"},
        {"conduit alone", L"(E19)", 1, {}, 1, true, L"E", L"19"},
        {"earth wire and conduit", L"E1.6(PF16)", 1, {{L"IV", L"1.6", 1}}, 1, true, L"PF", L"16"},
        {"wires, earth and conduit",
         L"CV5.5-3C E2.0(GP28)",
         1,
         {{L"CV", L"5.5-3C", 1}, {L"IV", L"2.0", 1}},
         1,
         true,
         L"GP",
         L"28"},
        {"conduit without digits", L"HIVE1.2 (PF)", 1, {{L"HIVE", L"1.2", 1}}, 1, true, L"PF", L""},
        {"malformed conduit keeps the wires",
         L"IV1.6 [PF16]",
         0,
         {{L"IV", L"1.6", 1}},
         1,
         false,
         L"",
         L""},
        {"empty brackets", L"IV1.6 ()", 0, {{L"IV", L"1.6", 1}}, 1, false, L"", L""},
        {"blank", L"   ", -1, {}, 1, false, L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A stale pending request is planted before each case. A notation without a conduit must
        // clear it, while a blank one must leave it as it was.
        TakeOffWork().conduitRequest = {1, L"old", L"old", 5, 5};
        int result = 9;
        const auto requests = Build(c.notation, result);
        EXPECT_EQ(result, c.result);
        // Must be fatal, since the loop indexes the expected wires by the number of requests.
        ASSERT_EQ(requests.size(), c.wires.size());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].code, L"E010");
            EXPECT_EQ(requests[i].wireKind, c.wires[i].kind);
            EXPECT_EQ(requests[i].wireText, c.wires[i].text);
            EXPECT_EQ(requests[i].extraText, L"");
            EXPECT_EQ(requests[i].count, c.wires[i].count);
            EXPECT_EQ(requests[i].multiplier, c.multiplier);
            // Each wire gets 1000 + 250 = 1250. The multiplier is handed over separately and is
            // not worked into this length.
            EXPECT_EQ(requests[i].length, 1250.0);
            EXPECT_EQ(requests[i].extraLength, 1);
        }
        const TakeOffConduitRequest& request = TakeOffWork().conduitRequest;
        if (c.result == -1) {
            EXPECT_EQ(request.pending, 1) << "an empty notation leaves the request";
            continue;
        }
        EXPECT_EQ(request.pending, c.conduit ? 1 : 0);
        if (c.conduit) {
            EXPECT_EQ(request.kind, c.conduitKind);
            EXPECT_EQ(request.notation, c.conduitNotation);
            // The conduit takes the 1000 without the 250, already multiplied: a multiplier of 2
            // gives 2000 here and 2 x 300 = 600 as added length.
            EXPECT_EQ(request.length, c.multiplier * 1000.0);
            EXPECT_EQ(request.addedLength, c.multiplier * 300.0);
        }
    }
    EXPECT_EQ(Log(), L"") << "every code was known";
}

TEST_F(WireNotationTest, NoAddedLengthGivesTheConduitNone)
{
    int result = 0;
    (void)Build(L"(PF16)x3", result, 0);
    EXPECT_EQ(result, 1);
    // Here the x after the bracket multiplies the conduit alone: 3 x 1000 = 3000, and 3 x 0 leaves
    // no added length.
    EXPECT_EQ(TakeOffWork().conduitRequest.length, 3000.0);
    EXPECT_EQ(TakeOffWork().conduitRequest.addedLength, 0.0);
}

TEST_F(WireNotationTest, AnUnknownCodeIsLoggedOnceAndItsWireStillAdded)
{
    int result = 0;
    const auto requests = Build(L"VVR2.0-2C", result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(requests.size(), 1u);
    // With no known code to split off, the whole text becomes the kind and the wire text stays
    // empty, but the request is still made.
    EXPECT_EQ(requests[0].wireKind, L"VVR2.0-2C");
    EXPECT_EQ(requests[0].wireText, L"");
    const std::wstring log = Log();
    EXPECT_NE(log.find(L"種別=[VVR2.0-2C]から電線種別名称を取得出来ませんでした。\r\n"),
              std::wstring::npos)
        << host::ToUtf8(log);
    // Each message ends in a line feed, so one line feed means one message.
    EXPECT_EQ(std::count(log.begin(), log.end(), L'\n'), 1);
}

TEST_F(WireNotationTest, ALongNotationIsParsedWhole)
{
    // Trimming drops a line end at the end of the data file, which would otherwise count towards
    // the 200 characters.
    const std::wstring notation = host::Trim(FileText(
        fs::path(KX_SOURCE_ROOT) / "AddIn/KxAinReport/tests/data/takeoff/long_notation.txt"));
    ASSERT_EQ(notation.size(), 200u);
    int result = 0;
    const auto requests = Build(notation, result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(requests.size(), 62u);
    EXPECT_EQ(requests.front().wireText, L"1.6-2C");
    // The parts after the first "+" carry the kind and size forward, in the way that IV2.0-2C+3C
    // gives 2.0-2C and 2.0-3C. The multiplier 2 has to reach the last of the 62 requests as well.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].wireKind, L"IV");
        EXPECT_EQ(requests[i].wireText, L"1.6-3C");
        EXPECT_EQ(requests[i].multiplier, 2);
    }
    EXPECT_EQ(TakeOffWork().conduitRequest.kind, L"PF");
    EXPECT_EQ(TakeOffWork().conduitRequest.notation, L"16");
}

}  // namespace
}  // namespace kxreport
