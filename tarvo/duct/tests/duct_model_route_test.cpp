// A duct route drawn with the palette's model filled in code and no palette window made: the
// route commit, a drag update's preview, a piece refit to its fitting, the clearance height a
// drag step sets, a linked section's height, a route carried into the section paired with its plan
// and a route height the engine sets read and write the model alone: the lists, texts and check
// boxes the model holds (division, use, type and material, FL, height reference, floor, EL,
// riser, system, hatch pattern, equal width, view direction, connect shape, level interval, the
// single/double-line check, the fitting switches and the reducer radios) are the engine's
// answers.
#include "duct_route_builder.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "route_drag_scene.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/change_table.h"
#include "tarvo/duct/drag/clearance_height.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/hatch_pattern_name.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/plan_link_heights.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/piece/route_piece_links.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/preview/route_preview_inputs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/state/duct_route_height.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// This is the file WritePieceTemplate creates below Installation(), spelled as the engine is given
// it. The two spellings have to change together, or the commits find no template to write a
// piece's records from.
constexpr const wchar_t* kPieceTemplate = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";

// The spacing the even connection of a route's last pair was given; -1 before a call.
double& EvenConnectPitchGiven()
{
    // The engine takes the routine as a plain function pointer, which can capture nothing, so the
    // value it was given is kept in a static. No spacing is negative, which lets -1 stand for a
    // call that never came.
    static double pitch = -1.0;
    return pitch;
}
// Takes the place of the engine's even-connection routine for one step. It keeps the spacing,
// connects nothing and reports success.
bool RecordEvenConnectPitch(host::ObjectId, host::ObjectId, int, double pitch, int)
{
    EvenConnectPitchGiven() = pitch;
    return true;
}

// Sets up a drawing with the sample duct run, the parts tables and a palette model filled by hand.
// The engine reaches that model in two ways: as an argument, and through the binding made in SetUp
// for functions that take no model. What a step leaves in the drawing, the model or the engine is
// still there for the next step of the same test.
class DuctModelRouteTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The view directions let a route be carried into the section paired with its plan.
        UseSettingsText("ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt",
                        "SDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\nREDUCER=ON\n");
        // copy_file does not create directories, so the system folder has to exist first.
        fs::create_directories(SystemDir());
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("視方向.txt"),
                      SystemDir() / fs::u8path("視方向.txt"), fs::copy_options::overwrite_existing);
        // Tests reuse the same paths, so contents cached earlier could otherwise be read in place
        // of the files just written.
        host::ClearFileCache();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        std::error_code copyError;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts",
                                                           copyError))
            << copyError.message();
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(doc->GetDatabase()));
        run = tarvo_test::BuildSampleDuctRun(*builder);

        duct::DuctOptions().realDecimals = 0;
        // KXCE_INIFILE is a global that outlives the test. Its old value is kept here and put back
        // in TearDown.
        m_savedSettingsFile = KXCE_INIFILE;
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        ASSERT_NO_FATAL_FAILURE(WritePieceTemplate());

        // The model as a palette would leave it: a rectangular duct of the sample run at 2500.
        model.m_strDivision = L"角ダクト";
        model.m_strUse = L"一般";
        model.m_strUseCode = L"SA";
        model.m_strRouteFolder = L"\\経路\\ダクト";
        tarvo_test::UseSampleDragSizes(model);
        // From here on, functions without a model parameter, such as DuctCore_GetHatchPatternName,
        // read this fixture's model. The binding is a bare pointer to a member, so it has to be
        // taken back before the fixture is destroyed.
        duct::BindCurrentDuctPalette(&model);
        drag = std::make_unique<CDrag>();
    }
    // Things go in order of dependence: the drag first, then the binding while the model still
    // exists, then the builders while their drawings are still open, and last the working
    // database, before the base class clears up.
    void TearDown() override
    {
        drag.reset();
        duct::BindCurrentDuctPalette(nullptr);
        KXCE_INIFILE = m_savedSettingsFile;
        host::ClearFileCache();
        sectionBuilder.reset();
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    // The straight piece's attribute template the commit writes its records from.
    void WritePieceTemplate()
    {
        const fs::path folder = Installation() / "Parts" / "経路" / "試験";
        fs::create_directories(folder);
        std::wstring text;
        // The running number becomes the next to last field of each line. The first line comes out
        // as 直管|直管|S016|KAKU|1|1|1|1| and the second as 直管|直管|S401|0|6|1|2|1|. The S401 value of 0
        // is a placeholder that the commit replaces with the model's height.
        int number = 1;
        for (const wchar_t* item : {L"S016|KAKU|1", L"S401|0|6", L"S121|0|6", L"S122|0|6"})
            text +=
                std::wstring(L"直管|直管|") + item + L"|1|" + std::to_wstring(number++) + L"|1|\n";
        // The table is encoded as CP932, and the result is checked before it is dereferenced
        // because encoding can fail.
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(folder / "直管.csv", *bytes);
    }

    // The result code is dropped: an item that cannot be read leaves the text empty, and the
    // caller's comparison then fails with that text in its message.
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }

    // A plan piece and its counterpart in a section drawing "A" paired with the plan, F (0,1000)
    // to S (0,3000), open at both ends, each naming the other.
    host::ObjectId LinkedPlanPiece()
    {
        // The checks in this function are EXPECT ones because a fatal gtest assertion can only be
        // used in a function that returns void, and this one returns the plan piece.
        section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        EXPECT_NE(section, nullptr);
        // Section names and section documents are parallel lists, so the name A at index 0 belongs
        // to the document at index 0. The same A is written into the plan piece's link below.
        CSecCtrl::RegisterPlan({doc, {L"A"}, {section}});
        sectionBuilder = std::make_unique<tarvo_test::DuctRouteBuilder>(section->GetDatabase());
        // The plan is the drawing the route is drawn in.
        EXPECT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        // Both drawings are written to, so both are locked. The locks end with this function, and
        // its callers therefore take a lock of their own before they run the engine.
        const host::DocumentLock planLock(*doc);
        const host::DocumentLock sectionLock(*section);
        const host::ObjectId object = builder->Piece(L"RT-001", {0, -6000, 0}, {1000, -6000, 0}, 2,
                                                     {{L"S016", L"KAKU"}, {L"S401", L"2500"}});
        // The end S at y = 3000 is the height the linked start later reads, so moving this piece
        // changes the 2850 expected there.
        const host::ObjectId counterpart =
            sectionBuilder->Piece(L"RT-101", {0, 1000, 0}, {0, 3000, 0}, 2, {{L"S016", L"KAKU"}});
        sectionBuilder->Group(L"RTGR00001", {counterpart});
        // A link is the partner's handle as text together with a name, and it is written on both
        // pieces so that it can be followed from either side. The plan piece names the section A,
        // its counterpart names B.
        EXPECT_EQ(hostutil::WriteXDataStrings(object, L"KX_PLANE",
                                              {counterpart.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(counterpart, L"KX_PLANE",
                                              {object.GetHandle().ToText(), L"B"}),
                  hostutil::XDataWrite::Written);
        return object;
    }

    // A route started on the model at a free point, as the drag's first point starts one.
    duct::RouteCallbackRound StartRouteAtFreePoint()
    {
        // The engine is prepared and the drag line made before any callback runs, because the
        // round below works on the drag data these two calls set up.
        DuctCore_PrepareRouteEngine();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &model);
        dragdata& data = drag->Data();
        // The data points back at its own drag. The pointer is not owned and holds only until the
        // drag is replaced for the next step.
        data.drag = drag.get();
        // Cursor point and sample point are set alike, and no start object is given, so the route
        // begins at a free point.
        data.point = data.samplePoint = {1000, 500, 0};
        host::ObjectIdList routeObjects;
        return duct::RunRouteCallbacks(&data, routeObjects, &model, 1);
    }

    // The two documents are borrowed from the document manager that adopted them and are not
    // deleted here.
    host::Document* doc = nullptr;
    // Stays null until LinkedPlanPiece has run, which a later step uses to tell whether the plan
    // already has its section.
    host::Document* section = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> sectionBuilder;
    tarvo_test::SampleDuctRun run;
    std::unique_ptr<CDrag> drag;
    duct::DuctPaletteModel model;

private:
    std::wstring m_savedSettingsFile;
};

// The steps share one fixture and run in the order of the table. A list with a chosen row is read
// before the plain text member of the same choice, so steps that fill such lists mostly empty them
// again, letting later ones fall back on the member. Values are copied out before that clean-up
// and checked after it, so a failing check does not skip it.
TEST_F(DuctModelRouteTest, TheEngineWorksOnAModelWithoutAPaletteWindow)
{
    ASSERT_EQ(duct::DuctPalette(), nullptr) << "no palette window is made";
    struct Case {
        // A step returns its result instead of asserting, so it can stop at its first failure with
        // a message while the loop goes on to the next step.
        const char* what;
        // Runs the step on the model; the result it must give.
        std::function<::testing::AssertionResult()> step;
    };
    const Case cases[] = {
        {"the route commit writes the model's height and sizes into the piece",
         [this]() -> ::testing::AssertionResult {
             // The text carried by a preview line is its kind, RT for a straight piece, followed
             // by the template path. The commit reads the template from it, so a line without this
             // text would not become a piece with records.
             const std::wstring text = std::wstring(L"RT ") + kPieceTemplate;
             if (drag->Append(new host::Line({0, -3000, 0}, {3000, -3000, 0}), text.c_str(), 1) !=
                 1)
                 return ::testing::AssertionFailure() << "the preview took no line";
             host::ObjectIdList route;
             if (DuctCore_CommitRoute(&drag->Data(), route, &model, 1, nullptr, 1, 1) != 0)
                 return ::testing::AssertionFailure() << "the commit failed";
             if (route.size() != 1)
                 return ::testing::AssertionFailure() << route.size() << " parts committed";
             const std::wstring level = Attr(route[0], L"S401");
             // The height is compared as a number, so the way its decimals are written does not
             // matter.
             if (host::WtoF(level) != 2500.0)
                 return ::testing::AssertionFailure() << "S401 " << host::ToUtf8(level);
             return ::testing::AssertionSuccess();
         }},
        {"a drag update draws its corner preview from the model's choices",
         [this]() -> ::testing::AssertionResult {
             // The three points make a right angle: from (500, 0) along x to the corner at (2000,
             // 0), then along y to (2000, 1500). Situation 0 is the corner preview, and zero is
             // the answer for success.
             if (DuctCore_DrawRoutePreview(0, drag.get(), {2000, 0, 0}, {500, 0, 0},
                                           {2000, 1500, 0}, {}, {}, &model) != 0)
                 return ::testing::AssertionFailure() << "the preview failed";
             if (drag->Length() < 1)
                 return ::testing::AssertionFailure() << "nothing previewed";
             std::wstring text;
             (void)drag->At(0, nullptr, &text);
             // Searching backwards from position 0 can match only at the start, so this is a
             // prefix test.
             if (text.rfind(L"LXX ", 0) != 0)
                 return ::testing::AssertionFailure() << "first entity " << host::ToUtf8(text);
             return ::testing::AssertionSuccess();
         }},
        {"a piece refit to its fitting takes the model's sizes and centre height",
         [this]() -> ::testing::AssertionResult {
             // A height other than the 2500 the model started with, so that S401 shows the piece
             // was really rewritten and did not just keep an old value.
             model.m_strFL = L"2700";
             // Planning comes first and yields the new end points; the rebuild then applies them.
             // There may be no plan, so it is checked before its points are used.
             const auto plan = duct::PlanPieceRefit(run.piece1, run.elbow);
             if (!plan)
                 return ::testing::AssertionFailure() << "no refit plan";
             std::wstring centre;
             // No height reference is chosen at this point, so the centre height is the FL text
             // itself, 2700.
             DuctCore_GetCenterHeightText(centre, &model);
             if (DuctCore_RebuildPiece(run.piece1, plan->points, model.m_strSizeW.c_str(),
                                       centre.c_str(), model.m_strSizeH.c_str()) != 0)
                 return ::testing::AssertionFailure() << "the rebuild failed";
             const std::wstring level = Attr(run.piece1, L"S401");
             if (centre != L"2700" || level != centre)
                 return ::testing::AssertionFailure()
                        << "centre " << host::ToUtf8(centre) << ", S401 " << host::ToUtf8(level);
             return ::testing::AssertionSuccess();
         }},
        {"a drag step's clearance height becomes the model's FL",
         [this]() -> ::testing::AssertionResult {
             const DuctClearanceSizes sizes{400.0, 300.0, 200.0};
             // Below the sample's second piece (bottom 2500), 100 away: centre 2500 - 100 - 150.
             (void)DuctCore_SetClearanceHeight(&model, run.piece2, 1, 3, 1, sizes, 0, {}, 0.0,
                                               100.0);
             if (model.m_strFL != L"2100")
                 return ::testing::AssertionFailure() << "FL " << host::ToUtf8(model.m_strFL);
             return ::testing::AssertionSuccess();
         }},
        {"a route started on a linked plan piece takes its section end's height",
         [this]() -> ::testing::AssertionResult {
             model.m_strConnectShape = L"Shape1";
             // The height is set to a value no link can give, so the 2850 checked below must come
             // from this call.
             duct::DuctEngine().dragState.currentHeight = -1;
             const host::ObjectId object = LinkedPlanPiece();
             // Taken only after LinkedPlanPiece has returned and released its own locks; it covers
             // the engine's call on the plan.
             const host::DocumentLock command(*doc);
             if (DuctCore_TakeHeightFromPlanLink(object, &model) != 0)
                 return ::testing::AssertionFailure() << "the link was not read";
             // The free end S at 3000, lowered by half the model's H of 300.
             if (duct::DuctEngine().dragState.currentHeight != 2850.0 || model.m_strFL != L"2850")
                 return ::testing::AssertionFailure() << "FL " << host::ToUtf8(model.m_strFL);
             return ::testing::AssertionSuccess();
         }},
        {"a route committed in a plan paired with a section is carried into the section",
         [this]() -> ::testing::AssertionResult {
             // The pair made by the step before is used again. It is made here only if that step
             // did not get so far, so the plan is not registered with a second section.
             if (section == nullptr)
                 (void)LinkedPlanPiece();
             const host::DocumentLock command(*doc);
             const std::wstring text = std::wstring(L"RT ") + kPieceTemplate;
             if (drag->Append(new host::Line({0, -3000, 0}, {3000, -3000, 0}), text.c_str(), 1) !=
                 1)
                 return ::testing::AssertionFailure() << "the preview took no line";
             host::ObjectIdList route;
             if (DuctCore_CommitRoute(&drag->Data(), route, &model, 1, nullptr, 1, 1) != 0)
                 return ::testing::AssertionFailure() << "the commit failed";
             if (route.size() != 1)
                 return ::testing::AssertionFailure() << route.size() << " parts committed";
             host::ObjectId counterpart;
             // Success alone is not enough, since the link could be read and still name no object
             // in the section. The null id is therefore tested as well.
             if (KxceComn_GetPlaneLink(route[0], *section, nullptr, &counterpart) != 0 ||
                 counterpart.IsNull())
                 return ::testing::AssertionFailure() << "no counterpart in the section";
             return ::testing::AssertionSuccess();
         }},
        {"a route height the engine sets is the engine's and the model's",
         [this]() -> ::testing::AssertionResult {
             // The number reaches the model as text without decimals, 3200.0 as 3200, and the
             // engine keeps the number itself.
             DuctCore_SetRouteHeight(3200.0, &model);
             if (duct::DuctEngine().routeHeight != 3200.0 || model.m_strFL != L"3200")
                 return ::testing::AssertionFailure() << "FL " << host::ToUtf8(model.m_strFL);
             std::wstring centre;
             DuctCore_GetCenterHeightText(centre, &model);
             if (centre != L"3200")
                 return ::testing::AssertionFailure() << "centre " << host::ToUtf8(centre);
             return ::testing::AssertionSuccess();
         }},
        {"the FL list the engine sets heights in is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_flList.Fill({L"2500", L"3000"});
             // The height is not in the list, so it is added in its place by value: 2500, 2800,
             // 3000 with row 1 chosen. Rows and choice are copied now because the next call moves
             // the choice on.
             DuctCore_SetHeightCombo(L"2800", &model);
             const host::StringList afterSet = model.m_flList.Rows();
             const int chosenAfterSet = model.m_flList.Chosen();
             // This height is already listed, so it is chosen and not added again. It stands in
             // row 2, one further down than before 2800 went in.
             DuctCore_SetRouteHeight(3000.0, &model);
             const std::wstring chosen = model.FieldSelection(duct::DuctPaletteField::FL);
             const int row = model.FieldRow(duct::DuctPaletteField::FL);
             if (afterSet != host::StringList{L"2500", L"2800", L"3000"} || chosenAfterSet != 1)
                 return ::testing::AssertionFailure() << "the height is not in the model's list";
             if (model.m_strFL != L"3000" || chosen != L"3000" || row != 2)
                 return ::testing::AssertionFailure()
                        << "FL " << host::ToUtf8(model.m_strFL) << ", chosen "
                        << host::ToUtf8(chosen) << " in row " << row;
             return ::testing::AssertionSuccess();
         }},
        {"the riser choice a route start reads and sets is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_riserList.Fill({L"無", L"有", L"45"});
             // Starting on row 0 makes the move to row 1 visible.
             model.m_riserList.Choose(0);
             // As a start on equipment with a riser does: the row of 有 chosen, then read back.
             model.SelectFieldRow(duct::DuctPaletteField::Riser,
                                  model.FindFieldRow(duct::DuctPaletteField::Riser, L"有"));
             const int row = model.FieldRow(duct::DuctPaletteField::Riser);
             const std::wstring text = model.FieldSelection(duct::DuctPaletteField::Riser);
             if (row != 1 || text != L"有")
                 return ::testing::AssertionFailure()
                        << "row " << row << ", text " << host::ToUtf8(text);
             return ::testing::AssertionSuccess();
         }},
        {"the system a linked section copies is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_systemList.Fill({L"SA-1", L"RA-1"});
             model.m_systemList.Choose(1);
             // The function takes no model and finds this one through the binding made in SetUp.
             const std::wstring system = DuctCore_GetPaletteCombo442Text();
             if (system != L"RA-1")
                 return ::testing::AssertionFailure() << "system " << host::ToUtf8(system);
             return ::testing::AssertionSuccess();
         }},
        {"the height reference is the model's: a top FL lies a duct's height over the centre",
         [this]() -> ::testing::AssertionResult {
             model.m_heightReferenceList.Fill({L"上端", L"中心", L"下端"});
             model.m_heightReferenceList.Choose(0);
             model.m_strFL = L"2700";
             std::wstring centre;
             DuctCore_GetCenterHeightText(centre, &model);
             // The reference is read while its row is still chosen; emptying the list on the next
             // line takes the choice away, and later steps count on having none.
             const int reference = model.GetHeightReference();
             model.m_heightReferenceList.Fill({});
             if (reference != duct::kReferenceTop || centre != L"2400")
                 return ::testing::AssertionFailure()
                        << "reference " << reference << ", centre " << host::ToUtf8(centre);
             return ::testing::AssertionSuccess();
         }},
        {"a route started at a free point takes the model's connect shape as its drag mode",
         [this]() -> ::testing::AssertionResult {
             model.m_connectShapeList.Fill({L"Shape1", L"Shape3"});
             model.m_connectShapeList.Choose(1);
             const duct::RouteCallbackRound round = StartRouteAtFreePoint();
             // The mode is copied before the clean-up. Shape3 stands in row 1 and is expected as
             // mode 1, so the digit in its name is not the mode.
             const int dragMode = duct::DuctEngine().route.DragMode;
             model.m_connectShapeList.Fill({});
             // The start put its preview into the drag; it is taken out before any check can
             // return.
             drag->RemoveAll(1);
             if (round.lastResult != 0)
                 return ::testing::AssertionFailure() << "no start: " << round.lastResult;
             if (dragMode != 1)
                 return ::testing::AssertionFailure() << "drag mode " << dragMode;
             return ::testing::AssertionSuccess();
         }},
        {"a route starts with the model's type, material and flexible suffix",
         [this]() -> ::testing::AssertionResult {
             model.m_divisionList.Fill({L"角ダクト", L"丸ダクト"});
             // The second row is chosen in the division, type and material lists, so an engine
             // that just took the first row would be found out. The round division and the type
             // フレキ together call for the flexible suffix.
             model.m_divisionList.Choose(1);
             model.m_typeList.Fill({L"低圧", L"フレキ", L"消音"});
             model.m_typeList.Choose(1);
             model.m_materialList.Fill({L"亜鉛鉄板", L"アルミ"});
             model.m_materialList.Choose(1);
             model.m_connectShapeList.Fill({L"Shape1"});
             model.m_connectShapeList.Choose(0);
             const duct::RouteCallbackRound round = StartRouteAtFreePoint();
             // This is a reference into the engine's live state, so the three texts are copied
             // from it before the clean-up.
             const duct::DuctRouteState& route = duct::DuctEngine().route;
             const std::wstring type = route.PartTypeText;
             const std::wstring suffix = route.FlexSuffix;
             const std::wstring material = route.MaterialText;
             for (duct::DuctPaletteList* list : {&model.m_divisionList, &model.m_typeList,
                                                 &model.m_materialList, &model.m_connectShapeList})
                 list->Fill({});
             drag->RemoveAll(1);
             if (round.lastResult != 0)
                 return ::testing::AssertionFailure() << "no start: " << round.lastResult;
             // The suffix is a hyphen followed by the text resource for flexible duct, compared
             // through the resource so that the wording lives in one place.
             if (type != L"フレキ" || material != L"アルミ" ||
                 suffix != L"-" + LoadText(res::kFlexibleDuct))
                 return ::testing::AssertionFailure()
                        << "type " << host::ToUtf8(type) << host::ToUtf8(suffix) << ", material "
                        << host::ToUtf8(material);
             return ::testing::AssertionSuccess();
         }},
        {"a change table switches the model's type and material by their first letters",
         [this]() -> ::testing::AssertionResult {
             model.m_strType = L"低圧";
             model.m_strMaterial = L"亜鉛鉄板";
             // The table is looked for in the folder of the current choices, division, use, type
             // and material, under the material's own name. The members set above and in SetUp
             // therefore have to spell exactly this path.
             const fs::path folder = Installation() / "Parts" / "経路" / "ダクト" / "角ダクト" /
                                     "一般" / "低圧" / "亜鉛鉄板";
             fs::create_directories(folder);
             // The line gives a first letter for the type and one for the material. 高 finds 高圧 and
             // ア finds アルミ, each in row 1 of its list, so both the texts and the chosen rows
             // change.
             WriteBytes(folder / "亜鉛鉄板.chg", "高|ア\n");
             model.m_typeList.Fill({L"低圧", L"高圧"});
             model.m_typeList.Choose(0);
             model.m_materialList.Fill({L"亜鉛鉄板", L"アルミ"});
             model.m_materialList.Choose(0);
             DuctCore_ApplyChangeTable(&model);
             const std::wstring type = model.m_strType;
             const std::wstring material = model.m_strMaterial;
             const int typeRow = model.m_typeList.Chosen();
             const int materialRow = model.m_materialList.Chosen();
             model.m_typeList.Fill({});
             model.m_materialList.Fill({});
             // The members are emptied too, or the switched type and material would stay on as the
             // choice of later steps.
             model.m_strType.clear();
             model.m_strMaterial.clear();
             if (type != L"高圧" || material != L"アルミ" || typeRow != 1 || materialRow != 1)
                 return ::testing::AssertionFailure()
                        << "type " << host::ToUtf8(type) << ", material " << host::ToUtf8(material);
             return ::testing::AssertionSuccess();
         }},
        {"the route preview reads the fitting switches from the model",
         [this]() -> ::testing::AssertionResult {
             model.CheckField(duct::DuctPaletteField::HopperElbow, true);
             model.CheckField(duct::DuctPaletteField::ElbowKind, true);
             // The inputs name these switches differently from the palette fields: they are read
             // back as fifteenDegreeElbow and sameSizeElbowSwitch.
             const duct::RoutePreviewInputs inputs = duct::ReadRoutePreviewInputs(&model);
             model.CheckField(duct::DuctPaletteField::HopperElbow, false);
             model.CheckField(duct::DuctPaletteField::ElbowKind, false);
             if (!inputs.fifteenDegreeElbow || !inputs.sameSizeElbowSwitch)
                 return ::testing::AssertionFailure() << "a switch was read off";
             return ::testing::AssertionSuccess();
         }},
        {"the reducer length rule follows the model's radios",
         [this]() -> ::testing::AssertionResult {
             // Each radio is set by its own call, so the enlarging one is cleared explicitly
             // before the reducing one is checked. The rule takes no argument and reads the bound
             // model.
             model.CheckField(duct::DuctPaletteField::EnlargeRadio, false);
             model.CheckField(duct::DuctPaletteField::ReduceRadio, true);
             const bool reducing = duct::RvmPaletteChoosesReducing();
             model.CheckField(duct::DuctPaletteField::ReduceRadio, false);
             if (!reducing)
                 return ::testing::AssertionFailure() << "the reducing rule was not chosen";
             return ::testing::AssertionSuccess();
         }},
        {"a route committed after the engine checks double-line ends double-line",
         [this]() -> ::testing::AssertionResult {
             model.CheckField(duct::DuctPaletteField::DoubleLine, true);
             const std::wstring text = std::wstring(L"RT ") + kPieceTemplate;
             host::ObjectIdList route;
             const bool appended = drag->Append(new host::Line({0, -4000, 0}, {3000, -4000, 0}),
                                                text.c_str(), 1) == 1;
             // A line the drag refused gives -1 in place of a commit result. That keeps the step
             // from returning early, so the double-line box is unchecked in every case.
             const int committed =
                 appended ? DuctCore_CommitRoute(&drag->Data(), route, &model, 1, nullptr, 1, 1)
                          : -1;
             const bool checked = model.FieldChecked(duct::DuctPaletteField::DoubleLine);
             model.CheckField(duct::DuctPaletteField::DoubleLine, false);
             if (committed != 0 || route.size() != 1)
                 return ::testing::AssertionFailure() << "the commit failed";
             // The piece's link record ends with its double-line flag.
             const auto link = tarvo::LinkFieldsOf(route[0]);
             // The flag is the eleventh field, index 10, so the size is tested before the index is
             // used.
             if (!checked || !link || link->size() < 11 || (*link)[10] != L"1")
                 return ::testing::AssertionFailure() << "the piece was not linked double-line";
             return ::testing::AssertionSuccess();
         }},
        {"the hatch pattern chosen is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_hatchList.Fill({L"ANSI31", L"ANSI37"});
             // The second row is chosen so that the first pattern in the list cannot pass for the
             // choice.
             model.m_hatchList.Choose(1);
             const std::wstring hatch = DuctCore_GetHatchPatternName();
             if (hatch != L"ANSI37")
                 return ::testing::AssertionFailure() << "hatch " << host::ToUtf8(hatch);
             return ::testing::AssertionSuccess();
         }},
        {"the view direction a section reads and a route start chooses is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_viewDirectionList.Fill({L"↑", L"←", L"↓", L"→", L"F"});
             model.m_viewDirectionList.Choose(2);
             // Row 2 is the down arrow, whose code is C. It is read before the loop below chooses
             // other rows.
             const std::wstring shown = duct::PaletteDirectionCode();
             // A letter picks its arrow, a listed letter itself, an unlisted one is added.
             const std::pair<const wchar_t*, int> chosen[] = {{L"B", 1}, {L"f", 4}, {L"E", 5}};
             // B is the left arrow in row 1, and f finds the listed F in row 4 whatever its case.
             // E has neither an arrow nor a row, so it is appended as row 5 and the list grows
             // from five rows to six.
             for (const auto& [letter, row] : chosen) {
                 model.SelectViewDirection(letter);
                 if (model.m_viewDirectionList.Chosen() != row)
                     return ::testing::AssertionFailure()
                            << host::ToUtf8(letter) << " chose row "
                            << model.m_viewDirectionList.Chosen();
             }
             if (shown != L"C" || model.m_viewDirectionList.Count() != 6)
                 return ::testing::AssertionFailure() << "direction " << host::ToUtf8(shown);
             return ::testing::AssertionSuccess();
         }},
        {"the even connection of equipment and a piece takes the model's switch and ratio text",
         [this]() -> ::testing::AssertionResult {
             model.CheckField(duct::DuctPaletteField::EqualConnect, true);
             model.m_equalWidthList.Fill({L"均等", L"1:2:1"});
             // No row is chosen and the shown text is 300, as when a user types into the box. The
             // spacing must come from that text, since neither listed row contains it.
             model.m_equalWidthList.Choose(-1);
             model.m_equalWidthList.SetShown(L"300");
             // The recorder is in place for this one call and is taken out again before the check,
             // so later steps cannot reach it.
             duct::SetEvenConnectRoutine(&RecordEvenConnectPitch);
             EvenConnectPitchGiven() = -1.0;
             // The equipment's connection point and the piece's first end are both at (0, 9000),
             // which makes them a joined pair, well away from the other parts in the drawing.
             const host::ObjectId equipment =
                 builder->PartAt(L"KK-001", {0, 9000, 0}, {{0, 9000, 0}}, 0);
             const host::ObjectId piece =
                 builder->Piece(L"RT-009", {0, 9000, 0}, {1000, 9000, 0}, 2);
             DuctCore_EvenConnectLastPair(nullptr, {equipment, piece}, &model);
             duct::SetEvenConnectRoutine(nullptr);
             model.CheckField(duct::DuctPaletteField::EqualConnect, false);
             if (EvenConnectPitchGiven() != 300.0)
                 return ::testing::AssertionFailure() << "spacing " << EvenConnectPitchGiven();
             return ::testing::AssertionSuccess();
         }},
        {"the level interval of a linked section's reference lines is the model's",
         [this]() -> ::testing::AssertionResult {
             model.m_strLevelInterval = L"500";
             // As the route carry reads it, after the engine set it as a fitting would.
             const std::wstring before = model.FieldText(duct::DuctPaletteField::LevelInterval);
             // Setting the field has to change the member as well, because the engine reads
             // through the field while the palette's own value is the member.
             model.SetFieldText(duct::DuctPaletteField::LevelInterval, L"750");
             const std::wstring after = model.FieldText(duct::DuctPaletteField::LevelInterval);
             if (before != L"500" || after != L"750" || model.m_strLevelInterval != L"750")
                 return ::testing::AssertionFailure()
                        << "interval " << host::ToUtf8(before) << " then " << host::ToUtf8(after);
             return ::testing::AssertionSuccess();
         }},
        {"the division the engine reads is the model's chosen row, its member while empty",
         [this]() -> ::testing::AssertionResult {
             // With the list empty the answer is the member, 角ダクト from SetUp. This holds only
             // because the earlier steps that filled the division list emptied it again.
             const std::wstring before = duct::PaletteShapeName(model);
             model.m_divisionList.Fill({L"角ダクト", L"丸ダクト"});
             model.m_divisionList.Choose(1);
             const std::wstring round = duct::PaletteShapeName(model);
             const bool roundIsRectangular = duct::PaletteShowsRectangular(model);
             model.m_divisionList.Choose(0);
             const bool rectangular = duct::PaletteShowsRectangular(model);
             model.m_divisionList.Fill({});
             if (before != L"角ダクト" || round != L"丸ダクト" || roundIsRectangular || !rectangular)
                 return ::testing::AssertionFailure()
                        << "division " << host::ToUtf8(before) << " then " << host::ToUtf8(round);
             return ::testing::AssertionSuccess();
         }},
        {"the elevation items a piece is given read the model's EL, FL and floor lists",
         [this]() -> ::testing::AssertionResult {
             // A global option that turns the elevation items on; it is switched off again before
             // the checks so that later pieces get none.
             duct::DuctOptions().elRoute = true;
             model.m_elList.Fill({L"3000"});
             model.m_elList.Choose(0);
             model.m_flList.Fill({L"500"});
             model.m_flList.Choose(0);
             model.m_floorList.Fill({L"1F", L"3F"});
             model.m_floorList.Choose(1);
             host::StringList items = {L"S401|700|6|1|99|1|"};
             // The list is extended in place. The height item stays first, the elevation follows
             // with the same trailing fields 6|1|99|1, and the floor item comes third.
             DuctCore_SetElevationAttrs(items);
             duct::DuctOptions().elRoute = false;
             model.m_floorList.Fill({});
             // The datum EL - FL is 2500: the piece at 700 lies at elevation 3200.
             if (items.size() < 3 || items[1] != L"SELV|3200|6|1|99|1|")
                 return ::testing::AssertionFailure()
                        << (items.size() < 2 ? "no items" : host::ToUtf8(items[1]));
             // Only the item's name and floor are compared; the fields after them are left open.
             if (items[2].rfind(L"SFLN|3F|", 0) != 0)
                 return ::testing::AssertionFailure() << host::ToUtf8(items[2]);
             return ::testing::AssertionSuccess();
         }},
        {"the choices a route commit writes are the model's chosen use, type and material",
         [this]() -> ::testing::AssertionResult {
             model.m_useList.Fill({L"一般", L"給気"});
             model.m_useList.Choose(1);
             model.m_typeList.Fill({L"低圧"});
             model.m_typeList.Choose(0);
             model.m_materialList.Fill({L"亜鉛鉄板"});
             model.m_materialList.Choose(0);
             // The choices are taken while the rows are still chosen. The member called division
             // carries the use, here 給気, and not the duct's shape.
             const duct::PaletteChoices choices = duct::ChoicesOf(model);
             for (duct::DuctPaletteList* list :
                  {&model.m_useList, &model.m_typeList, &model.m_materialList})
                 list->Fill({});
             if (choices.division != L"給気" || choices.type != L"低圧" ||
                 choices.material != L"亜鉛鉄板")
                 return ::testing::AssertionFailure()
                        << "use " << host::ToUtf8(choices.division) << ", type "
                        << host::ToUtf8(choices.type) << ", material "
                        << host::ToUtf8(choices.material);
             return ::testing::AssertionSuccess();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each step gets an empty drag. Preview lines left by one step would be committed with the
        // next, and the checks for exactly one committed part would fail. The steps capture the
        // fixture and not the drag, so they see the new one.
        drag = std::make_unique<CDrag>();
        // A failed step is reported under its name from the trace, and the remaining steps still
        // run.
        EXPECT_TRUE(c.step());
        EXPECT_EQ(duct::DuctPalette(), nullptr) << "the step made a palette window";
    }
}

}  // namespace
}  // namespace tarvo::testing
