// The three-piece height follow-up.
#include "tarvo/common/routines/three_piece_run.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

// Brings three route pieces back to one start height. KxceComn_AdjustThreePieceRun reads the three
// heights, collects those of the joined routes, settles on a target and only then writes, so a run
// refused by a check stays untouched. Heights travel as texts and become numbers only for
// comparison, so the target keeps the spelling of the record it came from.
constexpr int kRouteLine = 1;  // PipeComn_PgetPartsType of a route piece
// Heights are whole millimetres; texts that read alike ("2500", "2500.0") are one height.
constexpr double kSameHeight = 0.5;

// The start height of a route piece as its record writes it; nullopt for anything else.
std::optional<std::wstring> StartHeight(host::ObjectId id)
{
    if (PipeComn_PgetPartsType(id) != kRouteLine)
        return std::nullopt;
    std::wstring height = tarvo::pipe::PartAttribute(id, L"S401");
    if (height.empty())
        return std::nullopt;
    return height;
}

bool SameHeight(const std::wstring& a, const std::wstring& b)
{
    // The limit is exclusive: 2500 and 2500.4 are one height, 2500 and 2500.5 are two. A text that
    // starts with no number counts as 0.
    return std::fabs(std::wcstod(a.c_str(), nullptr) - std::wcstod(b.c_str(), nullptr)) <
           kSameHeight;
}

bool MeetsAny(host::ObjectId object, const host::ObjectIdList& pieces)
{
    int inObject = 0, inPiece = 0;
    return std::ranges::any_of(pieces, [&](host::ObjectId piece) {
        return KxceComn_FindMeetingConnectPoints(object, piece, inObject, inPiece);
    });
}

// The start heights of the route pieces of the edit, other than the run's, joined to the run.
std::vector<std::wstring> JoinedHeights(const host::ObjectIdList& pieces,
                                        const host::ObjectIdList& editObjects)
{
    std::vector<std::wstring> heights;
    std::vector<host::ObjectId> seen;
    for (const host::ObjectId object : editObjects) {
        // Pieces of the run are left out so that their own heights cannot pass for those of a
        // joined route; seen keeps an object listed twice from being examined again.
        if (object.IsNull() || std::ranges::find(pieces, object) != pieces.end() ||
            std::ranges::find(seen, object) != seen.end())
            continue;
        seen.push_back(object);
        const std::optional<std::wstring> height = StartHeight(object);
        if (height && MeetsAny(object, pieces))
            heights.push_back(*height);
    }
    return heights;
}

void WriteStartHeight(host::ObjectId piece, const std::wstring& height)
{
    // The whole record is read and written back, so its other attributes survive the change of
    // S401.
    std::optional<host::StringList> record =
        hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    if (!record || !tarvo::SetAttributeValue(*record, L"S401", height))
        return;
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *record, true);
}

}  // namespace

void KxceComn_AdjustThreePieceRun(const host::ObjectIdList& pieces,
                                  const host::ObjectIdList& editObjects)
{
    if (pieces.size() != 3)
        return;
    std::vector<std::wstring> heights;
    for (const host::ObjectId piece : pieces) {
        const std::optional<std::wstring> height = StartHeight(piece);
        if (!height)
            return;
        heights.push_back(*height);
    }
    const std::vector<std::wstring> joined = JoinedHeights(pieces, editObjects);
    const std::wstring target = joined.empty() ? heights.front() : joined.front();
    // With no joined route this holds trivially and the first piece decides. With joined heights
    // "2500" and "2500.0" and a run of 2500, 2700, 2500, the target is "2500" and only the middle
    // piece is written.
    if (!std::ranges::all_of(joined, [&](const std::wstring& h) { return SameHeight(h, target); }))
        return;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!SameHeight(heights[i], target))
            WriteStartHeight(pieces[i], target);
}
