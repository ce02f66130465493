// The program's layers, colours and line weights for the entities of a part drawing, and the
// choice between its single-line and double-line representations.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/detail/part_entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxcomn::detail {

namespace {

// Gives each entity of a part its final layer, colour, weight and linetype and appends it to the
// target block. PartEntitySink::Add does this from the code layer, drops what the display mode or
// the scale setting excludes, and remembers the ids of the single-line and double-line entities.
// Settle must follow the last Add, because which of the two to erase depends on whether both are
// present. AppendPlain is a separate path that keeps the drawing's layer names and takes no part
// in that choice.
bool Is(std::wstring_view layer, std::wstring_view name)
{
    return host::EqualCaseless(layer, name);
}

bool IsAnyOf(std::wstring_view layer, std::initializer_list<std::wstring_view> names)
{
    for (const auto name : names) {
        if (Is(layer, name))
            return true;
    }
    return false;
}

std::wstring CurrentLayerName(const host::Database& db)
{
    auto layer = host::OpenForRead<host::SymbolRecord>(db.CurrentLayer());
    return layer ? layer->Name() : std::wstring(L"0");
}

// A variable that is missing or does not hold an integer gives the fallback, so callers never see
// a failure.
int HeaderInt(const host::Database& db, const wchar_t* name, int fallback)
{
    if (auto v = db.HeaderVar(name)) {
        if (auto i = host::IntOf(v->value))
            return *i;
    }
    return fallback;
}

host::LineWeight CurrentLineWeight(const host::Database& db)
{
    // -1 is the ByLayer weight, the same result an invalid stored value gets below.
    const int w = HeaderInt(db, L"CELWEIGHT", -1);
    return host::IsValidLineWeight(w) ? static_cast<host::LineWeight>(w)
                                      : host::LineWeight::ByLayer;
}

int CurrentColourIndex(const host::Database& db)
{
    // Colour index 256 means ByLayer and 0 means ByBlock; a value outside that range is treated as
    // ByLayer.
    const int c = HeaderInt(db, L"CECOLOR", 256);
    return c >= 0 && c <= 256 ? c : 256;
}

void SetWeight(host::Entity& e, host::LineWeight w)
{
    if (host::IsValidLineWeight(static_cast<int>(w)))
        e.SetLineWeight(w);
}

void SetColour(host::Entity& e, int index)
{
    if (index >= 0 && index <= 256)
        e.SetColorIndex(index);
}

// Only linetypes the drawing has: a missing one would make the drawing refuse the entity.
void SetLinetypeIfKnown(host::Entity& e, const host::Database* db, const std::wstring& name)
{
    if (db == nullptr)
        return;
    auto table = host::OpenForRead<host::SymbolTable>(db->LinetypeTableId());
    if (table && table->Has(name))
        e.SetLinetype(name);
}

}  // namespace

bool IsHiddenCodeLayer(std::wstring_view layer)
{
    // Whole names are compared, so "4" is hidden and "14" is not.
    return IsAnyOf(layer, {L"4", L"5", L"7", L"15"});
}

bool ScaleLayersOn()
{
    // A missing setting reads as empty text and so counts as off. The search is case-sensitive and
    // accepts "ON" anywhere in the value.
    const std::wstring value = kxcomn::ReadMainSetting(L"ｵﾌﾟｼｮﾝ", L"FLUX_WARDEN").value_or(L"");
    return value.find(L"ON") != std::wstring::npos;
}

PartEntitySink::PartEntitySink(host::BlockRecord& target, PartLayerRules rules)
    : m_target(target), m_rules(rules)
{
}

// Takes ownership of the entity. The layer is passed by reference and may be renamed, which the
// caller then sees. Dropping and renaming come first because the mapping and the final bookkeeping
// both work on the renamed layer.
void PartEntitySink::Add(std::unique_ptr<host::Entity> entity, std::wstring& layer,
                         const FigureStyle* figure, int recordColour)
{
    if (entity == nullptr)
        return;
    // Layer "16" belongs to the single-line display only. The scale variants such as "16_1" are
    // not caught by this test.
    if (m_rules.displayMode != 0 && Is(layer, L"16"))
        return;
    if (m_rules.scaleLayersOn) {
        // With the switch on, the plain layers stand for the 1_1 scale: "1" becomes "1_1", lands
        // on the 1_1 layer below and is still counted as single-line at the end.
        if (m_rules.displayMode == 0 && m_rules.scaleSwitch) {
            if (Is(layer, L"1"))
                layer = L"1_1";
            else if (Is(layer, L"16"))
                layer = L"16_1";
        }
    } else if (IsAnyOf(layer, {L"1_1", L"1_200", L"1_500", L"16_1", L"16_200", L"16_500"})) {
        // With scale layers off, the entities drawn for a particular scale are destroyed here and
        // never reach the block.
        return;
    }

    host::Database* db = m_target.GetDatabase();
    // A target that belongs to no database yet takes its linetypes and current settings from the
    // working drawing.
    host::Database* working = db != nullptr ? db : host::WorkingDatabase();
    host::Entity& e = *entity;
    // The starting linetype for every branch; those that want another set it again afterwards.
    e.SetLinetype(L"CONTINUOUS");
    const bool isPoint = host::Cast<host::PointEntity>(&e) != nullptr;
    // Only points get this treatment. Any other entity on "11" falls through to the branch for
    // unlisted names and keeps "11" as its layer.
    if (Is(layer, L"11") && isPoint) {
        SetColour(e, figure ? host::WtoI(figure->colour) : recordColour);
        e.SetLayer(KXCONECT_LAYER);
    } else if (Is(layer, L"13")) {
        SetColour(e, 2);
        e.SetLayer(KXHIDE_LAYER);
    } else if (Is(layer, L"14")) {
        SetColour(e, 2);
        e.SetLayer(KXSUBHIDE_LAYER);
    } else if (Is(layer, L"8")) {
        SetColour(e, 256);
        e.SetLayer(KXMAINTE_LAYER);
    } else if (Is(layer, L"9")) {
        SetColour(e, 256);
        e.SetLayer(KXOTHERS_LAYER);
    } else if (Is(layer, L"6")) {
        e.SetLayer(KXARRANGE_LAYER);
    } else if (Is(layer, L"3")) {
        e.SetLayer(KXCENTERLINE_LAYER);
        if (figure != nullptr) {
            SetWeight(e, CAcadDxf::GetLineWeight(figure->lineWeight));
            SetColour(e, host::WtoI(figure->colour));
            // When the drawing lacks the linetype, the entity stays CONTINUOUS.
            SetLinetypeIfKnown(e, working, CAcadDxf::GetLinetype(figure->linetype));
        }
    } else if (IsAnyOf(layer, {L"1_1", L"1_200", L"1_500"})) {
        e.SetLayer(Is(layer, L"1_1")     ? KXWM_1_1_LAYER
                   : Is(layer, L"1_200") ? KXWM_1_200_LAYER
                                         : KXWM_1_500_LAYER);
        if (working != nullptr)
            SetWeight(e, CurrentLineWeight(*working));
        // Colour 0 is ByBlock, so these entities take the colour of the insert that shows the
        // block.
        SetColour(e, 0);
    } else if (IsAnyOf(layer, {L"16_1", L"16_200", L"16_500"})) {
        e.SetLayer(Is(layer, L"16_1")     ? KXWM_16_1_LAYER
                   : Is(layer, L"16_200") ? KXWM_16_200_LAYER
                                          : KXWM_16_500_LAYER);
        SetWeight(e, host::LineWeight::W015);
        SetColour(e, 0);
    } else if (!IsAnyOf(layer, {L"1", L"2", L"8", L"10", L"12", L"14", L"16"}) &&
               !Is(layer, DXF_STANDPIPE_LAYER)) {
        // A name with no special meaning is kept, and everything else about the entity follows
        // that layer. An empty name becomes "0".
        e.SetLayer(layer.empty() ? std::wstring(L"0") : layer);
        e.SetLinetype(L"ByLayer");
        SetWeight(e, host::LineWeight::ByLayer);
        SetColour(e, 256);
    } else {
        const bool riser = Is(layer, DXF_STANDPIPE_LAYER);
        if (working != nullptr) {
            e.SetLayer(riser ? STANDPIPE_LAYER : CurrentLayerName(*working));
            // Double-line display uses the program's own weight, single-line display the drawing's
            // current one.
            SetWeight(e,
                      m_rules.displayMode != 0 ? gblComn_lineWeight : CurrentLineWeight(*working));
            SetColour(e, CurrentColourIndex(*working));
        } else if (riser) {
            e.SetLayer(STANDPIPE_LAYER);
        }
        // Comes after the general settings so that its weight and layer replace them; the current
        // colour set above stays.
        if (Is(layer, L"16")) {
            SetWeight(e, host::LineWeight::W015);
            e.SetLayer(KXSLENDER_LAYER);
        }
    }

    // The entity is moved away here, so all styling has to be finished before. A failed append is
    // not recorded and Settle will not look for it.
    auto appended = m_target.AppendEntity(std::move(entity));
    if (!appended)
        return;
    // "1_200" and "1_500" are left out on purpose of the count, so Settle never erases them.
    if (Is(layer, L"1") || Is(layer, L"1_1"))
        m_single.push_back(*appended);
    else if (Is(layer, L"2"))
        m_double.push_back(*appended);
}

// Chooses for the whole batch. Double-line display erases the single-line entities only if
// double-line ones exist too; single-line display does the reverse. A part with just one
// representation always keeps it.
void PartEntitySink::Settle()
{
    auto eraseAll = [](const std::vector<host::ObjectId>& ids) {
        for (const auto& id : ids) {
            if (auto e = host::OpenForWrite<host::Entity>(id))
                e->Erase();
        }
    };
    if (m_rules.displayMode != 0) {
        if (!m_single.empty() && !m_double.empty())
            eraseAll(m_single);
    } else if (!m_single.empty()) {
        eraseAll(m_double);
    } else if (!m_double.empty()) {
        // Single-line display with only double-line entities to show: the block is marked with
        // extended data instead. The application name is registered first, since extended data
        // needs a registered name; 1001 carries that name and 1000 a string.
        if (host::Database* db = m_target.GetDatabase())
            host::RegisterApp(*db, L"KX_SDETAIL");
        host::CodedList xdata{{1001, std::wstring(L"KX_SDETAIL")}, {1000, std::wstring(L"1")}};
        m_target.SetXData(xdata);
    }
    // Emptying both lists keeps a second call from erasing or marking again.
    m_single.clear();
    m_double.clear();
}

void AppendPlain(host::BlockRecord& target, std::unique_ptr<host::Entity> entity,
                 const std::wstring& layer)
{
    if (entity == nullptr)
        return;
    host::Entity& e = *entity;
    // These comparisons are exact, unlike the caseless ones in Add. Entities on the listed layers
    // keep the colour and weight they were built with.
    if (layer == L"1" || layer == L"2" || layer == L"10" || layer == L"12" || layer == L"14" ||
        layer == L"16" || layer == DXF_STANDPIPE_LAYER) {
        e.SetLinetype(L"CONTINUOUS");
    } else {
        e.SetLinetype(L"ByLayer");
        SetWeight(e, host::LineWeight::ByLayer);
        SetColour(e, 256);
    }
    // "16" is the one code layer renamed here.
    if (layer == L"16") {
        SetWeight(e, host::LineWeight::W015);
        e.SetLayer(KXSLENDER_LAYER);
    } else {
        e.SetLayer(layer.empty() ? std::wstring(L"0") : layer);
    }
    (void)target.AppendEntity(std::move(entity));
}

}  // namespace kxcomn::detail
