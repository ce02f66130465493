// Single and multi-line annotation texts sized through the current text style.
#include "tarvo/annotation/text_entities.h"

#include "hostutil/annotation_core.h"

#include "host/db/database.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"

#include <optional>

namespace {

using hostutil::annotation::TextStyleValues;

// A style that asks for the height of each text lends its last used one.
double UsableHeight(const host::Database& db, double styleHeight)
{
    if (styleHeight > 0.0)
        return styleHeight;
    // Reached for a zero or negative style height. A style with height 0 and a prior size of 3.5
    // gives 3.5; the 2.5 applies only when the style record cannot be opened.
    auto style = db.OpenForRead<host::TextStyleRecord>(db.CurrentTextStyle());
    return style ? style->PriorSize() : 2.5;
}

// One justification code translated for both kinds of text: MakeSingleLine reads the two modes,
// MakeMultiLine only the attachment. An empty attachment means the host's default stays.
struct Alignment {
    host::TextHorzMode horizontal;
    host::TextVertMode vertical;
    std::optional<host::MTextAttachment> attachment;
};

// Code 6, for example, gives Right, Middle and MiddleRight. Code -1 and unknown codes align
// single-line text alike and differ only in whether multi-line text gets an attachment.
Alignment AlignmentOf(int justification)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    using A = host::MTextAttachment;
    switch (justification) {
    case 1: return {H::Left, V::Top, A::TopLeft};
    case 2: return {H::Center, V::Top, A::TopCenter};
    case 3: return {H::Right, V::Top, A::TopRight};
    case 4: return {H::Left, V::Middle, A::MiddleLeft};
    case 5: return {H::Center, V::Middle, A::MiddleCenter};
    case 6: return {H::Right, V::Middle, A::MiddleRight};
    case 7: return {H::Left, V::Base, A::BottomLeft};
    case 8: return {H::Center, V::Base, A::BottomCenter};
    case 9: return {H::Right, V::Base, A::BottomRight};
    case -1: return {H::Left, V::Bottom, A::BottomLeft};
    default: return {H::Left, V::Bottom, std::nullopt};
    }
}

// Position and alignment point get the same value, so the text is anchored at point whichever of
// the two the chosen modes make the host use.
std::unique_ptr<host::Entity> MakeSingleLine(const host::Database& db, const host::Point3d& point,
                                             std::wstring_view text, double rotationRad,
                                             const Alignment& alignment, const TextStyleValues& style)
{
    auto made = std::make_unique<host::Text>();
    made->SetDatabaseDefaults(db);
    (void)made->SetHorizontalMode(alignment.horizontal);
    (void)made->SetVerticalMode(alignment.vertical);
    (void)made->SetPosition(point);
    (void)made->SetAlignmentPoint(point);
    (void)made->SetTextString(text);
    (void)made->SetRotationRad(rotationRad);
    (void)made->SetHeight(UsableHeight(db, style.textSize));
    (void)made->SetWidthFactor(style.widthFactor);
    return made;
}

// Width 0 sets no wrapping width, so lines break only where the contents do. Of the style values,
// only the height is written to the entity.
std::unique_ptr<host::Entity> MakeMultiLine(const host::Database& db, const host::Point3d& point,
                                            std::wstring_view text, double rotationRad,
                                            const Alignment& alignment, const TextStyleValues& style)
{
    auto made = std::make_unique<host::MText>();
    made->SetDatabaseDefaults(db);
    (void)made->SetLocation(point);
    (void)made->SetTextHeight(UsableHeight(db, style.textSize));
    (void)made->SetWidth(0.0);
    (void)made->SetRotationRad(rotationRad);
    if (alignment.attachment)
        (void)made->SetAttachment(*alignment.attachment);
    (void)made->SetContents(text);
    return made;
}

}  // namespace

void CreateTextEntity(std::unique_ptr<host::Entity>& out, const host::Point3d& point,
                      std::wstring_view text, double rotationRad, int justification,
                      double height, double widthFactor, bool singleLine)
{
    // Emptied before the database check, so the early return leaves null and not an entity from an
    // earlier call.
    out.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // Must be read before the next line overwrites the style. When it is empty, nothing is put
    // back at the end.
    const std::optional<TextStyleValues> before = hostutil::annotation::CurrentTextStyleValues();
    hostutil::annotation::SetCurrentTextStyleValues(height, widthFactor);
    // Read back instead of using the arguments, because a negative argument keeps the style's own
    // value: height -1 on a style of 3.0 lends 3.0.
    const TextStyleValues lent =
        hostutil::annotation::CurrentTextStyleValues().value_or(TextStyleValues{});
    const Alignment alignment = AlignmentOf(justification);
    out = singleLine ? MakeSingleLine(*db, point, text, rotationRad, alignment, lent)
                     : MakeMultiLine(*db, point, text, rotationRad, alignment, lent);
    // Restored only after the entity is built, since the builders take their height from the lent
    // values.
    if (before)
        hostutil::annotation::SetCurrentTextStyleValues(before->textSize, before->widthFactor);
}
