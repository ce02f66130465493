#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/encoding.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line_window.h"
#include "host/ui/messages.h"
#include "host/ui/message.h"

#include <cmath>
#include <memory>
#include <utility>

namespace kxplot {

void TypeCommand(std::wstring_view text)
{
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    for (wchar_t c : text)
        (void)host::Send(line, host::msg::kChar, static_cast<host::WParam>(c), 0);
}

int SplitCsvText(std::wstring_view text, host::StringList& fields, wchar_t separator)
{
    if (text.empty())
        return -1;
    fields.clear();
    const std::wstring trimmed = host::TrimRight(text, L" ");
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = trimmed.find(separator, start);
        const std::wstring_view field = std::wstring_view(trimmed).substr(
            start, cut == std::wstring::npos ? std::wstring::npos : cut - start);
        fields.push_back(host::TrimRight(field, L" "));
        if (cut == std::wstring::npos)
            break;
        start = cut + 1;
    }
    return fields.empty() ? -2 : 0;
}

namespace {

bool AddPlainLayer(host::Database& db, std::wstring_view name, int colourIndex)
{
    auto table = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
    if (!table)
        return false;
    if (table->Has(name))
        return true;
    auto record = std::make_unique<host::LayerRecord>(name);
    if (colourIndex > 0)
        (void)record->SetColor(host::Color::FromIndex(colourIndex));
    (void)record->SetFrozen(false);
    (void)record->SetOff(false);
    (void)record->SetFrozenInNewViewports(false);
    (void)record->SetLocked(false);
    (void)record->SetLinetype(L"CONTINUOUS");
    (void)record->SetLineWeight(host::LineWeight::Default);
    return static_cast<bool>(table->Add(std::move(record)));
}

}  // namespace

int PutOnLayer(host::ObjectId entity, std::wstring_view layer, int colourIndex)
{
    host::Database* db = nullptr;
    if (auto read = host::OpenForRead<host::Entity>(entity))
        db = read->GetDatabase();
    if (db == nullptr || !AddPlainLayer(*db, layer, colourIndex))
        return -1;
    auto written = host::OpenForWrite<host::Entity>(entity);
    if (!written)
        return -1;
    return written->SetLayer(layer) == host::Status::Ok ? 0 : -1;
}

namespace {

bool BelongsBefore(const ViewportEntry& later, const ViewportEntry& earlier)
{
    if (std::abs(later.centre.y - earlier.centre.y) >= 0.5)
        return later.centre.y > earlier.centre.y;
    return later.centre.x < earlier.centre.x;
}

}  // namespace

void SortLayoutViewports(std::vector<ViewportEntry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (BelongsBefore(entries[j], entries[i]))
                std::swap(entries[i], entries[j]);
}

std::size_t AnsiByteLength(std::wstring_view text)
{
    return text.empty() ? 0 : host::Cp932ByteWidth(text);
}

int LayerVisibility(const host::Database& db, std::wstring_view layer)
{
    auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return -1;
    const auto id = table->GetId(layer);
    table.Close();
    if (!id)
        return -1;
    auto record = host::OpenForRead<host::LayerRecord>(*id);
    if (!record)
        return -1;
    return record->IsOff() || record->IsFrozen() ? 0 : 1;
}

}  // namespace kxplot

namespace kxplot {

bool EnsurePlainLayer(host::Database& db, std::wstring_view layer, int colourIndex)
{
    return AddPlainLayer(db, layer, colourIndex);
}

}  // namespace kxplot
