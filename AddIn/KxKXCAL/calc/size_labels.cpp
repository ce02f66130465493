// The labels a sizing run leaves on the route: the size text beside each piece, and for the
// building-multi sizing the numbered pipe symbol, a block made of the symbol drawing and its
// number, with the number and three-pipe flag stamped into the piece's attributes.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/checktext/size_check_text.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/drawing_queries.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "AddIn/KxKXCAL/ui/label_counter.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <memory>

namespace {

// Two kinds of label come from here. The plain writers format an element's size, or read its S120
// text, and pass it to one shared text call. StampPipeSymbol looks up the piece's symbol, takes
// its number from m_pipeList, stamps the piece and then inserts a block that CreateSymbolBlock
// finds or builds. The pipe list must therefore be collected, and S120 written, before pieces are
// stamped. New blocks are recorded in m_symbolBlocks.
constexpr wchar_t kThreePipeKey[] = L"$P05";
constexpr wchar_t kNoSymbolForSize[] = L"\n配管サイズより記号文字が検索できませんでした。";
constexpr wchar_t kDxfNotFound[] = L"\nDXFファイルが検索できません";
constexpr wchar_t kTextSizeFailed[] = L"\n文字サイズの取得が失敗しました。";
constexpr wchar_t kTextAngleFailed[] = L"\n文字角度の取得が失敗しました。";
constexpr wchar_t kSymbolBlockFailed[] = L"\n記号図形の作成が失敗しました。";
constexpr double kSymbolDivisor = 100.0;

// The suffix is fetched only because GetSizeTextParams returns it together with the height and
// width factor; the text is written without it.
bool WriteLabel(const cKXCAL_ComFunc& calc, const CalElement& element, const std::wstring& text,
                std::wstring_view layer)
{
    std::wstring suffix;
    double height = 0.0, widthFactor = 0.0;
    (void)calc.GetSizeTextParams(suffix, height, widthFactor);
    return kxcal::CalComn_WriteSizeCheckText(element.id, text, height, widthFactor, layer);
}

// The text of the symbol block: at the origin, centred, on the table text layer.
std::unique_ptr<host::Text> SymbolText(std::wstring_view text, double height, host::ObjectId style)
{
    // Nothing is written to the database here: the caller owns the text until it moves it into a
    // block record. A null style leaves the text with the one it was constructed with.
    auto label = std::make_unique<host::Text>(host::Point3d{}, text, height);
    if (!style.IsNull())
        (void)label->SetTextStyleId(style);
    (void)label->SetHorizontalMode(host::TextHorzMode::Center);
    (void)label->SetVerticalMode(host::TextVertMode::Middle);
    (void)label->SetAlignmentPoint({});
    (void)label->SetLayer(kxcal::LoadText(kxcal::res::kTableTextLayer));
    (void)label->SetLineWeight(host::LineWeight::ByLayer);
    return label;
}

}  // namespace

// The %g format drops trailing zeros, so a width of 300.0 and a height of 200.0 give "300×200",
// while 62.5 keeps its fraction.
bool cKXCAL_ComFunc::WriteRectSizeLabel(const CalElement& element) const
{
    return WriteLabel(*this, element, host::Format(L"%g×%g", element.width, element.height),
                      kxcal::LoadText(kxcal::res::kSizeNoteLayer));
}

// A round piece carries its size in the width alone; the height is not looked at.
bool cKXCAL_ComFunc::WriteRoundSizeLabel(const CalElement& element) const
{
    return WriteLabel(*this, element, host::Format(L"%g", element.width),
                      kxcal::LoadText(kxcal::res::kSizeNoteLayer));
}

// This writer bypasses WriteLabel because it needs the suffix in the text: a width of 50 with a
// suffix "A" gives "50A".
bool cKXCAL_ComFunc::WritePipeSizeLabel(const CalElement& element) const
{
    std::wstring suffix;
    double height = 0.0, widthFactor = 0.0;
    (void)GetSizeTextParams(suffix, height, widthFactor);
    return kxcal::CalComn_WriteSizeCheckText(
        element.id, host::Format(L"%g", element.width) + suffix, height, widthFactor, L"");
}

// The stored text is written as it stands, without number formatting, so a combined size such as
// "6.4x12.7" stays whole.
bool cKXCAL_ComFunc::WriteS120Label(const CalElement& element) const
{
    std::wstring size;
    (void)kxcal::CalMain_GetAttData(element.id, L"S120", size);
    return WriteLabel(*this, element, size, L"");
}

// The list is emptied first, so a caller never sees ids of an earlier insertion when the file is
// not found.
bool cKXCAL_ComFunc::InsertSymbolDxf(std::wstring_view symbolFile, host::ObjectIdList& ids,
                                     double divisor) const
{
    ids.clear();
    const std::wstring path = GetCalcFilePath(symbolFile);
    if (path.empty()) {
        host::Print(kDxfNotFound);
        return false;
    }
    return CalComn_InsertDxf(host::ToPath(path), divisor, ids) != 0;
}

// An existing block is looked up by symbol file and text only. The height is not part of that key,
// so a reused block keeps the text height it was built with.
bool cKXCAL_ComFunc::CreateSymbolBlock(std::wstring_view symbolFile, std::wstring_view text,
                                       double textHeight, host::ObjectId& block)
{
    block = {};
    if (FindSymbolBlock(symbolFile, text, block))
        return true;
    // The name is settled before anything is drawn, so running out of names leaves the drawing as
    // it was.
    const std::wstring name = GetFreeBlockName();
    if (name.empty())
        return false;
    host::ObjectIdList entities;
    if (!InsertSymbolDxf(symbolFile, entities, kSymbolDivisor))
        return false;
    // Both layers have to exist before the block is filled: SymbolText assigns its layer by name
    // and ignores the result, and the symbol's entities are moved to the frame layer.
    host::ObjectId textLayer, frameLayer;
    if (!CalComn_GetOrCreateLayer(kxcal::LoadText(kxcal::res::kTableTextLayer), textLayer) ||
        !CalComn_GetOrCreateLayer(kxcal::LoadText(kxcal::res::kTableFrameLayer), frameLayer))
        return false;
    host::Database* db = host::WorkingDatabase();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (db == nullptr || doc == nullptr)
        return false;
    // The tabled height is multiplied by the scale, so 2.5 at a scale of 100 makes a text 250
    // high.
    const double scale = kxcal::CalMain_GetScale();
    {
        // The record is completed with its text before the block table is opened. The braces end
        // the table handle and the document lock before MoveEntitiesToBlock works on the new
        // block.
        host::DocumentLock lock(*doc);
        auto label = SymbolText(text, textHeight * scale, db->CurrentTextStyle());
        auto record = std::make_unique<host::BlockRecord>(name);
        if (!record->AppendEntity(std::move(label)))
            return false;  // the new record is dropped with its unique pointer
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::move(record));
        if (!added)
            return false;
        block = *added;
    }
    (void)MoveEntitiesToBlock(block, entities, kxcal::LoadText(kxcal::res::kTableFrameLayer));
    // File name and text are copied into strings of their own, because the views belong to the
    // caller and may end with the call.
    m_symbolBlocks.push_back({std::wstring(symbolFile), std::wstring(text), block});
    return true;
}

// The attributes are written before the symbol is drawn, so a false return from one of the later
// steps leaves the piece already stamped.
bool cKXCAL_ComFunc::StampPipeSymbol(const CalElement& element,
                                     const CalRefrigerantSettings& settings)
{
    // The table the piece's row came from is the one its branch mark chose, as for the list.
    std::wstring symbolText, symbolFile;
    // The branch flag picks the table: 0 the first, 1 the second, any other value the third. The
    // row is then matched against the piece's S120 text.
    if (!FindPipeSymbol(element.id, element.branchFlag, settings.unitKind, settings.tableTexts,
                        symbolText, symbolFile)) {
        host::Print(kNoSymbolForSize);
        return false;
    }
    // The list row is found by the symbol text the list was collected by, so that the stamp and
    // the list share one numbering even where two tables hold the same sizes.
    const std::wstring& key = element.text.empty() ? symbolText : element.text;
    const auto entry = std::find_if(m_pipeList.begin(), m_pipeList.end(),
                                    [&](const CalPipeListEntry& e) { return e.symbolText == key; });
    // A piece whose symbol is not in the list is left before any attribute is written, and without
    // a message.
    if (entry == m_pipeList.end())
        return false;
    // The label starts from the configured symbol and is advanced by the entry's number, so pieces
    // with the same symbol text get the same label.
    std::wstring number = settings.startSymbol;
    CalComn_AdvanceLabel(number, entry->number);
    const bool numbered = SetXDataValue(element.id, L"S480", number, kxcal::kAttributeApp);

    // The three-pipe flag: the value of "$P05" replaced, or the entry appended when missing.
    host::StringList attributes;
    // The attributes are read after S480 was set, so the list written back already holds the new
    // number.
    if (ApiComn_extractAttributesArrayID(element.id, kxcal::kAttributeApp, &attributes, false) ==
        0) {
        CAttributeData data;
        std::wstring existing;
        // A nonzero result means the key is missing. With threePipe at 1 the entry appended is
        // "$P05|1|6|0|99|0|"; otherwise only the value of the existing entry changes.
        if (data.GetAtAtt(&attributes, kThreePipeKey, existing) != 0)
            attributes.push_back(host::Format(L"$P05|%d|6|0|99|0|", element.threePipe));
        else
            (void)data.SetAtAtt(&attributes, kThreePipeKey, host::Format(L"%d", element.threePipe));
        (void)ApiComn_appendAttributesArray(element.id, kxcal::kAttributeApp, &attributes, false);
    }
    // A failed number stamp is acted on only here, so the three-pipe flag is written in either
    // case.
    if (!numbered)
        return false;
    double height = 0.0;
    // The height is looked up by the file name without its extension, and it serves both the
    // placement and the block text below.
    if (!GetSymbolTextSize(symbolFile, height)) {
        host::Print(kTextSizeFailed);
        return false;
    }
    double angleRad = 0.0;
    host::Point3d point;
    if (!GetTextPlacement(element.id, height, angleRad, point)) {
        host::Print(kTextAngleFailed);
        return false;
    }
    host::ObjectId block;
    if (!CreateSymbolBlock(symbolFile, number, height, block)) {
        host::Print(kSymbolBlockFailed);
        return false;
    }
    host::ObjectId reference;
    return CalComn_InsertBlock(block, angleRad, point,
                               kxcal::LoadText(kxcal::res::kTableFrameLayer), reference);
}
