// CDrawJosu, the placement context of one wire-count command run: a hidden window that owns the
// drag of a wire-count mark (mode 1) or a size text (mode 2) along a wiring or raceway run,
// fits the preview to the nearest route line, and on the pick stores the mark in the route
// piece's block with its records and rewrites the run's attributes. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class BlockReference;
class Entity;
class Text;
}  // namespace host

namespace wiremark {

struct WiringPattern;

inline constexpr int kMarkMode = 1;
inline constexpr int kSizeTextMode = 2;
inline constexpr int kLegendMode = 3;
inline constexpr int kMovePlacement = 2;

// Template 209: the hidden drag window, never shown.
host::DialogTemplate DrawJosuTemplate();

}  // namespace wiremark

class CDrawJosu : public host::Dialog {
public:
    CDrawJosu(int mode, host::Window* owner);
    ~CDrawJosu() override;

    // Makes the hidden, disabled window with the owner as parent; false when it cannot.
    bool Create();

    // One placement in the current mode: the drag's last status after a drag (-4 cancelled),
    // else 0. Mode 1 without a symbol or mode 2 without a size text updates the attributes only.
    int Place();
    // Fits the preview to the run at point; with commit writes the mark. 1 found, 0 none, -1 the
    // preview is no block reference.
    int FitToRoute(host::Entity* preview, const host::Point3d& point, bool commit);
    // The raceway rule: the mark onto the axis, a size text beside the upper side.
    void FitToRaceway(const host::Point3d& cursor, host::ObjectId piece, host::Point3d& point,
                      double& angleRad);
    // Stores the placed preview in the piece's block; false when the piece or its block cannot
    // be opened.
    bool AppendToRoute(host::ObjectId piece, host::BlockReference& preview, double a, double b,
                       const host::Point3d& point, double c);
    // Whether the run already carries the same marking (add beside it) or another (replace).
    bool IsSameMarking();
    // Shows every mark of the run, hides them all, or hides only the moved mark.
    void ShowRunMarks(bool hide, bool onlyMovedMark);
    // The attribute-only update of the run; always true.
    bool UpdateRunAttributes();

    // The legend (mode 3). Fills the block with the header, the pattern name and the rows;
    // false when only used rows are wanted and the drawing uses none (the texts stay).
    bool BuildLegend(host::BlockRecord& block);
    // The sample line(s) of one row and its symbol's entities, appended to out; false when the
    // symbol drawing exists but cannot be inserted (out then holds nothing of the row).
    bool DrawLegendRow(int linetypeIndex, const host::Point3d& at, const std::wstring& symbolFile,
                       std::vector<std::unique_ptr<host::Entity>>& out);
    std::unique_ptr<host::Text> AddLegendSizeText(const std::wstring& text,
                                                  const host::Point3d& at);
    // Sets the flags of the rows the drawing's wiring and raceways use; true when one was set.
    bool FindUsedRows(std::array<bool, 100>& used);
    // The first row whose linetype name equals linetype ignoring case and whose size text equals
    // size; -1 when none.
    int FindPatternRow(const std::wstring& linetype, const std::wstring& symbol,
                       const std::wstring& size);
    // Moves the preview to point; with commit erases the old legend and adds a copy of the
    // preview to model space with its KX_WIREMARK record. 1, or -1 when the preview is no block
    // reference.
    int PlaceLegend(host::Entity* preview, host::ObjectId oldLegend, const host::Point3d& point,
                    bool commit);

    host::LResult OnMessage(host::Message& m) override;

    // Inputs, set by the creator.
    int mode;
    int placeKind = 0;
    std::wstring symbolPath;
    std::wstring sizeText;
    double textHeight = 0.0;
    double drawingScaleFactor = 1.0;
    double globalScale = 1.0;
    std::wstring symbolBlockName;
    std::wstring linetypeName;
    host::Handle routeHandle;
    host::Handle sourceHandle;
    int linetypeIndex = -1;
    int routeKind = 3;
    double josuScale = 1.0;
    double clearance = 0.0;
    int interactive = 1;
    host::Point3d fixedPoint;
    double markBlockScale = 1.0;
    int markIndex = 0;
    int textState = 0;
    double writtenTextOffset = 0.0;
    double writtenTextHeight = 0.0;
    double writtenMarkScale = 1.0;
    double writtenTextGap = 0.0;
    std::wstring writtenText;
    bool symbolLoadFailed = false;
    host::ObjectId writtenTextId;
    host::Window* owner;
    host::ObjectIdList runPieces;
    // Not fixed before the first placement: off, so an attribute-only update keeps the records.
    bool replaceMarks = false;

    // The legend's inputs (mode 3) and its numbers, read from the settings when it is built.
    const wiremark::WiringPattern* pattern = nullptr;
    const host::StringList* linetypeNames = nullptr;
    std::wstring legendHeader;
    bool legendWithPatternName = false;
    std::wstring noteProject;
    std::wstring notePattern;
    bool legendUsedOnly = true;
    double legendTextWidth = 2.4;
    double legendTextHeight = 3.0;
    double legendWidthFactor = 0.8;
    double legendRouteLength = 2000.0;
    double legendLineSpacing = 4.0;
    host::ObjectId placedLegend;  // the legend a commit added

    // What the palette that started the command shows, when one is open: its wire-count scale
    // and its size-text height. None (as for the main plug-in's automatic move) keeps block
    // scale 1 or the moved mark's scale, and the text's height.
    std::optional<double> paletteMarkScale;
    std::optional<double> paletteTextHeight;
    // The stamp palette started the command: its placements write the run's attributes also
    // without a size text.
    bool stampPaletteActive = false;

private:
    struct Fit;
    bool SearchRun(const host::Point3d& point, bool commit, Fit& fit);
    void WriteRunAttributes(bool afterPlacement);
    bool FillPreview(host::ObjectId previewBlock);
    int PlaceLegendPreview(std::unique_ptr<host::BlockReference> preview);
    bool FillMarkPreview(host::BlockRecord& preview);
    host::LResult OnDragMessage(host::Message& m);
    host::LResult OnLegendDragMessage(host::Message& m);
    host::ObjectId m_pickedLegend;
    // The run and the arc option as the previews of one placement read them: collected at the
    // first preview and kept until the placement commits (the drawing does not change between).
    bool m_previewRunKept = false;
    bool m_arcMarks = false;
};
