// The linked-section command bodies: making from a pick, rebuilding from the plan's list.
#include "tarvo/app/section/linked_sections.h"

#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/document_guards.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/app/section/base_line_pick.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/app/section/linked_back.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/section_clearing.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_palettes.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvo {
namespace {

using Entry = void (*)(host::ObjectIdList&);

constexpr wchar_t kBaseLinePrompt[] = L"\n任意断面の基準角となる線分を選択:";
constexpr wchar_t kBaseAngleLine[] = L"\n基準角 = %s度";
constexpr wchar_t kNoSectionDrawing[] =
    L"\nこの図面には連動断面図がありません。経路パレットの「連動断面生成」で断面図を作成してから"
    L"実行してください。";

bool SolidsAreDrawn()
{
    return ReadOption(L"SECTION_SOLID") == L"ON";
}

// Chooses the branch in KxceComn_MakeLinkedSection: one shared section drawing, or the separate
// pipe maker.
bool SectionsAreSeparateDocuments()
{
    return ReadOption(L"断面連動") == L"MDI";
}

// Looks the record up afresh by the current document, so it has to be called while the plan is
// current. The selection data list keeps ownership; null means the document has no record.
RaDUVezData* CurrentDocumentRecord()
{
    const int index = KxceComn_FindDocSelData(host::DocumentManager::Get().Current());
    return index < 0 ? nullptr : SelectionDataList()[static_cast<std::size_t>(index)].get();
}

// A maker gets its own copy of its list; whatever document it makes current, the plan is
// current again afterwards, also when it fails.
void RunMaker(Entry entry, const host::ObjectIdList& objects)
{
    if (objects.empty())
        return;
    CurrentDocumentGuard plan;
    host::ObjectIdList copy = objects;
    entry(copy);
}

// Ducts, pipes, cable racks, flexible ducts: the order the section drawing is built in.
void DrawSections(const SectionLists& lists)
{
    RunMaker(&MakeDuctSections, lists.ducts);
    RunMaker(&MakePipeSections, lists.pipes);
    RunMaker(&MakeRackSections, lists.racks);
    RunMaker(&MakeFlexDuctSections, lists.flexDucts);
}

// The direction and interval of the palette for the run; without the palette the interval is 0
// and the direction of the last run stays.
host::WindowHandle TakePaletteSettings(PaletteKind palette)
{
    SectionState& state = Sections();
    const host::WindowHandle window = PaletteWindow(palette);
    if (window.IsNull()) {
        state.intervalMm = 0.0;
        return window;
    }
    (void)KxceComn_GetDirectionCode(window, section_control::kDirection, state.directionCode);
    state.intervalMm = PaletteInterval(palette);
    return window;
}

// "F" on the palette: the user's line gives the base angle, shown on the pipe and duct palettes.
// False when the user gave none.
bool TakeBaseAngle(const std::wstring& directionText)
{
    SectionState& state = Sections();
    // Any direction other than "F" clears both the shown and the stored angle, so the angle of an
    // earlier run does not carry over.
    if (host::CompareCaseless(directionText, L"F") != 0) {
        ShowArbitraryAngle(L"");
        state.arbitraryAngleDeg = 0.0;
        return true;
    }
    const std::optional<double> picked = PickSectionBaseLine(kBaseLinePrompt);
    if (!picked)
        return false;
    // Folds the picked direction into 0 up to but not including 180, so a line gives the same
    // angle whichever end it was drawn from: -30 becomes 330 and then 150, the same as a pick of
    // 150, and 180 becomes 0.
    double angle = std::fmod(*picked, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    if (angle >= 180.0)
        angle -= 180.0;
    const std::wstring text = host::Format(L"%f", angle);
    ShowArbitraryAngle(text);
    state.arbitraryAngleDeg = angle;
    host::Print(host::Format(kBaseAngleLine, text));
    return true;
}

// The user's objects; empty after a cancel or an empty answer.
host::ObjectIdList PickObjects(bool withSolids)
{
    // Clears the objects selected beforehand, so that the selection below starts from what the
    // user picks now.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
    host::CodedList filter;
    // Group -3 filters on extended data, and the comma lets either application name match. With
    // solids wanted no filter is passed, since a solid need not carry data of either application.
    if (!withSolids)
        filter = {{-3, std::wstring(kxcomn::kLinkApp) + L"," + kxcomn::kAttributeApp}};
    const auto set = host::SelectionSet::Select(L"", filter.empty() ? nullptr : &filter);
    return set ? set->Ids() : host::ObjectIdList();
}

// Adds handles in list order and skips empty ones and those already listed. The same object can
// arrive twice: DrawInOneDocument merges the solids into the pipe or duct list, and
// RenewSectionObjects then passes them once more on their own.
void AppendHandles(host::StringList& handles, const host::ObjectIdList& objects)
{
    for (host::ObjectId id : objects) {
        const std::wstring handle = KxceComn_GetHandleStringById(id);
        if (!handle.empty() && std::find(handles.begin(), handles.end(), handle) == handles.end())
            handles.push_back(handle);
    }
}

// Renews the plan's list: what the run drew replaces the entries of every kind it draws.
void RenewSectionObjects(const SectionLists& lists, const host::ObjectIdList& solids)
{
    RaDUVezData* record = CurrentDocumentRecord();
    if (record == nullptr)
        return;
    // Dropping has to come before appending, or the handles just added would be dropped again.
    // Each pass also removes solids and equipment, whichever kind it is given.
    for (int kind : {section_kind::kPipe, section_kind::kDuct, section_kind::kRack,
                     section_kind::kFlexDuct})
        KxceComn_DropSectionObjects(kind);
    for (const host::ObjectIdList* list :
         {&lists.pipes, &lists.ducts, &lists.racks, &lists.flexDucts, &solids})
        AppendHandles(record->sectionHandles, *list);
}

// Takes the lists by value because the solids are merged into its own copy. The partner section is
// cleared before the makers draw into it, and the level ladder comes last, over everything that
// was drawn.
void DrawInOneDocument(PaletteKind palette, int kind, SectionLists lists,
                       const host::ObjectIdList& solids)
{
    Sections().extents = host::Extents3d();
    const host::WindowHandle window = TakePaletteSettings(palette);
    KxceComn_ClearPartnerSection();
    // Solids are drawn by the pipe and duct makers only.
    if (kind == section_kind::kPipe)
        lists.pipes.insert(lists.pipes.end(), solids.begin(), solids.end());
    else if (kind == section_kind::kDuct)
        lists.ducts.insert(lists.ducts.end(), solids.begin(), solids.end());
    DrawSections(lists);
    RenewSectionObjects(lists, solids);
    host::ObjectIdList all = lists.Joined();
    KxceComn_DrawSectionLevels(all, window, true);
}

}  // namespace

// Runs one of the two command bodies under host::Guarded and ignores the result, so a failure ends
// here and does not reach the caller. The option is read first: with "NO" neither body starts.
void RunSectionCommand(const wchar_t* commandName, int kind, bool rebuild)
{
    if (ReadOption(L"SECTION_ALL_CREATE") == L"NO") {
        host::Print(NotAvailableLine(commandName));
        return;
    }
    // A failing section maker ends the command; the documents are already back as they were.
    (void)host::Guarded(0, [&] {
        if (rebuild)
            KxceComn_RebuildLinkedSection(kind);
        else
            KxceComn_MakeLinkedSection(kind);
        return 0;
    });
}

}  // namespace tarvo

void KxceComn_DropSectionObjects(int kind)
{
    RaDUVezData* record = tarvo::CurrentDocumentRecord();
    if (record == nullptr)
        return;
    host::StringList& handles = record->sectionHandles;
    if (tarvo::ReadOption(L"SECTION_ALL_CREATE") == L"NO") {
        handles.clear();
        return;
    }
    const host::Database* db = host::WorkingDatabase();
    // True removes the entry. The tests run in order: an unresolved handle stays, a resolved
    // object that cannot be opened goes, one without link data goes only if it is a solid, and the
    // rest are judged by kind. For kind 1, linked pipes and equipment go while a linked duct
    // stays.
    const auto drops = [&](const std::wstring& handle) {
        const host::ObjectId id = db ? tarvo::IdOfHandleText(*db, handle) : host::ObjectId();
        if (id.IsNull())
            return false;
        auto object = host::OpenForRead(id);
        if (!object)
            return true;
        if (!hostutil::HasXData(*object, kxcomn::kLinkApp))
            return tarvo::IsSolidOrAecMember(*object);
        // Closes the object first, so it is not held open here while SectionKindOf reads it by id.
        object = {};
        const int objectKind = tarvo::SectionKindOf(id);
        return objectKind == tarvo::section_kind::kEquipment || objectKind == kind;
    };
    handles.erase(std::remove_if(handles.begin(), handles.end(), drops), handles.end());
}

// Checks for the linked drawing, takes the base angle and the pick, sorts the objects by route
// kind, draws them and ends with a rebuild. All user input comes before the drawing work, so a
// cancel at either prompt leaves the section drawing as it was.
void KxceComn_MakeLinkedSection(int kind)
{
    using namespace tarvo;
    // Without a linked section drawing there is nowhere to draw: said before anything is picked.
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr) {
        host::Print(kNoSectionDrawing);
        return;
    }
    const bool withSolids = SolidsAreDrawn();
    std::wstring directionText;
    // For flexible ducts the text stays empty, so TakeBaseAngle asks for no line and sets the
    // angle to 0.
    if (kind != section_kind::kFlexDuct)
        if (const auto palette = RoutePaletteOfKind(kind))
            directionText = PaletteControlText(*palette, section_control::kDirection);
    if (!TakeBaseAngle(directionText))
        return;
    const host::ObjectIdList picked = PickObjects(withSolids);
    if (picked.empty())
        return;
    bar::GiveBackFocus();

    SectionLists lists;
    host::ObjectIdList solids;
    for (host::ObjectId id : picked) {
        if (withSolids && IsSolidOrAecMember(id))
            solids.push_back(id);
        else
            ClassifySectionObject(id, kind, lists);
    }
    // Ends before the partner section is cleared, so a pick with nothing for the makers does not
    // wipe the existing section.
    if (lists.IsEmpty())
        return;
    if (!SectionsAreSeparateDocuments()) {
        // Only the four route kinds have a palette and makers; any other kind ends here.
        const std::optional<PaletteKind> palette = RoutePaletteOfKind(kind);
        if (!palette)
            return;
        DrawInOneDocument(*palette, kind, lists, solids);
    } else if (kind == section_kind::kPipe) {
        // With separate documents only pipes are drawn at this point; the other kinds go straight
        // on to the rebuild.
        RunMaker(&MakePipeSectionsSeparate, lists.pipes);
    }
    // The rebuild works from the plan's handle list, not from the pick. In the one-document case
    // DrawInOneDocument has just renewed that list, so the rebuild has to come after it.
    KxceComn_RebuildLinkedSection(kind);
}

// Resolves the listed handles, sorts the objects by route kind and draws them again. The list is
// pruned in the record itself, so dead entries are gone for later runs too, even when a kind
// without a palette ends the method before anything is drawn.
void KxceComn_RebuildLinkedSection(int kind)
{
    using namespace tarvo;
    RaDUVezData* record = CurrentDocumentRecord();
    if (record == nullptr || record->sectionHandles.empty())
        return;
    const host::Database* db = host::WorkingDatabase();
    SectionLists lists;
    host::StringList& handles = record->sectionHandles;
    // The iterator moves on only for entries that stay; after an erase it already stands on the
    // next one.
    for (auto it = handles.begin(); it != handles.end();) {
        const host::ObjectId id = db ? IdOfHandleText(*db, *it) : host::ObjectId();
        auto object = host::OpenForRead(id);
        if (!object) {
            it = handles.erase(it);
            continue;
        }
        const bool linked = hostutil::HasXData(*object, kxcomn::kLinkApp);
        const bool solid = IsSolidOrAecMember(*object);
        object = {};
        // Unlinked solids go to the pipe list whatever kind is being rebuilt, so one maker draws
        // each of them once.
        if (!linked && solid)
            lists.pipes.push_back(id);
        else
            ClassifySectionObject(id, kind, lists);
        ++it;
    }
    const std::optional<PaletteKind> palette = RoutePaletteOfKind(kind);
    if (!palette)
        return;
    // Has to come before the makers and the tidying: it stores the direction that
    // KxceComn_TidySectionEquipment reads at the end.
    const host::WindowHandle window = TakePaletteSettings(*palette);
    Sections().extents = host::Extents3d();
    DrawSections(lists);
    host::ObjectIdList all = lists.Joined();
    KxceComn_DrawSectionLevels(all, window, false);
    KxceComn_TidySectionEquipment();
}

// Works in two passes. The first scans the section's model space and sorts the linked objects into
// kept and duplicate ids; the second erases and hides once the block record is closed, so the
// space does not change while it is being read.
void KxceComn_TidySectionEquipment()
{
    using namespace tarvo;
    PartnerDocumentScope partner;
    if (!partner.IsOpen() || partner.Previous() == nullptr)
        return;
    // Previous() is the document that was current before the scope switched to the partner, here
    // the plan whose links decide between copies.
    const host::Database& plan = partner.Previous()->GetDatabase();
    host::Database& section = partner.Partner()->GetDatabase();
    host::ObjectIdList kept;
    host::ObjectIdList duplicates;
    // Holds indexes rather than references because kept grows during the scan and may move its
    // elements. A kept slot can then be given to a later copy without touching the map.
    std::map<std::wstring, std::size_t> firstOfPlanObject;  // plan handle -> index into kept
    {
        auto space = host::OpenForRead<host::BlockRecord>(section.ModelSpaceId());
        if (!space)
            return;
        for (host::ObjectId id : space->EntityIds()) {
            if (!hostutil::HasXData(id, kxcomn::kLinkApp))
                continue;
            const std::wstring planHandle = PlaneHandleOf(id);
            // Only equipment with a plan handle can be a duplicate; every other linked object goes
            // straight to the hiding step.
            if (SectionKindOf(id) != section_kind::kEquipment || planHandle.empty()) {
                kept.push_back(id);
                continue;
            }
            // Upper case makes "2f" and "2F" one key, in line with the caseless comparison in
            // KxceComn_IsLinkedBack.
            const std::wstring key = host::ToUpperAscii(planHandle);
            const auto [first, isNew] = firstOfPlanObject.emplace(key, kept.size());
            if (isNew) {
                kept.push_back(id);
                continue;
            }
            // Take copies A and B of one plan item, with A found first. If the item links back to
            // A, B becomes the duplicate; otherwise A does and B takes its slot, without a test of
            // B's own link. With no link to either, the last copy found is kept.
            host::ObjectId& earlier = kept[first->second];
            // The copy the plan item links back to stays.
            if (KxceComn_IsLinkedBack(plan, planHandle, earlier) == 1) {
                duplicates.push_back(id);
            } else {
                duplicates.push_back(earlier);
                earlier = id;
            }
        }
    }
    for (host::ObjectId id : duplicates)
        (void)RuleComn_eraseAll(id);
    const std::wstring direction = Sections().directionCode;
    for (host::ObjectId id : kept)
        (void)KxceComn_HideUnderPart(id, direction.c_str(), section);
}
