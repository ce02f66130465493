// The pipe palette's spec mode: the current piping spec's materials for the chosen size in place
// of the material list, with the spec's size table (made from the customer's default tables when
// the spec names a material the system folder has none for).
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/spec_reader.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_palette_size_table.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"


namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Looks up the first material of each spec class for the chosen size and, when class 0 has one,
// puts the palette into spec mode. The check handler first settles which spec name is current,
// then stores the option, then calls ApplySpec, which relies on LookUpSpec for the texts and on
// ReloadSizeTable for the rows. m_bSpecActive is the outcome, and the material controls are
// enabled and shown from it. Size tables are files named after the material, with
// kFallbackMaterial as the last resort.
constexpr int kSpecClasses = 4;
constexpr wchar_t kFallbackMaterial[] = L"SGP";

bool SpecTableExists(const std::wstring& path)
{
    return host::PathExists(path);
}

// The customer's default table copied to path (one already there is kept).
void CopyDefaultSpecTable(const std::wstring& from, const std::wstring& to)
{
    if (host::PathExists(from) && !host::PathExists(to))
        (void)host::CopyFileTo(from, to, false);
}

std::wstring SpecFilePath(const std::wstring& spec)
{
    return host::Format(L"%s\\スペック\\%s.spec", tarvo::SystemFolder(), spec);
}

}  // namespace

bool CPipeView::LookUpSpec()
{
    // Cleared before the spec is tested, so a palette without a current spec keeps no texts or
    // records of an earlier one.
    for (int k = 0; k < kSpecClasses; ++k) {
        m_specTexts[k].clear();
        m_specRecords[k].clear();
    }
    const std::wstring spec = tarvo::CurrentSpecBaseName();
    if (spec.empty())
        return false;
    const double size = host::WtoF(m_strSize);
    for (int k = 0; k < kSpecClasses; ++k) {
        host::StringList materials;
        std::vector<host::StringList*> records;
        // A class that cannot be read or has no material for the size keeps its empty text; the
        // other classes are still read.
        if (KxPrj_ReadSpecMaterials(spec, k, size, materials, &records) == 0 &&
            !materials.empty()) {
            m_specTexts[k] = materials.front();
            if (!records.empty() && records.front() != nullptr)
                m_specRecords[k] = *records.front();
        }
        // The record lists are released on each pass, also after a failed read, which is why the
        // first one is copied by value above.
        KxComn_RemoveAllFree(records);
    }
    return true;
}

void CPipeView::ApplySpec(bool reload)
{
    const std::wstring system = tarvo::SystemFolder();
    const bool inForce = LookUpSpec();
    // A current spec alone is not enough: without a class 0 material for this size the palette
    // stays in its normal mode.
    m_bSpecActive = inForce && !m_specTexts[0].empty();
    if (m_bSpecActive) {
        (void)m_specMaterialText.SetText(m_specTexts[0]);
        std::wstring material = m_specTexts[0];
        std::wstring sizeTable = host::Format(L"%s\\材質\\%s-RT.csv", system, material);
        // For material "SGP" the path ends in "SGP-RT.csv". When that table is missing, the RT
        // default is copied under the material's name, and the RB default beside it unless one is
        // there.
        if (!SpecTableExists(sizeTable)) {
            CopyDefaultSpecTable(host::Format(L"%s\\Custom\\配管\\KX-RT.csv", system),
                                 sizeTable);
            CopyDefaultSpecTable(host::Format(L"%s\\Custom\\配管\\KX-RB.csv", system),
                                   host::Format(L"%s\\材質\\%s-RB.csv", system, material));
        }
        // Tested again because the copy may have had no source or may have failed. Only the table
        // falls back; the text shown stays the spec's material.
        if (!SpecTableExists(sizeTable)) {
            material = kFallbackMaterial;
            sizeTable = host::Format(L"%s\\材質\\%s-RT.csv", system, material);
        }
        ReloadSizeTable(sizeTable);
    } else if (reload) {
        ReloadSizeTable(host::Format(L"%s\\材質\\%s-RT.csv", system, m_strMaterial));
    }
    ctl::Enable(Item(ids::kDetailButton), !m_bSpecActive);
    ctl::Enable(Item(ids::kMaterialList), !m_bSpecActive);
    ctl::Enable(Item(ids::kSpecPartsButton), m_bSpecActive);
    // The material text and the material list take turns in sight. Without the text control the
    // list has to stay visible, even in spec mode, where it is disabled.
    if (!m_specMaterialText.IsNull()) {
        ctl::Show(m_specMaterialText, m_bSpecActive);
        ctl::Show(Item(ids::kMaterialList), !m_bSpecActive);
    } else {
        ctl::Show(Item(ids::kMaterialList), true);
    }
}

// The size table's rows read again (the old ones dropped) and the chosen size's values taken
// from them; the size list itself stays.
void CPipeView::ReloadSizeTable(const std::wstring& path)
{
    m_sizeRows = tarvo::ListedSizeRows(path);
    // An empty path is recorded when no rows were read, so a table that gave nothing is not taken
    // for the current one.
    tarvo::pipe::RecordPaletteSizeTable(m_sizeRows.empty() ? std::wstring() : path);
    // The drawing returned here is not needed; the call is made for the size values it stores in
    // the palette.
    std::wstring drawing;
    (void)CPipeView_SelectListEntry(*this, drawing, m_strSize);
}

void CPipeView::OnSpecCheck()
{
    const bool on = ctl::IsChecked(Item(ids::kSpecCheck));
    // Must come before ApplySpec, which looks up the spec that this call makes current.
    TakeClassificationSpec();
    (void)KxComn_writeConfig(L"ROUTE", L"SPEC", on ? L"ON" : L"OFF", nullptr);
    ApplySpec(true);
}

void CPipeView::TakeClassificationSpec()
{
    // Cleared first, so the name stays empty when the check is off, no classification is chosen or
    // the classification has no spec file of its own.
    tarvo::CurrentSpecName().clear();
    if (ctl::IsChecked(Item(ids::kSpecCheck)) && !m_strClassification.empty() &&
        SpecTableExists(SpecFilePath(m_strClassification)))
        tarvo::CurrentSpecName() = m_strClassification;
}
