// The last steps of a finished pipe route: the flow direction of the route's pending range
// (direction marks of its first piece turned, the range handed to the direction change through
// the pickfirst selection) and the riser line shown in the linked section of a single piece.
#include "kxcomn/data/layer_names.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

// Calls the palette's FinishRoute on routes built by hand and reads back what it left behind. Each
// test fills m_routeParts, and m_flowRange where direction matters, then looks at the pickfirst
// selection, the sent commands or the entities inside the pieces' block definitions. Pieces in the
// first drawing come from pipes, those in a linked section from sectionPipes. CSecCtrl keeps the
// plan and section pairs outside the fixture, so TearDown clears them.
class PipeFinishRouteTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        OpenPalette();
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        pipes.reset();
        sectionPipes.reset();
        CSecCtrl::Clear();
        PipePaletteTest::TearDown();
    }
    static host::ObjectId DefinitionOf(host::ObjectId reference)
    {
        return host::OpenForRead<host::Entity>(reference)->ReferencedBlockId();
    }
    // Appends entity on layer to the block definition of reference.
    static void AddToBlock(host::ObjectId reference, std::unique_ptr<host::Entity> entity,
                           const std::wstring& layer)
    {
        // The layer is made in the record's own database, so the helper serves the plan and the
        // section alike, and it has to exist before SetLayer names it. A failed ASSERT leaves this
        // helper, not the test that called it.
        auto record = host::OpenForWrite<host::BlockRecord>(DefinitionOf(reference));
        ASSERT_TRUE(host::FindOrAddLayer(*record->GetDatabase(), layer));
        ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
        ASSERT_TRUE(record->AppendEntity(std::move(entity)));
    }
    // How many entities of the block definition of reference lie on layer.
    static int OnLayer(host::ObjectId reference, const std::wstring& layer)
    {
        int count = 0;
        auto record = host::OpenForRead<host::BlockRecord>(DefinitionOf(reference));
        for (const host::ObjectId id : record->EntityIds())
            count += host::OpenForRead<host::Entity>(id)->Layer() == layer ? 1 : 0;
        return count;
    }
    // The start and end angles of the first arc in the block of reference.
    static std::pair<double, double> ArcAngles(host::ObjectId reference)
    {
        auto record = host::OpenForRead<host::BlockRecord>(DefinitionOf(reference));
        for (const host::ObjectId id : record->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id))
                return {arc->StartAngleRad(), arc->EndAngleRad()};
        // Without an arc, -1 matches neither 0.5 nor 2.5, so both angle checks fail instead of
        // passing by chance.
        return {-1.0, -1.0};
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
    std::unique_ptr<pipe::testing::PipeRouteBuilder> sectionPipes;
};

TEST_F(PipeFinishRouteTest, ThePendingRangeGoesToTheDirectionChange)
{
    struct Case {
        const char* what;
        const char* options;
        // Start and end of the range, the end not included: {0, 2} takes pieces 0 and 1, and {1,
        // 9} is cut to the three pieces and takes 1 and 2.
        int range[2];
        // A turned mark has its angles exchanged: 0.5 and 2.5 become 2.5 and 0.5. Only parts[0]
        // carries an arc.
        bool arcsTurned;
        std::vector<int> picked;  // indexes of the route parts in the pickfirst selection
        bool changed;             // the direction change was sent
    };
    // An empty range {0, 0} still counts as pending: the marks turn and the selection is emptied,
    // but no command goes. A negative start or an end before the start leaves the old selection
    // alone, which is why {} and {9} are told apart.
    const Case cases[] = {
        {"from the first piece", "QMTOOL=ON", {0, 2}, true, {0, 1}, true},
        {"from the second, the end cut to the route", "QMTOOL=ON", {1, 9}, false, {1, 2}, true},
        {"an empty range turns the marks only", "QMTOOL=ON", {0, 0}, true, {}, false},
        {"QMTOOL read as containing ON", "QMTOOL=ON132", {0, 1}, true, {0}, true},
        {"QMTOOL off", "QMTOOL=OFF", {0, 2}, false, {9}, false},
        {"no pending range", "QMTOOL=ON", {-1, 2}, false, {9}, false},
        {"an end before the start", "QMTOOL=ON", {2, 1}, false, {9}, false},
    };
    // New pieces and a new arc are drawn for each case, since a case that turns the marks would
    // hand exchanged angles to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.options);
        const host::ObjectIdList parts = {pipes->Pipe({0, 0, 0}, {100, 0, 0}, L"2500"),
                                          pipes->Pipe({100, 0, 0}, {200, 0, 0}, L"2500"),
                                          pipes->Pipe({200, 0, 0}, {300, 0, 0}, L"2500")};
        AddToBlock(parts[0],
                   std::make_unique<host::Arc>(host::Point3d{50, 0, 0}, host::Vector3d{0, 0, 1},
                                               10.0, 0.5, 2.5),
                   KXRTSIGN_LAYER);
        // 9: the selection the test left there stays.
        const host::ObjectId untouched = pipes->Line({0, 500, 0}, {10, 500, 0});
        // A selection known beforehand shows whether FinishRoute replaced it, emptied it or left
        // it. Commands sent earlier are dropped so that only its own are compared.
        doc->SetPickFirst({untouched});
        (void)TakeSentCommands();
        Palette().m_routeParts = parts;
        Palette().m_flowRange[0] = c.range[0];
        Palette().m_flowRange[1] = c.range[1];
        Palette().FinishRoute();
        const auto angles = ArcAngles(parts[0]);
        EXPECT_DOUBLE_EQ(angles.first, c.arcsTurned ? 2.5 : 0.5);
        EXPECT_DOUBLE_EQ(angles.second, c.arcsTurned ? 0.5 : 2.5);
        host::ObjectIdList picked;
        for (const int i : c.picked)
            picked.push_back(i == 9 ? untouched : parts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(doc->PickFirst(), picked);
        EXPECT_EQ(TakeSentCommands(), c.changed ? std::vector<std::wstring>{L"KX_PIPE_DIRCHG "}
                                                : std::vector<std::wstring>{});
    }
}

// QMTOOL is on and {0, 1} covers the one piece, which sends the command in the test above. Here
// doc is entered as a section of another drawing, and that alone has to keep the selection and the
// command queue empty.
TEST_F(PipeFinishRouteTest, NoDirectionChangeInASectionDrawing)
{
    UseOptions("QMTOOL=ON");
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    (void)TakeSentCommands();
    Palette().m_routeParts = {pipes->Pipe({0, 0, 0}, {100, 0, 0}, L"2500")};
    Palette().m_flowRange[0] = 0;
    Palette().m_flowRange[1] = 1;
    Palette().FinishRoute();
    EXPECT_TRUE(doc->PickFirst().empty());
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(PipeFinishRouteTest, ASinglePieceShowsItsRiserInTheLinkedSection)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    sectionPipes = std::make_unique<pipe::testing::PipeRouteBuilder>(section->GetDatabase());
    const host::ObjectId riser = sectionPipes->Special({0, 0, 0}, {{0, 0, 0}});
    const host::ObjectId sectionPipe = sectionPipes->Pipe({0, 0, 0}, {0, 100, 0}, L"2500");
    // Both section objects get the same layer and the same STANDPIPE_LAYER line, so the kind of
    // object is what separates the riser case from the pipe case.
    for (const host::ObjectId id : {riser, sectionPipe}) {
        ASSERT_TRUE(host::FindOrAddLayer(section->GetDatabase(), L"給水"));
        ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->SetLayer(L"給水"), host::Status::Ok);
        AddToBlock(id,
                   std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{0, 0, 10}),
                   STANDPIPE_LAYER);
    }
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection first{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &first));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());

    const host::ObjectId toRiser = pipes->Pipe({0, 0, 0}, {100, 0, 0}, L"2500");
    const host::ObjectId toPipe = pipes->Pipe({0, 100, 0}, {100, 100, 0}, L"2500");
    const host::ObjectId elbow = pipes->Elbow({100, 0, 0}, {{100, 0, 0}, {150, 50, 0}});
    // Each call links a section object to a plan piece, and 0 means the link was made. The elbow
    // is linked to the riser too, so its case is refused for being a fitting and not for lacking a
    // link.
    ASSERT_EQ(KxceComn_SetPlane(riser, toRiser, nullptr, kPlaneLinkApp), 0);
    ASSERT_EQ(KxceComn_SetPlane(sectionPipe, toPipe, nullptr, kPlaneLinkApp), 0);
    ASSERT_EQ(KxceComn_SetPlane(riser, elbow, nullptr, kPlaneLinkApp), 0);
    struct Case {
        const char* what;
        host::ObjectIdList route;
        bool shown;
    };
    // The shown case stands last because its line stays in the riser's block: run earlier, it
    // would make the count 1 for cases that expect 0.
    const Case cases[] = {
        {"a route of two parts", {toRiser, elbow}, false},
        {"a fitting alone", {elbow}, false},
        {"a piece shown as a pipe", {toPipe}, false},
        {"a piece shown as a riser", {toRiser}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_routeParts = c.route;
        Palette().FinishRoute();
        EXPECT_EQ(manager.Current(), doc);
        EXPECT_EQ(OnLayer(riser, STANDPIPE_LAYER), 1);
        EXPECT_EQ(OnLayer(riser, L"給水"), c.shown ? 1 : 0);
        EXPECT_EQ(OnLayer(sectionPipe, L"給水"), 0);
    }
}

}  // namespace
}  // namespace tarvo::testing
