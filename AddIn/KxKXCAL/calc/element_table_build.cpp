// Building the element table from the drawn route: the start piece and its first children, the
// depth-first walk over linked pieces (height window, classes, loops), records of new and split
// pieces, the colour memory and the move of entities into a block.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <optional>

namespace {

constexpr wchar_t kRouteSymbolPrefix[] = L"RBS-";
constexpr int kDuctRoute = 2;

// The part's height (S401) as the link test uses it: none for a route symbol, a sloped part or
// an empty attribute.
std::optional<double> LinkHeight(host::ObjectId id, const std::wstring& name)
{
    const std::wstring height = kxcal::PartAttribute(id, L"S401");
    if (height.empty() || name.starts_with(kRouteSymbolPrefix) || kxcal::IsSloped(id))
        return std::nullopt;
    return host::WtoF(height.c_str());
}

// Size S of a piece: S122, or S120 when S122 is empty.
double LinkSize(host::ObjectId id)
{
    std::wstring size = kxcal::PartAttribute(id, L"S122");
    if (size.empty())
        size = kxcal::PartAttribute(id, L"S120");
    return host::WtoF(size.c_str());
}

void Say(const wchar_t* text)
{
    host::Print(text);
}

}  // namespace

bool cKXCAL_ComFunc::AddStartElements(host::ObjectId picked, const host::Point3d& point,
                                      host::ObjectId& start, host::ObjectIdList& list)
{
    list.clear();
    start = picked;
    host::ObjectId away;
    if (HasPipeKind(picked) && FindLinkAwayFromPoint(picked, point, away))
        start = away;
    if (!AddElement(start, {}))
        return false;
    host::ObjectIdList towards;
    if (!GetLinksTowardsPoint(point, start, towards))
        return false;
    for (const host::ObjectId child : towards) {
        if (!AddElement(child, start))
            return false;
        list.push_back(child);
    }
    return true;
}

bool cKXCAL_ComFunc::FollowPiece(host::ObjectId piece, host::ObjectId from)
{
    if (piece.IsNull())
        return false;
    const int routeKind = kxcal::CalMain_GetRootKind(piece);
    if (routeKind == 0)
        return true;  // equipment or a part ends the branch
    const std::wstring name = kxcal::PartName(piece);
    const std::optional<double> height = LinkHeight(piece, name);
    const double size = LinkSize(piece);

    host::ObjectIdList links;
    if (kxcal::CalMain_GetLinkRoot(0, piece, links) == 0) {
        Say(L"\n接続経路の取得に失敗しました");
        return false;
    }
    if (m_kind == kxcal::kDuctCalculatorKind) {
        host::ObjectIdList members;
        if (kxcal::CalMain_GetLinkRootEX(piece, members) != 0)
            links.insert(links.end(), members.begin(), members.end());
        const bool onlyFrom =
            std::all_of(links.begin(), links.end(), [&](host::ObjectId id) { return id == from; });
        if (onlyFrom) {
            host::ObjectIdList mates;
            (void)FindGroupMatesLinkedTo(piece, links, mates);
            links.insert(links.end(), mates.begin(), mates.end());
        }
    }
    const bool touchesSymbol = std::any_of(links.begin(), links.end(), [](host::ObjectId id) {
        return kxcal::PartName(id).starts_with(kRouteSymbolPrefix);
    });
    const int pieceClass = ClassifyByLinkKind(piece);
    std::vector<int> classes;
    classes.reserve(links.size());
    for (const host::ObjectId id : links)
        // A duct route's member list holds the piece itself, which would otherwise count as
        // not yet in the table and be entered again without end.
        classes.push_back(id.IsNull() || id == from || id == piece ? -1 : ClassifyByLinkKind(id));

    for (std::size_t i = 0; i < links.size(); ++i) {
        const host::ObjectId linked = links[i];
        const int linkedClass = classes[i];
        if (linkedClass < 0)
            continue;  // the way back, the piece itself, or nothing
        if (linkedClass != 0 && height) {
            const std::optional<double> linkedHeight = LinkHeight(linked, kxcal::PartName(linked));
            // A route at another level crosses here without joining the tree.
            if (linkedHeight && (*linkedHeight < *height - size || *linkedHeight > *height + size))
                continue;
        }
        if (linkedClass == pieceClass && routeKind != kDuctRoute)
            continue;
        if (linkedClass == 0) {
            bool continuesInPipe = false;
            for (std::size_t j = 0; j < links.size(); ++j)
                continuesInPipe |= j != i && links[j] != linked && classes[j] == 1;
            if (continuesInPipe)
                continue;
        }
        const int state = ClassifyLinkedElement(linked, piece);
        if (state == 0) {
            if (!AddElement(linked, piece)) {
                Say(L"\n経路情報のﾒﾓﾘ追加に失敗しました");
                return false;
            }
            if (!FollowPiece(linked, piece))
                return false;
            continue;
        }
        // Already in the table: the link closes a loop.
        if (linkedClass == 0) {
            if (m_kind == kxcal::kDuctCalculatorKind)
                (void)AddChildId(piece, linked);
            continue;
        }
        if (state == 3) {
            (void)AddChildId(piece, linked);
            return true;
        }
        if (touchesSymbol)
            return true;
        if (RemoveChain(piece))
            return true;
    }
    return true;
}

bool cKXCAL_ComFunc::AddElement(host::ObjectId piece, host::ObjectId parent)
{
    const int routeKind = kxcal::CalMain_GetRootKind(piece);
    if (routeKind < 0 || piece.IsNull())
        return false;  // no KX_LINK record
    CalElement element;
    ResetElement(element);
    element.id = piece;
    element.routeKind = routeKind;
    element.parent = parent;
    element.branchPoint = IsBranchPiece(piece) ? 1 : 0;
    m_elements.push_back(std::move(element));
    m_index.try_emplace(piece, static_cast<int>(m_elements.size()) - 1);
    return AddChildId(parent, piece);
}

bool cKXCAL_ComFunc::AddChildId(host::ObjectId parent, host::ObjectId child)
{
    if (parent.IsNull())
        return true;
    CalElement* element = ElementOf(parent);
    if (element == nullptr)
        return false;
    element->children.push_back(child);
    return true;
}

bool cKXCAL_ComFunc::AddSplitElement(host::ObjectId split, host::ObjectId newPiece,
                                     host::ObjectId other, const host::ObjectIdList& ids,
                                     double airVolume, double width, double height,
                                     const SplitValues& values, int mode)
{
    CalElement element;
    ResetElement(element);
    if (const CalElement* from = ElementOf(split))
        element = *from;
    const int routeKind = kxcal::CalMain_GetRootKind(newPiece);
    if (routeKind < 0)
        return false;
    element.id = newPiece;
    element.routeKind = routeKind;
    element.branchPoint = IsBranchPiece(newPiece) ? 1 : 0;
    element.processed = values.processed;
    element.airVolume = airVolume;
    element.width = width;
    element.height = height;
    element.velocity = values.velocity;
    element.unitLoss = values.unitLoss;
    element.pressureLoss = values.pressureLoss;
    if (mode == 1) {
        element.parent = other;
    } else if (mode == 2) {
        element.children = {other};
        for (const host::ObjectId id : ids)
            if (!id.IsNull())
                element.children.push_back(id);
    }
    for (const host::ObjectId id : ids)
        (void)SetParentOf(id, newPiece);
    m_elements.push_back(std::move(element));
    m_index.try_emplace(newPiece, static_cast<int>(m_elements.size()) - 1);
    return true;
}

bool cKXCAL_ComFunc::RememberColour(host::ObjectId id, const host::Color& colour)
{
    const bool known = std::any_of(m_colours.begin(), m_colours.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    if (!known)
        m_colours.emplace_back(id, colour);
    return true;
}

bool cKXCAL_ComFunc::MoveEntitiesToBlock(host::ObjectId block, const host::ObjectIdList& ids,
                                         std::wstring_view layer)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        if (host::Cast<host::Entity>(copy.get()) != nullptr) {
            std::unique_ptr<host::Entity> moved(static_cast<host::Entity*>(copy.release()));
            (void)moved->SetLayer(layer);
            if (auto record = host::OpenForWrite<host::BlockRecord>(block))
                (void)record->AppendEntity(std::move(moved));
        }
        (void)entity->Erase();
    }
    return true;
}
