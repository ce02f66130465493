// The steps of 3D drawing: the step keyword asked for only once a part's preview changed (never
// with Shift held), the 3D blocks of a step's parts captured and merged into the first, an
// equipment step through its keyword with the palette placing its part, and the height entered
// by mouse: snapped to the length step, written into the palette's height when the mode ends,
// not when a middle click leaves it, and a typed number written after Enter.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/companion/height_entry.h"
#include "AddIn/KXDrag3D/companion/step_sets.h"
#include "AddIn/KXDrag3D/display/viewport_guard.h"
#include "AddIn/KXDrag3D/tests/top_level_draw_recorder.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/ui/clock.h"
#include "host/ui/frame_window.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::Point3d;
using kxdrag3d::CKxDrag3D;
using kxdrag3d::PaletteField;

using ViewProbeCallsFn = int (*)(std::vector<std::wstring>*);
using ViewProbeResetFn = void (*)();

constexpr host::WParam kReturnKey = 0x0D;

// A palette window that places its part when a drag's step message carries 99.
class PlacingPalette : public host::Window {
public:
    explicit PlacingPalette(std::function<void()> place) : m_place(std::move(place))
    {
        Create({.text = L"palette", .style = host::style::kPopup, .rect = {0, 0, 9, 9}});
    }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == DRAGMSG_ACCEPT && m.wParam == 99) {
            ++placed;
            m_place();
            return 1;
        }
        return Default(m);
    }
    int placed = 0;

private:
    std::function<void()> m_place;
};

class Steps3dTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        m_data.drag = &m_drag;
    }
    void TearDown() override
    {
        if (m_companion != nullptr)
            m_companion->End(m_data);
        m_companion = nullptr;
        kxdrag3d::ResetAddInState();
        m_builder.reset();
        if (m_view)
            (void)host::UnloadModule(m_view);
        host::ResetProcessState();
    }
    CKxDrag3D& Companion(const wchar_t* command, bool editBoxes = false)
    {
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [command] { return std::wstring(command); };
        sources.readPalette = [this](const host::Window*) {
            kxdrag3d::PaletteRefs refs;
            refs.bound = true;
            refs.parts = m_parts;
            refs.height = m_paletteHeight;
            refs.shape = m_shape;
            refs.connectShape = m_connectShape;
            refs.riserStyle = m_riserStyle;
            return refs;
        };
        sources.setPaletteNumber = [this](const host::Window*, PaletteField field, double value) {
            m_written.emplace_back(field, value);
            return true;
        };
        sources.removePalettePart = [this](const host::Window*, host::ObjectId part) {
            return std::erase(m_parts, part) != 0;
        };
        auto& state = kxdrag3d::AddInState();
        state.companion = std::make_unique<CKxDrag3D>(
            sources, kxdrag3d::ParseRoute3dOption(L"ON,PARTS,EQUIPMENT"));
        m_companion = state.companion.get();
        m_companion->SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
        if (editBoxes)
            EXPECT_TRUE(m_companion->CreateEditBoxes(host::MainFrame().Handle()));
        m_companion->Prepare(m_data);
        m_companion->Start(m_data);
        m_companion->SetIn3dMode(true);
        return *m_companion;
    }
    void LoadView()
    {
        auto view = host::LoadModule(KX_VIEW_PROBE_PATH);
        ASSERT_TRUE(view) << host::ToUtf8(view.error().message);
        m_view = *view;
        host::FindExportAs<ViewProbeResetFn>(m_view, "ViewProbeReset")();
    }
    // The 3D block of source: a definition with a line from the origin to (length, 0, 0) and
    // one reference at `at` on layer.
    host::ObjectId Block3d(host::ObjectId source, const Point3d& at, double length,
                           const wchar_t* layer = L"_KX_3DDUCT")
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const auto block = table->Add(
            std::make_unique<host::BlockRecord>(L"_KX_3D" + KXComn_GetHandleName(source)));
        table.Close();
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(*block);
            (void)definition->AppendEntity(
                std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(length, 0, 0)));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference = std::make_unique<host::BlockReference>(at, *block);
        (void)reference->SetLayer(layer);
        (void)reference->SetColorIndex(3);
        (void)space->AppendEntity(std::move(reference));
        return *block;
    }
    // The lines of a definition as (start, end) pairs.
    static std::vector<std::pair<Point3d, Point3d>> Lines(host::ObjectId definition)
    {
        std::vector<std::pair<Point3d, Point3d>> lines;
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return lines;
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.emplace_back(*line->StartPoint(), *line->EndPoint());
        return lines;
    }
    static bool Exists(host::ObjectId id) { return KxComn_ExistenceIdCheck(id) == 0; }
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : m_doc->PendingStrings())
            texts.push_back(pending.text);
        m_doc->PendingStrings().clear();
        return texts;
    }
    bool Offers(const wchar_t* keyword) const
    {
        for (const DragOption& option : m_drag.Options())
            if (option.keyword == keyword)
                return true;
        return false;
    }
    std::vector<double> Written(PaletteField which) const
    {
        std::vector<double> values;
        for (const auto& [field, value] : m_written)
            if (field == which)
                values.push_back(value);
        return values;
    }
    std::vector<double> HeightsWritten() const { return Written(PaletteField::Height); }
    void Sample(double z)
    {
        m_data.samplePoint = Point3d(500, 0, z);
        (void)m_companion->Point(m_data, 0);
    }
    static void MiddleClick()
    {
        kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kMiddleButtonDown});
        host::Clock::Get().Advance(100);
        kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kMiddleButtonUp});
    }
    host::WindowHandle HeightBox() const { return m_companion->EditBoxes().front()->Handle(); }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ObjectIdList m_parts;
    double m_paletteHeight = 0.0;
    std::wstring m_shape, m_connectShape;
    std::optional<int> m_riserStyle;
    std::vector<std::pair<PaletteField, double>> m_written;
    CDrag m_drag;
    dragdata& m_data = m_drag.Data();  // the drag's own record, as its notifications carry
    CKxDrag3D* m_companion = nullptr;  // the add-in state's
    host::ModuleHandle m_view;
};

TEST(HeightSnap, ToWholeStepsFromTheBase)
{
    struct Case {
        double base, z, step, snapped;
    };
    const Case cases[] = {
        {2000, 2074, 50, 2050}, {2000, 2075, 50, 2100}, {2000, 1926, 50, 1950},
        {2000, 1925, 50, 1900}, {2000, 2000, 50, 2000}, {2000, 2074, 0, 2074},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_DOUBLE_EQ(kxdrag3d::SnapHeight(c.base, c.z, c.step), c.snapped);
    }
}

TEST_F(Steps3dTest, APartStepIsAskedOnlyOnceThePreviewChangedAndNeverWithShiftHeld)
{
    Companion(L"KX_PIPE_OTHER");  // a part row
    m_drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    m_doc->PendingStrings().clear();

    host::PressKey(host::kVirtualKeyShift);
    Sample(0);
    host::ReleaseKey(host::kVirtualKeyShift);
    Sample(0);  // the first request after Shift: the snapshot only
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(Offers(L"UP$3D"));

    m_drag.RemoveAll(1);
    m_drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(20, 0, 0)));
    host::PressKey(host::kVirtualKeyShift);
    Sample(0);
    host::ReleaseKey(host::kVirtualKeyShift);
    EXPECT_TRUE(Queued().empty()) << "Shift held: nothing sent";

    Sample(0);
    EXPECT_EQ(Queued(), std::vector<std::wstring>{L"UP$3D "});
    EXPECT_TRUE(Offers(L"UP$3D"));
    m_drag.RemoveAll(1);
    m_drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(30, 0, 0)));
    Sample(0);
    EXPECT_TRUE(Queued().empty()) << "already offered";
}

TEST_F(Steps3dTest, TwoPartsOfOnePartStepEndInTheFirstPartsBlock)
{
    CKxDrag3D& companion = Companion(L"KX_PIPE_OTHER");
    const host::ObjectId first =
        m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1);
    const host::ObjectId second =
        m_builder->Piece(L"RT-002", Point3d(1000, 0, 0), Point3d(3000, 0, 0), 1);
    const host::ObjectId bare =
        m_builder->Piece(L"RT-003", Point3d(3000, 0, 0), Point3d(4000, 0, 0), 1);
    const host::ObjectId firstBlock = Block3d(first, Point3d(0, 0, 2000), 1000);
    const host::ObjectId secondBlock = Block3d(second, Point3d(1000, 0, 2000), 2000);
    const host::ObjectId kept =
        m_builder->Piece(L"RT-000", Point3d(-1000, 0, 0), Point3d(0, 0, 0), 1);
    m_parts = {kept, first, second, bare};
    companion.ReadOwnerPalette();

    EXPECT_EQ(kxdrag3d::CapturePieces(companion, {first, second, bare}, true), 2)
        << "a piece without a 3D block captures nothing";
    EXPECT_EQ(m_parts, host::ObjectIdList{kept}) << "each erased piece leaves the palette's list";
    EXPECT_EQ(companion.Palette().parts, host::ObjectIdList{kept}) << "and the copy read of it";
    kxdrag3d::MergeStepSets(companion.step3d.sets);

    const kxdrag3d::StepSets& sets = companion.step3d.sets;
    ASSERT_EQ(sets.definitions, host::ObjectIdList{firstBlock});
    EXPECT_EQ(sets.insertions.size(), 1u);
    EXPECT_EQ(sets.colours, std::vector<int>{3});
    ASSERT_EQ(sets.references.size(), 1u);
    EXPECT_TRUE(sets.references.front()->Position().IsEqualTo(Point3d(0, 0, 0)))
        << "the copy goes back by its own transformation";
    const auto lines = Lines(firstBlock);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].first.IsEqualTo(Point3d(0, 0, 2000)));
    EXPECT_TRUE(lines[0].second.IsEqualTo(Point3d(1000, 0, 2000)));
    EXPECT_TRUE(lines[1].first.IsEqualTo(Point3d(1000, 0, 2000)));
    EXPECT_TRUE(lines[1].second.IsEqualTo(Point3d(3000, 0, 2000)));
    EXPECT_FALSE(Exists(secondBlock)) << "the second definition is erased";
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(Exists(second));
    EXPECT_FALSE(Exists(bare)) << "erased though nothing was captured";
    EXPECT_EQ(companion.step3d.layerName, L"_KX_3DDUCT");

    kxdrag3d::ClearStepSets(companion.step3d.sets);
    EXPECT_TRUE(companion.step3d.sets.Empty());
    EXPECT_FALSE(Exists(firstBlock));
}

TEST_F(Steps3dTest, AnEquipmentStepTakesThePlacedPartsBlockAndErasesThePart)
{
    LoadView();
    host::ObjectId placedPart, placedBlock;
    PlacingPalette palette([&] {
        placedPart = m_builder->Piece(L"KK-001", Point3d(500, 500, 0), Point3d(600, 500, 0), 0);
        placedBlock = Block3d(placedPart, Point3d(500, 500, 1200), 300);
        m_parts.push_back(placedPart);
    });
    m_drag.SetWnd(&palette);
    const host::ObjectId earlier =
        m_builder->Piece(L"KK-000", Point3d(0, 0, 0), Point3d(10, 0, 0), 0);
    m_parts = {earlier};
    auto preview = std::make_unique<host::BlockReference>(Point3d(700, 800, 0), host::ObjectId{});
    (void)preview->SetRotationRad(1.0);
    m_drag.Append(preview.release());
    CKxDrag3D& companion = Companion(L"KX_KIKI_DESIGN");  // an equipment row

    m_drag.AddOption(L"KK$3D", L"");
    m_data.optionKeyword = L"KK$3D";
    EXPECT_EQ(companion.Steps().ChooseKeyword(companion, m_data), 1);

    EXPECT_EQ(palette.placed, 1);
    EXPECT_FALSE(Offers(L"KK$3D"));
    EXPECT_EQ(companion.step3d.sets.definitions, host::ObjectIdList{placedBlock});
    EXPECT_FALSE(Exists(placedPart));
    EXPECT_TRUE(Exists(earlier)) << "only the part of this step goes";
    EXPECT_EQ(m_parts, host::ObjectIdList{earlier}) << "and it leaves the palette's list";
    std::vector<std::wstring> reported;
    EXPECT_EQ(host::FindExportAs<ViewProbeCallsFn>(m_view, "ViewProbeCalls")(&reported), 1);
    EXPECT_EQ(reported.size(), 2u) << "one record per piece of the palette's list";
    const auto* hidden = static_cast<const host::BlockReference*>(m_data.entities.front());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(hidden->Position().IsEqualTo(Point3d(0, 0, 0)));
    EXPECT_DOUBLE_EQ(hidden->RotationRad(), 0.0);
    EXPECT_TRUE(companion.step3d.savedPreviewPosition.IsEqualTo(Point3d(700, 800, 0)));
    EXPECT_EQ(m_drag.Get3DMode(), 1);

    // The owner moves its preview block with the cursor; the captured block follows it.
    auto* moved = static_cast<host::BlockReference*>(m_data.entities.front());
    (void)moved->SetPosition(Point3d(900, 100, 0));
    (void)moved->SetRotationRad(0.5);
    (void)moved->SetColorIndex(5);
    m_paletteHeight = 1500;
    kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
    m_data.worldDraw = &recorder;
    (void)companion.Preview(m_data);
    m_data.worldDraw = nullptr;
    ASSERT_EQ(recorder.drawn.size(), 1u);
    const auto* shown = host::Cast<host::BlockReference>(recorder.drawn.front().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->BlockRecordId(), placedBlock);
    EXPECT_TRUE(shown->Position().IsEqualTo(Point3d(900, 100, 1500))) << "at the palette's height";
    EXPECT_DOUBLE_EQ(shown->RotationRad(), 0.5);
    EXPECT_EQ(shown->ColorIndex(), 5);
    m_drag.SetWnd(nullptr);
}

TEST_F(Steps3dTest, APartStepThroughItsKeywordShowsBothPlacedPartsAsOne)
{
    LoadView();
    host::ObjectIdList placedParts, placedBlocks;
    PlacingPalette palette([&] {
        for (const double x : {0.0, 400.0}) {
            const host::ObjectId part =
                m_builder->Piece(L"RBL-001", Point3d(x, 0, 0), Point3d(x + 100, 0, 0), 1);
            placedParts.push_back(part);
            placedBlocks.push_back(Block3d(part, Point3d(x, 0, 2000), 100));
            m_parts.push_back(part);
        }
    });
    m_drag.SetWnd(&palette);
    m_paletteHeight = 2000;
    auto preview = std::make_unique<host::BlockReference>(Point3d(700, 800, 0), host::ObjectId{});
    m_drag.Append(preview.release());
    CKxDrag3D& companion = Companion(L"KX_PIPE_OTHER");  // a part row

    m_drag.AddOption(L"UP$3D", L"");
    m_data.optionKeyword = L"UP$3D";
    EXPECT_EQ(companion.Steps().ChooseKeyword(companion, m_data), 1);
    EXPECT_EQ(palette.placed, 1);
    ASSERT_EQ(placedBlocks.size(), 2u);
    EXPECT_EQ(companion.step3d.sets.definitions, host::ObjectIdList{placedBlocks[0]});
    EXPECT_FALSE(Exists(placedBlocks[1]));
    EXPECT_FALSE(Exists(placedParts[0]));
    EXPECT_FALSE(Exists(placedParts[1]));
    EXPECT_EQ(Lines(placedBlocks[0]).size(), 2u);
    EXPECT_DOUBLE_EQ(host::GetVarReal(L"ELEVATION"), 2000) << "the palette's height";

    auto* moved = static_cast<host::BlockReference*>(m_data.entities.front());
    (void)moved->SetPosition(Point3d(900, 100, 0));
    kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
    m_data.worldDraw = &recorder;
    (void)companion.Preview(m_data);
    m_data.worldDraw = nullptr;
    ASSERT_EQ(recorder.drawn.size(), 1u) << "the two parts show as one block";
    const auto* shown = host::Cast<host::BlockReference>(recorder.drawn.front().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->BlockRecordId(), placedBlocks[0]);
    EXPECT_TRUE(shown->Position().IsEqualTo(Point3d(900, 100, 2000)));
    m_drag.SetWnd(nullptr);
}

TEST_F(Steps3dTest, SwitchingARouteTo3dGoesOnFromItsNewestPiecesBlock)
{
    LoadView();
    const host::ObjectId built = m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1);
    const host::ObjectId bare =
        m_builder->Piece(L"RT-002", Point3d(1000, 0, 0), Point3d(2000, 0, 0), 1);
    const host::ObjectId drawn =
        m_builder->Piece(L"RT-003", Point3d(2000, 0, 0), Point3d(3000, 0, 0), 1);
    (void)m_builder->Group(L"*", {built, bare, drawn});
    (void)Block3d(built, Point3d(0, 0, 0), 1000);
    (void)Block3d(drawn, Point3d(2000, 0, 0), 1000, L"_KX_3DPIPE");
    m_parts = {drawn};
    m_drag.Append(new host::Line(Point3d(3000, 0, 0), Point3d(3000, 0, 0)));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    companion.SetIn3dMode(false);

    m_drag.AddOption(L"KX$3D", L"");
    m_data.optionKeyword = L"KX$3D";
    EXPECT_EQ(companion.Steps().ChooseKeyword(companion, m_data), 1);

    std::vector<std::wstring> reported;
    EXPECT_EQ(host::FindExportAs<ViewProbeCallsFn>(m_view, "ViewProbeCalls")(&reported), 1);
    const std::wstring bareName = host::OpenForRead<host::BlockReference>(bare)->BlockName();
    EXPECT_EQ(reported, std::vector<std::wstring>{bareName + L"|0"})
        << "only the piece without a 3D block, not the one of this drag";
    EXPECT_FALSE(Offers(L"KX$3D"));
    EXPECT_EQ(m_drag.Get3DMode(), 1);
    EXPECT_TRUE(companion.In3dMode());
    EXPECT_EQ(companion.step3d.layerName, L"_KX_3DPIPE") << "its 3D block's layer";
    EXPECT_EQ(companion.step3d.linetype, L"CONTINUOUS");
    EXPECT_EQ(companion.StartOnSymbol(), 0);
}

TEST_F(Steps3dTest, TheHeightByMouseSnapsFromThePalettesHeight)
{
    m_parts = {m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1)};
    m_paletteHeight = 2000;
    CKxDrag3D& companion = Companion(L"KX_MAKE_DUCT", true);
    m_drag.SetDelta(50, 50);
    companion.EditBoxFlag() = 1;
    struct Case {
        double z;
        const wchar_t* shown;
    };
    const Case cases[] = {{2074, L"2050"}, {2075, L"2100"}, {1926, L"1950"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Sample(c.z);
        EXPECT_EQ(HeightBox().Text(), c.shown);
        EXPECT_TRUE(HeightBox().IsVisible());
        EXPECT_EQ(m_drag.GetReadout(), std::wstring(L"(") + c.shown + L".00)");
    }
    EXPECT_TRUE(HeightsWritten().empty()) << "nothing written while the height is entered";

    companion.EditBoxFlag() = 0;  // the mode ends
    Sample(1000);
    EXPECT_FALSE(HeightBox().IsVisible());
    EXPECT_EQ(HeightsWritten(), std::vector<double>{1950});
    Sample(1000);
    EXPECT_EQ(HeightsWritten().size(), 1u) << "written once";
}

TEST_F(Steps3dTest, AMiddleClickLeavesTheHeightWithoutWritingIt)
{
    m_parts = {m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1)};
    m_paletteHeight = 2000;
    CKxDrag3D& companion = Companion(L"KX_MAKE_DUCT", true);
    m_drag.SetDelta(50, 50);
    MiddleClick();
    ASSERT_EQ(companion.EditBoxFlag(), 1);
    Sample(2600);
    EXPECT_EQ(HeightBox().Text(), L"2600");
    MiddleClick();
    ASSERT_EQ(companion.EditBoxFlag(), 0);
    Sample(2600);
    EXPECT_FALSE(HeightBox().IsVisible());
    EXPECT_TRUE(HeightsWritten().empty());
}

TEST_F(Steps3dTest, ATypedHeightIsWrittenAtTheSampleAfterEnter)
{
    m_parts = {m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(1000, 0, 0), 1)};
    m_paletteHeight = 2000;
    CKxDrag3D& companion = Companion(L"KX_MAKE_DUCT", true);
    m_drag.SetDelta(50, 50);
    companion.EditBoxFlag() = 1;
    Sample(2400);
    ASSERT_TRUE(HeightBox().IsVisible());
    // Typing leaves the mode: the first character comes through the message filter.
    kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kChar, .wParam = L'3'});
    ASSERT_EQ(companion.EditBoxFlag(), 0);
    for (const wchar_t c : std::wstring(L"150"))
        (void)host::Send(HeightBox(), host::msg::kChar, c);
    ASSERT_EQ(HeightBox().Text(), L"3150");
    Sample(100);
    EXPECT_TRUE(HeightsWritten().empty()) << "the user is still typing";
    EXPECT_TRUE(HeightBox().IsVisible());
    (void)host::Send(HeightBox(), host::msg::kKeyDown, kReturnKey);
    Sample(100);
    EXPECT_EQ(HeightsWritten(), std::vector<double>{3150});
}

TEST_F(Steps3dTest, AStartOnARouteSymbolTakesTheSymbolsHeight)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_DUCT");
    const host::ObjectId symbol = m_builder->Piece(L"RBS-001", Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                   2, {{L"S401", L"1000"}, {L"S304", L"600"}});
    const host::ObjectId block =
        host::OpenForRead<host::BlockRecord>(Block3d(symbol, Point3d(0, 0, 1000), 100))
            ->BlockReferenceIds(true)
            .front();
    struct Case {
        bool sideView;
        double written;  // the middle of the symbol, or the cursor's height from the side
    };
    for (const Case c : {Case{false, 1300}, Case{true, 2471}}) {
        SCOPED_TRACE(c.sideView);
        m_written.clear();
        m_data.locate.id = block;
        companion.Steps().Start3dDrawingFrom(companion, m_data);
        ASSERT_EQ(m_data.locate.id, symbol) << "the drag goes on from the source";
        ASSERT_EQ(companion.StartOnSymbol(), 1);
        m_data.locate.id = {};  // the pick was the step's
        host::Matrix3d view;
        if (c.sideView) {
            view(2, 0) = 1.0;
            view(2, 2) = 0.0;
        }
        m_drag.m_viewMatrix = view;
        Sample(2471.6);
        EXPECT_EQ(HeightsWritten(), std::vector<double>{c.written});
        EXPECT_EQ(companion.StartOnSymbol(), 0) << "once";
        Sample(2471.6);
        EXPECT_EQ(HeightsWritten().size(), 1u);
    }
}

TEST_F(Steps3dTest, AStartOnARiserTakesTheEndAwayFromItsOneJoinedPartAndItsRiserStyle)
{
    struct Case {
        const char* name;
        bool duct;                // else a pipe
        int rise;                 // the riser's S304; it stands at 1000
        std::vector<int> joined;  // heights of the parts joined to its ends
        const wchar_t* shape;
        const wchar_t* connectShape;
        double height;
        double style;
    };
    const Case cases[] = {
        {"pipe joined at the foot: the top", false, 2000, {1000}, L"", L"", 3000, 1},
        {"pipe joined at the top: the foot", false, 2000, {3000}, L"", L"", 1000, 2},
        {"falling, joined at the foot: below", false, -2000, {1000}, L"", L"", -1000, 2},
        {"falling, joined below: the foot", false, -2000, {-1000}, L"", L"", 1000, 1},
        {"round duct up", true, 2000, {1000}, L"丸ダクト", L"Shape1", 3000, 0},
        {"round duct down", true, 2000, {3000}, L"丸ダクト", L"Shape1", 1000, 2},
        {"square duct up", true, 2000, {1000}, L"角ダクト", L"Shape2", 3000, 0},
        {"square duct down on a junction", true, 2000, {3000}, L"角ダクト", L"Shape2", 1000, 3},
        {"square duct down directly", true, 2000, {3000}, L"角ダクト", L"Shape1", 1000, 4},
        {"pipe, nothing joined: middle", false, 2000, {}, L"", L"", 2000, 0},
        {"duct, nothing joined: middle", true, 2000, {}, L"丸ダクト", L"Shape1", 2000, 1},
        {"pipe joined twice: middle", false, 2000, {1000, 3000}, L"", L"", 2000, 0},
        {"another height is no join", true, 2000, {1500}, L"丸ダクト", L"Shape1", 2000, 1},
    };
    m_riserStyle = 7;
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shape = c.shape;
        m_connectShape = c.connectShape;
        CKxDrag3D& companion = Companion(c.duct ? L"KX_MAKE_DUCT" : L"KX_MAKE_PIPE");
        m_written.clear();
        const int kind = c.duct ? 2 : 1;
        const host::ObjectId riser =
            m_builder->Piece(L"RBS-001", Point3d(x, 0, 0), Point3d(x + 100, 0, 0), kind,
                             {{L"S401", L"1000"}, {L"S304", std::to_wstring(c.rise)}});
        host::ObjectIdList members{riser};
        double side = -1;  // the parts join its two ends in turn
        for (const int height : c.joined) {
            const double end = side < 0 ? x : x + 100;
            members.push_back(m_builder->Piece(L"RT-001", Point3d(end + side * 1000, 0, 0),
                                               Point3d(end, 0, 0), kind,
                                               {{L"S401", std::to_wstring(height)}}));
            side = -side;
        }
        (void)m_builder->Group(L"*", members);
        x += 10000;
        m_data.locate.id =
            host::OpenForRead<host::BlockRecord>(Block3d(riser, Point3d(0, 0, 1000), 100))
                ->BlockReferenceIds(true)
                .front();
        companion.Steps().Start3dDrawingFrom(companion, m_data);
        ASSERT_EQ(companion.StartOnSymbol(), 1);
        m_data.locate.id = {};
        Sample(0);
        EXPECT_EQ(HeightsWritten(), std::vector<double>{c.height});
        EXPECT_EQ(Written(PaletteField::RiserStyle), std::vector<double>{c.style});
        m_companion->End(m_data);
        m_companion = nullptr;
        kxdrag3d::ResetAddInState();
    }
}

TEST_F(Steps3dTest, APaletteWithoutARiserStyleKeepsTheRisersMiddleWhateverIsJoined)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE");
    const host::ObjectId riser = m_builder->Piece(L"RBS-001", Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                  1, {{L"S401", L"1000"}, {L"S304", L"2000"}});
    const host::ObjectId joined = m_builder->Piece(L"RT-001", Point3d(-1000, 0, 0),
                                                   Point3d(0, 0, 0), 1, {{L"S401", L"1000"}});
    (void)m_builder->Group(L"*", {riser, joined});
    m_data.locate.id =
        host::OpenForRead<host::BlockRecord>(Block3d(riser, Point3d(0, 0, 1000), 100))
            ->BlockReferenceIds(true)
            .front();
    companion.Steps().Start3dDrawingFrom(companion, m_data);
    m_data.locate.id = {};
    Sample(0);
    EXPECT_EQ(HeightsWritten(), std::vector<double>{2000});
    EXPECT_TRUE(Written(PaletteField::RiserStyle).empty());
}

}  // namespace
