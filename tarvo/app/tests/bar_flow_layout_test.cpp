#include "tarvo/common/windows/color_swatch.h"
#include "tarvo/app/bar/flow_layout.h"

#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::bar {
namespace {

using host::PointPx;
using host::RectPx;

TEST(BarFlowLayout, NoPageWrapsAtTheDefaultWidthAndControlsStandFourPixelsApart)
{
    std::vector<LayoutRequest> pages;
    for (int type = layout_type::kEquipment; type <= layout_type::kConduit; ++type) {
        for (int flag : {-1, 0, 1, 2, 6}) {
            for (int mode : {0, 1, 2})
                pages.push_back({.type = type, .flag = flag, .equipmentMode = mode});
        }
    }
    pages.push_back({.type = layout_type::kDuct, .busDuct = true});
    pages.push_back({.type = layout_type::kDuct, .systemName = true});
    for (const LayoutRequest& page : pages) {
        SCOPED_TRACE(::testing::Message() << "type " << page.type << " flag " << page.flag
                                        << " mode " << page.equipmentMode);
        const ControlPlaces places = LayoutControls(page);
        ASSERT_FALSE(places.empty());
        for (const auto& [id, rect] : places)
            EXPECT_LT(rect.top, kRowHeightPx) << id;  // every control in the first row
    }
    // Cable rack: the use and kind combos follow each other with the gap of 3 plus 1.
    const ControlPlaces rack = LayoutControls({.type = layout_type::kCableRack});
    EXPECT_EQ(rack.at(12106).left, rack.at(12119).right + 4);
    EXPECT_EQ(rack.at(12107).left, rack.at(12106).right + 4);
    EXPECT_EQ(rack.at(12016), (RectPx{820, 2, 856, 20}));
    EXPECT_EQ(rack.at(12140), (RectPx{940, 2, 968, 20}));
    EXPECT_EQ(rack.at(13003), (RectPx{0, 2, 32, 20}));
}

TEST(BarFlowLayout, AControlPastTheWrapWidthStartsANewRowAtFiveTwentyPixelsLower)
{
    // The conduit page: title (24 + 3 shift), separator, route button, then the 100 px kind combo.
    const ControlPlaces wide = LayoutControls({.type = layout_type::kConduit});
    const RectPx kind = wide.at(12106);
    ASSERT_EQ(kind.top, 1);
    // A wrap width that the kind combo's right end just passes.
    const ControlPlaces narrow =
        LayoutControls({.type = layout_type::kConduit, .wrapWidthPx = kind.right});
    EXPECT_EQ(narrow.at(12013), wide.at(12013));  // still in the first row
    EXPECT_EQ(narrow.at(12106), (RectPx{5, 21, 105, 34}));
    // The next control follows it in the second row: cursor 5 + 100 + 1 + 3, and wraps again
    // since it passes the width too.
    EXPECT_EQ(narrow.at(12107).left, 5);
    EXPECT_EQ(narrow.at(12107).top, 41);
    // One pixel more and the combo fits the first row.
    const ControlPlaces roomy = LayoutControls({.type = layout_type::kConduit,
                                                .wrapWidthPx = kind.right + 1});
    EXPECT_EQ(roomy.at(12106), kind);
}

TEST(BarFlowLayout, EquipmentModeTwoPutsTheFloorHeightsInPlaceOfTheHeightEdits)
{
    const ControlPlaces equipment =
        LayoutControls({.type = layout_type::kEquipment, .flag = 0, .equipmentMode = 1});
    const ControlPlaces risers =
        LayoutControls({.type = layout_type::kEquipment, .flag = 0, .equipmentMode = 1 + 1});
    ASSERT_TRUE(equipment.contains(12146) && equipment.contains(12147));
    EXPECT_FALSE(equipment.contains(12170) || equipment.contains(12171));
    EXPECT_FALSE(risers.contains(12146) || risers.contains(12147));
    // Same size and row; the labels before them are wider (30 against the height button's 28
    // and the "EL:" label's 16), so they stand 2 and 16 pixels further right.
    RectPx upper = equipment.at(12146);
    upper.Offset(2, 0);
    EXPECT_EQ(risers.at(12170), upper);
    RectPx lower = equipment.at(12147);
    lower.Offset(16, 0);
    EXPECT_EQ(risers.at(12171), lower);
    EXPECT_EQ(risers.at(12207).left, equipment.at(12014).left);
    EXPECT_FALSE(equipment.contains(12013));  // the equipment page has no route button
    EXPECT_FALSE(equipment.contains(13003));
}

TEST(BarFlowLayout, EquipmentActionsChooseTheCountAndPitchGroups)
{
    struct Case {
        int action;
        bool width, depth, offset;
    };
    const Case cases[] = {{-1, true, true, true}, {0, false, false, false},
                          {1, true, false, true}, {2, true, true, false},
                          {4, false, false, false}, {6, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const ControlPlaces places = LayoutControls({.type = layout_type::kEquipment,
                                                     .flag = c.action});
        EXPECT_EQ(places.contains(12148), c.width);
        EXPECT_EQ(places.contains(12151), c.depth);
        EXPECT_EQ(places.contains(12153), c.offset);
        if (c.width) {  // the spin button overlaps the count edit by one pixel
            EXPECT_EQ(places.at(12154).left, places.at(12148).right - 1);
        }
    }
}

TEST(BarFlowLayout, TheBusDuctKindComboTakesNoRoom)
{
    const ControlPlaces duct = LayoutControls({.type = layout_type::kDuct});
    const ControlPlaces bus = LayoutControls({.type = layout_type::kDuct, .busDuct = true});
    const RectPx use = bus.at(12107);
    EXPECT_EQ(use.Width(), 80);
    EXPECT_EQ(bus.at(12106).left, use.right + 4);  // it has a rectangle
    EXPECT_EQ(bus.at(12162).left, use.right + 4);  // ... in the same place as the type combo
    EXPECT_EQ(duct.at(12162).left, duct.at(12106).right + 4);
    // Round duct only on the duct page: the bus duct always shows width and height.
    const ControlPlaces roundBus =
        LayoutControls({.type = layout_type::kDuct, .flag = 1, .busDuct = true});
    EXPECT_TRUE(roundBus.contains(12104) && roundBus.contains(12105));
    EXPECT_FALSE(roundBus.contains(12145));
    const ControlPlaces round = LayoutControls({.type = layout_type::kDuct, .flag = 1});
    EXPECT_TRUE(round.contains(12145));
    EXPECT_FALSE(round.contains(12104));
    // The system controls share the reference controls' place, whichever is in the flow.
    const ControlPlaces system = LayoutControls({.type = layout_type::kDuct, .systemName = true});
    EXPECT_EQ(system.at(12209), system.at(12008));
    EXPECT_EQ(system.at(12172), system.at(12134));
    EXPECT_EQ(system.at(12172), duct.at(12134));
}

TEST(BarFlowLayout, TheConduitPipeLayoutLeavesOutTheRealSizeCheckAndLineNumbers)
{
    const ControlPlaces pipe = LayoutControls({.type = layout_type::kPipe, .flag = 0});
    const ControlPlaces conduitPipe = LayoutControls({.type = layout_type::kPipe, .flag = 1});
    for (int id : {12128, 12023, 12012, 12161}) {
        EXPECT_TRUE(pipe.contains(id)) << id;
        EXPECT_FALSE(conduitPipe.contains(id)) << id;
    }
    EXPECT_EQ(pipe.at(12123), pipe.at(12103));
    EXPECT_EQ(pipe.at(12142).left, pipe.at(12108).left);
    EXPECT_EQ(pipe.at(12142).Height(), 20);
    EXPECT_EQ(pipe.at(12201).left, 5 + 3);
    EXPECT_EQ(LayoutControls({.type = 7}).size(), 0u);
}

// The pen colours and points of the swatch's polylines, in order.
struct Stroke {
    host::Rgb color;
    int penStyle;
    std::vector<PointPx> points;
};

std::vector<Stroke> Strokes(const host::Canvas& canvas)
{
    std::vector<Stroke> strokes;
    for (const host::DrawOp& op : canvas.Recording()) {
        if (op.kind == host::DrawOpKind::Polyline)
            strokes.push_back({op.pen.color, op.pen.style, op.points});
    }
    return strokes;
}

TEST(BarColorSwatch, PaintsTheFourPressedAndFocusStatesAndRestoresItsColours)
{
    constexpr host::Rgb kW{255, 255, 255}, kB{0, 0, 0};
    const host::Rgb color{0, 128, 255};
    const host::Rgb inverse{255, 127, 0};
    const RectPx r{0, 0, 18, 18};
    struct Case {
        bool pressed, focused;
        std::vector<Stroke> strokes;
    };
    const std::vector<PointPx> outline{{18, 0}, {0, 0}, {0, 18}, {18, 18}, {18, 0}};
    const std::vector<PointPx> mark{{14, 3}, {3, 3}, {3, 14}, {14, 14}, {14, 3}};
    const std::vector<Case> cases = {
        {false, false, {{kW, 0, {{18, 0}, {0, 0}, {0, 17}}}, {kB, 0, {{0, 17}, {17, 17}, {17, 1}}}}},
        {true, false, {{kB, 0, {{18, 0}, {0, 0}, {0, 17}}}, {kW, 0, {{0, 17}, {17, 17}, {17, 0}}}}},
        {false,
         true,
         {{kW, 0, {{16, 1}, {1, 1}, {1, 16}}},
          {kB, 0, {{1, 16}, {16, 16}, {16, 1}}},
          {kB, 0, outline},
          {inverse, host::kPenDot, mark}}},
        {true,
         true,
         {{kB, 0, {{17, 1}, {1, 1}, {1, 16}}},
          {kW, 0, {{1, 16}, {16, 16}, {16, 1}}},
          {kB, 0, outline},
          {inverse, host::kPenDot, mark}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pressed " << c.pressed << " focused " << c.focused);
        host::Canvas canvas(18, 18);
        canvas.SetTextRgb({1, 2, 3});
        canvas.SetBackRgb({4, 5, 6});
        const host::Pen pen = canvas.CurrentPen();
        PaintColorSwatch(canvas, r, color, c.pressed, c.focused);
        const auto& ops = canvas.Recording();
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops[0].kind, host::DrawOpKind::Rect);
        EXPECT_EQ(ops[0].brush.color, color);
        EXPECT_EQ(ops[0].rect, r);
        const auto strokes = Strokes(canvas);
        ASSERT_EQ(strokes.size(), c.strokes.size());
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_EQ(strokes[i].color, c.strokes[i].color) << i;
            EXPECT_EQ(strokes[i].penStyle, c.strokes[i].penStyle) << i;
            EXPECT_EQ(strokes[i].points, c.strokes[i].points) << i;
        }
        EXPECT_EQ(canvas.SetTextRgb({}), (host::Rgb{1, 2, 3}));
        EXPECT_EQ(canvas.SetBackRgb({}), (host::Rgb{4, 5, 6}));
        EXPECT_EQ(canvas.CurrentPen(), pen);
    }
}

}  // namespace
}  // namespace tarvo::bar
