// The elements a take-off run takes from the current drawing: the pick-first set or the whole
// drawing, the recorded handles of a repeated run, and the rules that pass areas, sections,
// S502 Z999, KX_REPORT elements, risers leaving the floor, valves and joints over.
#include "AddIn/KxAinReport/takeoff/element_collection.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/tests/items_fixture.h"

#include <algorithm>
#include <set>

namespace kxreport {
namespace {

using testing::Attributes;

// Sets up a first run on a drawing with a floor height of 4000. Tests place parts with At, and
// Taken runs the collection and turns the recorded handles back into part names for comparison.
class ElementCollectionTest : public testing::ItemsFixture {
protected:
    void SetUp() override
    {
        ItemsFixture::SetUp();
        AddInState().mainSettingsFile = RootText("main.ini");
        TakeOffWork().floorHeightText = L"4000";
        // Handles are recorded in a first run alone, and Taken reads its result from those
        // handles.
        TakeOffWork().firstRunMode = true;
    }
    // The main settings with this REPORT_PICKUP_R in place of an earlier one.
    void PickupR(const char* value)
    {
        std::string text;
        {
            // The inner block closes the reading stream before the same file is opened again for
            // writing with trunc.
            std::ifstream in(m_root / "main.ini");
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Cuts off an earlier option section so that repeated calls do not pile up. On the first
        // call find gives npos, and substr then keeps the whole text.
        text = text.substr(0, text.find("[ｵﾌﾟｼｮﾝ]"));
        std::ofstream(m_root / "main.ini", std::ios::trunc)
            << text << "[ｵﾌﾟｼｮﾝ]\nREPORT_PICKUP_R=" << value << "\n";
    }
    // The part names of the elements taken by a drawing pass, sorted.
    std::set<std::wstring> Taken()
    {
        // Cleared first, so the names belong to this pass and not to an earlier one.
        TakeOffWork().recordedHandles.clear();
        (void)CollectFromDrawing();
        // The set makes the order of the drawing irrelevant. It also merges equal names, so parts
        // of one test need different names to be told apart.
        std::set<std::wstring> names;
        for (const std::wstring& text : TakeOffWork().recordedHandles) {
            const auto id = host::WorkingDatabase()->IdFromHandle(*host::Handle::FromText(text));
            names.insert(ElementIdOf(*id));
        }
        return names;
    }
    host::ObjectId At(const std::wstring& name, std::optional<int> kind, host::Point3d at,
                      Attributes a = {})
    {
        // Each part gets the height 0 in S401. The list is taken by value, so adding to it does
        // not touch the caller's attributes.
        a.emplace_back(L"S401", L"0");
        return m_builder->PartAt(name, at, {at}, kind, a);
    }
};

TEST_F(ElementCollectionTest, TheRulesPassOverAreasSectionsExcludedAndReportElements)
{
    // The control part: the same kind and height as the others but without a mark of exclusion,
    // which shows that the empty places in the result come from the rules.
    At(L"PF-A", 0, {0, 0, 0});
    At(L"KUKAKU-1", 0, {100, 0, 0});
    At(L"XX-SEC-1", 0, {200, 0, 0});
    At(L"PF-Z", 0, {300, 0, 0}, {{L"S502", L"Z999"}});
    const host::ObjectId report = At(L"PF-R", 0, {400, 0, 0});
    host::StringList record{L"1"};
    // The report mark is attached after the part is placed. Its name and kind alone would let it
    // be taken, as PF-A is.
    ASSERT_EQ(ApiComn_appendAttributesArray(report, L"KX_REPORT", &record, false), 0);
    EXPECT_EQ(Taken(), (std::set<std::wstring>{L"PF-A"}));
}

TEST_F(ElementCollectionTest, ValvesAndJointsFollowTheFloorSwitches)
{
    At(L"PF-V", 0, {0, 0, 0}, {{L"SMFG", L"1"}});
    At(L"RB-PROG", 1, {100, 0, 0}, {{L"PROG", L"1"}});
    At(L"RB-P02", 1, {200, 0, 0}, {{L"$P02", L"2"}});
    At(L"RB-ELB", 1, {300, 0, 0});
    At(L"RBSL-1", 1, {400, 0, 0});
    At(L"RB-VB", 1, {500, 0, 0}, {{L"SMFG", L"1"}, {L"S002", L"(VE28)"}});
    // RB-P02 is in no expected set: its $P02 value keeps it out under every switch. RB-VB has both
    // the valve mark and a conduit size, so it is taken with valves alone, while RB-ELB needs the
    // joints switch.
    const struct {
        const char* what;
        int joints;
        int valves;
        const char* pickupR;
        std::set<std::wstring> taken;
    } cases[] = {
        {"neither", 0, 0, "", {}},
        {"valves without joints: counted bends only", 0, 1, "", {L"PF-V", L"RB-VB"}},
        {"joints", 1, 0, "", {L"RB-ELB", L"RBSL-1"}},
        {"joints and programmed fittings", 1, 0, "on",
         {L"RB-ELB", L"RBSL-1", L"RB-PROG"}},
        {"joints and valves", 1, 1, "OFF", {L"PF-V", L"RB-ELB", L"RBSL-1", L"RB-VB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten in each case, so the on of the fourth does not carry over to the fifth.
        // RB-PROG is taken just with joints and this setting on.
        PickupR(c.pickupR);
        TakeOffWork().joints = c.joints;
        TakeOffWork().valves = c.valves;
        EXPECT_EQ(Taken(), c.taken);
    }
}

TEST_F(ElementCollectionTest, ARiserIsTakenOnlyWithAnEndWithinTheFloor)
{
    // The limits belong to the floor: 4000 counts as inside for a riser going up and 0 for one
    // going down. The minus sign is accepted in full and half width, and without a direction the
    // heights do not matter.
    const struct {
        const char* what;
        const wchar_t* direction;
        const wchar_t* first;
        const wchar_t* second;
        bool taken;
    } cases[] = {
        {"up, both ends above", L"+", L"4500", L"5000", false},
        {"up, one end at the floor height", L"+", L"4000", L"5000", true},
        {"down, both ends below 0", L"－", L"-100", L"-300", false},
        {"down, one end at 0", L"-", L"0", L"-300", true},
        {"no direction", L"", L"4500", L"5000", true},
    };
    double x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(m_root / "plan.log");
        // Each riser stands 10000 further along x, so its ends at x - 100 and x + 100 do not meet
        // the end parts of an earlier case.
        x += 10000;
        const host::ObjectId riser = m_builder->PartAt(
            L"RBS-1", {x, 0, 0}, {{x - 100, 0, 0}, {x + 100, 0, 0}}, 1,
            {{L"S304", c.direction}, {L"S401", L"0"}});
        // The heights of the riser's ends are read from the parts at its two end points, so each
        // of them carries one height in S401.
        const host::ObjectId low =
            m_builder->PartAt(L"RBSL-1", {x - 100, 0, 0}, {{x - 100, 0, 0}}, 1,
                              {{L"S401", c.first}});
        const host::ObjectId high =
            m_builder->PartAt(L"RBST-1", {x + 100, 0, 0}, {{x + 100, 0, 0}}, 1,
                              {{L"S401", c.second}});
        // The group ties the riser to its end parts; the three are placed separately.
        m_builder->Group(L"*", {riser, low, high});
        EXPECT_EQ(IsRiserOutsideFloor(riser), !c.taken);
    }
}

TEST_F(ElementCollectionTest, ThePickFirstSetLimitsTheRunAndARepeatedRunTakesTheSameElements)
{
    const host::ObjectId first = At(L"PF-1", 0, {0, 0, 0});
    At(L"PF-2", 0, {100, 0, 0});
    const host::ObjectId third = At(L"PF-3", 0, {200, 0, 0});
    EXPECT_EQ(Taken(), (std::set<std::wstring>{L"PF-1", L"PF-2", L"PF-3"}));
    // With a pick-first set the middle part is left out, although the pass before took it from the
    // whole drawing.
    Doc().SetPickFirst({first, third});
    EXPECT_EQ(Taken(), (std::set<std::wstring>{L"PF-1", L"PF-3"}));

    // A copy, so it can be compared with the live list after the repeated run.
    const host::StringList recorded = TakeOffWork().recordedHandles;
    // The pick-first set is changed on purpose before the repeated run: it now holds one element,
    // but the two recorded handles must stay as they were.
    Doc().SetPickFirst({third});
    TakeOffWork().firstRunMode = false;
    ASSERT_EQ(CollectFromDrawing(), 0);
    EXPECT_EQ(TakeOffWork().recordedHandles, recorded) << "a repeated run records nothing";
    Doc().SetPickFirst({});
    TakeOffWork().recordedHandles.clear();
    // The three parts are still in the drawing. A repeated run without records fails and does not
    // fall back to the whole drawing.
    EXPECT_EQ(CollectFromDrawing(), -1) << "nothing recorded, nothing taken";
}

}  // namespace
}  // namespace kxreport
