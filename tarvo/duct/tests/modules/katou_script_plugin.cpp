// Tarvo.arx for the scripted flexible-duct route drag: the plug-in's own code and start-up with
// eight test commands more. KXTEST_KATOU_PALETTE makes the flexible-duct palette the route
// command draws from (丸ダクト フレキ アルミ, D 150, FL 2500) and reads the reducer switches of the
// settings, as the palette windows do when they open; KXTEST_KATOU_TAG asks for the palette's
// preview tag (the attribute template the route's pieces are recorded from), which the palette
// takes from its template choice. While KX_MAKE_KATOU drags, the transparent 'KXTEST_KATOU_SET asks for the palette's
// side-alignment mode and counter, the reducer follow-up flag and whether the reducer symbol
// "RBHP-0001" (placed in the drawing at 20000,20000) is put in front of the rubber band's piece,
// as the palette's buttons and the fitting preview would; the transparent 'KXTEST_KATOU_PEEK
// prints the rubber band, the reducer offset and the number of previews:
//   KXTEST_KATOU: band x,y -> x,y offset o previews n
// the transparent 'KXTEST_KATOU_SHAPE asks for the entry of the shape list to select, as a pick
// in the palette's list would; and the transparent 'KXTEST_KATOU_ROUTE prints the route drawn so
// far, its part list (each part's name), the number of parts in the undo list and the shape
// selection the drag holds:
//   KXTEST_KATOU: route n parts NAME NAME ... undo n shape n
// For a route drawn in a linked section: KXTEST_KATOU_PLAN makes the current drawing the section
// "A" of the open drawing whose file name ends with the name it asks for, printing
//   KXTEST_KATOU: paired | no plan drawing
// the transparent 'KXTEST_KATOU_LINKLAST links the route's last part with the plan
// object of the handle it asks for, KX_PLANE both ways, as the route's plan update links them,
// and prints
//   KXTEST_KATOU: linked HANDLE to HANDLE | not linked
// and KXTEST_KATOU_SAVEPLAN saves the plan drawing to the path it asks for.
#include "tarvo/app/entry.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <memory>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_KATOU";

CKDuctView& Palette()
{
    static CKDuctView palette;  // main thread only; lives with the module
    return palette;
}

void OpenPalette()
{
    CKDuctView& palette = Palette();
    palette = CKDuctView{};
    palette.m_category = {{L"角ダクト", L"丸ダクト"}, 1};
    palette.m_useRows = {{L"フレキシブル", L"フレキ"}};
    palette.m_useSelection = 0;
    palette.m_type = {{L"", L"フレキシブルダクト", L"消音フレキシブルダクト"}, 1};
    palette.m_material = {{L"アルミ"}, 0};
    palette.m_heightReference = {{L"上端", L"中心", L"下端"}, 1};
    palette.m_equipmentRiser = {{L"無", L"有", L"上"}, 0};
    palette.m_direction = {{L"↑", L"←", L"↓", L"→"}, 0};
    palette.m_strSizeD = L"150";
    palette.m_strSizeW = L"300";
    palette.m_strSizeH = L"200";
    palette.m_strFL = L"2500";
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    values.reducerOff = values.reducerOffFlex =
        tarvo::BeginsWith(tarvo::ReadOption(L"REDUCER"), L"OFF");
    tarvo::duct::flex::SetKDuctPalette(&palette);
}

// A block of its own, named as the symbol's ("RBHP-" and a free number), holding copies of the
// symbol block's entities: a preview's redraw then changes the preview's block only, as it does
// for the previews the drag makes, and not the symbol in the drawing.
host::ObjectId CopyOfSymbolBlock(host::Database& db, const std::wstring& name)
{
    const auto ids = hostutil::BlockEntityIds(name);
    const auto copyName = hostutil::FreeBlockName(L"RBHP-", 4);
    if (!ids || !copyName)
        return {};
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        if (!table)
            return {};
        auto added = table->Add(std::make_unique<host::BlockRecord>(*copyName));
        if (!added)
            return {};
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return {};
    for (const host::ObjectId id : *ids) {
        std::unique_ptr<host::Entity> copy;
        if (hostutil::CopyBlockEntity(copy, name, id) == hostutil::BlockEntityCopying::Copied)
            (void)record->AppendEntity(std::move(copy));
    }
    return block;
}

// A reference, at the origin, of a copy of the block of the drawing's reducer symbol placed at
// 20000,20000, for the drag's preview list.
std::unique_ptr<host::BlockReference> ReducerPreview()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return nullptr;
    host::Database& db = document->GetDatabase();
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return nullptr;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference || !reference->Position().IsEqualTo(host::Point3d(20000, 20000, 0)))
            continue;
        const auto name = hostutil::BlockNameOf(*reference);
        const host::ObjectId copy = name ? CopyOfSymbolBlock(db, *name) : host::ObjectId();
        return copy.IsNull() ? nullptr : std::make_unique<host::BlockReference>(host::Point3d(), copy);
    }
    return nullptr;
}

void SetDuringDrag()
{
    const auto mode = host::PromptInt({.prompt = L"Side mode: "});
    const auto counter = host::PromptInt({.prompt = L"Side counter: "});
    const auto followUp = host::PromptInt({.prompt = L"Follow-up: "});
    const auto reducer = host::PromptInt({.prompt = L"Reducer: "});
    if (mode.status != host::Status::Normal || counter.status != host::Status::Normal ||
        followUp.status != host::Status::Normal || reducer.status != host::Status::Normal)
        return;
    CKDuctView& palette = Palette();
    palette.m_sideAlignMode = mode.value;
    palette.m_sideAlignCounter = counter.value;
    tarvo::duct::flex::KDuctDragSetupState().drag.rbhprrFollowUp = followUp.value != 0;
    CDrag* drag = palette.m_pDrag;
    if (reducer.value != 0 && drag != nullptr && drag->Length() >= 2) {
        if (auto preview = ReducerPreview())
            if (drag->Insert(drag->Length() - 2, preview.get()) == 1)
                (void)preview.release();
    }
}

void PeekDuringDrag()
{
    CDrag* drag = Palette().m_pDrag;
    const host::Line* band =
        drag != nullptr && drag->Length() > 0
            ? dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1))
            : nullptr;
    if (band == nullptr) {
        host::Print(L"\nKXTEST_KATOU: no band\n");
        return;
    }
    const host::Point3d a = band->Start();
    const host::Point3d b = band->End();
    host::Print(host::Format(
        L"\nKXTEST_KATOU: band %.3f,%.3f -> %.3f,%.3f offset %.3f previews %d\n", a.x, a.y, b.x,
        b.y, tarvo::duct::flex::KDuctDragSetupState().drag.reducerOffset, drag->Length()));
}

void SetPreviewTag()
{
    const auto tag = host::PromptString({.prompt = L"Preview tag: ", .allowSpaces = true});
    if (tag.status == host::Status::Normal)
        Palette().m_previewTag = tag.value;
}

void SelectShapeDuringDrag()
{
    const auto selection = host::PromptInt({.prompt = L"Shape entry: "});
    if (selection.status != host::Status::Normal || selection.value < 0)
        return;
    CKDuctView& palette = Palette();
    palette.m_shapeSelection = selection.value;
    palette.m_shapeName = selection.value == 0 ? L"Shape1" : L"Shape3";
}

void PrintRouteDuringDrag()
{
    const CKDuctView& palette = Palette();
    std::wstring names;
    for (const host::ObjectId id : palette.m_routePartIds)
        names += L" " + tarvo::duct::PartNameOf(id);
    host::Print(host::Format(L"\nKXTEST_KATOU: route %d parts%s undo %d shape %d\n",
                             static_cast<int>(palette.m_routePartIds.size()), names.c_str(),
                             static_cast<int>(palette.m_undoIds.size()),
                             tarvo::duct::flex::KDuctEngine().startShapeSel));
}

host::Document*& PlanDocument()
{
    static host::Document* plan = nullptr;  // main thread only; set by KXTEST_KATOU_PLAN
    return plan;
}

void PairWithPlan()
{
    const auto name = host::PromptString({.prompt = L"Plan drawing: ", .allowSpaces = true});
    if (name.status != host::Status::Normal)
        return;
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Current();
    for (host::Document* document : manager.All())
        if (document != section && document->FileName().ends_with(name.value))
            PlanDocument() = document;
    if (section == nullptr || PlanDocument() == nullptr) {
        host::Print(L"\nKXTEST_KATOU: no plan drawing\n");
        return;
    }
    CSecCtrl::RegisterPlan({PlanDocument(), {L"A"}, {section}});
    host::Print(L"\nKXTEST_KATOU: paired\n");
}

void LinkLastPartToPlan()
{
    const auto handle = host::PromptString({.prompt = L"Plan object: "});
    const CKDuctView& palette = Palette();
    host::Document* plan = PlanDocument();
    if (handle.status != host::Status::Normal || plan == nullptr ||
        palette.m_routePartIds.empty()) {
        host::Print(L"\nKXTEST_KATOU: not linked\n");
        return;
    }
    const host::ObjectId last = palette.m_routePartIds.back();
    const auto parsed = host::Handle::FromText(handle.value);
    host::ObjectId planId;
    if (parsed)
        if (auto found = plan->GetDatabase().IdFromHandle(*parsed); found.HasValue())
            planId = *found;
    if (planId.IsNull()) {
        host::Print(L"\nKXTEST_KATOU: not linked\n");
        return;
    }
    bool written = hostutil::WriteXDataStrings(last, L"KX_PLANE", {handle.value}) ==
                   hostutil::XDataWrite::Written;
    {
        const host::DocumentLock lock(*plan);
        written = written && hostutil::WriteXDataStrings(planId, L"KX_PLANE",
                                                          {last.GetHandle().ToText(), L"A"}) ==
                                 hostutil::XDataWrite::Written;
    }
    host::Print(written ? L"\nKXTEST_KATOU: linked " + last.GetHandle().ToText() + L" to " +
                              handle.value + L"\n"
                        : std::wstring(L"\nKXTEST_KATOU: not linked\n"));
}

void SavePlan()
{
    const auto file = host::PromptString({.prompt = L"Plan saved as: ", .allowSpaces = true});
    host::Document* plan = PlanDocument();
    if (file.status != host::Status::Normal || plan == nullptr)
        return;
    const bool saved =
        host::DocumentManager::Get().SaveAs(*plan, host::ToPath(file.value)).HasValue();
    host::Print(saved ? L"\nKXTEST_KATOU: plan saved\n" : L"\nKXTEST_KATOU: plan not saved\n");
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup,
        {{L"KXTEST_KATOU_PALETTE", host::CommandFlags::Modal, OpenPalette},
         {L"KXTEST_KATOU_TAG", host::CommandFlags::Modal, SetPreviewTag},
         {L"KXTEST_KATOU_SET", host::CommandFlags::Transparent, SetDuringDrag},
         {L"KXTEST_KATOU_PEEK", host::CommandFlags::Transparent, PeekDuringDrag},
         {L"KXTEST_KATOU_SHAPE", host::CommandFlags::Transparent, SelectShapeDuringDrag},
         {L"KXTEST_KATOU_ROUTE", host::CommandFlags::Transparent, PrintRouteDuringDrag},
         {L"KXTEST_KATOU_PLAN", host::CommandFlags::Modal, PairWithPlan},
         {L"KXTEST_KATOU_LINKLAST", host::CommandFlags::Transparent, LinkLastPartToPlan},
         {L"KXTEST_KATOU_SAVEPLAN", host::CommandFlags::Session, SavePlan}},
        [] {
            tarvo::duct::flex::SetKDuctPalette(nullptr);
            PlanDocument() = nullptr;
        });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
