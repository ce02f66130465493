// CDrawNote: places one multi-wire note by a drag. A hidden modeless dialog ("ﾀﾞｲｱﾛｸﾞ",
// resource 203 in the general build, 207 in the customer build) that receives the drag's
// notifications and builds the preview: round a route piece a half ellipse, a tick and a leader
// to the cursor; at the first accepted point the box of rows at the leader's end; at the second
// the box on the cursor's side, and the whole note becomes one "MWNT" block reference on the
// table layer. A cancel at either point leaves the drawing as it was. Main thread only.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "AddIn/WireBundle/common/note/list_table_layout.h"
#include "AddIn/WireBundle/common/note/note_geometry.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDrag;
struct dragdata;
namespace host {
class BlockReference;
}

namespace wirebundle::note {
host::DialogTemplate DrawNoteTemplate(BuildKind build);
// The prefix of every note block's name (and so of its element code).
inline constexpr wchar_t kNoteBlockPrefix[] = L"MWNT";
// A new block named from the prefix and a reference to it at base, not yet in the drawing;
// null, with no block left behind, when either cannot be made.
std::unique_ptr<host::BlockReference> MakeNoteBlock(const host::Point3d& base);

enum class NoteMode { Note = 1, TrunkList = 2, GeneralList = 3 };
inline constexpr wchar_t kListCancelled[] = L"\nｷｬﾝｾﾙされました.\n";
}  // namespace wirebundle::note

class CDrawNote final : public host::Dialog {
public:
    CDrawNote(wirebundle::BuildKind build, host::Window* owner);
    ~CDrawNote() override;

    // Creates the hidden window with the owner given at construction.
    bool Create();
    // Runs one placement for target picked at pickPoint; true when the drag was run, false when
    // the target allows no note (not exactly two connection points, or the pick's foot outside
    // the piece). In a list mode it drags the table of records instead: false, nothing
    // dragged, without records or when the table block cannot be made.
    bool Start();
    // The note block reference the last placement added; null when it added none.
    host::ObjectId PlacedNote() const { return m_placed; }

    // Filled by the command before each placement.
    host::ObjectId target;
    host::Point3d pickPoint;
    host::StringList rows;                              // top row first
    double scale = 1.0;                                 // the drawing's global scale
    std::optional<std::filesystem::path> settingsFile;  // WireTool.ini; none: the defaults
    // Sizes of a note of another kind (the cable notes), used instead of settingsFile's.
    std::optional<wirebundle::note::NoteSizes> sizes;
    std::wstring prompt;  // the drag's prompt; empty: the multi-wire note's own

    // The list modes: the table's records (nine fields each) and the list settings in use,
    // asked again at every cursor move so that a change made meanwhile rebuilds the table;
    // without a source the settings file's.
    wirebundle::note::NoteMode mode = wirebundle::note::NoteMode::Note;
    std::vector<host::StringList> records;
    std::function<wirebundle::ListSettings()> listValues;

    host::LResult OnMessage(host::Message& m) override;

private:
    bool UpdateNote(CDrag& drag, const host::Point3d& cursor, bool finish);
    bool UpdateLeader(CDrag& drag, const host::Point3d& cursor);
    host::LResult OnDragPoint(CDrag& drag, const host::Point3d& point);
    void AppendBox(CDrag& drag);
    double RowWidth(const std::wstring& row) const;
    bool Finish(CDrag& drag);

    // The list modes (draw_note_list.cpp).
    bool StartList();
    wirebundle::ListTableSettings CurrentListSettings() const;
    void OnListMove(CDrag& drag, const host::Point3d& cursor);
    host::LResult OnListAccept(CDrag& drag, dragdata& data);
    bool RebuildTable(host::BlockReference& reference);

    wirebundle::BuildKind m_build;
    host::Window* m_owner;
    wirebundle::note::NoteSizes m_sizes;
    host::Point3d m_base;
    bool m_equipment = false;
    host::Point3d m_anchor;
    int m_clickCount = 0;
    double m_width = 0;
    int m_side = 1;
    host::ObjectId m_placed;
    wirebundle::ListTableSettings m_listSettings;
    bool m_rectangle = false;
};
