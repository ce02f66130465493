// Merging the set-up template.
#include "tarvo/app/setup/setup_template.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/geom/matrix.h"

#include <optional>

namespace tarvo {

namespace {

constexpr wchar_t kTemplateName[] = L"Kxce.dwt";

// The template's applications, linetypes, text styles and layers that the drawing lacks, copied
// in that order so that each finds what it names. Inserting the template brings only what its
// entities use; the set-up wants every definition.
void CopyMissingDefinitions(host::Database& db, const host::Database& source)
{
    for (const host::DatabaseRoot table :
         {host::DatabaseRoot::RegAppTable, host::DatabaseRoot::LinetypeTable,
          host::DatabaseRoot::TextStyleTable, host::DatabaseRoot::LayerTable}) {
        auto from = source.OpenForRead<host::SymbolTable>(source.RootId(table));
        auto to = db.OpenForWrite<host::SymbolTable>(db.RootId(table));
        if (!from || !to)
            continue;
        for (const host::ObjectId id : from->Records()) {
            auto record = source.OpenForRead<host::SymbolRecord>(id);
            if (!record || to->Has(record->Name()))
                continue;
            std::unique_ptr<host::DbObject> copy = record->Clone();
            auto* symbol = dynamic_cast<host::SymbolRecord*>(copy.get());
            if (symbol == nullptr)
                continue;
            copy.release();
            if (!to->Add(std::unique_ptr<host::SymbolRecord>(symbol)))
                host::LogLine(L"Kxce.dwt: " + record->Name() + L" not copied");
        }
    }
}

// The template layer's states on the drawing's layer of the same name. The linetype and the rest
// follow only when the plot style name was taken, as the customer's drawings expect.
void CopyLayerStates(host::Database& db, const host::Database& source)
{
    auto sourceLayers = source.OpenForRead<host::LayerTable>(source.LayerTableId());
    auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!sourceLayers || !layers)
        return;
    for (const host::ObjectId id : layers->Records()) {
        auto layer = db.OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            continue;
        const auto sourceId = sourceLayers->GetId(layer->Name());
        if (!sourceId)
            continue;
        auto from = source.OpenForRead<host::LayerRecord>(*sourceId);
        if (!from || layer->SetPlotStyleName(from->PlotStyleName()) != host::Status::Ok)
            continue;
        (void)layer->SetLinetype(from->Linetype());
        (void)layer->SetFrozen(from->IsFrozen());
        (void)layer->SetOff(from->IsOff());
        (void)layer->SetFrozenInNewViewports(from->IsFrozenInNewViewports());
        (void)layer->SetLocked(from->IsLocked());
        (void)layer->SetColor(from->GetColor());
        (void)layer->SetTransparencyPercent(from->TransparencyPercent());
        (void)layer->SetPlottable(from->IsPlottable());
        (void)layer->SetLineWeight(from->GetLineWeight());
        (void)layer->SetDescription(from->Description());
        (void)layer->SetHidden(from->IsHidden());
    }
}

// [ｵﾌﾟｼｮﾝ] TEXTSTYLE of exactly two items gives the named style its font file.
void ApplyTextStyleFont(host::Database& db)
{
    const std::wstring value = ReadOption(L"TEXTSTYLE");
    const auto comma = value.find(L',');
    if (comma == std::wstring::npos || value.find(L',', comma + 1) != std::wstring::npos)
        return;
    const std::wstring style = value.substr(0, comma);
    const std::wstring font = value.substr(comma + 1);
    auto styles = db.OpenForRead<host::TextStyleTable>(db.TextStyleTableId());
    if (!styles)
        return;
    const auto id = styles->GetId(style);
    if (!id)
        return;
    if (auto record = db.OpenForWrite<host::TextStyleRecord>(*id))
        (void)record->SetFileName(font);
}

}  // namespace

bool MergeSetupTemplate(const TemplateMerge& how)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    std::optional<host::Database> side;
    const std::wstring path = JoinPath(SystemFolder(), kTemplateName);
    if (auto read = host::dxf::Read(host::PathArg(path).Resolve())) {
        kxcomn::WarnDataOnce(host::dxf::ReadWarningsLine(read->warnings));
        side.emplace(std::move(read->db));
    } else {  // the set-up goes on without it, and says so once
        kxcomn::WarnDataOnce(read.error().message +
                             L"; the drawing is set up without the template's layers and styles");
    }
    if (side) {
        if (how.announce)
            host::Print(L"\nKxce.dwtをロードしました。\n");
        (void)db->Insert(host::Matrix3d::Identity(), *side, true);
        CopyMissingDefinitions(*db, *side);
        if (how.copyLayerStates)
            CopyLayerStates(*db, *side);
        ApplyTextStyleFont(*db);
    }
    const host::Database empty = host::Database::CreateEmpty();
    const host::Database& source = side ? *side : empty;
    if (auto scale = source.HeaderVar(L"CELTSCALE"))
        (void)db->SetHeaderVar(L"CELTSCALE", *scale);
    return side.has_value();
}

}  // namespace tarvo
