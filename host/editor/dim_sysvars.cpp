// The dimension variables of the current dimension style, read and written as system variables.
#include "host/editor/detail/dim_sysvars.h"
#include "host/editor/detail/sysvar_table.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <cstdint>

namespace host::detail {
namespace {

// Serves dimension variables under system-variable names, working on the current dimension style
// of the current document's drawing. Each call looks the name up with FindDimVar and takes the
// variable's type from the default in its spec. Variables that hold a block are shown to callers
// as arrow names: ArrowNameOf turns the block into a name on reading, and ArrowBlockOf finds the
// block again on writing. Nothing is cached here, so a change of document or style shows at the
// next call.
Database* CurrentDrawing()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? &doc->GetDatabase() : nullptr;
}

bool IsBlockVariable(const DimVarSpec& spec)
{
    // A default that holds an ObjectId marks the kind, even when that id is null.
    return std::holds_alternative<ObjectId>(spec.defaultValue);
}

std::optional<SysVarType> TypeOfDimValue(const Value& value)
{
    if (std::holds_alternative<std::int16_t>(value))
        return SysVarType::Int16;
    if (std::holds_alternative<std::int32_t>(value))
        return SysVarType::Int32;
    if (std::holds_alternative<double>(value))
        return SysVarType::Real;
    // Block ids count as strings because callers read and set them by arrow name.
    if (std::holds_alternative<std::wstring>(value) || std::holds_alternative<ObjectId>(value))
        return SysVarType::String;
    return std::nullopt;
}

// The arrow's name of a block variable's value: "" for none, the block name without the "_" of
// the standard arrow blocks.
std::wstring ArrowNameOf(const Value& value)
{
    if (const auto* text = std::get_if<std::wstring>(&value))
        return *text;
    const auto* id = std::get_if<ObjectId>(&value);
    if (id == nullptr || id->IsNull())
        return {};
    auto block = OpenForRead<BlockRecord>(*id);
    if (!block)
        return {};
    std::wstring name = block->Name();
    // Only one underscore goes: "_Dot" reads as "Dot".
    if (!name.empty() && name.front() == L'_')
        name.erase(0, 1);
    return name;
}

// The block an arrow name stands for: null for "" and "."; nothing for a block the drawing lacks.
std::optional<ObjectId> ArrowBlockOf(Database& db, const std::wstring& arrow)
{
    if (arrow.empty() || arrow == L".")
        return ObjectId{};
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    // The underscored name is tried first, so "Dot" finds a block "_Dot" before one called plain
    // "Dot"; "_Dot" given in full tries "__Dot" and then itself.
    for (const std::wstring& name : {L"_" + arrow, arrow}) {
        if (const auto id = table->GetId(name))
            return *id;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SysVarType> DimSysVarType(std::wstring_view name)
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr || CurrentDrawing() == nullptr)
        return std::nullopt;
    return TypeOfDimValue(spec->defaultValue);
}

std::optional<CodedValue> GetDimSysVar(std::wstring_view name)
{
    const DimVarSpec* spec = FindDimVar(name);
    Database* db = CurrentDrawing();
    if (spec == nullptr || db == nullptr)
        return std::nullopt;
    auto style = db->OpenForRead<DimStyleRecord>(db->CurrentDimStyle());
    const std::optional<CodedValue> held = style ? style->Var(name) : std::nullopt;
    // The default stands in when the style cannot be opened or holds no value for the name.
    const Value value = held ? held->value : spec->defaultValue;
    const auto type = TypeOfDimValue(spec->defaultValue);
    if (!type)
        return std::nullopt;
    if (IsBlockVariable(*spec))
        return CodedValue{rt::kString, ArrowNameOf(value)};
    // The code follows the type of the default, not that of the value held.
    return CodedValue{SysVarResultCode(*type), value};
}

Status SetDimSysVar(std::wstring_view name, const Value& value)
{
    const DimVarSpec* spec = FindDimVar(name);
    Database* db = CurrentDrawing();
    if (spec == nullptr || db == nullptr)
        return Status::KeyNotFound;
    Value stored = value;
    if (IsBlockVariable(*spec)) {
        const auto* arrow = std::get_if<std::wstring>(&value);
        if (arrow == nullptr)
            return Status::InvalidInput;
        // The name is resolved before the style is opened for writing, so an unknown arrow leaves
        // the style untouched.
        const auto block = ArrowBlockOf(*db, *arrow);
        if (!block)
            return Status::KeyNotFound;
        stored = *block;
    }
    auto style = db->OpenForWrite<DimStyleRecord>(db->CurrentDimStyle());
    if (!style)
        return style.status();
    return style->SetVar(name, stored);
}

}  // namespace host::detail
