// The field layout of a joined leader text.
#include "tarvo/annotation/leader_field_layout.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/size_leader.h"

#include "host/db/entities/leader.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

namespace annotation = tarvo::annotation;
using host::Point3d;

// Replaces the joined text of a leader by one right-aligned text per piece with commas between
// them. LayOutLeaderFields keeps a copy of the joined text as prototype, finds the first field's
// place, erases the original and then steps along the baseline, spacing the fields by the width of
// a template rather than of the real text. The context's leaderTexts must be filled beforehand;
// its leaderTextIds are rebuilt at the end.
Point3d Toward(const Point3d& from, double angleRad, double distance)
{
    return Point3d(from.x + std::cos(angleRad) * distance, from.y + std::sin(angleRad) * distance,
                   from.z);
}

std::unique_ptr<host::Text> CopyOf(const host::Text& text)
{
    // A clone of a text is itself a text, so the static cast holds; release hands the clone over
    // to the new pointer without a second owner.
    return std::unique_ptr<host::Text>(static_cast<host::Text*>(text.Clone().release()));
}

// Adds the text to model space; the id, null when refused (the text is gone either way).
host::ObjectId AddToModelSpace(std::unique_ptr<host::Text> text)
{
    host::ObjectId id;
    host::Text* raw = text.release();
    const int result = ApiComn_AddEntity(raw, &id);
    // Results 1 and 2 leave the text with this function, which must delete it. After any other
    // result it no longer belongs here.
    if (result == 1 || result == 2)
        delete raw;
    return result == 0 ? id : host::ObjectId{};
}

// Swaps the template a field was created with for the piece's real size text and moves it into
// place. Right-aligned text hangs on its alignment point, so point is the field's right edge.
void PlaceLeaderField(const annotation::AnnoModifyContext& context, host::ObjectId textId,
                      const Point3d& point, std::size_t index)
{
    auto text = host::OpenForWrite<host::Text>(textId);
    if (!text)
        return;
    (void)text->SetPosition(point);
    (void)text->SetAlignmentPoint(point);
    if (index < context.leaderTexts.size())
        (void)text->SetTextString(context.leaderTexts[index]);
}

void AddCommaText(const host::Text& prototype, host::ObjectIdList& ids, const Point3d& point)
{
    auto comma = CopyOf(prototype);
    (void)comma->SetTextString(L",");
    (void)comma->SetHorizontalMode(host::TextHorzMode::Left);
    // The prototype may carry a layer, colour and line style of its own; the comma is reset to
    // follow the size layer instead.
    SetEntityLayerCreating(*comma, KXANNOSIZE_LAYER);
    (void)comma->SetColorIndex(256);
    (void)comma->SetLinetype(L"ByLayer");
    (void)comma->SetLineWeight(host::LineWeight::ByLayer);
    (void)comma->SetPosition(point);
    (void)comma->SetAlignmentPoint(point);
    if (const host::ObjectId id = AddToModelSpace(std::move(comma)); !id.IsNull())
        ids.push_back(id);
}

}  // namespace

std::wstring FieldTemplateOf(const std::wstring& sizeText, const std::wstring& widestDigit)
{
    if (sizeText.find(L'X') != std::wstring::npos)
        return sizeText;
    // Digits and points are counted anywhere in the text. With "0" as widest digit, "50A" becomes
    // "000A", while "12.5A" has four such characters and stays as it is.
    std::size_t numberChars = 0;
    for (const wchar_t c : sizeText)
        if ((c >= L'0' && c <= L'9') || c == L'.')
            ++numberChars;
    if (numberChars > 3)
        return sizeText;
    return widestDigit + widestDigit + widestDigit + GetNonDigitChars(sizeText);
}

Point3d ProjectBendOnBaseline(host::ObjectId leaderId, const Point3d& base, double rotationRad)
{
    auto opened = host::OpenForRead<host::Entity>(leaderId);
    if (!opened)
        return Point3d(0, 0, 0);
    // Stays at the origin for an entity that is no leader or has fewer than two vertices; the
    // origin is then what gets projected.
    Point3d bend(0, 0, 0);
    if (const auto* leader = dynamic_cast<const host::Leader*>(opened.get());
        leader != nullptr && leader->NumVertices() >= 2)
        bend = leader->Vertices()[static_cast<std::size_t>(leader->NumVertices() - 2)];
    // The 100 unit lengths only give directions, since the intersection is also set beyond the
    // segments' ends: base (0, 0), rotation 0 and bend (250, 40) give (250, 0). The two lines are
    // perpendicular, so the parallel case cannot occur.
    Point3d at(0, 0, 0);
    (void)IntersectSegments2d(base, Toward(base, rotationRad, 100.0), bend,
                              Toward(bend, rotationRad + std::numbers::pi / 2, 100.0), at);
    return Point3d(at.x, at.y, 0.0);
}

int LayOutLeaderFields(annotation::AnnoModifyContext& context, host::ObjectId joinedText,
                       host::ObjectIdList& textList, Point3d& start, Point3d& end,
                       const std::vector<std::size_t>& order, host::ObjectIdList& drawn,
                       std::size_t pointCount, bool leftReading, std::size_t pieceCount,
                       host::ObjectId leader)
{
    textList.clear();
    std::unique_ptr<host::Text> prototype;
    {
        // The block closes the joined text before it is opened again for erasing; from here on
        // only the copy is used.
        auto joined = host::OpenForWrite<host::Text>(joinedText);
        if (!joined)
            return -1;
        prototype = CopyOf(*joined);
    }
    const host::ObjectId style = prototype->TextStyleId();
    const double r = prototype->RotationRad();
    const double w = prototype->WidthFactor();
    const double h = prototype->Height();
    const double cw = h * w;
    const double back = r + std::numbers::pi;

    Point3d next;
    double hw = 0;
    if (!leftReading) {
        const Point3d base =
            pointCount >= 3 ? prototype->Position() : prototype->AlignmentPoint();
        hw = GetTextExtentX(style, h, w,
                            GetWidestSizeTemplate(style, h, w, prototype.get(), 0));
        // next is the right edge expected for the first field. The loop corrects it by tw - hw, so
        // that field ends at base plus its own template width.
        next = Toward(base, r, hw);
        start = base;
    } else {
        const Point3d base = prototype->Position();
        next = pointCount >= 3 ? ProjectBendOnBaseline(leader, base, r) : base;
        start = next;
    }
    if (auto joined = host::OpenForWrite<host::Text>(joinedText))
        (void)joined->Erase();

    const std::wstring widest = GetWidestDigit(style, h, w);
    for (std::size_t i = 0; i < pieceCount; ++i) {
        // Reading left, the fields are laid from right to left, so the pieces are taken last to
        // first (2, 1, 0 for three) and still read in order from the left.
        const std::size_t m = leftReading ? pieceCount - 1 - i : i;
        Point3d cur = next;
        const std::wstring sizeText = m < context.leaderTexts.size() ? context.leaderTexts[m] : L"";
        const std::wstring pattern = FieldTemplateOf(sizeText, widest);
        auto field = CopyOf(*prototype);
        (void)field->SetTextString(pattern);
        (void)field->SetHorizontalMode(host::TextHorzMode::Right);
        const host::ObjectId fieldId = AddToModelSpace(std::move(field));
        // A text that could not be added takes no room on the baseline and gets no comma.
        if (fieldId.IsNull())
            continue;
        textList.push_back(fieldId);
        // The width comes from the template, so "50A" and "150A" take equally wide fields and line
        // up.
        const double tw = GetTextExtentX(style, h, w, pattern);
        if (!leftReading) {
            // next was advanced by the previous field's width; this trades it for the current one.
            // With widths 600 and 900 and cw 240, the first edge is at 600, next at 1320 and the
            // second edge at 1620, which is 600 + 120 + 900.
            cur = Toward(cur, r, tw - hw);
            hw = tw;
        }
        PlaceLeaderField(context, fieldId, cur, m);
        if (i + 1 == pieceCount)
            end = leftReading ? Toward(cur, back, tw) : next;
        Point3d comma;
        if (!leftReading) {
            comma = cur;
            next = Toward(cur, r, tw + 0.5 * cw);
        } else {
            // The comma starts where the next field to the left ends, half a character width
            // before the current field: from 0 with width 600 and cw 240, both are at -720.
            comma = Toward(cur, back, tw + 0.5 * cw);
            next = comma;
        }
        if (i + 1 < pieceCount)
            AddCommaText(*prototype, drawn, comma);
    }
    // textList is in loop order, while the context wants its ids by piece. With order {2, 0, 1},
    // piece 0 gets the second text, piece 1 the third and piece 2 the first.
    context.leaderTextIds.clear();
    for (std::size_t piece = 0; piece < pieceCount; ++piece)
        for (std::size_t j = 0; j < order.size() && j < textList.size(); ++j)
            if (order[j] == piece)
                context.leaderTextIds.push_back(textList[j]);
    return 0;
}
