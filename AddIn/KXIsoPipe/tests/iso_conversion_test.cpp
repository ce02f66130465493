// The isometric conversion of a small copied plan: objects sorted by part name, a symbol without
// a view drawing duplicated with its records, other objects lifted by their height, the route
// line drawn, the replaced plan objects erased, the view turned and the closing command.
#include "AddIn/KXIsoPipe/convert/iso_conversion.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/view.h"

namespace {

using host::ObjectId;

// The style needs both models and a VSC entry further along the text. The third case has models,
// but its VSC entry opens the text, so only the zoom is left.
TEST(IsoClosingCommand, AVisualStyleOnlyWithModelsAndAMarkerAfterTheFirstCharacter)
{
    EXPECT_EQ(kxisopipe::ClosingCommand(L",AUTO,KK3D,VSC=Conceptual", true),
              L"_vscurrent Conceptual _zoom _e");
    EXPECT_EQ(kxisopipe::ClosingCommand(L",AUTO,KK3D,VSC=Conceptual", false), L"_ZOOM _E");
    EXPECT_EQ(kxisopipe::ClosingCommand(L",VSC=Conceptual", true), L"_ZOOM _E");
    EXPECT_EQ(kxisopipe::ClosingCommand(L",AUTO", true), L"_ZOOM _E");
}

// The conversion keeps its ids in one shared object, Conversion(), which outlives a single test.
// It is cleared before and after each one, so ids from one drawing are not taken for objects of
// the next.
class IsoConversion : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxisopipe::Conversion().Clear();
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::Conversion().Clear();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    static double Z(ObjectId id)
    {
        auto entity = host::OpenForRead<host::BlockReference>(id);
        // -1 stands for an id that does not open as a block reference; the heights expected here
        // are 1000 and 1500, so it cannot pass for one of them.
        return entity ? entity->Position().z : -1;
    }
    // True for whatever does not open, a null id included, so a line that failed to be appended
    // would also fail the check that it stays.
    static bool Erased(ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    static host::StringList Queued()
    {
        host::StringList texts;
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
        return texts;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoConversion, TheLastLinkFieldFallsBackOnThePartName)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-01";
    // The last field is the 3 before the closing bar. It wins over the part name, which is used
    // only once the record is empty.
    spec.linkRecord = L"1|P|0|0|0|07|0|3|";
    EXPECT_EQ(kxisopipe::GetLinkLastField(m_builder->Place(spec)), 3);
    spec.linkRecord.clear();
    // RTM-01 begins with RT as well but must give 1, not the 0 of RT-01, so the longer prefix has
    // to be told apart first.
    spec.name = L"RTM-01";
    EXPECT_EQ(kxisopipe::GetLinkLastField(m_builder->Place(spec)), 1);
    spec.name = L"RT-01";
    EXPECT_EQ(kxisopipe::GetLinkLastField(m_builder->Place(spec)), 0);
    // A name that matches no known prefix gives -1, the same answer as a null id.
    spec.name = L"KK-01";
    EXPECT_EQ(kxisopipe::GetLinkLastField(m_builder->Place(spec)), -1);
    EXPECT_EQ(kxisopipe::GetLinkLastField(ObjectId{}), -1);
}

// One drawing holds an object for each path: the elbow is duplicated and lifted, the route is
// replaced by a line, the cap is lifted in place, and a plain line without records is left alone.
TEST_F(IsoConversion, APlanBecomesAnIsometricModelSeenAlongTheFirstDiagonal)
{
    kxcomn_test::PartSpec elbow;
    elbow.name = L"RBL-01";
    elbow.at = {-100, 0, 0};
    elbow.connectMarks = {{100, 0, 0}};
    elbow.codeLayerLines = {{L"1", {100, 0, 0}}};
    elbow.linkRecord = L"1|P|0|0|0|07|0|1|";
    // S401 gives the height: 1000 here becomes the copy's z, as 1500 does for the cap.
    elbow.attributes = {{L"S401", L"1000"}, {L"SSNM", L"NONE"}};
    const ObjectId source = m_builder->Place(elbow);
    const ObjectId route = m_builder->Piece(L"RT-001", {0, 0, 0}, {3000, 0, 0}, 1,
                                            {{L"S120", L"50"}, {L"S401", L"1000"}});
    kxcomn_test::PartSpec end;
    end.name = L"RBE-01";
    end.codeLayerLines = {{L"1", {50, 0, 0}}};
    end.attributes = {{L"S401", L"1500"}};
    const ObjectId cap = m_builder->Place(end);
    ObjectId plain;
    {
        // The inner block closes the model space again before the conversion has to write to it.
        auto space = host::OpenForWrite<host::BlockRecord>(m_builder->Db().ModelSpaceId());
        plain = space
                    ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                host::Point3d{10, 0, 0}))
                    .ValueOr(ObjectId{});
    }
    ASSERT_TRUE(kxisopipe::ConvertToIsometric());
    const kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
    // Only the elbow is listed as a symbol; symbolIsoIds runs parallel to this list, so entry 0 of
    // each belongs to the same part.
    ASSERT_EQ(ids.symbolSrcIds, host::ObjectIdList{source});
    ASSERT_EQ(ids.symbolIsoIds.size(), 1u);
    const ObjectId symbol = ids.symbolIsoIds[0];
    ASSERT_FALSE(symbol.IsNull()) << "duplicated when no view drawing is found";
    EXPECT_NEAR(Z(symbol), 1000, 1e-9);
    host::StringList attributes;
    (void)hostutil::ReadXDataStrings(symbol, L"KX_ATTR", attributes);
    // The conversion's own entry stands last, after the records copied from the source.
    EXPECT_EQ(attributes.back(), L"$ISO|1|6|0|99|0|");
    EXPECT_TRUE(Erased(source)) << "replaced";
    EXPECT_TRUE(Erased(route)) << "a route line took its place";
    EXPECT_NEAR(Z(cap), 1500, 1e-9) << "an RBE part is only lifted";
    EXPECT_FALSE(Erased(plain)) << "a template entity stays";
    // The list keeps the id of the plan's route although that object is now erased, so it cannot
    // be used to open the piece.
    EXPECT_EQ(ids.routeIds, host::ObjectIdList{route});
    // The symbol, the cap, the plain line and the route line.
    EXPECT_EQ(ids.isoObjIds.size(), 4u);
    const host::ViewParams view = host::CurrentView();
    // Compared exactly: the direction is stored as given, not scaled to unit length, which would
    // make it about -0.577.
    EXPECT_EQ(view.direction.x, -1.0);
    EXPECT_EQ(view.direction.y, -1.0);
    EXPECT_EQ(view.direction.z, 1.0);
    const host::StringList queued = Queued();
    ASSERT_FALSE(queued.empty());
    // The zoom has to be the last text queued, so that it takes in everything drawn before it.
    EXPECT_TRUE(queued.back().starts_with(L"_ZOOM _E")) << host::ToUtf8(queued.back());
}

}  // namespace
