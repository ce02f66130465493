// Current drawing properties set in every open document, each under its own write lock, and the
// layer helpers of the working drawing.
#include "kxcomn/data/current_properties.h"

#include "hostutil/drag/drag.h"
#include "hostutil/standard_linetypes.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/aci_match.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace kxcomn {
namespace {

constexpr unsigned kOptionsSection = 207;  // ｵﾌﾟｼｮﾝ
constexpr wchar_t kToolbarRefresh[] = L"'KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES ";

constexpr int kValidLineWeights[] = {0,  5,  9,  13,  15,  18,  20,  25,  30,  35,  40, 50, 53, 60,
                                     70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};

// Runs change on each open document's database, locking the document for writing only while its
// own database changes.
void ForEachOpenDrawing(const std::function<void(host::Database&)>& change)
{
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        if (doc == nullptr)
            continue;
        host::DocumentLock lock(*doc, host::LockMode::Write);
        if (lock.status() != host::Status::Ok) {
            host::LogLine(L"current properties: " + doc->Title() + L" could not be locked");
            continue;
        }
        change(doc->GetDatabase());
    }
}



void SetCurrentLinetype(host::Database& db, const std::wstring& name)
{
    auto lookUp = [&]() -> std::optional<host::ObjectId> {
        auto table = db.OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
        if (!table)
            return std::nullopt;
        auto id = table->GetId(name);
        return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
    };
    auto id = lookUp();
    if (!id) {
        // A linetype the standard file cannot give is said once with the file's path.
        (void)hostutil::LoadStandardLinetype(db, name);
        id = lookUp();
    }
    if (id)
        (void)db.SetCurrentLinetype(*id);
}

}  // namespace

bool IsValidLineWeight(int value)
{
    return std::find(std::begin(kValidLineWeights), std::end(kValidLineWeights), value) !=
           std::end(kValidLineWeights);
}

bool QueueToolbarRefresh(bool dragging)
{
    const auto window = ReadMainSetting(LoadText(kOptionsSection), L"WINDOW");
    if (!window)
        return false;
    if (!host::EqualCaseless(*window, L"SINGLE") || dragging)
        return false;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !doc->IsQuiescent())
        return false;
    host::SendOptions options;
    options.activate = false;
    options.wrapUpInactive = true;
    options.echo = false;
    return doc->SendString(kToolbarRefresh, options) == host::Status::Ok;
}

}  // namespace kxcomn

void KxComn_SetCurLayer(const wchar_t* layerName, int /*flag*/) noexcept
{
    if (layerName == nullptr)
        return;
    host::Guarded(0, [&] {
        kxcomn::ForEachOpenDrawing([&](host::Database& db) {
            if (auto id = host::FindOrAddLayer(db, layerName))
                (void)db.SetCurrentLayer(*id);
        });
        return 0;
    });
}

void kxcomn::SetCurrentColour(int colourIndex)
{
    if (colourIndex < 0 || colourIndex > 256)
        return;
    ForEachOpenDrawing([&](host::Database& db) {
        (void)db.SetHeaderVar(L"CECOLOR",
                              host::CodedValue{62, static_cast<std::int16_t>(colourIndex)});
    });
}

void KxComn_SetCurColor(int colorIndex, int /*flag*/) noexcept
{
    host::Guarded(0, [&] {
        kxcomn::SetCurrentColour(colorIndex);
        return 0;
    });
}

void KxComn_SetCurColor(host::Rgb color, int /*flag*/) noexcept
{
    host::Guarded(0, [&] {
        kxcomn::SetCurrentColour(host::NearestColorIndex(color));
        return 0;
    });
}

void KxComn_SetCurCeltype(const wchar_t* linetypeName, int /*flag*/) noexcept
{
    if (linetypeName == nullptr)
        return;
    host::Guarded(0, [&] {
        kxcomn::ForEachOpenDrawing(
            [&](host::Database& db) { kxcomn::SetCurrentLinetype(db, linetypeName); });
        kxcomn::QueueToolbarRefresh(CDrag::GetDragState() != 0);
        return 0;
    });
}

void KxComn_SetCurLineWeight(const wchar_t* lineWeight, int /*flag*/) noexcept
{
    if (lineWeight == nullptr)
        return;
    // A text without a number is no line weight (it would read as 0, a valid weight).
    std::size_t used = 0;
    (void)host::ParseDouble(lineWeight, &used);
    const int value = host::WtoI(lineWeight);
    if (used == 0 || !kxcomn::IsValidLineWeight(value))
        return;
    host::Guarded(0, [&] {
        kxcomn::ForEachOpenDrawing([&](host::Database& db) {
            (void)db.SetHeaderVar(L"CELWEIGHT",
                                  host::CodedValue{370, static_cast<std::int16_t>(value)});
        });
        return 0;
    });
}

int KxComn_createLayer(const wchar_t* layerName, host::ObjectId* id) noexcept
{
    if (layerName == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return -1;
        bool created = false;
        auto layer = host::FindOrAddLayer(*db, layerName, &created);
        if (!layer)
            return -1;
        if (id != nullptr)
            *id = *layer;
        return created ? 0 : 1;
    });
}

int KxComn_layerFreez(const wchar_t* layerName, bool freeze) noexcept
{
    if (layerName == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return 0;
        auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId());
        if (!table)
            return 0;
        auto id = table->GetId(layerName);
        if (!id)
            return 0;
        auto layer = db->OpenForWrite<host::LayerRecord>(*id);
        if (!layer)
            return 0;
        const bool off = layer->IsOff();
        (void)layer->SetFrozen(freeze);
        return off ? 1 : 0;
    });
}

std::wstring KxComn_GetCurCeltype() noexcept
{
    return host::Guarded(std::wstring(), [&]() -> std::wstring {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return {};
        auto linetype = db->OpenForRead<host::SymbolRecord>(db->CurrentLinetype());
        return linetype ? linetype->Name() : std::wstring();
    });
}

std::wstring KxComn_GetCurLineWeight() noexcept
{
    return host::Guarded(std::wstring(), [&]() -> std::wstring {
        host::Database* db = host::WorkingDatabase();
        int value = -1;
        if (db != nullptr) {
            if (auto var = db->HeaderVar(L"CELWEIGHT")) {
                if (const auto* s = std::get_if<std::int16_t>(&var->value))
                    value = *s;
                else if (const auto* i = std::get_if<std::int32_t>(&var->value))
                    value = *i;
            }
        }
        return std::to_wstring(value);
    });
}
