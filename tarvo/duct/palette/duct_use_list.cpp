// The palette's use list refilled from a list of uses.
#include "tarvo/duct/palette/duct_use_list.h"

#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cstddef>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace tarvo::duct {

// Builds the palette's use rows by going through one table per use name. The refill asks for a
// code for each use, and that lookup flattens the use's whole table into one field list before
// searching it. A use whose table yields no code still gets a row, with a blank code. Codes are
// not kept here between calls, so each refill asks for every table again.
std::wstring UseCodeOf(const std::wstring& divisionFolder, const std::wstring& use)
{
    const host::StringList fields =
        ReadUseTable(host::Format(L"%s\\%s\\%s.csv", divisionFolder, use, use));
    const std::wstring* code = FieldAfter(fields, L"S303");
    return code != nullptr ? *code : L"  ";
}

host::StringList ReadUseTable(const std::wstring& path)
{
    host::StringList fields;
    const auto read = kxcomn::ReadSharedTable(host::PathArg(path), 0, L'|');
    if (!read) {
        // An unreadable table the reader has said; a missing one is said here.
        if (read.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found; the use has no use code");
        return fields;
    }
    // Row boundaries are lost here: rows a|S303|07 and b|c become a, S303, 07, b, c, and the code
    // is 07.
    for (const kxcomn::NumberedRow& row : **read)
        fields.insert(fields.end(), row.fields.begin(), row.fields.end());
    if (fields.empty())
        kxcomn::WarnDataOnce(path + L": no use row; the use has no use code");
    else if (FieldAfter(fields, L"S303") == nullptr)
        kxcomn::WarnDataOnce(path + L": no S303 (use code); the use's code is blank");
    return fields;
}

}  // namespace tarvo::duct

void DuctView_FillUseList(CDuctView* palette, const std::wstring& divisionFolder,
                          const std::wstring& use, const host::StringList& uses)
{
    if (palette == nullptr || !palette->Item(ids::kUseList).Exists())
        return;
    host::StringList codes;
    int chosen = -1;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        // Exactly one code per use, blank or not, keeps codes[i] paired with uses[i].
        codes.push_back(tarvo::duct::UseCodeOf(divisionFolder, uses[i]));
        // The first match wins: with uses A, b, B and use "B", chosen is 1.
        if (chosen < 0 && host::EqualCaseless(uses[i], use))
            chosen = static_cast<int>(i);
    }
    palette->SetUseRows(codes, uses);
    using tarvo::duct::DuctPaletteField;
    // No match chooses row 0, or -1 (no row) when uses is empty.
    if (chosen < 0) {
        tarvo::duct::ChooseModelRow(*palette, DuctPaletteField::Use, uses.empty() ? -1 : 0);
        return;
    }
    tarvo::duct::ChooseModelRow(*palette, DuctPaletteField::Use, chosen);
    // Both texts come from the lists, so m_strUse takes the list's spelling, not the caller's.
    palette->m_strUseCode = codes[static_cast<std::size_t>(chosen)];
    palette->m_strUse = uses[static_cast<std::size_t>(chosen)];
}
