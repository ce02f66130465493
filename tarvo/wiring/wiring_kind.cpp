// The change of wiring route pieces to another wiring kind.
#include "tarvo/wiring/wiring_kind.h"

#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/common/routines/route_layer_table.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/wiring_bend_radius.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <optional>

namespace tarvo {
namespace {

// Rewrites the link, attributes and look of wiring pieces that share the reference piece's KX_LINK
// fields 1 to 3. Both entry points, ApplyWiringKind and RetypeWiringPieces, read the reference's
// link first, fill a RetypeSource and pass the pieces one by one to RetypeOnePiece. That function
// builds a new attribute record from the table, carries the piece's own values into it, and only
// then overwrites the extended data and calls ApplyLook. The entry points differ in where the look
// comes from, in how locked layers and short links are treated, and in the bend resizing that
// RetypeWiringPieces adds.
constexpr wchar_t kKkWiringApp[] = L"KX_KKWIRING";

// The two values taken from a kind's .pro profile; ApplyWiringKind copies them into the
// RetypeSource.
struct Product {
    int lineWeight = 0;
    std::wstring linetype;
};

std::optional<Product> ReadProduct(const std::wstring& kindPath)
{
    // A profile that cannot be used is said with its file, line and field.
    host::StringList fields;
    // The fields are indexed below without a size check, so a successful read has to bring at
    // least three.
    if (!duct::ReadProductProfile(kindPath + L".pro", fields))
        return std::nullopt;
    return Product{host::WtoI(fields[1]), fields[2]};
}

// The mounting-height scale factor of the attribute table by the drawing scale.
double HeightFactor()
{
    // The value 1.0 stands when KxComn_GetScale leaves the variable alone, which gives the factor
    // 1.0.
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    // Each band includes its lower bound and excludes its upper one: scale 30 gives 1.25, scale
    // 100 gives 1.0 and scale 200 falls through to 0.8.
    if (scale >= 1 && scale < 30)
        return 1.0;
    if (scale >= 30 && scale < 100)
        return 1.25;
    if (scale >= 100 && scale < 200)
        return 1.0;
    return 0.8;
}

// Sets the value of the item with the ID, appending an item shaped like the record's first when
// there is none.
void SetItem(kxcomn::AttributePart& record, const std::wstring& id, const std::wstring& value)
{
    // The first item with the ID is changed and the search stops there. The size test keeps items
    // too short to hold a value from being indexed.
    for (kxcomn::AttributeItem& item : record)
        if (item.size() > kxcomn::kItemValue && host::EqualCaseless(item[kxcomn::kItemId], id)) {
            item[kxcomn::kItemValue] = value;
            return;
        }
    kxcomn::AttributeItem item(kxcomn::kItemFieldCount);
    // Part name and scale are taken from the first item so that the added one belongs to the same
    // part; for an empty record they stay blank.
    if (!record.empty()) {
        item[kxcomn::kItemPartName] = record.front()[kxcomn::kItemPartName];
        item[kxcomn::kItemScale] = record.front()[kxcomn::kItemScale];
    }
    item[kxcomn::kItemTitle] = L" ";
    item[kxcomn::kItemId] = id;
    item[kxcomn::kItemValue] = value;
    item[kxcomn::kItemType] = L"0";
    item[kxcomn::kItemInput] = L"0";
    item[kxcomn::kItemNumber] = L"99";
    item[kxcomn::kItemDisplay] = L"0";
    record.push_back(std::move(item));
}

// An element "<ID>|value|type|input|number|display|" of a raw record as an item of record.
kxcomn::AttributeItem ItemOfElement(const kxcomn::AttributePart& record, const std::wstring& element)
{
    const host::StringList fields = host::Split(element, L"|");
    kxcomn::AttributeItem item(kxcomn::kItemFieldCount);
    if (!record.empty()) {
        item[kxcomn::kItemPartName] = record.front()[kxcomn::kItemPartName];
        item[kxcomn::kItemScale] = record.front()[kxcomn::kItemScale];
    }
    item[kxcomn::kItemTitle] = L" ";
    // The copy relies on the item's fields from kItemId on lying in the element's own order. An
    // element with fewer than six fields leaves the rest blank, and the empty piece after the
    // closing bar is not taken.
    for (std::size_t i = 0; i < 6 && i < fields.size(); ++i)
        item[kxcomn::kItemId + i] = fields[i];
    return item;
}

// The element of the raw record whose ID is id; none when missing.
std::optional<std::wstring> ElementOf(const host::StringList& raw, const std::wstring& id)
{
    // Element 0 is not searched. The bar is part of the prefix, so looking for S01 does not hit
    // S014, and unlike in SetItem the case has to match.
    for (std::size_t i = 1; i < raw.size(); ++i)
        if (raw[i].starts_with(id + L"|"))
            return raw[i];
    return std::nullopt;
}

// The candidates wired to the piece: connected equipment among them, and the equipment named by
// the piece's KX_KKWIRING handle.
host::ObjectIdList ConnectedParts(host::ObjectId piece, const host::ObjectIdList& candidates)
{
    host::ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(candidates, piece, connected, 5, 3);
    // The handle is looked up in the piece's own database. Text that is no handle, an unknown
    // handle, an erased object or a part that is not equipment (kind 0) adds nothing.
    const auto wiring = hostutil::XDataStrings(piece, kKkWiringApp);
    if (wiring && !wiring->empty() && piece.GetDatabase() != nullptr)
        if (const auto handle = host::Handle::FromText(wiring->front()))
            if (auto id = piece.GetDatabase()->IdFromHandle(*handle))
                if (!id->IsErased() && PipeComn_PgetPartsType(*id) == 0)
                    connected.push_back(*id);
    return connected;
}

// The sum of the height differences to the connected parts that count (ETAT not 2).
std::optional<std::wstring> HeightDifferences(host::ObjectId piece,
                                              const host::ObjectIdList& candidates,
                                              const std::wstring& heightText)
{
    const host::ObjectIdList connected = ConnectedParts(piece, candidates);
    // With nothing connected there is no sum at all, and the caller leaves the table's S390 alone.
    // When parts are connected but all have ETAT 2, the sum is 0 and is written.
    if (connected.empty())
        return std::nullopt;
    CAttributeData attributes;
    const double height = host::WtoF(heightText);
    double sum = 0;
    for (host::ObjectId part : connected) {
        if (attributes.GetValueAttID(part, L"ETAT") == L"2")
            continue;
        // Differences add up without sign: for height 2500 and parts at 1000 and 3000 the sum is
        // 1500 + 500, and the text becomes "2000".
        sum += std::fabs(host::WtoF(attributes.GetValueAttID(part, kxcomn::kHeightId)) - height);
    }
    return host::Format(L"%.*g", 15, sum);
}

// Layer, colour, linetype and line weight of the piece, and its definition's members on its
// former layer moved to the new one.
void ApplyLook(host::ObjectId id, const std::wstring& layer, const host::Color& color,
               const std::wstring* linetype, int lineWeight)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    // The old layer name is kept before it is overwritten, because the definition's members are
    // compared with it further down.
    const std::wstring former = entity->Layer();
    (void)entity->SetColor(color);
    hostutil::SetEntityLayer(*entity, layer);
    if (linetype != nullptr)
        hostutil::SetEntityLinetype(*entity, *linetype);
    (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    // A caller that passes no linetype also leaves the block definition as it is.
    if (reference == nullptr || linetype == nullptr)
        return;
    // The definition's id is fetched while the reference is still open; after the Close below the
    // pointer must not be used.
    const host::ObjectId definition = reference->BlockRecordId();
    entity.Close();
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return;
    for (host::ObjectId memberId : block->EntityIds()) {
        auto member = host::OpenForWrite<host::Entity>(memberId);
        // Layer names are compared without case. Members on other layers stay there, and since the
        // definition is shared, the move shows in all references to it.
        if (member && host::EqualCaseless(member->Layer(), former))
            hostutil::SetEntityLayer(*member, layer);
    }
}

bool LayerExists(host::Database& db, const std::wstring& name)
{
    // A layer table that cannot be opened counts as not having the layer.
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    return table && table->Has(name);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// What a re-typed piece is given: the records come from the attribute table, the look below.
struct RetypeSource {
    // Full path of the kind's attribute table; it is read for the record and also goes into the
    // piece's new KX_LINK key.
    std::wstring attributeTable;
    std::wstring heightText;
    std::wstring layer;
    host::Color color;
    std::wstring linetype;
    int lineWeight = 0;
    // Set by RetypeWiringPieces alone; ApplyWiringKind does not ask about layer locks.
    bool skipLocked = false;
};

// Done also covers pieces that were deliberately left alone. ShortLink means a KX_LINK with fewer
// than four fields, on which ApplyWiringKind stops while RetypeWiringPieces goes on with the next
// piece.
enum class PieceRetype { Done, ShortLink };

constexpr int kRetypeBendKind = 12;
constexpr int kRetypeTeeKind = 3;

// Whether the piece's KX_LINK fields 1-3 are the reference's.
bool RetypeMatchesReference(host::ObjectId piece, const host::StringList& referenceLink)
{
    // The piece's field count is tested here but the reference's is not, so callers must have made
    // sure that it has at least four.
    const auto link = routeedit::LinkFields(piece);
    return link && link->size() >= 4 && (*link)[1] == referenceLink[1] &&
           (*link)[2] == referenceLink[2] && (*link)[3] == referenceLink[3];
}

// One candidate re-typed when its KX_LINK fields 1-3 match the reference's: the table's first
// record with the height, line weight and linetype, the piece's own values carried over, the
// rise to the equipment it wires and its multi-wiring items up to the first gap.
PieceRetype RetypeOnePiece(host::ObjectId piece, const host::ObjectIdList& pieces,
                           const host::StringList& referenceLink, const RetypeSource& source)
{
    const int partsType = PipeComn_PgetPartsType(piece);
    // Equipment (0) and objects without a part kind (-1) can be among the candidates and stay
    // untouched.
    if (partsType == -1 || partsType == 0)
        return PieceRetype::Done;
    if (source.skipLocked && KxceComn_CheckEntityLayerLock(piece, false) != 0)
        return PieceRetype::Done;
    // A piece lacking either record cannot be compared with the reference, so it takes the new
    // layer, colour and line weight whatever its run, and keeps its linetype.
    if (!hostutil::HasXData(piece, kxcomn::kLinkApp) ||
        !hostutil::HasXData(piece, kxcomn::kAttributeApp)) {
        ApplyLook(piece, source.layer, source.color, nullptr, source.lineWeight);
        return PieceRetype::Done;
    }
    const auto link = routeedit::LinkFields(piece);
    if (!link || link->size() < 4)
        return PieceRetype::ShortLink;
    if (!RetypeMatchesReference(piece, referenceLink))
        return PieceRetype::Done;  // another wiring run keeps its kind

    // Field 0 of the old link goes into the new key, so it has to be read before KX_LINK is
    // overwritten below.
    std::wstring key;
    KxComn_SplitProduct(key, host::WtoI((*link)[0]), source.attributeTable.c_str(), nullptr, 3);
    host::StringList raw;
    (void)hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, raw);
    CAttributeData table;
    table.m_dScale = HeightFactor();
    table.m_dHeight = host::WtoF(source.heightText);
    (void)table.ReadData2(source.attributeTable, 0);
    // Nothing has been written yet, so a table without a usable record leaves the piece entirely
    // as it was.
    if (table.m_attTable.empty() || table.m_attTable.front().empty())
        return PieceRetype::Done;
    // The work is done on a copy of the table's first record; the items set from here on replace
    // the table's values.
    kxcomn::AttributePart record = table.m_attTable.front();
    SetItem(record, kxcomn::kHeightId, source.heightText);
    SetItem(record, L"S014", host::Format(L"%d", source.lineWeight));
    SetItem(record, L"S013", source.linetype);
    CAttributeData reader;
    // These values belong to the piece and not to the kind. They are read from the piece itself,
    // so this must come before its attributes are rewritten. An empty one leaves the table's value
    // in place.
    for (const wchar_t* carried : {L"S304", L"S002", L"S225", L"S3B9", L"S004"}) {
        const std::wstring value = reader.GetValueAttID(piece, carried);
        if (!value.empty())
            SetItem(record, carried, value);
    }
    if (const auto sum = HeightDifferences(piece, pieces, source.heightText))
        SetItem(record, L"S390", *sum);
    // Numbering starts at MW02. With MW02, MW03 and MW05 on the piece, the loop stops at the
    // missing MW04 and MW05 is not carried over.
    for (int n = 2;; ++n) {
        const auto element = ElementOf(raw, host::Format(L"MW%02d", n));
        if (!element)
            break;
        record.push_back(ItemOfElement(record, *element));
    }
    kxcomn::StringListArray written;
    (void)table.WriteData({record}, written);
    // The strings are copied out before WriteDataFree gives the written lists back.
    const host::StringList attributes = written.empty() ? host::StringList{} : *written[0];
    table.WriteDataFree(written);
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, {key});
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes);
    ApplyLook(piece, source.layer, source.color, &source.linetype, source.lineWeight);
    return PieceRetype::Done;
}

void UpdateRetypedDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

std::wstring RetypeCurrentLayer(host::Database& db)
{
    // The name is empty when the current layer cannot be opened.
    if (auto current = host::OpenForRead<host::LayerRecord>(db.CurrentLayer()))
        return current->Name();
    return {};
}

host::Color RetypeCurrentColour(host::Database& db)
{
    // Only a CECOLOR held as a 16-bit colour index is taken over; a value of another type falls
    // back to ByLayer.
    if (const auto cecolor = db.HeaderVar(L"CECOLOR"))
        if (const auto* index = std::get_if<std::int16_t>(&cecolor->value))
            return host::Color::FromIndex(*index);
    return host::Color::ByLayer();
}

}  // namespace
}  // namespace tarvo

host::Status ApplyWiringKind(host::ObjectId reference, host::ObjectIdList& candidates,
                             const std::wstring& kindPath, const std::wstring& heightText)
{
    // The caller's list is emptied before the first check, so it comes back empty on failure as
    // well.
    const host::ObjectIdList pieces = std::move(candidates);
    candidates.clear();
    const auto product = tarvo::ReadProduct(kindPath);
    // The fields are held from before the loop. The reference may itself be among the pieces, and
    // the others must still match its old link after it has been rewritten.
    const auto referenceLink = tarvo::routeedit::LinkFields(reference);
    if (!product || !referenceLink || referenceLink->size() < 4)
        return host::Status::InvalidInput;
    host::Database* db = reference.GetDatabase();
    if (db == nullptr)
        return host::Status::InvalidInput;

    tarvo::RetypeSource source;
    source.attributeTable = kindPath + L".csv";
    source.heightText = heightText;
    // The current layer and colour are the starting values, kept when the layer table has no entry
    // for the kind.
    source.layer = tarvo::RetypeCurrentLayer(*db);
    source.color = tarvo::RetypeCurrentColour(*db);
    source.linetype = product->linetype;
    source.lineWeight = product->lineWeight;
    std::wstring foundLayer;
    host::Color foundColor;
    // The colour found is used in any case, the layer only when the drawing already has it; a
    // missing layer is not created.
    if (LookUpRouteLayer(kindPath, foundLayer, foundColor) == 0) {
        source.color = foundColor;
        if (tarvo::LayerExists(*db, foundLayer))
            source.layer = foundLayer;
    }
    // A short link ends the run at that piece: the ones before it stay changed, the ones after it
    // are not visited and the display is not refreshed.
    for (host::ObjectId piece : pieces)
        if (tarvo::RetypeOnePiece(piece, pieces, *referenceLink, source) ==
            tarvo::PieceRetype::ShortLink)
            return host::Status::InvalidInput;
    tarvo::UpdateRetypedDisplay();
    return host::Status::Ok;
}

void RetypeWiringPieces(host::ObjectId reference, host::ObjectIdList& pieces,
                        const std::wstring& wireTable, const std::wstring& heightText,
                        double bendRadius)
{
    // The list is taken over first, so an early return below hands the caller an empty one.
    host::ObjectIdList work = std::move(pieces);
    pieces.clear();
    const auto referenceLink = tarvo::routeedit::LinkFields(reference);
    host::Database* db = reference.GetDatabase();
    if (!referenceLink || referenceLink->size() < 4 || db == nullptr)
        return;
    // Here the look is the drawing's current layer, colour, linetype and line weight; no profile
    // or layer table is read.
    tarvo::RetypeSource source;
    source.attributeTable = wireTable;
    source.heightText = heightText;
    source.layer = tarvo::RetypeCurrentLayer(*db);
    source.color = tarvo::RetypeCurrentColour(*db);
    source.linetype = KxComn_GetCurCeltype();
    source.lineWeight = host::WtoI(KxComn_GetCurLineWeight());
    source.skipLocked = true;
    // The hidden lines of the changed pieces are worked out once, after all of them changed.
    const bool hideWas = tarvo::IsHideSwitchOn();
    tarvo::SetHideSwitch(false);
    // The option has to read exactly ON. It governs both the resizing of bends and the hiding pass
    // at the end.
    const bool resizeBends = tarvo::ReadOption(L"RSIZE_MODIFY") == L"ON";
    const std::wstring radiusText = KxComn_RealFormat(DuctCore_Round3(bendRadius), -1, 1);
    // The loop goes by index and asks for the size each time because SetWiringBendRadius is handed
    // the same list and may change it.
    for (std::size_t i = 0; i < work.size(); ++i) {
        const host::ObjectId piece = work[i];
        // Whether it is of the reference's kind is asked before its link changes.
        const int partsType = PipeComn_PgetPartsType(piece);
        // A negative radius switches the resizing off for the call, while 0 is still applied. The
        // lock is asked again because RetypeOnePiece answers Done for a locked piece too.
        const bool bendToResize =
            resizeBends && bendRadius >= 0 &&
            (partsType == tarvo::kRetypeBendKind || partsType == tarvo::kRetypeTeeKind) &&
            tarvo::RetypeMatchesReference(piece, *referenceLink) &&
            KxceComn_CheckEntityLayerLock(piece, false) == 0;
        // Pieces rebuilt at a bend take their old ids' places in the list.
        if (tarvo::RetypeOnePiece(piece, work, *referenceLink, source) ==
                tarvo::PieceRetype::Done &&
            bendToResize)
            tarvo::wiring::SetWiringBendRadius(radiusText, piece, work);
    }
    // The switch goes back to its former state before the pieces are hidden, so that the pass runs
    // under the user's setting.
    tarvo::SetHideSwitch(hideWas);
    if (resizeBends)
        for (host::ObjectId piece : work)
            if (!piece.IsErased())
                (void)KxceComn_AutoHideEntity(piece);
    tarvo::UpdateRetypedDisplay();
}
