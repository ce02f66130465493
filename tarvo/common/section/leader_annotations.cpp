// Keeping leader annotations right: rescaling, re-making and removing items, handing an
// annotation to a replacing piece, and the reactor calls.
#include "tarvo/common/section/leader_annotations.h"

#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr int kReMake = 0;
constexpr int kErase = 1;

// The object a handle text names in the working drawing; null when it names none.
host::ObjectId IdOfHandleText(const std::wstring& text)
{
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr ? tarvo::IdOfHandleText(*db, text) : host::ObjectId{};
}

host::ObjectId LeaderOfHandleText(const std::wstring& text)
{
    const host::ObjectId id = IdOfHandleText(text);
    return host::OpenForRead<host::Leader>(id) ? id : host::ObjectId{};
}

std::optional<host::StringList> StringsOf(const host::DbObject& object, const wchar_t* app)
{
    host::StringList strings;
    if (!hostutil::ReadXDataStrings(object, app, strings))
        return std::nullopt;
    return strings;
}

// Writes an application's strings on an object the caller has open for write (its application
// is registered: the object carries its data already).
void SetStrings(host::DbObject& object, const wchar_t* app, const host::StringList& strings)
{
    host::CodedList list{{1001, std::wstring(app)}};
    for (const std::wstring& text : strings)
        list.push_back({1000, text});
    (void)object.SetXData(list);
}

// The drawing scale an annotation was sized for and the sizes per unit of scale.
struct TextScale {
    host::StringList fields;  // as stored; only element 0 is rewritten
    double scale, height, width, gap, arrow;
};

std::optional<TextScale> TextScaleOf(const host::DbObject& text)
{
    auto fields = StringsOf(text, kTextScaleApp);
    if (!fields || fields->size() < 5)
        return std::nullopt;
    const auto at = [&](std::size_t i) { return host::WtoF((*fields)[i]); };
    return TextScale{*fields, at(0), at(1), at(2), at(3), at(4)};
}

// Sizes the annotation for the drawing scale: moves the text off the leader by the change of the
// gap, gives it the height and width of the scale, and scales the leader's gap and arrow and the
// marks to match.
void Rescale(host::MText& text, host::ObjectId object, host::ObjectId leaderId, TextScale sizes,
             double scale)
{
    double height = sizes.height;
    double width = sizes.width;
    if (const int kind = tarvo::LinkKindOf(object); kind == 1 || kind == 2 || kind == 4) {
        height = KxceComn_GetScaleSize(kind);
        width = tarvo::SizeTextSettingsOf(kind).widthFactor;
    }
    const double shift = sizes.gap * scale - sizes.gap * sizes.scale;
    const double across = text.RotationRad() + std::numbers::pi / 2;
    const host::Vector3d offset(std::cos(across) * shift, std::sin(across) * shift, 0);
    (void)text.SetLocation(text.Location() + offset);
    (void)text.SetTextHeight(height * scale);
    (void)text.SetWidth(height * scale > 0 ? width : 0.8);
    sizes.fields[0] = host::Format(L"%lf", scale);
    SetStrings(text, kTextScaleApp, sizes.fields);

    if (auto leader = host::OpenForWrite<host::Leader>(leaderId)) {
        (void)leader->SetArrowSize(sizes.arrow * scale);
        (void)leader->SetGap(sizes.gap * scale);
        (void)leader->Evaluate();
    }
    for (const std::wstring& mark : StringsOf(text, kMarkLeaderApp).value_or(host::StringList{}))
        if (auto reference = host::OpenForWrite<host::BlockReference>(IdOfHandleText(mark)))
            (void)reference->SetScaleFactors(host::Scale3d(sizes.arrow * scale));
}

void EraseIfThere(host::ObjectId id)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->Erase();
}

// The object's annotation record: the text and leader it names.
struct AnnotationOf {
    std::wstring handle;  // the object's own handle text
    host::ObjectId text;
    host::ObjectId leader;  // null when it does not resolve or is no leader
};

std::optional<AnnotationOf> ReadAnnotationOf(host::ObjectId object)
{
    auto opened = host::OpenForRead<host::DbObject>(object, true);
    if (!opened)
        return std::nullopt;
    const auto record = StringsOf(*opened, kAnnoLeaderApp);
    if (!record || record->empty())
        return std::nullopt;
    AnnotationOf found;
    found.handle = opened->GetHandle().ToText();
    found.text = IdOfHandleText(record->front());
    if (record->size() > 1)
        found.leader = LeaderOfHandleText((*record)[1]);
    return found;
}

// Mode 1 at position k with items left: the lists lose that position.
void DropPosition(host::MText& text, host::StringList objects, std::size_t k)
{
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(k));
    SetStrings(text, kAnnoLeaderApp, objects);
    if (auto marks = StringsOf(text, kMarkLeaderApp); marks && k < marks->size()) {
        marks->erase(marks->begin() + static_cast<std::ptrdiff_t>(k));
        SetStrings(text, kMarkLeaderApp, *marks);
    }
}

// Whether the segment a-b meets the line through p and q, seen along Z.
bool SegmentMeetsLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                      const host::Point3d& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (std::hypot(dx, dy) < 1e-9)
        return false;
    const auto side = [&](const host::Point3d& r) { return dx * (r.y - p.y) - dy * (r.x - p.x); };
    const double sa = side(a), sb = side(b);
    const double tolerance = 1e-9 * std::hypot(dx, dy);
    return (sa <= tolerance && sb >= -tolerance) || (sa >= -tolerance && sb <= tolerance);
}

// The leader a replaced piece's annotation is drawn with: element 1 of a two-element record,
// element 2 of a longer one (the group's first leader); null for a one-element record or when it
// is no leader.
host::ObjectId GroupLeaderOf(const host::StringList& record)
{
    if (record.size() < 2)
        return {};
    return LeaderOfHandleText(record.size() == 2 ? record[1] : record[2]);
}

host::ObjectId TargetPiece(const host::ObjectIdList& pieces)
{
    if (pieces.empty())
        return {};
    const host::ObjectId first = pieces[0];
    const host::ObjectId second = pieces.size() > 1 ? pieces[1] : host::ObjectId{};
    const auto record = hostutil::XDataStrings(first, kAnnoLeaderApp);
    if (!record)
        return {};
    auto leader = host::OpenForRead<host::Leader>(GroupLeaderOf(*record));
    if (!leader || leader->NumVertices() < 2)
        return first;
    const host::Point3d from = leader->Vertices()[0], to = leader->Vertices()[1];
    leader.Close();
    host::Point3d start, end;
    const bool meets = RuleComn_rootPoint(first, start, end, false) == 0 &&
                       SegmentMeetsLine(start, end, from, to);
    if (meets) {
        if (!second.IsNull())
            KxceComn_RemoveXDataApp(second, kAnnoLeaderApp);
        return first;
    }
    KxceComn_RemoveXDataApp(first, kAnnoLeaderApp);
    return second;
}

}  // namespace

int KxceComn_LeaderAnnoWork(host::ObjectId object, host::ObjectId replacement, int mode)
{
    const std::optional<AnnotationOf> annotation = ReadAnnotationOf(object);
    if (!annotation)
        return -1;
    auto opened = host::OpenForWrite<host::DbObject>(annotation->text);
    if (!opened)
        return -1;
    auto* text = host::Cast<host::MText>(opened.get());
    if (text == nullptr)
        return 1;

    const double scale = KxComn_GetGlobalScale();
    if (auto sizes = TextScaleOf(*text); sizes && sizes->scale != scale)
        Rescale(*text, object, annotation->leader, *sizes, scale);

    const auto objects = StringsOf(*text, kAnnoLeaderApp);
    if (!objects)
        return 1;
    const auto at = std::find(objects->begin(), objects->end(), annotation->handle);
    if (at == objects->end())
        return 1;
    const auto k = static_cast<std::size_t>(at - objects->begin());

    host::StringList items = host::Split(text->Contents(), L",");
    if (k < items.size()) {
        if (mode == kReMake)
            items[k] = KxceComn_MakeSizeAnnoText(replacement, nullptr);
        else if (mode == kErase)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
    }
    const bool itemsLeft = !items.empty();
    if (itemsLeft)
        (void)text->SetContents(host::Join(items, L","));

    if (mode == kErase) {
        const auto marks = StringsOf(*text, kMarkLeaderApp);
        if (marks && k < marks->size())
            EraseIfThere(IdOfHandleText((*marks)[k]));
        if (itemsLeft) {
            DropPosition(*text, *objects, k);
        } else {
            (void)text->Erase();
            opened.Close();
            if (!annotation->leader.IsNull())
                (void)RuleComn_eraseAll(annotation->leader);
        }
    } else if (mode == kReMake && replacement != object) {
        host::StringList handed = *objects;
        handed[k] = replacement.GetHandle().ToText();
        SetStrings(*text, kAnnoLeaderApp, handed);
    }
    return 0;
}

int KxceComn_ReMakeLeaderAnnoInt(host::ObjectId object, host::ObjectId replacement)
{
    return KxceComn_LeaderAnnoWork(object, replacement, kReMake);
}

int KxceComn_ReMakeLeaderAnnoSelf(host::ObjectId object)
{
    return KxceComn_LeaderAnnoWork(object, object, kReMake);
}

void KxceComn_ReMakeGroupLeaderAnno(host::ObjectId oldObject, host::ObjectIdList newPieces)
{
    const host::ObjectId target = TargetPiece(newPieces);
    newPieces.clear();
    if (!target.IsNull())
        (void)KxceComn_LeaderAnnoWork(oldObject, target, kReMake);
}

void KxceComn_OnAnnotatedModified(const host::DbObject& object)
{
    // Only a part a leader annotates has its size made, a change of any part reaching here.
    if (object.Id().IsNull() || !object.IsXDataModified() ||
        !hostutil::HasXData(object, kAnnoLeaderApp))
        return;
    std::wstring bare;
    (void)KxceComn_MakeSizeAnnoText(object.Id(), &bare);
    if (bare.empty())
        return;
    (void)KxceComn_ReMakeLeaderAnnoSelf(object.Id());
}

void KxceComn_EraseLeaderParts(const host::DbObject& object)
{
    if (host::Cast<host::MText>(&object) == nullptr)
        return;
    for (const std::wstring& mark : StringsOf(object, kMarkLeaderApp).value_or(host::StringList{}))
        EraseIfThere(IdOfHandleText(mark));
    if (const auto leader = StringsOf(object, kTextLeaderApp); leader && !leader->empty())
        EraseIfThere(LeaderOfHandleText(leader->front()));
    for (const std::wstring& labelled :
         StringsOf(object, kAnnoLeaderApp).value_or(host::StringList{}))
        if (const host::ObjectId id = IdOfHandleText(labelled); !id.IsNull() && id != object.Id())
            KxceComn_RemoveXDataApp(id, kAnnoLeaderApp);
}

void KxceComn_RemoveXDataApp(host::ObjectId id, const wchar_t* application)
{
    if (hostutil::ProbeXData(id, application) == hostutil::XDataRead::Found)
        (void)hostutil::RemoveXData(id, application);
}

host::Leader* KxceComn_AsLeader(host::DbObject* object)
{
    return host::Cast<host::Leader>(object);
}

namespace tarvo {

int UpdateLeaderAnno()
{
    PostActivateToDocument();
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const host::SelectionPrompts prompts{LoadText(res::kLeaderUpdatePrompt), {}};
    host::SelectionSetName name{};
    host::Status status = host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    if (status == host::Status::Cancel)
        return 0;
    if (status != host::Status::Normal)  // an empty answer: the whole drawing
        status = host::SelectionGet(L"X", nullptr, nullptr, &filter, name);
    if (status != host::Status::Normal)
        return 0;
    const host::SelectionSet selected(name);
    int remade = 0;
    for (const host::ObjectId id : selected.Ids()) {
        const int kind = tarvo::LinkKindOf(id);
        if (PipeComn_PgetPartsType(id) == 1 && (kind == 1 || kind == 2) &&
            KxceComn_ReMakeLeaderAnnoSelf(id) == 0)
            ++remade;
    }
    return remade;
}

}  // namespace tarvo
