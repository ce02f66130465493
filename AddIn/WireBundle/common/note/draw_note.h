// CDrawNote: places one multi-wire note by a drag. A hidden modeless dialog ("ﾀﾞｲｱﾛｸﾞ",
// resource 203 in the general build, 207 in the customer build) that receives the drag's
// notifications and builds the preview: round a route piece a half ellipse, a tick and a leader
// to the cursor; at the first accepted point the box of rows at the leader's end; at the second
// the box on the cursor's side, and the whole note becomes one "MWNT" block reference on the
// table layer. A cancel at either point leaves the drawing as it was. Main thread only.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "AddIn/WireBundle/common/note/note_geometry.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <optional>

class CDrag;

namespace wirebundle::note {
host::DialogTemplate DrawNoteTemplate(BuildKind build);
// The prefix of every note block's name (and so of its element code).
inline constexpr wchar_t kNoteBlockPrefix[] = L"MWNT";
}  // namespace wirebundle::note

class CDrawNote final : public host::Dialog {
public:
    CDrawNote(wirebundle::BuildKind build, host::Window* owner);
    ~CDrawNote() override;

    // Creates the hidden window with the owner given at construction.
    bool Create();
    // Runs one placement for target picked at pickPoint; true when the drag was run, false when
    // the target allows no note (not exactly two connection points, or the pick's foot outside
    // the piece).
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

    host::LResult OnMessage(host::Message& m) override;

private:
    bool UpdateNote(CDrag& drag, const host::Point3d& cursor, bool finish);
    bool UpdateLeader(CDrag& drag, const host::Point3d& cursor);
    host::LResult OnDragPoint(CDrag& drag, const host::Point3d& point);
    void AppendBox(CDrag& drag);
    double RowWidth(const std::wstring& row) const;
    bool Finish(CDrag& drag);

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
};
