// KX_LINE_NO: the pick of a text, the walk over its segments to the one under the point, and the
// hand-over of that segment to the pipe palette and the design manager's grid.
#include "tarvo/pipe/commands/line_number_pick.h"

#include "tarvo/annotation/leader_fields.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "kxcomn/data/points_angles.h"
#include "kxcomn/ui/att_view.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Finds which separator-joined piece of a drawing text lies under a pick point and passes it on as
// the current line number. The command loops on a nested pick until it gets a text, then
// PickTextSegment sets that text to zero rotation, turns the point back by the same angle and
// walks the pieces, adding up measured widths. The text's rotation is changed in the drawing for
// the length of the walk, so it has to be restored before returning. The result goes to the design
// manager's grid first, then to the palette's box.
constexpr std::wstring_view kParagraph = L"\\P";
constexpr double kPickMargin = 5.0;
constexpr double kLinePitchFactor = 1.66666666;

// Gives at least one part, so callers may use element 0 unchecked: an empty separator or no match
// yields the whole text, and a trailing separator yields an empty last part.
std::vector<std::wstring> SplitAt(std::wstring_view text, std::wstring_view separator)
{
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = separator.empty() ? std::wstring_view::npos
                                                 : text.find(separator, from);
        if (at == std::wstring_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

// The segments of the text: split at the separator, a segment with a paragraph break split
// after it.
std::vector<std::wstring> Segments(std::wstring_view text, std::wstring_view separator)
{
    // With "-" the text "A-B\PC-D" gives "A", "B\P", "C", "D". The break stays on its segment
    // because the walk uses it to tell when to move down a line.
    std::vector<std::wstring> segments;
    for (const std::wstring& part : SplitAt(text, separator)) {
        std::wstring_view rest = part;
        for (std::size_t at = rest.find(kParagraph); at != std::wstring_view::npos;
             at = rest.find(kParagraph)) {
            segments.emplace_back(rest.substr(0, at + kParagraph.size()));
            rest.remove_prefix(at + kParagraph.size());
        }
        segments.emplace_back(rest);
    }
    return segments;
}

std::wstring WithoutParagraphs(std::wstring text)
{
    // Searches from the start after each erase, so a "\P" formed by joining the two sides of an
    // erased one is removed too.
    for (std::size_t at = text.find(kParagraph); at != std::wstring::npos;
         at = text.find(kParagraph))
        text.erase(at, kParagraph.size());
    return text;
}

// The left end of a line of the width in the extents' width, by the attachment's column.
double LineStart(int attachment, double left, double extentWidth, double lineWidth)
{
    // Attachments count from 1 in rows of three, so the remainder is the column: 5 gives 1, the
    // centre. With an extent width of 100 and a line width of 40, the line then starts 30 right of
    // the left edge.
    switch ((attachment - 1) % 3) {
    case 1: return left + (extentWidth - lineWidth) / 2.0;
    case 2: return left + (extentWidth - lineWidth);
    default: return left;
    }
}

// The text's unturned extents, shifted by the container's insertion point.
struct Box {
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
};

// The defaults serve the kind of text that lacks a field: a single-line text keeps attachment 1
// (left column) and pitch 0, a multiline text keeps width factor 1.
struct TextForm {
    std::wstring string;
    host::ObjectId style;
    double height = 0.0;
    double widthFactor = 1.0;
    double pitch = 0.0;
    int attachment = 1;
    double rotationRad = 0.0;
    host::Point3d position;
};

std::optional<TextForm> FormOf(const host::Entity& entity)
{
    TextForm form;
    if (const auto* text = dynamic_cast<const host::Text*>(&entity)) {
        form.string = text->TextString();
        form.style = text->TextStyleId();
        form.height = text->Height();
        form.widthFactor = text->WidthFactor();
        form.rotationRad = text->RotationRad();
        form.position = text->Position();
        return form;
    }
    if (const auto* mtext = dynamic_cast<const host::MText*>(&entity)) {
        form.string = mtext->Contents();
        form.style = mtext->TextStyleId();
        form.height = mtext->TextHeight();
        // Distance between lines: a height of 3 at spacing factor 1 gives a pitch of about 5.
        form.pitch = mtext->LineSpacingFactor() * mtext->TextHeight() * kLinePitchFactor;
        form.attachment = static_cast<int>(mtext->Attachment());
        form.rotationRad = mtext->RotationRad();
        form.position = mtext->Location();
        return form;
    }
    return std::nullopt;
}

void SetRotation(host::Entity& entity, double angleRad)
{
    if (auto* text = dynamic_cast<host::Text*>(&entity))
        (void)text->SetRotationRad(angleRad);
    else if (auto* mtext = dynamic_cast<host::MText*>(&entity))
        (void)mtext->SetRotationRad(angleRad);
}

bool IsText(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && (dynamic_cast<const host::Text*>(&*entity) != nullptr ||
                      dynamic_cast<const host::MText*>(&*entity) != nullptr);
}

// The segment under the point, walking the lines as the text lays them out.
std::wstring WalkSegments(const host::Entity& entity, const TextForm& form,
                          const Box& box, const host::Point3d& at,
                          std::wstring_view separator)
{
    const auto width = [&](std::wstring_view s) {
        return MeasureTextWidth(entity, form.style, form.height, form.widthFactor, s);
    };
    // Whole lines are measured up front, since a centred or right-aligned line's start depends on
    // its full width.
    std::vector<double> lineWidths;
    for (const std::wstring& line : SplitAt(form.string, kParagraph))
        lineWidths.push_back(width(line));
    const double extentWidth = box.right - box.left;
    const double t = width(separator);
    std::size_t line = 0;
    double x = LineStart(form.attachment, box.left, extentWidth, lineWidths[0]);
    double top = box.top;
    double bottom = top - form.height;
    for (const std::wstring& segment : Segments(form.string, separator)) {
        // The first segment whose widened box holds the point wins. With one segment spanning 0 to
        // 20 and the next starting at 24, a point at 24.5 still gives the first.
        const double v = width(segment);
        if (at.x >= x - kPickMargin && at.x <= x + v + kPickMargin &&
            at.y >= bottom - kPickMargin && at.y <= top + kPickMargin)
            return segment;
        const double w = width(segment + std::wstring(separator));
        // The advance is w plus the gap (w - v - t) that appears when segment and separator are
        // drawn together, counted again for the far side of the separator. With v = 20, t = 2 and
        // w = 23 the gap is 1 and the next segment starts 24 further on.
        x = x + 2.0 * w - v - t;
        // The line index check keeps the lookup in lineWidths within bounds. On a new line x
        // starts afresh, so the advance just added is dropped.
        if (segment.find(kParagraph) != std::wstring::npos && line + 1 < lineWidths.size()) {
            ++line;
            x = LineStart(form.attachment, box.left, extentWidth, lineWidths[line]);
            top -= form.pitch;
            bottom -= form.pitch;
        }
    }
    return {};
}

}  // namespace

double MeasureTextWidth(const host::Entity& text, host::ObjectId style, double height,
                        double widthFactor, std::wstring_view string)
{
    if (dynamic_cast<const host::Text*>(&text) != nullptr)
        return GetTextWidthByStyle(style, height, widthFactor, string);
    if (const auto* mtext = dynamic_cast<const host::MText*>(&text)) {
        // Measures on a copy so that the text in the drawing keeps its contents; style, height and
        // widthFactor are not used for this kind.
        std::unique_ptr<host::DbObject> copy = mtext->Clone();
        auto* measured = dynamic_cast<host::MText*>(copy.get());
        if (measured == nullptr || measured->SetContents(string) != host::Status::Ok)
            return 0.0;
        return measured->ActualWidth();
    }
    return 0.0;
}

std::wstring PickTextSegment(host::ObjectId container, host::ObjectId text,
                             const host::Point3d& pick, std::wstring_view separator)
{
    host::Vector3d shift(0.0, 0.0, 0.0);
    if (!container.IsNull()) {
        auto reference = host::OpenForRead<host::BlockReference>(container);
        if (!reference)
            return {};
        const host::Point3d c = reference->Position();
        shift = host::Vector3d(c.x, c.y, c.z);
    }
    // Opened for write because the rotation is changed below. The early returns all come before
    // that change and leave the text as it was.
    auto entity = host::OpenForWrite<host::Entity>(text);
    if (!entity)
        return {};
    // Read before the rotation is zeroed, as form holds the only record of the angle to put back.
    const std::optional<TextForm> form = FormOf(*entity);
    if (!form || form->string.empty() || !host::OpenForRead<host::TextStyleRecord>(form->style))
        return {};
    // Extents of a turned text would be the upright box around the slanted one, useless for
    // measuring along a line.
    SetRotation(*entity, 0.0);
    const auto extents = entity->GeomExtents();
    std::wstring found;
    if (extents) {
        const Box box{extents->Min().x + shift.x, extents->Min().y + shift.y,
                      extents->Max().x + shift.x, extents->Max().y + shift.y};
        // The pick is turned about the text's shifted position to match the unturned box. For a
        // text at 90 degrees at (100,100), a pick at (100,130) becomes (130,100).
        host::Point3d at = pick;
        (void)RootComn_2PointRotation(form->position + shift, at,
                                      -form->rotationRad * 180.0 / std::numbers::pi);
        found = WalkSegments(*entity, *form, box, at, separator);
    }
    // Reached with or without extents, so the original angle comes back in both cases.
    SetRotation(*entity, form->rotationRad);
    return WithoutParagraphs(found);
}

void PipeView_TakeLineNumber()
{
    host::Window* grid = nullptr;
    if (CKFrameWnd* frame = DesignManagerFrame(); frame != nullptr && frame->IsTabLayout())
        grid = frame->GetAttGridView(0);
    host::NestedPick picked;
    for (;;) {
        // Cancel ends the command with nothing changed; any other answer that is not a text
        // prompts again.
        const host::Answer<host::NestedPick> answer =
            host::PickNested({.prompt = L"\n文字を選択: "});
        if (answer.status == host::Status::Cancel)
            return;
        if (answer.status == host::Status::Normal && IsText(answer.value.entity)) {
            picked = answer.value;
            break;
        }
    }
    // A null id stands for a text that is not nested, which leaves the shift at zero.
    const host::ObjectId container =
        picked.containers.empty() ? host::ObjectId() : picked.containers.back();
    const std::wstring number = PickTextSegment(container, picked.entity, picked.point, L"-");
    if (number.empty())
        return;
    // The cast gives null both for no grid and for another kind of view. This step precedes the
    // palette checks, so the grid gets the number even when no palette is open.
    if (auto* view = dynamic_cast<CAttView*>(grid))
        view->SetValue(L"SLNO", number);
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr)
        return;
    // Setting a box's text from code raises no kill-focus notice, so one is sent by hand, after
    // the text is in place for the palette's handler to read.
    const host::WindowHandle box = palette->Item(tarvo::pipe::pipe_view::kLineNumberList);
    if (box.IsNull())
        return;
    (void)box.SetText(number);
    (void)host::Send(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(tarvo::pipe::pipe_view::kLineNumberList),
                                      static_cast<unsigned>(host::notify::kComboKillFocus)),
                     box.AsLParam());
}
