// Writes data/Drawings/side_notes.dxf, the drawing of the side_notes example (side_notes_drawing.h).
//   make_side_notes_drawing OUT.dxf
#include "AddIn/KxAinNoteModify/tests/side_notes_drawing.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <cstdio>

// Builds the example equipment in a new default database and writes it to the path given as the
// one argument. The exit code is 2 for a wrong argument count and 1 when the build or the write
// fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_side_notes_drawing OUT.dxf\n");
        return 2;
    }
    auto db = host::Database::CreateDefault();
    // This registers the address of a local, which is valid until main returns.
    host::SetWorkingDatabase(&db);
    if (kxnotemodify_test::BuildSideNotesDrawing(db).IsNull()) {
        std::fprintf(stderr, "make_side_notes_drawing: the equipment was not built\n");
        return 1;
    }
    auto written = host::dxf::Write(db, argv[1]);
    if (!written) {
        std::fprintf(stderr, "make_side_notes_drawing: %s not written\n", argv[1]);
        return 1;
    }
    return 0;
}
