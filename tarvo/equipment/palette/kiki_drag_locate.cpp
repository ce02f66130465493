// Which entity under the pick box a placement attaches to: an equipment block, a route segment, a
// route symbol, a section piece, or guide lines, arcs and circles.
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "tarvo/common/routines/part_reads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::equipment {

// Needs a current document with a plan record. If either is absent, or the link lookup returns
// anything but 0, the answer is a null id, which SlopedPieceUsable treats as "not usable".
host::ObjectId PlanPieceOf(host::ObjectId sectionPiece)
{
    host::Document* linked = nullptr;
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) || linked == nullptr)
        return {};
    host::ObjectId planPiece;
    return KxceComn_GetPlaneLink(sectionPiece, *linked, nullptr, &planPiece) == 0
               ? planPiece
               : host::ObjectId();
}

}  // namespace tarvo::equipment

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;

using namespace tarvo::equipment::drag_rules;

// The answers of OnDragLocate: 0 accepts the entity, 1 refuses it, and -1 is kept for the two
// early exits, a piece other than the bound one and a part on a locked layer.
constexpr host::LResult kTake = 0;
constexpr host::LResult kRefuse = 1;
constexpr host::LResult kRefuseAndGiveUp = -1;
constexpr int kRiserPartKind = 7;  // "RBS"

bool InSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kSectionDrawing;
}

std::wstring Attribute(host::ObjectId id, const wchar_t* name)
{
    return CAttributeData().GetValueAttID(id, name);
}

// The read result is ignored, so callers must test the size before indexing: the first string is
// kept as the plane handle, the second is compared with "F".
host::StringList Plane(host::ObjectId id)
{
    host::StringList plane;
    (void)hostutil::ReadXDataStrings(id, L"KX_PLANE", plane);
    return plane;
}

// Compares the sine of the angle with 1e-9, so length and sense don't matter: (1000, 0, 0) and
// (-5, 0, 0) are parallel, while (1000, 0.001, 0) against X gives 1e-6 and is not. A vector of
// almost no length is parallel to nothing, which also avoids dividing by zero.
bool ParallelTo(const host::Vector3d& a, const host::Vector3d& b)
{
    const double la = a.Length(), lb = b.Length();
    if (la < 1e-9 || lb < 1e-9)
        return false;
    const host::Vector3d cross = a.CrossProduct(b);
    return cross.Length() / (la * lb) < 1e-9;
}

bool AlongEitherAxis(const host::Vector3d& along, const host::Vector3d& xAxis)
{
    return ParallelTo(along, xAxis) || ParallelTo(along, host::Vector3d(0, 1000, 0));
}

// A sloped piece of a section drawing is kept only when it does not run along the section's X
// or Y direction and its plan piece runs along one of them (a piece on an "F" plane, measured
// against the plan angle, needs only its plan piece).
bool SlopedPieceUsable(host::ObjectId piece)
{
    if (host::WtoF(Attribute(piece, L"S402")) == 0)
        return true;
    // The option needs a capital "ON" somewhere in its text; otherwise every piece with a slope in
    // S402 is refused here.
    if (tarvo::ReadOption(L"PARTS_SLOPE_SECTION").find(L"ON") == std::wstring::npos)
        return false;
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return false;
    const host::StringList plane = Plane(piece);
    const bool planAngle = plane.size() >= 2 && plane[1] == L"F";
    // Only an "F" plane turns the X direction, with the view angle converted from degrees to
    // radians. On other planes the angle stays 0 and the X axis is (1000, 0, 0).
    const double angle = planAngle ? GetSectionViewAngle() * std::numbers::pi / 180.0 : 0.0;
    const host::Vector3d xAxis(1000 * std::cos(angle), 1000 * std::sin(angle), 0);
    if (AlongEitherAxis(end - start, xAxis))
        return false;
    const host::ObjectId planPiece = tarvo::equipment::PlanPieceOf(piece);
    if (planPiece.IsNull())
        return false;
    if (planAngle)
        return true;
    host::Point3d planStart, planEnd;
    // Reached only off an "F" plane, so xAxis is plain X here and the plan piece must run along X
    // or Y. A plan piece whose end points can't be read is refused.
    return RuleComn_rootPoint(planPiece, planStart, planEnd, false) == 0 &&
           AlongEitherAxis(planEnd - planStart, xAxis);
}

// Only the first preview entity is asked. Without previews, or when the lookup fails, the name is
// empty and so matches no part name searched for in it.
std::wstring PreviewPartName(const dragdata& data)
{
    std::array<wchar_t, 260> name{};
    return !data.entities.empty() &&
                   KxComn_GetEntityByBlockName(data.entities.front(), name.data()) == 0
               ? std::wstring(name.data())
               : std::wstring();
}

// S016 takes precedence; S041 is read only when S016 is empty. If both are empty the result
// matches neither shape in OnDragLocate, and the piece is refused.
std::wstring ShapeOf(host::ObjectId id)
{
    std::wstring shape = Attribute(id, L"S016");
    return shape.empty() ? Attribute(id, L"S041") : shape;
}

// Whether the duct fitting part being placed is round: the shape its part table gave the duct
// fitting parts dialog.
bool ChosenPartRound()
{
    return DuctParts_IsRectShape() == 0;
}

// Without an exact match the list keeps its selection. The floor branch of OnDragLocate relies on
// the result, so that the level is synchronised only after a floor was really selected.
bool SelectExact(host::WindowHandle list, const std::wstring& text)
{
    const int row = ctl::FindExact(list, text);
    if (row < 0)
        return false;
    ctl::Select(list, row);
    return true;
}

constexpr unsigned kHeightEditDone = 512;  // EN_KILLFOCUS

// A part that follows a riser and an "RBRD" part whose riser the search finds: the first pick
// puts the part onto that riser (taken); a pick on the riser the part follows already is refused,
// so that the click places the part there. Nothing for other parts or entities.
std::optional<host::LResult> LocateRiserToFollow(CKikiDlg& palette, dragdata& data,
                                                 const std::wstring& name)
{
    // An empty optional lets OnDragLocate go on with its ordinary branches; a value ends the
    // choice there.
    if (!host::StartsWithCaseless(name, L"RBRD") ||
        !tarvo::equipment::IsRiserFollowingPart(palette))
        return std::nullopt;
    // Copied before the search, because the test after it reads m_riserId again to see whether the
    // riser is still the same one.
    const host::ObjectId held =
        palette.m_riserId != nullptr ? *palette.m_riserId : host::ObjectId();
    int found = 0;
    if (tarvo::equipment::TrackRiserUnderCursor(palette, data, data.locate.id, found) != 1)
        return std::nullopt;
    if (!held.IsNull() && *palette.m_riserId == held)
        return kRefuse;
    if (data.drag != nullptr)
        data.drag->locateClear();
    return kTake;
}

}  // namespace

// Uses the first two ids only and leaves the point unchanged on failure. Both entities are
// extended, so they need not touch: a line from (0, 0) to (10, 0) and one from (20, 5) to (20, 15)
// meet at (20, 0). Parallel lines yield no point and return false.
bool CKikiDlg::IntersectPickedPair(const host::ObjectIdList& ids, host::Point3d& point)
{
    if (ids.size() < 2)
        return false;
    auto first = host::OpenForRead<host::Entity>(ids[0]);
    auto second = host::OpenForRead<host::Entity>(ids[1]);
    if (!first || !second)
        return false;
    std::vector<host::Point3d> points;
    if (host::IntersectWith(*first, *second, host::Intersect::ExtendBoth, points) !=
            host::Status::Ok ||
        points.empty())
        return false;
    point = points.front();
    return true;
}

// Returns 0 when the style was taken or had been taken from this id already, and -1 when no source
// piece or line data is found. All lookups come before the first palette change, so a failure
// leaves the palette as it was.
int CKikiDlg::AdoptRouteStyle(const std::wstring& name, host::ObjectId id)
{
    // The locate runs again and again over the same entity; without this test each run would
    // overwrite what the user changed in the palette since. The id is stored only on success, so a
    // failed adoption is tried again.
    if (id == m_locate.adoptedPiece)
        return 0;
    host::ObjectId piece = id;
    // A name beginning with "RB" makes the first connected piece the source of layer, colour and
    // weight. With other names the id itself is the source.
    if (host::StartsWithCaseless(name, L"RB")) {
        const host::ObjectId group = RootComn_GetRootGroups2(id, 0);
        if (group.IsNull())
            return -1;
        host::ObjectIdList connected;
        int count = 0;
        if (RootComn_GetConnectBlock3(group, id, connected, &count, 1, 0) != 0 || connected.empty())
            return -1;
        piece = connected.front();
    }
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, weight, colour) != 0)
        return -1;
    // A piece on the standpipe layer still gives its colour, weight and height; only the layer
    // choice stays as it was.
    if (!host::EqualCaseless(layer, STANDPIPE_LAYER)) {
        m_layer = layer;
        AddLayerChoice(layer);
        (void)SelectExact(Item(ids::kLayerCombo), layer);
    }
    m_colourIndex = std::to_wstring(colour);
    ShowColour();
    m_lineWeight = weight;
    m_locate.adoptedPiece = id;
    // The height comes from the given id, not from the connected piece the line style may have
    // come from. An empty S401 keeps the palette's height.
    const std::wstring height = Attribute(id, L"S401");
    if (!height.empty()) {
        m_height = host::WtoF(height);
        (void)TransferData(false);
        (void)host::Send(Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kHeightEdit, kHeightEditDone),
                         Item(ids::kHeightEdit).AsLParam());
    }
    return 0;
}

// Looks for a riser among the parts connected to the located symbol and remembers it. Depending on
// riserCentreState the riser also replaces the symbol as the located entity, and in 3D mode the
// palette then takes a height within its run.
void CKikiDlg::TakeRiserNextTo(dragdata& data)
{
    const host::ObjectId symbol = data.locate.id;
    const host::ObjectId group = RootComn_GetRootGroups2(symbol, 0);
    host::ObjectIdList connected;
    int count = 0;
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, symbol, connected, &count, 0, 0);
    const int symbolKind = PipeComn_PgetPartsType(symbol);
    host::ObjectIdList risers;
    for (const host::ObjectId id : connected)
        if (id != symbol && PipeComn_PgetPartsType(id) == kRiserPartKind)
            risers.push_back(id);
    // A tee or cross symbol has a riser only when exactly one leg is one.
    const bool onlyOne = symbolKind == 3 || symbolKind == 6;
    if (!risers.empty() && (!onlyOne || risers.size() == 1)) {
        // For other symbol kinds the first riser found wins. With two connected risers a symbol of
        // kind 3 or 6 takes none, one of another kind takes the first.
        m_locate.riserPart = risers.front();
        // Only state 1 swaps the riser in, with the symbol kept in firstLocated. Both the located
        // id and the last entry of the pick list change, so that they go on naming the same
        // entity.
        if (m_work.riserCentreState == 1) {
            m_locate.firstLocated = symbol;
            data.locate.id = risers.front();
            if (!data.locate.ids.empty())
                data.locate.ids.back() = risers.front();
        }
    }
    // OnDragLocate calls this method only while the state is 0 or more, so -1 stops further
    // searches until the state is set again.
    m_work.riserCentreState = -1;
    if (data.locate.id != m_locate.riserPart || m_locate.riserPart.IsNull() ||
        data.drag == nullptr || data.drag->m_3dMode == 0)
        return;
    // The height of a located riser: its lower level and half its run.
    const double lower = host::WtoF(Attribute(m_locate.riserPart, L"S401"));
    const std::wstring runText = Attribute(m_locate.riserPart, L"S304");
    const double run = host::WtoF(runText);
    // With S401 at 2800 and a run of 1000 the height is 3300. When S304 gives no run, the height
    // is the mean of the lower level and -1200 for "-", here 800, or of the lower level and 4000
    // otherwise, here 3400.
    m_height = run != 0 ? lower + run / 2
                        : (runText == L"-" ? (lower - 1200) / 2 : (lower + 4000) / 2);
    (void)TransferData(false);
}

void CKikiDlg::TakeSideTerminalHeight(host::ObjectId located)
{
    // An air terminal on the side of a duct takes the duct's middle height (S401 + S122 / 2), or
    // its start height on a piece with S123 and no S122.
    const std::wstring start = Attribute(located, L"S401");
    if (start.empty())
        return;
    const std::wstring depth = Attribute(located, L"S122");
    // A start of 2500 and an S122 of 300 give 2650. S122 goes before S123; with neither, the
    // height and its box stay untouched.
    if (!depth.empty())
        m_height = host::WtoF(start) + host::WtoF(depth) / 2;
    else if (!Attribute(located, L"S123").empty())
        m_height = host::WtoF(start);
    else
        return;
    (void)TransferData(false);
}

// Judges the entity under the pick box. Parts of a route kind attach to blocks only, and
// m_contactKind records the contact: 1 for "KK", 2 for a route segment, 3 for a route symbol, 4
// for a section piece. Other parts may also gather guide lines, curves or two parts over several
// picks, kept in m_locate between calls.
host::LResult CKikiDlg::OnDragLocate(dragdata& data)
{
    // Tested before any state changes, so moving over other entities while a piece is bound keeps
    // the contact kind.
    if (!m_locate.boundPiece.IsNull() && data.locate.id != m_locate.boundPiece)
        return kRefuseAndGiveUp;
    // A copy on purpose: TakeRiserNextTo may replace data.locate.id, while the floor and the side
    // height at the end are still read from the entity first picked.
    const host::ObjectId id = data.locate.id;
    const int savedKind = m_contactKind;
    const bool savedAdopted = m_locate.angleAdopted;
    // Cleared before judging, so a refused entity does not keep the contact kind of an earlier
    // one. Only the refusal of a non-block for a route part puts the old values back.
    m_contactKind = 0;
    m_locate.angleAdopted = false;
    const auto restore = [&] {
        m_contactKind = savedKind;
        m_locate.angleAdopted = savedAdopted;
    };
    // The layer lock is tested only for entities with both records; plain guide lines and curves
    // pass on to the branches below.
    const bool programPart = hostutil::HasXData(id, L"KX_LINK") && hostutil::HasXData(id, L"KX_ATTR");
    if (programPart && KxceComn_CheckEntityLayerLock(id, false) == 1) {
        if (data.drag != nullptr)
            data.drag->locateClear();
        return kRefuseAndGiveUp;
    }
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(id, routeKind);
    const std::wstring name = tarvo::PartNameOf(id);
    const bool block = static_cast<bool>(host::OpenForRead<host::BlockReference>(id));
    const auto clearLocated = [&] {
        if (data.drag != nullptr)
            data.drag->locateClear();
    };
    host::LResult result = kRefuse;
    // Asked before all other branches, because a riser to follow is itself an "RB" block and would
    // otherwise be treated as a route symbol. The contact kind stays 0 in this case.
    if (const std::optional<host::LResult> riser =
            block ? LocateRiserToFollow(*this, data, name) : std::nullopt) {
        result = *riser;
    } else if (IsRoutePartKind(m_mode)) {
        if (!block) {
            restore();
            return kRefuse;
        }
        if (host::StartsWithCaseless(name, L"KK")) {
            m_contactKind = 1;
            clearLocated();
            result = kTake;
        } else if (host::StartsWithCaseless(name, L"RT")) {
            const bool section = InSectionDrawing();
            // In a section drawing every "RT" block counts as a section piece, whatever the rest
            // of its name. Elsewhere "SEC" must follow the two-letter prefix, as in "RTSEC1".
            if (section || host::ToUpperAscii(name).find(L"SEC", 2) != std::wstring::npos) {
                m_contactKind = 4;
                clearLocated();
                result = kTake;
                const host::StringList plane = Plane(id);
                m_locate.planeHandle = plane.empty() ? std::wstring() : plane.front();
                if (section) {
                    // The kind and plane handle set above are withdrawn again for an unusable
                    // sloped piece, so that the placement finds no section contact, and no preview
                    // rebuild is asked for.
                    if (!SlopedPieceUsable(id)) {
                        m_contactKind = 0;
                        m_locate.planeHandle.clear();
                        result = kRefuse;
                    }
                    m_locate.rebuildPreview = m_contactKind == 4;
                }
            } else if (m_mode == routeKind) {
                m_contactKind = 2;
                clearLocated();
                m_locate.rebuildPreview = true;
                result = kTake;
            } else if (m_mode == 6 && routeKind == 2) {
                const std::wstring shape = ShapeOf(id);
                const bool round = ChosenPartRound();
                // A part of mode 6 on a kind 2 segment must match its shape: a "KAKU" piece takes
                // parts that are not round, a "MARU" piece round ones. The exception is a round
                // part whose preview name contains "RBTD", which a "KAKU" piece takes too. Any
                // other shape text is refused.
                if ((host::EqualCaseless(shape, L"KAKU") && !round) ||
                    (host::EqualCaseless(shape, L"MARU") && round) ||
                    (host::EqualCaseless(shape, L"KAKU") && round &&
                     host::ToUpperAscii(PreviewPartName(data)).find(L"RBTD") !=
                         std::wstring::npos)) {
                    m_contactKind = 2;
                    clearLocated();
                    m_locate.rebuildPreview = true;
                    result = kTake;
                }
            }
        } else if (host::StartsWithCaseless(name, L"RB")) {
            if (m_mode == routeKind || (m_mode == 6 && routeKind == 2)) {
                m_contactKind = 3;
                clearLocated();
                result = kTake;
                // The style is taken only when the kinds are equal; a mode 6 part on a kind 2
                // symbol keeps the palette's own layer, colour and height. A failed adoption does
                // not undo the contact.
                if (m_mode == routeKind)
                    (void)AdoptRouteStyle(L"", id);
                // A pipe-side part on a pipe fitting may be turned end for end ("反").
                if (m_mode == 1 && routeKind == 1 && !m_reverseButton.IsNull()) {
                    ctl::Show(m_reverseButton, true);
                    ctl::Enable(m_reverseButton, true);
                }
                if (InSectionDrawing()) {
                    const host::StringList plane = Plane(id);
                    m_locate.planeHandle = plane.empty() ? std::wstring() : plane.front();
                }
            }
        }
        if (result == kTake && m_contactKind == 3 && m_work.riserCentreState >= 0)
            TakeRiserNextTo(data);
    } else {
        // A negative operation, with nothing chosen, counts as 0.
        const int operation = m_operation < 0 ? 0 : m_operation;
        const int count = m_locate.locateCount;
        const bool line = static_cast<bool>(host::OpenForRead<host::Line>(id));
        const bool curve = static_cast<bool>(host::OpenForRead<host::Arc>(id)) ||
                           static_cast<bool>(host::OpenForRead<host::Circle>(id));
        // The customer variant Ormund takes a single copy's guide line one pick at a time.
        const bool oneLineAtATime = tarvo::Settings().ormundCustomer &&
                                    std::max(1, m_countFront) * std::max(1, m_countDepth) == 1 &&
                                    m_offset == 0;
        if (line) {
            if (operation != kOperationBetweenParts)
                m_locate.lineOrCurve = 0;
            if (operation == kOperationBetweenParts) {
                result = kRefuse;
            } else if (count <= 1) {
                // A first pick drops any curve of an earlier try, since lines and curves are
                // alternative guides. The line itself is stored here only in the one-at-a-time
                // case.
                m_locate.curves.clear();
                if (oneLineAtATime) {
                    m_locate.lines = {id};
                    m_locate.singlePicks = 0;
                }
                result = operation == kOperationSingle ? kRefuse : kTake;
            } else if (m_locate.lines.empty()) {
                m_locate.lines = {id};
                m_locate.singlePicks = 0;
                result = kTake;
            } else if (m_locate.lines.size() == 1 && oneLineAtATime) {
                // The first repeat keeps the stored line and raises the counter; later ones
                // replace it. With A stored, a pass over B leaves A, and the next over C stores C.
                // All are refused.
                if (m_locate.singlePicks != 0)
                    m_locate.lines = {id};
                ++m_locate.singlePicks;
                result = kRefuse;
            } else if (m_locate.lines.size() == 1) {
                m_locate.lines.push_back(id);
                host::Point3d crossing;
                // Two lines are a usable pair only if they meet. If not, the newer line is kept as
                // the first of a new pair, and the pick is taken all the same.
                if (!IntersectPickedPair(m_locate.lines, crossing)) {
                    clearLocated();
                    m_locate.lines = {id};
                }
                result = kTake;
            } else {
                // Two lines are already held, so a further one starts a new pair.
                m_locate.lines = {id};
                result = oneLineAtATime ? kRefuse : kTake;
            }
        } else if (curve) {
            // An arc or circle guides alone: it replaces all lines gathered so far, and is
            // accepted only as the first or second pick.
            if (operation != kOperationSingle && operation != kOperationBetweenParts &&
                (count == 1 || count == 2)) {
                m_locate.lineOrCurve = 1;
                m_locate.tookCurve = true;
                m_locate.lines.clear();
                m_locate.curves = {id};
                result = kTake;
            }
        } else if (block) {
            if (host::StartsWithCaseless(name, L"KK")) {
                if (operation == kOperationBetweenParts) {
                    if (count == 2) {
                        // Stage 1 means the first part is held, so this one completes the pair. At
                        // any other stage, including 2 after a finished pair, the part becomes the
                        // first of a new pair and the second slot is emptied.
                        if (m_locate.twoPartStage == 1) {
                            m_locate.twoParts[1] = id;
                            m_locate.twoPartPoints[1] = RuleComn_getInsertPos(id);
                            m_locate.twoPartStage = 2;
                        } else {
                            m_locate.twoParts = {id, host::ObjectId()};
                            m_locate.twoPartPoints[0] = RuleComn_getInsertPos(id);
                            m_locate.twoPartStage = 1;
                        }
                        result = kTake;
                    }
                } else {
                    clearLocated();
                    m_contactKind = 1;
                    result = kTake;
                }
            } else if (host::StartsWithCaseless(name, L"RT") && operation == kOperationSingle) {
                result = kTake;
            } else if (host::StartsWithCaseless(name, L"RB") && operation == kOperationSingle) {
                // A route symbol is taken in the single operation only when the option begins with
                // "ON", in either case, and the symbol is of route kind 2.
                result = host::StartsWithCaseless(tarvo::ReadOption(L"DUCT_SEIKIKO_SLOPE"), L"ON") &&
                                 routeKind == 2
                             ? kTake
                             : kRefuse;
            }
        }
    }
    // A taken entity passes its floor on to the palette. A floor name missing from the list
    // changes neither the selection nor the level.
    if (result == kTake && !m_floorCombo.IsNull()) {
        const std::wstring floor = Attribute(id, L"SFLN");
        if (!floor.empty() && SelectExact(m_floorCombo, floor))
            SyncFloorLevel(2);
    }
    if (result == kTake && tarvo::Settings().rvmCustomer && m_update.airTerminal.on &&
        m_update.airTerminal.sidePlacement)
        TakeSideTerminalHeight(id);
    return result;
}
