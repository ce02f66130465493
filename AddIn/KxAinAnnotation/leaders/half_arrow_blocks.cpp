/*
 * Creates the half-arrow block definitions on demand and remembers whether the option may be used.
 * CheckHalfArrowOption reads the setting, makes both blocks and stores the answer, which
 * HalfArrowOption later returns without touching the drawing, so the check has to come first.
 */
#include "AddIn/KxAinAnnotation/leaders/half_arrow_blocks.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kxannotation {

namespace {

constexpr double kBarb = 0.2679;  // tan 15°: one barb of a 30° open arrow

bool& OptionOn()
{
    static bool on = false;
    return on;
}

std::unique_ptr<host::Line> ByBlockLine(const host::Point3d& from)
{
    // Each line ends at the origin, the arrow tip. Layer 0 and the ByBlock properties let the
    // lines take on the look of the reference that inserts the block.
    auto line = std::make_unique<host::Line>(from, host::Point3d{0, 0, 0});
    (void)line->SetLayer(L"0");
    (void)line->SetLinetype(L"ByBlock");
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    (void)line->SetColor(host::Color::ByBlock());
    return line;
}

}  // namespace

const wchar_t* HalfArrowBlockName(HalfArrow variant)
{
    return variant == HalfArrow::Upper ? L"_KX_Open30H" : L"_KX_Open30HM";
}

bool EnsureHalfArrowBlock(host::Document& document, HalfArrow variant)
{
    // The document stays locked until the function returns, covering both the table and the record
    // change.
    const host::DocumentLock lock(document);
    if (lock.status() != host::Status::Ok)
        return false;
    host::Database& db = document.GetDatabase();
    auto blocks = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
    if (!blocks)
        return false;
    const wchar_t* name = HalfArrowBlockName(variant);
    if (blocks->Has(name))
        return true;
    const auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
    if (!added)
        return false;
    // The table opened for writing is released before the new record is opened through its id.
    blocks.Close();
    auto record = db.OpenForWrite<host::BlockRecord>(*added);
    // Upper draws its barb from (-1, 0.2679) to the tip, Lower from (-1, -0.2679); the shaft is
    // the same in both.
    const double barb = variant == HalfArrow::Upper ? kBarb : -kBarb;
    return record && record->AppendEntity(ByBlockLine({-1, 0, 0})) &&
           record->AppendEntity(ByBlockLine({-1, barb, 0}));
}

bool CheckHalfArrowOption(host::Document& document)
{
    const std::wstring& settings = kxaddin::State().settingsFile;
    const bool wanted =
        !settings.empty() &&
        host::EqualCaseless(KxComn_GetEnv(settings.c_str(), L"ｵﾌﾟｼｮﾝ", L"ARROWTYPECOMBO"), L"ON");
    // The short circuit keeps the drawing unchanged while the option is off, and one failed block
    // turns the option off.
    OptionOn() = wanted && EnsureHalfArrowBlock(document, HalfArrow::Upper) &&
                 EnsureHalfArrowBlock(document, HalfArrow::Lower);
    return OptionOn();
}

bool HalfArrowOption()
{
    return OptionOn();
}

}  // namespace kxannotation
