// Closed outlines around the three size texts of a hatched duct piece.
#include "tarvo/duct/plan/text_clearance_outlines.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "ductform/model/entity_model.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Outline = std::vector<host::Point2d>;

// The points a group of lines runs through: each line's start, then the last line's end.
Outline PointsOf(const KXGroup* group)
{
    Outline points;
    const KXGroup* last = nullptr;
    for (const KXGroup* n = group; n != nullptr; n = n->next) {
        EXPECT_EQ(n->item->kind, ductform::kKindLine);
        points.emplace_back(n->item->value[0], n->item->value[1]);
        last = n;
    }
    if (last != nullptr)
        points.emplace_back(last->item->value[3], last->item->value[4]);
    return points;
}

void ExpectOutline(const KXGroup* group, const Outline& expected)
{
    const Outline actual = PointsOf(group);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6);
    }
}

// One text of a piece as the hatching hands it over.
struct PieceText {
    TextExtentsCorners extents;
    int horizontal;
    int vertical;
    host::Point3d position;
    double angleDeg;
};

class TextClearanceOutlinesTest : public ::testing::Test {
protected:
    void SetUp() override { tarvo::ResetProcessState(); }
    void TearDown() override
    {
        for (KXGroup*& group : m_groups)
            KXFreeGroupAll(&group);
        tarvo::ResetProcessState();
    }
    void Make(int use1, int use2, int use3, const PieceText& a, const PieceText& b,
              const PieceText& c)
    {
        DuctCore_MakeTextClearBoxes(use1, use2, use3, a.extents, b.extents, c.extents,
                                    a.horizontal, b.horizontal, c.horizontal, a.vertical,
                                    b.vertical, c.vertical, a.position, b.position, c.position,
                                    a.angleDeg, b.angleDeg, c.angleDeg, &m_groups[0],
                                    &m_groups[1], &m_groups[2]);
    }
    KXGroup* m_groups[3] = {nullptr, nullptr, nullptr};
};

// The use, size and height texts of a piece: left-aligned on the base line at (1000, 500); centred
// on its middle at (1150, 550); and at 90 degrees, aligned at its top left.
const PieceText kUse{{host::Point3d(1000, 500, 0), host::Point3d(1300, 600, 0)}, 0, 1,
                     {1000, 500, 0}, 0};
const PieceText kSize{{host::Point3d(1000, 500, 0), host::Point3d(1300, 600, 0)}, 1, 2,
                      {1150, 550, 0}, 0};
const PieceText kHeight{{host::Point3d(2000, 0, 0), host::Point3d(2200, 50, 0)}, 0, 0,
                        {2000, 0, 0}, 90};

TEST_F(TextClearanceOutlinesTest, EachTextOfAPieceGetsTheOutlineOfItsExtentsOnTheText)
{
    Make(1, 1, 1, kUse, kSize, kHeight);
    // No margin: the extents themselves, closed.
    ExpectOutline(m_groups[0], {{1000, 500}, {1300, 500}, {1300, 600}, {1000, 600}, {1000, 500}});
    // Centred and middle: back by half the width and down by half the height.
    ExpectOutline(m_groups[1], {{850, 450}, {1150, 450}, {1150, 550}, {850, 550}, {850, 450}});
    // Turned a quarter about the alignment point, then down across the text (towards +x) by its
    // height for vertical mode 0.
    ExpectOutline(m_groups[2], {{2050, 0}, {2050, 200}, {2000, 200}, {2000, 0}, {2050, 0}});
}

TEST_F(TextClearanceOutlinesTest, TheTextBoxVariantTurnsAboutTheFirstCornerWithoutShifting)
{
    tarvo::duct::DuctEngine().dragGeometry.textBoxVariant = true;
    const PieceText upsideDown{{host::Point3d(0, 0, 0), host::Point3d(100, 20, 0)}, 2, 0,
                               {500, 500, 0}, 135};
    Make(1, 0, 0, upsideDown, kSize, kHeight);
    // 135 degrees reads upside down: the box turns by 315 instead.
    const double r = 100 / std::sqrt(2.0), s = 20 / std::sqrt(2.0);
    ExpectOutline(m_groups[0], {{0, 0}, {r, -r}, {r + s, -r + s}, {s, s}, {0, 0}});
}

TEST_F(TextClearanceOutlinesTest, OnlyTheTextsWhoseFlagIsSetGetAnOutline)
{
    struct Case {
        const char* what;
        int use1, use2, use3;
    };
    const Case cases[] = {
        {"none", 0, 0, 0},
        {"the second alone", 0, 1, 0},
        {"the first and the third", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each output starts with a group of the caller's own, which a clear flag leaves alone.
        KXGroup* own[3];
        for (int i = 0; i < 3; ++i) {
            own[i] = DuctCore_PointsToShapeGroup({host::Point2d(i, 0), host::Point2d(i, 1)});
            m_groups[i] = own[i];
        }
        Make(c.use1, c.use2, c.use3, kUse, kSize, kHeight);
        const int uses[3] = {c.use1, c.use2, c.use3};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("text " + std::to_string(i + 1));
            if (uses[i] == 0) {
                EXPECT_EQ(m_groups[i], own[i]);
            } else {
                EXPECT_NE(m_groups[i], own[i]);
                EXPECT_EQ(PointsOf(m_groups[i]).size(), 5u);
                KXFreeGroupAll(&own[i]);
            }
            KXFreeGroupAll(&m_groups[i]);
        }
    }
}

TEST_F(TextClearanceOutlinesTest, ASinglePointTextGivesFiveEqualPoints)
{
    const PieceText dot{{host::Point3d(40, 30, 0), host::Point3d(40, 30, 0)}, 0, 1,
                        {40, 30, 0}, 0};
    Make(0, 0, 1, kUse, kSize, dot);
    ExpectOutline(m_groups[2], {{40, 30}, {40, 30}, {40, 30}, {40, 30}, {40, 30}});
    EXPECT_EQ(m_groups[0], nullptr);
    EXPECT_EQ(m_groups[1], nullptr);
}

}  // namespace
