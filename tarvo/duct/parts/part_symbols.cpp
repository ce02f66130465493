// The symbol switches of equipment parts and of fitting and riser symbols between their single-
// and double-line drawings.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/equipment_block_reload.h"
#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/duct/parts/part_line_switch_style.h"
#include "tarvo/duct/parts/route_piece_makers.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"
#include "host/geom/scale3d.h"

#include <memory>
#include <vector>

namespace {

using namespace tarvo;
using namespace tarvo::duct;

// Upper limit on the values handed to the parametric drawing; further ids of the table are not
// read.
constexpr std::size_t kSymbolParamValueCount = 20;
constexpr int kSymbolRiserType = 7;
constexpr int kSymbolSleeveType = 9;
// The colour index the colour list gives for 255.
constexpr int kSymbolSleeveColour = 255;

double SymbolSwitchDrawingScale()
{
    // A failed read and a scale of zero or less both give 1.0, so the parametric drawing never
    // gets a zero or negative scale.
    double scale = 0.0;
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

std::wstring SymbolFolderWithoutSeparator(std::wstring folder)
{
    // All trailing separators go, not just one, because the callers add their own: "D:\lib\\"
    // becomes "D:\lib". An empty folder stays empty.
    while (folder.ends_with(L'\\'))
        folder.pop_back();
    return folder;
}

// The pattern table of a parametric part: T cut to start at its second "\" unless it begins with
// "\" or with the folder F followed by one character and a "\".
std::wstring ParamTablePath(const std::wstring& folder, std::wstring table)
{
    const bool keep = table.starts_with(L'\\') ||
                      (table.starts_with(folder) && table.size() > folder.size() + 1 &&
                       table[folder.size() + 1] == L'\\');
    if (!keep) {
        // With folder "D:\lib", the table "P\abc\t.csv" has its separators at 1 and 5, is cut to
        // "\t.csv" and gives "D:\lib\t.csv".
        const std::size_t first = table.find(L'\\');
        const std::size_t second =
            first == std::wstring::npos ? std::wstring::npos : table.find(L'\\', first + 1);
        if (second != std::wstring::npos)
            table = table.substr(second);
    }
    return folder + table;
}

// A parametric equipment part drawn anew into an anonymous block; false when nothing was drawn
// (the part keeps its block).
bool RedrawParametricPart(host::ObjectId part, const std::wstring& code,
                          const std::vector<double>& values, int view)
{
    // The part's own style is read before anything changes, because it sets the layer for drawing
    // and is put back on the part after the block has been exchanged.
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour) != 0)
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The current layer and colour belong to the user's session. They are saved before being
    // changed, and each return after this point calls restore first.
    const std::wstring oldLayer = host::GetVarString(L"CLAYER");
    const std::wstring oldColour = host::GetVarString(L"CECOLOR");
    (void)host::SetVarString(L"CLAYER", layer);
    (void)host::SetVarString(L"CECOLOR", L"BYLAYER");
    const auto restore = [&] {
        (void)host::SetVarString(L"CLAYER", oldLayer);
        (void)host::SetVarString(L"CECOLOR", oldColour);
    };

    host::ObjectId fresh;
    {
        // The inner scope closes the block table before the part is drawn into the new record;
        // only the id is carried out.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table) {
            restore();
            return false;
        }
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added) {
            restore();
            return false;
        }
        fresh = *added;
    }
    // The drawing goes into the new block while the part still refers to its old one, so a failure
    // here only needs the new record erased and the variables restored.
    if (progparts::DrawParamPartCounted(code.c_str(), fresh, values.data(),
                                        static_cast<int>(values.size()), 0.0,
                                        SymbolSwitchDrawingScale(), view) != 0) {
        if (auto block = host::OpenForWrite<host::BlockRecord>(fresh))
            (void)block->Erase();
        restore();
        return false;
    }
    // The old block's id has to be taken before the reference is pointed at the new one, since it
    // cannot be read from the reference afterwards. The scope then closes the reference, which is
    // opened again for the restyling below.
    host::ObjectId old;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        if (!reference) {
            restore();
            return false;
        }
        old = reference->BlockRecordId();
        (void)reference->SetBlockRecordId(fresh);
    }
    // The old block is emptied and erased only after the part has moved to the new one, so the
    // part never refers to an erased definition.
    EraseBlockMembers(old);
    if (auto block = host::OpenForWrite<host::BlockRecord>(old))
        (void)block->Erase();
    (void)hostutil::WriteXDataStrings(fresh, kKxElementApp, {FreshPartName(L"KK")});
    bool restyled = false;
    // ReleaseToCaller gives up the handle's ownership because the restyler closes the entity
    // itself; a handle that kept it would close it a second time.
    if (auto reference = host::OpenForWrite<host::Entity>(part))
        restyled = RootComn_SetRootPartsElement2(reference.ReleaseToCaller(), layer.c_str(), L"",
                                                 -2, 0, 0) == 0;
    // The linetype, weight and colour read at the start go back on the part, but only when the
    // restyler has succeeded.
    if (restyled)
        KxComn_ExChangeProperties(part, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 0);
    // The session's layer and colour are back in place before the screen is refreshed.
    restore();
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
    (void)KxceComn_AutoHideEntity(part);
    return true;
}

// Fills the part's block from a drawing file in the given line state.
void FillSwitchedSymbolBlock(host::ObjectId part, const std::wstring& drawing, bool doubleLine)
{
    // The definition is emptied and filled again under its own name, so the reference needs no new
    // block id. The read handle is closed by the inner scope before the members are erased.
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        block = reference->ReferencedBlockId();
    }
    const std::wstring name = BlockNameOf(part);
    EraseBlockMembers(block);
    CAcadDxf dxf(drawing, 1, 0, 0);
    (void)dxf.MakeBlockDxf(name, doubleLine ? 1 : 0);
}

host::ObjectId SymbolBlockIdOf(host::ObjectId part)
{
    // A part that cannot be opened as a block reference gives a default id.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->ReferencedBlockId() : host::ObjectId();
}

bool SymbolHasStandpipeMember(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    // An empty handle stands in when the part is no block reference, so the single test below
    // covers both that case and a block that cannot be opened.
    auto block = reference ? host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId())
                           : host::Opened<host::BlockRecord>();
    if (!block)
        return false;
    // One member on the standpipe layer is enough, and letter case in the layer name does not
    // matter.
    for (const host::ObjectId id : block->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && SameTextNoCase(entity->Layer(), STANDPIPE_LAYER))
            return true;
    return false;
}

bool SymbolDrawingExists(const std::wstring& drawing)
{
    if (drawing.empty())
        return false;
    // A drawing may be present under its DXF name or under the KXF name derived from it; kinds 1
    // and 2 both count as present.
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    const int kind = KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str());
    return kind == 1 || kind == 2;
}

std::wstring SymbolLibraryFile(const std::wstring& folder, const std::wstring& relative)
{
    // A name that leads out of the library gives an empty path, which the caller takes as a reason
    // to leave the block untouched.
    if (!IsPartNameInsideLibrary(relative))
        return {};
    return SymbolFolderWithoutSeparator(folder) + L"\\" + relative;
}

}  // namespace

// Switches an equipment part to the symbol held in the attribute named by key. A parametric part
// is computed anew from its attribute values into a new block; any other part has its present
// block refilled from a drawing file. Without the standard-parts setting nothing is touched.
void ChgeComn_SwitchEquipmentSymbol(host::ObjectId part, const std::wstring& key, std::wstring& out)
{
    out.clear();
    if (!HasSetting(res::kEnvironmentSection, res::kStandardPartsKey))
        return;
    const std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    // Only the key "SSNM", in any letter case, means single-line; every other key is treated as
    // double-line.
    const bool doubleLine = !SameTextNoCase(key, L"SSNM");
    ChgeComn_SetLinkLineFlag(part, doubleLine ? L"1" : L"0");
    const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(part);
    // Fields 1 to 4 are read below, so at least five are needed.
    if (!fields || fields->size() < 5)
        return;
    const std::wstring view = (*fields)[3];
    const std::wstring partFolder = (*fields)[4];
    CAttributeData attributes;
    const std::wstring symbol = attributes.GetValueAttID(part, key);
    if (symbol.empty())
        return;

    // A parametric part is recognised by two signs together: an empty part folder and a symbol
    // code starting with "P". With a folder present, a code starting with "P" is still looked up
    // as a drawing file.
    if (partFolder.empty() && symbol.starts_with(L'P')) {
        const std::wstring base = SymbolFolderWithoutSeparator(folder);
        const std::wstring tableName = (*fields)[1];
        // The table named by the drawing must stay inside the standard-parts folder.
        for (const std::wstring& piece : host::Split(tableName, L"\\"))
            if (piece == L"..")
                return;
        host::StringList ids;
        if (ChgeComn_ReadParamIds(ParamTablePath(base, tableName), host::WtoI((*fields)[2]), ids) !=
            0)
            return;
        // The values follow the order of the ids in the table, because the drawing routine
        // receives them by position without their names. A table of 23 ids gives 20 values.
        std::vector<double> values;
        for (const std::wstring& id : ids) {
            if (values.size() == kSymbolParamValueCount)
                break;
            values.push_back(host::WtoF(attributes.GetValueAttID(part, id)));
        }
        (void)RedrawParametricPart(part, symbol, values, host::WtoI(view));
        return;
    }

    const std::wstring drawing = KDuctParts_EquipmentDrawingPath(
        SymbolFolderWithoutSeparator(folder), partFolder, symbol, view);
    // This test has to come before the block is filled, since filling begins by erasing the
    // members; a missing drawing thus leaves the old symbol in place.
    if (!SymbolDrawingExists(drawing))
        return;
    FillSwitchedSymbolBlock(part, drawing, doubleLine);
    // The entity is only borrowed from the handle, which closes it at the end of this block,
    // before the properties are exchanged.
    if (auto reference = host::OpenForRead<host::Entity>(part)) {
        host::Entity* entity = reference.get();
        (void)KxComn_UpDateSingleDoubleEntity(entity, doubleLine ? 1 : 0);
    }
    KxComn_ExChangeProperties(part, 0);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

// Switches a fitting, sleeve or riser symbol by refilling its block from the route-parts library.
// The scale, the drawing name and the final style each depend on the line state and the part type.
// The factor is used only for a single-line symbol that has no scale list of its own.
void ChgeComn_SwitchFittingSymbol(host::ObjectId part, const std::wstring& key, double factor)
{
    if (!HasSetting(res::kEnvironmentSection, res::kRoutePartsIndexKey))
        return;
    const std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kRoutePartsIndexKey);
    // Not constant: a single-line switch can turn out to have loaded a detailed drawing, and is
    // then styled as double-line further down.
    bool doubleLine = !SameTextNoCase(key, L"SSNM");
    ChgeComn_SetLinkLineFlag(part, doubleLine ? L"1" : L"0");
    const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(part);
    if (!fields || fields->size() <= 5)
        return;

    CAttributeData attributes;
    // A single-line switch with "$PP1" set to "1" takes its symbol from "SDNM" and, like a
    // double-line one, keeps scale 1 and uses the sized file name.
    const bool usePP = !doubleLine && attributes.GetValueAttID(part, L"$PP1") == L"1";
    const int type = PipeComn_PgetPartsType(part);
    const std::wstring scaleList = attributes.GetValueAttID(part, L"SSCL");
    std::wstring multiplier = attributes.GetValueAttID(part, L"$P01");
    if (multiplier.empty())
        multiplier = L"1";

    std::wstring view, symbol;
    // A riser ignores the key's attribute and the view field: it has one fixed symbol for each
    // line state, both in view "01". Other types read field 5, hence the check for more than five
    // fields.
    if (type != kSymbolRiserType) {
        view = (*fields)[5];
        symbol = attributes.GetValueAttID(part, usePP ? L"SDNM" : key);
    } else {
        view = L"01";
        symbol = doubleLine ? L"その他部品/SP" : L"その他部品/立管";
    }
    if (symbol.empty())
        return;

    // Double-line and "$PP1" drawings stay at 1, as does a scale list containing "/99". Otherwise
    // the list and the multiplier give the scale, or the factor does when the list is empty.
    double scale = 1.0;
    if (!doubleLine && !usePP && scaleList.find(L"/99") == std::wstring::npos)
        scale = scaleList.empty() ? factor
                                  : KxceComn_CalcSymbolScale(scaleList, host::WtoF(multiplier));
    if (auto reference = host::OpenForWrite<host::BlockReference>(part)) {
        // The old factors give only their signs, so a mirrored part stays mirrored and repeated
        // switches do not multiply up. With scale 2.5, old factors of -1, 1, 1 become -2.5, 2.5,
        // 2.5.
        const host::Scale3d old = reference->ScaleFactors();
        const auto signOf = [](double v) { return v < 0.0 ? -1.0 : 1.0; };
        (void)reference->SetScaleFactors(
            {scale * signOf(old.sx), scale * signOf(old.sy), scale * signOf(old.sz)});
    }

    const std::wstring sizes = attributes.GetValueAttID(part, L"SSP1");
    std::wstring sizeText = sizes;
    bool turn = false;
    const std::size_t x = sizes.find(L'x');
    if (x != std::wstring::npos) {
        const std::wstring first = sizes.substr(0, x);
        const std::wstring second = sizes.substr(x + 1);
        // Library names put the larger side first. "200x300" is therefore looked up as "300x200"
        // and the drawing is turned afterwards; "300x200" is used as it stands. A size with a
        // second "x", such as "200x300x150", is never turned.
        if (second.find(L'x') == std::wstring::npos && host::WtoF(first) < host::WtoF(second)) {
            turn = true;
            if (doubleLine || usePP)
                sizeText = second + L"x" + first;
        }
    }
    // The size enters the file name only for two-sided sizes in a double-line or "$PP1" drawing.
    // Symbol "A", view "02" and size "200x300" give "A300x200-02.dxf"; in the plain case they give
    // "A-02.dxf".
    const bool plain = (!doubleLine && !usePP) || x == std::wstring::npos;
    const std::wstring drawing = SymbolLibraryFile(
        folder, plain ? symbol + L"-" + view + L".dxf" : symbol + sizeText + L"-" + view + L".dxf");
    if (drawing.empty())
        return;
    // A missing drawing ends the switch here, before the block is erased, unless the part's "PROG"
    // attribute is "1".
    if (!SymbolDrawingExists(drawing) && attributes.GetValueAttID(part, L"PROG") != L"1")
        return;

    // This has to be read before the block is refilled, because filling erases the members it
    // looks at.
    const bool hadStandpipe = type == kSymbolRiserType && SymbolHasStandpipeMember(part);
    FillSwitchedSymbolBlock(part, drawing, doubleLine);
    // The turn works on the new members, so it must follow the filling. It also applies to plain
    // single-line symbols, whose file name carries no size.
    if (turn)
        (void)PipeComn_RedrawBlockRotated(part);
    // The mark is looked up on the block after filling. When it is present, the link flag is set
    // back to "1" and the styling below takes the double-line branches.
    if (usePP && hostutil::HasXData(SymbolBlockIdOf(part), L"KX_SDETAIL")) {
        ChgeComn_SetLinkLineFlag(part, L"1");
        doubleLine = true;
    }

    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour);
    // Outside the pipe change a riser drawn without a standpipe takes no further style.
    const bool styled = type != kSymbolRiserType || hadStandpipe;
    // Only double-line symbols with a one-sided size are scaled to their real size: a riser by its
    // "S120" value, a sleeve by the size itself, so "100" scales by 100.
    if (styled && x == std::wstring::npos && doubleLine) {
        if (type == kSymbolRiserType)
            (void)PipeComn_ScaleBlockEntities(
                part, host::WtoF(attributes.GetValueAttID(part, L"S120")), true, true);
        else if (type == kSymbolSleeveType)
            (void)PipeComn_ScaleBlockEntities(part, host::WtoF(sizes), true, true);
    }
    if (!styled) {
        // the drawing's own style stays
    } else if (type == kSymbolSleeveType) {
        // A sleeve keeps its own layer and weight but gets the fixed sleeve colour; its linetype
        // is continuous in double-line and its own in single-line.
        KxComn_ExChangeProperties(part, layer.c_str(),
                                  doubleLine ? L"CONTINUOUS" : linetype.c_str(), lineWeight,
                                  kSymbolSleeveColour, 0, 0);
    } else if (type == kSymbolRiserType) {
        // A riser goes on the standpipe layer instead of its own, the same layer
        // SymbolHasStandpipeMember looks for.
        if (auto reference = host::OpenForWrite<host::Entity>(part))
            (void)RootComn_SetRootPartsElement(reference.ReleaseToCaller(), STANDPIPE_LAYER.c_str(),
                                               linetype.c_str(), 5, colour, 0);
    } else if (fields->size() >= 10) {
        // The fields hold a linetype and weight pair for each line state: 8 and 9 for double-line,
        // 6 and 7 for single-line. Index 9 is why ten fields are required; parts with fewer get a
        // continuous line and their own weight.
        const std::size_t first = doubleLine ? 8 : 6;
        KxComn_ExChangeProperties(part, layer.c_str(), (*fields)[first].c_str(),
                                  host::WtoI((*fields)[first + 1]), -1, 1, 0);
    } else if (auto reference = host::OpenForWrite<host::Entity>(part)) {
        (void)RootComn_SetRootPartsElement(reference.ReleaseToCaller(), layer.c_str(),
                                           L"CONTINUOUS", lineWeight, -1, 0);
    }
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}
