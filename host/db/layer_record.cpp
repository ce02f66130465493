// LayerRecord: properties, the rules on erasing layers and the DXF fields.
#include "host/db/layer_record.h"

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dxf_record.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <memory>

namespace host {

namespace {

// The applications the platform writes these properties under: transparency as one 1071 group
// (0x02000000 with the alpha byte), the description as the second 1000 group.
constexpr std::wstring_view kTransparencyApp = L"AcCmTransparency";
constexpr std::wstring_view kDescriptionApp = L"AcAecLayerStandard";
// The host's own: the plot style name (1000) and the hidden flag (1070).
constexpr std::wstring_view kHostLayerApp = L"HOSTCAD_LAYER";
// Marks the low byte as a real alpha value; TransparencyPercent reads a group without this bit as
// 0 percent.
constexpr std::int32_t kAlphaByValue = 0x02000000;

// The n-th group of code in the application's data (counted from 0); null when absent.
const CodedValue* NthGroup(const CodedList& data, int code, int n)
{
    // The count goes down only on a matching code, since && skips n-- otherwise. For n = 1 the
    // first 1000 group lowers n to 0 and the second is returned. The pointer goes into data, so
    // callers hold the list in a local for as long as they use it.
    for (const CodedValue& cv : data)
        if (cv.code == code && n-- == 0)
            return &cv;
    return nullptr;
}

// Replaces the application's data by groups (none: the data go); registers the application in
// the record's database first.
Status ReplaceAppData(DbObject& record, std::wstring_view app, CodedList groups)
{
    // Checked before the application is registered, so a layer not open for write cannot leave a
    // new registration behind. A layer outside a database needs no open and passes.
    if (!record.IsWriteEnabled() && record.GetDatabase() != nullptr)
        return Status::NotOpenForWrite;
    // Nothing to remove: the application need not even be registered.
    if (groups.empty() && record.XData(app).empty())
        return Status::Ok;
    if (Database* db = record.GetDatabase(); db != nullptr && !groups.empty()) {
        if (Status s = RegisterApp(*db, app); s != Status::Ok)
            return s;
    }
    // Extended data start with the application name under 1001. When groups is empty the list
    // holds that name alone, which is how the application's data are removed.
    groups.insert(groups.begin(), CodedValue{1001, std::wstring(app)});
    return record.SetXData(groups);
}

}  // namespace

LayerRecord::LayerRecord(std::wstring_view name)
{
    (void)SetName(name);
}

LayerRecord::~LayerRecord() = default;

const ClassInfo& LayerRecord::Type()
{
    // The function-local static registers the class once, on the first call. Asking for the
    // parent's Type() inside the initializer makes sure the parent is registered first.
    static const ClassInfo& info = ClassInfo::Register({L"AcDbLayerTableRecord", L"LAYER",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<LayerRecord>});
    return info;
}

std::unique_ptr<DbObject> LayerRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new LayerRecord(*this));
}

// As in the other setters of plain fields, PrepareToModify comes before the assignment; when it
// fails, its status is returned and the field keeps its value.
Status LayerRecord::SetOff(bool off)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_off = off;
    return Status::Ok;
}

Status LayerRecord::SetFrozen(bool frozen)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_frozen = frozen;
    return Status::Ok;
}

Status LayerRecord::SetLocked(bool locked)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_locked = locked;
    return Status::Ok;
}

Status LayerRecord::SetColor(const Color& color)
{
    // A layer is where ByLayer entities get their colour, so it needs a colour of its own. The
    // test comes before PrepareToModify, so a refused colour leaves the record untouched.
    if (color.IsByLayer() || color.IsByBlock())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_color = color;
    return Status::Ok;
}

// Inside a database the linetype must already exist, and the spelling of its record is stored, not
// the caller's. Outside one there is no table to ask and the name is taken unchecked.
Status LayerRecord::SetLinetype(std::wstring_view name)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (detail::DatabaseImpl* db = DatabaseInternals()) {
        const SymbolRecord* linetype = db->Record(DatabaseRoot::LinetypeTable, name);
        if (linetype == nullptr)
            return Status::KeyNotFound;
        m_linetype = linetype->Name();
        return Status::Ok;
    }
    m_linetype = name;
    return Status::Ok;
}

Status LayerRecord::SetLineWeight(LineWeight weight)
{
    // ByLayer and ByBlock are refused on their own because they would leave entities that take
    // their weight from the layer with nothing to resolve to.
    if (weight == LineWeight::ByLayer || weight == LineWeight::ByBlock ||
        !IsValidLineWeight(static_cast<int>(weight)))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_lineWeight = weight;
    return Status::Ok;
}

Status LayerRecord::SetPlottable(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_plottable = on;
    return Status::Ok;
}

Status LayerRecord::SetFrozenInNewViewports(bool frozen)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_frozenInNewViewports = frozen;
    return Status::Ok;
}

// Alpha counts opacity, so the percentage is turned round: alpha 128 is 50.2 percent opaque,
// rounded to 50, giving a transparency of 50. Missing data mean an opaque layer, 0.
int LayerRecord::TransparencyPercent() const
{
    const CodedList data = XData(kTransparencyApp);
    const CodedValue* value = NthGroup(data, 1071, 0);
    if (value == nullptr)
        return 0;
    const auto raw = static_cast<std::uint32_t>(IntOf(value->value).value_or(0));
    if ((raw & kAlphaByValue) == 0)
        return 0;
    const double alpha = static_cast<double>(raw & 0xFF);
    return 100 - static_cast<int>(std::lround(alpha * 100.0 / 255.0));
}

Status LayerRecord::SetTransparencyPercent(int percent)
{
    if (percent < 0 || percent > 90)
        return Status::InvalidInput;
    // Zero is stored as no data at all, which the getter reads back as 0.
    if (percent == 0)
        return ReplaceAppData(*this, kTransparencyApp, {});
    // 50 percent gives 127.5, rounded to 128, stored as 0x02000080. Rounding moves alpha by at
    // most half a step, under 0.2 percent, so each percentage from 1 to 90 reads back unchanged.
    const auto alpha = static_cast<std::int32_t>(std::lround((100 - percent) * 255.0 / 100.0));
    return ReplaceAppData(*this, kTransparencyApp, {{1071, kAlphaByValue | alpha}});
}

std::wstring LayerRecord::Description() const
{
    const CodedList data = XData(kDescriptionApp);
    // Index 1 is the second 1000 group; SetDescription writes two such groups so that the text
    // lands in that place.
    const CodedValue* value = NthGroup(data, 1000, 1);
    return value != nullptr ? TextOf(value->value).value_or(L"") : std::wstring();
}

Status LayerRecord::SetDescription(std::wstring_view text)
{
    if (text.empty())
        return ReplaceAppData(*this, kDescriptionApp, {});
    return ReplaceAppData(*this, kDescriptionApp,
                          {{1000, std::wstring()}, {1000, std::wstring(text)}});
}

std::wstring LayerRecord::PlotStyleName() const
{
    const CodedList data = XData(kHostLayerApp);
    const CodedValue* value = NthGroup(data, 1000, 0);
    return value != nullptr ? TextOf(value->value).value_or(L"") : std::wstring();
}

bool LayerRecord::IsHidden() const
{
    const CodedList data = XData(kHostLayerApp);
    const CodedValue* value = NthGroup(data, 1070, 0);
    return value != nullptr && IntOf(value->value).value_or(0) != 0;
}

namespace {
// Both host properties travel in one application's data: each setter writes the pair.
Status WriteHostLayerData(LayerRecord& layer, std::wstring_view plotStyle, bool hidden)
{
    // A pair at its defaults is stored as no data; both getters give the same defaults when the
    // data are absent.
    if (plotStyle.empty() && !hidden)
        return ReplaceAppData(layer, kHostLayerApp, {});
    return ReplaceAppData(layer, kHostLayerApp,
                          {{1000, std::wstring(plotStyle)},
                           {1070, static_cast<std::int16_t>(hidden ? 1 : 0)}});
}
}  // namespace

Status LayerRecord::SetPlotStyleName(std::wstring_view name)
{
    // The hidden flag is read back and written again, since replacing the application's data would
    // otherwise lose it. SetHidden does the same for the plot style name.
    return WriteHostLayerData(*this, name, IsHidden());
}

Status LayerRecord::SetHidden(bool hidden)
{
    return WriteHostLayerData(*this, PlotStyleName(), hidden);
}

// Bringing an erased layer back skips the layer checks and goes straight to the base class. A
// layer outside a database is held back only by the name "0".
Status LayerRecord::OnErasing(bool erasing)
{
    // Layer "0" and the current layer stay.
    if (erasing) {
        const Database* db = GetDatabase();
        if (EqualCaseless(Name(), L"0") || (db != nullptr && db->CurrentLayer() == Id()))
            return Status::Refused;
    }
    return SymbolRecord::OnErasing(erasing);
}

void LayerRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbLayerTableRecord")});
    out.push_back({2, Name()});
    // The flags add up: a layer both frozen and locked writes 1 + 4 = 5. ReadDxfFields takes the
    // same bits apart.
    out.push_back({70, static_cast<std::int16_t>((m_frozen ? 1 : 0) |
                                                 (m_frozenInNewViewports ? 2 : 0) |
                                                 (m_locked ? 4 : 0))});
    // An off layer has a negative colour number.
    const int index = m_color.Index();
    // Colour 7 on an off layer goes out as -7, so on/off needs no group of its own. A true colour
    // follows in 420 and the index is still written.
    out.push_back({62, static_cast<std::int16_t>(m_off ? -index : index)});
    if (m_color.IsTrueColor())
        out.push_back({420, static_cast<std::int32_t>(m_color.TrueColor())});
    out.push_back({6, m_linetype});
    out.push_back({290, static_cast<std::int16_t>(m_plottable ? 1 : 0)});
    out.push_back({370, static_cast<std::int16_t>(m_lineWeight)});
}

// A group that is absent leaves its member as it was, so a sparse record keeps the defaults. An
// error part way returns at once, with the fields read up to then already set.
Status LayerRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbLayerTableRecord");
    if (auto flags = section.Int(70)) {
        m_frozen = (*flags & 1) != 0;
        m_frozenInNewViewports = (*flags & 2) != 0;
        m_locked = (*flags & 4) != 0;
    }
    if (auto aci = section.Int(62)) {
        m_off = *aci < 0;
        // Only -255..255 name a colour; checked before the sign is dropped, which the lowest
        // 32-bit value could not survive.
        if (*aci >= -255 && *aci <= 255 && *aci != 0)
            m_color = Color::FromIndex(*aci < 0 ? -*aci : *aci);
    }
    // Must follow group 62: the index just read is passed on as the index of the true colour. The
    // casts to bytes split the value, so 0xFF8000 gives 255, 128, 0.
    if (auto rgb = section.Int(420)) {
        const auto value = static_cast<std::uint32_t>(*rgb);
        m_color = Color::FromRgb(static_cast<std::uint8_t>(value >> 16),
                                 static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value), m_color.Index());
    }
    if (auto linetype = section.Text(6)) {
        // Inside a database an unknown linetype ends the read with KeyNotFound, so the linetypes
        // have to be in their table before the layers that use them.
        if (Status s = SetLinetype(*linetype); s != Status::Ok)
            return s;
    }
    if (auto plottable = section.Int(290))
        m_plottable = *plottable != 0;
    if (auto weight = section.Int(370)) {
        // -1 and -2 are ByLayer and ByBlock, which SetLineWeight refuses as well. Here such a
        // weight is skipped and the old one stays, so it does not fail the whole record.
        if (IsValidLineWeight(*weight) && *weight != -1 && *weight != -2)
            m_lineWeight = static_cast<LineWeight>(*weight);
    }
    return Status::Ok;
}

// The table is opened for read and upgraded only when the name is missing, so finding an existing
// layer needs no write access. The created flag is cleared first and set only after a successful
// Add, so it is false on every failure.
Result<ObjectId> FindOrAddLayer(Database& db, std::wstring_view name, bool* created)
{
    if (created != nullptr)
        *created = false;
    auto table = db.OpenForRead<LayerTable>(db.LayerTableId());
    if (!table)
        return table.status();
    if (auto id = table->GetId(name))
        return *id;
    if (Status s = table.UpgradeToWrite(); s != Status::Ok)
        return s;
    auto added = table->Add(std::make_unique<LayerRecord>(name));
    if (added && created != nullptr)
        *created = true;
    return added;
}

}  // namespace host
