// The flexible-pipe branch fittings and the take-over of a picked part's settings.
#include "tarvo/flexduct/pipe/kpipe_tees.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/pipe/kpipe_engine_state.h"
#include "tarvo/flexduct/pipe/kpipe_previews.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_drawing_files.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/matrix.h"
#include "host/ui/messages.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace tarvo::flexpipe;
namespace kpipe_ids = view_ids;
namespace ctl = tarvo::duct::controls;

// Puts branch fittings into a drag as previews, fits them to the piece being drawn, and separately
// copies a picked part's settings into the palette. KPipeCore_MakeTeePreviews must run first: it
// loads up to two fitting blocks under the tags below, and KPipeCore_OrientTeePreview finds them
// again by tag, chooses one by angle, then places and shows it. The engine state supplies the base
// point and drawing scale for that placing. KPipeCore_TakeOverPartSettings needs no drag; it reads
// the part's link record and attributes and drives the palette's lists.
constexpr wchar_t kKPipeFortyFiveTag[] = L"T45";
constexpr wchar_t kKPipeNinetyTag[] = L"T90";

double KPipeTeeRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

std::wstring KPipeRoutePartIndex()
{
    return tarvo::ReadSetting(L"環境設定", L"経路部品索引");
}

// The preview tagged tag and its index; null when missing.
host::BlockReference* KPipeTeePreview(CDrag& drag, const wchar_t* tag, int& index)
{
    const int found = RuleComn_isDragFind(tag, &drag);
    // index is written only when the tag is found. The cast can still give null for an entry that
    // is not a block reference.
    if (found < 0)
        return nullptr;
    index = found;
    return dynamic_cast<host::BlockReference*>(drag.At(found));
}

// The whole-degree direction of a line, reduced by 180 when above 179.
int KPipeHalfTurnAngle(const host::Point3d& a, const host::Point3d& b)
{
    // Makes the direction independent of which end comes first: 225 and 45 both give 45.
    const int degrees = RuleComn_getIntAngle(a, b);
    return degrees > 179 ? degrees - 180 : degrees;
}

// Selects text in a palette list when it is there and not selected already, with the list's
// selection-change notification; false when the list lacks it.
bool KPipeSelectAndAnnounce(CKPipeView& palette, int listId, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(listId);
    for (int i = 0; i < ctl::Count(list); ++i) {
        if (host::CompareCaseless(ctl::ItemText(list, i), text) != 0)
            continue;
        // An entry already selected is not announced again, so its change handling does not run
        // for nothing; the result is still true.
        if (ctl::Selection(list) != i) {
            ctl::Select(list, i);
            ctl::AnnounceSelection(palette.Handle(), listId, list);
        }
        return true;
    }
    return false;
}

}  // namespace

// The result is the drawing's path without sheet suffix or extension, which the caller appends. On
// -1 drawing is left untouched.
int KPipeCore_GetTeeDrawing(const std::wstring& table, bool doubleLine, std::wstring& drawing)
{
    const std::wstring index = KPipeRoutePartIndex();
    if (index.empty())
        return -1;
    // The table's faults (not found, no row, cut short, a name leading out of the parts folder)
    // the library's reader says.
    const auto name = kxcomn::PartDrawingNameOf(table, doubleLine ? L"SDNM" : L"SSNM");
    if (!name || name->empty())
        return -1;
    drawing = index + L"\\" + *name;
    return 0;
}

host::Line* KPipeCore_MakeTeePreviews(const host::Point3d& point, CKPipeView& palette)
{
    if (palette.m_pDrag == nullptr)
        return nullptr;
    CDrag& drag = *palette.m_pDrag;
    // The old previews go first, so pointers to them must not be kept across this call; later
    // steps look the fittings up by tag.
    RemoveAllPreviews(drag);
    KPipeEngineState& state = KPipeEngine();
    state.teeFolder = palette.m_strTeeFolder;
    const std::wstring index = KPipeRoutePartIndex();
    // Without an index or a tee folder the fittings are skipped, yet the line preview is still
    // added and the route can go on.
    if (!index.empty() && !palette.m_strTeeFolder.empty()) {
        const std::wstring folder = index + L"\\" + palette.m_strTeeFolder + L"\\";
        struct TeeKind {
            const wchar_t* table;
            const wchar_t* block;
            const wchar_t* tag;
            const wchar_t* left;  // said with a drawing that is not found
        };
        const TeeKind kinds[] = {
            {L"%sY.csv", L"RBT4", kKPipeFortyFiveTag, L"; the branch gets no 45-degree fitting"},
            {L"%sT.csv", L"RBT9", kKPipeNinetyTag, L"; the branch gets no tee"}};
        for (const TeeKind& kind : kinds) {
            // folder already ends in a backslash, so index P and tee folder A give P\A\Y.csv and
            // P\A\T.csv.
            const std::wstring table = host::Format(kind.table, folder);
            std::wstring drawing;
            // One fitting failing does not stop the other from being loaded.
            if (KPipeCore_GetTeeDrawing(table, false, drawing) != 0)
                continue;
            std::unique_ptr<host::BlockReference> reference;
            if (PipeComn_InsertPartFile(reference, drawing + L"-01.dxf", kind.block, point, false,
                                        0, nullptr) != 0 ||
                !reference) {
                // One there that does not read its block maker has said.
                kxcomn::SayMissingPartDrawing(drawing + L"-01.dxf", kind.left);
                continue;
            }
            // The entry's text starts with the tag, which is what KPipeTeePreview searches for;
            // release() then gives up ownership of the block to the drag.
            const std::wstring text = std::wstring(kind.tag) + L" " + table;
            (void)drag.Append(reference.release(), text.c_str(), 0);
        }
    }
    // Both ends start on the same point, so the line has no length until it is moved.
    return AddLinePreview(drag, point, point, palette);
}

void KPipeCore_OrientTeePreview(CKPipeView& palette, const host::Line& line,
                                host::ObjectId routeLine)
{
    if (palette.m_pDrag == nullptr)
        return;
    CDrag& drag = *palette.m_pDrag;
    int fortyFiveIndex = -1, ninetyIndex = -1;
    host::BlockReference* fortyFive = KPipeTeePreview(drag, kKPipeFortyFiveTag, fortyFiveIndex);
    host::BlockReference* ninety = KPipeTeePreview(drag, kKPipeNinetyTag, ninetyIndex);
    host::Point3d s, e;
    // Without the route line's end points no angle can be formed, and the previews stay as they
    // were.
    if (RuleComn_rootPoint(routeLine, s, e, false) != 0)
        return;
    const int routeAngle = KPipeHalfTurnAngle(s, e);
    const int pieceAngle = KPipeHalfTurnAngle(line.Start(), line.End());
    const TeeChoice choice = TeeForAngles(routeAngle, pieceAngle);
    host::BlockReference* chosen = choice == TeeChoice::FortyFive ? fortyFive
                                   : choice == TeeChoice::Ninety  ? ninety
                                                                  : nullptr;
    host::StringList none;
    // Covers both an angle that calls for no fitting and a fitting that was never loaded. The
    // empty tag list names neither fitting for display.
    if (chosen == nullptr) {
        RuleComn_dragDrawEnable(none, &drag);
        return;
    }
    // The same block is turned again on each call, so it is first reset to no rotation, unit scale
    // and the base point; otherwise turns and mirrorings would pile up.
    const host::Point3d base = KPipeEngine().teeBase;
    const host::Vector3d axis = host::Vector3d::kZAxis;
    // Uses the full direction, not the half-turn angle used for the choice, because forward and
    // backward along the route matter from here on.
    const double routeRad = KPipeTeeRadians(RuleComn_getIntAngle(s, e));
    // Only the direction from base to this point counts, as reference for the side test and as
    // mirror axis; the length 100 is arbitrary.
    const host::Point3d ahead = {base.x + 100.0 * std::cos(routeRad),
                                 base.y + 100.0 * std::sin(routeRad), 0.0};
    // The drawings branch to the left of their run along +X: the tee at 90 degrees, the 45-degree
    // branch forward at 45. Turned along the route line, the branch is folded back for a piece
    // running against the line's direction and mirrored onto the side the piece leaves on.
    (void)chosen->SetRotationRad(0.0);
    (void)chosen->SetScaleFactors(host::Scale3d(1.0, 1.0, 1.0));
    (void)chosen->SetPosition(base);
    (void)chosen->TransformBy(host::Matrix3d::Rotation(routeRad, axis, base));
    const host::Point3d end = line.End();
    // The sum is the piece's extent along the route direction. With the route at 0 degrees, base
    // (0,0) and end (-50,50) it is -50, so the branch is mirrored across the route from 45 to 135
    // degrees. The tee stands square to its run and needs no such fold.
    if (choice == TeeChoice::FortyFive &&
        (end.x - base.x) * std::cos(routeRad) + (end.y - base.y) * std::sin(routeRad) < 0.0) {
        const host::Point3d across = {base.x - 100.0 * std::sin(routeRad),
                                      base.y + 100.0 * std::cos(routeRad), 0.0};
        (void)chosen->TransformBy(host::Matrix3d::Mirroring(base, across));
    }
    // Mirrors about the route line itself, which changes the side but keeps the forward or
    // backward lean set above.
    if (RuleComn_isSide(base, ahead, end) == 1)
        (void)chosen->TransformBy(host::Matrix3d::Mirroring(base, ahead));
    (void)chosen->SetPosition(base);
    const double factor = DisplayFactor(KPipeEngine().drawingScale);
    // The factors are read back and multiplied instead of overwritten, because a mirrored block
    // can carry a negative one: at scale 50 the display factor is 0.625, so -1 becomes -0.625 and
    // the mirroring survives.
    const host::Scale3d turned = chosen->ScaleFactors();
    (void)chosen->SetScaleFactors(
        host::Scale3d(turned.sx * factor, turned.sy * factor, turned.sz * factor));
    host::StringList shown{choice == TeeChoice::FortyFive ? kKPipeFortyFiveTag : kKPipeNinetyTag};
    RuleComn_dragDrawEnable(shown, &drag);
}

// Returns -1 before touching the palette when the part has no usable link record.
int KPipeCore_TakeOverPartSettings(host::ObjectId part, CKPipeView& palette)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return -1;
    host::StringList fields;
    (void)KxComn_GetSplitString(link.front().c_str(), fields, nullptr, L"|");
    if (fields.empty() || (fields[0] != L"0" && fields[0] != L"1"))
        return -1;
    // A record marked "0" counts as success but changes nothing in the palette.
    if (fields[0] == L"0")
        return 0;
    // For "1|A|B|C|D" the division is A, the use B and the material D; field 3 is not taken over.
    // A value its list lacks leaves that selection as it is.
    if (fields.size() > 1)
        (void)KPipeSelectAndAnnounce(palette, kpipe_ids::kDivisionList, fields[1]);
    if (fields.size() > 2)
        (void)KPipeSelectAndAnnounce(palette, kpipe_ids::kUseList, fields[2]);
    if (fields.size() > 4)
        (void)KPipeSelectAndAnnounce(palette, kpipe_ids::kMaterialList, fields[4]);
    CAttributeData attributes;
    const std::wstring height = attributes.GetValueAttID(part, L"S401");
    std::wstring diameter = attributes.GetValueAttID(part, L"S120");
    if (diameter.empty()) {
        // SSP1 "25x40x8": the second field is the diameter.
        host::StringList sizes;
        (void)KxComn_GetSplitString(attributes.GetValueAttID(part, L"SSP1").c_str(), sizes,
                                    nullptr, L"x");
        if (sizes.size() > 1)
            diameter = sizes[1];
    }
    // Refreshes the palette's members after the selections above, since the height and diameter
    // comparisons below rely on them.
    palette.ReadControls();
    // Compared as whole numbers, so a mere difference in spelling does not trigger a new
    // selection.
    if (!height.empty() && host::WtoI(height.c_str()) != host::WtoI(palette.m_strHeight.c_str())) {
        const host::WindowHandle list = palette.Item(kpipe_ids::kHeightList);
        const std::wstring text = host::Format(L"%d", host::WtoI(height.c_str()));
        int index = ctl::FindExact(list, text);
        // A height the list lacks is added and then selected, whereas a diameter it lacks is
        // passed over.
        if (index < 0)
            index = ctl::AddNumber(list, text, 0);
        ctl::Select(list, index);
        ctl::AnnounceSelection(palette.Handle(), kpipe_ids::kHeightList, list);
    }
    if (!diameter.empty() &&
        host::WtoI(diameter.c_str()) != host::WtoI(palette.m_strSize.c_str()))
        (void)KPipeSelectAndAnnounce(palette, kpipe_ids::kDiameterList,
                                     host::Format(L"%d", host::WtoI(diameter.c_str())));
    // Read once more so that the members also hold the height and diameter just selected.
    palette.ReadControls();
    KxceComn_SetCurrentFromRoute(part);
    return 0;
}
