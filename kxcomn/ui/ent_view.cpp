// The entity list panes: listing the pick-first entities, showing one, and writing edited values.
#include "kxcomn/ui/ent_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/settings_values.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/att_view.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxcomn {
namespace {

constexpr std::wstring_view kBlock3dPrefix = L"_KX_3D";
constexpr int kButtonHeightPx = 23;

bool IdsHold(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The frame a pane lives in: the nearest ancestor of the frame class.
template <class Frame>
Frame* FrameOf(const host::Window& pane)
{
    // Starts at the parent and climbs until a window object of the wanted class turns up; splitter
    // or other windows in between are passed over. Null when the top is reached.
    for (host::WindowHandle up = pane.Handle().Parent(); !up.IsNull(); up = up.Parent())
        if (auto* frame = dynamic_cast<Frame*>(host::Window::FromHandle(up)))
            return frame;
    return nullptr;
}

// The members of every route group the entity belongs to.
void AddRouteGroupMembers(host::ObjectId entity, host::ObjectIdList& set)
{
    for (const host::ObjectId& group : route::RouteGroupsOf(entity, 0).ids) {
        // A group that cannot be opened is left out and the others still count. Members already in
        // the set are not added twice, which matters because groups can share entities and the set
        // already holds the starting entity.
        auto opened = host::OpenForRead<host::Group>(group);
        if (!opened)
            continue;
        for (const host::ObjectId& member : opened->AllEntityIds())
            if (!IdsHold(set, member))
                set.push_back(member);
    }
}

}  // namespace

bool CreateEntityGrid(CMySuperGrid& grid, host::WindowHandle parent, const std::wstring& title)
{
    // Created with an empty rectangle; the pane gives the grid its size later, when it handles
    // kSize.
    if (!grid.Create(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport,
             .rect = {},
             .parent = parent,
             .id = kEntityListId}))
        return false;
    // The grid makes itself single-selection; the panes write to several rows at once.
    grid.Handle().ModifyStyle(host::style::kListViewSingleSel, 0);
    grid.SetFocusCellColour(0x800000);  // the system highlight colour, 0x00BBGGRR
    grid.SetExtendedStyle(host::style::kListViewExGridLines);
    grid.InsertColumn(0, title, 150);
    return true;
}

// Builds one root row per group and one child row per entry. The child's item data is a plain
// pointer to the entry, which the groups own, so the entries must live as long as the rows may be
// asked for them. Root rows carry no item data, and that is how the other functions tell them from
// entity rows.
void FillEntityRows(CMySuperGrid& grid, const std::vector<std::unique_ptr<EntViewGroup>>& groups)
{
    grid.ClearTree();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto rootInfo = std::make_unique<CItemInfo>();
        rootInfo->SetImage(kPartRowImage);
        rootInfo->SetItemText(groups[g]->name);
        CSuperGridCtrl::CTreeItem* root = grid.AddRoot(std::move(rootInfo));
        for (const auto& entry : groups[g]->entries) {
            auto info = std::make_unique<CItemInfo>();
            info->SetItemText(entry->texts.empty() ? std::wstring() : entry->texts.front());
            info->SetItemData(entry.get());
            grid.AddChild(root, std::move(info), false);
        }
        // The first root is row 0 in the freshly cleared grid; for later ones the row depends on
        // how many rows are showing by then.
        grid.ExpandItem(root, g == 0 ? 0 : grid.RowOfItem(root));
        if (g != 0) {
            grid.CollapseItem(root);
        } else {
            // Row 1 is the first entity of the first group, the only group left open, so the user
            // starts with one entity selected.
            grid.SetItemState(1, host::kListStateSelected | host::kListStateFocused,
                              host::kListStateSelected | host::kListStateFocused);
        }
    }
}

// Null when nothing or several rows are selected, and also for a group row, whose item data is
// null.
const EntViewEntry* SoleSelectedEntry(const CMySuperGrid& grid)
{
    if (grid.SelectedCount() != 1)
        return nullptr;
    const CSuperGridCtrl::CTreeItem* node = grid.NodeOfRow(grid.FirstSelectedRow());
    const CItemInfo* info = node != nullptr ? CSuperGridCtrl::InfoOf(node) : nullptr;
    if (info == nullptr)
        return nullptr;
    return static_cast<const EntViewEntry*>(info->GetItemData());
}

// Finds the entity a 3D block stands for through the block definition's name: what follows the
// prefix is the source's handle as text, so "_KX_3D1A2F" leads to handle 1A2F. Anything that is
// not a block reference or has another name gives no result.
std::optional<host::ObjectId> Block3dSourceOf(host::ObjectId entity)
{
    // The inner scope closes both the reference and the definition before the handle is looked up.
    std::wstring name;
    {
        auto reference = host::OpenForRead<host::BlockReference>(entity);
        if (!reference)
            return std::nullopt;
        auto definition = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!definition)
            return std::nullopt;
        name = definition->Name();
    }
    if (!name.starts_with(kBlock3dPrefix))
        return std::nullopt;
    host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(name.substr(kBlock3dPrefix.size()));
    if (db == nullptr || !handle)
        return std::nullopt;
    const auto id = db->IdFromHandle(*handle);
    // A handle can outlast its entity, so an erased source counts as none.
    if (!id || id->IsNull() || id->IsErased())
        return std::nullopt;
    return *id;
}

EntityListView::~EntityListView() = default;

host::LResult EntityListView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate:
            // The base class goes first, so the pane is set up before its button and grid are made
            // as children of it.
            if (host::View::OnMessage(m) == -1)
                return -1;
            return OnCreate();
        case host::msg::kSize: {
            const host::LResult result = host::View::OnMessage(m);
            // The two sizes are packed as 16-bit halves of lParam and are read as signed values.
            OnSize(static_cast<std::int16_t>(host::LowWord(m.lParam)),
                   static_cast<std::int16_t>(host::HighWord(m.lParam)));
            return result;
        }
        case host::msg::kContextMenu:
            // Answered without the base class, so no context menu handling happens there.
            return 0;
        case host::msg::kCommand:
            if (host::LowWord(m.wParam) == kUpdateButtonId) {
                OnUpdateAttributes();
                return 0;
            }
            break;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header->id == kEntityListId && header->code == host::notify::kListItemChanged) {
                // A row that loses its selection and focus reports a new state of 0 and is
                // ignored. SelectChild does not use the row in the record; it reads the selection
                // as it is now.
                if (host::PointerFromParam<const host::ListViewNotify>(m.lParam)->newState != 0)
                    SelectChild();
                return 0;
            }
            break;
        }
        default:
            break;
    }
    return host::View::OnMessage(m);
}

// Returning -1 from kCreate makes the creation of the pane's window fail.
int EntityListView::OnCreate()
{
    if (!m_button.Create({.className = L"Button",
                          .text = LoadText(res::kUpdateButton),
                          .style = host::style::kChild | host::style::kVisible,
                          .rect = {0, 0, 60, kButtonHeightPx},
                          .parent = Handle(),
                          .id = kUpdateButtonId}))
        return -1;
    if (!CreateEntityGrid(m_list, Handle(), LoadText(res::kScaleColumn)))
        return -1;
    return 0;
}

void EntityListView::OnSize(int widthPx, int heightPx)
{
    // A size message can come before OnCreate has made the grid.
    if (m_list.Handle().IsNull())
        return;
    m_button.Handle().Place({0, 0, widthPx, kButtonHeightPx});
    // The grid fills the space below the button. Its bottom never rises above its top: at a pane
    // height of 10 both are 23 and the grid is empty.
    m_list.Handle().Place({0, kButtonHeightPx, widthPx, std::max(kButtonHeightPx, heightPx)});
}

// Reads the entity's attribute record, files it under its part and narrows the ids common to all
// listed entities. False, with nothing changed, when the entity has no record.
bool EntityListView::ListEntity(host::ObjectId entity, bool first)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(entity, kAttributeApp, record) != hostutil::XDataRead::Found ||
        record.empty())
        return false;
    // The first string holds fields parted by "|": for "X|BOLT|2.0" the part is BOLT and the scale
    // 2.0. A missing or empty scale becomes 1.0, a missing part an empty name.
    const host::StringList header = host::Split(record[0], L"|");
    const std::wstring part = header.size() > 1 ? header[1] : std::wstring();
    std::wstring scale = header.size() > 2 ? header[2] : std::wstring();
    if (scale.empty())
        scale = L"1.0";
    // Case is ignored, so "Bolt" and "BOLT" share a group, which shows the spelling met first.
    auto group = std::find_if(m_groups.begin(), m_groups.end(),
                              [&](const auto& g) { return host::EqualCaseless(g->name, part); });
    if (group == m_groups.end()) {
        m_groups.push_back(std::make_unique<EntViewGroup>());
        m_groups.back()->name = part;
        group = std::prev(m_groups.end());
    }
    (*group)->entries.push_back(std::make_unique<EntViewEntry>(EntViewEntry{{scale}, entity}));

    host::StringList ids;
    // Each further string starts with its id, up to the first "|". Without one, find gives npos
    // and substr takes the whole string.
    for (std::size_t e = 1; e < record.size(); ++e)
        ids.push_back(record[e].substr(0, record[e].find(L'|')));
    // The first entity supplies the starting set and each later one removes what it lacks: A, B, C
    // followed by A, C, D leaves A, C.
    if (first) {
        m_commonIds = ids;
    } else {
        // Counts down so that an erase does not shift ids still to be checked.
        for (std::size_t i = m_commonIds.size(); i-- > 0;) {
            const bool present = std::any_of(ids.begin(), ids.end(), [&](const std::wstring& id) {
                return host::EqualCaseless(id, m_commonIds[i]);
            });
            if (!present)
                m_commonIds.erase(m_commonIds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return true;
}

// Rebuilds the pane from the current pick-first selection. Without a document or a selection it
// returns early and the old rows stay.
void EntityListView::SSGet()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::ObjectIdList selection = doc->PickFirst();
    if (selection.empty())
        return;
    const bool substitute = SubstitutesBlocks3d();
    m_groups.clear();
    m_commonIds.clear();
    host::ObjectIdList listed;
    for (host::ObjectId member : selection) {
        // A 3D block is listed as its source entity. If the source is selected too, the block
        // keeps its own entry, unless the source was listed before it, in which case the block is
        // dropped. Two blocks with one unselected source give a single entry.
        if (substitute) {
            if (const auto source = Block3dSourceOf(member)) {
                if (!IdsHold(selection, *source))
                    member = *source;
                if (IdsHold(listed, *source))
                    continue;
            }
        }
        // The list stays empty until some entity has a record, so the common ids start from the
        // first entity really listed, not from the first one selected.
        if (ListEntity(member, listed.empty()))
            listed.push_back(member);
    }
    // Runs after the selection was read into a local list, since it empties the document's own.
    SSDel();
    AddListView();
}

void EntityListView::AddListView()
{
    // Forgetting the last entity makes SSAdd show it again even if it is the first one in the new
    // list.
    m_lastShown = host::ObjectId{};
    FillEntityRows(m_list, m_groups);
    SelectChild();
}

void EntityListView::SelectChild()
{
    if (const EntViewEntry* entry = SoleSelectedEntry(m_list))
        SSAdd(entry->id);
}

// Shows the entity in the right pane and makes it the document's selection, with its route group
// members where it has a route attribute.
void EntityListView::SSAdd(host::ObjectId entity)
{
    // One click can raise several item-changed notifications; those after the first end here. The
    // id is stored before any work, so a nested call for the same entity ends here too.
    if (entity == m_lastShown)
        return;
    m_lastShown = entity;
    if (AttributeListView* pane = RightPane()) {
        // A record item too short to show must not escape the list's notification.
        FillLoggingErrors(L"attribute window", [&] { ShowInRightPane(*pane, entity); });
    }
    SSDel();
    host::ObjectIdList set{entity};
    CAttributeData data;
    // Either attribute being filled in is enough to bring in the group members; otherwise the
    // entity is selected alone.
    if (!data.GetValueAttID(entity, L"KKND").empty() ||
        !data.GetValueAttID(entity, L"NKNO").empty())
        AddRouteGroupMembers(entity, set);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst(set);
}

// Clears the document's pick-first selection; the entities themselves are not touched. The main
// window gets the focus first.
void EntityListView::SSDel()
{
    (void)host::MainWindow().TakeFocus();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

// Turns the selected rows into entities: an entity row stands for itself, a group row for all of
// its children. With a group of A and B selected together with A's own row, the result is A, B,
// without a second A.
host::ObjectIdList EntityListView::SelectedTargets() const
{
    host::ObjectIdList targets;
    for (int row = m_list.GetNextItem(-1, host::kListNextSelected); row >= 0;
         row = m_list.GetNextItem(row, host::kListNextSelected)) {
        const CSuperGridCtrl::CTreeItem* node = m_list.NodeOfRow(row);
        if (node == nullptr)
            continue;
        std::vector<const CSuperGridCtrl::CTreeItem*> nodes;
        if (CSuperGridCtrl::InfoOf(node) != nullptr &&
            CSuperGridCtrl::InfoOf(node)->GetItemData() != nullptr) {
            nodes.push_back(node);
        } else {
            for (const auto& child : CSuperGridCtrl::ChildrenOf(node))
                nodes.push_back(child.get());
        }
        for (const CSuperGridCtrl::CTreeItem* entityNode : nodes) {
            const CItemInfo* info = CSuperGridCtrl::InfoOf(entityNode);
            if (info == nullptr || info->GetItemData() == nullptr)
                continue;
            const host::ObjectId id = static_cast<const EntViewEntry*>(info->GetItemData())->id;
            if (!IdsHold(targets, id))
                targets.push_back(id);
        }
    }
    return targets;
}

// Collects names and values from the right pane, turns them into one set of changes and applies
// that set to each selected entity's own record.
void EntityListView::OnUpdateAttributes()
{
    AttributeListView* pane = RightPane();
    if (pane == nullptr)
        return;
    host::StringList names, values;
    if (WritesSelectedItemOnly()) {
        // Nonzero means that no item could be taken from the pane; the user is told and nothing is
        // written.
        if (pane->GetAttSel(names, values) != 0) {
            host::ShowMessageBox(Handle(), LoadText(res::kSelectItemFirst), L"",
                                 host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
            return;
        }
    } else {
        pane->GetAttAll(names, values);
    }
    auto parameters = ReadParameterTableForWrite();
    if (!parameters)
        return;
    const AttributeChanges changes = BuildAttributeChanges(names, values, *parameters);
    // The changes are used after the table's rows are freed, so they must not refer to them.
    FreeRows(*parameters);
    const host::ObjectIdList targets = SelectedTargets();
    // Held until the function returns, so it covers every write in the loop.
    CurrentDocumentWriteLock lock;
    for (const host::ObjectId& target : targets) {
        // An entity that cannot be written because of its layer, or that has no record, is skipped
        // and the rest are still updated.
        if (layerLockState(target) != 0)
            continue;
        host::StringList record;
        if (hostutil::ReadXDataStrings(target, kAttributeApp, record) != hostutil::XDataRead::Found)
            continue;
        ApplyAttributeChanges(record, changes);
        (void)hostutil::WriteXDataStrings(target, kAttributeApp, record);
    }
}

int EntityListView::layerLockState(host::ObjectId entity) const
{
    return LayerLockStateOf(entity, Handle());
}

std::wstring EntityListView::GetAttDetails(const std::wstring& item, int n)
{
    return AttributeDetail(item, n);
}

bool EntityListView::IsUpdateEnable(const std::wstring& item)
{
    return IsWritableItem(item);
}

bool EntityListView::GetAttIDCode(std::wstring& code, const StringListArray& parameters,
                                  const std::wstring& id, const std::wstring& shownText)
{
    return FindAttributeCode(code, parameters, id, shownText);
}

}  // namespace kxcomn

CEntView::CEntView() = default;
CEntView::~CEntView() = default;

// Null when the pane does not sit inside this frame class; SSAdd then only selects the entity and
// the update button does nothing.
kxcomn::AttributeListView* CEntView::RightPane() const
{
    auto* frame = kxcomn::FrameOf<CAttFrameWnd>(*this);
    return frame != nullptr ? frame->GetRightPane() : nullptr;
}

void CEntView::ShowInRightPane(kxcomn::AttributeListView& pane, host::ObjectId entity)
{
    // The cast relies on pane being the one RightPane returned, which is how SSAdd calls this. The
    // common ids let the right pane take account of all listed entities.
    static_cast<CAttView&>(pane).AddListView(entity, &CommonIds());
}

CEntView_KX::CEntView_KX() = default;
CEntView_KX::~CEntView_KX() = default;

// Any text in the setting switches the substitution on, even "0"; a missing or empty setting
// leaves it off.
bool CEntView_KX::SubstitutesBlocks3d() const
{
    return !kxcomn::ReadMainSetting(kxcomn::LoadText(kxcomn::res::kOptionSection), L"3DOBJCOMSTART")
                .value_or(std::wstring())
                .empty();
}

// Searches for the other frame class, whose right pane ShowInRightPane below casts to CAttView_KX;
// the two have to be changed together.
kxcomn::AttributeListView* CEntView_KX::RightPane() const
{
    auto* frame = kxcomn::FrameOf<CAttFrameWnd_KX>(*this);
    return frame != nullptr ? frame->GetRightPane() : nullptr;
}

void CEntView_KX::ShowInRightPane(kxcomn::AttributeListView& pane, host::ObjectId entity)
{
    static_cast<CAttView_KX&>(pane).AddListView(entity, &CommonIds());
}
