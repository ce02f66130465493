/*
 * Describes one equipment in a part specification and lets the route drawing builder place it in
 * the caller's database, returning the id of the placed reference.
 */
#include "AddIn/KxAinNoteModify/tests/side_notes_drawing.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

namespace kxnotemodify_test {

host::ObjectId BuildSideNotesDrawing(host::Database& drawing)
{
    kxcomn_test::RouteDrawingBuilder builder(drawing);
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-1";
    spec.at = {20000, 20000, 0};
    spec.attributes = {{L"SN01", L"-"}};
    // Corners relative to the insertion point: 2 x 1500 by 2 x 900 gives 3000 x 1800.
    spec.hiddenOutline = {{-1500, -900}, {1500, -900}, {1500, 900}, {-1500, 900}};
    spec.codeLayerLines = {{L"0", {1500, 900, 0}},   {L"0", {-1500, 900, 0}},
                           {L"0", {-1500, -900, 0}}, {L"0", {1500, -900, 0}},
                           {KXPRIMARY_LAYER, {500, 0, 0}}};
    return builder.Place(spec);
}

}  // namespace kxnotemodify_test
