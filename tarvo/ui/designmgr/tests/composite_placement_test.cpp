// Placing a composite drawing: independent copies at each point, Enter handing back to the
// palette's mode and Esc not, the options SR and SH, Shift-click turning the preview, a drawing
// named on the command line, and an unreadable drawing.
#include "tarvo/app/palettes/composite_placement.h"

#include "drawing_panes_fixture.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/app/palettes/composite_palette.h"
#include "tarvo/common/windows/palette_registry.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "hostutil/drag/drag.h"
#include "host/editor/drag_wait_hook.h"
#include "host/db/reactors.h"
#include "host/dxf/dxf_file.h"
#include "host/db/entities/line.h"
#include "hostutil/xdata_core.h"

#include <algorithm>

#include <cmath>
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "host/ui/key_state.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/transcript.h"

namespace tarvo::ui::testing {
namespace {

using tarvo::palettes::CompositePalette;

// Drives the placing commands with scripted input and judges them by what is then in model space.
// A test queues every answer first, since Run returns only when the command has ended, and reads
// the result with Drawn and HasLine. There are two ways in: Choose opens the palette in a mode and
// names VALVE.dxf for KX_DWG_DRAW, while KX_PLACE_DWG takes the path as its first typed answer and
// needs no palette. The open document, the input queue and the palette are shared state, so tests
// that loop over cases clear up between them.
class CompositePlacementTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        // Both keys name the same folder, the one FolderPath() gives on disk, so one VALVE.dxf
        // serves the DDRAW and the SDRAW cases.
        UseSettings("複合図=C:\\kx\\Parts\\複合図\n[CUSTOM]\n標準図=C:\\kx\\Parts\\複合図");
        // A part along x with two connection points at its ends, and a plain line beside it.
        WriteDrawingFile(FolderPath() / "VALVE.dxf",
                         {{{0, 0, 0}, {100, 0, 0}, 2800}, {{0, 50, 0}, {100, 50, 0}}},
                         {{0, 0, 0}, {100, 0, 0}});
    }
    // The palette goes before the base fixture is torn down, so it does not outlive the document
    // it was opened over or reach the next test.
    void TearDown() override
    {
        DestroyPalette(PaletteKind::CompositeDrawing);
        DrawingPanesTest::TearDown();
    }
    static void Run(const wchar_t* command) { tarvo::HandlerOf(command)(); }
    // Returns void because ASSERT_NE needs that. A missing palette ends Choose with a recorded
    // failure before the pointer is used, but does not end the calling test.
    void Choose(const wchar_t* mode)
    {
        Run(mode);
        ASSERT_NE(CompositePalette(), nullptr);
        CompositePalette()->GetFrame()->SetChosenDrawing(Folder() + L"\\VALVE.dxf");
    }
    // Events are answered in the order pushed, so the list must follow the command's questions
    // exactly. It is taken by value so that each event can be moved into the queue.
    static void Queue(std::vector<host::InputEvent> events)
    {
        for (auto& event : events)
            host::InputQueue::Get().Push(std::move(event));
    }
    // The lines of the drawing's model space as (start, end, S401); references counted apart.
    struct Placed {
        std::vector<std::tuple<host::Point3d, host::Point3d, std::wstring>> lines;
        int references = 0;
    };
    // Looks only at what stands directly in model space. A copy left as a block reference
    // therefore counts in references and adds no lines, which is how the tests tell independent
    // copies from inserted blocks.
    Placed Drawn()
    {
        Placed placed;
        CAttributeData attributes;
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = Db().OpenForRead<host::Entity>(id);
            if (const auto* line = host::Cast<host::Line>(&*entity))
                placed.lines.emplace_back(line->Start(), line->End(),
                                          attributes.GetValueAttID(id, L"S401"));
            else if (host::Cast<host::BlockReference>(&*entity) != nullptr)
                ++placed.references;
        }
        return placed;
    }
    // Direction and level both count: a line running from b to a is not found, and the default
    // empty level matches only lines for which no S401 value was read. A turned part is thus told
    // apart from one merely covering the same stretch.
    static bool HasLine(const Placed& placed, const host::Point3d& a, const host::Point3d& b,
                        const std::wstring& level = L"")
    {
        for (const auto& [start, end, s401] : placed.lines)
            if (start.IsEqualTo(a) && end.IsEqualTo(b) && s401 == level)
                return true;
        return false;
    }
    // Answers false both for an unknown name and for a block table that cannot be opened.
    bool BlockExists(const wchar_t* name)
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table && table->Has(name);
    }
};

TEST_F(CompositePlacementTest, EachPointPlacesAnIndependentCopyAndEnterHandsBackToTheMode)
{
    struct Case {
        const wchar_t* mode;
        // The key that ends the placing after both points, and the only input that differs between
        // the first and last case.
        host::InputEvent end;
        // The exact texts sent to the command line, trailing space included; empty for Esc.
        std::vector<std::wstring> sent;
    };
    const Case cases[] = {
        {L"KX_DWG_DDRAW", host::EnterKey{}, {L"KX_DWG_DDRAW "}},
        {L"KX_DWG_SDRAW", host::EnterKey{}, {L"KX_DWG_SDRAW "}},
        {L"KX_DWG_DDRAW", host::EscapeKey{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.mode));
        // Each case gets an empty drawing. Without this the counts would add up, and the second
        // case would find 8 lines instead of 4. The new database must also become the working one
        // before the commands run.
        host::DocumentManager::Get().CloseAll();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&doc->GetDatabase());
        DestroyPalette(PaletteKind::CompositeDrawing);
        // Opening the palette may itself send commands. They are taken and dropped right after, so
        // the check on c.sent sees only what the placing sent.
        Choose(c.mode);
        (void)TakeSentCommands();
        Queue({host::TypedText{L"1000,0"}, host::TypedText{L"2000,500"}, c.end});
        Run(L"KX_DWG_DRAW");
        const Placed placed = Drawn();
        EXPECT_EQ(placed.references, 0) << "copies are independent entities";
        // Two lines in VALVE.dxf at two points make 4.
        EXPECT_EQ(placed.lines.size(), 4u);
        EXPECT_TRUE(HasLine(placed, {1000, 0, 0}, {1100, 0, 0}, L"2800"));
        EXPECT_TRUE(HasLine(placed, {2000, 500, 0}, {2100, 500, 0}, L"2800"));
        // The plain line starts at y 50 in the file, so the point (2000, 500) puts it at y 550. It
        // has no S401 and is looked up with the empty level.
        EXPECT_TRUE(HasLine(placed, {2000, 550, 0}, {2100, 550, 0}));
        EXPECT_EQ(TakeSentCommands(), c.sent);
        EXPECT_FALSE(BlockExists(L"VALVE")) << "the drawing's block lives only while placing";
        EXPECT_FALSE(CompositePalette()->IsShown()) << "hidden while placing; Enter's command shows it";
        // The closing key must have been consumed, or it would answer the first question of the
        // next case.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(CompositePlacementTest, OptionSrTurnsThePreviewAboutTheCursor)
{
    Choose(L"KX_DWG_DDRAW");
    // SR takes its angle in degrees as the next answer. With 90 the part's end (100, 0) turns to
    // (0, 100), and the point (1000, 0) moves it to (1000, 100), while the start stays on the
    // cursor.
    Queue({host::TypedText{L"SR"}, host::TypedText{L"90"}, host::TypedText{L"1000,0"},
           host::EscapeKey{}});
    Run(L"KX_DWG_DRAW");
    EXPECT_TRUE(HasLine(Drawn(), {1000, 0, 0}, {1000, 100, 0}, L"2800"));
}

// The references the drawing gets and loses, as (scale, rotation) when appended.
struct ReferenceWatch : host::DatabaseReactor {
    std::vector<std::pair<double, double>> appended;
    int erased = 0;
    // Scale and rotation are noted at the moment of appending, because the copy is already erased
    // by the time the command returns and could not be read then.
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        if (const auto* reference = dynamic_cast<const host::BlockReference*>(&object))
            appended.emplace_back(reference->ScaleFactors().sx, reference->RotationRad());
    }
    // The callback's flag is checked so that a call with erased false is not counted. The
    // parameter hides the member of the same name, hence this->.
    void OnObjectErased(const host::Database&, const host::DbObject& object, bool erased) override
    {
        if (erased && dynamic_cast<const host::BlockReference*>(&object) != nullptr)
            ++this->erased;
    }
};

// While OM and CP ask for their points the drawing holds a copy of the preview to point at (for CP
// at scale 1 and unturned); it is gone when the option has its answer.
TEST_F(CompositePlacementTest, OmAndCpShowACopyOfThePreviewWhileTheyAsk)
{
    struct Case {
        const char* what;
        const wchar_t* option;
        double scale;  // of the copy shown, the preview being scaled by 2 and turned by 90
        double rotationRad;
    };
    const Case cases[] = {
        {"OM", L"OM", 2, std::acos(0.0)},
        {"CP", L"CP", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in the same drawing, so the check afterwards is against this count and
        // not against zero.
        const int before = Drawn().references;
        ReferenceWatch watch;
        // The watch lives on the stack of this pass and is registered by address, so it has to be
        // removed again before the pass ends.
        Db().AddReactor(&watch);
        // SC and SR come before the option so that the preview is already scaled by 2 and turned
        // by 90 when the copy is made. Only then can the scale 2 expected for OM be told from the
        // scale 1 expected for CP.
        Queue({host::TypedText{L"\"" + Folder() + L"\\VALVE.dxf\""}, host::TypedText{L"SC"},
               host::TypedText{L"2"}, host::TypedText{L"SR"}, host::TypedText{L"90"},
               host::TypedText{c.option}, host::TypedText{L"0,0"}, host::TypedText{L"100,0"},
               host::EscapeKey{}});
        Run(L"KX_PLACE_DWG");
        Db().RemoveReactor(&watch);
        // Fatal, because the next checks read appended[0].
        ASSERT_EQ(watch.appended.size(), 1u) << "one copy shown while the option asked";
        EXPECT_NEAR(watch.appended[0].first, c.scale, 1e-9);
        EXPECT_NEAR(watch.appended[0].second, c.rotationRad, 1e-9);
        EXPECT_EQ(watch.erased, 1);
        EXPECT_EQ(Drawn().references, before) << "the copy is gone after the option";
    }
}

// What lies under the preview is hidden while OM, SH and CP ask, and shown again after.
TEST_F(CompositePlacementTest, WhatLiesUnderThePreviewIsHiddenWhileAnOptionAsks)
{
    // The line from (10, 10) to (90, 10) lies inside the extent of VALVE.dxf at the origin, x 0 to
    // 100 and y 0 to 50. The inner scope closes model space before any command has to open it.
    host::ObjectId under;
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        auto id = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{10, 10, 0}, host::Point3d{90, 10, 0}));
        ASSERT_TRUE(id);
        under = *id;
    }
    // Records changes of visibility, not notifications: a value is added only when it differs from
    // the last one. Several modifications while hidden still give a single false, so the expected
    // list is exactly {false, true}.
    struct VisibilityWatch : host::DatabaseReactor {
        host::ObjectId watched;
        std::vector<bool> seen;
        void OnObjectModified(const host::Database&, const host::DbObject& object) override
        {
            if (object.Id() != watched)
                return;
            if (const auto* entity = dynamic_cast<const host::Entity*>(&object);
                entity != nullptr && (seen.empty() || seen.back() != entity->IsVisible()))
                seen.push_back(entity->IsVisible());
        }
    };
    // The answers each option needs, typed after the drawing's path. The Esc that ends the placing
    // itself is queued for all cases further down.
    const std::vector<std::pair<const char*, std::vector<std::wstring>>> cases = {
        {"OM", {L"OM", L"0,0"}},
        {"SH", {L"SH"}},  // Esc at the pick ends the option
        {"CP", {L"CP", L"0,0", L"100,0"}},
    };
    for (const auto& [what, typed] : cases) {
        SCOPED_TRACE(what);
        VisibilityWatch watch;
        watch.watched = under;
        Db().AddReactor(&watch);
        Queue({host::TypedText{L"\"" + Folder() + L"\\VALVE.dxf\""}});
        for (const std::wstring& text : typed)
            Queue({host::TypedText{text}});
        // SH needs two Esc keys, this one for its pick and the next for the placing. The
        // comparison goes through std::string because what is a const char*, and == on two of
        // those would compare addresses.
        if (std::string(what) == "SH")
            Queue({host::EscapeKey{}});
        Queue({host::EscapeKey{}});
        Run(L"KX_PLACE_DWG");
        Db().RemoveReactor(&watch);
        EXPECT_EQ(watch.seen, (std::vector<bool>{false, true})) << "hidden, then shown again";
        auto line = Db().OpenForRead<host::Entity>(under);
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->IsVisible());
    }
}

// A mirrored equipment part of the drawing is placed unmirrored, looking the same.
TEST_F(CompositePlacementTest, AMirroredEquipmentPartIsPlacedUnmirrored)
{
    // Built by hand, since FillDrawing writes only lines and points. The source is the working
    // database while it is filled, and the test's own is put back before the command runs, because
    // that is where the part must arrive.
    host::Database source = host::Database::CreateDefault();
    {
        host::Database* working = host::WorkingDatabase();
        host::SetWorkingDatabase(&source);
        host::ObjectId block;
        {
            auto table = source.OpenForWrite<host::BlockTable>(source.BlockTableId());
            ASSERT_TRUE(table);
            auto made = table->Add(std::make_unique<host::BlockRecord>(L"KK-PUMP"));
            ASSERT_TRUE(made);
            block = *made;
        }
        {
            auto record = source.OpenForWrite<host::BlockRecord>(block);
            ASSERT_TRUE(record);
            ASSERT_TRUE(record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0})));
        }
        auto space = source.OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
        ASSERT_TRUE(space);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block);
        // A scale of -1 in x makes the block's line, 0 to 100, appear from 0 to -100. Placed at x
        // 1000 it must therefore cover 900 to 1000.
        ASSERT_EQ(reference->SetScaleFactors(host::Scale3d(-1, 1, 1)), host::Status::Ok);
        auto id = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(id);
        space.Close();
        // KX_LINK marks the reference as a part, and the loop further down finds the placed one by
        // the same record.
        ASSERT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {L"0|"}),
                  hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(working);
    }
    ASSERT_TRUE(host::dxf::Write(source, FolderPath() / "PUMP.dxf"));
    Queue({host::TypedText{L"\"" + Folder() + L"\\PUMP.dxf\""}, host::TypedText{L"1000,0"},
           host::EscapeKey{}});
    Run(L"KX_PLACE_DWG");
    // The ends as seen in the drawing: each line of the block is carried through the reference's
    // transform. The check thus holds however scale, rotation and block geometry share the work of
    // undoing the mirror.
    std::vector<host::Point3d> ends;
    int references = 0;
    auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = Db().OpenForRead<host::Entity>(id);
        const auto* reference = host::Cast<host::BlockReference>(&*entity);
        if (reference == nullptr || !hostutil::HasXData(id, L"KX_LINK"))
            continue;
        ++references;
        EXPECT_GT(reference->ScaleFactors().sx, 0) << "no longer mirrored";
        auto block = Db().OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        // Members that do not open as a line are passed over.
        for (const host::ObjectId member : block->EntityIds())
            if (auto line = Db().OpenForRead<host::Line>(member))
                for (const host::Point3d& p : {line->Start(), line->End()})
                    ends.push_back(reference->BlockTransform() * p);
    }
    EXPECT_EQ(references, 1);
    ASSERT_EQ(ends.size(), 2u);
    // Which end comes first depends on how the part was unmirrored, so the ends are ordered by x
    // before they are compared.
    std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_TRUE(ends[0].IsEqualTo({900, 0, 0})) << ends[0].x << "," << ends[0].y;
    EXPECT_TRUE(ends[1].IsEqualTo({1000, 0, 0})) << ends[1].x << "," << ends[1].y;
}

TEST_F(CompositePlacementTest, ShiftAndClickTurnsByNinetyDegreesWithoutPlacing)
{
    Choose(L"KX_DWG_DDRAW");
    // Shift belongs to the first click only. That click turns the preview, the second places it,
    // and so there are 2 lines and not 4, with the part's end at (1000, 100).
    Queue({host::MouseAction{.point = {0, 0, 0}, .modifiers = {.shift = true}},
           host::MouseAction{.point = {1000, 0, 0}}, host::EscapeKey{}});
    Run(L"KX_DWG_DRAW");
    const Placed placed = Drawn();
    EXPECT_EQ(placed.lines.size(), 2u) << "the Shift-click placed nothing";
    EXPECT_TRUE(HasLine(placed, {1000, 0, 0}, {1000, 100, 0}, L"2800"));
}

TEST_F(CompositePlacementTest, OptionShRaisesThePlacedPartsLevels)
{
    Choose(L"KX_DWG_DDRAW");
    // The drawing's parts are shown at the preview for the pick: the part's level is asked.
    Queue({host::TypedText{L"SH"}, host::PickAtPoint{.point = {50, 0, 0}},
           host::TypedText{L"500"}, host::TypedText{L"1000,0"}, host::EscapeKey{}});
    Run(L"KX_DWG_DRAW");
    const Placed placed = Drawn();
    // Only S401 rises. The line's own z is still 0.
    EXPECT_TRUE(HasLine(placed, {1000, 0, 0}, {1100, 0, 0}, L"3300"));
    EXPECT_EQ(placed.lines.size(), 2u) << "the parts shown for the pick are gone";
}

// With DWG_DRAW_ZVAL "ON" the building members of the drawing without records of their own
// rise with SH's offset; without it they stay.
TEST_F(CompositePlacementTest, ShRaisesPlainMembersOnlyWithTheZValueOption)
{
    host::Database source = host::Database::CreateDefault();
    FillDrawing(source, {{{0, 0, 0}, {100, 0, 0}, 2800}});
    {
        auto space = source.OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
        ASSERT_TRUE(space);
        // Carries neither KX_LINK nor KX_ATTR, so it has no level record that SH could raise. Its
        // axis at y 200 keeps it away from the pick at (50, 0), which has to hit the part.
        auto member = std::make_unique<host::AecStructuralMember>();
        ASSERT_EQ(member->SetAxis({0, 200, 0}, {100, 200, 0}), host::Status::Ok);
        ASSERT_EQ(member->SetSection(20, 40), host::Status::Ok);
        ASSERT_TRUE(space->AppendEntity(std::move(member)));
    }
    ASSERT_TRUE(host::dxf::Write(source, FolderPath() / "BEAM.dxf"));
    // The z expected of the member after SH with 500: raised with ON, unchanged with OFF.
    const std::pair<const char*, double> cases[] = {{"ON", 500}, {"OFF", 0}};
    for (const auto& [option, height] : cases) {
        SCOPED_TRACE(option);
        // Writes the settings anew for each case, so the folder line has to be given again along
        // with the option.
        UseSettings("複合図=C:\\kx\\Parts\\複合図", std::string("DWG_DRAW_ZVAL=") + option);
        Queue({host::TypedText{L"\"" + Folder() + L"\\BEAM.dxf\""}, host::TypedText{L"SH"},
               host::PickAtPoint{.point = {50, 0, 0}}, host::TypedText{L"500"},
               host::TypedText{L"1000,0"}, host::EscapeKey{}});
        Run(L"KX_PLACE_DWG");
        std::vector<host::Point3d> starts;
        // Ids are only collected while model space is being read. The erasing waits until that
        // scope has closed it.
        host::ObjectIdList members;
        {
            auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
            for (const host::ObjectId id : space->EntityIds())
                if (auto member = Db().OpenForRead<host::AecMember>(id)) {
                    starts.push_back(member->Start());
                    members.push_back(id);
                }
        }
        for (const host::ObjectId id : members)  // the next case places its own
            if (auto erased = Db().OpenForWrite<host::Entity>(id))
                (void)erased->Erase();
        ASSERT_EQ(starts.size(), 1u);
        // The axis start (0, 200, 0) moved by the point (1000, 0) and, with ON, by 500 in z.
        EXPECT_TRUE(starts[0].IsEqualTo({1000, 200, height})) << starts[0].z;
        EXPECT_TRUE(HasLine(Drawn(), {1000, 0, 0}, {1100, 0, 0}, L"3300"));
    }
}

// The drag's options and readout as the drag shows them, the system mode and the drawing aids
// set; in the standard-drawing mode neither options nor readout.
TEST_F(CompositePlacementTest, TheSystemModeHidesShAndTheReadoutFollowsTheDrawingAids)
{
    struct Case {
        const char* what;
        const wchar_t* mode;
        bool systemMode;
        std::vector<std::wstring> options;
        int readout;  // the drag's readout switch
        int dispMode;
    };
    const Case cases[] = {
        {"composite", L"KX_DWG_DDRAW", false, {L"SR", L"SC", L"GA", L"OM", L"SH"}, 1, 2},
        {"composite in the system mode", L"KX_DWG_DDRAW", true, {L"SR", L"SC", L"GA", L"OM"}, 1, 2},
        {"standard", L"KX_DWG_SDRAW", false, {}, 0, 0},
    };
    // Process-wide values, set to numbers that the checks on distance and delta can recognise.
    DrawingAidValues().dispMode = 2;
    DrawingAidValues().distanceCorrection = 25;
    DrawingAidValues().coordinateCorrection = {30, 30};
    // Puts the shared settings back and drops the hook however the test is left, including by a
    // fatal check or an exception.
    struct Restore {
        ~Restore()
        {
            ResetDrawingAids();
            Settings().keitouMode = false;
            host::SetDragWaitHook({});
        }
    } const restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().keitouMode = c.systemMode;
        Choose(c.mode);
        std::vector<std::wstring> options;
        // -1 means not yet recorded. Both values a case can expect, 0 and 1, differ from it, so it
        // also serves as the hook's mark for having run.
        int readout = -1;
        int dispMode = -1;
        double distance = 0;
        double delta = 0;
        // Runs while the drag waits for input and may be called more than once. It records the
        // first running drag only, then pushes the Esc that ends it, as nothing else is queued.
        host::SetDragWaitHook([&] {
            const CDrag* drag = CDrag::Running();
            if (drag == nullptr || readout != -1)
                return;
            for (const auto& option : drag->Options())
                options.push_back(option.keyword);
            readout = drag->m_distEnabled;
            dispMode = drag->m_dispMode;
            distance = drag->m_distance;
            delta = drag->m_deltaX;
            host::InputQueue::Get().Push(host::EscapeKey{});
        });
        Run(L"KX_DWG_DRAW");
        // The hook holds references to locals of this pass, so it must be gone before they are.
        host::SetDragWaitHook({});
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(readout, c.readout);
        EXPECT_EQ(dispMode, c.dispMode);
        // In the standard mode the readout is off, so its numbers are not checked there.
        if (c.readout == 1) {
            EXPECT_EQ(distance, 25);
            EXPECT_EQ(delta, 30);
        }
        DestroyPalette(PaletteKind::CompositeDrawing);
    }
}

TEST_F(CompositePlacementTest, KxPlaceDwgPlacesTheNamedDrawingAndSendsNothingOnEnter)
{
    // The same Enter that sends the mode's command under KX_DWG_DRAW sends nothing here, where no
    // palette mode was chosen.
    Queue({host::TypedText{L"\"" + Folder() + L"\\VALVE.dxf\""}, host::TypedText{L"300,300"},
           host::EnterKey{}});
    Run(L"KX_PLACE_DWG");
    EXPECT_TRUE(HasLine(Drawn(), {300, 300, 0}, {400, 300, 0}, L"2800"));
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(CompositePlacementTest, OverAPickedPieceThePreviewLiesAlongItAndShiftFlipsIt)
{
    // A straight piece along x at y 1000, reaching from x 0 to 6000.
    const host::ObjectId piece = builder->Place({.name = L"RT-001",
                                                 .connectMarks = {{0, 0, 0}, {6000, 0, 0}},
                                                 .lengthMarks = {{0, 0, 0}, {6000, 0, 0}},
                                                 .at = {0, 1000, 0},
                                                 .linkKind = 1,
                                                 .attributes = {{L"S401", L"2500"}}});
    auto read = host::dxf::Read(FolderPath() / "VALVE.dxf");
    ASSERT_TRUE(read);
    auto definition = Db().Insert(L"VALVE", read->db);
    ASSERT_TRUE(definition);
    tarvo::palettes::PlacementRecord record;
    CDrag drag;
    (void)drag.Append(new host::BlockReference(host::Point3d::kOrigin, *definition));
    // Filled by hand with what a running drag would supply, so that PlacementSample and
    // PlacementAccept can be called without one. The record and the drag are locals that stay
    // alive through both calls.
    dragdata& data = drag.Data();
    data.userData = &record;
    data.drag = &drag;
    data.locateMode = 1;
    data.locate.ids = {piece};
    // Where the drawing's two connection points, (0, 0) and (100, 0), lie at present. It is worked
    // out anew at every call, so it follows each change of the preview.
    const auto connects = [&] {
        const auto* preview = dynamic_cast<const host::BlockReference*>(data.entities.front());
        return std::pair{preview->BlockTransform() * host::Point3d(0, 0, 0),
                         preview->BlockTransform() * host::Point3d(100, 0, 0)};
    };
    // The cursor is 300 above the piece. Its foot on the axis is (2500, 1000), and the second
    // point follows 100 further along the piece, at (2600, 1000).
    data.point = {2500, 1300, 0};
    tarvo::palettes::PlacementSample(&data);
    EXPECT_TRUE(connects().first.IsEqualTo({2500, 1000, 0})) << "the first point at the foot";
    EXPECT_TRUE(connects().second.IsEqualTo({2600, 1000, 0}));

    // PlacementAccept is called directly, with no mouse event to carry the modifier, so Shift is
    // set as held. It is released straight after so that it does not reach later code.
    host::SetHeldModifiers({.shift = true});
    EXPECT_EQ(tarvo::palettes::PlacementAccept(&data), -1) << "a Shift-click places nothing";
    host::SetHeldModifiers({});
    EXPECT_EQ(record.flipAngleDeg, 180.0);
    EXPECT_TRUE(connects().first.IsEqualTo({2500, 1000, 0}));
    // The first point is the pivot and stays, so the second goes from 2600 to 2400. No new sample
    // is taken in between: PlacementAccept itself has to update the preview.
    EXPECT_TRUE(connects().second.IsEqualTo({2400, 1000, 0})) << "turned by 180 degrees";
}

TEST_F(CompositePlacementTest, AnUnreadableDrawingIsSaidAndPlacesNothing)
{
    // The file exists but holds plain text, and there is no ALONE.dxf in the folder.
    WriteBytes(FolderPath() / "ALONE.dwg", "no DXF beside it");
    host::Transcript::Get().Clear();
    // The only answer queued. The command has to give up on the drawing before it asks for a
    // point.
    Queue({host::TypedText{Folder() + L"\\ALONE.dwg"}});
    Run(L"KX_PLACE_DWG");
    EXPECT_TRUE(Drawn().lines.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"図面を読めません"), std::wstring::npos);
    EXPECT_FALSE(BlockExists(L"ALONE"));
}

}  // namespace
}  // namespace tarvo::ui::testing
