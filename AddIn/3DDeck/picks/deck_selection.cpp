/*
 * Runs the user's picks and hands on decks as a count, four corners per deck and one id per deck,
 * with entry i of each belonging to the same deck. The selection must come first, since the two
 * side picks refuse a count that does not match the corners. Both side picks ask for a point and
 * then overwrite the corners with the first deck's turned outline; the stairs pick also sorts the
 * decks by level.
 */
#include "AddIn/3DDeck/picks/deck_selection.h"

#include "AddIn/3DDeck/picks/deck_picks.h"
#include "AddIn/3DDeck/settings/stage_settings.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

namespace deck {

namespace selection_detail {

constexpr int kNormal = static_cast<int>(host::Status::Normal);
constexpr int kCancel = static_cast<int>(host::Status::Cancel);

bool MatchesDecks(int count, const std::vector<host::Point3d>& corners)
{
    return count > 0 && corners.size() >= 4 &&
           corners.size() == static_cast<std::size_t>(count) * 4;
}

// Normal with the point (z 0), Cancel, or -1; an input error asks again.
int AskSide(const wchar_t* prompt, host::Point3d& pick)
{
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint({.prompt = prompt});
        if (answer.status == host::Status::Normal) {
            // The side is judged in plan only, so the z of the picked point is dropped.
            pick = {answer.value.x, answer.value.y, 0};
            return kNormal;
        }
        if (answer.status == host::Status::Cancel) {
            return kCancel;
        }
        if (answer.status != host::Status::Error) {
            return -1;
        }
        (void)host::GetVarInt(L"ERRNO");
    }
}

}  // namespace selection_detail

int SelectStageDecks(int& count, std::vector<host::Point3d>& corners,
                     std::vector<host::ObjectId>& ids)
{
    // Clearing comes before any prompt, so every -1 return leaves an empty result rather than the
    // decks of an earlier selection.
    count = 0;
    corners.clear();
    ids.clear();
    // Group code 0 is the entity type, so only 3D solids can enter the selection; whether one has
    // a deck's shape is tested below.
    const host::CodedList filter{{0, std::wstring(L"3DSOLID")}};
    host::SelectionPrompts prompts;
    prompts.select = L"\nステージを選択:";
    host::SelectionSetName name{};
    if (host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts) !=
        host::Status::Normal) {
        return -1;
    }
    const host::SelectionSet selected(name);
    std::int32_t length = 0;
    if (!host::Succeeded(host::SelectionLength(name, length)) || length == 0) {
        return -1;
    }
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (!host::Succeeded(host::SelectionMember(name, i, id))) {
            // A member that cannot be read or opened is passed over and the rest of the selection
            // still counts.
            continue;
        }
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity) {
            continue;
        }
        std::array<host::Point3d, 4> top{};
        double thickness = 0;
        if (GetDeckTopCorners(entity.get(), top, thickness) &&
            IsPickableDeck(top)) {
            corners.insert(corners.end(), top.begin(), top.end());
            ids.push_back(id);
            ++count;
        }
    }
    // The count can be 0 here; a side pick called with it then returns -1 through MatchesDecks
    // before it prompts.
    return selection_detail::kNormal;
}

int PickOpeningSide(int count, host::Point3d& pick, std::vector<host::Point3d>& corners)
{
    if (!selection_detail::MatchesDecks(count, corners)) {
        return -1;
    }
    host::Point3d at;
    const int asked = selection_detail::AskSide(L"\n開口方向を指示して下さい ", at);
    if (asked != selection_detail::kNormal) {
        return asked;
    }
    // The pick is handed back even when the turning then fails; a cancelled prompt leaves it
    // unchanged.
    pick = at;
    // Afterwards corner 0 to corner 1 is the picked side, which is the side DrawStageHandrails
    // leaves open, and the corners lie on the rail line instead of the deck edge.
    if (!TurnDeckCorners(at, corners, true, Stage().railInset)) {
        return -1;
    }
    return selection_detail::kNormal;
}

int PickStairUpSide(int count, host::Point3d& pick, std::vector<host::Point3d>& corners,
                    std::vector<host::ObjectId>& ids)
{
    if (!selection_detail::MatchesDecks(count, corners) ||
        ids.size() != static_cast<std::size_t>(count)) {
        return -1;
    }
    host::Point3d at;
    const int asked = selection_detail::AskSide(L"\n階段上階方向を指示して下さい ", at);
    if (asked != selection_detail::kNormal) {
        return asked;
    }
    pick = at;
    if (!TurnDeckCorners(at, corners, false, 0)) {
        return -1;
    }
    // Sorting has to follow the turning: TurnDeckCorners takes its outline from the first deck in
    // the vector, which is the first one selected until this call moves the lowest deck there.
    OrderDecksByLevel(corners, ids);
    return selection_detail::kNormal;
}

}  // namespace deck
