/*
 * Builds selection sets from mode letters, queued input or given geometry, and keeps them in one
 * process-wide registry under numbered names. A selection runs through a Builder: it registers an
 * empty set, Apply filters each batch of items and merges it in, and Finish either hands the name
 * to the caller or frees the set. Selection filters are called along the way and may change items
 * or ask for a cancel, which is why the cancel request is checked after they run. The functions on
 * finished sets look the name up in the registry again on each call, and SelectionSet owns a name
 * and frees it.
 */
#include "host/editor/selection.h"

#include "host/base/format.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/xdata_holders.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/detail/prompts_input.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/keywords.h"
#include "host/editor/prompt_parse.h"
#include "host/editor/selection_filter.h"
#include "host/editor/selection_geometry.h"
#include "host/editor/selection_match.h"
#include "host/editor/selection_pick.h"
#include "host/editor/spatial_index.h"
#include "host/ui/clock.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace host {

namespace {

using detail::PromptInput;
using Kind = PromptInput::Kind;

// Written to ERRNO when a selection from the queue is ended while its set is still empty.
constexpr int kSelectionErrnoNullInput = 52;

struct SelectionRegistry {
    // Keyed by slot. A std::map keeps references to one set valid while other sets are added or
    // freed, which Builder::Apply relies on.
    std::map<std::uint64_t, std::vector<SelectionItem>> sets;
    // The entities of a set that SelectionAdd alone has reached since it was last reached any
    // other way (which may change it): adding thousands one by one costs no pass over the set each.
    std::unordered_map<std::uint64_t, std::unordered_set<ObjectId>> added;
    // Starts at 1 because slot 0 means "no set". Slots only count up, so a freed name does not
    // come to mean a newer set.
    std::uint64_t nextSlot = 1;
    // The entities of the last selection that Finish let succeed. They are copied ids, so they
    // outlast the set they came from.
    ObjectIdList previous;
    // When set, SelectionGet calls it instead of the built-in selection.
    SelectionFunction replacement;
    int promptsRunning = 0;  // selection prompts reading the queue, nested ones counted
    bool windowDragging = false;
};

SelectionRegistry& Sets()
{
    static SelectionRegistry registry;
    return registry;
}

// Looks a set up for reading or changing; null for an unknown name. The caller gets the items
// themselves and may alter them, so the set's entry in added is dropped here. SelectionAdd does
// its own look-up to keep that entry.
std::vector<SelectionItem>* Find(SelectionSetName set)
{
    Sets().added.erase(set.slot);
    auto it = Sets().sets.find(set.slot);
    return it == Sets().sets.end() ? nullptr : &it->second;
}

SelectionSetName NewSet()
{
    SelectionSetName name{Sets().nextSlot++};
    // Indexing the map is what creates the empty set.
    Sets().sets[name.slot];
    return name;
}

// The parsed mode text.
struct Mode {
    wchar_t letter = 0;  // 0: interactive
    bool single = false;
    bool aperture = false;
    bool prompts = false;
    // The flags the selection filters are given. ":S" gives kInteractive and kSingle, "X" gives 0;
    // the ":$" option has no flag.
    unsigned Flags() const
    {
        return (letter == 0 ? selection_flags::kInteractive : 0u) |
               (single ? selection_flags::kSingle : 0u) |
               (aperture ? selection_flags::kAperture : 0u);
    }
};

// Reads an optional "_", at most one mode letter, then any number of ":" options, in either case.
// "_x" gives letter X; ":s:e" gives letter 0 with single and aperture set; empty text is plain
// interactive. "CP" is refused, because the "P" left after the letter is not an option.
std::optional<Mode> ParseMode(std::wstring_view text)
{
    std::wstring rest = ToUpperAscii(Trim(text));
    if (!rest.empty() && rest.front() == L'_')
        rest.erase(0, 1);
    Mode mode;
    if (!rest.empty() && rest.front() != L':') {
        if (std::wstring(L"XAWCFLPIB").find(rest.front()) == std::wstring::npos)
            return std::nullopt;
        mode.letter = rest.front();
        rest.erase(0, 1);
    }
    while (!rest.empty()) {
        // Also refuses a ":" with nothing after it, so rest[1] below exists.
        if (rest.size() < 2 || rest[0] != L':')
            return std::nullopt;
        switch (rest[1]) {
            case L'S':
                mode.single = true;
                break;
            case L'E':
                mode.aperture = true;
                break;
            case L'$':
                mode.prompts = true;
                break;
            default:
                return std::nullopt;
        }
        rest.erase(0, 2);
    }
    return mode;
}

// A null id or a space that does not open gives an empty list, not an error.
ObjectIdList EntitiesIn(ObjectId space)
{
    Database* db = space.GetDatabase();
    if (db == nullptr)
        return {};
    auto record = db->OpenForRead<BlockRecord>(space);
    return record ? record->EntityIds() : ObjectIdList{};
}

ObjectIdList AllEntities(const Database& db)
{
    // Model space comes first, so its entities come first in an "ALL" selection.
    ObjectIdList ids = EntitiesIn(db.ModelSpaceId());
    const ObjectIdList paper = EntitiesIn(db.PaperSpaceId());
    ids.insert(ids.end(), paper.begin(), paper.end());
    return ids;
}

// Gives all the ids the same method and points, with marker 0.
std::vector<SelectionItem> Items(const ObjectIdList& ids, int method,
                                 const std::vector<Point3d>& points = {})
{
    std::vector<SelectionItem> items;
    for (ObjectId id : ids)
        items.push_back({id, method, 0, points});
    return items;
}

// Added to a window or crossing box when the grid is asked, so that a box edge lying on an
// entity's own box edge is not lost to rounding.
constexpr double kAreaSlack = 1e-6;

// Entities of the current space an area takes.
std::vector<SelectionItem> AreaItems(const Database& db, AreaKind kind,
                                     const std::vector<Point3d>& points)
{
    ObjectIdList ids;
    // A window or crossing takes only entities whose box meets it: the space's grid hands over
    // those (and the ones without a box), in drawing order, instead of every entity of the space.
    ObjectIdList candidates;
    // The grid serves only windows and crossings, which have two corners to make a box of. A
    // fence, or a space without an index, goes through the whole space.
    SpatialIndex* index = kind != AreaKind::Fence && points.size() >= 2
                              ? SpatialIndexOf(db.CurrentSpaceId())
                              : nullptr;
    if (index != nullptr) {
        Extents2d box;
        box.AddPoint({points[0].x, points[0].y});
        box.AddPoint({points[1].x, points[1].y});
        candidates = index->Query(box, kAreaSlack);
    } else {
        candidates = EntitiesIn(db.CurrentSpaceId());
    }
    // The candidates are only a first cut; the geometric test below decides.
    for (ObjectId id : candidates) {
        auto entity = db.OpenForRead<Entity>(id);
        // An id that does not open as an entity is passed over.
        if (!entity)
            continue;
        bool taken = false;
        if (kind == AreaKind::Fence)
            taken = TouchesFence(*entity, points);
        else if (points.size() >= 2)
            taken = kind == AreaKind::Window ? IsInsideWindow(*entity, points[0], points[1])
                                             : TouchesCrossing(*entity, points[0], points[1]);
        if (taken)
            ids.push_back(id);
    }
    const int method = kind == AreaKind::Window     ? pick_method::kWindow
                       : kind == AreaKind::Crossing ? pick_method::kCrossing
                                                    : pick_method::kFence;
    return Items(ids, method, points);
}

// Picks at a point: the first hit EntitiesAt reports, or all of them when everything is set. Each
// item keeps the point and the hit's marker.
std::vector<SelectionItem> PointItems(const Database& db, const Point3d& at, double aperture,
                                      bool everything)
{
    std::vector<SelectionItem> items;
    for (const EntityHit& hit : EntitiesAt(db.CurrentSpaceId(), at, aperture)) {
        items.push_back({hit.entity, pick_method::kPick, hit.hit.marker, {at}});
        if (!everything)
            break;
    }
    return items;
}

// One selection being built into its set.
class Builder {
public:
    // Registers the new set at once, so each Builder must end in Finish, which frees the set or
    // hands it over. The database and the filter are not copied and must outlive the Builder.
    Builder(const Database& db, std::wstring mode, unsigned flags, const CodedList* filter)
        : m_db(db), m_mode(std::move(mode)), m_flags(flags), m_filter(filter), m_name(NewSet())
    {
    }

    SelectionSetName Name() const { return m_name; }

    // The ids the filter lets through, in order: a whole drawing is narrowed before its items
    // are made.
    ObjectIdList Passing(const ObjectIdList& ids) const
    {
        // Without a filter the ids go through unopened.
        if (m_filter == nullptr)
            return ids;
        // Ids that pass here must be given to Apply with filtered set, or each entity would be
        // opened and tested a second time.
        ObjectIdList passing;
        // A filter on extended data opens only the entities indexed as holding it.
        if (const auto apps = RequiredXDataPattern(*m_filter)) {
            // The holders only narrow the ids; Passes still tests the whole filter on those that
            // remain.
            const std::unordered_set<ObjectId> holders = XDataHolders(m_db, *apps);
            for (ObjectId id : ids)
                if (holders.count(id) != 0 && Passes(id))
                    passing.push_back(id);
            return passing;
        }
        for (ObjectId id : ids)
            if (Passes(id))
                passing.push_back(id);
        return passing;
    }
    std::size_t Count() const { return Find(m_name)->size(); }

    // Filters the batch (unless it came through Passing) and adds (or removes) it; how many
    // items it changed.
    int Apply(std::vector<SelectionItem> batch, const std::vector<Point3d>& points, bool removing,
              bool filtered = false)
    {
        // The reference stays good if a filter called below makes sets of its own, since map
        // entries do not move.
        std::vector<SelectionItem>& set = *Find(m_name);
        if (!filtered)
            std::erase_if(batch, [&](const SelectionItem& item) { return !Passes(item.entity); });
        const unsigned flags = m_flags | (removing ? selection_flags::kRemoving : 0u);
        // The filters hear of a batch before it is merged, and an empty batch is not announced.
        // The id list is a snapshot made before the first filter runs.
        if (!batch.empty()) {
            ObjectIdList added;
            for (const SelectionItem& item : batch)
                added.push_back(item.entity);
            SelectionService service(batch, m_mode, points);
            for (SelectionFilter* f : CurrentSelectionFilters())
                f->OnItemsAdded(flags, service, m_name, added);
        }
        // One look-up per item in a hash of the set's entities: "ALL" of a drawing of a million
        // entities is added in one pass, not one pass of the set per entity.
        std::unordered_set<ObjectId> inSet;
        inSet.reserve(set.size() + (removing ? 0 : batch.size()));
        // Built after the filters have run, so it reflects the set as they left it.
        for (const SelectionItem& s : set)
            inSet.insert(s.entity);
        int changed = 0;
        if (removing) {
            std::unordered_set<ObjectId> leaving;
            // An entity counts once however often the batch names it: removing A, A, B from a set
            // of A and C returns 1.
            for (const SelectionItem& item : batch)
                if (inSet.count(item.entity) != 0 && leaving.insert(item.entity).second)
                    ++changed;
            std::erase_if(set, [&](const SelectionItem& s) { return leaving.count(s.entity) != 0; });
            return changed;
        }
        for (SelectionItem& item : batch) {
            // Drops both what the set already holds and repeats within the batch; the first item
            // wins. Adding A, B, B to a set of A returns 1 and leaves A, B.
            if (inSet.insert(item.entity).second) {
                set.push_back(std::move(item));
                ++changed;
            }
        }
        return changed;
    }

    // Tells the filters, frees the set unless the selection succeeded.
    Status Finish(Status status, SelectionSetName& out)
    {
        // An empty result counts as a failure. This is settled before the filters are told, so
        // they receive the status Error and not Normal.
        if (status == Status::Normal && Count() == 0)
            status = Status::Error;
        // The filters read and change the set's own items.
        std::vector<SelectionItem> none;
        // Looked up again, with an empty list to stand in, because a filter may have freed the set
        // by its name.
        std::vector<SelectionItem>* items = Find(m_name);
        SelectionService service(items != nullptr ? *items : none, m_mode, {});
        for (SelectionFilter* f : CurrentSelectionFilters())
            f->OnSelectionEnd(status, m_flags, service, m_name);
        if (status == Status::Normal && IsCommandCancelRequested())
            status = Status::Cancel;  // Esc sent by a filter told of the end
        // On failure the set is freed, out is left alone, and the entities for "Previous" stay
        // those of the last success.
        if (status != Status::Normal) {
            (void)SelectionFree(m_name);
            return status;
        }
        Sets().previous.clear();
        for (const SelectionItem& item : *Find(m_name))
            Sets().previous.push_back(item.entity);
        out = m_name;
        return status;
    }

private:
    // Whether an entity goes into the selection. Its class is held against the filter first, which
    // needs no open and rules out many entities cheaply. An id that does not open as an entity is
    // refused even without a filter.
    bool Passes(ObjectId id) const
    {
        if (m_filter != nullptr) {
            const ClassInfo* type = id.ObjectClass();
            if (type != nullptr && !TypeMayMatch(type->DxfName(), *m_filter))
                return false;
        }
        auto entity = m_db.OpenForRead<Entity>(id);
        return entity && (m_filter == nullptr || Matches(*entity, *m_filter));
    }

    const Database& m_db;
    std::wstring m_mode;
    unsigned m_flags;
    const CodedList* m_filter;
    SelectionSetName m_name;
};

ObjectIdList LastEntity(const Database& db)
{
    // The last in the current space's own order; a space without entities gives an empty list.
    ObjectIdList ids = EntitiesIn(db.CurrentSpaceId());
    return ids.empty() ? ids : ObjectIdList{ids.back()};
}

ObjectIdList PickFirstSet()
{
    Document* doc = DocumentManager::Get().Current();
    // Without a current document there is no pick-first set, and the selection comes out empty.
    return doc != nullptr ? doc->PickFirst() : ObjectIdList{};
}

// The modes that need no input from the queue.
Status SelectWithoutInput(const Database& db, const Mode& mode, const Point3d* p1,
                          const Point3d* p2, Builder& builder)
{
    // The points actually given; the area modes below need both.
    std::vector<Point3d> corners;
    if (p1 != nullptr)
        corners.push_back(*p1);
    if (p2 != nullptr)
        corners.push_back(*p2);
    switch (mode.letter) {
        case L'X':
        case L'A':
            // X and A do the same: the whole drawing is narrowed by Passing first, and the last
            // argument tells Apply not to filter again.
            builder.Apply(Items(builder.Passing(AllEntities(db)), pick_method::kNonSpecific), {},
                          false, true);
            break;
        case L'L':
            builder.Apply(Items(LastEntity(db), pick_method::kNonSpecific), {}, false);
            break;
        case L'P':
            // Entities remembered from the earlier selection may have been erased since; Apply
            // drops those that no longer open.
            builder.Apply(Items(Sets().previous, pick_method::kNonSpecific), {}, false);
            break;
        case L'I':
            builder.Apply(Items(PickFirstSet(), pick_method::kNonSpecific), {}, false);
            break;
        case L'W':
        case L'C':
        case L'F':
        case L'B': {
            if (corners.size() != 2)
                return Status::Error;
            // For B the direction of the two corners decides: from x 0 to x 5 is a window, from x
            // 5 to x 0 a crossing. Equal x counts as a window.
            AreaKind kind = mode.letter == L'W'            ? AreaKind::Window
                            : mode.letter == L'C'          ? AreaKind::Crossing
                            : mode.letter == L'F'          ? AreaKind::Fence
                            : corners[1].x >= corners[0].x ? AreaKind::Window
                                                           : AreaKind::Crossing;
            builder.Apply(AreaItems(db, kind, corners), corners, false);
            break;
        }
        default: {  // ":E" at p1
            // Reached with no letter, and then only when BuiltinSelectionGet has seen both ":E"
            // and a point, so p1 is not null. All the hits in the aperture are taken, not just the
            // first.
            builder.Apply(PointItems(db, *p1, detail::DefaultAperture(), true), corners, false);
            break;
        }
    }
    return Status::Normal;
}

// What a crossing polygon touches, or a window polygon holds; the polygon's box narrows the
// candidates through the space's grid.
std::vector<SelectionItem> PolygonItems(const Database& db, bool crossing,
                                        const std::vector<Point3d>& points)
{
    ObjectIdList candidates;
    // Without an index for the space, all its entities are tested.
    if (SpatialIndex* index = SpatialIndexOf(db.CurrentSpaceId())) {
        Extents2d box;
        for (const Point3d& p : points)
            box.AddPoint({p.x, p.y});
        candidates = index->Query(box, kAreaSlack);
    } else {
        candidates = EntitiesIn(db.CurrentSpaceId());
    }
    ObjectIdList ids;
    for (ObjectId id : candidates) {
        auto entity = db.OpenForRead<Entity>(id);
        // The box may hold entities outside the polygon, so each candidate still gets the exact
        // test.
        if (entity && (crossing ? TouchesPolygon(*entity, points) : IsInsidePolygon(*entity, points)))
            ids.push_back(id);
    }
    return Items(ids, crossing ? pick_method::kCrossing : pick_method::kWindow, points);
}

// The polygon's points typed or picked after CP or WP, up to Enter; none on Esc.
std::optional<std::vector<Point3d>> PolygonFromQueue()
{
    std::vector<Point3d> points;
    for (;;) {
        const std::wstring prompt = points.empty() ? L"First polygon point: " : L"Next polygon point: ";
        auto in = detail::PeekPromptInput();
        // Esc is the user's answer and is taken. An event meant for something else stays in the
        // queue for its own reader.
        if (!in || in->kind == Kind::Foreign || in->kind == Kind::Escape) {
            if (in && in->kind == Kind::Escape)
                detail::TakePromptInput();
            detail::EchoAnswer(prompt, L"*Cancel*");
            return std::nullopt;
        }
        // Safe to take now, because in is a copy and does not refer to the queue.
        detail::TakePromptInput();
        if (in->kind == Kind::Move) {
            // A cursor move is passed on but answers nothing, so the same point is asked for
            // again.
            ProcessCursorMove(in->move);
            continue;
        }
        if (in->kind == Kind::Enter) {
            detail::EchoAnswer(prompt, L"");
            // May hold fewer than three points, even none; the caller checks the count.
            return points;
        }
        std::optional<Point3d> point;
        if (in->kind == Kind::Point)
            point = in->point;
        else if (in->kind == Kind::Text)
            if (auto typed = ParsePointText(in->text, detail::InputVarPoint(L"LASTPOINT", {})))
                point = *typed;
        // Text that is no point, a handle pick or an area is used up and the point is asked for
        // again.
        if (!point) {
            detail::EchoAnswer(prompt, in->kind == Kind::Text ? in->text : L"");
            Print(L"A polygon point is asked.");
            continue;
        }
        detail::EchoAnswer(prompt, detail::PointText(*point));
        points.push_back(*point);
    }
}

// The user drags a window from its first corner for ms: the clock moves on and the timers that
// come due fire while IsSelectionWindowDragging says so.
void DragWindow(std::uint32_t ms)
{
    // Clears the flag on every way out, also when a timer's handler throws.
    struct Dragging {
        Dragging() { Sets().windowDragging = true; }
        ~Dragging() { Sets().windowDragging = false; }
        Dragging(const Dragging&) = delete;
        Dragging& operator=(const Dragging&) = delete;
    } const dragging;
    // The clock has to move first, since that is what makes the timers due.
    AdvanceClock(ms);
    (void)DispatchDueTimers();
}

// Picks and areas from the queue until Enter (or the first, for ":S").
Status SelectFromQueue(const Database& db, const Mode& mode, const SelectionPrompts* prompts,
                       Builder& builder)
{
    // Counts this prompt for as long as the function runs, whichever return ends it. A count is
    // used and not a flag, so the end of a nested prompt does not hide the outer one.
    struct Running {
        Running() { ++Sets().promptsRunning; }
        ~Running() { --Sets().promptsRunning; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    // An empty text from the caller falls back to the standard prompt, as does a missing prompts.
    const std::wstring selectPrompt =
        prompts != nullptr && !prompts->select.empty() ? prompts->select : L"Pick objects: ";
    const std::wstring removePrompt =
        prompts != nullptr && !prompts->remove.empty() ? prompts->remove : L"Pick objects to leave out: ";
    const KeywordList words = KeywordList::Parse(L"ALL Last Previous Remove Add CPolygon WPolygon");
    const KeywordList callerWords = prompts != nullptr && !prompts->keywords.empty()
                                        ? KeywordList::Parse(prompts->keywords)
                                        : KeywordList{};
    // Stays in force from pick to pick until "Add" or "Remove" is typed.
    bool removing = false;
    for (;;) {
        const std::wstring& prompt = removing ? removePrompt : selectPrompt;
        auto in = detail::PeekPromptInput();
        // Foreign input ends the selection but is not taken, so it is carried out later by what it
        // was meant for.
        if (!in || in->kind == Kind::Foreign) {
            detail::EchoAnswer(prompt, L"*Cancel*");
            return Status::Cancel;
        }
        // Taken before it is acted on, because a polygon reads its own points from the same queue.
        detail::TakePromptInput();
        if (in->kind == Kind::Move) {
            ProcessCursorMove(in->move);
            continue;
        }
        if (in->kind == Kind::Escape) {
            detail::EchoAnswer(prompt, L"*Cancel*");
            return Status::Cancel;
        }
        if (in->kind == Kind::Enter) {
            detail::EchoAnswer(prompt, L"");
            // Enter with nothing selected still returns Normal here; ERRNO records the reason and
            // Finish turns the empty set into Error.
            if (builder.Count() == 0)
                detail::SetInputVarInt(L"ERRNO", kSelectionErrnoNullInput);
            return Status::Normal;
        }
        std::vector<SelectionItem> batch;
        std::vector<Point3d> points;
        std::wstring echo;
        if (in->kind == Kind::Text) {
            echo = in->text;
            // The caller's words go before the built-in ones, so a caller can give "ALL" a meaning
            // of its own. The list is empty without prompts, so a match means prompts is not null.
            if (const auto callerWord = callerWords.Match(in->text)) {
                detail::EchoAnswer(prompt, echo);
                // True from the callback ends the selection with what it holds so far; false, or
                // no callback, asks again.
                if (prompts->onKeyword && prompts->onKeyword(*callerWord)) {
                    if (builder.Count() == 0)
                        detail::SetInputVarInt(L"ERRNO", kSelectionErrnoNullInput);
                    return Status::Normal;
                }
                continue;
            }
            const auto word = words.Match(in->text);
            auto typedPoint = ParsePointText(in->text, detail::InputVarPoint(L"LASTPOINT", {}));
            detail::EchoAnswer(prompt, echo);
            // An empty word compares unequal to each of these strings, so text that is no keyword
            // falls through to the typed point at the end of the chain.
            if (word == L"Remove" || word == L"Add") {
                removing = *word == L"Remove";
                continue;
            }
            if (word == L"CPolygon" || word == L"WPolygon") {
                const std::optional<std::vector<Point3d>> polygon = PolygonFromQueue();
                // Cancelling the polygon cancels the whole selection, including what was already
                // picked.
                if (!polygon) {
                    detail::EchoAnswer(prompt, L"*Cancel*");
                    return Status::Cancel;
                }
                // Too few points only drop the polygon; the selection goes on.
                if (polygon->size() < 3) {
                    Print(L"A polygon takes three points or more.");
                    continue;
                }
                points = *polygon;
                batch = PolygonItems(db, *word == L"CPolygon", points);
            } else if (word == L"ALL")
                batch = Items(AllEntities(db), pick_method::kNonSpecific);
            else if (word == L"Last")
                batch = Items(LastEntity(db), pick_method::kNonSpecific);
            else if (word == L"Previous")
                batch = Items(Sets().previous, pick_method::kNonSpecific);
            else if (typedPoint)
                batch = PointItems(db, *typedPoint, detail::DefaultAperture(), mode.aperture);
            else {
                Print(L"That is no way to pick objects.");
                continue;
            }
        } else if (in->kind == Kind::Handles) {
            // Only the first handle is used, as the selection does not go into block references.
            detail::EchoAnswer(prompt, in->handles.empty() ? L"" : in->handles.front());
            auto id = in->handles.empty() ? Result<ObjectId>(Error{Status::KeyNotFound, L""})
                                          : EntityByHandle(db, in->handles.front());
            // A handle that finds nothing leaves the batch and the points empty: "0 picked" is
            // printed and OnAddFailed is not called.
            if (id)
                batch.push_back({*id, pick_method::kPick, 0, {RepresentativePoint(*id)}});
        } else if (in->kind == Kind::Point) {
            detail::EchoAnswer(prompt, detail::PointText(in->point));
            points = {in->point};
            // The event's own aperture goes before the one from PICKBOX.
            batch = PointItems(db, in->point, in->aperture.value_or(detail::DefaultAperture()),
                               mode.aperture);
        } else if (in->kind == Kind::Area) {
            // Runs the timers before the area is evaluated, so what they change in the drawing
            // counts for this window. A fence is not dragged this way.
            if (in->dragMs > 0 && in->area != AreaKind::Fence)
                DragWindow(in->dragMs);
            detail::EchoAnswer(prompt, in->area == AreaKind::Window     ? L"(window)"
                                       : in->area == AreaKind::Crossing ? L"(crossing)"
                                                                        : L"(fence)");
            points = in->points;
            batch = AreaItems(db, in->area, in->points);
        }
        // Counted before the batch is moved away and filtered. Picking an entity the set already
        // holds therefore still prints "1 picked", although Apply changed nothing.
        const std::size_t found = batch.size();
        const int tried = in->kind == Kind::Area
                              ? (in->area == AreaKind::Window     ? pick_method::kWindow
                                 : in->area == AreaKind::Crossing ? pick_method::kCrossing
                                                                  : pick_method::kFence)
                              : pick_method::kPick;
        const int changed = builder.Apply(std::move(batch), points, removing);
        // Only a try at some place can fail in this sense; "Last" or "Previous" finding nothing
        // has no points and is not reported.
        if (found == 0 && !points.empty())
            for (SelectionFilter* f : CurrentSelectionFilters())
                f->OnAddFailed(mode.Flags() | (removing ? selection_flags::kRemoving : 0u),
                               tried, points);
        if (removing)
            Print(Format(L"%d picked, %d left out", static_cast<int>(found), changed));
        else
            Print(Format(L"%d picked", static_cast<int>(found)));
        // A filter told of the items may have sent Esc: the selection ends cancelled.
        if (IsCommandCancelRequested())
            return Status::Cancel;
        // A miss leaves the set empty, so ":S" goes on asking until something is selected.
        if (mode.single && builder.Count() > 0)
            return Status::Normal;
    }
}

}  // namespace

// The selection behind SelectionGet when no replacement is set.
Status BuiltinSelectionGet(std::wstring_view modeText, const Point3d* p1, const Point3d* p2,
                           const CodedList* filter, SelectionSetName& out,
                           const SelectionPrompts* prompts)
{
    auto mode = ParseMode(modeText);
    Database* db = detail::InputDatabase();
    // Refused before a Builder exists, so there is no set to free.
    if (!mode || db == nullptr)
        return Status::Error;
    Builder builder(*db, std::wstring(modeText), mode->Flags(), filter);
    Status status;
    // A mode letter, or ":E" with a point, needs no input; the rest reads the queue.
    if (mode->letter != 0 || (mode->aperture && p1 != nullptr)) {
        status = SelectWithoutInput(*db, *mode, p1, p2, builder);
        if (status == Status::Normal && IsCommandCancelRequested())
            status = Status::Cancel;  // Esc sent by a filter told of the items
    } else {
        // The caller's prompts and keywords count only when the mode text has ":$".
        status = SelectFromQueue(*db, *mode, mode->prompts ? prompts : nullptr, builder);
    }
    // Called for failures too, since it is what frees the set and tells the filters of the end.
    return builder.Finish(status, out);
}

bool IsSelectionPromptRunning()
{
    return Sets().promptsRunning > 0;
}

bool IsSelectionWindowDragging()
{
    return Sets().windowDragging;
}

Status SelectionGet(std::wstring_view mode, const Point3d* p1, const Point3d* p2,
                    const CodedList* filter, SelectionSetName& out, const SelectionPrompts* prompts)
{
    // Copied, so a replacement that swaps itself out while it runs stays alive.
    SelectionFunction replacement = Sets().replacement;
    if (replacement)
        return replacement(mode, p1, p2, filter, out, prompts);
    return BuiltinSelectionGet(mode, p1, p2, filter, out, prompts);
}

// Selects along a fence without a prompt. Fewer than two points, or no drawing, gives Error.
Status SelectionGetFence(const std::vector<Point3d>& points, const CodedList* filter,
                         SelectionSetName& out)
{
    Database* db = detail::InputDatabase();
    if (points.size() < 2 || db == nullptr)
        return Status::Error;
    Builder builder(*db, L"F", 0, filter);
    builder.Apply(AreaItems(*db, AreaKind::Fence, points), points, false);
    return builder.Finish(Status::Normal, out);
}

Status SelectionGetPolygon(bool crossing, const std::vector<Point3d>& points,
                           const CodedList* filter, SelectionSetName& out)
{
    Database* db = detail::InputDatabase();
    if (points.size() < 3 || db == nullptr)
        return Status::Error;
    // The mode text is only for the filters to read; ParseMode itself does not accept "CP" or
    // "WP".
    Builder builder(*db, crossing ? L"CP" : L"WP", 0, filter);
    builder.Apply(PolygonItems(*db, crossing, points), points, false);
    return builder.Finish(Status::Normal, out);
}

// Makes a set of one entity already picked elsewhere, and presents it to the filters as a ":S"
// pick.
Status SelectionGetPicked(ObjectId entity, const Point3d& point, const CodedList* filter,
                          SelectionSetName& out)
{
    Database* db = detail::InputDatabase();
    if (entity.IsNull() || db == nullptr)
        return Status::Error;
    Builder builder(*db, L":S", selection_flags::kInteractive | selection_flags::kSingle, filter);
    builder.Apply({{entity, pick_method::kPick, 0, {point}}}, {point}, false);
    // Checked before Finish, so the filters are told of the end with Cancel and not with Normal.
    if (IsCommandCancelRequested())
        return builder.Finish(Status::Cancel, out);  // Esc sent by a filter told of the item
    return builder.Finish(Status::Normal, out);
}

// Returns the function it replaces, so the caller can put it back later. An empty function brings
// back the built-in selection.
SelectionFunction SetSelectionFunction(SelectionFunction replacement)
{
    return std::exchange(Sets().replacement, std::move(replacement));
}

Status SelectionLength(SelectionSetName set, std::int32_t& length)
{
    auto* items = Find(set);
    if (items == nullptr)
        return Status::KeyNotFound;
    // length is written only on success.
    length = static_cast<std::int32_t>(items->size());
    return Status::Normal;
}

Status SelectionMember(SelectionSetName set, std::int32_t index, ObjectId& id)
{
    auto* items = Find(set);
    if (items == nullptr)
        return Status::KeyNotFound;
    // Indexes run from 0 to the length minus 1. The sign is tested first, because a negative index
    // would turn into a huge size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= items->size())
        return Status::InvalidInput;
    id = (*items)[static_cast<std::size_t>(index)].entity;
    return Status::Normal;
}

Result<CodedList> SelectionPickData(SelectionSetName set, std::int32_t index)
{
    auto* items = Find(set);
    if (items == nullptr)
        return Error{Status::KeyNotFound, L"no such selection set"};
    // The same range as SelectionMember, with the failure given as a text too.
    if (index < 0 || static_cast<std::size_t>(index) >= items->size())
        return Error{Status::InvalidInput, L"selection index out of range"};
    return PickDataOf((*items)[static_cast<std::size_t>(index)]);
}

// Adds one entity without asking the selection filters. A name with slot 0 gets a new set, and its
// name is written back to the caller.
Status SelectionAdd(ObjectId id, SelectionSetName& set)
{
    if (id.IsNull())
        return Status::InvalidInput;
    if (set.slot == 0)
        set = NewSet();
    // Looked up directly, because Find would drop the hash that makes repeated adds cheap.
    auto found = Sets().sets.find(set.slot);
    if (found == Sets().sets.end())
        return Status::KeyNotFound;
    std::vector<SelectionItem>& items = found->second;
    // made is true on the first add since the set was reached through Find. The hash is then
    // filled from the items once, and the adds that follow only look up their own id.
    auto [index, made] = Sets().added.try_emplace(set.slot);
    if (made)
        for (const SelectionItem& item : items)
            index->second.insert(item.entity);
    // An entity already in the set is left alone and the call still answers Normal.
    if (index->second.insert(id).second)
        items.push_back({id, pick_method::kNonSpecific, 0, {}});
    return Status::Normal;
}

Status SelectionRemove(ObjectId id, SelectionSetName set)
{
    auto* items = Find(set);
    if (items == nullptr)
        return Status::KeyNotFound;
    auto removed =
        std::erase_if(*items, [&](const SelectionItem& item) { return item.entity == id; });
    // KeyNotFound stands both for an unknown set and for an entity that is not in it.
    return removed > 0 ? Status::Normal : Status::KeyNotFound;
}

Status SelectionFree(SelectionSetName set)
{
    // The hash goes with its set, so none is left behind for a freed slot.
    Sets().added.erase(set.slot);
    return Sets().sets.erase(set.slot) > 0 ? Status::Normal : Status::KeyNotFound;
}

std::size_t SelectionSetCount()
{
    return Sets().sets.size();
}

SelectionSet::~SelectionSet()
{
    if (m_name.slot != 0)
        (void)SelectionFree(m_name);
}

// Release leaves the other object with slot 0, so its destructor frees nothing.
SelectionSet::SelectionSet(SelectionSet&& other) noexcept : m_name(other.Release()) {}

SelectionSet& SelectionSet::operator=(SelectionSet&& other) noexcept
{
    // Without this test a self-move would free the very set it is meant to keep.
    if (this != &other) {
        if (m_name.slot != 0)
            (void)SelectionFree(m_name);
        m_name = other.Release();
    }
    return *this;
}

Result<SelectionSet> SelectionSet::Select(std::wstring_view mode, const CodedList* filter,
                                          const Point3d* p1, const Point3d* p2)
{
    SelectionSetName name;
    Status status = SelectionGet(mode, p1, p2, filter, name);
    if (status != Status::Normal)
        return Error{status, L"nothing selected"};
    // From here the object owns the set and frees it when it is destroyed.
    return SelectionSet(name);
}

// A copy of the ids in set order; empty when the object holds no set.
ObjectIdList SelectionSet::Ids() const
{
    ObjectIdList ids;
    if (auto* items = Find(m_name))
        for (const SelectionItem& item : *items)
            ids.push_back(item.entity);
    return ids;
}

// Gives the name up without freeing the set; whoever receives it must call SelectionFree.
SelectionSetName SelectionSet::Release()
{
    return std::exchange(m_name, SelectionSetName{});
}

}  // namespace host

void host::state::ResetSelection()
{
    // Drops the sets, the previous selection and the replacement function together. Slots start
    // again at 1, so names kept from before must not be used afterwards: they could match new
    // sets.
    Sets() = SelectionRegistry{};
}
