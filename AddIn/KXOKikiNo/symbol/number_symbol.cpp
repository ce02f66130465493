#include "AddIn/KXOKikiNo/symbol/number_symbol.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <cwchar>
#include <vector>

namespace okikino {

namespace {

constexpr int kNameDigits = 4;
constexpr double kWidthMargin = 1.15;
constexpr double kTallTextHeight = 5.0;

std::unique_ptr<host::Text> NumberText(const host::Database& db, const std::wstring& text,
                                       double height, double widthFactor)
{
    auto made = std::make_unique<host::Text>(host::Point3d(0, 0, 0), text, height, 0.0);
    made->SetDatabaseDefaults(db);
    (void)made->SetWidthFactor(widthFactor);
    (void)made->SetHorizontalMode(host::TextHorzMode::Center);
    (void)made->SetVerticalMode(host::TextVertMode::Middle);
    (void)made->SetAlignmentPoint(host::Point3d(0, 0, 0));
    PutOnSymbolLayer(*made);
    return made;
}

// The frame's four lines, then the two bars for a shape other than the first.
std::vector<std::unique_ptr<host::Entity>> FrameLines(const SymbolMeasures& m, int shape)
{
    const double x1 = -m.frameX;
    const double x2 = m.frameX;
    const double h = m.halfHeight;
    std::vector<std::pair<host::Point3d, host::Point3d>> ends;
    ends.reserve(6);
    ends.emplace_back(host::Point3d(x1, -h, 0), host::Point3d(x2, -h, 0));
    ends.emplace_back(host::Point3d(x2, -h, 0), host::Point3d(x2, h, 0));
    ends.emplace_back(host::Point3d(x2, h, 0), host::Point3d(x1, h, 0));
    ends.emplace_back(host::Point3d(x1, h, 0), host::Point3d(x1, -h, 0));
    if (shape != 0) {
        ends.push_back({{-m.barX, h, 0}, {-m.barX, -h, 0}});
        ends.push_back({{m.barX, h, 0}, {m.barX, -h, 0}});
    }
    std::vector<std::unique_ptr<host::Entity>> lines;
    for (const auto& [start, end] : ends)
        if (auto line = OKikiNo_MakeFrameLine(start, end))
            lines.push_back(std::move(line));
    return lines;
}

}  // namespace

SymbolMeasures MeasuresOf(double textWidth, double textHeight)
{
    const double w = kWidthMargin * textWidth;
    return {.barX = w / 2.0,
            .frameX = (w + 2.0) / 2.0,
            .halfHeight = textHeight < kTallTextHeight ? 2.5 : textHeight / 2.0 + 1.0};
}

void PutOnSymbolLayer(host::Entity& entity)
{
    (void)entity.SetLayer(kSymbolLayer);
    (void)entity.SetColorIndex(256);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

std::optional<double> OKikiNo_MeasureText(const std::wstring& text, double height,
                                          double widthFactor)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !host::OpenForRead<host::TextStyleRecord>(db->CurrentTextStyle()))
        return std::nullopt;
    return host::textmetrics::ApproxWidth(text, height, widthFactor);
}

std::unique_ptr<host::Entity> OKikiNo_MakeFrameLine(const host::Point3d& start,
                                                    const host::Point3d& end)
{
    if (start.IsEqualTo(end))
        return nullptr;
    auto line = std::make_unique<host::Line>(start, end);
    if (const host::Database* db = host::WorkingDatabase())
        line->SetDatabaseDefaults(*db);
    PutOnSymbolLayer(*line);
    return line;
}

bool OKikiNo_MakeNumberSymbol(const std::wstring& text, int shape, double height,
                              double widthFactor, host::BlockReference** out)
{
    if (out == nullptr)
        return false;
    *out = nullptr;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    wchar_t name[260] = {};
    std::wcsncpy(name, kSymbolBlockPrefix, 259);
    if (ApiComn_SpaceBlockName(name, kNameDigits) != 0)
        return false;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto record = std::make_unique<host::BlockRecord>(name);
        (void)record->SetOrigin(host::Point3d(0, 0, 0));
        auto added = table->Add(std::move(record));
        if (!added)
            return false;
        table.Close();
        auto block = host::OpenForWrite<host::BlockRecord>(*added);
        if (!block)
            return false;
        (void)block->AppendEntity(NumberText(*db, text, height, widthFactor));
        // Without a readable text style the width factor stands in for the text's width.
        const double width = OKikiNo_MeasureText(text, height, widthFactor).value_or(widthFactor);
        for (auto& line : FrameLines(MeasuresOf(width, height), shape))
            (void)block->AppendEntity(std::move(line));
    }
    host::BlockReference* reference = nullptr;
    if (ApiComn_CreateInsert(&reference, name, host::Point3d(0, 0, 0), 0.0, 1.0, 1.0, 1.0) != 0 ||
        reference == nullptr)
        return false;
    *out = reference;
    return true;
}

}  // namespace okikino
