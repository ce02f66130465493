// The readers of route parts' records with the real Tarvo.arx: duct shapes, route-kind classes,
// KX_DUCTPARA and KX_ATTR items, fitting codes, shared air volumes, kind numbers, capacities and
// single-line routes; and the value picks.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "hostutil/xdata_core.h"

namespace {

using kxcal_test::Attributes;

// Supplies the tests with parts in the fixture's drawing, extra records on them, and queued picks.
// Parts may share a name, because the readers are given object ids.
class AttributeReadersTest : public kxcal_test::CalRouteFixture {
protected:
    host::ObjectId Part(const std::wstring& name, int kind, Attributes attributes = {})
    {
        // Raised before use, so the parts of one test lie at y = 10, 20, 30 and so on, and no two
        // coincide.
        ++m_count;
        return Builder().PartAt(name, {0, 10.0 * m_count, 0}, {{0, 10.0 * m_count, 0}}, kind,
                                std::move(attributes));
    }
    static void Write(host::ObjectId id, const wchar_t* app, const host::StringList& texts)
    {
        // A failed ASSERT leaves just this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, texts), hostutil::XDataWrite::Written);
    }
    static void Pick(host::ObjectId id)
    {
        // The pick is queued as an answer, so it has to be pushed before the call that asks for
        // it.
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }

private:
    int m_count = 0;
};

// S016 names the shape, and the size belonging to it decides the rest: S120 for round (2), S121
// for rectangular (1), and 3 when that size is absent or empty. A part without a shape, or of a
// kind other than 2, gives 0 whatever its sizes are.
TEST_F(AttributeReadersTest, TheDuctShapeKindComesFromTheShapeAndItsSize)
{
    struct Case {
        const char* name;
        int kind;
        Attributes attributes;
        int shape;
    };
    const Case cases[] = {
        {"round with a diameter", 2, {{L"S016", L"MARU"}, {L"S120", L"200"}}, 2},
        {"round without one", 2, {{L"S016", L"MARU"}}, 3},
        {"rectangular with a width", 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}}, 1},
        {"rectangular with an empty width", 2, {{L"S016", L"KAKU"}, {L"S121", L""}}, 3},
        {"no shape", 2, {{L"S016", L""}, {L"S120", L"200"}}, 0},
        {"equipment", 0, {{L"S016", L"MARU"}, {L"S120", L"200"}}, 0},
        {"a pipe route piece", 1, {{L"S016", L"MARU"}, {L"S120", L"200"}}, 0},
    };
    const cKXCAL_ComFunc calc(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is the same in all cases, so the answer can come from nothing but the kind and
        // the attributes.
        EXPECT_EQ(calc.GetDuctShapeKind(Part(L"RT-001", c.kind, c.attributes)), c.shape);
    }
}

// RBS-001 is listed because RBSTU and RBSTD start with the same three letters and yet belong to
// class 2: a reader that stopped at RBS would fail here.
TEST_F(AttributeReadersTest, TheRouteKindClassGoesByTheLeadingLettersOfThePartName)
{
    struct Case {
        const wchar_t* name;
        int routeClass;
    };
    const Case cases[] = {
        {L"RBT-001", 2}, {L"RBSTU-001", 2}, {L"RBSTD-001", 2}, {L"RBS-001", 1}, {L"RT-001", 1}};
    const cKXCAL_ComFunc calc(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(calc.GetRouteKindClass(Part(c.name, 2)), c.routeClass);
    }
    // An id that cannot be read gets the same class as an ordinary route, so callers cannot tell
    // the two apart by the answer.
    EXPECT_EQ(calc.GetRouteKindClass(host::ObjectId{}), 1) << "unreadable";
}

TEST_F(AttributeReadersTest, ItemsAreFoundByKeyWithTheApplicationsSeparator)
{
    const host::ObjectId fitting = Part(L"RBT-001", 2, {{L"S016", L"MARU"}});
    // Items on KX_DUCTPARA are split at ':', so "複線PG:LJD410" is the key 複線PG with the value
    // LJD410. The first text has no separator and is no item.
    Write(fitting, L"KX_DUCTPARA", {L"PARA", L"W:400", L"複線PG:LJD410"});
    const cKXCAL_ComFunc calc(3);
    std::wstring value = L"stale";
    // The blanks around the key are deliberate: the stored key has none, so the reader must trim
    // what it is given.
    EXPECT_TRUE(calc.GetXDataItem(fitting, L"KX_DUCTPARA", L" 複線PG ", value));
    EXPECT_EQ(value, L"LJD410");
    EXPECT_EQ(calc.GetFittingCode(fitting), 9);
    EXPECT_TRUE(calc.GetXDataItem(fitting, L"KX_ATTR", L"S016", value)) << "'|' on KX_ATTR";
    EXPECT_EQ(value, L"MARU");
    // The record exists but has no H item; the value from the read before must be emptied, not
    // left behind.
    EXPECT_FALSE(calc.GetXDataItem(fitting, L"KX_DUCTPARA", L"H", value));
    EXPECT_EQ(value, L"");
    EXPECT_FALSE(calc.GetXDataItem(fitting, L"KX_NONE", L"S016", value)) << "no such record";

    struct Case {
        const wchar_t* program;
        int code;
    };
    // An unknown program gives 0, the same code as a part with no record at all.
    for (const Case& c :
         {Case{L"LJD120", 1}, Case{L"LJD141", 3}, Case{L"LJD110", 8}, Case{L"LJD999", 0}}) {
        SCOPED_TRACE(host::ToUtf8(c.program));
        const host::ObjectId other = Part(L"RBL-001", 2);
        Write(other, L"KX_DUCTPARA", {std::wstring(L"複線PG:") + c.program});
        EXPECT_EQ(calc.GetFittingCode(other), c.code);
    }
    EXPECT_EQ(calc.GetFittingCode(Part(L"RBL-002", 2)), 0) << "no record";
}

// A "-" stands in these attributes for no value: the reader answers false and sets the number to
// 0.
TEST_F(AttributeReadersTest, NumbersAreReadOnlyFromAttributesThatHoldAValue)
{
    const cKXCAL_ComFunc calc(3);
    // Starts at -1 so that a 0 written by the reader differs from a variable left untouched.
    int number = -1;
    EXPECT_FALSE(calc.GetKindNumber(Part(L"RT-001", 1, {{L"SKND", L"-"}}), number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(calc.GetKindNumber(Part(L"RT-002", 1, {{L"SKND", L"4"}}), number));
    EXPECT_EQ(number, 4);

    const host::ObjectId unit = Part(L"KK-001", 0, {{L"SA01", L"5.6"}, {L"SA02", L"-"}});
    double capacity = -1;
    EXPECT_TRUE(calc.GetCapacityValue(unit, 1, capacity));
    EXPECT_EQ(capacity, 5.6);
    // The 5.6 from the read before must not survive the failure.
    EXPECT_FALSE(calc.GetCapacityValue(unit, 2, capacity));
    EXPECT_EQ(capacity, 0);
    EXPECT_FALSE(calc.GetCapacityValue(unit, 3, capacity)) << "no such unit type";

    // Width and height are read one by one from S121 and S122, and the answer is true when both
    // hold a value.
    double width = -1, height = -1;
    EXPECT_FALSE(calc.GetRectSize(Part(L"RT-003", 2, {{L"S121", L"400"}}), width, height));
    EXPECT_EQ(width, 400) << "the width is set even without a height";
    EXPECT_EQ(height, 0);
    EXPECT_TRUE(calc.GetRectSize(Part(L"RT-004", 2, {{L"S121", L"400"}, {L"S122", L"250"}}), width,
                                 height));
    EXPECT_EQ(height, 250);
}

// The volume is divided by the number of elements that list the terminal: with a and b both
// listing it, 600 / 2 = 300.
TEST_F(AttributeReadersTest, ATerminalListedUnderTwoElementsGetsHalfItsAirVolume)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId a = Part(L"RT-001", 2), b = Part(L"RT-002", 2);
    const host::ObjectId terminal = Part(L"KK-001", 0, {{L"S100", L"600"}});
    ASSERT_TRUE(calc.AddElement(a, {}));
    ASSERT_TRUE(calc.AddElement(b, a));
    double airVolume = -1;
    // Asked before any listing, to show that a count of zero does not divide the volume.
    EXPECT_TRUE(calc.GetAirVolumeShare(terminal, airVolume));
    EXPECT_EQ(airVolume, 600) << "listed nowhere: the whole volume";
    ASSERT_TRUE(calc.AddChildId(a, terminal));
    ASSERT_TRUE(calc.AddChildId(b, terminal));
    EXPECT_TRUE(calc.GetAirVolumeShare(terminal, airVolume));
    EXPECT_EQ(airVolume, 300);
    // Without a value in S100 there is nothing to share, and the 300 from before is reset to 0.
    EXPECT_FALSE(calc.GetAirVolumeShare(Part(L"KK-002", 0, {{L"S100", L"-"}}), airVolume));
    EXPECT_EQ(airVolume, 0);
}

// The link text is split at '|', and the closing bar yields an empty last field: "1|P|0|" becomes
// 1, P, 0 and an empty one, so the second to last is 0. A 1 there means not single-line, while 0
// and 2 both mean single-line. With fewer than two fields the answer is false.
TEST_F(AttributeReadersTest, ARouteIsSingleLineUnlessItsLinksSecondToLastFieldIsOne)
{
    struct Case {
        const char* name;
        host::StringList link;
        bool singleLine;
    };
    const Case cases[] = {
        {"second-to-last field 0", {L"1|P|0|"}, true},
        {"second-to-last field 1", {L"1|P|1|"}, false},
        {"second-to-last field 2", {L"2|P|2|"}, true},
        {"one field only", {L"1"}, false},
        {"an empty record", {L""}, false},
    };
    const cKXCAL_ComFunc calc(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = Part(L"RT-001", 1);
        Write(piece, L"KX_LINK", c.link);
        EXPECT_EQ(calc.IsSingleLineRoute(piece), c.singleLine);
    }
    EXPECT_FALSE(calc.IsSingleLineRoute(Builder().PartAt(L"XX-1", {}, {}, std::nullopt)))
        << "no record";
}

// A pick answers true while the user goes on picking, even when the entity had no value to give,
// and false once the user ends or cancels. A caller can therefore loop on the answer.
TEST_F(AttributeReadersTest, ThePicksTakeTheValueOfThePickedEntityUntilTheUserEnds)
{
    const host::ObjectId terminal = Part(L"KK-001", 0, {{L"S100", L"750"}, {L"SA02", L"14"}});
    const host::ObjectId bare = Part(L"KK-002", 0);
    cKXCAL_ComFunc calc(3);
    // A start value of 100 shows whether a pick without an attribute leaves the variable alone.
    double airVolume = 100;
    Pick(bare);
    EXPECT_TRUE(calc.PickAirVolume(airVolume));
    EXPECT_EQ(airVolume, 100) << "no attribute: unchanged";
    Pick(terminal);
    EXPECT_TRUE(calc.PickAirVolume(airVolume));
    EXPECT_EQ(airVolume, 750);
    host::InputQueue::Get().Push(host::TypedText{L"E"});
    EXPECT_FALSE(calc.PickAirVolume(airVolume));
    EXPECT_FALSE(calc.PickAirVolume(airVolume)) << "an empty queue cancels";

    double capacity = 0;
    Pick(terminal);
    // The unit type chooses the attribute: 2 reads SA02, here 14.
    EXPECT_TRUE(calc.PickCapacity(2, capacity));
    EXPECT_EQ(capacity, 14);

    // The check pick reads the calculation's elements and not the entity's attributes. The
    // velocity of 3.5 is set on the element alone, so getting it back proves the source.
    ASSERT_TRUE(calc.AddElement(terminal, {}));
    calc.ElementOf(terminal)->airVolume = 750;
    calc.ElementOf(terminal)->velocity = 3.5;
    // The leading values are nonzero so that zeroing shows. The 5.0 is the text height, which the
    // pick must not touch.
    DuctCheckValues values{1, 2, 3, 4, 5.0, 4.0};
    Pick(bare);
    EXPECT_TRUE(calc.PickDuctForCheck(values));
    EXPECT_EQ(values.airVolume, 0) << "no record: zero values";
    EXPECT_EQ(values.textHeight, 5.0) << "the text size stays";
    EXPECT_NE(Said().find("指示図形の計算情報が存在しません。"), std::string::npos);
    Pick(terminal);
    EXPECT_TRUE(calc.PickDuctForCheck(values));
    EXPECT_EQ(values.airVolume, 750);
    EXPECT_EQ(values.velocity, 3.5);
}

}  // namespace
