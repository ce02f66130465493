// The commit of the flexible-pipe drag's previews: straight route pieces, round bends and branch
// fittings as parts of the drawing with their records, joined to the route drawn so far and
// grouped; and the piece makers the route merge and replace call back.
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/pipe/kpipe_engine_state.h"
#include "tarvo/flexduct/pipe/kpipe_previews.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/pipe_replace.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>

namespace {

using namespace tarvo::flexpipe;
namespace kpipe_ids = view_ids;

constexpr int kKPipeLinkKind = 1;
constexpr wchar_t kKPipeRecordTail[] = L"$P02|2|6|0|99|0|";

// "%.*g" with 15 digits.
std::wstring KPipeDigits15(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*g", 15, value);
    return text;
}

void KPipeDrop(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

host::Point3d KPipeFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The distance of p from the segment a-b.
double KPipeOffSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The connection point of the part nearest to point; point itself without one.
host::Point3d KPipeConnectionNear(host::ObjectId part, const host::Point3d& point)
{
    host::ObjectId id = part;
    host::Point3d at = point;
    host::Point3d found = point;
    int number = 0;
    return KxComn_GetNearConnectPoint(id, at, found, &number) == 0 ? KPipeFlat(found) : point;
}

// Sets the value of item id in an attribute record (element 0 is its header); appended with
// add when the record lacks it.
void KPipeSetItem(host::StringList& record, const std::wstring& id, const std::wstring& value,
                  bool add)
{
    CAttributeData attributes;
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].starts_with(id + L"|")) {
            host::StringList one{record[i]};
            (void)attributes.SetAtAtt(&one, id + L"|", value);
            record[i] = one.front();
            return;
        }
    if (add)
        record.push_back(host::Format(L"%s|%s|1|1|99|1|", id, value));
}

// The attribute record of a part table at the scale; empty when the table gives none.
host::StringList KPipeTableRecord(const std::wstring& table, double scale)
{
    host::StringList record;
    if (table.empty())
        return record;
    CAttributeData attributes;
    attributes.m_dScale = scale;
    (void)attributes.ReadData2(table, 0);
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (!lists.empty() && lists.front() != nullptr)
        record = *lists.front();
    (void)attributes.WriteDataFree(lists);
    return record;
}

// What one commit reads once.
struct KPipeCommit {
    host::ObjectIdList& drawn;
    CKPipeView& palette;
    std::wstring productKey;
};

// The route group of the drawing: a new anonymous one for the first part that has none, the part
// added to it afterwards; equipment the route started at joins it when it has no route group.
void KPipeJoinRunGroup(KPipeCommit& run, host::ObjectId part, host::ObjectId previous)
{
    KPipeEngineState& state = KPipeEngine();
    if (state.runGroup.IsNull()) {
        const host::ObjectId existing = RootComn_GetRootGroups2(part, kKPipeLinkKind);
        if (existing.IsNull()) {
            std::wstring name;
            (void)RootComn_GetNewGroupName(name);
            host::ObjectId made;
            if (RootComn_CreateNewGroup(name, part, made, false) == 0 && !made.IsNull()) {
                state.runGroup = made;
                run.palette.m_routeGroups.push_back(made);
            }
        }
    } else if (RootComn_GetRootGroups2(part, kKPipeLinkKind) != state.runGroup) {
        std::wstring name;
        (void)RootComn_AddGroupMember(state.runGroup, part, name);
    }
    if (!previous.IsNull() && !state.runGroup.IsNull() &&
        KPipeCore_GetPartKind(previous) == kPartEquipment &&
        RootComn_GetRootGroups2(previous, kKPipeLinkKind).IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(state.runGroup, previous, name);
    }
}

// KX_LINK and KX_ATTR of a made part, the height added to and selected in the height list.
void KPipeWriteRecords(KPipeCommit& run, host::ObjectId part, const std::wstring& table,
                       double length, host::ObjectId previous)
{
    CKPipeView& palette = run.palette;
    host::StringList record = KPipeTableRecord(table, BandFactor(KPipeEngine().drawingScale));
    if (record.empty()) {
        (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {run.productKey});
        return;
    }
    const bool routeLine = KPipeCore_GetPartKind(part) == kPartRouteLine;
    KPipeSetItem(record, L"S401", palette.m_strHeight, true);
    KPipeSetItem(record, L"S014", KxComn_GetCurLineWeight(), true);
    KPipeSetItem(record, L"S013", KxComn_GetCurCeltype(), true);
    KPipeSetItem(record, L"S040", palette.m_strMaterial, true);
    if (routeLine)
        KPipeSetItem(record, L"S304", host::Format(L"%lf", length), true);
    if (!palette.m_strSize.empty())
        KPipeSetItem(record, L"S120", palette.m_strSize, true);
    const host::WindowHandle heights = palette.Item(kpipe_ids::kHeightList);
    const int index = tarvo::duct::controls::AddNumber(heights, palette.m_strHeight, 0);
    if (index >= 0)
        tarvo::duct::controls::Select(heights, index);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp,
                                      {run.productKey + palette.m_strMaterial + L"|0|"});
    record.push_back(kKPipeRecordTail);
    if (routeLine && !previous.IsNull() && KPipeCore_GetPartKind(previous) == kPartEquipment) {
        // A piece drawn from equipment whose connection sits at another height records the rise.
        host::Point3d s, e;
        if (RuleComn_rootPoint(part, s, e, false) == 0) {
            const int support = KxceComn_UpdateSupportPoint(previous, s, 5);
            const double difference = std::abs(support - host::WtoF(palette.m_strHeight.c_str()));
            if (difference > 0.0)
                record.push_back(host::Format(L"S390|%s|1|1|99|1|", KPipeDigits15(difference)));
        }
    }
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

// The made part in the lists: the drawn pieces, and the current run when it holds anything or
// the part is a route line; its hidden lines and 3D entry.
void KPipeListPart(KPipeCommit& run, host::ObjectId part)
{
    run.drawn.push_back(part);
    host::ObjectIdList& current = run.palette.m_currentRun;
    if ((!current.empty() || KPipeCore_GetPartKind(part) == kPartRouteLine) &&
        std::find(current.begin(), current.end(), part) == current.end())
        current.push_back(part);
    (void)KxceComn_AutoHideEntity(part);
    if (run.drawn.size() == 2 && KPipeCore_GetPartKind(run.drawn.front()) == kPartRiser) {
        (void)KxceComn_HideUnderObject(run.drawn.back(), run.drawn.front(), nullptr, false);
        KxceComn_Draw3D(run.drawn.front(), 0, 0);
    }
    KxceComn_Draw3D(part, 0, 0);
}

// A line preview: the last piece lengthened when the line goes on in its direction, else a new
// route-line block with its size and height note. The new part, or null.
host::ObjectId KPipeCommitLine(KPipeCommit& run, const host::Line& preview, bool& lengthened)
{
    const host::ObjectId previous = run.drawn.empty() ? host::ObjectId{} : run.drawn.back();
    const int previousKind = KPipeCore_GetPartKind(previous);
    host::Point3d a = KPipeFlat(preview.Start());
    const host::Point3d b = KPipeFlat(preview.End());
    if (previousKind == kPartRouteLine) {
        host::Point3d s, e;
        if (RuleComn_rootPoint(previous, s, e, false) == 0 &&
            RuleComn_isDirection(s, e, a, b, true)) {
            host::Point3d freePoint, connected;
            host::Point3d corner = a;
            if (RuleComn_isRootParts(previous, 0, &freePoint, &connected, kKPipeLinkKind,
                                     nullptr, &a, nullptr) > 0)
                corner = KPipeFlat(freePoint);
            const host::ObjectId longer = RuleComn_rootMerge(&KPipeCore_MakeRouteLine, previous,
                                                             corner, b, 1, kKPipeLinkKind);
            if (!longer.IsNull()) {
                std::replace(run.drawn.begin(), run.drawn.end(), previous, longer);
                std::replace(run.palette.m_currentRun.begin(), run.palette.m_currentRun.end(),
                             previous, longer);
                KxceComn_Draw3D(longer, 0, 0);
            }
            lengthened = true;
            return {};
        }
    } else if (!previous.IsNull() && previousKind != kPartEquipment) {
        // After a bend or fitting the piece starts at its connection point toward the new end.
        a = KPipeConnectionNear(previous, b);
    }
    if (a.DistanceTo(b) < 1e-6)
        return {};
    host::Line line(a, b);
    (void)line.SetLayer(preview.Layer());
    host::ObjectId piece;
    double length = 0.0;
    if (RuleComn_rootBlock(&line, a, b, &piece, &length) != 0 || piece.IsNull())
        return {};
    CKPipeView& palette = run.palette;
    (void)PipeComn_MakeSizeHeightNote(piece, a, b, palette.m_strSize.c_str(),
                                      palette.m_strHeight.c_str(), 1, nullptr, nullptr);
    if (previousKind == kPartEquipment)
        (void)KxceComn_HideUnderObject(piece, previous, nullptr, false);
    if (const host::ObjectId group = RootComn_GetRootGroups2(previous, kKPipeLinkKind);
        !previous.IsNull() && !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, piece, name);
    }
    KxComn_ExChangeProperties(piece, 0);
    KPipeWriteRecords(run, piece, palette.m_strPartTable, length, previous);
    return piece;
}

// A bend preview after a route line: the bend block, and the piece before it ending where the
// bend begins.
host::ObjectId KPipeCommitBend(KPipeCommit& run, const host::Arc& arc)
{
    if (run.drawn.empty())
        return {};
    const host::ObjectId previous = run.drawn.back();
    host::Point3d s, e;
    const bool previousLine = KPipeCore_GetPartKind(previous) == kPartRouteLine &&
                              RuleComn_rootPoint(previous, s, e, false) == 0;
    const host::Point3d centre = arc.Center();
    host::Point3d base = previousLine ? (s.DistanceTo(centre) < e.DistanceTo(centre) ? s : e)
                                      : KPipeFlat(centre);
    std::unique_ptr<host::DbObject> copy = arc.Clone();
    auto* made = dynamic_cast<host::Arc*>(copy.get());
    host::ObjectId bend;
    if (made == nullptr || RuleComn_createArcBlock(made, base, &bend) != 0 || bend.IsNull())
        return {};
    KxComn_ExChangeProperties(bend, 0);
    if (previousLine) {
        // The piece before the bend is cut back to the bend's end that lies on it. The corner is
        // the piece's end as far from one end of the bend as from the other (a fillet's two
        // tangents are equally long); on a piece shorter than the bend is wide the end nearer
        // the arc's centre may be the other one.
        const host::Point3d first = KPipeFlat(arc.StartPoint().ValueOr(base));
        const host::Point3d second = KPipeFlat(arc.EndPoint().ValueOr(base));
        const auto tangentGap = [&](const host::Point3d& end) {
            return std::abs(KPipeFlat(end).DistanceTo(first) - KPipeFlat(end).DistanceTo(second));
        };
        const bool cornerAtStart = tangentGap(s) <= tangentGap(e);
        const host::Point3d corner = cornerAtStart ? s : e;
        const host::Point3d far = cornerAtStart ? e : s;
        const host::Point3d tangent =
            KPipeOffSegment(first, far, corner) <= KPipeOffSegment(second, far, corner) ? first
                                                                                       : second;
        const host::ObjectId shorter = RuleComn_rootMerge(&KPipeCore_MakeRouteLine, previous,
                                                          corner, tangent, 1, kKPipeLinkKind);
        if (!shorter.IsNull()) {
            std::replace(run.drawn.begin(), run.drawn.end(), previous, shorter);
            std::replace(run.palette.m_currentRun.begin(), run.palette.m_currentRun.end(),
                         previous, shorter);
            KxceComn_Draw3D(shorter, 0, 0);
        }
    }
    KPipeWriteRecords(run, bend, run.palette.m_strPartTable, 0.0, previous);
    return bend;
}

// A branch preview: added to the drawing, the route line it branches rebuilt at it.
host::ObjectId KPipeCommitTee(KPipeCommit& run, const host::BlockReference& preview,
                              const std::wstring& table)
{
    std::unique_ptr<host::DbObject> clone = preview.Clone();
    auto* reference = dynamic_cast<host::BlockReference*>(clone.get());
    if (reference == nullptr)
        return {};
    host::ObjectId tee;
    if (RuleComn_addEntity(reference, &tee) != 0 || tee.IsNull())
        return {};
    (void)clone.release();
    KxComn_ExChangeProperties(tee, 0);
    const host::ObjectId previous = run.drawn.empty() ? host::ObjectId{} : run.drawn.back();
    if (KPipeCore_GetPartKind(previous) == kPartRouteLine) {
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&KPipeCore_ReplaceRouteLine, previous, tee, made,
                                 &run.palette.m_routeGroups, kKPipeLinkKind, true, false,
                                 false) == 0) {
            host::ObjectIdList& current = run.palette.m_currentRun;
            const auto at = std::find(current.begin(), current.end(), previous);
            const std::ptrdiff_t place = at - current.begin();
            const bool listed = at != current.end();
            KPipeDrop(current, previous);
            KPipeDrop(run.drawn, previous);
            for (std::size_t i = 0; i < made.size(); ++i) {
                run.drawn.push_back(made[i]);
                if (listed)
                    current.insert(current.begin() + place + static_cast<std::ptrdiff_t>(i),
                                   made[i]);
                KxceComn_Draw3D(made[i], 0, 0);
            }
        }
        if (const host::ObjectId group = RootComn_GetRootGroups2(previous, kKPipeLinkKind);
            !group.IsNull()) {
            std::wstring name;
            (void)RootComn_AddGroupMember(group, tee, name);
        }
    }
    KPipeWriteRecords(run, tee, table, 0.0, previous);
    return tee;
}

// A made part shows the line settings current while it was drawn (those of the use's product
// file) on its reference, its members drawing by block, on the layer of its preview; so a route
// going on from it takes those settings over.
void KPipeTakeCurrentLine(host::ObjectId part, const std::wstring& layer)
{
    auto reference = host::OpenForWrite<host::Entity>(part);
    if (!reference)
        return;
    reference->SetDatabaseDefaults();
    if (!layer.empty())
        (void)reference->SetLayer(layer);
}

// A piece rebuilt longer or shorter keeps the line settings of the piece it replaces.
void KPipeTakeLineOf(host::ObjectId from, host::ObjectId to)
{
    auto source = host::OpenForRead<host::Entity>(from);
    if (!source)
        return;
    auto target = host::OpenForWrite<host::Entity>(to);
    if (!target)
        return;
    (void)target->SetLayer(source->Layer());
    (void)target->SetLinetype(source->Linetype());
    (void)target->SetLineWeight(source->GetLineWeight());
    (void)target->SetColor(source->GetColor());
}

}  // namespace

int KPipeCore_CommitPreviews(host::ObjectIdList& drawn, CKPipeView& palette)
{
    if (palette.m_pDrag == nullptr)
        return 0;
    CDrag& drag = *palette.m_pDrag;
    KPipeEngineState& state = KPipeEngine();
    if (!state.pendingStart.IsNull()) {
        drawn.push_back(state.pendingStart);
        state.pendingStart = host::ObjectId{};
    }
    KPipeCommit run{drawn, palette, {}};
    KxComn_SplitProduct(run.productKey, kKPipeLinkKind, palette.m_strPartTable.c_str(), nullptr,
                        2);
    // The previews are copied first: the commit removes them all at its end.
    struct Preview {
        std::unique_ptr<host::DbObject> entity;
        std::wstring text;
    };
    std::vector<Preview> previews;
    for (int i = 0; i < drag.Length(); ++i) {
        int flag = 0;
        std::wstring text;
        host::Entity* entity = drag.At(i, &flag, &text);
        if (entity != nullptr && flag != 0)
            previews.push_back({entity->Clone(), text});
    }
    for (const Preview& preview : previews) {
        const std::size_t blank = preview.text.find(L' ');
        const std::wstring table =
            blank == std::wstring::npos ? std::wstring() : preview.text.substr(blank + 1);
        const host::ObjectId previous = drawn.empty() ? host::ObjectId{} : drawn.back();
        host::ObjectId made;
        if (auto* line = dynamic_cast<host::Line*>(preview.entity.get())) {
            bool lengthened = false;
            made = KPipeCommitLine(run, *line, lengthened);
        } else if (auto* arc = dynamic_cast<host::Arc*>(preview.entity.get())) {
            made = KPipeCommitBend(run, *arc);
        } else if (auto* tee = dynamic_cast<host::BlockReference*>(preview.entity.get())) {
            made = KPipeCommitTee(run, *tee, table);
        }
        if (made.IsNull())
            continue;
        if (const auto* entity = dynamic_cast<const host::Entity*>(preview.entity.get()))
            KPipeTakeCurrentLine(made, entity->Layer());
        KPipeJoinRunGroup(run, made, previous);
        KPipeListPart(run, made);
    }
    RemoveAllPreviews(drag);
    drag.EnableUndo(1);
    return 0;
}

int KPipeCore_MakeRouteLine(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                            host::Point3d b, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    CAttributeData attributes;
    const std::wstring size = attributes.GetValueAttID(oldLine, L"S120");
    const std::wstring height = attributes.GetValueAttID(oldLine, L"S401");
    host::ObjectId made;
    double measured = 0.0;
    if (RuleComn_rootBlock(line, a, b, &made, &measured) != 0 || made.IsNull())
        return -1;
    KPipeTakeLineOf(oldLine, made);
    (void)PipeComn_MakeSizeHeightNote(made, line->Start(), line->End(), size.c_str(),
                                      height.c_str(), 1, nullptr, nullptr);
    if (newId != nullptr)
        *newId = made;
    if (length != nullptr)
        *length = measured;
    (void)KxceComn_AutoHideEntity(made);
    return 0;
}

int KPipeCore_ReplaceRouteLine(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                               host::Point3d b, host::ObjectId* newId, double* length)
{
    return PipeComn_RebuildPieceMaker(oldLine, line, a, b, newId, length);
}
