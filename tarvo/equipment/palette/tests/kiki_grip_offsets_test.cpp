// Grip offsets of duct fittings and the size pick-up of parts placed on routes.
#include "tarvo/equipment/palette/kiki_grip_offsets.h"
#include "tarvo/equipment/palette/kiki_size_pickup.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/base/numbers.h"

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment;

// Works on the shared size table and placement settings directly, without opening a palette.
class KikiGripOffsetsTest : public PartBlocksTest {
protected:
    // The duct-parts list of the fitting being placed.
    static void FittingSizes(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
    {
        // Replaces the whole table, so sizes from an earlier call are gone. The first row is a
        // header, not a size.
        auto& table = tarvo::duct::PartState().sizeTable;
        table = {{L"", L"P000", L"部品"}};
        for (const auto& [name, value] : rows)
            table.push_back({name, value, L"1"});
    }
    // -1 marks a name the table lacks; no size in these tests is negative.
    static double FittingSize(const wchar_t* name)
    {
        std::wstring text;
        return DuctParts_GetTableSize(name, text) == 0 ? host::WtoF(text) : -1;
    }
    // Without ductItems no KX_DUCTPARA data is attached, and the part then counts as a plain route
    // piece that has no double-line program.
    host::ObjectId RoutePart(const host::StringList& ductItems,
                             std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        const host::ObjectId part =
            builder->PartAt(L"RT-1", {}, {{0, 0, 0}, {100, 0, 0}}, 2, std::move(attributes));
        if (!ductItems.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", ductItems),
                      hostutil::XDataWrite::Written);
        return part;
    }
};

TEST_F(KikiGripOffsetsTest, TheOffsetFollowsTheCodeGroupGripAndView)
{
    // mode is the sign mode: mode 1 in view 2 gives the negative of mode 0 in view 1, as 150 and
    // -150 for grip 2 of LJD120.
    struct Case {
        const wchar_t* code;
        int mode, grip, view;
        double expected;  // 999: no offset (the preset stays)
        const wchar_t* text;
    };
    // Some results by hand: grip 1 of LJD120 lies at half the height, 200 / 2 = 100. In view 3 it
    // is at minus the radius, -25, and in view 4 at width plus radius, 400 + 25 = 425. Grip 4 of
    // LJD170 in view 2 is 200 / 2 - 30 = 70.
    FittingGripSizes sizes;
    sizes.width = {400, 300, 260, 220};
    sizes.height = {200, 0, 0, 0};
    sizes.offsetZ = {50, 70, 30};
    sizes.radius = {25, 0, 0};
    const Case cases[] = {
        {L"LJD120", 0, 2, 1, 150, L"150."},  {L"LJD120", 1, 2, 1, -50, L"-50."},
        {L"ljd120", 0, 1, 1, 100, L"100."},  {L"LJD120", 1, 1, 2, -100, L"-100."},
        {L"LJD120", 0, 2, 2, 50, L"50."},    {L"LJD120", 1, 2, 2, -150, L"-150."},
        {L"LJD120", 0, 1, 3, -25, L"-25."},  {L"LJD120", 0, 1, 4, 425, L"425."},
        {L"LJD120", 0, 2, 6, 150, L"150."},  {L"LJD120", 0, 3, 1, 999, L"999."},
        {L"LJD140", 0, 3, 5, 130, L"130."},  {L"LJD140", 0, 4, 1, 999, L"999."},
        {L"LJD113", 0, 2, 1, 170, L"170."},  {L"LJD113", 0, 2, 3, 999, L"999."},
        {L"LJD113", 1, 2, 2, -170, L"-170."}, {L"LJD170", 0, 4, 2, 70, L"70."},
        {L"LJD170", 0, 4, 7, 999, L"999."},  {L"LJD999", 0, 1, 1, 999, L"999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " mode " + std::to_string(c.mode) + " grip " +
                     std::to_string(c.grip) + " view " + std::to_string(c.view));
        // A preset no row can produce. It survives when a code, grip or view has no offset, and it
        // is still written out as text.
        double value = 999;
        std::wstring text;
        // The view comes back even when there is no offset, so the return value does not tell
        // whether one was found.
        EXPECT_EQ(GripOffset(c.mode, c.code, c.grip, c.view, sizes, value, text), c.view);
        EXPECT_DOUBLE_EQ(value, c.expected);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(KikiGripOffsetsTest, TheOffsetReadsTheFittingBeingPlacedOrAPlacedOne)
{
    FittingSizes({{L"H1", L"100"}, {L"Z4", L"30"}});
    // Used for the fitting being placed, which has no stored view yet.
    KikiPlacement().currentViewNumber = 2;
    double value = 0;
    std::wstring text;
    EXPECT_EQ(GripOffsetFromParams(L"LJD170", 4, value, text), 2);
    // 100 / 2 - 30 = 20, from the H1 and Z4 set above.
    EXPECT_DOUBLE_EQ(value, 20);
    EXPECT_EQ(text, L"20.");

    // Has a view number of its own: VsNo 1 is returned below, although the current view is still
    // 2.
    const host::ObjectId placed =
        RoutePart({L"複線PG:LJD120", L"VsNo:1", L"H1:200", L"Z2:50", L"W1:400"});
    value = 0;
    EXPECT_EQ(GripOffsetFromEntity(placed, 2, value, text), 1);
    EXPECT_DOUBLE_EQ(value, -50) << "a placed fitting takes sign mode 1";
    std::wstring code;
    // False means the program was found; a part without the data gives true.
    EXPECT_FALSE(GetDoubleLineProgram(placed, code));
    EXPECT_EQ(code, L"LJD120");
    EXPECT_TRUE(GetDoubleLineProgram(RoutePart({}), code));
}

TEST_F(KikiGripOffsetsTest, ALibraryPartSwitchesToTheDrawingOfTheRoutesSize)
{
    // A reference to the shared current part, so the pick-up's changes are visible through it.
    KikiCurrentPart& part = KikiPlacement().currentPart;
    part.drawing = L"C:\\kx\\Parts\\機器\\弁100x100-01.dxf";
    part.sizeText = L"100x100";
    SizePickUpRequest request;
    request.contactKind = 1;
    request.sizeText = L"150";
    int changed = 0;
    // The return value 1 names the way taken, a library part, and not success; whether something
    // changed is told by changed alone.
    EXPECT_EQ(PickUpPartSize(request, changed), 1);
    EXPECT_EQ(changed, 0) << "neither the drawing nor its figure exists";
    EXPECT_EQ(part.sizeText, L"100x100");

    // The figure alone is enough for the switch; the DXF itself is never written.
    WriteBytes(Installation() / "Parts" / "機器" / "弁150x150-01.kxf", "figure");
    EXPECT_EQ(PickUpPartSize(request, changed), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(part.drawing, L"C:\\kx\\Parts\\機器\\弁150x150-01.dxf");
    // The single number 150 is repeated to match the part's two-number form.
    EXPECT_EQ(part.sizeText, L"150x150");

    // Cleared by hand, so that the 0 checked below is not left over from the switch before.
    changed = 0;
    EXPECT_EQ(PickUpPartSize(request, changed), 0) << "the part has the size already";
    EXPECT_EQ(changed, 0);

    request.contactKind = 2;
    request.routePart = RoutePart({}, {{L"S120", L"150"}});
    EXPECT_EQ(PickUpPartSize(request, changed), 0) << "a route piece's S120 is the size";
}

TEST_F(KikiGripOffsetsTest, ARoundReducerKeepsItsLargerEndOnASmallerRoute)
{
    KikiPlacement().currentPart.code = L"LJD410";
    // 0 selects the round shape, so the diameters D1 and D2 are the sizes in use.
    DuctParts_SetRectShape(0);
    SizePickUpRequest request;
    request.paletteMode = 6;
    request.contactKind = 1;
    request.sizeText = L"100";
    request.routePart = RoutePart({});
    struct Case {
        int grip;
        double d1, d2;
    };
    // The route is 100. Held at grip 1, the D1 end is larger and keeps 200; at grip 2 the D2 end
    // goes from 150 to 100; grip 3 changes neither end.
    const Case cases[] = {{1, 200, 150}, {2, 200, 100}, {3, 200, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        // Refilled for every grip, because the pick-up writes into this table.
        FittingSizes({{L"D1", L"200"}, {L"D2", L"150"}});
        request.grip = c.grip;
        int changed = 0;
        EXPECT_EQ(PickUpPartSize(request, changed), 2);
        // Set for grips 1 and 3 too, where both diameters stay as they were.
        EXPECT_EQ(changed, 1);
        EXPECT_DOUBLE_EQ(FittingSize(L"D1"), c.d1);
        EXPECT_DOUBLE_EQ(FittingSize(L"D2"), c.d2);
    }
    // The loop left grip 3 here. At grip 1 the route of 300 now exceeds the 200 of D1, which has
    // to grow.
    request.grip = 1;
    request.sizeText = L"300";
    FittingSizes({{L"D1", L"200"}, {L"D2", L"150"}});
    int changed = 0;
    (void)PickUpPartSize(request, changed);
    EXPECT_DOUBLE_EQ(FittingSize(L"D1"), 300) << "a larger route widens the held end";
}

TEST_F(KikiGripOffsetsTest, ARectangularFittingTakesTheRoutesWidthAndHeight)
{
    KikiPlacement().currentPart.code = L"LJD120";
    KikiPlacement().currentViewNumber = 1;
    DuctParts_SetRectShape(1);
    FittingSizes({{L"W1", L"200"}, {L"H1", L"100"}, {L"W2", L"200"}, {L"H2", L"100"}});
    SizePickUpRequest request;
    request.paletteMode = 6;
    request.contactKind = 1;
    // The fraction is cut off, not rounded: 300.7 gives 300.
    request.sizeText = L"300.7x150";
    request.routePart = RoutePart({});
    int changed = 0;
    EXPECT_EQ(PickUpPartSize(request, changed), 3);
    EXPECT_EQ(changed, 1);
    EXPECT_DOUBLE_EQ(FittingSize(L"W1"), 300);
    EXPECT_DOUBLE_EQ(FittingSize(L"H1"), 150);
    // The other end follows the held one.
    EXPECT_DOUBLE_EQ(FittingSize(L"W2"), 300);

    KikiPlacement().currentPart.code = L"LJD411";
    FittingSizes({{L"W2", L"200"}, {L"H2", L"100"}});
    // Now a placed fitting with sizes of its own. Its W2 and H2 at port 2 are taken, not the
    // 300.7x150 still in the request.
    request.routePart = RoutePart({L"複線PG:LJD120", L"W2:400", L"H2:250"}, {{L"S016", L"KAKU"}});
    request.port = 2;
    changed = 0;
    // 5 stands for sizes read from the placed fitting, where 3 above stood for the route's size
    // text.
    EXPECT_EQ(PickUpPartSize(request, changed), 5);
    EXPECT_EQ(changed, 1);
    EXPECT_DOUBLE_EQ(FittingSize(L"W2"), 400);
    EXPECT_DOUBLE_EQ(FittingSize(L"H2"), 250);
    // The second call finds 400 and 250 in the table already: the way taken is still 5, but
    // changed stays 0.
    changed = 0;
    EXPECT_EQ(PickUpPartSize(request, changed), 5);
    EXPECT_EQ(changed, 0) << "the same size changes nothing";
}

}  // namespace
}  // namespace tarvo::testing
