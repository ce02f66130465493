// Tarvo.arx for the real duct route drag: the plug-in's own code and start-up with one test
// command more, KXTEST_MAKE_DUCT. It asks for a picture file, opens the duct palette when none
// is open and sets it to 角ダクト W 400 H 300 FL 2500, system SA (use 一般, 低圧, 亜鉛鉄板),
// the double-line switch (412) on and hatching 斜線 (row 0 of HatchingPattern.txt), and then
// does what the palette's KX_MAKE_DUCT does: the route engine's set-up, the palette's id lists
// emptied, one drag with a zero-length piece preview and line named "RT " + the route table,
// prompt 1079, whose cursor samples and accepted points run the route callback list by the
// palette's rules (an accepted result 1 to 4 ends the route as the palette ends it,
// DuctView_FinishRoute; Enter ends the drag). Afterwards the drawing is pictured into the file
// and the run printed: the callback rounds, the route end and the route's objects by handle and
// name. KXTEST_MAKE_ROUND_DUCT does the same with the palette set to 丸ダクト D 200 FL 2500 (use
// 一般, 低圧, 亜鉛鉄板) and the round route table.
#include "route_drag_scene.h"

#include "tarvo/app/entry.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_route_finish.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"
#include "host/ui/frame_window.h"
#include "host/ui/combo_box.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kTestGroup[] = L"KXTEST_MAKE_DUCT";

struct MakeDuctRun {
    CDuctView* palette = nullptr;
    int updates = 0;
    int accepts = 0;
    int routeEnd = 0;
    host::ObjectIdList endedRoute;  // the route's objects when a result ended it
};

// Selects text in the list, adding it when the list lacks it. A list the palette window makes
// at run time (division, use) is made here as the window makes it.
void ChooseText(CDuctView& palette, int listId, const std::wstring& text)
{
    host::WindowHandle list = palette.Item(listId);
    if (!list.Exists())
        list = host::NewWindow({L"ComboBox", L"",
                                host::style::kChild | host::style::kVisible |
                                    host::style::kComboDropList,
                                0, {0, 0, 60, 200}, palette.Handle(), listId, 0});
    if (!list.Exists())
        return;
    // A list the palette's model holds is chosen there and shown.
    if (const tarvo::duct::DuctPaletteField* field = tarvo::duct::ModelField(listId)) {
        tarvo::duct::DuctPaletteList& held = *palette.ModelList(*field);
        int row = held.FindExact(text);
        if (row < 0)
            row = held.Add(text);
        held.Choose(row);
        tarvo::duct::ShowModelList(palette, *field);
        return;
    }
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::Add(list, text);
    ctl::Select(list, row);
}

inline constexpr const wchar_t* kRoundRoutePieceReference =
    L"C:\\kx\\Parts\\経路\\ダクト\\丸ダクト\\一般\\一般.csv";

CDuctView* OpenPalette(bool round)
{
    CDuctView* palette = tarvo::duct::DuctPalette();
    if (palette == nullptr) {
        palette = tarvo::duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
        if (!palette->CreateModeless(&host::MainFrame()))
            return nullptr;
    }
    tarvo_test::UseSampleDragSizes(*palette);
    // The route table names the pieces' attribute template, as the palette's cascade leaves it.
    palette->m_strPartsTable = tarvo_test::kSampleRoutePieceReference;
    palette->m_strRouteFolder = L"\\経路\\ダクト";
    palette->m_strDivision = L"角ダクト";
    ChooseText(*palette, ids::kDivisionList, palette->m_strDivision);
    palette->m_strSizeW = L"400";
    palette->m_strSizeH = L"300";
    palette->m_strFL = L"2500";
    ChooseText(*palette, ids::kWidthList, palette->m_strSizeW);
    ChooseText(*palette, ids::kHeightList, palette->m_strSizeH);
    ChooseText(*palette, ids::kFLList, palette->m_strFL);
    // Use 一般 of the library (低圧, 亜鉛鉄板: a hatched type), system SA.
    palette->m_strUse = L"一般";
    palette->m_strUseCode = L"SA";
    palette->m_strSystem = L"SA";
    ChooseText(*palette, ids::kUseList, palette->m_strUse);
    ChooseText(*palette, ids::kSystemList, palette->m_strSystem);
    palette->m_strType = L"低圧";
    palette->m_strMaterial = L"亜鉛鉄板";
    ChooseText(*palette, ids::kTypeList, palette->m_strType);
    ChooseText(*palette, ids::kMaterialList, palette->m_strMaterial);
    palette->CheckField(tarvo::duct::DuctPaletteField::DoubleLine, true);
    if (round) {
        palette->m_strDivision = L"丸ダクト";
        ChooseText(*palette, ids::kDivisionList, palette->m_strDivision);
        palette->m_strSizeD = L"200";
        ChooseText(*palette, ids::kDiameterList, palette->m_strSizeD);
        palette->m_strPartsTable = kRoundRoutePieceReference;
        tarvo::duct::DuctEngine().preview.routePieceReference = kRoundRoutePieceReference;
    }
    // Row 0 of the route folder's pattern table, 斜線: its pattern, ANSI31, is looked up there.
    palette->FillHatchPatterns(0);
    return palette;
}

void OnCursor(dragdata* data)
{
    auto* run = static_cast<MakeDuctRun*>(data->userData);
    ++run->updates;
    (void)tarvo::duct::RunRouteCallbacks(data, run->palette->m_routePieceIds, run->palette, 0);
}

// Enter ends the drag; a point runs the list, and a result 1 to 4 ends the route with it.
int OnPoint(dragdata* data)
{
    auto* run = static_cast<MakeDuctRun*>(data->userData);
    if (data->status == static_cast<int>(host::DragStatus::Null))
        return 0;
    ++run->accepts;
    const auto round =
        tarvo::duct::RunRouteCallbacks(data, run->palette->m_routePieceIds, run->palette, 1);
    if (round.routeEnd != 0) {
        run->routeEnd = round.routeEnd;
        run->endedRoute = run->palette->m_routePieceIds;
        (void)DuctView_FinishRoute(*run->palette, run->palette->m_routePieceIds, round.routeEnd);
        return 0;
    }
    return 1;
}

int OnCancel(dragdata*)
{
    return 0;
}

std::wstring RouteObjectsText(const host::ObjectIdList& ids)
{
    std::wstring text;
    for (const host::ObjectId id : ids) {
        std::wstring name;
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            name = reference->BlockName();
        text += L" " + id.GetHandle().ToText() + L"=" + name;
    }
    return text;
}

void RunRouteDrag(bool round)
{
    const auto file = host::PromptString({.prompt = L"Picture: ", .allowSpaces = true});
    if (file.status != host::Status::Normal)
        return;
    host::Document* document = host::DocumentManager::Get().Current();
    MakeDuctRun run;
    run.palette = OpenPalette(round);
    if (document == nullptr || run.palette == nullptr) {
        host::Print(L"\nKXTEST_MAKE_DUCT: no drawing or palette\n");
        return;
    }
    DuctCore_PrepareRouteDrawing();
    run.palette->m_routePieceIds.clear();
    run.palette->m_routeGroupIds.clear();
    CDrag drag;
    drag.Data().drag = &drag;
    drag.Data().locateMode = 1;
    if (DuctCore_MakeDragLine({}, {}, &drag.Data(), run.palette) == nullptr) {
        host::Print(L"\nKXTEST_MAKE_DUCT: no drag line\n");
        return;
    }
    run.palette->m_pDrag = &drag;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kRouteDragPrompt);
    (void)drag.Dynamic(prompt.c_str(), &OnPoint, &OnCancel, &OnCursor, nullptr, &run, nullptr);
    drag.RemoveAll(1);
    run.palette->m_pDrag = nullptr;

    host::DrawingPicture picture;
    const bool pictured = host::WriteDrawingPicture(document->GetDatabase(), picture,
                                                    host::ToPath(file.value))
                              .HasValue();
    host::Print(L"\nKXTEST_MAKE_DUCT: " + std::to_wstring(run.updates) + L" updates, " +
                std::to_wstring(run.accepts) + L" points, end " + std::to_wstring(run.routeEnd) +
                L", pictured " + (pictured ? L"1" : L"0") + L", route" +
                RouteObjectsText(run.routeEnd != 0 ? run.endedRoute
                                                   : run.palette->m_routePieceIds) +
                L"\n");
}

void RunMakeDuct() { RunRouteDrag(false); }
void RunMakeRoundDuct() { RunRouteDrag(true); }

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup,
        {{L"KXTEST_MAKE_DUCT", host::CommandFlags::Modal, RunMakeDuct},
         {L"KXTEST_MAKE_ROUND_DUCT", host::CommandFlags::Modal, RunMakeRoundDuct}},
        [] {
            // The palette object goes with the module that made it, while the host's windows live.
            (void)tarvo::duct::SetDuctPalette(nullptr);
        });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
