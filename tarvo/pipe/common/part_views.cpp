// A route part turned to another view, its block redrawn for it.
#include "tarvo/pipe/common/part_views.h"

#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <numbers>
#include <optional>

namespace {

// The fields of a KX_LINK text, without the empty item after its closing "|".
host::StringList LinkFields(host::ObjectId part)
{
    // A part without a record gives an empty list. Dropping the closing item makes back() the last
    // real field, which PipeComn_ChangePartView reads as the double-line flag: "a|b|1|" splits
    // into four items and leaves three, ending in "1".
    host::StringList fields = tarvo::LinkFieldsOf(part).value_or(host::StringList{});
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// The inverse of LinkFields: every field gets its "|", the last one too, so the written text keeps
// its closing bar.
std::wstring JoinFields(const host::StringList& fields)
{
    std::wstring text;
    for (const std::wstring& field : fields)
        text += field + L"|";
    return text;
}

// Adds to the present rotation instead of replacing it: 90 on a part already at 90 degrees leaves
// it at 180. A part that cannot be opened is left alone.
void Turn(host::ObjectId part, double angleDeg)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(part))
        (void)reference->SetRotationRad(reference->RotationRad() +
                                        angleDeg * std::numbers::pi / 180.0);
}

std::optional<host::ObjectId> DefinitionOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->BlockRecordId();
}

// Empties the definition but keeps the record itself, so references to it stay valid for the
// redraw. The ids are copied out first, and the record is closed again before its members are
// opened for write.
void EraseMembers(host::ObjectId definition)
{
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        members = record->EntityIds();
    for (host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

// Looks for the drawing and for the figure file whose name is derived from it; result 1 or 2
// counts as found.
bool ViewDrawingExists(const std::wstring& path)
{
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(path.c_str(), &figure);
    const int found = KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str());
    return found == 1 || found == 2;
}

// The programmed part regenerated for the view; false when it has no record or the builder
// fails.
bool RegenerateProgrammed(host::ObjectId definition, const std::wstring& view, bool doubleLine)
{
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return false;
    // The record sits on the block definition, not on the reference. Without it the caller falls
    // back to the drawing file.
    auto strings = hostutil::XDataStrings(*record, tarvo::kProgPartsApp);
    if (!strings)
        return false;
    // The view goes into the strings before the build because the builder gets it twice: as text
    // in this list and as a number, "02" becoming 2.
    tarvo::progparts::SetElementAt(*strings, tarvo::progparts::kViewIndex,
                                   tarvo::progparts::kViewKey + view);
    return KxceComn_BuildProgPartBtr(*record, &LJD420, *strings,
                                     tarvo::progparts::kElbowParameterCount,
                                     PipeComn_WideAtoi(view.c_str()), doubleLine, true) == 0;
}

// The block is remade under its own name. The name is copied out and the record closed before the
// drawing is read in.
void RedrawFromFile(host::ObjectId definition, const std::wstring& path, bool doubleLine)
{
    std::wstring name;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        name = record->Name();
    if (!name.empty())
        (void)PipeComn_MakeBlockFromDxf(name, path, true, doubleLine ? 1 : 0);
}

// The part's display after the redraw: its own layer and colour, the linetype and line weight
// of its line kind's KX_LINK fields (CONTINUOUS on a short record).
void ApplyDisplay(host::ObjectId part, const host::StringList& fields, bool doubleLine)
{
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour) != 0)
        return;
    // Ten fields are needed because the double-line pair ends at index 9. A shorter record takes
    // the line weight of the root line info, or the global one for a double-line part.
    if (fields.size() < 10) {
        if (doubleLine)
            lineWeight = static_cast<int>(gblComn_lineWeight);
        host::DbObject* object = nullptr;
        if (host::OpenObject(object, part, host::OpenMode::Write) != host::Status::Ok)
            return;
        // The restyling closes the reference it is given.
        (void)RootComn_SetRootPartsElement(static_cast<host::Entity*>(object), layer.c_str(),
                                           L"CONTINUOUS", lineWeight, colour, 0);
        return;
    }
    // Each line kind has a linetype and line weight pair: fields 8 and 9 for double-line, 6 and 7
    // for single-line.
    const std::size_t first = doubleLine ? 8 : 6;
    KxComn_ExChangeProperties(part, layer.c_str(), fields[first].c_str(),
                              PipeComn_WideAtoi(fields[first + 1].c_str()), colour, 0, 0);
}

}  // namespace

// The record is rewritten before the graphics, and the old members are erased only after a drawing
// for the new view has been found. Without an index folder or a KX_LINK record nothing is changed
// at all.
void PipeComn_ChangePartView(CPipeRoot& root, host::ObjectId part, const std::wstring& angleDeg,
                             const std::wstring& view)
{
    (void)root;
    const std::wstring index = tarvo::RoutePartIndexFolder();
    host::StringList fields = LinkFields(part);
    if (index.empty() || fields.empty())
        return;
    CAttributeData attributes;
    const bool takesSizes = attributes.GetValueAttID(part, L"$PP1") == L"1";
    const bool doubleLine = PipeComn_WideAtoi(fields.back().c_str()) != 0;
    const double angle = host::WtoF(angleDeg);
    if (fields.size() > 5) {
        // The block already shows this view, so neither the record nor the members are touched.
        if (fields[5] == view) {
            Turn(part, angle);
            return;
        }
        fields[5] = view;
    }
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {JoinFields(fields)});

    const std::wstring drawingName =
        attributes.GetValueAttID(part, doubleLine || takesSizes ? L"SDNM" : L"SSNM");
    if (fields.size() <= 5 || drawingName.empty())
        return;
    Turn(part, angle);
    // With name "P90", size "50" and view "02" the file is "P9050-02.dxf" for a double-line part
    // or one that takes sizes, and "P90-02.dxf" for the rest.
    const std::wstring path =
        doubleLine || takesSizes
            ? host::Format(L"%s%s%s-%s.dxf", tarvo::JoinPath(index, L""), drawingName,
                           attributes.GetValueAttID(part, L"SSP1"), view)
            : host::Format(L"%s%s-%s.dxf", tarvo::JoinPath(index, L""), drawingName, view);
    const auto definition = DefinitionOf(part);
    // This must come before the erasing: with no file to draw from, the block keeps its old
    // members. The test applies to programmed parts as well, although they may not need the file.
    if (!definition || !ViewDrawingExists(path))
        return;
    EraseMembers(*definition);
    if (!RegenerateProgrammed(*definition, view, doubleLine))
        RedrawFromFile(*definition, path, doubleLine);
    // Runs last because it styles the members the redraw has just made.
    ApplyDisplay(part, fields, doubleLine);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

// With key and item given, item replaces the whole element found by key, or is appended when there
// is none, so it has to carry its key itself, as in "D1:60". With either one null, the strings are
// written back unchanged if both "D1:" and "R2:" are present. Returns 1 when the definition or its
// record is missing, else 0. The record belongs to the definition, so all references to that block
// share the change.
int CPipeRoot::SetProgPartsItem(host::ObjectId reference, const wchar_t* key,
                                const wchar_t* item) const
{
    const auto definition = DefinitionOf(reference);
    if (!definition)
        return 1;
    auto strings = hostutil::XDataStrings(*definition, tarvo::kProgPartsApp);
    if (!strings)
        return 1;
    if (key != nullptr && item != nullptr) {
        if (const auto at = tarvo::progparts::FindElement(*strings, key))
            (*strings)[*at] = item;
        else
            strings->push_back(item);
    } else if (!tarvo::progparts::FindElement(*strings, L"D1:") ||
               !tarvo::progparts::FindElement(*strings, L"R2:")) {
        return 0;
    }
    (void)hostutil::WriteXDataStrings(*definition, tarvo::kProgPartsApp, *strings);
    return 0;
}

void CPipeRoot::SetPartProperties(host::BlockReference& reference, std::wstring layer,
                                  std::wstring linetype, int lineWeight, int colour,
                                  bool continuous) const
{
    // Worked out as the callers expect, but the linetype given is the one the reference takes.
    [[maybe_unused]] const std::wstring effective = continuous ? L"CONTINUOUS" : linetype;
    (void)RootComn_SetRootPartsElement(&reference, layer.c_str(), L"ByBlock",
                                       static_cast<int>(host::LineWeight::ByBlock), 0, 0);
    // A colour of -1 and an empty layer or linetype mean no change from what the call above left;
    // the line weight has no such value and is set every time.
    if (colour != -1)
        (void)reference.SetColorIndex(colour);
    if (!layer.empty())
        (void)reference.SetLayer(layer);
    if (!linetype.empty())
        (void)reference.SetLinetype(linetype);
    (void)reference.SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}
