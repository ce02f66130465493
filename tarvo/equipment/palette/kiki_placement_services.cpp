// Small drawing services of the placement palette and its preview.
#include "tarvo/equipment/palette/kiki_placement_services.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"

#include <array>
#include <cmath>

namespace tarvo::equipment {
namespace {

// Works on drawing objects by id: a function opens the object, reads its attributes or geometry,
// and then writes back or hands the result to its caller. The local helpers supply attribute
// values, block members and part names to the rest. The functions are mostly independent, except
// that the duct end size is put together from the port size and the port offset. Success is not
// reported uniformly: some return 0 for it, one returns 1, and others give a count, a null pointer
// or a null id.
constexpr double kDefaultArrowSize = 20.0;

std::wstring Attribute(host::ObjectId id, const wchar_t* name)
{
    return CAttributeData().GetValueAttID(id, name);
}

// The members of a block definition in order.
host::ObjectIdList Members(host::ObjectId block)
{
    // The ids are copied out and the record handle ends here, before a caller opens the members
    // themselves. A block that cannot be opened looks the same as an empty one.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? record->EntityIds() : host::ObjectIdList{};
}

// A failed lookup gives an empty name, which then fails a prefix test such as the "KK" one in
// MakeCopyPreviewEntity.
std::wstring PartNameOfId(host::ObjectId id)
{
    std::array<wchar_t, 260> name{};
    return KxComn_GetIDByBlockName(id, name.data()) == 0 ? std::wstring(name.data())
                                                         : std::wstring();
}

}  // namespace

void KikiDlg_UnhighlightPicked(CKikiDlg& palette)
{
    // The list keeps its ids afterwards, and a redraw that fails does not stop the others.
    for (const host::ObjectId id : palette.m_highlighted)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

host::ObjectId GetOrCreateLayerId(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    if (name.empty())
        return db->CurrentLayer();
    // Opened for write from the start because a missing layer is added through the same handle.
    // When this open fails, even an existing layer gives the null id.
    auto table = host::OpenForWrite<host::SymbolTable>(db->LayerTableId());
    if (!table)
        return {};
    if (const auto id = table->GetId(name))
        return *id;
    const auto added = table->Add(std::make_unique<host::LayerRecord>(name));
    return added ? *added : host::ObjectId();
}

// The colour and the other properties apply only to a layer made here; an existing layer keeps its
// own. The result is 0 even when the table cannot be opened or the entity does not take the layer.
int SetLayerCreating(host::Entity& entity, const std::wstring& name, int colourIndex)
{
    host::Database* db = host::WorkingDatabase();
    if (db != nullptr && !name.empty()) {
        // The table handle lives only in this block, so it is gone before the entity is put on the
        // layer.
        auto table = host::OpenForWrite<host::SymbolTable>(db->LayerTableId());
        if (table && !table->Has(name)) {
            auto layer = std::make_unique<host::LayerRecord>(name);
            if (colourIndex > 0)
                (void)layer->SetColor(host::Color::FromIndex(colourIndex));
            (void)layer->SetFrozen(false);
            (void)layer->SetOff(false);
            (void)layer->SetFrozenInNewViewports(false);
            (void)layer->SetLocked(false);
            (void)layer->SetLinetype(L"Continuous");
            (void)layer->SetLineWeight(host::LineWeight::Default);
            (void)table->Add(std::move(layer));
        }
    }
    (void)entity.SetLayer(name);
    return 0;
}

std::unique_ptr<host::MLeader> MakeInfoLeader(const host::Point3d& start, const host::Point3d& end,
                                              host::ObjectId block)
{
    std::wstring sizeText;
    const double size = KxComn_readConfig(sizeText, nullptr, L"貫通孔", L"貫通孔情報矢印サイズ") == 0 &&
                                !sizeText.empty()
                            ? host::WtoF(sizeText)
                            : kDefaultArrowSize;
    auto leader = std::make_unique<host::MLeader>();
    (void)leader->SetTextLeftAttachment(5);
    (void)leader->SetTextRightAttachment(5);
    const host::Vector3d along = end - start;
    // The leader needs a direction, and coinciding start and end points give none, so the X axis
    // stands in. The leader line is added only under the index returned here.
    const auto index = leader->AddLeader(end, along.IsZeroLength() ? host::Vector3d::kXAxis : along);
    if (index)
        (void)leader->AddLeaderLine(*index, {start, end});
    (void)leader->SetLinetype(L"ByLayer");
    (void)leader->SetLineWeight(host::LineWeight::ByLayer);
    (void)leader->SetColorIndex(256);
    (void)leader->SetArrowSize(size);
    (void)leader->SetDogleg(false);
    (void)leader->SetContentKind(host::MLeaderContent::Block);
    (void)leader->SetBlockContentId(block);
    return leader;
}

// Edits the members of the block definition, so every reference to that block shows the change.
// The legs are set relative to their fixed ends, not moved by an amount, so repeating the call
// with the same drop changes nothing. With drop 150 and a fixed end at y 0, the free end goes to y
// -150. The x values stay as they are.
int StretchSymbolLegs(host::BlockReference& reference, double drop)
{
    const host::ObjectIdList members = Members(reference.BlockRecordId());
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i == 5) {
            if (auto point = host::OpenForWrite<host::PointEntity>(members[i])) {
                host::Point3d p = point->Position();
                p.y = -drop;
                (void)point->SetPosition(p);
            }
            continue;
        }
        auto line = host::OpenForWrite<host::Line>(members[i]);
        if (!line)
            continue;
        host::Point3d a = line->Start(), b = line->End();
        if (i == 0 || i == 6)
            a.y = b.y - drop;
        else if (i == 2 || i == 8)
            b.y = a.y - drop;
        else if (i == 3 || i == 9)
            a.y = b.y = -drop;
        else
            continue;
        (void)line->SetStart(a);
        (void)line->SetEnd(b);
    }
    return 0;
}

// The result already contains S401, so calling this again on the returned expression would add
// S401 a second time. With S401 at 2700, "-300" gives a height of 2400.
int EvalHeightExpression(host::ObjectId entity, std::wstring& expression, double& height)
{
    const double start = host::WtoF(Attribute(entity, L"S401"));
    height = start;
    std::wstring text;
    // A leading digit or minus sign makes the whole text a number, so an attribute ID starting
    // with either is not looked up.
    if (!expression.empty() && ((expression[0] >= L'0' && expression[0] <= L'9') ||
                                expression[0] == L'-')) {
        height = host::WtoF(expression) + start;
    } else {
        long long value = 0;
        // Operators are tried in this order, not by their position in the text, and the first one
        // found splits it once, so an expression holds one operation. With S401 at 2700 and an
        // attribute A of 200, "A+50" gives 250 and a height of 2950. Without an operator the value
        // stays 0 and the height is S401.
        for (const wchar_t op : {L'*', L'+', L'-', L'/'}) {
            const std::size_t at = expression.find(op);
            if (at == std::wstring::npos)
                continue;
            // Both operands are whole numbers, so a division drops the remainder: 7/2 gives 3.
            const long long g = host::WtoI(Attribute(entity, expression.substr(0, at).c_str()));
            const long long n = host::WtoI(expression.substr(at + 1));
            value = op == L'*' ? g * n : op == L'+' ? g + n : op == L'-' ? g - n
                                                                         : (n == 0 ? 0 : g / n);
            break;
        }
        expression = std::to_wstring(value);
        height = static_cast<double>(value) + start;
    }
    text = host::Format(L"%f", height);
    DuctCore_TrimDecimalText(text, false);
    expression = text;
    return 0;
}

// Here 0 means failure, and angle then keeps the value the caller gave it.
int GetLineAngle(host::ObjectId entity, double& angle)
{
    auto line = host::OpenForRead<host::Line>(entity);
    if (!line)
        return 0;
    angle = RootComn_Get2PointAngle(line->End(), line->Start());
    return 1;
}

void GetDuctPortSize(host::ObjectId fitting, int port, bool swap, std::wstring& width,
                     std::wstring& height)
{
    // A port outside 1 to 4 falls back to port 1 and also ignores swap. Port 3 with swap gives H3
    // as the width and W3 as the height.
    const bool known = port >= 1 && port <= 4;
    const int n = known ? port : 1;
    (void)DuctParts_GetDuctParaValue(fitting, width, host::Format(L"W%d:", n));
    (void)DuctParts_GetDuctParaValue(fitting, height, host::Format(L"H%d:", n));
    if (known && swap)
        std::swap(width, height);
}

double GetRoutePortOffset(host::ObjectId fitting, int port, std::wstring& text)
{
    // Cleared first so that text left from an earlier call is not taken for this port's offset.
    // The port is not limited to 1 to 4 here.
    text.clear();
    if (DuctParts_GetDuctParaValue(fitting, text, host::Format(L"Z%d:", port)) != 0 ||
        text.empty())
        return 0;
    return host::WtoF(text);
}

void GetDuctEndSize(host::ObjectId fitting, int side, int port, double length, std::wstring& width,
                    std::wstring& height, std::wstring& lengthText)
{
    // The full length is the default and is replaced below only when the port has an offset. The
    // cast cuts decimals off after the subtraction: 1000.2 less 0.5 is 999.7 and gives "999".
    lengthText = host::Format(L"%d", static_cast<int>(length));
    GetDuctPortSize(fitting, port, side != 1 && side != 2, width, height);
    std::wstring offsetText;
    if (const double offset = GetRoutePortOffset(fitting, port, offsetText); offset != 0)
        lengthText = host::Format(L"%d", static_cast<int>(length - offset));
}

int MakeCopyPreviewEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode)
{
    // Emptied first, so each failure return leaves the caller with no entity.
    out.reset();
    const host::ObjectId source = palette.CopySourceId();
    host::ObjectId block;
    {
        // The source is open only inside this block and is released before its block is copied.
        auto reference = host::OpenForRead<host::BlockReference>(source);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
    }
    if (!host::StartsWithCaseless(PartNameOfId(source), L"KK"))
        return -2;
    // This palette state changes before the copy is tried, so it stays changed when a later step
    // fails.
    if (mode == 0 || mode == 2)
        palette.m_work.fixedScale = false;
    std::array<wchar_t, 260> name{};
    std::wcsncpy(name.data(), L"KK", name.size() - 1);
    // The buffer goes in holding the prefix "KK" and is then used as the name for both the copy
    // and the reference, so this call must come before them.
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return -3;
    host::ObjectId copied;
    if (KxComn_Copy_Block(block, name.data(), &copied, 0) != 0)
        return -4;
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, name.data(), host::Point3d::kOrigin, 0, 1, 1, 1) != 0 ||
        made == nullptr)
        return -5;
    // From here the caller's pointer owns the new reference.
    out.reset(made);
    return 0;
}

// Appends to the three lists without clearing them, and entries at the same index belong together.
// A line that is parallel to the axis and also passes through a connection point is entered twice,
// once per kind, and counts as two. When the result is -1 the lists are unchanged.
int CollectPartSideEdges(host::ObjectId part, std::vector<host::Point3d>& starts,
                         std::vector<host::Point3d>& ends, std::vector<int>& kinds)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    const host::Matrix3d transform = reference->BlockTransform();
    std::vector<host::Point3d> connections;
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    for (const host::ObjectId id : Members(reference->BlockRecordId())) {
        if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            if (host::EqualCaseless(point->Layer(), KXCONECT_LAYER)) {
                host::Point3d p = point->Position();
                p.TransformBy(transform);
                // Connection points are flattened to z 0 while the lines keep their own z, so the
                // distance test below also counts height.
                p.z = 0;
                connections.push_back(p);
            }
        } else if (auto line = host::OpenForRead<host::Line>(id)) {
            if (host::EqualCaseless(line->Layer(), KXHIDE_LAYER) ||
                host::EqualCaseless(line->Layer(), KXCENTERLINE_LAYER))
                continue;
            host::Point3d a = line->Start(), b = line->End();
            a.TransformBy(transform);
            b.TransformBy(transform);
            lines.emplace_back(a, b);
        }
    }
    if (connections.size() != 2)
        return -1;
    const host::Vector3d axis = connections[1] - connections[0];
    int added = 0;
    for (const auto& [a, b] : lines) {
        const host::Vector3d along = b - a;
        if (along.IsParallelTo(axis)) {
            starts.push_back(a), ends.push_back(b), kinds.push_back(0), ++added;
        }
        // Leaving out short lines also keeps the division by the squared length below away from
        // zero.
        if (along.Length() <= 1)
            continue;
        for (const host::Point3d& c : connections) {
            // The distance of c from the segment a-b.
            const double t = std::clamp((c - a).DotProduct(along) / along.LengthSqrd(), 0.0, 1.0);
            // The nearest point on the segment, since t is held between 0 and 1. For a line from
            // (0,-100) to (0,100) and a connection at the origin, t is 20000/40000 = 0.5, the foot
            // is the origin and the line is taken as kind 1.
            const host::Point3d foot = a + along * t;
            if ((c - foot).Length() <= 0.5) {
                starts.push_back(a), ends.push_back(b), kinds.push_back(1), ++added;
                // Stops at the first match, so a line near both connection points is entered once
                // as kind 1.
                break;
            }
        }
    }
    return added;
}

void UpdateRiserHeightSpan(host::ObjectId part)
{
    int kind = -1;
    if (RootComn_GetBlockRootKind(part, kind) != 0 || kind != 3)
        return;
    const host::ObjectId group = RootComn_GetRootGroups2(part, 0);
    host::ObjectIdList connected;
    int count = 0;
    // Without a group the list stays empty and S390 becomes "-".
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, part, connected, &count, 0, 0);
    const double height = host::WtoF(Attribute(part, L"S401"));
    double span = 0;
    int counted = 0;
    // Only the first two connected parts are considered, even when neither has ETAT 2. At height
    // 3000 with neighbours at 3500 and 2800, both with ETAT 2, the span is 500 + 200 = 700.
    for (std::size_t i = 0; i < connected.size() && i < 2; ++i)
        if (KxceComn_GetETAT(connected[i]) == 2) {
            span += std::fabs(host::WtoF(Attribute(connected[i], L"S401")) - height);
            ++counted;
        }
    // Neighbours at the same height give a span of 0, which is also written as "-".
    const std::wstring value =
        counted == 0 || span <= 0 ? std::wstring(L"-") : host::Format(L"%.*g", 15, span);
    // The whole attribute list is read, changed in memory and written back; a failure in either of
    // the first two steps leaves the part as it was.
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(part, L"KX_ATTR", attributes) != hostutil::XDataRead::Found)
        return;
    if (CAttributeData().SetAtAtt(&attributes, L"S390", value) != 0)
        return;
    (void)ApiComn_appendAttributesArray(part, L"KX_ATTR", &attributes, false);
}

int SideOfPointToLineEntity(host::ObjectId line, const host::Point3d& point)
{
    auto entity = host::OpenForRead<host::Line>(line);
    if (!entity)
        return -1;
    return RuleComn_isSide(entity->Start(), entity->End(), point);
}

std::unique_ptr<host::Entity> DrawQuadEdge(int edge, const host::Point3d& p1,
                                           const host::Point3d& p2, host::Point3d p3,
                                           const host::Point3d& p4, const host::Point3d& p5,
                                           int kind)
{
    // This check also keeps edge within the four entries of the table below.
    if ((kind != 1 && kind != 2) || edge < 0 || edge > 3)
        return nullptr;
    if (kind == 1)
        p3 = p1;
    // The corners run p2, p5, p3, p4 around the outline, so walking it takes the edges in the
    // order 0, 2, 3, 1. With kind 2, p1 is not used.
    const std::pair<host::Point3d, host::Point3d> ends[] = {{p2, p5}, {p2, p4}, {p5, p3}, {p4, p3}};
    return std::make_unique<host::Line>(ends[edge].first, ends[edge].second);
}

bool IsSlopedRoutePiece(host::ObjectId entity)
{
    host::ObjectId piece = entity;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        // In a section drawing the type and slope are read from the plan object, so an entity
        // without one counts as not sloped.
        if (DuctCore_GetPlaneId(entity, piece) != 0 || piece.IsNull())
            return false;
    }
    return PipeComn_PgetPartsType(piece) == 1 && host::WtoF(Attribute(piece, L"S402")) != 0;
}

int GetSectionShape(host::ObjectId entity)
{
    std::wstring shape = Attribute(entity, L"S016");
    // S041 is read only when S016 is empty; any other unknown text in S016 gives -1 without trying
    // it.
    if (shape.empty())
        shape = Attribute(entity, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

}  // namespace tarvo::equipment
