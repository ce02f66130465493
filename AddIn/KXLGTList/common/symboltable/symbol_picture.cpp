/*
 * Makes the block reference that fills the symbol cell of a table row. PictureSourceOf chooses a
 * library drawing and FromDrawing loads it; when there is no path or the load fails, CopyOwnSymbol
 * copies the block of the placed symbol. MakeSymbolPicture then straightens the texts, scales the
 * picture and centres it, in that order, since each step changes the extents the next one
 * measures. The caller owns the result and has to expect nullptr.
 */
#include "AddIn/KXLGTList/common/symboltable/symbol_picture.h"

#include "AddIn/KXLGTList/common/symboltable/symbol_texts.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <numbers>

namespace symboltable {

namespace {

bool IsOneOf(const std::wstring& text, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        if (text == name)
            return true;
    return false;
}

// Copies the block definition and not just the reference, because MakeSymbolPicture later has the
// texts in the picture's block straightened, and the symbols placed in the drawing must keep
// theirs. The new reference sits at the origin with scale 1, so the placed symbol's own scale is
// not carried over.
std::unique_ptr<host::BlockReference> CopyOwnSymbol(host::ObjectId symbol)
{
    auto source = host::OpenForRead<host::BlockReference>(symbol);
    if (!source)
        return nullptr;
    host::ObjectId copied;
    if (KxComn_Copy_Block(source->BlockRecordId(), L"*U", &copied, 0) != 0)
        return nullptr;
    auto picture = std::make_unique<host::BlockReference>(host::Point3d{}, copied);
    (void)picture->SetScaleFactors(host::Scale3d{1, 1, 1});
    return picture;
}

// The drawing a symbol file stands for: the one its part's table names (SSNM with the file's view
// suffix) when the table names both drawings, else the file itself.
std::wstring SymbolDrawingFile(const std::wstring& path)
{
    std::wstring table, suffix, folder, relative;
    SplitPartDrawingPath(path, table, suffix, folder, relative);
    std::wstring drawing = path;
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
        CAttributeData attributes;
        const std::wstring ssnm = attributes.GetValueAtt(&fields, L"SSNM");
        const std::wstring sdnm = attributes.GetValueAtt(&fields, L"SDNM");
        if (!ssnm.empty() && !sdnm.empty())
            drawing = folder + ssnm + suffix + L".dxf";
    }
    // Joining a folder that ends in a backslash to a part that begins with one doubles it. The
    // search restarts from the front after each erase, so a run of three also shrinks to one.
    for (std::size_t at; (at = drawing.find(L"\\\\")) != std::wstring::npos;)
        drawing.erase(at, 1);
    return drawing;
}

std::unique_ptr<host::BlockReference> FromDrawing(const std::wstring& file)
{
    const std::wstring path = SymbolDrawingFile(file);
    if (!host::FindCaseless(path))
        return nullptr;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity2(&made, path.c_str(), L"KK", host::Point3d{}, 0) != 0 ||
        made == nullptr)
        return nullptr;
    // Ownership is taken before the cast, so the entity is deleted if it turns out not to be a
    // block reference.
    std::unique_ptr<host::Entity> owned(made);
    auto* reference = host::Cast<host::BlockReference>(owned.get());
    if (reference == nullptr)
        return nullptr;
    // Anonymous, as a fallback copy's block is: the picture is no part the user could insert by
    // name, and every table drawn again leaves no named "KK-" blocks behind.
    if (auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
        (void)block->SetName(L"*U");
    // A library drawing shows its single-line members, as its part does in a plan.
    (void)owned->SetLayer(L"0");
    host::Entity* shown = owned.get();
    (void)KxComn_UpDateSingleDoubleEntity(shown, 0);
    // The cast above has proved the type, so release() can hand the same object over under the
    // narrower pointer.
    return std::unique_ptr<host::BlockReference>(
        static_cast<host::BlockReference*>(owned.release()));
}

}  // namespace

// The tests run from top to bottom and the first match wins, so a listed panel category decides
// before the fixture name is looked at. An empty path tells MakeSymbolPicture to copy the symbol's
// own block.
PictureSource PictureSourceOf(const SymbolRow& row, const std::wstring& partsFolder)
{
    const std::wstring& category = row.category;
    const std::wstring& name = row.fixtureName;
    const std::wstring s = partsFolder;
    if (IsOneOf(category, {L"電灯分電盤", L"動力制御盤", L"端子盤", L"電灯動力盤", L"別途制御盤",
                           L"低圧配電盤", L"ＯＡ盤", L"制御盤"}))
        return {s + L"\\機器\\電気設備\\03 盤類\\" + category + L"-01.dxf"};
    if (name == L"プルボックス")
        return {s + L"\\機器\\電気設備\\06 屋外\\01 ボックス類\\P003.dxf"};
    if (name == L"アッテネータ" || name == L"アッテネータ(傍記付)")
        return {s + L"\\機器\\電気設備\\05 通信・情報設備\\05拡声設備\\" + name + L"-01.dxf"};
    if (category == L"配線立管")
        return {s + L"\\機器\\電気設備\\02 配線記号\\配線立管-01.dxf"};
    if (name == L"マンホール(可変)")
        return {s + L"\\機器\\電気設備\\01 ボックス類\\P032-01.kxf"};
    if (category == L"配電盤" || name == L"ハンドホール" ||
        category == L"ハンドホール又はマンホール")
        return {};
    std::wstring path = row.drawingPath;
    // Only an ending is replaced: P032.kxf becomes P032-01.kxf, while a .dxf path passes
    // unchanged. An empty drawingPath stays empty and so also leads to the copy.
    if (const auto at = path.rfind(L".kxf"); at != std::wstring::npos && at + 4 == path.size())
        path.replace(at, 4, L"-01.kxf");
    return {path};
}

// Finds the scale by stepping width and height together, each step being 1% of the size at the
// loop's start, so the steps add up and do not compound. The width limit is the cell size times
// aspect, the height limit the cell size alone.
double FittedScale(double w, double t, double lineSpacing, double aspect)
{
    // With both sizes at zero the steps would be zero too, and the enlarging loop would never end.
    if (w <= 0 || t <= 0)
        return 1;
    const double cell = lineSpacing * 100;  // not the drawing scale: the picture's own units
    const double margin = 5 * lineSpacing;
    double scale = 1;
    // With lineSpacing 8 and aspect 1 the cell is 800 and the margin 40. A picture of 1000 by 500
    // shrinks in 24 steps to 760 by 380, giving 0.76. One 780 wide stays at scale 1, because
    // shrinking starts above 800 and not above 760.
    if (w > cell * aspect || t > cell) {
        const double dw = w * 0.01, dt = t * 0.01;
        while (w > cell * aspect - margin && w > dw)
            w -= dw, t -= dt, scale -= 0.01;
        while (t > cell - margin && t > dt)
            w -= dw, t -= dt, scale -= 0.01;
    }
    if (w < 300 && t < 200) {
        scale = 1;
        const double dw = w * 0.01, dt = t * 0.01;
        // Growth stops at whichever limit is reached first. A picture of 100 by 50 gains 1 and 0.5
        // a step and reaches 300 by 150 after 200 steps, so the scale is 3.
        while (t < 200) {
            w += dw, t += dt, scale += 0.01;
            if (w >= 300)
                break;
        }
    }
    return scale;
}

// Reverses the direction of the angle and brings it into the range from 0 up to but not including
// a full turn: 90 becomes -90, then 270 degrees, about 4.71 radians. Both 360 and -360 end at 0.
double ReferenceAngleRad(double angleDeg)
{
    double deg = -angleDeg;
    while (deg < 0)
        deg += 360;
    while (deg >= 360)
        deg -= 360;
    return deg * std::numbers::pi / 180;
}

std::unique_ptr<host::BlockReference> MakeSymbolPicture(const SymbolRow& row,
                                                        const TableLayout& layout,
                                                        const TableSettings& settings, int tableRow,
                                                        const std::wstring& partsFolder)
{
    std::unique_ptr<host::BlockReference> picture;
    if (const PictureSource source = PictureSourceOf(row, partsFolder); !source.path.empty())
        picture = FromDrawing(source.path);
    if (!picture)
        picture = CopyOwnSymbol(row.symbol);
    if (!picture)
        return nullptr;
    // The angle comes from the placed symbol even when the picture was loaded from a library
    // drawing; if the symbol cannot be opened it stays 0.
    double rotationDeg = 0;
    if (auto placed = host::OpenForRead<host::BlockReference>(row.symbol))
        rotationDeg = placed->RotationRad() * 180 / std::numbers::pi;
    (void)picture->SetRotationRad(0);  // the table shows the symbol as drawn, unrotated
    StraightenSymbolTexts(picture->BlockRecordId(), -rotationDeg);
    (void)picture->SetLayer(L"0");
    const host::Result<host::Extents3d> box = picture->GeomExtents();
    if (!box)
        return nullptr;
    const double w = box->Max().x - box->Min().x, t = box->Max().y - box->Min().y;
    const double scale = FittedScale(w, t, settings.lineSpacingMm, settings.aspect);
    (void)picture->SetScaleFactors(host::Scale3d{scale, scale, 1});
    // Scaling works about the insertion point, which need not be the middle of the picture, so the
    // box has to be measured again before centring.
    const host::Result<host::Extents3d> fitted = picture->GeomExtents();
    if (!fitted)
        return nullptr;
    const double w2 = fitted->Max().x - fitted->Min().x, t2 = fitted->Max().y - fitted->Min().y;
    // The left edge of column 1 serves as the width of the symbol column, which starts at x = 0.
    const double columnWidth = layout.ColumnLeft(1);
    // Subtracting the box minimum cancels the offset from the insertion point. With a column 20
    // wide, w2 = 8 and a minimum of -2, the move is 10 - 4 + 2 = 8, and the box then spans 6 to 14
    // around the middle at 10.
    const host::Vector3d move{columnWidth / 2 - w2 / 2 - fitted->Min().x,
                              layout.RowCentre(tableRow) - t2 / 2 - fitted->Min().y, 0};
    (void)picture->TransformBy(host::Matrix3d::Translation(move));
    (void)picture->SetLayer(kSymbolLayer);
    (void)picture->SetColorIndex(256);
    return picture;
}

}  // namespace symboltable
