#include "AddIn/KxDim/edit/text_move.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/chain/chain_geometry.h"
#include "AddIn/KxDim/chain/dim_data.h"
#include "AddIn/KxDim/edit/dimension_picks.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxdim {

namespace {

// The texts in the drag, index for index with its preview entities.
struct TextMove {
    CDimData data;  // its lock flag: false lock, true free
    std::vector<host::Point3d> starts;
    std::vector<double> rotationsRad;
    host::ObjectIdList dimensions;
};

// The first multiline text of the dimension's block, copied; null without one.
std::unique_ptr<host::MText> TextOfDimension(host::ObjectId id)
{
    auto dimension = host::OpenForRead<host::RotatedDimension>(id);
    if (!dimension || dimension->DimBlockId().IsNull())
        return nullptr;
    auto block = host::OpenForRead<host::BlockRecord>(dimension->DimBlockId());
    if (!block)
        return nullptr;
    for (host::ObjectId member : block->EntityIds())
        if (auto text = host::OpenForRead<host::MText>(member)) {
            std::unique_ptr<host::DbObject> copy = text->Clone();
            return std::unique_ptr<host::MText>(static_cast<host::MText*>(copy.release()));
        }
    return nullptr;
}

TextMove& MoveOf(dragdata* d)
{
    return *static_cast<TextMove*>(d->userData);
}

void FollowCursorWithTexts(dragdata* d)
{
    TextMove& move = MoveOf(d);
    if (move.starts.empty())
        return;
    const host::Vector3d by =
        TextMoveFor(move.starts[0], move.rotationsRad[0], d->point, !move.data.textMoveLock);
    for (int i = 0; i < d->drag->Length() && i < static_cast<int>(move.starts.size()); ++i)
        if (auto* text = dynamic_cast<host::MText*>(d->drag->At(i))) {
            const host::Point3d& s = move.starts[i];
            (void)text->SetLocation({s.x + by.x, s.y + by.y, 0.0});
        }
}

int PlaceTexts(dragdata* d)
{
    FollowCursorWithTexts(d);
    TextMove& move = MoveOf(d);
    for (int i = 0; i < d->drag->Length() && i < static_cast<int>(move.dimensions.size()); ++i) {
        auto* text = dynamic_cast<host::MText*>(d->drag->At(i));
        auto dimension = host::OpenForWrite<host::RotatedDimension>(move.dimensions[i]);
        if (text == nullptr || !dimension)
            continue;
        // The text then moves freely, without a leader.
        (void)dimension->SetDimVar(L"DIMTMOVE", std::int16_t{2});
        (void)dimension->SetTextPosition(text->Location());
    }
    return 0;
}

int MoveOption(dragdata* d)
{
    if (d->optionKeyword == L"FO")
        MoveOf(d).data.textMoveLock = true;
    else if (d->optionKeyword == L"LO")
        MoveOf(d).data.textMoveLock = false;
    return 1;
}

}  // namespace

host::Vector3d TextMoveFor(const host::Point3d& start, double rotationRad,
                           const host::Point3d& cursor, bool locked)
{
    host::Point3d target = cursor;
    if (locked) {
        // Across the text through its start, meeting the line along the text through the cursor.
        const double alongDeg = rotationRad * 180.0 / std::numbers::pi;
        target = FootOnLine(start, cursor, alongDeg);
    }
    return {target.x - start.x, target.y - start.y, 0.0};
}

void DimEditText_Command()
{
    TextMove move;
    CDrag drag;
    for (host::ObjectId id : PickRotatedDimensions()) {
        std::unique_ptr<host::MText> text = TextOfDimension(id);
        if (!text)
            continue;
        move.starts.push_back(text->Location());
        move.rotationsRad.push_back(text->RotationRad());
        move.dimensions.push_back(id);
        (void)drag.Append(text.release(), nullptr, 1);
    }
    if (move.dimensions.empty())
        return;
    drag.AddOption(L"FO", DimText(124).c_str());
    drag.AddOption(L"LO", DimText(125).c_str());
    host::FontSpec* font = nullptr;
    if (!kxaddin::MainFont(font))
        font = nullptr;
    drag.DistEnabled(1, 15, 1, 50, 50, 1, font, 1);
    drag.SetUserPrompt(1);
    drag.SetOptionFunc(&MoveOption);
    const std::wstring prompt = DimText(126);
    (void)drag.Dynamic(prompt.c_str(), &PlaceTexts, nullptr, &FollowCursorWithTexts, nullptr, &move,
                       nullptr);
}

}  // namespace kxdim
