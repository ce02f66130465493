// Texts and the current text style: the justification table of ApiComn_CreateText, the style's
// size and width factor adjusted for one call, and the arrowhead tables the dimension and leader
// functions share.
#include "hostutil/annotation.h"
#include "hostutil/annotation_core.h"

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"
#include "hostutil/detail/annotation_support.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hostutil::annotation {

namespace {

// Arrow block names by index, as the drawing format spells the standard arrowheads in DIMBLK*.
constexpr std::array<const wchar_t*, kArrowCount> kArrowNames = {
    L"",          L"_DOT",       L"_DOTSMALL",    L"_DOTBLANK",    L"_ORIGIN",
    L"_ORIGIN2",  L"_OPEN",      L"_OPEN90",      L"_OPEN30",      L"_CLOSED",
    L"_SMALL",    L"_NONE",      L"_OBLIQUE",     L"_BOXFILLED",   L"_BOXBLANK",
    L"_CLOSEDBLANK", L"_DATUMFILLED", L"_DATUMBLANK", L"_INTEGRAL", L"_ARCHTICK",
};

}  // namespace

bool IsArrowIndex(int index)
{
    return index >= 0 && index < kArrowCount;
}

std::wstring ArrowBlockName(int index)
{
    return kArrowNames[static_cast<std::size_t>(index)];
}

std::wstring LeaderStyleName(int index)
{
    // The block name without its leading "_".
    const std::wstring block = ArrowBlockName(index);
    return L"Leader$" + (block.empty() ? block : block.substr(1));
}

bool ReadTextStyle(const host::Database& db, double& textSize, double& widthFactor)
{
    auto style = db.OpenForRead<host::TextStyleRecord>(db.CurrentTextStyle());
    if (!style)
        return false;
    textSize = style->TextSize();
    widthFactor = style->WidthFactor();
    return true;
}

void WriteTextStyle(host::Database& db, double textSize, double widthFactor)
{
    if (textSize < 0.0 && widthFactor < 0.0)
        return;
    double currentSize = 0.0;
    double currentWidth = 0.0;
    if (!ReadTextStyle(db, currentSize, currentWidth))
        return;
    if (currentSize == textSize && currentWidth == widthFactor)
        return;
    auto style = db.OpenForWrite<host::TextStyleRecord>(db.CurrentTextStyle());
    if (!style)
        return;
    // The style refuses a width factor of 0 and keeps its own.
    if (widthFactor >= 0.0)
        (void)style->SetWidthFactor(widthFactor);
    if (textSize >= 0.0)
        (void)style->SetTextSize(textSize);
}

TextStyleScope::TextStyleScope(host::Database& db) : m_db(db)
{
    m_saved = ReadTextStyle(db, m_textSize, m_widthFactor);
}

TextStyleScope::~TextStyleScope()
{
    if (m_saved)
        WriteTextStyle(m_db, m_textSize, m_widthFactor);
}

DimStyleScope::DimStyleScope(host::Database& db) : m_db(db), m_style(db.CurrentDimStyle()) {}

DimStyleScope::~DimStyleScope()
{
    if (m_db.CurrentDimStyle() != m_style)
        (void)m_db.SetCurrentDimStyle(m_style);
}

}  // namespace hostutil::annotation

namespace {

using namespace hostutil::annotation;

// How a justification code places single-line and multiline texts (0: attachment not set).
struct Justification {
    host::TextHorzMode horizontal;
    host::TextVertMode vertical;
    int attachment;
};

Justification JustificationOf(int code)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    static constexpr Justification kByCode[] = {
        {H::Left, V::Top, 0},       {H::Left, V::Middle, 1},    {H::Left, V::Bottom, 2},
        {H::Left, V::Bottom, 3},    {H::Left, V::Bottom, 4},    {H::Left, V::Bottom, 5},
        {H::Center, V::Top, 6},     {H::Center, V::Middle, 7},  {H::Center, V::Bottom, 8},
        {H::Left, V::Base, 9},      {H::Left, V::Base, 0},      {H::Left, V::Base, 0},
        {H::Right, V::Top, 0},      {H::Right, V::Middle, 0},   {H::Right, V::Bottom, 0},
    };
    if (code >= 0 && code < static_cast<int>(std::size(kByCode)))
        return kByCode[code];
    if (code == -1)
        return {H::Left, V::Bottom, 7};
    return {H::Left, V::Bottom, 0};
}

// The height a new text takes: the style's fixed size, else the drawing's TEXTSIZE (a style
// without a fixed size asks for the height of each text).
double TextHeightOf(const host::Database& db, double styleSize)
{
    if (styleSize > 0.0)
        return styleSize;
    const auto textSize = db.HeaderVar(L"TEXTSIZE");
    const double fallback = textSize ? host::RealOf(textSize->value).value_or(0.0) : 0.0;
    return fallback > 0.0 ? fallback : 2.5;
}

std::unique_ptr<host::Entity> MakeText(const host::Database& db, const host::Point3d& position,
                                       const std::wstring& text, double rotationRad,
                                       int justification, bool singleLine)
{
    double styleSize = 0.0;
    double widthFactor = 1.0;
    (void)ReadTextStyle(db, styleSize, widthFactor);
    const double height = TextHeightOf(db, styleSize);
    const Justification just = JustificationOf(justification);
    if (singleLine) {
        auto entity = std::make_unique<host::Text>();
        (void)entity->SetHorizontalMode(just.horizontal);
        (void)entity->SetVerticalMode(just.vertical);
        (void)entity->SetPosition(position);
        (void)entity->SetAlignmentPoint(position);
        (void)entity->SetTextString(text);
        (void)entity->SetRotationRad(rotationRad);
        (void)entity->SetHeight(height);
        (void)entity->SetWidthFactor(widthFactor);
        (void)entity->SetTextStyleId(db.CurrentTextStyle());
        return entity;
    }
    auto entity = std::make_unique<host::MText>();
    (void)entity->SetLocation(position);
    (void)entity->SetTextHeight(height);
    // The reference width takes the width factor's value, as callers have always had it.
    (void)entity->SetWidth(widthFactor);
    (void)entity->SetRotationRad(rotationRad);
    if (just.attachment != 0)
        (void)entity->SetAttachment(static_cast<host::MTextAttachment>(just.attachment));
    // "\L" switches underlining on.
    (void)entity->SetContents(L"\\L" + text);
    (void)entity->SetTextStyleId(db.CurrentTextStyle());
    return entity;
}

}  // namespace

namespace hostutil::annotation {

std::optional<TextStyleValues> CurrentTextStyleValues()
{
    host::Database* db = host::WorkingDatabase();
    TextStyleValues values;
    if (db == nullptr || !ReadTextStyle(*db, values.textSize, values.widthFactor))
        return std::nullopt;
    return values;
}

void SetCurrentTextStyleValues(double textSize, double widthFactor)
{
    if (host::Database* db = host::WorkingDatabase())
        WriteTextStyle(*db, textSize, widthFactor);
}

std::unique_ptr<host::Entity> MakeAnnotationText(const host::Point3d& position,
                                                 std::wstring_view text, double rotationRad,
                                                 int justification, double textSize,
                                                 double widthFactor, bool singleLine)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    const TextStyleScope keepStyle(*db);
    WriteTextStyle(*db, textSize, widthFactor);
    return MakeText(*db, position, std::wstring(text), rotationRad, justification, singleLine);
}

}  // namespace hostutil::annotation

extern "C" HOSTUTIL_API int ApiComn_GetTextStyle(double* textSize, double* widthFactor) noexcept
{
    return host::Guarded(-1, [&] {
        const auto values = hostutil::annotation::CurrentTextStyleValues();
        if (!values)
            return -1;
        if (textSize != nullptr)
            *textSize = values->textSize;
        if (widthFactor != nullptr)
            *widthFactor = values->widthFactor;
        return 0;
    });
}

extern "C" HOSTUTIL_API void ApiComn_SetTextStyle(double textSize, double widthFactor) noexcept
{
    (void)host::Guarded(0, [&] {
        hostutil::annotation::SetCurrentTextStyleValues(textSize, widthFactor);
        return 0;
    });
}

extern "C" HOSTUTIL_API int ApiComn_CreateText(host::Entity** entity,
                                               const host::Point3d& position,
                                               const std::wstring& text, double rotationRad,
                                               int justification, double textSize,
                                               double widthFactor, bool singleLine) noexcept
{
    if (entity == nullptr)
        return -1;
    *entity = nullptr;
    return host::Guarded(-1, [&] {
        auto made = hostutil::annotation::MakeAnnotationText(
            position, text, rotationRad, justification, textSize, widthFactor, singleLine);
        if (made == nullptr)
            return -1;
        *entity = made.release();
        return 0;
    });
}
