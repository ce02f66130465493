// The part's linetype and line weight made current in every open drawing.
#include "tarvo/duct/core/link_line_style.h"

#include "hostutil/files_core.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/linetype_file.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <vector>

namespace tarvo::duct {
namespace {

// Names every drawing knows without a table entry of its own.
bool IsBuiltInLinetype(const std::wstring& name)
{
    return host::EqualCaseless(name, L"ByLayer") || host::EqualCaseless(name, L"ByBlock") ||
           host::EqualCaseless(name, L"Continuous");
}

bool DrawingHasLinetype(host::Database& db, const std::wstring& name)
{
    // A table that cannot be opened counts as lacking the name, which sends the caller on to the
    // standard file.
    auto table = db.OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
    return table && table->Has(name);
}

bool StandardFileHasLinetype(const std::wstring& name)
{
    // A file that cannot be read or parsed gives the same answer as one without the name.
    const auto text = host::ReadTextFile(host::NormalizePath(hostutil::StandardLinetypeFile()));
    if (!text)
        return false;
    const auto definitions = host::ParseLinetypeFile(text->text, L"acad.lin");
    if (!definitions)
        return false;
    for (const host::LinetypeDefinition& definition : *definitions) {
        if (host::EqualCaseless(definition.name, name))
            return true;
    }
    return false;
}

// A line-weight text that holds a number a drawing takes.
std::optional<int> KnownLineWeight(const std::wstring& text)
{
    // Run only for the count of characters used: a text that does not start with a number leaves
    // it at 0 and is refused, whatever the integer conversion makes of it.
    std::size_t used = 0;
    (void)host::ParseDouble(text, &used);
    const int value = host::WtoI(text);
    if (used == 0 || !kxcomn::IsValidLineWeight(value))
        return std::nullopt;
    return value;
}

}  // namespace

bool IsLoadableLinetype(const std::wstring& name)
{
    // The loader takes names as wildcard patterns: "*" would load the whole file.
    if (name.empty() || name.find_first_of(L"*?#@.~[]`,") != std::wstring::npos)
        return false;
    if (IsBuiltInLinetype(name))
        return true;
    // Stays empty until some open drawing lacks the name, so the file is read at most once and not
    // at all when every drawing has it.
    std::optional<bool> inFile;
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        if (doc == nullptr || DrawingHasLinetype(doc->GetDatabase(), name))
            continue;
        if (!inFile)
            inFile = StandardFileHasLinetype(name);
        // One drawing without the name is enough to refuse it when the file cannot supply it.
        if (!*inFile)
            return false;
    }
    // Also reached when no drawing is open; the file has then not been consulted.
    return true;
}

}  // namespace tarvo::duct

int DuctCore_ApplyLinkLineStyle(host::ObjectId id)
{
    const auto fields = tarvo::LinkFieldsOf(id);
    // Index 9 is the highest one read below, hence at least ten fields.
    if (!fields || fields->size() < 10)
        return -1;
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    const bool doubleLine = palette != nullptr && palette->IsToolCheckOn() == 1;
    // Fields 8 and 9 hold the double-line linetype and weight, 6 and 7 the single-line pair; here
    // the palette's check chooses between them.
    const std::wstring& linetype = (*fields)[doubleLine ? 8 : 6];
    const std::wstring& lineWeight = (*fields)[doubleLine ? 9 : 7];
    // Both values are tested before the first setter runs, so a refused part leaves both current
    // properties unchanged.
    if (!tarvo::duct::KnownLineWeight(lineWeight) || !tarvo::duct::IsLoadableLinetype(linetype))
        return -1;
    // Both setters lock each open document while they change its drawing.
    KxComn_SetCurLineWeight(lineWeight.c_str(), 1);
    KxComn_SetCurCeltype(linetype.c_str(), 1);
    return 0;
}

int DuctCore_ShowLinkLineStyle(host::ObjectId id)
{
    const auto fields = tarvo::LinkFieldsOf(id);
    if (!fields || fields->size() < 11)
        return -1;
    // Here the part's own field 10 chooses the pair instead of the palette, and the entity itself
    // is changed, not the current properties.
    const std::wstring& flag = (*fields)[10];
    if (flag != L"0" && flag != L"1")
        return -1;
    const bool doubleLine = flag == L"1";
    const std::wstring& linetype = (*fields)[doubleLine ? 8 : 6];
    const std::wstring& lineWeight = (*fields)[doubleLine ? 9 : 7];
    const std::optional<int> weight = tarvo::duct::KnownLineWeight(lineWeight);
    auto entity = host::OpenForWrite<host::Entity>(id);
    // An unusable weight ends the call before either property of the entity is touched.
    if (!entity || !weight)
        return -1;
    // The result is kept rather than returned at once, so the linetype is still tried when the
    // weight is refused. 0 needs both to succeed; after -1 one of the two may have changed.
    const bool weightTaken =
        entity->SetLineWeight(static_cast<host::LineWeight>(*weight)) == host::Status::Ok;
    return entity->SetLinetype(linetype) == host::Status::Ok && weightTaken ? 0 : -1;
}
