// The change table and the take-over of a picked part into the flexible-duct palette.
#include "tarvo/flexduct/flex_take_over.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_titles.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/flexduct/core/flex_connect_points.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <optional>

namespace {

// Switches the palette to another type of part, either from a change table in the library or from
// a part picked in the drawing. A take-over settles shape, sizes and level first, stores shape and
// level in the shared drag and engine state, and then lets the palette side read them from there.
// Lists are refilled through a table of callbacks kept here for the whole run; each is tested
// before use, so a null one skips its refill. The refills come before the selections, which are
// indexes into the refilled lists.
KDuctPaletteListLoaders& TakeOverLoaders()
{
    static KDuctPaletteListLoaders loaders;
    return loaders;
}

// An empty start matches every text, so a search for it gives the first entry of any box that has
// one.
bool TakeOverBeginsWith(const std::wstring& text, const std::wstring& start, bool ignoreCase)
{
    if (text.size() < start.size())
        return false;
    const std::wstring head = text.substr(0, start.size());
    return ignoreCase ? host::EqualCaseless(head, start) : head == start;
}

// The first entry of the box that begins with text; -1 when none does.
int TakeOverFindEntry(const KDuctChoiceBox& box, const std::wstring& text, bool ignoreCase)
{
    const auto found = std::find_if(box.items.begin(), box.items.end(), [&](const auto& item) {
        return TakeOverBeginsWith(item, text, ignoreCase);
    });
    return found == box.items.end() ? -1 : static_cast<int>(found - box.items.begin());
}

// Selects the entry equal to text, the first entry when there is none.
void TakeOverSelectMaterial(CKDuctView& palette, const std::wstring& text)
{
    const auto& items = palette.m_material.items;
    const auto found = std::find(items.begin(), items.end(), text);
    // An empty list gets -1 because entry 0 would not exist.
    palette.m_material.selection =
        items.empty() ? -1 : found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

// Empty both when the part has no link fields and when it has too few, so callers need only one
// test.
std::wstring TakeOverLinkField(host::ObjectId part, std::size_t index)
{
    const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(part);
    return fields && fields->size() > index ? (*fields)[index] : std::wstring();
}

// S016 is asked first and S041 only when that is empty. When both are empty the result is too,
// which the take-over treats as round.
std::wstring TakeOverShapeOf(host::ObjectId part)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    return shape;
}

bool TakeOverInSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// Returns a reference into the shared drag state, so an assignment to the call changes the shape
// for the whole route core: 1 for KAKU, 0 otherwise.
int& TakeOverCurrentShape()
{
    return tarvo::duct::flex::KDuctDragSetupState().drag.shapeKind;
}

}  // namespace

// Replaces all four callbacks at once; one left null in the argument is cleared, not kept.
void KDuctCore_SetPaletteListLoaders(const KDuctPaletteListLoaders& loaders)
{
    TakeOverLoaders() = loaders;
}

void KDuctCore_ReadChangeTable(CKDuctView& palette)
{
    using namespace tarvo::duct;
    const std::wstring material = palette.m_material.SelectedText();
    // The material is named twice because the table lies in a folder of its own name.
    const auto path = LibraryFilePath(
        MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
        {palette.m_category.SelectedText(), palette.UseFolder(), palette.m_type.SelectedText(),
         material, material},
        L".chg");
    if (!path)
        return;
    const host::StringList fields = ReadFlatTable(*path);
    if (fields.size() < 2)
        return;
    // These texts are only the defaults handed to the size list callback: all zero with this
    // setting on, else 400, 300 and 150.
    const bool ormund = tarvo::Settings().ormundCustomer;
    const std::wstring width = ormund ? L"0" : L"400";
    const std::wstring height = ormund ? L"0" : L"300";
    const std::wstring diameter = ormund ? L"0" : L"150";
    const std::wstring& newType = fields[0];
    const std::wstring& newMaterial = fields[1];
    // Checked before any list is refilled, so an unknown type changes nothing. The match is on the
    // beginning of an entry and ignores case.
    if (TakeOverFindEntry(palette.m_type, newType, true) < 0)
        return;
    // The type list keeps its selection: the material list is refilled for the selected type.
    std::wstring keptType;
    CKDuctView_GetTypeText(palette, keptType);
    const KDuctPaletteListLoaders& loaders = TakeOverLoaders();
    if (loaders.loadMaterialList)
        loaders.loadMaterialList(palette, keptType, 1);
    // Searches the list just refilled, so the refill has to come first. Unlike the type, the
    // material must match in case.
    if (TakeOverFindEntry(palette.m_material, newMaterial, false) < 0) {
        if (loaders.loadMaterialList)
            loaders.loadMaterialList(palette, keptType, 1);
        return;
    }
    TakeOverSelectMaterial(palette, newMaterial);
    // Read back from the box, so that the size table belongs to the entry really selected, which
    // is the first one when no entry equals the name.
    const std::wstring chosen = palette.m_material.SelectedText();
    const auto table = LibraryFilePath(MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
                                       {palette.m_category.SelectedText(), palette.UseFolder(),
                                        chosen, chosen},
                                       L".csv");
    if (table && loaders.loadSizeLists)
        loaders.loadSizeLists(palette, *table, width, height, diameter);
}

int KDuctCore_TakeOverPart(host::ObjectId part, CKDuctView& palette, int flag,
                           const host::Point3d* point)
{
    std::wstring shape = TakeOverShapeOf(part);
    // Only KAKU makes the part rectangular; any other text, an empty one included, starts as
    // round. The port sizes below can still overturn this.
    TakeOverCurrentShape() = host::EqualCaseless(shape, L"KAKU") ? 1 : 0;
    // A part without this link field takes the palette's use folder, so the comparison in the
    // palette step sees no change of the second link name.
    std::wstring partLink2 = TakeOverLinkField(part, 2);
    if (partLink2.empty())
        partLink2 = palette.UseFolder();
    CAttributeData attributes;
    std::wstring level = attributes.GetValueAttID(part, L"S401");
    const int code = GetPartSymbolCode(part);
    std::wstring width, height, diameter;
    // Reads the port nearest the point, using the shape settled so far. The returned text replaces
    // the S401 level, and in a section drawing width and height change places before the shape
    // tests look at them.
    const auto takePort = [&] {
        level = KDuctCore_GetPortLevel(part, TakeOverCurrentShape(), level, width, height, diameter, point);
        if (TakeOverInSectionDrawing())
            std::swap(width, height);
    };
    // The port's sizes decide over the shape attribute. A KAKU part whose port gives width 0 and
    // diameter 150 continues as round. Rectangular parts with code 1 or 2 skip the port and keep
    // their shape.
    if (TakeOverCurrentShape() == 1 && code != 1 && code != 2 && point != nullptr) {
        takePort();
        if (host::WtoF(width.c_str()) == 0 && host::WtoF(diameter.c_str()) != 0) {
            TakeOverCurrentShape() = 0;
            shape = L"MARU";
        }
    } else if (TakeOverCurrentShape() == 0 && point != nullptr) {
        takePort();
        // The opposite case: width 400 with no diameter turns a round part into a rectangular one.
        // If both sizes are given, or neither, the shape stays.
        if (host::WtoF(width.c_str()) != 0 && host::WtoF(diameter.c_str()) == 0) {
            shape = L"KAKU";
            TakeOverCurrentShape() = 1;
        }
    }
    auto& engine = tarvo::duct::flex::KDuctEngine();
    // Set before the palette step, which reads the level back from the engine. A part without a
    // level text takes the palette's centre height.
    engine.rectangularRoute = TakeOverCurrentShape();
    engine.currentLevel = host::WtoI((level.empty() ? KDuctCore_GetCenterHeightText(palette)
                                                    : level)
                                         .c_str());
    (void)KDuctCore_TakeOverPartToPalette(flag, code, palette, part,
                                          palette.m_category.SelectedText(), palette.UseFolder(),
                                          partLink2, width, height, diameter);
    return 0;
}

int KDuctCore_TakeOverPartToPalette(int flag, int code, CKDuctView& palette, host::ObjectId part,
                                    const std::wstring& oldLinkName1,
                                    const std::wstring& oldLinkName2,
                                    const std::wstring& partLinkName2, std::wstring /*width*/,
                                    std::wstring /*height*/, std::wstring diameter)
{
    // A rectangular part leaves the palette alone, although the engine already has its shape and
    // level.
    if (TakeOverCurrentShape() != 0)
        return 0;
    const int materialNumber = KDuctCore_GetMaterialNo(part);
    const std::wstring partLink1 = TakeOverLinkField(part, 1);
    std::wstring title;
    (void)DuctCore_GetPartTitleWithMaterial(part, title);
    // Read before any refill, so the comparison with the title below is against what the palette
    // showed until now.
    std::wstring shownMaterial;
    CKDuctView_GetRiserText(palette, shownMaterial);
    const KDuctPaletteListLoaders& loaders = TakeOverLoaders();
    const auto reloadKindsAndMaterials = [&] {
        if (loaders.loadKindList)
            loaders.loadKindList(palette, partLink1, partLinkName2);
        if (loaders.loadMaterials)
            loaders.loadMaterials(palette, title);
    };
    // Refills no more than the change calls for. A new first link name also moves the category, a
    // new second one refills kinds and materials, and a different title alone refills the
    // materials. When all agree nothing is loaded.
    if (!host::EqualCaseless(oldLinkName1, partLink1)) {
        palette.m_category.selection = TakeOverFindEntry(palette.m_category, partLink1, true);
        reloadKindsAndMaterials();
    } else if (!host::EqualCaseless(partLinkName2, oldLinkName2)) {
        reloadKindsAndMaterials();
    } else if (shownMaterial != title && loaders.loadMaterials) {
        loaders.loadMaterials(palette, title);
    }
    CKDuctView_EnableShapeList(palette, 0);
    // Picks the second entry. A list with one entry or none gets no selection.
    palette.m_heightReference.selection = palette.m_heightReference.items.size() > 1 ? 1 : -1;
    auto& drag = tarvo::duct::flex::KDuctDragSetupState().drag;
    // Both numbers are set together, so current and previous do not differ after a take-over.
    drag.currentMaterialNumber = drag.previousMaterialNumber = materialNumber;
    // Must follow the refills, and the riser texts below must follow it, since they take the entry
    // selected here.
    TakeOverSelectMaterial(palette, title);
    drag.riserText = drag.lastRiserText = palette.m_material.SelectedText();
    (void)KDuctCore_BuildSizeTablePath(palette);

    CAttributeData attributes;
    // Codes 1 and 2 read their diameter from S120 even when a port was read; others use the port's
    // text. If that is empty, as for a round part taken over without a point, the palette's own D
    // text is used and the diameter counts as unchanged.
    std::wstring valueText = code == 1 || code == 2 ? attributes.GetValueAttID(part, L"S120")
                                                    : diameter;
    if (valueText.empty())
        valueText = palette.m_strSizeD;
    const int value = host::WtoI(valueText.c_str());
    auto& engine = tarvo::duct::flex::KDuctEngine();
    const int level = static_cast<int>(engine.currentLevel);
    const bool sameLevel = host::WtoI(KDuctCore_GetCenterHeightText(palette).c_str()) == level;
    const bool sameDiameter = host::WtoI(palette.m_strSizeD.c_str()) == value;
    // Even with nothing changed the height is set again, which writes it as a plain whole number
    // and selects it in the FL list, adding it if missing.
    if (sameLevel && sameDiameter) {
        KDuctCore_SetCenterHeight(palette, level);
        return 0;
    }
    if (!sameLevel)
        KDuctCore_SetCenterHeight(palette, level);
    if (!sameDiameter) {
        palette.m_strSizeD = host::Format(L"%d", value);
        // With flag 0 only the palette text changes. The engine's shown diameter follows only for
        // a nonzero flag and a diameter that differs: 150 in the palette and 200 on the part
        // stores 200.
        if (flag != 0)
            engine.shown.diameter = value;
    }
    return 0;
}
