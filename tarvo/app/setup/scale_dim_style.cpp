// The scale's dimension style: one table of the fixed settings.
#include "tarvo/app/setup/scale_dim_style.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/arrow_blocks.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cstdint>
#include <memory>

namespace tarvo {

namespace {

// Builds a dimension style named after a letter and a scale in the working drawing, or finds the
// one already there, and makes it current on request. The constant settings come from one table,
// built at the first use and shared by later calls; the settings that depend on the drawing are
// written after it. The style is filled in before it joins the style table, and the table is
// closed before the current style changes.
struct DimSetting {
    const wchar_t* name;
    host::Value value;
};

// Keeps whole-number settings apart from reals by type: Short(1) hands host::Value a 16-bit
// integer, while 1.0 hands it a double.
std::int16_t Short(int v)
{
    return static_cast<std::int16_t>(v);
}

// DIMSCALE, DIMTXSTY and the arrow blocks depend on the drawing and are set apart.
const std::vector<DimSetting>& FixedSettings()
{
    static const std::vector<DimSetting> settings = {
        {L"DIMADEC", Short(4)},     {L"DIMALT", Short(0)},      {L"DIMALTD", Short(3)},
        {L"DIMALTF", 0.03937007874015748},                      {L"DIMALTRND", 0.0},
        {L"DIMALTTD", Short(3)},    {L"DIMALTTZ", Short(0)},    {L"DIMALTU", Short(2)},
        {L"DIMALTZ", Short(0)},     {L"DIMASZ", 1.0},           {L"DIMATFIT", Short(3)},
        {L"DIMAUNIT", Short(1)},    {L"DIMAZIN", Short(2)},     {L"DIMCEN", 2.5},
        {L"DIMCLRD", Short(0)},     {L"DIMCLRE", Short(0)},     {L"DIMCLRT", Short(0)},
        {L"DIMDEC", Short(2)},      {L"DIMDLE", 0.0},           {L"DIMDLI", 7.0},
        {L"DIMDSEP", Short('.')},   {L"DIMEXE", 0.0},           {L"DIMEXO", 0.0},
        {L"DIMFRAC", Short(0)},     {L"DIMGAP", 0.625},         {L"DIMJUST", Short(0)},
        {L"DIMLFAC", 1.0},          {L"DIMLIM", Short(0)},      {L"DIMLUNIT", Short(2)},
        {L"DIMLWD", Short(-2)},     {L"DIMLWE", Short(-2)},     {L"DIMPOST", std::wstring()},
        {L"DIMRND", 0.0},           {L"DIMSAH", Short(0)},      {L"DIMSD1", Short(0)},
        {L"DIMSD2", Short(0)},      {L"DIMSE1", Short(0)},      {L"DIMSE2", Short(0)},
        {L"DIMSOXD", Short(0)},     {L"DIMTAD", Short(1)},      {L"DIMTDEC", Short(2)},
        {L"DIMTFAC", 1.0},          {L"DIMTIH", Short(0)},      {L"DIMTIX", Short(1)},
        {L"DIMTM", 0.0},            {L"DIMTMOVE", Short(2)},    {L"DIMTOFL", Short(1)},
        {L"DIMTOH", Short(0)},      {L"DIMTOL", Short(0)},      {L"DIMTOLJ", Short(0)},
        {L"DIMTP", 0.0},            {L"DIMTSZ", 0.0},           {L"DIMTVP", 0.0},
        {L"DIMTXT", 2.5},           {L"DIMTZIN", Short(8)},     {L"DIMUPT", Short(0)},
        {L"DIMZIN", Short(8)},
    };
    return settings;
}

host::Status MakeCurrent(host::Database& db, host::ObjectId style)
{
    return db.SetCurrentDimStyle(style);
}

}  // namespace

int MakeScaleDimStyle(wchar_t letter, double scale, bool makeCurrent)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return static_cast<int>(host::Status::InvalidInput);
    // %g drops trailing zeros and keeps six significant digits: 'A' with 100.0 gives "A100", with
    // 2.5 "A2.5". Scales that differ only beyond the sixth digit get the same name and so share
    // one style.
    const std::wstring name = host::Format(L"%c%g", static_cast<int>(letter), scale);
    auto table = db->OpenForWrite<host::DimStyleTable>(db->DimStyleTableId());
    if (!table)
        return static_cast<int>(table.status());
    // A style of this name is taken as it stands: none of its settings are written again, so
    // changes made to it in the drawing survive.
    if (auto existing = table->GetId(name)) {
        table.Close();
        return makeCurrent ? static_cast<int>(MakeCurrent(*db, *existing)) : 0;
    }
    auto style = std::make_unique<host::DimStyleRecord>(name);
    // The results are dropped, so a setting the host refuses does not keep the style from being
    // added.
    for (const DimSetting& setting : FixedSettings())
        (void)style->SetVar(setting.name, setting.value);
    (void)style->SetVar(L"DIMSCALE", scale);
    (void)style->SetVar(L"DIMTXSTY", db->CurrentTextStyle());
    // Without the dot block both arrow variables stay unset and the style is still made.
    if (auto dot = host::arrowhead::EnsureBlock(*db, L"_Dot")) {
        (void)style->SetVar(L"DIMBLK", *dot);
        (void)style->SetVar(L"DIMLDRBLK", *dot);
    }
    // The table takes over the record here; from now on the style is reached by the id in added.
    auto added = table->Add(std::move(style));
    if (!added)
        return static_cast<int>(added.status());
    table.Close();
    return makeCurrent ? static_cast<int>(MakeCurrent(*db, *added)) : 0;
}

}  // namespace tarvo
