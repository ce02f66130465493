// Picking a section mark pair.
#include "tarvo/routeedit/section/section_mark_pick.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"


namespace {

// Asks for a section mark until the picked entity leads to a whole pair, then hands that pair out.
// PickSectionMarkPair runs the prompt loop, ReadSectionMarkPair follows the handle in the mark's
// record to the partner and takes one connection point from each mark, and OrderSectionLineEnds
// sorts the two points by the recorded angle. The output lists are touched only after a pair has
// been read in full, so a refused pick leaves them as they were.
constexpr wchar_t kPickSectionMarkPrompt[] = L"\n断面記号を選択：";

std::optional<host::Point3d> OnlyConnectPoint(host::ObjectId mark)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(mark, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() != 1)
        return std::nullopt;
    return points.front();
}

}  // namespace

namespace tarvo::section {

std::array<host::Point3d, 2> OrderSectionLineEnds(int angleDeg, const host::Point3d& picked,
                                                  const host::Point3d& partner)
{
    bool partnerFirst = false;
    // The comparisons are strict, so a tie leaves the picked point first. With picked y 800 and
    // partner y 300, angle 90 puts the partner first and angle 270 keeps the picked point first.
    if (angleDeg == 0)
        partnerFirst = partner.x < picked.x;
    else if (angleDeg == 180)
        partnerFirst = partner.x > picked.x;
    else if (angleDeg < 180)
        partnerFirst = partner.y < picked.y;
    else
        partnerFirst = partner.y > picked.y;
    if (partnerFirst)
        return {partner, picked};
    return {picked, partner};
}

std::optional<SectionMarkPair> ReadSectionMarkPair(host::ObjectId mark)
{
    const auto record = hostutil::XDataStrings(mark, kSectionMarkApp);
    // Index 3 holds the partner's handle. The size test also covers the read of element 0 in
    // PickSectionMarkPair.
    if (!record || record->size() <= 3)
        return std::nullopt;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    const host::ObjectId partner = tarvo::IdOfHandleText(*db, (*record)[3]);
    // OpenForRead refuses erased objects: a mark whose partner was erased is no pair.
    if (partner.IsNull() || !host::OpenForRead<host::Entity>(partner))
        return std::nullopt;
    const std::optional<host::Point3d> pickedEnd = OnlyConnectPoint(mark);
    const std::optional<host::Point3d> partnerEnd = OnlyConnectPoint(partner);
    if (!pickedEnd || !partnerEnd)
        return std::nullopt;
    return SectionMarkPair{mark, partner, *pickedEnd, *partnerEnd, *record};
}

}  // namespace tarvo::section

host::ObjectId PickSectionMarkPair(host::ObjectIdList* ids, std::vector<host::Point3d>* points,
                                   host::StringList* texts)
{
    tarvo::PostActivateToDocument();  // the pick follows a dialog: the drawing takes the input
    host::PromptOptions options;
    options.prompt = kPickSectionMarkPrompt;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel)
            return {};
        // Any answer other than a pick or a cancel asks again, as does an entity that is no pair.
        if (answer.status != host::Status::Normal)
            continue;
        const auto pair = tarvo::section::ReadSectionMarkPair(answer.value.entity);
        if (!pair)
            continue;
        if (ids != nullptr) {
            ids->push_back(pair->picked);
            ids->push_back(pair->partner);
        }
        if (points != nullptr) {
            // The cast drops decimals: a recorded 180.75 counts as 180 and is ordered by x, while
            // 181 is ordered by y.
            const int angle = static_cast<int>(host::WtoF(pair->record[0]));
            const auto ends =
                tarvo::section::OrderSectionLineEnds(angle, pair->pickedEnd, pair->partnerEnd);
            // Points go in line order but ids in picked, partner order, so the first id need not
            // belong to the first point.
            points->insert(points->end(), ends.begin(), ends.end());
        }
        if (texts != nullptr)
            *texts = pair->record;
        return pair->picked;
    }
}
