/*
 * Maps points between a viewport's paper window and the model, builds the viewport table of a
 * layout, clears the check drawing and works out riser lengths. The two mappings share the axes
 * and scale helpers and take the same steps in opposite order; ReadLayoutViews uses one of them to
 * turn each window's corners into model points. RiserLength reads the attribute strings in a
 * part's extended data and, when they state no length, turns to the parts joined through its route
 * groups.
 */
#include "AddIn/KXPlotImage/pickup/layout_utilities.h"

#include "AddIn/KXPlotImage/pickup/part_checks.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/util/library_calls.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/layout_viewport.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kxplot {

namespace layout_utilities_local {

constexpr wchar_t kErasedDebugLayer[] = L"_KX_PLOTDEBUG";

struct ViewAxes {
    host::Vector3d x, y;
};

// The view's plan axes: z the view direction, x the world z crossed with it, y z crossed with x;
// the world axes for a view along z (x negated when looking up from below).
ViewAxes AxesOf(const host::Viewport& viewport)
{
    // The view direction must not be zero, since it is divided by its length. A front view with
    // direction (0,-1,0) gives x (1,0,0) and y (0,0,1), so world up is up in the view.
    const host::Vector3d d = viewport.ViewDirection();
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const host::Vector3d z(d.x / length, d.y / length, d.z / length);
    // Along z the cross product below would have almost no length to divide by, so the axes are
    // set directly.
    if (std::fabs(z.x) < 1e-12 && std::fabs(z.y) < 1e-12) {
        const double sense = z.z < 0.0 ? -1.0 : 1.0;
        return {host::Vector3d(sense, 0, 0), host::Vector3d(0, 1, 0)};
    }
    host::Vector3d x(-z.y, z.x, 0.0);  // world z cross z
    const double xl = std::hypot(x.x, x.y);
    x = host::Vector3d(x.x / xl, x.y / xl, 0.0);
    const host::Vector3d y(z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x);
    return {x, y};
}

// Model units shown per paper unit: a view height of 10000 in a window 200 high gives 50, a scale
// of 1/50.
double ModelPerPaper(const host::Viewport& viewport)
{
    return viewport.ViewHeight() / viewport.Height();
}

std::optional<double> AttributeNumber(host::ObjectId id, const wchar_t* attributeId)
{
    const auto list = hostutil::XDataStrings(id, L"KX_ATTR");
    if (!list)
        return std::nullopt;
    // The bar belongs to the prefix so that S40 does not match an S401 entry. The value runs to
    // the next bar or, without one, to the end of the string: "S401|2500|x" and "S401|2500" both
    // give 2500.
    const std::wstring prefix = std::wstring(attributeId) + L"|";
    for (std::size_t i = 1; i < list->size(); ++i)
        if ((*list)[i].starts_with(prefix)) {
            const std::wstring rest = (*list)[i].substr(prefix.size());
            return host::WtoF(rest.substr(0, rest.find(L'|')));
        }
    return std::nullopt;
}

// A missing attribute and an empty value both come back as empty text, so callers cannot tell them
// apart.
std::wstring AttributeValueText(host::ObjectId id, const wchar_t* attributeId)
{
    const auto list = hostutil::XDataStrings(id, L"KX_ATTR");
    if (!list)
        return {};
    const std::wstring prefix = std::wstring(attributeId) + L"|";
    for (std::size_t i = 1; i < list->size(); ++i)
        if ((*list)[i].starts_with(prefix)) {
            const std::wstring rest = (*list)[i].substr(prefix.size());
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

bool IsRiserSymbolName(const std::wstring& name)
{
    return name.starts_with(L"RBS") && (name.size() < 4 || (name[3] != L'L' && name[3] != L'T'));
}

bool IsDashText(const std::wstring& text)
{
    return text == L"-" || text == L"－" || text == L"―";
}

// The heights S401 of the parts joined to the symbol through its route groups (route pieces,
// riser symbols and nameless parts left out); nullopt when a group query fails.
std::optional<std::vector<double>> JoinedHeights(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetRootGroups(part, count, groups, names, kinds, 0, 0) != 0)
        return std::nullopt;
    std::vector<double> heights;
    // A part found in several groups must count once, because RiserLength chooses its rule by the
    // number of heights.
    host::ObjectIdList seen;
    for (host::ObjectId group : groups) {
        host::ObjectIdList members;
        int found = 0;
        if (RootComn_GetConnectBlock3(group, part, members, &found, 0, 0) != 0)
            return std::nullopt;
        for (host::ObjectId member : members) {
            if (member == part || std::find(seen.begin(), seen.end(), member) != seen.end())
                continue;
            seen.push_back(member);
            const std::wstring name = PartName(member);
            if (name.empty() || name.starts_with(L"RT") || IsRiserSymbolName(name))
                continue;
            // A joined part without S401 still counts, with height 0.
            heights.push_back(AttributeNumber(member, L"S401").value_or(0.0));
        }
    }
    return heights;
}

}  // namespace layout_utilities_local
using namespace layout_utilities_local;

host::Point3d ViewportToModel(const host::Viewport& viewport, const host::Point3d& paper)
{
    // The paper offset from the window's centre is scaled, moved by the view centre, turned back
    // by the twist and laid along the view axes from the target. With centre (100,100), scale 50,
    // view centre and target at 0 and an untwisted plan view, paper (110,100) gives model
    // (500,0,0). The result lies in the plane through the target across the view direction.
    const double s = ModelPerPaper(viewport);
    const double dx = (paper.x - viewport.CenterPoint().x) * s + viewport.ViewCenter().x;
    const double dy = (paper.y - viewport.CenterPoint().y) * s + viewport.ViewCenter().y;
    const double t = -viewport.TwistRad();
    const double rx = dx * std::cos(t) - dy * std::sin(t);
    const double ry = dx * std::sin(t) + dy * std::cos(t);
    const ViewAxes axes = AxesOf(viewport);
    const host::Point3d& target = viewport.ViewTarget();
    return {target.x + rx * axes.x.x + ry * axes.y.x, target.y + rx * axes.x.y + ry * axes.y.y,
            target.z + rx * axes.x.z + ry * axes.y.z};
}

host::Point3d ModelToViewport(const host::Viewport& viewport, const host::Point3d& model)
{
    // The distance along the view direction is dropped here, so mapping a model point to paper and
    // back returns it moved onto the target's plane.
    const ViewAxes axes = AxesOf(viewport);
    const host::Point3d& target = viewport.ViewTarget();
    const host::Vector3d v(model.x - target.x, model.y - target.y, model.z - target.z);
    const double rx = v.x * axes.x.x + v.y * axes.x.y + v.z * axes.x.z;
    const double ry = v.x * axes.y.x + v.y * axes.y.y + v.z * axes.y.z;
    const double t = viewport.TwistRad();
    const double dx = rx * std::cos(t) - ry * std::sin(t);
    const double dy = rx * std::sin(t) + ry * std::cos(t);
    const double s = ModelPerPaper(viewport);
    return {(dx - viewport.ViewCenter().x) / s + viewport.CenterPoint().x,
            (dy - viewport.ViewCenter().y) / s + viewport.CenterPoint().y, 0.0};
}

int ReadLayoutViews(const std::wstring& layoutName, SheetViewTable& table)
{
    table = SheetViewTable();
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto layouts = host::OpenForRead<host::Dictionary>(db->LayoutDictionaryId());
    if (!layouts)
        return -1;
    host::ObjectId layoutId;
    for (const auto& [name, id] : layouts->Entries())
        if (host::EqualCaseless(name, layoutName))
            layoutId = id;
    layouts.Close();
    auto layout = host::OpenForRead<host::Layout>(layoutId);
    if (!layout)
        return -1;
    const std::wstring name = layout->LayoutName();
    const int tabOrder = layout->TabOrder();
    const host::ObjectId block = layout->BlockRecordId();
    layout.Close();
    auto space = host::OpenForRead<host::BlockRecord>(block);
    if (!space)
        return -1;
    // The order of the block's entities matters: the first viewport found is taken as the layout's
    // own, and the loop that fills the table starts after it.
    host::ObjectIdList viewports;
    for (host::ObjectId id : space->EntityIds())
        if (host::OpenForRead<host::Viewport>(id))
            viewports.push_back(id);
    space.Close();
    if (viewports.size() < 2 || viewports.size() > kMaxSheetViews)
        return -1;
    table.layoutName = name;
    table.tabOrder = tabOrder;
    table.block = block;
    // The sheet: the layout's own paper viewport's window.
    double sheetLeft = 0.0, sheetTop = 0.0;
    if (auto paper = host::OpenForRead<host::Viewport>(viewports.front())) {
        sheetLeft = paper->CenterPoint().x - paper->Width() / 2.0;
        sheetTop = paper->CenterPoint().y + paper->Height() / 2.0;
    }
    for (std::size_t i = 1; i < viewports.size(); ++i) {
        auto viewport = host::OpenForRead<host::Viewport>(viewports[i]);
        if (!viewport)
            continue;  // a viewport that cannot be opened is passed over
        SheetView view;
        // The host keeps model units per paper unit: the custom scale's denominator.
        view.scaleDenominator = static_cast<int>(ModelPerPaper(*viewport) + 0.5);
        view.centre = viewport->CenterPoint();
        view.height = viewport->Height();
        view.width = viewport->Width();
        const double minX = view.centre.x - view.width / 2.0;
        const double maxX = view.centre.x + view.width / 2.0;
        const double minY = view.centre.y - view.height / 2.0;
        const double maxY = view.centre.y + view.height / 2.0;
        // Offsets grow rightwards and downwards from the sheet's corner: a sheet top of 297 and a
        // window top of 287 give topOffset 10.
        view.leftOffset = minX - sheetLeft;
        view.topOffset = sheetTop - maxY;
        view.topLeft = ViewportToModel(*viewport, {minX, maxY, 0.0});
        view.bottomRight = ViewportToModel(*viewport, {maxX, minY, 0.0});
        view.topLeft.z = view.bottomRight.z = 0.0;
        table.views.push_back(view);
    }
    return 0;
}

host::ObjectId GetActiveViewport(const host::Database* db, int& kind)
{
    kind = 0;
    if (db == nullptr)
        return {};
    if (host::GetVarInt(L"TILEMODE") == 1) {
        auto table = db->OpenForRead<host::ViewportTable>(db->ViewportTableId());
        if (!table)
            return {};
        const auto active = table->GetId(L"*Active");
        if (!active)
            return {};
        kind = 1;
        return *active;
    }
    const host::ObjectId current = host::CurrentViewportId();
    auto viewport = host::OpenForRead<host::Viewport>(current);
    // In a layout the id is returned even with kind 0, so callers must test kind, not the id.
    kind = viewport && viewport->Number() != 1 ? 2 : 0;
    return current;
}

void EraseDebugEntities()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The ids are gathered first and the entities erased later, so nothing is erased while the
    // block is being walked.
    host::ObjectIdList found;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        for (host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && host::EqualCaseless(entity->Layer(), kErasedDebugLayer))
                found.push_back(id);
    if (found.empty())
        return;
    std::optional<host::ObjectId> layerId;
    if (auto layers = db->OpenForRead<host::LayerTable>(db->LayerTableId()))
        if (auto id = layers->GetId(kErasedDebugLayer))
            layerId = *id;
    // The old state is remembered before the layer is thawed and unlocked for the erasing. The
    // last block puts it back, so a return added in between would leave the layer changed.
    bool frozen = false, locked = false;
    if (layerId)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(*layerId)) {
            frozen = layer->IsFrozen();
            locked = layer->IsLocked();
            if (frozen)
                (void)layer->SetFrozen(false);
            if (locked)
                (void)layer->SetLocked(false);
        }
    for (host::ObjectId id : found)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    if (layerId && (frozen || locked))
        if (auto layer = host::OpenForWrite<host::LayerRecord>(*layerId)) {
            (void)layer->SetFrozen(frozen);
            (void)layer->SetLocked(locked);
        }
}

double RiserLength(host::ObjectId part)
{
    const double f = host::WtoF(Pickup().floorLevel);
    if (EtatValue(part) == 2)
        return f;
    if (!IsRiserSymbolName(PartName(part)))
        return 0.0;
    // S304 holds either a length, whose sign is ignored ("-1200" gives 1200), or just a sign,
    // which picks the direction in the rules below.
    const std::wstring t = AttributeValueText(part, L"S304");
    const double length = std::fabs(host::WtoF(t));
    if (length > 0.5)
        return length;
    const auto heights = JoinedHeights(part);
    if (!heights || heights->empty())
        return f;
    const std::wstring sText = AttributeValueText(part, L"S401");
    const double s = host::WtoF(sText);
    const std::vector<double>& g = *heights;
    // One joined part. With floor height 4000 and "+", height 3000 gives 4000 - 3000 = 1000;
    // height 5000 is first lowered by a floor to 1000 and gives 3000. With "-", height 1200 is the
    // length itself and -500 is raised by a floor to 3500. A result of 0 becomes a full floor, as
    // with "+" and height 4000.
    if (g.size() == 1) {
        if (sText.empty())
            return f;
        if (IsDashText(sText))
            return 0.0;
        double result = 0.0;
        if (t == L"+")
            result = std::fabs(f - (g[0] > f ? g[0] - f : g[0]));
        else if (t == L"-")
            result = std::fabs(g[0] < 0.0 ? g[0] + f : g[0]);
        else
            return 0.0;
        return result == 0.0 ? f : result;
    }
    // Two joined parts: "+" measures from the higher one to the floor height, so 1000 and 2500
    // under 4000 give 1500; "-" takes the lower height. Both are capped at one floor, and a
    // negative result becomes 0.
    if (g.size() == 2) {
        double result = 0.0;
        if (t == L"+")
            result = std::min(f - std::max(g[0], g[1]), f);
        else if (t == L"-")
            result = std::min(std::min(g[0], g[1]), f);
        else
            result = g[0] < 0.0 || g[1] >= 0.0 ? 0.0 : std::fabs(host::WtoF(t) + g[1]);
        return std::max(result, 0.0);
    }
    if (sText.empty() || IsDashText(sText))
        return 0.0;
    // Three or more parts: the distance from the symbol's own S401 to the nearest height above it
    // for "+" or below it for "-". For 1000 among 400, 1800 and 3000 that is 800 or 600. NaN means
    // none found yet; if it stays so, as when S304 has no sign, the length is 0.
    double best = std::numeric_limits<double>::quiet_NaN();
    for (double h : g) {
        if (t == L"+" && h > s && (std::isnan(best) || h < best))
            best = h;
        if (t == L"-" && h < s && (std::isnan(best) || h > best))
            best = h;
    }
    return std::isnan(best) ? 0.0 : std::fabs(s - best);
}

int FindKeyValue(const host::StringList& list, const std::wstring& key, std::wstring& value)
{
    // The match is by prefix and the first hit wins, so the key should include its separator, or
    // "AB" would also find "ABC:1". The value is left untouched when -1 is returned.
    for (const std::wstring& element : list)
        if (element.starts_with(key)) {
            value = element.substr(key.size());
            return 0;
        }
    return -1;
}

}  // namespace kxplot
