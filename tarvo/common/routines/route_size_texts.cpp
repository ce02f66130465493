// The size check texts of route pieces.
#include "tarvo/common/routines/route_size_texts.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

namespace tarvo::equipment::tools {
namespace {

// Writes size texts beside route pieces and removes layers together with what lies on them. The
// batch routine filters the pieces, builds each text from attributes, and hands it to the placing
// routine, which works out position, angle and height from the piece's connection points. Texts on
// a layer other than the check layer are also recorded in the piece's attributes by handle.
// Attribute reads go through this helper, and an empty text means that there is nothing to write.
std::wstring SizeAttribute(host::ObjectId id, const wchar_t* item)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, item);
}

// Reads the leading number, so "100A" gives 100; a text that does not start with a number gives 0.
double SizeNumber(const std::wstring& text)
{
    return text.empty() ? 0 : std::wcstod(text.c_str(), nullptr);
}

// Half the drawn width of a double-line piece; 0 for a single-line one.
double HalfSize(host::ObjectId piece, int routeKind)
{
    if (CPipeRoot{}.IsRootSD(piece) == 0)
        return 0;
    const std::wstring diameter = SizeAttribute(piece, L"S120");
    double size = SizeNumber(diameter);
    if (routeKind == 1) {
        host::StringList row;
        // The third column of the material row replaces the nominal S120 size. When the row is
        // missing or too short, the S120 number stays in use.
        if (PipeComn_readMaterial(row, SizeAttribute(piece, L"S040"), diameter) == 0 &&
            row.size() > 2)
            size = SizeNumber(row[2]);
    } else if (GetDuctShape(piece) == 1) {
        // A rectangular duct is drawn as wide as its S121 value, so S120 does not apply.
        size = SizeNumber(SizeAttribute(piece, L"S121"));
    }
    return size / 2;
}

std::wstring SizeTextOf(host::ObjectId piece, int routeKind)
{
    if (routeKind == 2 && GetDuctShape(piece) == 1) {
        const std::wstring width = SizeAttribute(piece, L"S121");
        const std::wstring height = SizeAttribute(piece, L"S122");
        // Both sides are needed for a text such as "600×300"; if one is empty, the S120 text at
        // the end is used.
        if (!width.empty() && !height.empty())
            return host::Format(L"%s×%s", width.c_str(), height.c_str());
    }
    if (routeKind == 1) {
        std::wstring r120;
        // Both conditions must hold for the text "0"; otherwise the piece shows its S120 value.
        if (KxceComn_GetRefrigerantR120(r120, piece) == 2 && KxceComn_IsReibaiSize())
            return L"0";
    }
    return SizeAttribute(piece, L"S120");
}

// Replaces the piece's "$PSZ" item with the text's handle, or appends it.
void LinkSizeText(host::ObjectId piece, host::ObjectId text)
{
    std::optional<host::StringList> record = hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    // A piece without an attribute record gets no link, and no record is created for it.
    if (!record)
        return;
    const std::wstring item = L"$PSZ|" + text.GetHandle().ToText() + L"|6|0|99|0|";
    bool replaced = false;
    // The first item found is overwritten in place, so placing a text again does not make the
    // record grow.
    for (std::wstring& element : *record)
        if (element.starts_with(L"$PSZ|")) {
            element = item;
            replaced = true;
            break;
        }
    if (!replaced)
        record->push_back(item);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *record, true);
}

}  // namespace

RouteSizeTextSettings PipeSizeTextSettings()
{
    const AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    return {pipe.currentTextHeight, pipe.widthFactor, pipe.routeDistance};
}

RouteSizeTextSettings DuctSizeTextSettings()
{
    const DuctNoteSettings& duct = AutoAnno_Settings().duct;
    return {duct.CurrentTextHeight, duct.NoteWidthFactor, duct.NoteSpacing};
}

// S016 is asked first and S041 only when S016 is empty. An S016 with another text gives -1 without
// a look at S041. Callers here test for 1, so -1 is handled like a round duct.
int GetDuctShape(host::ObjectId id)
{
    std::wstring shape = SizeAttribute(id, L"S016");
    if (shape.empty())
        shape = SizeAttribute(id, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

// Looks for a size text inside the piece's own block definition, not among texts placed next to
// it. An unreadable piece also answers true, and the placing routine then does its own check of
// the connection points.
bool HasNoSizeNote(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return true;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return true;
    for (const host::ObjectId member : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(member); text && text->Layer() == KXANNOSIZE_LAYER)
            return false;
    return true;
}

void PlaceRouteSizeText(host::ObjectId piece, int routeKind, const std::wstring& text,
                        const RouteSizeTextSettings& settings, const std::wstring& layer,
                        int color, double scale)
{
    std::vector<host::Point3d> ends;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 || ends.size() < 2)
        return;
    const host::Point3d c0 = ends[0], c1 = ends[1];
    const double g = HalfSize(piece, routeKind);
    // The host's angle of C0 to C1 (0 to 360), in whole degrees rounded half up.
    const double direction = host::RadToDeg(host::AngleOf(c0, c1));
    // Turns the text so that it is not upside down: 180 becomes 0, 270 becomes 90, and 91 becomes
    // -89 and then 271. Exactly 90 is kept.
    double a = std::floor(direction + 0.5);
    if (a > 90 && a <= 270)
        a -= 180;
    if (a < 0)
        a += 360;
    const host::Point3d middle{(c0.x + c1.x) / 2, (c0.y + c1.y) / 2, 0};
    // Half the drawn width is already in drawing units, so the scale applies to the offset alone.
    // With g = 50, an offset of 2 and a scale of 100, d is 250.
    double d = g + settings.offset * scale;
    double height = settings.height;
    host::TextVertMode vertical = host::TextVertMode::Base;
    // On the work layer the text goes to the other side of the piece, hangs from its top edge and
    // has two thirds of the height, 2 instead of 3, so it does not share the side used by the
    // other layers.
    if (host::EqualCaseless(layer, kWorkSizeLayer)) {
        vertical = host::TextVertMode::Top;
        d = -d;
        height = height / 3 * 2;
    }
    // Uses the corrected angle, so a positive d lies above the text as it is read. With a = 0 and
    // d = 250, the text sits 250 above the middle.
    const double across = host::DegToRad(a + 90);
    const host::Point3d at{middle.x + d * std::cos(across), middle.y + d * std::sin(across), 0};
    auto made = std::make_unique<host::Text>(at, text, height * scale, host::DegToRad(a));
    (void)made->SetWidthFactor(settings.widthFactor);
    (void)made->SetHorizontalMode(host::TextHorzMode::Center);
    (void)made->SetVerticalMode(vertical);
    (void)made->SetAlignmentPoint(at);
    (void)made->SetLinetype(L"ByLayer");
    (void)made->SetLineWeight(host::LineWeight::ByLayer);
    (void)made->SetColorIndex(color);
    (void)made->SetLayer(layer.empty() ? std::wstring(kSizeCheckLayer) : layer);
    host::ObjectId added;
    const int result = ApiComn_AddEntity(made.get(), &added);
    // 0: the drawing holds it; 3: the host freed it after a failed append; else it stays ours.
    if (result == 0 || result == 3)
        (void)made.release();
    // Without a placed text there is no handle to link.
    if (result != 0)
        return;
    if (!layer.empty() && !host::EqualCaseless(layer, kSizeCheckLayer))
        LinkSizeText(piece, added);
}

void WriteRouteSizeInfo(const host::ObjectIdList& ids, int color, const wchar_t* layer)
{
    if (ids.empty())
        return;
    const std::wstring onLayer =
        layer == nullptr || *layer == L'\0' ? std::wstring(kSizeCheckLayer) : std::wstring(layer);
    (void)KxComn_createLayer(onLayer.c_str(), nullptr);
    const bool workLayer = host::EqualCaseless(onLayer, kWorkSizeLayer);
    for (const host::ObjectId id : ids) {
        if (PipeComn_PgetPartsType(id) != 1)
            continue;
        // The kind starts at -1, so a piece whose kind is not filled in drops out at the next
        // test.
        int kind = -1;
        (void)RootComn_GetBlockRootKind(id, kind);
        if (kind != 1 && kind != 2)
            continue;
        // On layers other than the work layer, a piece that already has a size text in its block
        // is skipped. The work layer gets its text in either case.
        if (!workLayer && !HasNoSizeNote(id))
            continue;
        const std::wstring text = SizeTextOf(id, kind);
        if (text.empty())
            continue;
        PlaceRouteSizeText(id, kind, text, kind == 1 ? PipeSizeTextSettings() : DuctSizeTextSettings(),
                           onLayer, color, KxComn_GetGlobalScale());
    }
}

void EraseLayerAndEntities(const std::wstring& layer)
{
    if (layer.empty())
        return;
    // Group code 8 is the layer name, and the "X" selection searches the whole drawing without
    // asking the user.
    const host::CodedList filter{{8, layer}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return;
    const host::ObjectIdList found = host::SelectionSet(name).Ids();
    // A layer on which nothing is found is left in place, just as when the selection fails.
    if (found.empty())
        return;
    for (const host::ObjectId id : found)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    // The layer goes last, after the entities that refer to it.
    EraseLayer(layer);
}

void EraseLayer(const std::wstring& layer)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId id;
    {
        // The table is closed at the end of this scope, before the layer's record is opened for
        // erasing. A name the table does not hold ends the call with no change.
        auto table = host::OpenForRead<host::SymbolTable>(db->LayerTableId());
        if (!table)
            return;
        const host::Result<host::ObjectId> found = table->GetId(layer);
        if (!found)
            return;
        id = *found;
    }
    if (auto record = host::OpenForWrite<host::DbObject>(id))
        (void)record->Erase();
}

}  // namespace tarvo::equipment::tools
