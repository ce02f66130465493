// The route-part 3D builder over plan parts built in code: names and layers, insert mode, the
// mirrored fitting, connection points of rotated straight pieces, the bottom option, sloped
// parts, the insulation drop and colour, failed steps, unreadable part files and the reactor
// callback; and the air terminal placement's direction, bend points, records and attributes.
#include "AddIn/kx3dview/build/air_terminal.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

constexpr double kBuilderPi = std::numbers::pi;

struct CallbackLog {
    std::vector<int> modes;
    std::vector<host::ObjectId> planIds;
};
// The log is a function-local static because the reactor callback is a plain function that carries
// no context of its own. SetUp replaces it with an empty log, so a test sees only its own calls.
CallbackLog& Calls()
{
    static CallbackLog log;
    return log;
}
// The list is read as an array of pointers whose first entry points to the plan part's object id.
// The id is copied out by value, and each call adds one entry to both vectors, so equal indexes
// belong to the same call.
void RecordCall(int mode, const void* list)
{
    const auto* items = static_cast<const void* const*>(list);
    Calls().modes.push_back(mode);
    Calls().planIds.push_back(*static_cast<const host::ObjectId*>(items[0]));
}

class PartBuilderTest : public PartFixture {
public:
    // The base SetUp runs first because it resets the process state and opens the document; the
    // paths and modes set afterwards build on that. Conversion mode 1 is the starting point, and
    // tests of insert mode (0) or the interference check (2) change it themselves.
    void SetUp() override
    {
        PartFixture::SetUp();
        const fs::path parts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D";
        Env().xsl1st = host::PathToText(parts / "xsl" / "elements_step1.xsl");
        Env().xsl2nd = host::PathToText(parts / "xsl" / "elements_step2.xsl");
        Env().parts3ddir = host::PathToText(parts / "parts") + L"/";
        ModeState().conversionMode = 1;
        Calls() = CallbackLog();
        // The missing-file test searches the whole transcript text, so text left by an earlier
        // test must not remain in it.
        host::Transcript::Get().Clear();
    }
    // A part on layer "PLAN" loaded and given its pipe definition.
    Ckx2dparts PipePart(PartSpec spec)
    {
        EXPECT_TRUE(host::FindOrAddLayer(Db(), L"PLAN"));
        const std::wstring handle = AddPart(spec);
        // The layer is set through a write-open that ends with the if statement, so the reference
        // is closed and already on PLAN when Loaded reads it.
        if (auto reference = host::OpenForWrite<host::Entity>(IdOf(handle)))
            (void)reference->SetLayer(L"PLAN");
        Ckx2dparts part = Loaded(handle);
        // Shape name, parameters and colour are set only on the loaded record in memory, not in
        // the drawing. A test that loads the part again has to set them again before building.
        part.shapeName = L"pipe_cylinder.kxx";
        part.shapeParameters = {{L"D", L"100"}, {L"L", L"1000"}};
        part.colour = host::Color::FromIndex(3);
        return part;
    }
    // The link fields are joined to "2||1". The name becomes the prefix of the plan block's name,
    // so "RT" gives a block such as RT_1, which the builder takes for a straight route piece.
    PartSpec Spec(std::vector<std::pair<std::wstring, std::wstring>> attributes = {},
                  std::vector<host::StringList> records = {}, std::wstring name = L"PART")
    {
        PartSpec spec = testing_parts::SpecOf({L"2", L"", L"1"}, std::move(attributes));
        spec.extraRecords = std::move(records);
        spec.partName = std::move(name);
        return spec;
    }
    // The model-space references of 3D blocks.
    std::vector<host::ObjectId> References3d()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Plan blocks are named PART_n or RT_n, so the prefix keeps them out. The interference and
        // insulation blocks begin with the same prefix and are included.
        for (host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (reference->BlockName().starts_with(L"_KX_3D"))
                    found.push_back(id);
        return found;
    }
    // A function that returns a value cannot use ASSERT, so a wrong count is only recorded here.
    // With no reference found it returns a failed open, which the caller's ASSERT_TRUE catches
    // before anything is dereferenced.
    host::Opened<host::BlockReference> Only3dReference()
    {
        const auto found = References3d();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? host::Opened<host::BlockReference>(host::Status::KeyNotFound)
                             : host::OpenForRead<host::BlockReference>(found[0]);
    }
    // A missing block and an empty one both give 0. A test that must tell them apart also looks up
    // the block record itself.
    std::size_t EntityCount(const std::wstring& block)
    {
        auto record = blockRecordByName(Db(), block, host::OpenMode::Read);
        return record ? record->EntityIds().size() : 0;
    }
};

TEST_F(PartBuilderTest, APartBecomesItsBlockReferenceOnItsLayerAndTellsTheCallback)
{
    ReactorSlot() = RecordCall;
    Ckx2dparts part = PipePart(Spec());
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    const std::wstring block = L"_KX_3D" + part.handleText();
    // The definition holds just the one solid: an unrotated part with no connection data gets no
    // extra points in its block.
    EXPECT_EQ(EntityCount(block), 1u);
    auto reference = Only3dReference();
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->BlockName(), block);
    EXPECT_EQ(reference->Layer(), L"_KX_3DPLAN");
    // A pipe takes the varied colour (no offset here: green as a true colour).
    EXPECT_EQ(reference->GetColor(), part.usesVariedColour() ? host::Color::FromRgb(0, 255, 0, 3)
                                                             : host::Color::FromIndex(3));
    EXPECT_EQ(context.lastResult, reference->Id());
    auto layer = LayerRecordByName(L"_KX_3DPLAN", host::OpenMode::Read, Db());
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->IsOff());
    // One build calls the reactor twice, with mode 1 and then mode 2. Both calls carry the id of
    // the plan part, not that of the new 3D reference.
    EXPECT_EQ(Calls().modes, (std::vector<int>{1, 2}));
    EXPECT_EQ(Calls().planIds, (std::vector<host::ObjectId>{part.objectId(), part.objectId()}));
}

// Calls the naming function alone, with handle A1 and plan layer P. In mode 1 the insulation flag
// changes nothing until the second pass is also set: row three keeps the plain names, row four
// gains _H and the insulation layer. In mode 2 the layer names are fixed, ignore P and do not
// start off.
TEST_F(PartBuilderTest, NamesFollowTheRun)
{
    const struct {
        int mode, second, insulation;
        const wchar_t *block, *layer;
        bool off;
    } cases[] = {
        {0, 0, 0, L"_KX_3DA1", L"_KX_3DP", true},
        {1, 0, 1, L"_KX_3DA1", L"_KX_3DP", true},
        {1, 1, 1, L"_KX_3DA1_H", L"_KX_3DP_保温材", true},
        {2, 0, 0, L"_KX_3DA1_IO", L"_KX_干渉チェック_部材", false},
        {2, 1, 1, L"_KX_3DA1_IH", L"_KX_干渉チェック_部材保温", false},
    };
    for (const auto& c : cases) {
        ModeState().conversionMode = c.mode;
        ModeState().secondPass = c.second;
        ModeState().insulationPass = c.insulation;
        const Part3dNames names = Part3dNamesOf(L"A1", L"P");
        EXPECT_EQ(names.block, c.block);
        EXPECT_EQ(names.layer, c.layer);
        EXPECT_EQ(names.layerStartsOff, c.off);
    }
}

TEST_F(PartBuilderTest, InsertModeRebuildsOnlyAnUnreferencedBlock)
{
    Ckx2dparts part = PipePart(Spec());
    ModeState().conversionMode = 0;
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    EXPECT_FALSE(Build3dPart(context, part));  // built and referenced: nothing to do
    EXPECT_EQ(References3d().size(), 1u);
    // References3d returns its own vector of ids, so erasing the references while looping does not
    // disturb the loop.
    for (host::ObjectId id : References3d())
        (void)host::OpenForWrite<host::Entity>(id)->Erase();
    EXPECT_TRUE(Build3dPart(context, part));  // the unreferenced block went and came back
    EXPECT_EQ(References3d().size(), 1u);
    // One entity, not two, shows that the second build did not append its solid to the contents of
    // the first.
    EXPECT_EQ(EntityCount(L"_KX_3D" + part.handleText()), 1u);
}

// The negative $P04 (-100) on an SE fitting gives a z scale of -1 on the block reference. The x
// scale stays 1, so this is a mirror in z and not a uniform negative scale.
TEST_F(PartBuilderTest, ASeFittingBelowItsRouteIsMirroredInZ)
{
    Ckx2dparts part = PipePart(Spec({{L"$P03", L"SE"}, {L"$P04", L"-100"}}));
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    auto reference = Only3dReference();
    ASSERT_TRUE(reference);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, -1.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
}

// The record holds the angle, the axis and the base point: 0.5 about (0, 1, 0) through the origin.
// A round piece's far end then has x = 1000 cos 0.5, about 877.583; for the rectangular one 100
// sin 0.5, about 47.943, comes off, leaving about 829.640. Each point is written as three texts,
// so 6 points give 18 and 2 points give 6.
TEST_F(PartBuilderTest, RotatedStraightPiecesWriteTheirConnectionPoints)
{
    // The far end of the 1000-long pipe turned by 0.5 about y through the base, raised by half
    // the height (200) for a rectangular piece. A placed piece's block is anonymous, its part
    // name kept in KX_ELEMENT: it is a straight piece by that name.
    const struct {
        const wchar_t* shape;
        bool anonymous;
        std::size_t points, elements;
        double farX;
    } cases[] = {{L"KAKU", false, 6, 18, 1000 * std::cos(0.5) - 100 * std::sin(0.5)},
                 {L"MARU", false, 2, 6, 1000 * std::cos(0.5)},
                 {L"MARU", true, 2, 6, 1000 * std::cos(0.5)}};
    for (const auto& c : cases) {
        Ckx2dparts part = PipePart(Spec({{L"DKM", c.shape}, {L"S121", L"400"}, {L"S122", L"200"}},
                                        {{L"KX_ROTATE3D", L"0.5", L"0", L"1", L"0", L"0", L"0", L"0"}},
                                        L"RT"));
        // Turns the plan block into an anonymous one: its name, such as RT_3, is read, the block
        // is renamed to *U and the old name is stored in KX_ELEMENT on the definition. The inner
        // braces close the reference and the block record before the extended data is written and
        // the part is loaded again.
        if (c.anonymous) {
            host::ObjectId block;
            std::wstring name;
            {
                auto reference = host::OpenForRead<host::BlockReference>(part.objectId());
                ASSERT_TRUE(reference);
                block = reference->BlockRecordId();
                auto record = host::OpenForWrite<host::BlockRecord>(block);
                ASSERT_TRUE(record);
                name = record->Name();
                record->SetName(L"*U");
            }
            Write(block, L"KX_ELEMENT", {name});
            // The new load picks up the changed block but drops the shape fields that PipePart had
            // set in memory, so they are filled in again. The colour is left out because this test
            // does not check it.
            part = Loaded(part.handleText());
            part.shapeName = L"pipe_cylinder.kxx";
            part.shapeParameters = {{L"D", L"100"}, {L"L", L"1000"}};
        }
        C3dPartContext context(&Db());
        ASSERT_TRUE(Build3dPart(context, part));
        std::size_t onConnectLayer = 0;
        {
            auto block = blockRecordByName(Db(), L"_KX_3D" + part.handleText(), host::OpenMode::Read);
            // The block also holds the solid, so the connection points are counted by their layer
            // and not by the block's entity count.
            for (host::ObjectId id : block->EntityIds())
                if (host::OpenForRead<host::Entity>(id)->Layer() == KXCONECT_LAYER)
                    ++onConnectLayer;
        }
        EXPECT_EQ(onConnectLayer, c.points) << c.shape << c.anonymous;
        const host::StringList written = ReadPlacementRecord(part.objectId(), kConnect3dApp);
        EXPECT_EQ(written.size(), c.elements) << c.shape << c.anonymous;
        // Element 3 is the x of the second point, since each point takes three elements. The size
        // check keeps a short record from being indexed past its end.
        ASSERT_GE(written.size(), 6u);
        EXPECT_NEAR(RecordNumber(written[3]).value_or(0), c.farX, 1e-6) << c.shape << c.anonymous;
    }
}

// The part turns by a quarter turn about the x axis. With Bottom the recorded base height 500 is
// used as it stands; without it half of the height H1 is added, 500 + 200 / 2 = 600. The origin
// lies 500 or 600 below that base, and the turn carries it sideways by the same distance, up to
// the height of the base.
TEST_F(PartBuilderTest, TheBottomOptionTurnsARectangularPartAboutItsBaseExactly)
{
    for (const bool bottom : {true, false}) {
        SCOPED_TRACE(bottom ? "ROUTE3D ,Bottom" : "ROUTE3D without Bottom");
        UseMainPlugIn(bottom ? "ROUTE3D=Top,Bottom" : "ROUTE3D=Top");
        PartSpec spec = Spec({{L"DKM", L"KAKU"}},
                             {{L"KX_ROTATE3D", L"1.5707963267948966", L"1", L"0", L"0", L"0",
                               L"0", L"500"}});
        spec.ductPara = {L"H1:200"};
        spec.at = {0, 0, 0};
        Ckx2dparts part = PipePart(spec);
        C3dPartContext context(&Db());
        ASSERT_TRUE(Build3dPart(context, part));
        auto reference = Only3dReference();
        ASSERT_TRUE(reference);
        // About (0, 0, 500) the origin goes to (0, 500, 500); about (0, 0, 600) to (0, 600, 600).
        const double base = bottom ? 500 : 600;
        EXPECT_NEAR(reference->Position().y, base, 1e-9);
        EXPECT_NEAR(reference->Position().z, base, 1e-9);
        // Both passes share one document, so the reference of this pass must go before
        // Only3dReference can again find exactly one. It is closed after reading so that the same
        // object can be opened for write.
        const host::ObjectId built = reference->Id();
        reference.Close();
        auto erased = host::OpenForWrite<host::Entity>(built);
        ASSERT_TRUE(erased);
        (void)erased->Erase();
        // The stub is unloaded so that the next pass loads it afresh with its own option line.
        // Clearing the handle keeps TearDown from unloading the module a second time.
        if (m_stub) {
            (void)host::UnloadModule(m_stub);
            m_stub = {};
        }
    }
}

// KX_SP3D holds three rows of four numbers: here no rotation, with the shift (10, 20, 30) in the
// last column. With KX_SLOPE3D at 1 the one-radian turn about x in KX_ROTATE3D is left out;
// applied, it would bring the normal's z down to cos 1, about 0.54.
TEST_F(PartBuilderTest, ASlopedPartTurnsOnlyByItsPlanRotationAndMatrix)
{
    Ckx2dparts part = PipePart(Spec({}, {{L"KX_ROTATE3D", L"1", L"1", L"0", L"0", L"0", L"0", L"0"},
                                         {L"KX_SLOPE3D", L"1"},
                                         {L"KX_ROTATE2D", L"0.25"},
                                         {L"KX_SP3D", L"1", L"0", L"0", L"10", L"0", L"1", L"0",
                                          L"20", L"0", L"0", L"1", L"30"}}));
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    auto reference = Only3dReference();
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->RotationRad(), 0.25, 1e-12);
    EXPECT_NEAR(reference->Position().x, 10, 1e-9);
    EXPECT_NEAR(reference->Position().y, 20, 1e-9);
    EXPECT_NEAR(reference->Position().z, 30, 1e-9);
    EXPECT_NEAR(reference->Normal().z, 1.0, 1e-12);  // not turned about the x axis
}

// An allowance of 50 lowers the piece by half of it, to z = -25, when S402 is 0; with S402 at 1
// the piece stays at 0. The insulation layer is chosen here without the test setting the second
// pass.
TEST_F(PartBuilderTest, AnInsulatedInterferencePassLowersRectangularDuctPieces)
{
    const struct {
        const wchar_t* slope;
        double z;
    } cases[] = {{L"0", -25}, {L"1", 0}};
    for (const auto& c : cases) {
        ModeState().conversionMode = 2;
        ModeState().insulationPass = 1;
        InsulationAllowance() = 50;
        Ckx2dparts part = PipePart(Spec({{L"S016", L"KAKU"}, {L"S402", c.slope}}, {}, L"RT"));
        C3dPartContext context(&Db());
        ASSERT_TRUE(Build3dPart(context, part));
        // The references of earlier rows stay in the drawing, so the new one is taken from the
        // context and not from Only3dReference.
        auto reference = host::OpenForRead<host::BlockReference>(context.lastResult);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->Position().z, c.z, 1e-9) << "S402 " << c.slope;
        EXPECT_EQ(reference->Layer(), L"_KX_干渉チェック_部材保温");
    }
}

// Indexes 0 and 256 both count as no colour set and leave the built colour in place; 5 replaces it
// with an index colour. The layer gets its insulation suffix in all three cases, so it does not
// depend on the colour.
TEST_F(PartBuilderTest, TheInsulationColourAppliesOnlyWhenSet)
{
    // Without an insulation colour the reference keeps the build's colour (the pipe's varied
    // green, a true colour).
    const host::Color built = host::Color::FromRgb(0, 255, 0, 3);
    const struct {
        int hoon;
        host::Color colour;
    } cases[] = {{0, built}, {5, host::Color::FromIndex(5)}, {256, built}};
    for (const auto& c : cases) {
        ModeState().conversionMode = 1;
        ModeState().secondPass = 1;
        ModeState().insulationPass = 1;
        CurrentInsulationLook().colourIndex = c.hoon;
        Ckx2dparts part = PipePart(Spec());
        C3dPartContext context(&Db());
        ASSERT_TRUE(Build3dPart(context, part));
        auto reference = host::OpenForRead<host::BlockReference>(context.lastResult);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->GetColor(), c.colour) << c.hoon;
        EXPECT_EQ(reference->Layer(), L"_KX_3DPLAN_保温材");
    }
}

// Version 99 lies outside the 25 version entries of the fixture. The block definition has already
// been created when the placement fails, so it stays behind with no entities, no reference is
// made, and the context's definition id is null again.
TEST_F(PartBuilderTest, AFailedStepLeavesAnEmptyDefinitionAndAppendsNothing)
{
    Ckx2dparts part = PipePart(Spec());
    part.version = 99;  // no placement for it
    C3dPartContext context(&Db());
    EXPECT_FALSE(Build3dPart(context, part));
    EXPECT_TRUE(References3d().empty());
    EXPECT_TRUE(blockRecordByName(Db(), L"_KX_3D" + part.handleText(), host::OpenMode::Read));
    EXPECT_EQ(EntityCount(L"_KX_3D" + part.handleText()), 0u);
    EXPECT_TRUE(context.blockDefinition.IsNull());
}

// Both parts go through the same context, so a failure must not leave anything there that stops
// the next build. The message has to give the file name and the handle of the plan part.
TEST_F(PartBuilderTest, AMissingPartFileIsNamedAndTheOthersAreBuilt)
{
    Ckx2dparts missing = PipePart(Spec());
    missing.shapeName = L"no_such_part.kxx";
    Ckx2dparts good = PipePart(Spec());
    C3dPartContext context(&Db());
    EXPECT_FALSE(Build3dPart(context, missing));
    EXPECT_TRUE(Build3dPart(context, good));
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(L"no_such_part.kxx"), std::wstring::npos);
    EXPECT_NE(said.find(missing.handleText()), std::wstring::npos);
    ASSERT_EQ(References3d().size(), 1u);
    // Unlike a failed placement, an unreadable part file leaves no block definition at all.
    EXPECT_FALSE(blockRecordByName(Db(), L"_KX_3D" + missing.handleText(), host::OpenMode::Read));
}

TEST_F(PartBuilderTest, TheOpen3dDocumentGetsACopyOfTheBlockAndItsReference)
{
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* model = *made;
    // Registering the second document makes it the target for copies. The plan document is then
    // made current again, since the part is built from there.
    RememberSeparate3dDocument(model);
    (void)host::DocumentManager::Get().SetCurrent(*m_doc, false);
    Ckx2dparts part = PipePart(Spec());
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    // The copy's name is formed from the source block's name and its document, so it has to be
    // looked up under that name in the 3D document.
    const std::wstring copy = CopyBlockName(L"_KX_3D" + part.handleText(), *m_doc);
    auto block = blockRecordByName(model->GetDatabase(), copy, host::OpenMode::Read);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->EntityIds().size(), 1u);
    EXPECT_EQ(block->BlockReferenceIds().size(), 1u);
    // The read-open block is closed before the next build, which has to replace this block's
    // contents.
    block.Close();

    // In insert mode with the 3D document open a referenced block is built again, the old one
    // replaced.
    ModeState().conversionMode = 0;
    // The same repeat build returns false in InsertModeRebuildsOnlyAnUnreferencedBlock, where no
    // 3D document is open. Here it succeeds, and the counts of one show that the old block and
    // reference were replaced, not added to.
    ASSERT_TRUE(Build3dPart(context, part));
    EXPECT_EQ(References3d().size(), 1u);
    EXPECT_EQ(EntityCount(L"_KX_3D" + part.handleText()), 1u);
}

// In these cases k is the angle counted counterclockwise from the negative y axis, sx has the sign
// of cos k and sy that of sin k. For (0.6, 0.8) k is acos 0.6 + pi / 2, about 2.498, so sx is -1
// and sy is 1. Values are compared without wrapping: the negative x axis must give -pi / 2, not 3
// pi / 2, although oblique axes in the last quadrant go above that.
TEST(AirTerminalGeometry, DirectionFromTheAxis)
{
    const struct {
        host::Vector3d axis;
        double k;
        int sx, sy;
    } cases[] = {
        {{0, -1, 0}, 0.0, 1, 0},
        {{0, 1, 0}, kBuilderPi, -1, 0},
        {{1, 0, 0}, kBuilderPi / 2, 0, 1},
        {{-1, 0, 0}, -kBuilderPi / 2, 0, -1},
        {{0.6, -0.8, 0}, std::asin(0.6), 1, 1},
        {{0.6, 0.8, 0}, std::acos(0.6) + kBuilderPi / 2, -1, 1},
        {{-0.6, 0.8, 0}, std::asin(0.6) + kBuilderPi, -1, -1},
        {{-0.6, -0.8, 0}, std::acos(0.6) + 3 * kBuilderPi / 2, 1, -1},
    };
    for (const auto& c : cases) {
        const TerminalDirection d = TerminalDirectionOf(c.axis);
        EXPECT_NEAR(d.k, c.k, 1e-12) << c.axis.x << "," << c.axis.y;
        EXPECT_EQ(d.sx, c.sx) << c.axis.x << "," << c.axis.y;
        EXPECT_EQ(d.sy, c.sy) << c.axis.x << "," << c.axis.y;
    }
}

// For a 90 degree bend of radius 100 the tangent length is 100 tan 45 = 100, so points 1 and 2 lie
// that far from the vertex at point 0. Points 3 and 4 lie 25 from them, half of the last argument.
TEST(AirTerminalGeometry, TangentPointsOfARightAngleLieKFromTheVertex)
{
    const host::Point3d vertex(10, 20, 30);
    const auto p = BendPoints(vertex, 90, 100, 50);
    EXPECT_NEAR(p[0].DistanceTo(vertex), 0, 1e-12);
    EXPECT_NEAR(p[1].DistanceTo(vertex), 100, 1e-9);
    EXPECT_NEAR(p[2].DistanceTo(vertex), 100, 1e-9);
    EXPECT_NEAR(p[2].y, 20 - 100, 1e-9);
    EXPECT_NEAR(p[3].DistanceTo(p[1]), 25, 1e-9);
    EXPECT_NEAR(p[4].DistanceTo(p[2]), 25, 1e-9);
    // The record writes what is below 0.01 in size as 0.
    const host::StringList record =
        Nf3dCoordRecord(L"1A", {host::Point3d(0.005, -0.005, 12.5), p[1], p[2], p[3], p[4]});
    // One leading text and five points of three coordinates make 16. Both 0.005 and -0.005 become
    // a plain 0 without a sign, and 12.5 keeps no trailing zeros.
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(record[0], L"1A");
    EXPECT_EQ(record[1], L"0");
    EXPECT_EQ(record[2], L"0");
    EXPECT_EQ(record[3], L"12.5");
}

// The new values are passed in the order SELV, SFLN, SELD. An element that exists has only its
// second field replaced, so SELD keeps its own 6|0|5|1; the absent SFLN is added at the end with
// the fields 2|1|99|1.
TEST(AirTerminalGeometry, ElevationAttributesAreSetInPlaceOrAppended)
{
    const host::StringList attr{L"2|P|1.00|", L"SELV|1|6|1|99|1|", L"SELD|0|6|0|5|1|"};
    const host::StringList out = WithElevationAttributes(attr, L"2500.5", L"2FL", L"300");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1], L"SELV|2500.5|6|1|99|1|");
    EXPECT_EQ(out[2], L"SELD|300|6|0|5|1|");
    EXPECT_EQ(out[3], L"SFLN|2FL|2|1|99|1|");
    EXPECT_EQ(ElevationText(2800.125), L"2800.125");
    EXPECT_EQ(ElevationText(3000), L"3000");
    // The text has at most eight decimals, and a whole number is written without a decimal point.
    EXPECT_EQ(ElevationText(1.0 / 3.0), L"0.33333333");
}

class AirTerminalTest : public PartBuilderTest {
public:
    // The terminal's base is at height 2000, with a 3D angle of 0 so that nothing but the plan
    // turn can rotate it. The duct's handle comes first in its connection record, and the version
    // is stored under DV, the key the fixture puts in ductVersion.
    Ckx2dparts Terminal(const wchar_t* shape, int version, const std::wstring& duct,
                        std::optional<double> rotate2d)
    {
        std::vector<host::StringList> records{
            {L"KX_ROTATE3D", L"0", L"1", L"0", L"0", L"0", L"0", L"2000"},
            {L"KX_S3D_PLANCONNECTDUCT", duct, L"ADJ:0", L"A2:90", L"ROT:0", L"0", L"0", L"0"}};
        // Without a value no KX_ROTATE2D record is written, which is a different input from a
        // record of 0. to_wstring keeps six decimals, so an angle with more digits would be
        // rounded and miss the 1e-9 tolerance.
        if (rotate2d)
            records.push_back({L"KX_ROTATE2D", std::to_wstring(*rotate2d)});
        PartSpec spec = Spec({{L"S016", shape}, {L"SELV", L"0"}}, records);
        spec.ductPara = {L"DV:" + std::to_wstring(version), L"W1:300", L"H1:200", L"R2:100",
                         L"D1:150"};
        return PipePart(spec);
    }
    // The duct is only added to the drawing and never built. Its height S122 of 400 raises the
    // terminal, and its SFLN and SELD are the texts the terminal takes over.
    std::wstring DuctPart()
    {
        PartSpec spec = Spec({{L"S122", L"400"}, {L"SFLN", L"2FL"}, {L"SELD", L"300"}});
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        return AddPart(spec);
    }
};

TEST_F(AirTerminalTest, RectangularTerminalsTurnInPlanByTheirVersion)
{
    const std::wstring duct = DuctPart();
    // Slot 0 holds the rotation without a plan turn for the current version, and slots 1 and 2
    // hold the turned results by version. The pass without the turn must therefore run first in
    // the inner loop.
    double turned[3] = {};
    for (const int version : {1, 2}) {
        for (const bool withTurn : {false, true}) {
            Ckx2dparts part = Terminal(L"KAKU", version, duct,
                                       withTurn ? std::optional<double>(0.3) : std::nullopt);
            C3dPartContext context(&Db());
            ASSERT_TRUE(Build3dPart(context, part));
            auto reference = host::OpenForRead<host::BlockReference>(context.lastResult);
            ASSERT_TRUE(reference);
            if (!withTurn)
                turned[0] = reference->RotationRad();
            else
                turned[version] = reference->RotationRad();
        }
        const double expected = version == 2 ? -0.3 : 0.3;
        // The remainder brings the difference into the range from -pi to pi, so two equal
        // directions that differ by a full turn still compare as equal. Version 2 turns the
        // opposite way to version 1.
        EXPECT_NEAR(std::remainder(turned[version] - turned[0], 2 * kBuilderPi), expected, 1e-9)
            << "version " << version;
    }
}

// With ADJ 0 and a duct height of 400 the terminal rises by (0 + 400) / 2 to z = 2200, and SELV
// becomes 2200 + 300 = 2500 in place of the initial 0. The bend record begins with the duct's
// handle, and no connection point record is written.
TEST_F(AirTerminalTest, TheTerminalTakesTheDuctsElevationsAndBendCoordinates)
{
    const std::wstring duct = DuctPart();
    Ckx2dparts part = Terminal(L"MARU", 1, duct, std::nullopt);
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    const host::StringList bend = ReadPlacementRecord(part.objectId(), kNf3dCoordApp);
    ASSERT_EQ(bend.size(), 16u);
    EXPECT_EQ(bend[0], duct);
    EXPECT_TRUE(ReadPlacementRecord(part.objectId(), kConnect3dApp).empty());
    // The part was loaded before the build, so a new load is used to see the attributes that the
    // build wrote to the drawing.
    Ckx2dparts again = Loaded(part.handleText());
    EXPECT_EQ(again.attribute(L"SFLN"), L"2FL");
    EXPECT_EQ(again.attribute(L"SELD"), L"300");
    double z = 0;
    if (auto reference = host::OpenForRead<host::BlockReference>(context.lastResult))
        z = reference->Position().z;
    EXPECT_NEAR(again.attributeNumber(L"SELV"), z + 300, 1e-6);
    // Round, version below 3: raised by (ADJ + hd) / 2 above the base height.
    EXPECT_NEAR(z, 2000 + 200, 1e-6);
}

// No object has the handle FFFFF, yet the build succeeds. SFLN and SELD are not in the terminal's
// own attributes, so the elements found here were added with an empty value.
TEST_F(AirTerminalTest, AnUnresolvedDuctLeavesTheElevationTextsEmpty)
{
    Ckx2dparts part = Terminal(L"MARU", 1, L"FFFFF", std::nullopt);
    C3dPartContext context(&Db());
    ASSERT_TRUE(Build3dPart(context, part));
    const host::StringList attr = ReadPlacementRecord(part.objectId(), L"KX_ATTR");
    // Whole elements of the raw record are compared, so the empty value and the fields after it
    // are checked together.
    const auto has = [&](const wchar_t* element) {
        return std::find(attr.begin(), attr.end(), std::wstring(element)) != attr.end();
    };
    EXPECT_TRUE(has(L"SFLN||2|1|99|1|"));
    EXPECT_TRUE(has(L"SELD||6|1|99|1|"));
}

}  // namespace
}  // namespace kx3d
