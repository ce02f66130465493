// The arm workers of the adjustable duct fittings: the rules of the arm across the gap, the
// hopper's arm flag and the offset's direction, and a piece that moved across its hopper or
// LJD111/LJD411 branch, whose drag sample measures the arm the drawing part then takes into its
// KX_DUCTPARA list (the direction ARM1 kept), with its offset vector.
#include "tarvo/routeedit/edit/fitting_arm_workers.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/fitting_param_regen.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::routeedit {
namespace {

TEST(FittingArmRuleTest, TheArmCrossesTheGapBySideAndType)
{
    struct Case {
        int type;
        bool a, b, regeneration;
        double arm;
    };
    const Case cases[] = {
        {1, true, false, false, 80},  {1, true, true, false, -80},  {1, true, true, true, 80},
        {1, false, false, true, -80}, {2, true, false, false, -80}, {2, true, true, false, 80},
        {2, false, true, true, 80},   {3, true, false, false, 0},   {0, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " A " << c.a << " B " << c.b
                                          << " drawn anew " << c.regeneration);
        EXPECT_DOUBLE_EQ(ArmAcross(c.type, {c.a, c.b}, c.regeneration, 80.0), c.arm);
    }
    EXPECT_DOUBLE_EQ(ArmAngleOf(80.0), 90.0);
    EXPECT_DOUBLE_EQ(ArmAngleOf(-80.0), 270.0);
    EXPECT_DOUBLE_EQ(ArmAngleOf(0.0), 0.0);
}

TEST(FittingArmRuleTest, TheHopperFlagAndTheOffsetDirection)
{
    EXPECT_EQ(HopperArmFlag(1, 0.0), 0);
    EXPECT_EQ(HopperArmFlag(1, 12.5), 4);
    EXPECT_EQ(HopperArmFlag(4, 12.5), 4);
    EXPECT_EQ(HopperArmFlag(2, 12.5), 5) << "a hopper that turns round";
    EXPECT_EQ(HopperArmFlag(2, 0.0), 0);
    struct Case {
        double fittingDeg, armDeg, offsetDeg;
    };
    const Case cases[] = {{30, 90, 300}, {30, 270, 120}, {30, 0, 0},
                          {30, 180, 0},  {0, 45, 270},   {350, 200, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fittingDeg << " " << c.armDeg);
        EXPECT_DOUBLE_EQ(FittingOffsetAngle(c.fittingDeg, c.armDeg), c.offsetDeg);
    }
}

// A piece from the origin to (1000,0) and an adjustable fitting beyond it, (1000,0)-(1300,0), in
// one route group; the drag takes the piece's end at the fitting across to (1000, kAcross).
class FittingArmWorkersTest : public tarvo::testing::RouteDrawingTest {
protected:
    static constexpr double kAcross = 120.0;

    void TearDown() override
    {
        ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    void Fitting(const wchar_t* name, const host::StringList& parameters)
    {
        fitting = builder->PartAt(name, {1150, 0, 0}, {{1000, 0, 0}, {1300, 0, 0}}, 1);
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        group = builder->Group(L"*", {piece, fitting});
        ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", parameters),
                  hostutil::XDataWrite::Written);
    }
    FittingRegeneration Regeneration(int mode, host::Entity* preview = nullptr)
    {
        FittingRegeneration r;
        r.mode = mode;
        r.entity = preview;
        r.firstPart = piece;
        r.secondPart = group;
        r.fitting = fitting;
        r.first = 2;
        r.second = 1;
        r.value = kAcross;
        r.reference = {500, kAcross, 0};
        r.jointStart = {1000, 0, 0};
        r.jointEnd = {1000, kAcross, 0};
        r.insertion = &placed;
        return r;
    }
    // The drag sample on a preview copy, then the drawing part after the drag.
    void DragThenAccept()
    {
        host::Entity* made = nullptr;
        ASSERT_EQ(MakeDragCopyOfPart(&made, fitting), 0);
        const std::unique_ptr<host::Entity> preview(made);
        const host::StringList before = Items();
        RouteEditStateValue().fittingSlot = 0;
        RegenerateFittingParams(Regeneration(kRegenerateOpenEntity, preview.get()), false);
        EXPECT_EQ(Items(), before) << "the drag sample changes only the preview";
        RouteEditStateValue().fittingSlot = 0;
        RegenerateFittingParams(Regeneration(kRegenerateDrawingPart), true);
    }
    host::StringList Items() const
    {
        return hostutil::XDataStrings(fitting, L"KX_DUCTPARA").value_or(host::StringList());
    }
    std::wstring Item(const wchar_t* key) const
    {
        for (const std::wstring& item : Items())
            if (item.starts_with(key))
                return item;
        return {};
    }
    static std::wstring Real(const wchar_t* key, double value)
    {
        return key + host::Format(L"%f", value);
    }

    host::ObjectId fitting, piece, group;
    host::Point3d placed;
};

const host::StringList kHopperItems{
    L"角ﾎｯﾊﾟｰ",        L"ARM1:180.000000", L"ARM2:0.000000", L"HFLG:0",        L"HLE1:0.000000",
    L"HLE2:55.000000", L"HLE3:0.000000",   L"ODIX:7.000000", L"ODIY:7.000000", L"ODIZ:7.000000",
    L"複線PG:LJD110",  L"VsNo:1",          L"S2:0"};

TEST_F(FittingArmWorkersTest, AHopperTakesTheArmAcrossToTheMovedPiece)
{
    struct Case {
        const wchar_t* name;
        int flag;
        double run;  // HLE2
    };
    // The piece meets the hopper at its own second point (A) and the hopper at its first (not
    // B): type 1 takes the arm up. A hopper that turns round keeps its run.
    const Case cases[] = {{L"RBHP-001", 4, HopperArmLength}, {L"RBHPRR-001", 5, 55.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arm flag " << c.flag);
        Fitting(c.name, kHopperItems);
        DragThenAccept();
        EXPECT_EQ(Item(L"ARM1:"), L"ARM1:180.000000");
        EXPECT_EQ(Item(L"ARM2:"), L"ARM2:90.000000");
        EXPECT_EQ(Item(L"HFLG:"), host::Format(L"HFLG:%d", c.flag));
        EXPECT_EQ(Item(L"HLE1:"), Real(L"HLE1:", kAcross));
        EXPECT_EQ(Item(L"HLE2:"), Real(L"HLE2:", c.run));
        EXPECT_EQ(Item(L"HLE3:"), Real(L"HLE3:", kAcross));
        // The drag reshapes the preview in place, which takes the given offset: none.
        EXPECT_EQ(Item(L"ODIX:"), L"ODIX:0.000000");
        EXPECT_EQ(Item(L"ODIY:"), L"ODIY:0.000000");
    }
}

TEST_F(FittingArmWorkersTest, AnLjd111OrLjd411BranchKeepsItsDirectionAndTakesItsConversion)
{
    struct Case {
        const char* label;
        const wchar_t* code;
        const wchar_t* conversion;
    };
    const Case cases[] = {{"LJD111", L"複線PG:LJD111", L"CONV:1"},
                          {"LJD411", L"複線PG:LJD411", L"CONV:0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fitting(L"RBSC-001", {L"角丸変換", L"ARM1:30.000000", L"CONV:7", L"ODIX:5.000000",
                              L"ODIY:5.000000", L"ODIZ:5.000000", c.code, L"VsNo:1", L"S2:0"});
        DragThenAccept();
        EXPECT_EQ(Item(L"ARM1:"), L"ARM1:30.000000");
        EXPECT_EQ(Item(L"CONV:"), c.conversion);
        EXPECT_EQ(Item(L"ODIX:"), L"ODIX:0.000000");
    }
}

TEST_F(FittingArmWorkersTest, AcceptedWithoutADragSampleTheOffsetIsWorkedOut)
{
    Fitting(L"RBHP-001", kHopperItems);
    // Drawn anew, the arm up (90) takes the offset to the right of the hopper's direction (0).
    RouteEditStateValue().fittingSlot = 0;
    RegenerateFittingParams(Regeneration(kRegenerateDrawingPart), true);
    EXPECT_EQ(Item(L"ARM2:"), L"ARM2:90.000000");
    EXPECT_EQ(Item(L"HLE1:"), Real(L"HLE1:", kAcross));
    EXPECT_EQ(Item(L"ODIX:"), L"ODIX:0.000000");
    EXPECT_EQ(Item(L"ODIY:"), Real(L"ODIY:", -kAcross));
    EXPECT_EQ(Item(L"ODIZ:"), L"ODIZ:0.000000");
}

TEST_F(FittingArmWorkersTest, APieceThatStaysInLineGivesNoArm)
{
    Fitting(L"RBHP-001", kHopperItems);
    FittingRegeneration r = Regeneration(kRegenerateDrawingPart);
    r.reference = {500, 0, 0};
    r.jointEnd = {850, 0, 0};
    RouteEditStateValue().fittingSlot = 0;
    RegenerateFittingParams(r, true);
    EXPECT_EQ(Item(L"HFLG:"), L"HFLG:0");
    EXPECT_EQ(Item(L"ARM2:"), L"ARM2:0.000000");
    EXPECT_EQ(Item(L"HLE1:"), L"HLE1:0.000000");
    EXPECT_EQ(Item(L"HLE3:"), L"HLE3:0.000000");
}

}  // namespace
}  // namespace tarvo::routeedit
