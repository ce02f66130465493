/*
 * Produces the steel sizes the dialog can offer: the template's member styles go into a set, and
 * the sorted catalogue of a kind is then filtered against that set.
 */
#include "AddIn/3DStep/catalogue/stool_catalogue.h"

#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/steel_catalogues.h"

#include "host/base/format.h"
#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"

namespace step {

bool CollectTemplateStyles(const std::wstring& templatePath, StyleNameSet& styles)
{
    SteelStyleDrawing drawing;
    host::Database* working = host::WorkingDatabase();
    // A template that is open as the working drawing is read as it stands in memory, unsaved
    // styles included.
    if (working != nullptr && host::EqualCaseless(templatePath, working->FileName())) {
        drawing.db = working;
    } else {
        host::Status status = host::Status::Ok;
        if (!Steel3D_OpenDrawing(templatePath, true, drawing, &status)) {
            host::PrintF(L"\nERROR:Unable to read a template file(%d)\n", static_cast<int>(status));
            return false;
        }
    }
    if (!host::AecMemberStyleDictionary(*drawing.db))
        return false;
    host::StringList names;
    Steel3D_ListMemberStyles(drawing.db, names);
    styles.insert(names.begin(), names.end());
    return true;
}

host::StringList StoolSizeList(const std::wstring& kind, const StyleNameSet& styles)
{
    host::StringList ordered;
    steel3d::SortCatalogueNames(steel3d::ReadSteelCatalogue(kind), ordered);
    host::StringList sizes;
    // Filtering the sorted list keeps its order: with A, B, C in the catalogue and C, A in the
    // set, the result is A, C.
    for (const std::wstring& name : ordered)
        if (styles.count(name) != 0)
            sizes.push_back(name);
    return sizes;
}

}  // namespace step
