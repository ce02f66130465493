// Height labels of sloped pipes.
#include "tarvo/pipe/edit/slope_labels.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_part_picks.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace tarvo::pipe {
namespace {

// Labels pipes with their height and removes such labels again. The label command picks one part,
// asks for a point if it is a route piece, has the height worked out, and chooses a place: beside
// the length line for a piece, at the upper corner of the extents for another part. Text and place
// then go to one drawing routine, which the slope assignment also reaches through
// AppendSlopeLabelText. A step that fails or is cancelled on the way ends the command before
// anything is drawn.
constexpr double kSlopeLabelHeightPerScale = 0.8;
constexpr double kSlopeLabelOffsetPerSize = 1.5;

// Brings the angle into the range from 0 up to but not including 360, so -30 becomes 330 and 360
// becomes 0. The upside-down test in PieceLabelPlace relies on that range.
double SlopeDegrees(double radians)
{
    double degrees = radians * 180.0 / std::numbers::pi;
    while (degrees < 0)
        degrees += 360.0;
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

double SlopeRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The upper corner (largest x and y) of the part's extents; none when it has none.
std::optional<host::Point3d> SlopeUpperCorner(host::ObjectId part)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return std::nullopt;
    const auto extents = entity->GeomExtents();
    if (!extents)
        return std::nullopt;
    // This is a corner of the bounding box and need not lie on the part itself.
    return extents->Max();
}

void AppendSlopeLabel(const std::wstring& text, const SlopeLabelPlace& place)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The label stays owned here until it is appended, so it is freed if the current space cannot
    // be opened. Position and alignment point get the same place, and the slope layer is found or
    // added before the label is put on it.
    auto label = std::make_unique<host::Text>();
    label->SetDatabaseDefaults(*db);
    (void)label->SetHorizontalMode(place.centred ? host::TextHorzMode::Middle
                                                 : host::TextHorzMode::Left);
    (void)label->SetVerticalMode(place.centred  ? host::TextVertMode::Middle
                                 : place.bottom ? host::TextVertMode::Bottom
                                                : host::TextVertMode::Top);
    (void)label->SetPosition(place.at);
    (void)label->SetAlignmentPoint(place.at);
    (void)label->SetTextString(text);
    (void)label->SetRotationRad(place.rotationRad);
    (void)label->SetHeight(kSlopeLabelHeightPerScale * KxComn_GetGlobalScale());
    (void)label->SetLineWeight(host::LineWeight::W000);
    (void)host::FindOrAddLayer(*db, KXSLOPE_LAYER);
    (void)label->SetLayer(KXSLOPE_LAYER);
    auto space = db->OpenForWrite<host::BlockRecord>(db->CurrentSpaceId());
    if (space)
        (void)space->AppendEntity(std::move(label));
}

}  // namespace

void AppendSlopeLabelText(const std::wstring& text, const SlopeLabelPlace& place)
{
    AppendSlopeLabel(text, place);
}

std::wstring SlopeLabelText(double height)
{
    // The option is read again for each label, so a changed setting applies from the next one on.
    const int decimals = tarvo::ReadOption(L"SLOPE_VALFLOAT") == L"ON" ? 2 : 0;
    return KxceComn_FormatReal(height, decimals);
}

std::optional<SlopeLabelPlace> PieceLabelPlace(host::ObjectId piece, const host::Point3d& foot)
{
    const std::vector<host::Point3d> line = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (line.size() < 2)
        return std::nullopt;
    double angle = SlopeDegrees(host::AngleOf(line[0], line[1]));
    // Text between these angles would read upside down and is turned by half a circle: 180 becomes
    // 0 and 270 becomes 90, while 90 and 300 stay.
    if (angle > 90.0 && angle <= 270.0)
        angle -= 180.0;
    // With S120 at 100 the label moves 150 off the line, or 75 when halved below. An S120 without
    // a number gives 0 and leaves the label on the foot point.
    double offset = kSlopeLabelOffsetPerSize * std::wcstod(PartAttribute(piece, L"S120").c_str(), nullptr);
    if (CPipeRoot{}.IsRootSD(piece) == 0)
        offset /= 2.0;
    SlopeLabelPlace place;
    // Adding 270 degrees to the text's angle points to the underside of the text: for a level line
    // the label goes straight down.
    place.at = host::PolarPoint(foot, SlopeRadians(angle + 270.0), offset);
    place.rotationRad = SlopeRadians(angle);
    return place;
}

}  // namespace tarvo::pipe

void PipeComn_SlopeHeightText()
{
    host::ObjectIdList picked;
    std::vector<host::Point3d> pickPoints;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kPipePickPrompt);
    if (PipeComn_SelectRoutePart(prompt.c_str(), picked, 1, true, 1, nullptr, nullptr,
                                 &pickPoints) != static_cast<int>(host::Status::Normal) ||
        picked.empty())
        return;
    const host::ObjectId part = picked.front();
    const bool piece = PipeComn_PgetPartsType(part) == 1;
    // Stays at its default for parts other than route pieces, which are not asked for a point.
    host::Point3d point;
    if (piece) {
        host::PromptOptions options;
        options.prompt = tarvo::LoadText(tarvo::res::kSlopeBasePointPrompt);
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status != host::Status::Normal)
            return;
        point = answer.value;
    }
    double height = 0;
    host::Point3d foot;
    // Nonzero means no height was found. The foot point it fills in is used for route pieces only.
    if (CPipeRoot{}.GetSlopeHeight(part, point, height, &foot) != 0)
        return;
    tarvo::pipe::SlopeLabelPlace place;
    if (piece) {
        const auto below = tarvo::pipe::PieceLabelPlace(part, foot);
        if (!below)
            return;
        place = *below;
    } else {
        const auto corner = tarvo::pipe::SlopeUpperCorner(part);
        if (!corner)
            return;
        // With bottom left false, the text is aligned by its top left and hangs down from the
        // corner.
        place.at = *corner;
        place.centred = false;
    }
    tarvo::pipe::AppendSlopeLabel(tarvo::pipe::SlopeLabelText(height), place);
}

void PipeComn_DeleteSlopeTexts()
{
    // Codes 0 and 8 filter by entity type and layer. Single-line texts on this layer are erased
    // whoever placed them, not just those made by the label command.
    const host::CodedList filter{{0, std::wstring(L"TEXT")}, {8, KXSLOPE_LAYER}};
    auto selection = host::SelectionSet::Select(L"X", &filter);
    if (!selection)
        return;
    for (const host::ObjectId id : selection->Ids())
        if (auto text = host::OpenForWrite<host::Entity>(id))
            (void)text->Erase();
}
