#include "AddIn/KxKXCAL/toolbox/text_block.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>

namespace {

constexpr double kLineSpacing = 1.25;    // text heights from one line's base to the next
constexpr double kAboveLastBase = 0.25;  // the origin's rise over the top line's base

}  // namespace

bool CalComn_MakeTextBlock(const std::vector<std::wstring>& lines, double heightMm, double widthMm,
                           std::wstring_view layer, std::wstring_view style, host::ObjectId& block)
{
    host::Database* db = host::WorkingDatabase();
    if (lines.empty() || db == nullptr)
        return false;
    host::ObjectId styleId;
    if (!style.empty()) {
        if (!CalComn_FindTextStyle(style, styleId))
            return false;
    } else {
        styleId = db->CurrentTextStyle();
    }
    host::ObjectId layerId;
    if (!layer.empty() && !CalComn_GetOrCreateLayer(layer, layerId))
        return false;
    const double height = kxcal::CalMain_GetScale() * heightMm;
    const kxcomn::CurrentDocumentWriteLock lock;
    auto record = std::make_unique<host::BlockRecord>(L"*U");
    double y = 0.0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        auto text = std::make_unique<host::Text>(host::Point3d{0.0, y, 0.0}, *line, height, 0.0);
        (void)text->SetTextStyleId(styleId);
        (void)text->SetLineWeight(host::LineWeight::ByLayer);
        if (!layer.empty())
            (void)text->SetLayer(layer);
        if (widthMm != 0.0 && heightMm != 0.0)
            (void)text->SetWidthFactor(widthMm / heightMm);
        if (record->AppendEntity(std::move(text)))
            y += kLineSpacing * height;
    }
    (void)record->SetOrigin(host::Point3d{0.0, y - kAboveLastBase * height, 0.0});
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return false;
    auto added = table->Add(std::move(record));
    if (!added)
        return false;
    block = *added;
    return true;
}
