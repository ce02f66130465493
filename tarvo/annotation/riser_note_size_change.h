// KX_ANNO_TNSIZECHG: the user picks a riser note placed through the riser-note menu; its route
// pieces lead through KX_TANNO_TLINK to their risers, whose sizes a modeless table (602
// "竪管注記サイズ変更", ten risers a page) edits. Its update writes the sizes into the risers and
// the route pieces, rewrites the note's text and moves the text or the underline's end by the
// text's change in width. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <array>
#include <string>
#include <vector>

// One distinct riser of the note.
struct RiserSizeRecord {
    int n = -1;
    host::ObjectId piece;
    host::ObjectId riser;
    std::wstring size1;  // S121 of rectangular ducts, S120 otherwise
    std::wstring size2;  // S122 of rectangular ducts
    bool changed = false;
    host::ObjectIdList furtherPieces;
};

struct RiserNoteSizeData {
    int kind = -1;  // 1 pipe, 2 rectangular duct, 3 round duct
    host::Point3d basePoint;
    host::ObjectId leader;
    host::ObjectId text;
    host::ObjectId underline;
    host::Extents3d textExtents;
    std::wstring extraText;
    std::vector<RiserSizeRecord> records;
};

// What the command last collected; the size-change window copies it when it opens.
RiserNoteSizeData& RiserNote_SizeData();

void RiserNote_SizeChangeCommand();

// The note's parts from any member: its leader, single-line text, underline and route pieces.
// False after message 972 or 973.
bool FindRiserNoteParts(host::ObjectId entity, host::ObjectId& leader, host::ObjectId& text,
                        host::ObjectId& underline, host::ObjectIdList& pieces);
// Fills the size data from the note's parts; true when the window may open (false after a
// message: 976, 977, 978-980 or 981).
bool CollectRiserNoteSizes(host::ObjectId leader, host::ObjectId text, host::ObjectId underline,
                           host::ObjectIdList pieces);
// The update on a copy of the data: sizes into risers and route pieces, the text and layout.
// WriteRiserSizes redraws each changed duct riser at its new size (riser_resize.h) and writes the
// sizes into its KX_ATTR.
void WriteRiserSizes(RiserNoteSizeData& data);
void WriteRoutePieceSizes(const RiserNoteSizeData& data);
// The note's new text; true when it was set on a single-line text (newExtents then holds its
// extents).
bool RebuildRiserNoteText(const RiserNoteSizeData& data, host::Extents3d& newExtents);
void AdjustRiserNoteLayout(const RiserNoteSizeData& data, const host::Extents3d& newExtents);
// The text the note lists for the records.
std::wstring RiserNoteSizeText(const RiserNoteSizeData& data);

namespace riser_size {
inline constexpr int kResource = 602;
inline constexpr int kSizeLabel = 506;
inline constexpr int kHeightLabel = 507;
inline constexpr int kPageGroup = 508;
inline constexpr int kUpdate = 509;
inline constexpr int kNext = 496;
inline constexpr int kPrevious = 497;
inline constexpr std::array<int, 10> kNumbers{382, 383, 384, 385, 386, 387, 388, 389, 390, 391};
inline constexpr std::array<int, 10> kSizes{269, 270, 271, 272, 273, 274, 275, 279, 276, 277};
inline constexpr std::array<int, 10> kHeights{278, 280, 281, 282, 283, 284, 285, 286, 287, 288};
}  // namespace riser_size

class CATNoteSzChgDlg final : public host::Dialog {
public:
    explicit CATNoteSzChgDlg(host::Window* parent);

    bool Create();
    bool OnInit() override;
    void OnAccept() override {}  // Enter changes nothing
    host::LResult OnMessage(host::Message& m) override;

    int Page() const { return m_page; }
    const RiserNoteSizeData& Data() const { return m_data; }

    void FillSizePage(int page);
    void SaveSizePage(int page);
    void NextPage();
    void PreviousPage();
    void Update();

private:
    host::Window* m_parent;
    RiserNoteSizeData m_data;
    int m_page = 0;
};

// The size-change window of the last run, or null.
CATNoteSzChgDlg* RiserNoteSizeWindow();
// Destroys the previous window and opens a new one on the collected data.
void OpenRiserNoteSizeWindow();
// Destroys the window and forgets the data (the process reset).
void RiserNote_ResetSizeChange();

host::DialogTemplate RiserSizeChangeTemplate();
