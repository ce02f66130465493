/*
 * Picks the elements for a take-off run and hands them to the common-item tree. Both collecting
 * passes put each element to PassedOver and give the rest to Take, which notes the external
 * drawing number in the shared work record before any item is made. The drawing pass of a first
 * run also records handles there, and a repeated run resolves those handles instead of selecting
 * again. Elements that cannot be placed go to the left-out list and the pass goes on.
 */
#include "AddIn/KxAinReport/takeoff/element_collection.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/takeoff/attached_xrefs.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/entity_items.h"
#include "AddIn/KxAinReport/takeoff/item_grouping.h"
#include "AddIn/KxAinReport/takeoff/riser_length.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/settings.h"
#include "hostutil/xdata.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/xref_graph.h"
#include "host/dxf/xref_read.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace element_collection_local {

std::wstring Attribute(host::ObjectId element, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(element, id);
}

bool HasRecord(host::ObjectId element, const wchar_t* application)
{
    // A result of 0 means that the record is there; the null output asks for no values back.
    return ApiComn_extractAttributesArrayID(element, application, nullptr, false) == 0;
}

bool IsEndSymbolName(const std::wstring& name)
{
    // "RBSL1" and "RBST" match, "RBS" and "RBSX" do not.
    return name.starts_with(L"RBS") && name.size() > 3 && (name[3] == L'L' || name[3] == L'T');
}

bool IsSectionName(const std::wstring& name)
{
    // Only the text right before the last dash counts: "A-SEC-1" is a section, "SEC-A-1" is not.
    // The test dash >= 3 keeps dash - 3 from wrapping round, as the index is unsigned.
    const std::size_t dash = name.rfind(L'-');
    return dash != std::wstring::npos && dash >= 3 && name.compare(dash - 3, 3, L"SEC") == 0;
}

bool IsOn(const std::wstring& value)
{
    return host::ToUpperAscii(host::Trim(value)) == L"ON";
}

// Where an element comes from: the current drawing (with its state and S502 rules and the
// programmed-fitting test) or an external drawing.
struct Pass {
    bool currentDrawing = true;
    // Lifts the rule that passes over fittings with PROG "1"; set from the REPORT_PICKUP_R option
    // in the drawing pass.
    bool pickupR = false;
};

// True when the element is passed over.
bool PassedOver(host::ObjectId element, const Pass& pass)
{
    const TakeOffWorkRecord& work = TakeOffWork();
    // These two rules hold for the current drawing alone; elements of external drawings go
    // straight on to the common rules.
    if (pass.currentDrawing) {
        if (IsConnectedStateOnePart(element))
            return true;
        if (Attribute(element, L"S502") == L"Z999")
            return true;
    }
    if (HasRecord(element, L"KX_REPORT"))
        return true;
    if (!host::OpenForRead<host::DbObject>(element))
        return true;
    const std::wstring name = ElementIdOf(element);
    if (name.empty() || name.starts_with(L"KUKAKU") || IsSectionName(name))
        return true;
    if (IsRiserStandName(name) && IsRiserOutsideFloor(element))
        return true;
    // Any non-zero SMFG number marks the element as a valve; the test is kept because the branch
    // without joints needs it again.
    const bool valve = host::WtoI(Attribute(element, L"SMFG")) != 0;
    if (work.valves == 0 && valve)
        return true;
    // With joints on, fittings (an "RB" name with route kind 1) are taken unless PROG or $P02
    // rules them out. With joints off, end symbols go, and of the other "RB" names outside "RBS"
    // only valves of a counted conduit size stay.
    if (work.joints != 0) {
        int kind = -1;
        const bool fitting = name.starts_with(L"RB") &&
                             RootComn_GetBlockRootKind(element, kind) == 0 && kind == 1;
        if (fitting && pass.currentDrawing && !pass.pickupR && Attribute(element, L"PROG") == L"1")
            return true;
        if (fitting && Attribute(element, L"$P02") == L"2")
            return true;
    } else {
        if (IsEndSymbolName(name))
            return true;
        if (name.starts_with(L"RB") && !name.starts_with(L"RBS")) {
            std::wstring letters;
            std::wstring digits;
            if (!(work.valves != 0 && valve))
                return true;
            // The same size test guards PlaceRouteEnd, which refuses such an element. S002 ending
            // in "(E31)" stays, while "(E25)" is passed over because 25 is below 28.
            if (TakeOff_SplitS002Size(element, letters, digits) == 0)
                return true;
        }
    }
    return false;
}

// Hands a taken element to the tree: 0 when its items were placed. An element left out is
// counted, with the last error logged for it, for the closing message.
int Take(host::ObjectId element, int externalDrawing)
{
    TakeOffWorkRecord& work = TakeOffWork();
    // Must be set before the element is placed, since each new item copies this number from the
    // work record.
    work.currentExternalDrawing = externalDrawing;
    // Cleared first so that a problem logged for an earlier element is not reported for this one.
    work.elementProblem.clear();
    const int placed = PlaceEntityInCommonItems(element, work.root, TakeOff_PlaceByCommonItem);
    if (placed != 0)
        work.leftOut.Add(element, work.elementProblem.empty() ? LoadText(res::kElementNotTaken)
                                                              : work.elementProblem);
    work.elementProblem.clear();
    return placed;
}

const host::CodedList& ElementFilter()
{
    // Group -3 introduces extended data and 1001 gives the application names. The list is static
    // because callers receive a reference to it.
    static const host::CodedList filter{{-3, host::Value{}},
                                        {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

host::ObjectIdList SelectedElements()
{
    // The whole drawing is searched only when the pick-first selection yields no set.
    if (auto picked = host::SelectionSet::Select(L"I", &ElementFilter()))
        return picked->Ids();
    if (auto all = host::SelectionSet::Select(L"A", &ElementFilter()))
        return all->Ids();
    return {};
}

host::ObjectIdList RecordedElements()
{
    host::ObjectIdList elements;
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return elements;
    for (const std::wstring& text : TakeOffWork().recordedHandles) {
        const auto handle = host::Handle::FromText(text);
        // Texts that are no handle, handles the drawing does not know and erased elements are
        // dropped silently, so a repeated run may see fewer elements than were recorded.
        if (!handle)
            continue;
        const auto id = drawing->IdFromHandle(*handle);
        if (id && !id->IsErased())
            elements.push_back(*id);
    }
    return elements;
}

// The elements of a model space that carry both records.
host::ObjectIdList ModelSpaceElements(const host::Database& drawing)
{
    host::ObjectIdList elements;
    auto space = drawing.OpenForRead<host::BlockRecord>(drawing.ModelSpaceId());
    if (!space)
        return elements;
    for (const host::ObjectId id : space->EntityIds()) {
        // Both records are required here, tested entity by entity, as no selection filter is
        // applied to a referenced drawing.
        if (HasRecord(id, L"KX_LINK") && HasRecord(id, L"KX_ATTR"))
            elements.push_back(id);
    }
    return elements;
}

}  // namespace element_collection_local

bool IsRiserOutsideFloor(host::ObjectId element)
{
    using namespace element_collection_local;
    const std::wstring direction = Attribute(element, L"S304");
    // The half-width and the full-width sign are both accepted. Any other direction means that the
    // symbol is no riser to be judged, so it is not outside.
    const bool down = direction == L"-" || direction == L"－";
    const bool up = direction == L"+" || direction == L"＋";
    if (!down && !up)
        return false;
    int kind = -1;
    if (RootComn_GetBlockRootKind(element, kind) != 0)
        return false;
    const double floor = FloorHeight();
    host::ObjectIdList groups;
    if (!RuleComn_getOwnerGroupIDs(element, groups) || groups.empty())
        return false;
    host::ObjectIdList ends;
    // Without a route kind, an owner group or connected ends nothing can be shown to lie outside,
    // so the element is kept.
    if (RootComn_GetConnectBlock3(groups.front(), element, ends, nullptr, 2, kind) != 0 ||
        ends.empty())
        return false;
    for (const host::ObjectId end : ends) {
        if (!IsEndSymbolName(ElementIdOf(end)))
            continue;
        const double height = host::WtoF(Attribute(end, L"S401"));
        // One end within the floor settles it. With a floor height of 3000, an end at 3000 keeps
        // an upward riser and one at 3200 does not; going down, 0 keeps it and -50 does not.
        if ((down && height >= 0) || (up && height <= floor))
            return false;
    }
    return true;
}

bool IsConnectedStateOnePart(host::ObjectId element)
{
    int kind = -1;
    // The null test stands first so that the look-ups after it are not made for a null ID.
    if (element.IsNull() || RootComn_GetBlockRootKind(element, kind) != 0 || kind != 0 ||
        EtatValueOf(element) != 1)
        return false;
    const host::ObjectId group = RootComn_GetRootGroups2(element, 0);
    if (group.IsNull())
        return false;
    host::ObjectIdList wiring;
    // A connection alone is not enough: each connected block has its own route kind read, and one
    // of kind 3 decides.
    return RootComn_GetConnectBlock3(group, element, wiring, nullptr, 0, 3) == 0 &&
           std::any_of(wiring.begin(), wiring.end(), [](host::ObjectId id) {
               int k = -1;
               return RootComn_GetBlockRootKind(id, k) == 0 && k == 3;
           });
}

int CollectFromDrawing()
{
    using namespace element_collection_local;
    TakeOffWorkRecord& work = TakeOffWork();
    Pass pass;
    pass.pickupR = IsOn(KxComn_GetEnv(AddInState().mainSettingsFile.c_str(), L"ｵﾌﾟｼｮﾝ",
                                      L"REPORT_PICKUP_R"));
    const host::ObjectIdList elements = work.firstRunMode ? SelectedElements() : RecordedElements();
    // Returns before the progress meter is started, so there is nothing to restore.
    if (elements.empty())
        return -1;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kCollecting), 0, static_cast<int>(elements.size()));
    bool taken = false;
    int position = 0;
    for (const host::ObjectId element : elements) {
        // A break by the user ends the pass but keeps what was taken, so the result can still be
        // 0.
        if (host::UserBreak())
            break;
        (void)meter.SetPosition(++position);
        if (PassedOver(element, pass))
            continue;
        // Recorded before placing, so an element that ends up in the left-out list is tried again
        // by a repeated run.
        if (work.firstRunMode)
            work.recordedHandles.push_back(element.GetHandle().ToText());
        (void)Take(element, 0);
        taken = true;
    }
    (void)meter.Restore();
    return taken ? 0 : -1;
}

int CollectFromXrefs()
{
    using namespace element_collection_local;
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return -1;
    const auto graph = host::XrefGraph(*drawing);
    // Node 0 is the drawing itself, so fewer than two nodes means no reference.
    if (!graph || graph->size() < 2)
        return -1;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kCollectingXrefs), 0, static_cast<int>(graph->size() - 1));
    Pass pass;
    pass.currentDrawing = false;
    bool taken = false;
    bool failed = false;
    int n = 0;
    for (std::size_t i = 1; i < graph->size() && !failed; ++i) {
        const host::XrefNode& node = (*graph)[i];
        if (!host::OpenForRead<host::BlockRecord>(node.block))
            continue;  // not in the numbered list
        // The number counts openable references, not graph nodes: if the second of three cannot be
        // opened, the third gets number 2.
        ++n;
        (void)meter.SetPosition(n);
        // A reference without a path keeps its number, as its empty path also fills a place in
        // ListAttachedXrefs, but there is nothing to read.
        if (node.path.empty())
            continue;
        auto side = host::dxf::ReadXrefDrawing(*drawing, node);
        if (!side) {
            failed = true;
            break;
        }
        // Each referenced drawing is read once per run; its elements are taken while it lives.
        for (const host::ObjectId element : ModelSpaceElements(side->db)) {
            if (host::UserBreak())
                break;
            if (PassedOver(element, pass))
                continue;
            (void)Take(element, n);
            taken = true;
        }
    }
    // Back to 0, the number of the current drawing, so that items made later are not put down to a
    // reference.
    TakeOffWork().currentExternalDrawing = 0;
    (void)meter.Restore();
    return taken && !failed ? 0 : -1;
}

}  // namespace kxreport
