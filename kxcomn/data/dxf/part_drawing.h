// CAcadDxf: a part drawing loaded by the reader (dxf_reader.h), turned into the entities of a block
// definition of the working drawing (dxf_append_*.cpp, dxf_make_block*.cpp) or drawn as a small
// preview (dxf_preview*.cpp). Callers construct it on the stack, call one drawing or block
// operation and let it go.
#pragma once

#include "kxcomn/data/dxf/dxf_reader.h"
#include "kxcomn/export.h"

#include "host/db/class_info.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
class ObjectId;
class Canvas;
class DeviceContext;
class Metafile;
class Bitmap;
class WindowHandle;
struct PointPx;
struct RectPx;
enum class LineWeight : int;
}  // namespace host

class KXCOMN_API CAcadDxf : public host::TypedObject, public kxcomn::DxfFileReader {
public:
    // path: any name of the part (the extension is replaced when looking); see DxfFileReader.
    // Previews pass (path, 0, 0, 0), block makers (path, 1, 0, 0).
    CAcadDxf(const std::wstring& path, int layer13, int layer15, int layer9);
    CAcadDxf(const host::StringList& lines, int layer13, int layer15);
    ~CAcadDxf() override;

    // The class dictionary entry "CAcadDxf".
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // ---- Entities from records and figure lines (the target block record is open for write) ----

    // Full forms: code layers mapped to the program's layers, one representation kept by display
    // mode (0 single-line, else double-line), nested blocks expanded with their inserts' placement.
    void AppendEntity(const CTable<CEnt>* records, host::BlockRecord& target, bool flag,
                      int displayMode, bool centreTexts);
    void AppendEntity2(host::BlockRecord& target, bool flag, int displayMode);
    // Plain forms: the drawing's own layer names.
    void AppendEntityDxf(const CTable<CEnt>* records, host::BlockRecord& target, int displayMode);
    void AppendEntityDxf2(host::BlockRecord& target, int displayMode);
    // The first block named exactly name: appended to target (append non-zero, target given:
    // AppendBlock) or drawn into the preview (append 0). An unknown name does nothing. Defined
    // with the preview drawing.
    void DrawBlock(const std::wstring& name, int append, host::BlockRecord* target, bool flag,
                   int displayMode);

    // Line type of a figure line-type code ("1" "Dot(01)" ... any other "Continuous").
    static std::wstring GetLinetype(const std::wstring& code);
    // Line weight of a figure value: a host line weight passes, anything else gives 0.
    static host::LineWeight GetLineWeight(const std::wstring& value);

    // ---- Part blocks from the drawing ----

    // Appends the drawing to the block definition name of the working drawing, made (origin 0)
    // when missing. 0, or 368 when the block table cannot be opened for writing. A drawing that
    // is not found or was not read whole, or holds nothing to draw, is said once naming its file
    // (SayIfNotWhole).
    int MakeBlock(const std::wstring& name, bool flag, int displayMode, bool centreTexts);
    int MakeBlockDxf(const std::wstring& name, int displayMode);
    // 1 when the caller goes on with the DXF or figure data; 0 when nothing can be done (a .dwg
    // part, which cannot be read here).
    int MakeBlockDwg(const std::wstring& name, int mapping, int displayMode);
    // Maps the layers of a definition's entities (mapping >= 0) and erases the dropped
    // representation; clones of the kept entities go to clones when given. 0, or -1.
    int PropertiesUpdate(const host::ObjectId& block, int mapping, int displayMode,
                         std::vector<std::unique_ptr<host::Entity>>* clones);
    // Appends entities to the definition; the list is emptied. 0, or -1.
    int CopyBlock(const host::ObjectId& block,
                  std::vector<std::unique_ptr<host::Entity>>& entities);
    // Says once (kxcomn/data/data_warnings.h) why the part's block does not get the whole
    // drawing: its load error, with what is drawn instead, or a drawing with nothing to draw. A
    // part found only as a .dwg file is not said: it takes the documented "cannot read" path.
    void SayIfNotWhole() const;
    // Whether the working drawing has a block definition named name (ignoring case).
    static bool getBlockTableRecord(const std::wstring& name, host::ObjectId& id);

    // ---- Preview drawing (dxf_preview*.cpp) ----

    // Draws the drawing fitted into rect of canvas in one colour (0x00BBGGRR); the version.
    int Draw(host::RectPx rect, host::Canvas* canvas, int displayMode, std::uint32_t colour);
    int Draw(host::WindowHandle window, const wchar_t* metafilePath, host::Bitmap* bitmap,
             int displayMode, std::uint32_t colour);
    void ConvertPoint(double x, double y, double& outX, double& outY);
    void GetSave(double& scale, double& offsetX, double& offsetY, double& height);

protected:
    CAcadDxf();

    // MakeBlock (full) and MakeBlockDxf (plain).
    int MakeBlockFrom(const std::wstring& name, bool flag, int displayMode, bool centreTexts,
                      bool full);
    // The first block named exactly name appended to target as AppendEntity does (no text
    // centring); an unknown name does nothing. The caller pushes the insert that places it.
    void AppendBlock(const std::wstring& name, host::BlockRecord& target, bool flag,
                     int displayMode);

    void MoveTo(double x, double y);
    void DrawLine(double x, double y);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawCircle(double cx, double cy, double radius);
    void DrawArc(double cx, double cy, double radius, double startAngle, double endAngle);
    void DrawEllipse(double cx, double cy, double majorX, double majorY, double ratio,
                     double startParam, double endParam);
    void DrawEllipse2(double cx, double cy, double cz, double majorRadius, double minorRadius,
                      double direction, double startAngle, double endAngle);
    void DrawEntities(const CTable<CEnt>* records, int displayMode);
    void DrawEntities2(const CTable<CEnt>* records, int displayMode);
    void ConvIns(double& x, double& y);
    void ConvIns(double& length);
    void DrawTextW(const CText* text);
    void DrawText2(const std::wstring& height, const std::wstring& widthFactor,
                   const std::wstring& rotation, const std::wstring& justification,
                   const std::wstring& fifth, double x, double y, double z, double alignX,
                   double alignY, double alignZ, const std::wstring& text);
    void DrawTextBox(const std::wstring& text, double x1, double y1, double x2, double y2,
                     double unused1, double unused2);
    static void Rotate(double& x, double& y, double angle);

    // View mapping and pens of the last Draw. The screen device context, and the metafile of a
    // window Draw that records one, are set only while a Draw runs.
    int m_logicalHeight = 0;
    double m_scale = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    double m_metafileFactor = 1.0;
    std::uint32_t m_penColour = 0;
    host::DeviceContext* m_screen = nullptr;
    host::Metafile* m_metafile = nullptr;

private:
    // Fits the drawing (spans dx and dy, positive) into w by h pixels (positive): keeps the view
    // mapping, saves dc's state and maps the logical space isotropically onto the pixels. The
    // saved level.
    int BeginView(host::DeviceContext& dc, int w, int h, double dx, double dy);
    // A drawing point placed by the inserts being drawn and mapped to the view of the last Draw.
    host::PointPx ToView(double x, double y);
    // One drawing step on the screen and, while one is recorded, on the metafile: step (target,
    // place) draws on target with its points passed through place (as they are for the screen,
    // scaled by the metafile factor for the metafile). Nothing outside a Draw.
    template <class Step>
    void OnTargets(const Step& step);

    // Dimension blocks being drawn: a dimension block that draws itself again stops there.
    std::vector<std::wstring> m_openDimensionBlocks;
};
