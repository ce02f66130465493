// The hatching step of the palette's cascade: the hatch kind of the chosen type, the pattern list
// 436 from HatchingPattern.txt of the route folder, the pattern the route engine hatches with and
// the preview drawing of that pattern.
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

constexpr int kHatchFillLabel = 390;
constexpr int kAnsi31Kind = 3;  // a type hatched with ANSI31 even with the hatch switch off
constexpr wchar_t kHatchPatternTable[] = L"HatchingPattern.txt";
constexpr wchar_t kAnsi31Name[] = L"ANSI31";
constexpr wchar_t kNoHatchName[] = L"None";
constexpr wchar_t kSwitchOffPatternName[] = L"Pattern01";

// The pattern table's folder, "<parts><route folder>\"; empty without the standard-parts setting
// or when the route folder would lead out of the library.
std::wstring HatchPatternFolder(const std::wstring& routeFolder)
{
    const std::wstring parts = tarvo::duct::StandardPartsFolder();
    if (parts.empty() || !tarvo::duct::IsSafeRouteFolder(routeFolder))
        return {};
    return parts + routeFolder + L"\\";
}

// The model's hatch list takes names with row chosen (none outside them), and list 436 shows it.
void RefillHatchList(CDuctView& palette, const host::StringList& names, int row)
{
    palette.m_hatchList.Fill(names);
    palette.m_hatchList.Choose(row);
    tarvo::duct::ShowModelList(palette, tarvo::duct::DuctPaletteField::HatchPattern);
}

}  // namespace

void CDuctView::FillHatchPatterns(int patternIndex)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    tarvo::duct::HatchNameLists& lists = engine.hatchNames;
    const bool hatchSwitch = tarvo::duct::DuctPaletteGlobals().ductHatch != 0;
    const host::WindowHandle list = Item(ids::kHatchPatternList);

    m_nHatchKind = DuctCore_ReadTypeFile(m_strDivision, m_strUse, m_strType, m_strMaterial);
    ctl::Show(Item(kHatchFillLabel), hatchSwitch);
    ctl::Show(list, hatchSwitch);
    ctl::Enable(list, hatchSwitch);

    const std::wstring folder = HatchPatternFolder(m_strRouteFolder);
    const std::wstring table = folder + kHatchPatternTable;
    // The shared rows: the palette fills the list at every change of its choices, and a table
    // grown large is parsed once, not copied each time.
    using SharedRows = std::shared_ptr<const std::vector<kxcomn::NumberedRow>>;
    const auto shared = folder.empty() ? host::Result<SharedRows>(host::Status::FileNotFound)
                                       : kxcomn::ReadSharedTable(table, 0, L'|');
    const std::vector<kxcomn::NumberedRow>* rows = shared ? shared->get() : nullptr;
    if (!folder.empty() && !shared && shared.status() == host::Status::FileNotFound)
        kxcomn::WarnDataOnce(table + L": not found; the duct has no hatch patterns");
    if (!rows) {
        m_strHatchPattern.clear();
    } else {
        if (rows->empty())
            kxcomn::WarnDataOnce(table + L": no pattern row; the duct has no hatch patterns");
        lists.displayNames.clear();
        lists.patternNames.clear();
        // Each pattern is listed once: a table grown by copies of its rows is read in one pass.
        std::unordered_set<std::wstring> listed;
        bool repeatSaid = false;
        for (const kxcomn::NumberedRow& numbered : *rows) {
            const host::StringList& row = numbered.fields;
            const std::wstring shownName = row.empty() ? std::wstring() : row[0];
            if (!listed.insert(shownName).second) {
                if (!repeatSaid)
                    kxcomn::WarnDataOnce(host::Format(L"%s:%d: pattern \"%s\" is listed again; "
                                                      L"this and later repeats are passed over",
                                                      table, numbered.line, shownName));
                repeatSaid = true;
                continue;
            }
            // A row without its pattern name hatches with none: it is said.
            if (row.size() < 2 || row[1].empty())
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 2 (pattern name) missing",
                                                  table, numbered.line));
            else if (!tarvo::duct::IsSafePathComponent(row[1]))
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 2 (pattern name) \"%s\" is no "
                                                  L"file name; the pattern has no preview",
                                                  table, numbered.line, row[1]));
            else if (!host::PathExists(folder + row[1] + L".dxf"))
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 2 (pattern name) \"%s\": no "
                                                  L"drawing %s.dxf beside the table; the pattern "
                                                  L"has no preview",
                                                  table, numbered.line, row[1], row[1]));
            lists.displayNames.push_back(shownName);
            lists.patternNames.push_back(row.size() > 1 ? row[1] : std::wstring());
        }
        RefillHatchList(*this, lists.displayNames, patternIndex);
        const std::wstring shown = m_hatchList.ChosenText();
        m_strHatchPattern.clear();
        for (std::size_t i = 0; i < lists.displayNames.size(); ++i) {
            if (lists.displayNames[i] != shown)
                continue;
            m_strHatchPattern = lists.patternNames[i];
            // The preview is a drawing of the pattern folder itself: a pattern name that would
            // lead elsewhere gives none.
            m_strHatchPreview =
                tarvo::duct::IsSafePathComponent(m_strHatchPattern) && !m_strHatchPattern.empty()
                    ? folder + m_strHatchPattern + L".dxf"
                    : std::wstring();
            break;
        }
    }
    // The engine's name for no hatch stands for an empty pattern.
    engine.currentHatchName =
        m_strHatchPattern.empty() ? std::wstring(kNoHatchName) : m_strHatchPattern;

    if (!hatchSwitch) {
        lists.displayNames = {kNoHatchName, kSwitchOffPatternName};
        lists.patternNames = {kNoHatchName, kAnsi31Name};
        RefillHatchList(*this, lists.displayNames, 0);
        m_strHatchPattern = m_nHatchKind == kAnsi31Kind ? kAnsi31Name : kNoHatchName;
        engine.currentHatchName = m_strHatchPattern;
    }
}
