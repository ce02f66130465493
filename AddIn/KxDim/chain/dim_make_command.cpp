/*
 * Runs the chain command from selection to linked dimensions. DimMake_Command gathers points and
 * entities, turns them into measured items and hands one CDimData to the drag, whose callbacks get
 * it back through the user data pointer. Cursor samples update the preview, options change the
 * data and may build the chain again, and the final pick copies the enabled preview entities into
 * the drawing. The chain in the data and the drag's entities are matched by index, so both must
 * keep the same order.
 */
#include "AddIn/KxDim/chain/dim_make_command.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/chain/chain_preview.h"
#include "AddIn/KxDim/chain/dim_data.h"
#include "AddIn/KxDim/chain/measured_items.h"
#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/KxDim/settings/dim_text_style.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <memory>

namespace kxdim {

namespace {

// Both lists grow over the rounds of SelectForChain: going to the points and back to the objects
// keeps what was gathered before.
struct Picked {
    std::vector<host::Point3d> points;
    host::ObjectIdList entities;
};

// Points after "OP": each point is kept; "O" or a cancel goes back to the objects; Enter ends
// the whole selection (true).
bool PickPoints(std::vector<host::Point3d>& points)
{
    for (;;) {
        host::PromptOptions options{.prompt = DimText(114), .keywords = L"O"};
        const auto answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal) {
            points.push_back(answer.value);
            continue;
        }
        // Only None, the plain Enter, gives true. The keyword "O" and a cancel both give false,
        // which sends SelectForChain round its loop again with the points kept.
        return answer.status == host::Status::None;
    }
}

// The selection with "OP"; nullopt when it was cancelled.
std::optional<Picked> SelectForChain()
{
    Picked picked;
    for (;;) {
        // Declared inside the loop so that each round starts at false; otherwise one use of "OP"
        // would lead to the point prompt after every later selection.
        bool toPoints = false;
        host::SelectionPrompts prompts;
        prompts.select = DimText(115);
        prompts.keywords = L"OP _Point";
        // The callback gets the keyword as "Point", the name after the underscore in the keyword
        // list, not the "OP" that is typed. It captures a local of this round by reference, so it
        // must not outlive the round.
        prompts.onKeyword = [&toPoints](const std::wstring& keyword) {
            toPoints = keyword == L"Point";
            return toPoints;
        };
        host::SelectionSetName name{};
        const host::Status status =
            host::SelectionGet(L":$", nullptr, nullptr, nullptr, name, &prompts);
        if (status == host::Status::Normal) {
            host::SelectionSet set(name);
            for (host::ObjectId id : set.Ids())
                picked.entities.push_back(id);
        } else if (status == host::Status::Cancel) {
            return std::nullopt;
        }
        // A round that ends without the keyword finishes the selection even when nothing was
        // picked; DimMake_Command then stops on the empty item list.
        if (!toPoints)
            return picked;
        if (PickPoints(picked.points))
            return picked;
    }
}

// The cast is valid only because RunChainDrag passes a CDimData pointer to Dynamic; a pointer of
// another type there, even a base class, would break every callback.
CDimData& DataOf(dragdata* d)
{
    return *static_cast<CDimData*>(d->userData);
}

void FollowCursor(dragdata* d)
{
    UpdatePreview(*d->drag, DataOf(d), d->point);
}

// Builds the added dimension's block and puts its text on the dimension-text layer.
void ShowAddedDimension(host::ObjectId id)
{
    // The block must be recomputed before its members are read, since the text entity restyled
    // below lives in that block and not in the dimension itself.
    auto dimension = host::OpenForWrite<host::Dimension>(id);
    if (!dimension || dimension->RecomputeBlock() != host::Status::Ok)
        return;
    auto block = host::OpenForRead<host::BlockRecord>(dimension->DimBlockId());
    if (!block)
        return;
    for (host::ObjectId member : block->EntityIds())
        if (auto text = host::OpenForWrite<host::MText>(member)) {
            (void)text->SetLayer(KXDIMTEXT_LAYER);
            (void)text->SetColorIndex(256);
            (void)text->SetLinetype(L"ByLayer");
            (void)text->SetLineWeight(host::LineWeight::ByLayer);
            // Stops at the first MText that opens; further members of the block keep their
            // properties.
            return;
        }
}

// Adds every dimension shown and links it; ends the drag.
int CommitChain(dragdata* d)
{
    CDimData& data = DataOf(d);
    // Places the chain at the picked point first, since the last cursor sample may lie elsewhere
    // and the copies below take the preview as it stands.
    UpdatePreview(*d->drag, data, d->point);
    // Bounded by both lengths because the entity and the chain entry are read with the same index.
    for (int i = 0; i < d->drag->Length() && i < static_cast<int>(data.chain.size()); ++i) {
        int enabled = 0;
        host::Entity* preview = d->drag->At(i, &enabled);
        if (preview == nullptr || enabled == 0)
            continue;
        // A clone is added and the preview entity stays with the drag. Until the add succeeds the
        // unique_ptr owns the clone, so a failed add frees it and goes on with the next dimension.
        std::unique_ptr<host::DbObject> copy = preview->Clone();
        auto* entity = dynamic_cast<host::Entity*>(copy.get());
        host::ObjectId id;
        if (entity == nullptr || ApiComn_AddEntity(entity, &id) != 0)
            continue;
        (void)copy.release();  // the drawing owns it now
        ShowAddedDimension(id);
        const ChainDimension& measured = data.chain[i];
        // When both ends are measured on the same object, such as the two ends of one line, the
        // second link is null, so that the object is not linked twice.
        LinkDimension(id, measured.firstId,
                      measured.secondId == measured.firstId ? host::ObjectId{} : measured.secondId);
    }
    return 0;
}

// The state options "JO", "XO", "KO": E turns a given one on, D off.
void SwitchState(std::uint8_t& state, const std::wstring& keyword)
{
    // E has no effect until a point or segment was given: 0x00 stays 0x00, while 0x80 becomes
    // 0x81. D clears only the low bit, 0x81 to 0x80, so the given point is kept and E can bring it
    // back.
    if (keyword == L"E" && (state & kOptionGiven) != 0)
        state |= kOptionInUse;
    else if (keyword == L"D")
        state &= static_cast<std::uint8_t>(~kOptionInUse);
}

// Handles one option keyword; the strings must match those registered in RunChainDrag. Only a
// changed parallel angle builds the chain again here, while the other options just change the data
// that UpdatePreview is given at the next cursor sample. Picks go into locals first, so a
// cancelled pick leaves the stored points and states as they were.
int ChainOption(dragdata* d)
{
    CDimData& data = DataOf(d);
    CDrag& drag = *d->drag;
    const std::wstring& option = d->optionKeyword;
    host::Point3d first;
    host::Point3d second;
    std::wstring keyword;
    if (option == L"LO") {
        // With the angle already 0 there is nothing to reset, and the rebuild is spared.
        if (data.parallelDeg != 0.0) {
            data.parallelDeg = 0.0;
            BuildPreview(drag, data);
        }
    } else if (option == L"PO") {
        if (PickSegment({}, {}, first, second, keyword) == host::Status::Normal) {
            data.parallelDeg = RuleComn_getIntAngle(first, second);
            BuildPreview(drag, data);
        }
    } else if (option == L"JO" || option == L"KO") {
        // A reference, so that both the pick and the E or D keyword below write to the state of
        // the option chosen. Of the segment, "JO" keeps just the first end and "KO" both.
        std::uint8_t& state = option == L"JO" ? data.alignState : data.stackState;
        const host::Status status = PickSegment(DimText(112), L"E D", first, second, keyword);
        if (status == host::Status::Normal) {
            state = kOptionGiven | kOptionInUse;
            if (option == L"JO")
                data.alignPoint = first;
            else {
                data.stackStart = first;
                data.stackEnd = second;
            }
        } else if (status == host::Status::Keyword) {
            SwitchState(state, keyword);
        }
    } else if (option == L"XO") {
        host::PromptOptions options{.prompt = DimText(113),
                                    .flags = host::kNoNull | host::kNoZero |

                                             host::kNoNegative,
                                    .keywords = L"E D"};
        const auto answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal) {
            data.extensionBaseState = kOptionGiven | kOptionInUse;
            data.extensionBase = answer.value;
        } else if (answer.status == host::Status::Keyword) {
            SwitchState(data.extensionBaseState, answer.keyword);
        }
    }
    return 1;  // the drag goes on
}

// The preview is built before Dynamic starts, so the drag has entities from its first sample. The
// caller's data is passed by address and must live until the drag has ended.
void RunChainDrag(CDimData& data)
{
    CDrag drag;
    BuildPreview(drag, data);
    // Paired by index with the keywords below: "LO" shows text 116 and "KO" text 120. A new option
    // needs an entry in both arrays and a branch in ChainOption.
    const unsigned optionTexts[] = {116, 117, 118, 119, 120};
    const wchar_t* const keywords[] = {L"LO", L"PO", L"JO", L"XO", L"KO"};
    for (std::size_t i = 0; i < std::size(keywords); ++i)
        drag.AddOption(keywords[i], DimText(optionTexts[i]).c_str());
    host::FontSpec* font = nullptr;
    if (!kxaddin::MainFont(font))
        font = nullptr;  // the default GUI font serves
    drag.DistEnabled(1, 15, 1, 50, 50, 1, font, 1);
    drag.SetUserPrompt(1);
    drag.SetOptionFunc(&ChainOption);
    const std::wstring prompt = DimText(121);
    (void)drag.Dynamic(prompt.c_str(), &CommitChain, nullptr, &FollowCursor, nullptr, &data,
                       nullptr);
}

}  // namespace

// Asks again until a segment, a cancel or a keyword comes; an entity that is neither a line nor
// gives a polyline segment just repeats the prompt.
host::Status PickSegment(const std::wstring& prompt, const std::wstring& keywords,
                         host::Point3d& first, host::Point3d& second, std::wstring& keyword)
{
    host::PromptOptions options{.prompt = prompt.empty() ? DimText(102) : prompt,
                                .keywords = keywords};
    for (;;) {
        const auto answer = host::PickNested(options);
        if (answer.status == host::Status::Cancel || answer.status == host::Status::Keyword) {
            keyword = answer.keyword;
            return answer.status;
        }
        if (answer.status != host::Status::Normal)
            continue;
        if (auto line = host::OpenForRead<host::Line>(answer.value.entity)) {
            // The line's ends are in the coordinates of the block that holds it; the pick's
            // transform brings them to world coordinates.
            first = answer.value.xform * line->Start();
            second = answer.value.xform * line->End();
            return host::Status::Normal;
        }
        // A polyline has many segments, so the picked point is passed along to tell which one is
        // meant; 0 means that its ends were found.
        const double at[3] = {answer.value.point.x, answer.value.point.y, answer.value.point.z};
        if (CDrag::GetPLinePoint(answer.value.entity, at, first, second) == 0)
            return host::Status::Normal;
    }
}

void DimMake_Command()
{
    if (host::Database* db = host::WorkingDatabase())
        (void)EnsureDimTextStyle(*db);
    const std::optional<Picked> picked = SelectForChain();
    if (!picked)
        return;
    // Lives on this stack frame through the whole drag, which holds only a pointer to it.
    CDimData data;
    data.items = MeasuredItemsOf(picked->points, picked->entities);
    if (data.items.empty())
        return;
    data.extents = ExtentsOf(picked->points, data.items);
    data.side = kSideAbove;
    data.parallelDeg = 0.0;
    data.settings = LoadDimSettings(MakeDefaults());
    RunChainDrag(data);
}

}  // namespace kxdim
