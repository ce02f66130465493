// The wiring information check's labels and marks: one label per spec beside the piece, parallel
// and reading from the left or below, replaced by the next run; and the marks of pieces whose
// spec stays open, never of vertical pieces or legends.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_labels.h"
#include "AddIn/KXPlotImage/wiring/wiring_info_check.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"

#include <cmath>
#include <numbers>

namespace kxplot::test {
namespace {

// Tests fill the process state by hand, run the check, and read back what it drew in model space
// on the check layer. Items of the wire pick-up feed the spec labels, while walk records feed the
// question whether a spec is known at a point and the marks for open pieces. The two stores are
// separate, so each test fills the one its function reads. The last test draws nothing and only
// follows legend elements into the lookup table.
struct Label {
    std::wstring text;
    host::Point3d at;
    double rotationDeg;
    double height;
};

class WireInfoCheckTest : public WiringFixture {
protected:
    // An item of the wiring pick-up from a to b with its specs; visited when it has any.
    void Item(host::Point3d a, host::Point3d b, std::vector<std::wstring> specs)
    {
        WirePickupItem item;
        item.number = static_cast<int>(WirePickup().items.size());
        item.start = a;
        item.end = b;
        item.visited = specs.empty() ? 0 : 1;
        item.specs = std::move(specs);
        WirePickup().items.push_back(item);
    }
    // Reads texts only, in the order model space holds them, which the tests take as the order of
    // drawing. The position is the alignment point, since the labels are placed by it.
    std::vector<Label> Labels()
    {
        std::vector<Label> labels;
        auto space = host::OpenForRead<host::BlockRecord>(m_builder.Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text &&
                text->Layer() == kCheckLayerName)
                labels.push_back({text->TextString(), text->AlignmentPoint(),
                                  text->RotationRad() * 180.0 / std::numbers::pi, text->Height()});
        return labels;
    }
    // Counts entities of every type on the layer, so that a mark is found whatever it is drawn as.
    std::size_t OnCheckLayer()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(m_builder.Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id); entity &&
                entity->Layer() == kCheckLayerName)
                ++count;
        return count;
    }
    // A straight walk record with its drawn ends and spec.
    void Record(host::Point3d a, host::Point3d b, const std::wstring& spec)
    {
        // Shape and index keep their defaults; the lookups below find such a record when asked for
        // kind 0 and not for kind 1.
        WiringWalkRecord record;
        record.drawnStart = record.start = a;
        record.drawnEnd = record.end = b;
        record.wireSpecs[0] = spec;
        record.wireSpecCount = spec.empty() ? 0 : 1;
        WiringRecords().pieces.push_back(record);
    }
};

TEST_F(WireInfoCheckTest, ThreeSpecsGiveThreeParallelLabelsFurtherOutEachTime)
{
    Item({0, 0, 0}, {2000, 0, 0}, {L"IV1.6-2C", L"IV2.0-3C", L"CV8"});
    ASSERT_EQ(DrawWireSpecLabels(100.0, 3.0), 0);
    const std::vector<Label> labels = Labels();
    ASSERT_EQ(labels.size(), 3u);
    // The text is 3.0 x 100 = 300 high. The first label stands 50 off the piece, and each further
    // one adds a gap of 50 and one text height, giving 50, 400 and 750. All sit at x 1000, the
    // middle of the piece.
    const double ys[] = {50.0, 50.0 + 350.0, 50.0 + 700.0};  // 0.5 x 100, then + 50 + 300
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(labels[k].at.x, 1000.0, 1e-6);
        EXPECT_NEAR(labels[k].at.y, ys[k], 1e-6);
        EXPECT_NEAR(labels[k].rotationDeg, 0.0, 1e-9);
        EXPECT_DOUBLE_EQ(labels[k].height, 300.0);
    }
    EXPECT_EQ(labels[2].text, L"CV8");
}

TEST_F(WireInfoCheckTest, LabelsReadFromTheLeftOrFromBelow)
{
    // Directions that would put the text upside down are turned by 180 degrees: 270 becomes 90 and
    // 180 becomes 0, while 90 and 0 stay.
    struct Case {
        const char* why;
        host::Point3d end;
        double rotationDeg;
    } cases[] = {
        {"drawn downwards (270)", {0, -2000, 0}, 90.0},
        {"drawn upwards (90)", {0, 2000, 0}, 90.0},
        {"drawn to the left (180)", {-2000, 0, 0}, 0.0},
        {"drawn to the right (0)", {2000, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears only the items. The labels of the previous case are still in the drawing, so
        // finding exactly one afterwards shows that the run itself removed them.
        WirePickup().items.clear();
        Item({0, 0, 0}, c.end, {L"IV"});
        ASSERT_EQ(DrawWireSpecLabels(100.0, 1.0), 0);
        const std::vector<Label> labels = Labels();
        ASSERT_EQ(labels.size(), 1u) << "the former run's labels are gone";
        EXPECT_NEAR(labels[0].rotationDeg, c.rotationDeg, 1e-9);
    }
}

TEST_F(WireInfoCheckTest, NoSpecOrATooSmallHeightGivesNoLabel)
{
    Item({0, 0, 0}, {2000, 0, 0}, {});  // no spec and no legend for its kind
    ASSERT_EQ(DrawWireSpecLabels(100.0, 1.0), 0);
    EXPECT_TRUE(Labels().empty());
    Item({0, 500, 0}, {2000, 500, 0}, {L"IV"});
    // The item without a spec is still in the list; the second has one, so only the height can
    // keep its label away.
    ASSERT_EQ(DrawWireSpecLabels(0.4, 1.0), 0);
    EXPECT_TRUE(Labels().empty()) << "0.4 x 1.0 is not above 0.5";
    // A factor of 0 counts as not set; multiplying by it would give a height of 0 and no labels.
    EXPECT_DOUBLE_EQ(CheckLabelHeight(100.0, 0.0), 100.0) << "the scale alone";
}

TEST_F(WireInfoCheckTest, TheRecordAtAPointDecidesWhetherItsSpecIsKnown)
{
    Record({0, 0, 0}, {1000, 0, 0}, L"IV");
    Record({0, 0, 0}, {0, 1000, 0}, L"");  // later at the same start: not asked
    Record({1000, 0, 0}, {2000, 0, 0}, L"");
    // The point is about 0.36 off the start and still matches. The second record starts there too,
    // with no spec, and must not overrule the first.
    EXPECT_EQ(HasSpecificationAt(0, {0.3, 0.2, 0}), 1) << "the first record decides";
    EXPECT_EQ(HasSpecificationAt(0, {2000, 0, 0}), 0);
    // The same 0 as for a record without a spec, so callers cannot tell the two cases apart.
    EXPECT_EQ(HasSpecificationAt(0, {5000, 0, 0}), 0) << "no record there";
    EXPECT_EQ(HasSpecificationAt(1, {0, 0, 0}), 0) << "no arc record";
}

TEST_F(WireInfoCheckTest, PiecesWithoutASpecAreMarkedButNeverVerticalsOrLegends)
{
    const host::ObjectId known = Piece({0, 0, 0}, {1000, 0, 0});
    // No walk record lies at either end of this piece, which leaves its spec open.
    const host::ObjectId open = Piece({0, 3000, 0}, {1000, 3000, 0});
    // Its ends differ in height only, so in plan it is a single point.
    const host::ObjectId vertical = Piece({5000, 0, 0}, {5000, 0, 1000});
    const host::ObjectId legend = Piece({0, 6000, 0}, {1000, 6000, 0});
    // The extended data makes this piece a legend. The base class has to be named because Record
    // in this class hides the one that writes it.
    WiringFixture::Record(legend, L"KX_WIREHANREI", {L"2", L"Continuous", L"0", L"10"});
    Record({0, 0, 0}, {1000, 0, 0}, L"IV");  // the start's record has a spec, the end none
    Record({1000, 0, 0}, {1000, 0, 0}, L"");
    host::ObjectIdList ids{known, open, vertical, legend};
    ASSERT_EQ(MarkWiringWithoutSpecification(ids, L"1"), 0);
    EXPECT_TRUE(ids.empty()) << "the list is taken over";
    // The known piece stays unmarked because a spec at one of its ends is enough.
    EXPECT_EQ(OnCheckLayer(), 1u) << "only the piece whose spec stays open";
}

// The legends the information check hands over become the legend information the walk reads.
TEST_F(WireInfoCheckTest, TheLegendElementsBecomeTheLegendInformation)
{
    LegendElement two;
    two.kindText = L"2";
    two.wireName = L"Continuous";
    two.legendName = L"IV1.6-2C";
    LegendState().legendElements = {two};
    // A row from an earlier run: the size stays 1 after the fill, so the lookup below is what
    // shows that the row was replaced and not kept.
    LegendState().legendInfo = {host::StringList(31, L"old")};
    FillLegendInfoFromElements();
    ASSERT_EQ(LegendState().legendInfo.size(), 1u);
    std::wstring spec;
    // The wire name is compared without regard to case.
    EXPECT_EQ(FindLegendSpecification(L"2", L"CONTINUOUS", spec), 0);
    EXPECT_EQ(spec, L"IV1.6-2C");
    // The wire name fits but the kind does not; both have to match.
    EXPECT_EQ(FindLegendSpecification(L"3", L"Continuous", spec), -1);
}

}  // namespace
}  // namespace kxplot::test
