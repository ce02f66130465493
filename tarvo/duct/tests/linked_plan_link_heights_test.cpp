// The height and riser connection mode a duct route started in a plan drawing takes from the
// section counterpart of its start object, over a paired plan and section drawing.
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/plan_link_heights.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// None of the riser styles expected in the tables is 7, so finding it after a call proves that the
// style was not written.
constexpr int kUntouchedStyle = 7;

class PlanLinkHeightsTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        Choose(ids::kHeightReferenceList, 2);  // 下端: the FL is the stored height
        // The height of the section matters for rectangular pieces: half of 300 is taken off the
        // end height to get from the centre to the lower edge, so 3000 becomes 2850.
        Palette().m_strSizeH = L"300";
        Palette().m_strConnectShape = L"Shape1";
        Palette().SetFLText(L"2000");
        // No route here has a negative height, so -1 still standing after a call means that no
        // height was taken.
        duct::DuctEngine().dragState.currentHeight = -1;
    }

    struct Link {
        host::ObjectId object;       // in the plan
        host::ObjectId counterpart;  // in the section, F (0,1000) to S (0,3000)
    };
    // The plan object and its section counterpart, each naming the other; symbol blocks joined
    // at F and S as asked. ownItems follow the handle in the plan object's KX_PLANE.
    Link BuildLink(bool connectFirst, bool connectSecond, const std::wstring& shape = L"KAKU",
                   const host::StringList& ownItems = {L"A"}, const std::wstring& code = L"B",
                   bool singlePlaced = false)
    {
        // Held to the end of the function, because both drawings are written to: the pieces, the
        // group and the two link records.
        const BuildLocks locks(*this);
        Link link;
        link.object = duct->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2,
                                  {{L"S016", shape}, {L"S401", L"2500"}});
        if (singlePlaced)
            duct->SetDuctPara(link.object, {L"角ダクト", L"単独配置:1"});
        link.counterpart = sectionDuct->Piece(L"RT-101", {0, 1000, 0}, {0, 3000, 0}, 2,
                                              {{L"S016", shape}});
        // An end counts as connected when a fitting of the same route group sits on it. The blocks
        // are therefore placed exactly on F (0,1000) and S (0,3000), and leaving one out makes
        // that end open.
        host::ObjectIdList members{link.counterpart};
        if (connectFirst)
            members.push_back(Block(L"RBL-E01", {0, 1000, 0}));
        if (connectSecond)
            members.push_back(Block(L"RBL-E02", {0, 3000, 0}));
        sectionDuct->Group(L"RTGR0000" + std::to_wstring(++m_groups), members);
        // The handle has to come first, with the view code and an optional angle after it.
        host::StringList own{HandleOf(link.counterpart)};
        own.insert(own.end(), ownItems.begin(), ownItems.end());
        // Non-fatal checks are used because a fatal one returns without a value, which does not
        // compile in a function that returns a Link.
        EXPECT_EQ(hostutil::WriteXDataStrings(link.object, L"KX_PLANE", own),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(link.counterpart, L"KX_PLANE",
                                              {HandleOf(link.object), code}),
                  hostutil::XDataWrite::Written);
        return link;
    }
    host::ObjectId Block(const std::wstring& name, host::Point3d at)
    {
        // The insertion point is also the single connection point. That makes the block usable as
        // an end fitting and, in a later test, as a counterpart that has no second end.
        return sectionDuct->Fitting(name, at, {at}, {L"角エルボ"}, 400, 300, 0);
    }
    std::wstring Caption() { return Control(ids::kLevelFittingButton).Text(); }

private:
    int m_groups = 0;  // route group names differ within a drawing
};

// The route goes on from the open end of the counterpart, and S is preferred when both are open.
// Rectangular pieces lose half of the 300 height, so S gives 3000 - 150 = 2850 and F gives 1000 -
// 150 = 850, while round pieces keep 3000 and 1000. With both ends connected there is no end to
// take, and the palette's 2000 is used.
TEST_F(PlanLinkHeightsTest, TakesTheFreeEndsHeightAndTheRiserMode)
{
    struct Case {
        const char* name;
        bool first, second;
        const wchar_t* shape;
        const wchar_t* connectShape;
        double height;
        int style;
        const wchar_t* caption;
    };
    // The connection shape matters in the downward rectangular rows: Shape1 gives style 4 and
    // Shape2 gives 3. The upward rows give 0 for both duct shapes.
    const Case cases[] = {
        {"both ends open: up to S", false, false, L"KAKU", L"Shape1", 2850, 0, L"上"},
        {"only F connected", true, false, L"KAKU", L"Shape1", 2850, 0, L"上"},
        {"only S connected: down to F", false, true, L"KAKU", L"Shape1", 850, 4, L"下"},
        {"two-way junction", false, true, L"KAKU", L"Shape2", 850, 3, L"下"},
        {"round, down", false, true, L"MARU", L"Shape1", 1000, 2, L"下"},
        {"round, up", false, false, L"MARU", L"Shape1", 3000, 0, L"上"},
        {"both connected: the palette's height", true, true, L"KAKU", L"Shape1", 2000, 2, L"中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Palette().m_strConnectShape = c.connectShape;
        // The palette is shared by the rows, so style, height and caption are set back to values
        // that the call has to replace. Otherwise a row could pass on what the row before it left
        // behind.
        Palette().m_nRiserStyle = kUntouchedStyle;
        Palette().SetFLText(L"2000");
        (void)Control(ids::kLevelFittingButton).SetText(L"?");
        const Link link = BuildLink(c.first, c.second, c.shape);
        RunIn(*plan, [&] {
            EXPECT_EQ(DuctCore_TakeHeightFromPlanLink(link.object, &Palette()), 0);
        });
        // The height goes to two places, the drag state and the palette text. The text is compared
        // as a number, so its format is left open.
        EXPECT_DOUBLE_EQ(duct::DuctEngine().dragState.currentHeight, c.height);
        EXPECT_EQ(host::WtoF(Palette().m_strFL), c.height);
        EXPECT_EQ(Palette().m_nRiserStyle, c.style);
        EXPECT_EQ(Caption(), c.caption);
    }
}

// The caption belongs to the model passed in. A model that is not the palette window stores it as
// a value, and the button of the open window must keep its text.
TEST_F(PlanLinkHeightsTest, AModelWithoutAWindowHoldsTheRiserCaption)
{
    struct Case {
        const char* name;
        bool first, second;
        duct::RiserCaption caption;
    };
    const Case cases[] = {
        {"both ends open: up to S", false, false, duct::RiserCaption::Up},
        {"only S connected: down to F", false, true, duct::RiserCaption::Down},
        {"both connected", true, true, duct::RiserCaption::Middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctPaletteModel model;
        model.m_strSizeH = L"300";
        model.m_strConnectShape = L"Shape1";
        model.m_strFL = L"2000";
        // The start caption is chosen to differ from the expected one, so a call that leaves it
        // alone cannot pass.
        model.m_riserCaption = c.caption == duct::RiserCaption::Up ? duct::RiserCaption::Down
                                                                   : duct::RiserCaption::Up;
        (void)Control(ids::kLevelFittingButton).SetText(L"?");
        const Link link = BuildLink(c.first, c.second);
        RunIn(*plan, [&] { EXPECT_EQ(DuctCore_TakeHeightFromPlanLink(link.object, &model), 0); });
        EXPECT_EQ(model.m_riserCaption, c.caption);
        EXPECT_EQ(Caption(), L"?") << "the palette window took the caption of another model";
    }
}

// With this setting the height step is skipped, both in the text and in the drag state, but the
// riser step still runs. Style 4 is the one that a link connected at S gives in the height test
// above.
TEST_F(PlanLinkHeightsTest, WithDecimalRealsOnlyTheRiserModeChanges)
{
    duct::DuctOptions().realDecimals = 8;
    Palette().m_nRiserStyle = kUntouchedStyle;
    const Link link = BuildLink(false, true);
    RunIn(*plan, [&] { (void)DuctCore_TakeHeightFromPlanLink(link.object, &Palette()); });
    EXPECT_EQ(Palette().m_strFL, L"2000");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().dragState.currentHeight, -1);
    EXPECT_EQ(Palette().m_nRiserStyle, 4);
}

// A link connected at S would normally give 850 and style 4, so unchanged values show that the
// call stopped early. It still returns 0, which means the result does not tell a caller whether a
// height was taken.
TEST_F(PlanLinkHeightsTest, LeavesThePaletteWhenThereIsNothingToTake)
{
    struct Case {
        const char* name;
        bool inSection;
        bool singlePlaced;
        bool onePointCounterpart;
        double height;
    };
    const Case cases[] = {
        {"in the section drawing", true, false, false, -1},
        {"placed alone: the start height", false, true, false, 1234},
        {"counterpart with one connection point", false, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for all rows, so the rows that expect -1 also show that the start height is used for
        // a piece placed alone and not as a general fallback.
        duct::DuctEngine().dragState.startHeight = 1234;
        Palette().m_nRiserStyle = kUntouchedStyle;
        duct::DuctEngine().dragState.currentHeight = -1;
        Link link = BuildLink(false, true, L"KAKU", {L"A"}, L"B", c.singlePlaced);
        if (c.onePointCounterpart) {
            const BuildLocks locks(*this);
            // The link of the plan object is overwritten to name this block. With one connection
            // point there is no run from F to S to take a direction or a far end from.
            const host::ObjectId one = Block(L"RBS-S01", {0, 1000, 0});
            ASSERT_EQ(hostutil::WriteXDataStrings(link.object, L"KX_PLANE", {HandleOf(one), L"A"}),
                      hostutil::XDataWrite::Written);
        }
        RunIn(c.inSection ? *section : *plan, [&] {
            EXPECT_EQ(DuctCore_TakeHeightFromPlanLink(link.object, &Palette()), 0);
        });
        EXPECT_DOUBLE_EQ(duct::DuctEngine().dragState.currentHeight, c.height);
        EXPECT_EQ(Palette().m_strFL, L"2000");
        EXPECT_EQ(Palette().m_nRiserStyle, kUntouchedStyle);
        if (c.singlePlaced)
            continue;  // the riser mode does not look at the flag
        RunIn(c.inSection ? *section : *plan, [&] {
            EXPECT_EQ(DuctCore_SetRiserModeFromPlanLink(link.object, &Palette()), 0);
        });
        EXPECT_EQ(Palette().m_nRiserStyle, kUntouchedStyle);
    }
}

// The result and the style are independent. The result is 1 when both ends of the counterpart are
// connected and 0 otherwise, even in the row without a code, where the style is left alone.
TEST_F(PlanLinkHeightsTest, RiserModeBySectionCodeAndDirection)
{
    struct Case {
        const char* name;
        host::StringList ownItems;
        bool first, second;
        const wchar_t* shape;
        int result;
        int style;
    };
    // The counterpart runs F (0,1000) to S (0,3000): 90, or 270 when only S is connected.
    const Case cases[] = {
        {"A at 90", {L"A"}, false, false, L"KAKU", 0, 4},
        {"A at 90, both connected", {L"A"}, true, true, L"KAKU", 1, 2},
        {"A at 270", {L"A"}, false, true, L"KAKU", 0, 0},
        {"A at 90, round", {L"A"}, false, false, L"MARU", 0, 2},
        {"A at 270, round, both", {L"A"}, true, true, L"MARU", 1, 1},
        {"B at 90: neither", {L"B"}, false, false, L"KAKU", 0, kUntouchedStyle},
        {"C at 90", {L"C"}, false, false, L"KAKU", 0, 0},
        {"D at 270: neither", {L"D"}, false, true, L"KAKU", 0, kUntouchedStyle},
        {"F turned by 90: neither", {L"F", L"90"}, false, false, L"KAKU", 0, kUntouchedStyle},
        {"F turned by -180", {L"F", L"-180"}, false, false, L"KAKU", 0, 0},
        {"F without an angle", {L"F"}, false, false, L"KAKU", 0, 4},
        {"no code", {}, true, true, L"KAKU", 1, kUntouchedStyle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Palette().m_nRiserStyle = kUntouchedStyle;
        (void)Control(ids::kLevelFittingButton).SetText(L"?");
        // The rows vary the code in the plan object's own record, while the counterpart keeps B
        // throughout, so it is the plan side that decides the style.
        const Link link = BuildLink(c.first, c.second, c.shape, c.ownItems);
        RunIn(*plan, [&] {
            EXPECT_EQ(DuctCore_SetRiserModeFromPlanLink(link.object, &Palette()), c.result);
        });
        EXPECT_EQ(Palette().m_nRiserStyle, c.style);
        EXPECT_EQ(Caption(), L"?") << "the caption is left";
    }
}

}  // namespace
}  // namespace tarvo::testing
