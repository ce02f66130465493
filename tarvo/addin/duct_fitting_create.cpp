// The add-in interface's duct fittings over the duct engine's fitting dispatch, symbol blocks,
// parameter builders and record setters.
#include "tarvo/addin/duct_fitting_create.h"

#include "ductform/model/entity_model.h"
#include "hostutil/blocks_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "tarvo/addin/duct_engine_scope.h"
#include "tarvo/addin/duct_fitting_codes.h"
#include "tarvo/addin/duct_part_folders.h"
#include "tarvo/addin/duct_piece_records.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_base_height.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/params/straight_writers.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>

namespace tarvo::addin {
namespace {

// Makes one duct fitting in the drawing from an order and writes its link, attribute and parameter
// records. MakeDuctFitting runs the steps: it draws the shape as groups in memory, finds the
// attribute table, works out the arms, places a symbol block, writes the records and runs the
// parameter builder. Refusals before PlaceSymbol leave the drawing untouched; a refusal by the
// builder comes later, so the placed block is erased again. FittingValues carries codes, sizes and
// arms between the steps, while the builders leave their list in the engine's shared state, which
// a DuctEngineScope restores at the end.
constexpr std::size_t kMaxParameters = tarvo::duct::kFittingSizeSlots;
// The two folders a fitting's attribute table is looked for in, in this order.
constexpr const wchar_t* kFittingFolders[] = {L"\\経路部品\\ダクト継手", L"\\経路部品\\ダクト部材"};

// The groups the dispatch generated, freed on every way out.
class GeneratedShape {
public:
    GeneratedShape() = default;
    ~GeneratedShape() { KXFreeGroupAll(&m_groups); }
    // Each object owns its groups; a copy would free the same ones a second time.
    GeneratedShape(const GeneratedShape&) = delete;
    GeneratedShape& operator=(const GeneratedShape&) = delete;
    // Hands out the pointer itself for the dispatch to fill. Overwriting a filled one would lose
    // its groups, as only the final value is freed.
    KXGroup*& Ref() { return m_groups; }
    const KXGroup* Get() const { return m_groups; }

private:
    KXGroup* m_groups = nullptr;
};

// The fitting's attribute table in the parts library; nullopt when neither folder has it.
std::optional<std::wstring> FittingTablePath(const std::wstring& code, bool rectangular)
{
    // Looked up by the code as given: LJD420_45 needs the エルボ４５゜ table, which its generator code
    // LJD420 cannot tell from the 90 degree one.
    const std::optional<std::wstring> table = FittingTableOf(code);
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    if (!table || parts.empty())
        return std::nullopt;
    const wchar_t* shapeFolder = rectangular ? L"角ダクト継手" : L"丸ダクト継手";
    for (const wchar_t* folder : kFittingFolders) {
        const std::optional<std::wstring> path =
            tarvo::duct::LibraryFilePath(parts, folder, {shapeFolder, *table}, L".csv");
        // The first file that exists wins, so a table in ダクト継手 hides one of the same name in
        // ダクト部材.
        if (path && host::PathExists(*path))
            return path;
    }
    return std::nullopt;
}

// Says once which table a fitting code lacks: the path it is first looked for at.
void WarnMissingFittingTable(const std::wstring& code, bool rectangular)
{
    const std::optional<std::wstring> table = FittingTableOf(code);
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    // Without a table name or a parts folder there is no path to report, so nothing is said here;
    // the fitting is refused all the same.
    if (!table || parts.empty())
        return;
    const std::optional<std::wstring> path = tarvo::duct::LibraryFilePath(
        parts, kFittingFolders[0], {rectangular ? L"角ダクト継手" : L"丸ダクト継手", *table},
        L".csv");
    kxcomn::WarnDataOnce((path ? *path : *table + L".csv") + L": not found, nor below " +
                         kFittingFolders[1] + L"; the duct fitting " + code + L" is not made");
}

// A placed fitting taken out of the drawing again, with the definition made for it.
void EraseFitting(host::ObjectId fitting, host::ObjectId definition)
{
    // The reference goes first, because the definition is erased only when nothing refers to it.
    if (auto entity = host::OpenForWrite<host::Entity>(fitting))
        (void)entity->Erase();
    hostutil::EraseBlockIfUnreferenced(definition);
}

// The plan symbol block filled from the groups and its reference, turned and added to model
// space. The fitting's id and its definition; nullopt, with no definition left, on failure.
struct PlacedFitting {
    host::ObjectId id;
    host::ObjectId definition;
};
std::optional<PlacedFitting> PlaceSymbol(const std::wstring& prefix, const DuctFittingOrder& order,
                                         const KXGroup* groups)
{
    // Set by the callback below. Making the block and filling it can fail separately, so both
    // results are tested.
    bool filled = false;
    std::unique_ptr<host::BlockReference> reference;
    // The symbol is inserted at height 0; the order's z goes into the attributes instead.
    const host::Point3d insertion(order.point.x, order.point.y, 0.0);
    const auto request = tarvo::duct::symbols::SymbolRequest(prefix, insertion, false, {});
    const int made =
        tarvo::duct::symbols::MakeSymbolBlock(reference, request, [&](host::BlockRecord& record) {
            std::vector<host::Point3d> connectPoints;
            filled = DuctCore_AppendGroupsToBlock(record, groups, connectPoints) == 0;
            return 0.0;
        });
    if (made != 0 || reference == nullptr)
        return std::nullopt;
    // Read while the reference is still held: it is reset or moved away below, and both cleanups
    // need this id.
    const host::ObjectId definition = reference->ReferencedBlockId();
    if (!filled) {
        reference.reset();
        hostutil::EraseBlockIfUnreferenced(definition);
        return std::nullopt;
    }
    (void)reference->SetRotationRad(host::DegToRad(order.rotationDeg));
    // Ownership passes to the append call. On a null id only the definition is left to clean up.
    const host::ObjectId id = AppendThroughRouteRules(std::move(reference));
    if (id.IsNull()) {
        hostutil::EraseBlockIfUnreferenced(definition);
        return std::nullopt;
    }
    return PlacedFitting{id, definition};
}

host::StringList FittingLink(const std::wstring& generatorCode, const DuctPartFolders& folders,
                             bool rectangular)
{
    const host::StringList product = ProductFields(folders);
    // The transition is linked as a round part.
    const bool transition = host::ToUpperAscii(generatorCode) == L"LJD111";
    // LJD111 counts as rectangular in the shape table, so the shape name and the flag are both
    // overridden: it is written with 丸ダクト and 0.
    const std::wstring shape = transition ? L"丸ダクト" : folders.shape;
    const wchar_t* flag = rectangular && !transition ? L"1" : L"0";
    // The fields are a fixed 2, shape, system, product name, an empty field, the rectangular flag,
    // linetype, line weight, Continuous, route line width and a fixed 1. An empty value still
    // keeps its bars, so later fields do not shift.
    return {host::Format(
        L"2|%s|%s|%s||%s|%s|%s|Continuous|%s|1|", shape.c_str(), folders.system.c_str(),
        FieldOf(product, kProductName).c_str(), flag, FieldOf(product, kProductLinetype).c_str(),
        FieldOf(product, kProductLineWeight).c_str(), RouteLineWidthText().c_str())};
}

// The route's shape code S041 from its attribute table; "-" when it has none.
std::wstring RouteShapeCode(const DuctPartFolders& folders)
{
    const std::optional<std::wstring> table = RouteAttributeTable(folders);
    const std::wstring code =
        table ? tarvo::duct::AttrItemValue(tarvo::duct::FirstAttrTableRecord(*table, 1.0), L"S041")
              : std::wstring();
    return code.empty() ? L"-" : code;
}

// The two codes are not interchangeable: code, with its suffix, picks the attribute table and the
// damper builder, generatorCode the shape, the symbol and the other builders. ValuesOf fills
// everything but arms, which MakeDuctFitting adds once the table is found.
struct FittingValues {
    std::wstring code;
    std::wstring generatorCode;
    FittingShape shape;
    ArmDirections arms;
    tarvo::duct::FittingSizeRecord sizes{};
    std::size_t count = 0;
};

host::StringList FittingAttributes(const DuctFittingOrder& order, const FittingValues& fitting,
                                   const DuctPartFolders& folders, const std::wstring& table)
{
    // A round fitting records the order's z as its height; for a rectangular one that text is only
    // the input to a base height that also depends on representation and sizes.
    std::wstring height = DecimalsText(order.point.z);
    if (fitting.shape.rectangular)
        height = DuctCore_GetFittingBaseHeightText(fitting.generatorCode, order.representation,
                                                   height, fitting.sizes);
    std::wstring sizeText;
    DuctCore_GetShapeSizeText(sizeText, fitting.generatorCode, fitting.sizes);
    host::StringList list = tarvo::duct::FirstAttrTableRecord(table, 1.0, order.point.z);
    // An empty record does not stop the fitting: after the warning the setters below run on the
    // empty list.
    if (list.empty())
        kxcomn::WarnDataOnce(table + L": no attribute record can be read; the duct fitting " +
                             order.code + L" is made without its size and part attributes");
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&list, L"S401", height);
    (void)attributes.SetAtAtt(&list, L"S303", folders.systemCode);
    (void)attributes.SetAtAtt(&list, L"SSP1", sizeText);
    (void)attributes.SetAtAtt(&list, L"S041", RouteShapeCode(folders));
    if (IsXYVariant(fitting.code)) {
        int view = 0;
        DuctCore_GetXYVariantView(fitting.code, order.representation, view);
        DuctCore_SetAttrSVNO(list, host::Format(L"%d", view));
    }
    DuctCore_SetAttrSELV(list, height);
    DuctCore_SetAttrSFLN(list, L"1F");
    DuctCore_SetAttrSELD(list, L"0");
    DuctCore_SetAttrSTYP(list, folders.material);
    DuctCore_SetAttrSZAI(list, folders.grade);
    DuctCore_SetAttrP01(list, L"1.0");
    return list;
}

// Runs the code's parameter builder into the current parameter list; the number of arms, or
// nullopt when the code has no builder or its builder refuses.
std::optional<int> BuildParaList(const DuctFittingOrder& order, const FittingValues& fitting)
{
    const int t = order.representation;
    const int shape = fitting.shape.rectangular ? 1 : 0;
    const int material = order.material;
    const double r = order.rotationDeg;
    const ArmDirections& a = fitting.arms;
    const std::wstring& code = fitting.generatorCode;
    double angle = r;
    // These two set shared engine state rather than builder arguments, so they come before the
    // builder runs.
    DuctCore_SetRouteAttrKind(0);
    DuctParts_SetRectShape(shape);
    // Each case returns its number of arms, from which SetListedValues decides whether to write
    // ARM3 and ARM4. The builders do not share one argument order: material, code and
    // representation change places from call to call.
    switch (ParaBuilderOf(fitting.code, code)) {
        case ParaBuilder::PlainElbow:
            (void)DuctCore_WritePlainElbowPara(0, shape, 0, 0, a.first, a.second, code, t, material,
                                               r, fitting.sizes);
            return 2;
        case ParaBuilder::XElbow:
            (void)DuctCore_WriteXYElbowPara(0, shape, 0, 0, material, t == 2 || t == 6 ? 1 : 0, 0,
                                            a.first, a.second, 0, code, t, r, fitting.sizes);
            return 2;
        // The X elbow sets the flag after the material in representations 2 and 6, the Y elbow in
        // 1 and 3. The Y elbow's next flag is 1 in 1 to 4, so representation 3 passes 1 and 1, 4
        // passes 0 and 1, and 5 passes 0 and 0.
        case ParaBuilder::YElbow:
            (void)DuctCore_WriteXYElbowPara(0, shape, 0, 0, material, t == 1 || t == 3 ? 1 : 0,
                                            t >= 1 && t <= 4 ? 1 : 0, a.first, a.second, 0, code, t,
                                            r, fitting.sizes);
            return 2;
        case ParaBuilder::InlinePart:
            (void)DuctCore_WriteInlinePartPara(0, 0, 0, 0, a.first, 0, code, t, material, r,
                                               fitting.sizes);
            return 2;
        case ParaBuilder::StraightOrReducer:
            (void)DuctCore_WriteHopperPara(0, shape, 0, 0, 0, material, t, code, a.first, 0.0, 0, 0,
                                           0.0, 0.0, 0.0, a.second, fitting.sizes);
            return 2;
        case ParaBuilder::Offset:
            (void)DuctCore_WriteOffsetPiecePara(0, shape, 0, 0, 0, material, t, code, a.first, 0, 0,
                                                0.0, 0.0, 0.0, fitting.sizes);
            return 2;
        case ParaBuilder::Branch:
            (void)DuctCore_WriteBranchPara(0, shape, 0, 0, material, a.first, a.second, a.third,
                                           0.0, 0.0, 0.0, code, 0.0, t, r, fitting.sizes);
            return 3;
        case ParaBuilder::XYBranch:
            (void)DuctCore_Write45TeePara(0, shape, 0, 0, 0, 0, material, t, code, a.first,
                                          a.second, a.third, 0.0, angle, 0, fitting.sizes);
            return 3;
        case ParaBuilder::Damper: {
            const wchar_t* family =
                host::StartsWithCaseless(code, L"LMDP001SS") ? L"LMDP001SS" : L"LMDP001";
            DuctParts_SetFittingKind(DuctParts_GetFittingKind(family));
            // WriteDamperPara is passed neither the representation nor the given code, so both go
            // into the shared part state before the call. The given code matters because
            // LMDP001_VD and LMDP001_FD have the same generator code.
            tarvo::duct::PartState().representationType = t;
            tarvo::duct::PartState().programCode = fitting.code;
            // The damper is the one builder whose result decides whether the fitting is kept;
            // nullopt makes MakeDuctFitting erase it.
            if (DuctCore_WriteDamperPara(0, shape, 0, code, 1, 0, a.first, r, fitting.sizes) != 0)
                return std::nullopt;
            return 2;
        }
        case ParaBuilder::ShapeChange:
            (void)DuctCore_WriteSquareCirclePara(0, shape, 0, 0, 0, material, t, code, a.first, 0.0,
                                                 0.0, 0.0, fitting.sizes);
            return 2;
        // ArmDirections has no fourth arm; SetListedValues writes ARM4 as 0.
        case ParaBuilder::FourWay:
            (void)DuctCore_WriteFourWayPara(0, shape, 0, 0, material, t, code, a.first, a.second,
                                            a.third, 0.0, angle, fitting.sizes);
            return 4;
        case ParaBuilder::None:
            break;
    }
    return std::nullopt;
}

// The items the interface sets on the built list; a key the list lacks is not added.
void SetListedValues(host::StringList& list, const FittingValues& fitting, int arms,
                     double rotationDeg)
{
    // GeneratorCodeOf can return a code in the caller's case, so it is raised before the
    // comparisons below.
    const std::wstring code = host::ToUpperAscii(fitting.generatorCode);
    const std::wstring rotation = DecimalsText(rotationDeg);
    (void)DuctCore_SetParaValue(list, L"単線倍率:", L"1.0");
    // The rotation is written as ordered, not brought into 0 to 360: -30 stays -30 here, while
    // arms.first is 330.
    if (code == L"LJD111")
        (void)DuctCore_SetParaValue(list, L"ARM1:", rotation);
    (void)DuctCore_SetParaValue(list, L"ARM2:", DecimalsText(fitting.arms.second));
    if (arms >= 3)
        (void)DuctCore_SetParaValue(list, L"ARM3:", DecimalsText(fitting.arms.third));
    if (arms == 4)
        (void)DuctCore_SetParaValue(list, L"ARM4:", L"0");
    (void)DuctCore_SetParaValue(list, L"ARML:", L"200");
    (void)DuctCore_SetParaValue(list, L"Hatch:", L"None");
    if (code == L"LJD111")
        (void)DuctCore_SetParaValue(list, L"複線角度:", rotation);
    // These list the plain rotation, not the arm the builder was given. For an LJD410 at 30
    // degrees the builder gets 210 by the Back rule, and ARM1 is then set to 30.
    if (code == L"LJD440X" || code == L"LJD440Y" || code == L"LJD440" || code == L"LJD410") {
        (void)DuctCore_SetParaValue(list, L"ARM1:", rotation);
        (void)DuctCore_SetParaValue(list, L"複線角度:", rotation);
    }
}

// A rectangular fitting records the size of its first leg (W1 x H1 of its parameter list), as
// the palette draws it, not the size of its attribute table's record; a shape change keeps the
// table's, and a list without both sizes changes nothing. Whether the attributes changed.
bool RecordFirstLegSize(host::StringList& attributes, const host::StringList& para,
                        const FittingValues& fitting)
{
    if (!fitting.shape.rectangular ||
        ParaBuilderOf(fitting.code, fitting.generatorCode) == ParaBuilder::ShapeChange)
        return false;
    std::wstring width, height;
    // Both sizes must be present and above 0 before either is written, so a new width is not
    // paired with the table's height. Testing for not greater than 0 also turns away a NaN.
    if (DuctCore_GetParaValue(para, L"W1:", width) != 0 ||
        DuctCore_GetParaValue(para, L"H1:", height) != 0 || !(host::WtoF(width) > 0) ||
        !(host::WtoF(height) > 0))
        return false;
    // A whole size as the palette writes it ("500"), another with the drawing's decimals.
    const auto sizeText = [](const std::wstring& text) {
        // 500.0 equals its rounded value and becomes 500; 512.5 does not and goes through
        // DecimalsText.
        const double value = host::WtoF(text);
        return value == std::round(value) ? host::Format(L"%d", static_cast<int>(value))
                                          : DecimalsText(value);
    };
    CAttributeData items;
    (void)items.SetAtAtt(&attributes, L"S121", sizeText(width));
    (void)items.SetAtAtt(&attributes, L"S122", sizeText(height));
    return true;
}

FittingValues ValuesOf(const DuctFittingOrder& order)
{
    FittingValues fitting;
    fitting.code = order.code;
    fitting.generatorCode = GeneratorCodeOf(order.code);
    fitting.shape = FittingShapeOf(fitting.generatorCode);
    // Caps the copy at the slots of the size record; further parameters are dropped.
    // ArmDirectionsOf later uses count to tell given parameters from unset ones.
    fitting.count = std::min(order.parameters.size(), kMaxParameters);
    std::copy_n(order.parameters.begin(), fitting.count, fitting.sizes.begin());
    // The silenced elbow of the silencer material is 50 larger in both sizes.
    if (fitting.shape.silencedElbow && order.material == 2) {
        // Enlarged here, before anything reads the sizes, so that drawing, size text and parameter
        // list agree: a P1 of 300 is 350 in all three.
        fitting.sizes[0] += 50.0;
        fitting.sizes[1] += 50.0;
    }
    return fitting;
}

}  // namespace

FittingOutcome MakeDuctFitting(const DuctFittingOrder& order)
{
    // The arm and symbol rules cover representations 1 to 6; any other is turned away before
    // engine or drawing is touched.
    if (order.representation < 1 || order.representation > 6)
        return {};
    // Declared before the other locals so that it is destroyed after them, once the engine's work
    // is done. It needs a name: a temporary would restore the palette's values at once.
    const DuctEngineScope palette;
    FittingValues fitting = ValuesOf(order);
    GeneratedShape groups;
    // The result code and the groups are both checked, so a symbol block is not started without
    // anything to fill it.
    if (DuctCore_DrawFittingShape(fitting.generatorCode, order.representation, fitting.sizes,
                                  groups.Ref()) != tarvo::duct::kShapeDrawn ||
        groups.Get() == nullptr)
        return {};
    // A code without an attribute table makes nothing: the drawing stays as it was.
    const std::optional<std::wstring> table =
        FittingTablePath(order.code, fitting.shape.rectangular);
    if (!table) {
        WarnMissingFittingTable(order.code, fitting.shape.rectangular);
        return {};
    }
    fitting.arms = ArmDirectionsOf(fitting.generatorCode, fitting.shape, order.representation,
                                   order.rotationDeg, fitting.sizes, fitting.count);
    const std::wstring prefix = SymbolPrefixOf(fitting.generatorCode, order.representation);
    const std::optional<PlacedFitting> placed =
        prefix.empty() ? std::nullopt : PlaceSymbol(prefix, order, groups.Get());
    if (!placed)
        return {};

    const DuctPartFolders folders =
        DuctFoldersOf(order.systemCode, fitting.shape.rectangular, order.material);
    (void)WriteRecord(placed->id, kxcomn::kLinkApp,
                      FittingLink(fitting.generatorCode, folders, fitting.shape.rectangular));
    // Kept in a variable because the first leg's size is known only once the parameter list is
    // built; the record may then be written a second time.
    host::StringList attributes = FittingAttributes(order, fitting, folders, *table);
    (void)WriteRecord(placed->id, kxcomn::kAttributeApp, attributes);
    StyleAsRoute(placed->id, folders);

    const std::optional<int> arms = BuildParaList(order, fitting);
    if (!arms) {
        // By now the fitting is in the drawing with its link and attributes, so a refusal has to
        // take it out again.
        EraseFitting(placed->id, placed->definition);
        return {0, std::nullopt};
    }
    // Reads back the list the builder left in the engine. This must happen while palette is alive,
    // because its destructor puts the earlier lists back.
    host::StringList list = DuctCore_GetRouteAttrArray();
    SetListedValues(list, fitting, *arms, order.rotationDeg);
    (void)WriteRecord(placed->id, kDuctParaApp, list);
    if (RecordFirstLegSize(attributes, list, fitting))
        (void)WriteRecord(placed->id, kxcomn::kAttributeApp, attributes);
    return {0, placed->id};
}

}  // namespace tarvo::addin
