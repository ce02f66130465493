// 45-degree signs: which fittings get one (class 3 of SSCL whatever the name, RB45 and RBL4 names
// otherwise, none without a class); the hatch lines at 1.75 times the distance to the second
// joint and 60, 120, 180 beyond, the label 240 beyond the first and half its height plus 50 to
// the side; the label turned to read from the view; a height step of 5 still horizontal; and a
// second run drawing a second sign that the fitting then names.
#include "AddIn/KXIsoPipe/sheet/sign_45.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/sheet/sign_45_geometry.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace {

using host::ObjectId;
using host::Point3d;

TEST(Iso45Sign, TheClassDecidesBeforeTheName)
{
    struct Case {
        const wchar_t* sscl;
        const wchar_t* name;
        bool sign;
    };
    // A 3 in the third field gives a sign even to RBL-01, which its name alone would not earn.
    // With "1/2" the name decides. An empty class, "12" without a slash and "/3" with an empty
    // first field give none, although the name RB45-01 would qualify.
    const Case cases[] = {
        {L"1/2/3", L"RBL-01", true}, {L"1/2", L"RB45-01", true}, {L"1/2", L"RBL4-01", true},
        {L"1/2", L"RBL-01", false},  {L"", L"RB45-01", false},   {L"12", L"RB45-01", false},
        {L"/3", L"RB45-01", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxisopipe::Is45Class(c.sscl, c.name), c.sign) << c.sscl << L" " << c.name;
}

TEST(Iso45Sign, HatchesAndLabelSitAtTheirDistances)
{
    // The leg comes from the west (a = 0); the second joint 100 away at 45 degrees.
    const Point3d origin{0, 0, 0};
    // Both components are 100 / sqrt(2), about 70.71, which puts the second joint exactly 100 from
    // the origin. The expected distances below build on that 100.
    const Point3d c2{100 / std::sqrt(2.0), 100 / std::sqrt(2.0), 0};
    const kxisopipe::Sign45Shape shape =
        kxisopipe::Sign45Layout(origin, {-100, 0, 0}, c2, 400, 200, true);
    // The leg is measured in its running direction, from the first joint at (-100, 0) towards the
    // origin, hence angle 0. The line continues that way to positive x.
    EXPECT_EQ(shape.legAngle, 0);
    EXPECT_TRUE(shape.lineEnd.IsEqualTo({1200, 0, 0}));
    // The first hatch stands at 1.75 * 100 = 175, and the others follow at 175 + 60, 175 + 120 and
    // 175 + 180.
    const double starts[] = {175, 235, 295, 355};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(shape.hatches[k].first.x, starts[k], 1e-9);
        EXPECT_NEAR(shape.hatches[k].first.y, 0, 1e-9);
        // Up to the turned leg, which runs at 45 degrees through the origin.
        EXPECT_NEAR(shape.hatches[k].second.x, starts[k], 1e-9);
        EXPECT_NEAR(shape.hatches[k].second.y, starts[k], 1e-9);
    }
    EXPECT_NEAR(shape.labelAt.x, 175 + 240 + 200, 1e-9);
    // The label's height is 200, so it sits 200 / 2 + 50 = 150 to the side of the leg.
    EXPECT_NEAR(shape.labelAt.y, 100 + 50, 1e-9);
    // Only the last argument changes, and the label goes to the other side of the leg, from y =
    // 150 to y = -150.
    const kxisopipe::Sign45Shape right =
        kxisopipe::Sign45Layout(origin, {-100, 0, 0}, c2, 400, 200, false);
    EXPECT_NEAR(right.labelAt.y, -150, 1e-9);
}

TEST(Iso45Sign, TheLabelTurnsToReadFromTheView)
{
    struct Case {
        double a;
        int u;
        bool vertical;
        int view;
        double angle;
        double rotation;
        bool mirrored;
    };
    // Where the label is turned over in a flat view, 180 is added to the leg's angle: 150 becomes
    // 330, 30 becomes 210 and 100 becomes 280. A leg at 180 gives 0 instead, so its label does not
    // stand upside down. In the vertical rows views 5 and 6 mirror the label, while view 3 leaves
    // it at 0 and unmirrored.
    const Case cases[] = {
        {0, 0, false, 1, 0, 0, false},     {180, 0, false, 1, 0, 0, false},
        {150, 1, false, 1, 0, 330, false}, {30, 2, false, 1, 0, 210, false},
        {100, 3, false, 1, 0, 280, false}, {0, 0, true, 5, 100, 180, true},
        {0, 0, true, 6, 30, 180, true},    {0, 2, true, 5, 30, 0, true},
        {0, 0, true, 3, 100, 0, false},
    };
    for (const Case& c : cases) {
        const kxisopipe::LabelTurn turn =
            kxisopipe::Sign45LabelTurn(c.a, c.u, c.vertical, c.view, c.angle);
        EXPECT_EQ(turn.rotation, c.rotation) << c.a << " " << c.u << " " << c.view;
        EXPECT_EQ(turn.mirrored, c.mirrored) << c.a << " " << c.u << " " << c.view;
    }
}

// The fixture gives each drawing test a current document with a builder on its database, and a way
// to read the link between a fitting and its sign.
class Iso45SignDrawing : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        // The base has to be set up first, because the settings path and the current document are
        // taken from it in the lines below. If the assertion on the string table stops the setup,
        // the test body is skipped but TearDown still runs, with the builder empty.
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        // This also runs after a failed assertion in a test body, so run state set there does not
        // reach the next test. The builder is dropped before the base takes down the document
        // whose database it was given.
        kxisopipe::ResetIsoState();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // The same record is read on both sides: on a fitting it names the sign, on a sign it names
    // the fitting. The read status is dropped on purpose, since an object without the record
    // simply yields an empty text.
    static std::wstring Link(ObjectId id)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, L"KX_ISO_45SIGN", strings);
        return strings.empty() ? L"" : strings.front();
    }
    // It is optional because the database it needs exists only once the base setup has run.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(Iso45SignDrawing, AStepOfFiveIsHorizontalAndASecondSignTakesTheLink)
{
    // The second joint is 100 away in plan at 45 degrees and 5 higher than the first. The third
    // class field is 3, so the name RBL-01 does not matter.
    const ObjectId fitting = m_builder->PartAt(
        L"RBL-01", {0, 0, 0}, {{-100, 0, 0}, {70.71, 70.71, 5}}, 1, {{L"SSCL", L"1/2/3"}});
    ASSERT_TRUE(kxisopipe::IsoPipe_Is45Piece(fitting));
    kxisopipe::IsoPipe_Draw45Sign(fitting);
    const std::wstring first = Link(fitting);
    // Without this check and the one on the second link, two empty texts or one missing link could
    // slip through the comparison below.
    ASSERT_FALSE(first.empty());
    kxisopipe::IsoPipe_Draw45Sign(fitting);
    const std::wstring second = Link(fitting);
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);

    host::Database& db = m_builder->Db();
    std::vector<ObjectId> signs;
    // The fitting is a block reference in model space as well, so the layer is what separates the
    // signs from it.
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        for (ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id);
                reference && reference->Layer() == KXANNOSIZE_LAYER)
                signs.push_back(id);
    // The count shows that the first sign stays in the drawing when the second is made. It also
    // guards the indexing below, which relies on model space listing its entities in order of
    // creation.
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(kxisopipe::IdHandleText(signs[1]), second);
    EXPECT_EQ(Link(signs[1]), kxisopipe::IdHandleText(fitting));
    std::wstring label;
    {
        auto reference = host::OpenForRead<host::BlockReference>(signs[0]);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_EQ(block->EntityIds().size(), 6u);
        // The members are of mixed types, and opening one as a text yields nothing unless it is a
        // text, so this finds the label among them.
        for (ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                label = text->TextString();
    }
    EXPECT_EQ(label, L"HOR45°");
}

TEST_F(Iso45SignDrawing, TheAutomaticChainSignsEveryIsometricFittingWithoutAPrompt)
{
    // Both fittings carry the same $ISO value and the same kind of name. They differ in the angle
    // and in the third class field, 3 here against 1 on the plain one, and only this one may
    // receive a link.
    const ObjectId bend = m_builder->PartAt(L"RBL-01", {0, 0, 0}, {{-100, 0, 0}, {70.71, 70.71, 0}},
                                            1, {{L"SSCL", L"1/2/3"}, {L"$ISO", L"1"}});
    const ObjectId plain = m_builder->PartAt(L"RBL-02", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, 1,
                                             {{L"SSCL", L"1/2/1"}, {L"$ISO", L"1"}});
    // The flag is set just around the command, which must then find its fittings itself. The
    // search of the printed output further down confirms that no selection was asked for.
    kxisopipe::RunState().automatic = true;
    kxisopipe::Sign45Command();
    kxisopipe::RunState().automatic = false;
    EXPECT_FALSE(Link(bend).empty());
    EXPECT_TRUE(Link(plain).empty());
    EXPECT_EQ(Printed().find("Pick objects"), std::string::npos) << Printed();
}

TEST_F(Iso45SignDrawing, NoClassNoSign)
{
    // The name alone would qualify, but the part has no SSCL attribute, which must count the same
    // as an empty class.
    const ObjectId fitting =
        m_builder->PartAt(L"RB45-01", {0, 0, 0}, {{-100, 0, 0}, {70.71, 70.71, 0}}, 1, {});
    EXPECT_FALSE(kxisopipe::IsoPipe_Is45Piece(fitting));
}

}  // namespace
