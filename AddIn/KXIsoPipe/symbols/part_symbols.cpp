/*
 * Builds the isometric symbol of a part from the variant drawings in the route-parts folder. The
 * three Make...Symbol functions share one path: SourceFactsOf reads position and name,
 * SymbolReference makes the rotated and scaled reference, an optional tilt follows, and the symbol
 * is added to the drawing. The vertical and program-part kinds end in FinishTurnedSymbol, which
 * writes the records; the view kind gets the part name only. MakePartEntityFromDxf lies beneath
 * them all and is open to other callers.
 */
#include "AddIn/KXIsoPipe/symbols/part_symbols.h"

#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/symbol_scale.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_view.h"
#include "AddIn/KXIsoPipe/symbols/vertical_turn.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <string_view>

namespace kxisopipe {

namespace {

constexpr wchar_t kSymbolPrefix[] = L"ISO";
constexpr std::size_t kSymbolViewField = 5;

struct SourceFacts {
    host::Point3d position;
    std::wstring partName;
};

std::optional<SourceFacts> SourceFactsOf(host::ObjectId source)
{
    SourceFacts facts;
    {
        auto reference = host::OpenForRead<host::BlockReference>(source);
        if (!reference)
            return std::nullopt;
        facts.position = reference->Position();
    }
    // The name starts as zeros, so it stays an empty string if the call writes nothing;
    // SetElementRecord then writes no record.
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(source, name);
    facts.partName = name;
    return facts;
}

// The "-NN.dxf" ending is relied on by MakePartEntityFromDxf, which cuts at the last dash to carry
// the variant over to another drawing name.
std::wstring ViewDrawing(host::ObjectId source, int view)
{
    CAttributeData attributes;
    return host::Format(L"%s%s-%02d.dxf", RoutePartsFolder(),
                        attributes.GetValueAttID(source, L"SSNM"), view);
}

// The reference of the drawing at the source's position, rotated and scaled as a symbol.
std::unique_ptr<host::BlockReference> SymbolReference(host::ObjectId source,
                                                      const SourceFacts& facts, int view,
                                                      int rotationDegrees)
{
    std::unique_ptr<host::Entity> entity;
    if (MakePartEntityFromDxf(source, entity, ViewDrawing(source, view), kSymbolPrefix,
                              facts.position, false, 0) != 0)
        return nullptr;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    // Ownership changes hands only after the cast succeeds; until then entity deletes whatever was
    // made.
    if (reference == nullptr)
        return nullptr;
    (void)entity.release();
    std::unique_ptr<host::BlockReference> symbol(reference);
    (void)symbol->SetRotationRad(ApiComn_ConvToRadian(rotationDegrees));
    ApplyFittingScale(source, *symbol);
    return symbol;
}

host::ObjectId AddToModelSpace(std::unique_ptr<host::BlockReference> symbol,
                               const std::wstring& partName)
{
    host::ObjectId id;
    // The symbol is given up only when the drawing has taken it; on a refusal it is deleted and a
    // null id returned.
    if (KxComn_addEntity(symbol.get(), &id) != 0)
        return {};
    (void)symbol.release();  // the drawing has it
    SetElementRecord(id, partName);
    return id;
}

// The common end of the turned symbols: in model space with the part name, KX_LINK with the
// variant in field 5, KX_ATTR with $ISO and KX_ISOMETRIC "code|a|0".
host::ObjectId FinishTurnedSymbol(host::ObjectId source, const SourceFacts& facts,
                                  std::unique_ptr<host::BlockReference> reference, int code,
                                  int variant, int a)
{
    // The records need an id, so the symbol has to be in the drawing before any of them is
    // written.
    const host::ObjectId symbol = AddToModelSpace(std::move(reference), facts.partName);
    if (symbol.IsNull())
        return {};
    host::StringList link = LinkFields(source);
    // The variant replaces the source's view field as two digits, 2 as "02". A shorter record is
    // copied without it, and an empty one is not written.
    if (link.size() > kSymbolViewField)
        link[kSymbolViewField] = host::Format(L"%02d", variant);
    if (!link.empty())
        (void)hostutil::WriteXDataStrings(symbol, L"KX_LINK", {JoinedFields(link)});
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(source, L"KX_ATTR", attributes) == hostutil::XDataRead::Found) {
        attributes.push_back(kIsoAttributeElement);
        (void)hostutil::WriteXDataStrings(symbol, L"KX_ATTR", attributes);
    }
    WriteIsometricRecord(symbol, code, a);
    return symbol;
}

}  // namespace

// Returns the maker's result code, and entity owns whatever was made, even with a non-zero code.
// Callers therefore test the code as well as the pointer.
int MakePartEntityFromDxf(host::ObjectId source, std::unique_ptr<host::Entity>& entity,
                          std::wstring path, const std::wstring& prefix,
                          const host::Point3d& position, bool flag, int mode)
{
    entity.reset();
    CAttributeData attributes;
    const std::size_t dash = path.rfind(L'-');
    // With $PP1 equal to "1" the drawing is named by SDNM and SSP1 instead, and only the tail from
    // the last dash survives: a path ending in "-02.dxf" still ends so. Searching from the end
    // keeps dashes inside the name from cutting it short.
    if (mode == 0 && dash != std::wstring::npos &&
        attributes.GetValueAttID(source, L"$PP1") == L"1")
        path = RoutePartsFolder() + attributes.GetValueAttID(source, L"SDNM") +
               attributes.GetValueAttID(source, L"SSP1") + path.substr(dash);
    // A part whose name holds "L" is a program part the main plug-in draws for its size.
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(source, name);
    // When the main plug-in does not offer the export, control falls through to the common maker
    // below, with the prefix as given.
    if (std::wstring_view(name).find(L'L') != std::wstring_view::npos)
        if (const auto make =
                kxaddin::MainExportAs<kxaddin::exports::MakeDxfEntityFn>(L"KXAddinMakeDxfEntity")) {
            host::BlockReference* reference = nullptr;
            const int result = make(source, &reference, path.c_str(), (prefix + L"L").c_str(),
                                    position, flag ? 1 : 0, mode);
            // The plug-in returns a plain pointer; it is wrapped before the result is looked at,
            // so it cannot leak on a failure.
            entity.reset(reference);
            return result;
        }
    host::Entity* made = nullptr;
    const int result =
        KxComn_makeDxfEntity(&made, path.c_str(), prefix.c_str(), position, flag, mode);
    entity.reset(made);
    return result;
}

void MakeVerticalPartSymbol(host::ObjectId source, int code, int variant, int a,
                            host::ObjectId& symbol)
{
    // Cleared first, so a null id is the caller's sign of failure on every early return.
    symbol = {};
    const std::optional<SourceFacts> facts = SourceFactsOf(source);
    // The folder is tested here because ViewDrawing would otherwise build a path from the bare
    // name.
    if (!facts || RoutePartsFolder().empty())
        return;
    auto reference = SymbolReference(source, *facts, variant, VerticalPlanRotation(code, a));
    if (!reference)
        return;
    const SymbolTurn turn = VerticalTurn(code, a);
    // Rotating about the source's position leaves the insertion point in place; an angle of
    // exactly 0 needs no transform.
    if (turn.angleRad != 0.0)
        (void)reference->TransformBy(
            host::Matrix3d::Rotation(turn.angleRad, turn.axis, facts->position));
    symbol = FinishTurnedSymbol(source, *facts, std::move(reference), code, variant, a);
}

// The slope comes from $3UA when that is non-zero, with the plan view code choosing the variant;
// otherwise slope and view both come from the block's KX_PROG_PARTS strings. The sign of the slope
// decides which way the symbol tilts.
bool MakeProgPartSymbol(host::ObjectId source, int code, int a, host::ObjectId& symbol)
{
    symbol = {};
    CAttributeData attributes;
    double slope = host::WtoF(attributes.GetValueAttID(source, L"$3UA"));
    int shown = code;
    int variant = 1;
    if (slope != 0.0) {
        int plan = 0;
        (void)GetPartViewCode(source, plan);
        // Plan codes 8 and 11 use the second drawing, 12 is shown as view 6, and 7 tilts the
        // opposite way.
        variant = plan == 8 || plan == 11 ? 2 : 1;
        shown = plan == 12 ? 6 : code;
        if (plan == 7)
            slope = -slope;
    } else {
        host::StringList record;
        if (ReadProgPartsRecord(source, record) != 0 || record.empty())
            return false;
        shown = 0;
        // "VsNo:5" gives view 5 and "UA:30.5" a slope of 30.5, in either order; other strings are
        // skipped, and a repeated key takes its last value.
        for (const std::wstring& entry : record) {
            if (entry.starts_with(L"VsNo:"))
                shown = host::WtoI(entry.substr(5));
            else if (entry.starts_with(L"UA:"))
                slope = host::WtoF(entry.substr(3));
        }
        // No symbol without both values, nor when the recorded view is the one asked for.
        if (shown == 0 || slope == 0.0 || shown == code)
            return false;
        variant = shown == 2 || shown == 5 ? 2 : 1;
        if (shown == 1)
            slope = -slope;
    }
    const std::optional<SourceFacts> facts = SourceFactsOf(source);
    if (!facts || RoutePartsFolder().empty())
        return false;
    // View 6 is drawn half a turn round: a = 270 gives 450, then 90. The tilt axis and the record
    // below still use a itself.
    int rotation = shown == 6 ? a + 180 : a;
    if (rotation >= 360)
        rotation -= 360;
    auto reference = SymbolReference(source, *facts, variant, rotation);
    if (!reference)
        return false;
    // The slope keeps its decimals; only the plan angles go to whole degrees.
    const double rad = a * M_PI / 180.0;
    (void)reference->TransformBy(host::Matrix3d::Rotation(
        slope * M_PI / 180.0, {std::cos(rad), std::sin(rad), 0.0}, facts->position));
    // The record receives the view shown, which can differ from the code passed in.
    symbol = FinishTurnedSymbol(source, *facts, std::move(reference), shown, variant, a);
    return !symbol.IsNull();
}

// Here the view code itself is the drawing number, and the symbol stays flat. KX_LINK, KX_ATTR and
// KX_ISOMETRIC are not written, so a caller that needs them has to add them through the returned
// id.
bool MakeViewPartSymbol(host::ObjectId source, int code, int a, host::ObjectId& symbol)
{
    symbol = {};
    const std::optional<SourceFacts> facts = SourceFactsOf(source);
    if (!facts || RoutePartsFolder().empty())
        return false;
    auto reference = SymbolReference(source, *facts, code, a);
    if (!reference)
        return false;
    symbol = AddToModelSpace(std::move(reference), facts->partName);
    return !symbol.IsNull();
}

}  // namespace kxisopipe
