// The minimum-pitch tables of equally spaced routes: the list of tables below the system
// folder's "\経路編集\最小ピッチ", the table chosen last (remembered in "前回値.txt"), and the
// chosen table's rows sorted into five course lists by route kind. The one reader of these
// tables: the table chooser and the equal-spacing tool read the same lists. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace tarvo::rack {

// The rows of a minimum-pitch table by route kind; a row is its fields.
struct CourseLists {
    std::vector<host::StringList> pipe;
    std::vector<host::StringList> squareDuct;  // KAKUDUCT
    std::vector<host::StringList> roundDuct;   // MARUDUCT
    std::vector<host::StringList> busDuct;     // BUSDUCT
    std::vector<host::StringList> cableRack;   // CABLERACK
};

// What the plug-in holds while it is loaded: the table names as last read, the table chosen
// and the course lists of the table loaded last.
struct CourseTableState {
    host::StringList names;
    std::wstring chosen;
    std::wstring loaded;
    CourseLists lists;
};
CourseTableState& CourseTables();
// Back to the state at load.
void ResetCourseTables();

// "<system folder>\経路編集\最小ピッチ"; empty without a system folder.
std::wstring CourseTableFolder();
// Every field of every line of "最小ピッチ.odr", in file order; names that are not plain file
// names (empty, "." or "..", with a separator or a drive) are left out. The number of names.
int ReadCourseTableList(host::StringList& names);
// The first field of the last-choice file becomes name; name is left as it is when the file
// gives none.
void ReadLastCourseTable(std::wstring& name);
// The last-choice file replaced by name (no line end; empty for an empty name). A folder that
// cannot be written is skipped.
void SaveLastCourseTable(const std::wstring& name);
// The five lists emptied, then, for a table name that is a plain file name, filled with the rows
// of "<name>.csv": a row holding a field PIPE, KAKUDUCT, MARUDUCT, BUSDUCT or CABLERACK (trimmed,
// any case; the last one of a row wins) opens that kind's list, and every row goes to the list
// open then, the pipe list before any keyword.
void LoadCourseTable(const std::wstring& name, CourseLists& lists);

// The table the equal-spacing tool works with: the table list read, the first name chosen when
// none is yet, and the chosen table's lists loaded unless they are loaded already.
const CourseLists& CurrentCourseLists();

}  // namespace tarvo::rack
