// The targets of an annotation edit and the texts made from a part's values: sizes, elevations
// and uses.
#include "tarvo/annotation/anno_route_place.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/material_table.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace {

namespace annotation = tarvo::annotation;

std::wstring AttrOf(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

bool SameLayerCaseless(std::wstring_view a, std::wstring_view b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

// The ideographic space U+3000 counts as a blank as well. A text of blanks only becomes empty, so
// the rest of the code can treat it like a missing one.
std::wstring WithoutLeadingBlanks(std::wstring text)
{
    const std::size_t first = text.find_first_not_of(L" \t\u3000");
    return first == std::wstring::npos ? std::wstring{} : text.substr(first);
}

// The duct's shape text: S016, or S041 when that is empty.
std::wstring DuctShapeOf(host::ObjectId part)
{
    std::wstring shape = AttrOf(part, L"S016");
    return shape.empty() ? AttrOf(part, L"S041") : shape;
}

// Route kind with the flexible-duct rule (a duct with $P0K "1" counts as a pipe); -1 unknown.
int KindOf(host::ObjectId part, bool& flexible)
{
    // The kind is preset because the reader's failure is reported as -1. A flexible duct comes
    // back as kind 1 with the flag set, so a caller that must tell it from a real pipe has to test
    // both the kind and the flag.
    int kind = -1;
    flexible = false;
    if (RootComn_GetBlockRootKind(part, kind) != 0)
        return -1;
    if (kind == 2 && AttrOf(part, L"$P0K") == L"1") {
        flexible = true;
        return 1;
    }
    return kind;
}

// Any kind other than 1 and 2 takes the rack prefix, including -1 for a part whose kind could not
// be read.
std::wstring HeightAffixOf(int kind)
{
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    if (kind == 1)
        return notes.pipe.heightPrefix;
    if (kind == 2)
        return notes.duct.HeightPrefix;
    return notes.rack.heightPrefix;
}

bool OptionOn(const wchar_t* key)
{
    // Only the start of the option is compared, so a value that goes on after ON still counts as
    // on.
    return tarvo::BeginsWith(tarvo::ReadOption(key), L"ON");
}

bool HasMark(const std::wstring& size)
{
    for (const wchar_t* mark : {L"Φ", L"φ", L"”", L"\""})
        if (size.find(mark) != std::wstring::npos)
            return true;
    return false;
}

std::wstring PipeSizeText(const std::wstring& diameter)
{
    // A diameter that already carries a diameter or inch mark is left alone, otherwise it would be
    // marked twice. With a suffix of "A", "50" becomes "50A", while "50φ" stays "50φ".
    if (HasMark(diameter))
        return diameter;
    return diameter + AutoAnno_Settings().pipe.sizeSuffix;
}

std::wstring WordedElevation(const std::wstring& word, const std::wstring& affix, int value)
{
    // Zero has its own branch because %+d would write it as "+0". With the word "TOP " and the
    // affix "EL", 250 gives "TOP EL+250", -30 gives "TOP EL-30" and 0 gives "TOP EL±0". The word
    // brings its own trailing blank.
    if (value == 0)
        return word + affix + L"±0";
    return host::Format(L"%s%s%+d", word, affix, value);
}

// Element 0 of KX_BUKUMI_BASEHEIGHT replaces a built elevation text.
void TakeBaseHeightText(host::ObjectId part, std::wstring& text)
{
    // The stored text replaces everything built before, word and prefix included, so this must run
    // last. When the attribute is missing or has no elements, the built text stays.
    host::StringList values;
    if (ApiComn_extractAttributesArrayID(part, L"KX_BUKUMI_BASEHEIGHT", &values, false) == 0 &&
        !values.empty())
        text = values[0];
}

bool VisibleFraction(double value, int decimals)
{
    if (decimals < 1)
        return false;
    // The 0.1 pushed away from zero before truncating makes a value just short of a whole number
    // measure its distance from that number. With one decimal, 2.95 truncates 3.05 to 3 and the
    // distance 0.05 is below 0.1, so no fraction is shown; 2.5 truncates 2.6 to 2 and 0.5 is
    // shown. With fewer than one decimal there is never a fraction.
    const double t = std::trunc(value < 0 ? value - 0.1 : value + 0.1);
    return std::fabs(value - t) >= std::pow(10.0, -decimals);
}

// The elevation text of the value for the context's part of kind (with the flexible flag).
std::wstring ElevationText(const annotation::AnnoModifyContext& context, host::ObjectId part,
                           int kind, bool flexible, const std::wstring& valueText)
{
    const std::wstring affix = HeightAffixOf(kind == 1 && flexible ? 1 : kind);
    const double value = host::WtoF(valueText);
    std::wstring text;
    // Decimals are written only for parts that are not pipes. The plus sign is put in by hand
    // here, whereas the whole-number branches get theirs from WordedElevation.
    if (kind != 1 && VisibleFraction(value, context.elevDecimals)) {
        text = affix + (value < 0 ? L"" : L"+") + KxComn_RealFormat(value, context.elevDecimals, 1);
    } else if (kind == 1) {
        std::wstring word;
        // A pipe ignores valueText: CalcElevationValue reads the part's attributes again, because
        // the TOP or BOP word moves the number by the pipe's radius and the two must fit together.
        const int whole = CalcElevationValue(context, part, word);
        text = WordedElevation(word, affix, whole);
    } else {
        text = WordedElevation(L"", affix, AnnoPlace_LeadingInteger(valueText));
    }
    TakeBaseHeightText(context.partId, text);
    return text;
}

void ReadPickedEntity(annotation::AnnoModifyContext& context, const host::Entity& entity)
{
    context.textColor = entity.ColorIndex();
    context.textLinetype = entity.Linetype();
    context.textLineWeight = static_cast<int>(entity.GetLineWeight());
}

}  // namespace

// Checks the picked entity and its part, then makes the part the first target of a fresh
// selection. Returns 0 when the context is ready, 1 when the pick or the part does not suit and
// 255 when the block cannot be opened. The context is filled along the way, so after a result
// other than 0 some fields already hold values of the refused pick.
int SetupAnnoTarget(annotation::AnnoModifyContext& context, host::ObjectId entity,
                    host::ObjectId part)
{
    const std::wstring name = tarvo::PartNameOf(part);
    if (!tarvo::BeginsWith(host::ToUpperWide(name), L"RT"))
        return 1;
    context.isRtm = tarvo::BeginsWith(name, L"RTM");

    // Text is a text on an annotation layer and Other is an entity that is not a text. Wrong
    // remains for a text on a different layer and for an entity that cannot be opened.
    enum class Picked { Text, Other, Wrong } picked = Picked::Wrong;
    if (auto text = host::OpenForRead<host::Text>(entity)) {
        bool onLayer = SameLayerCaseless(text->Layer(), AnnoLayerOfMode(context.mode));
        // With mode 0 a text on the layer of any of the three modes is accepted; with another mode
        // only that mode's own layer counts.
        for (int m = 1; context.mode == 0 && m <= 3 && !onLayer; ++m)
            onLayer = SameLayerCaseless(text->Layer(), AnnoLayerOfMode(m));
        if (onLayer) {
            context.textString = text->TextString();
            context.textHeight = text->Height();
            context.widthFactor = text->WidthFactor();
            context.textRotation = text->RotationRad();
            ReadPickedEntity(context, *text);
            picked = Picked::Text;
        }
    } else if (auto other = host::OpenForRead<host::Entity>(entity)) {
        ReadPickedEntity(context, *other);
        picked = Picked::Other;
    }

    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    // This comes before the refusal of Wrong picks, so a text on KXANNO_LAYER, which is Wrong so
    // far, can still be taken. Such a pick is recorded as route kind 3 and returns early: the
    // selection is not cleared, no target is added, and shape, scale and rotation keep their
    // earlier values.
    if (context.mode == 0 && picked != Picked::Text && (kind == 1 || kind == 3)) {
        if (auto note = host::OpenForRead<host::Entity>(entity);
            note && SameLayerCaseless(note->Layer(), KXANNO_LAYER)) {
            context.routeKind = 3;
            context.placeNew = false;
            context.textId = entity;
            context.partId = part;
            return 0;
        }
    }
    if (picked == Picked::Wrong)
        return 1;
    // Picking something other than an annotation text means there is no text to edit, so a new one
    // is to be placed.
    context.placeNew = picked == Picked::Other;

    bool flexible = false;
    // The kind is read again with the flexible-duct rule. A flexible duct arrives as 1 and gets
    // shape 0 below without its shape attribute being looked at.
    kind = KindOf(part, flexible);
    if (kind < 0)
        return 1;
    context.routeKind = kind;
    if (kind == 1) {
        // Shape 0 is sized by one diameter. The other shapes, 1 for a KAKU duct and 2 for kind 4,
        // are sized by width and height; LoadAnnoValues and BuildAnnoText branch on this.
        context.shape = 0;
    } else if (kind == 2) {
        const std::wstring shape = host::ToUpperWide(DuctShapeOf(part));
        if (shape == L"MARU")
            context.shape = 0;
        else if (shape == L"KAKU")
            context.shape = 1;
        else
            return 1;
    } else if (kind == 4) {
        context.shape = 2;
    } else {
        return 1;
    }

    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 255;
        const host::Scale3d scale = reference->ScaleFactors();
        // The largest factor is taken, so a block mirrored in one axis still gives a positive
        // scale: -1, 1, 1 yields 1.
        context.blockScale = std::max({scale.sx, scale.sy, scale.sz});
        context.blockRotation = reference->RotationRad();
    }
    context.textId = entity;
    context.partId = part;
    // Clearing first makes the new part entry 0, the entry whose flexible flag BuildAnnoText
    // reads.
    ClearPartSelection(context);
    std::wstring text;
    double widthFactor = 1.0, height = 0.0;
    (void)FindAnnoText(part, context.mode, text, widthFactor, height);
    (void)context.AddTarget(part, WithoutLeadingBlanks(text));
    // kinds, rtmFlags, shapes and flexFlags run parallel to targets. back() is the entry of the
    // part just added, so these four writes must directly follow AddTarget.
    context.kinds.back() = kind;
    context.rtmFlags.back() = context.isRtm ? 1 : 0;
    context.shapes.back() = context.shape;
    context.flexFlags.back() = flexible ? 1 : 0;
    return 0;
}

// Adds a further part to the selection. Returns false and adds nothing when the part is already a
// target or AddTarget refuses it.
bool AddAnnoTarget(annotation::AnnoModifyContext& context, host::ObjectId part)
{
    bool flexible = false;
    const int kind = KindOf(part, flexible);
    const bool rtm = tarvo::BeginsWith(tarvo::PartNameOf(part), L"RTM");
    int shape = 0;
    // A duct whose shape is not KAKU counts as round here, also when the shape is empty or
    // unknown, whereas SetupAnnoTarget refuses such a duct.
    if (kind == 2)
        shape = host::ToUpperWide(DuctShapeOf(part)) == L"KAKU" ? 1 : 0;
    else if (kind == 4)
        shape = 2;
    if (context.mode == 2 && context.elevWords && kind == 1 && !flexible) {
        // The count starts at 1 for the part itself and skips it in the list, so picking the same
        // pipe again does not change it. When a second pipe joins a first one, the count goes from
        // 1 to 2 and the word choice falls back to 0, which lets CalcElevationValue take the word
        // from each pipe's own text. A choice made after that survives while the count stays the
        // same.
        int pipes = 1;
        for (std::size_t i = 0; i < context.targets.size(); ++i)
            if (context.kinds[i] == 1 && context.flexFlags[i] == 0 && context.targets[i] != part)
                ++pipes;
        if (pipes > 1 && pipes != context.pipeTargets)
            context.elevWordChoice = 0;
        context.pipeTargets = pipes;
    }
    if (std::find(context.targets.begin(), context.targets.end(), part) != context.targets.end())
        return false;
    std::wstring text;
    double widthFactor = 1.0, height = 0.0;
    (void)FindAnnoText(part, context.mode, text, widthFactor, height);
    if (!context.AddTarget(part, WithoutLeadingBlanks(text)))
        return false;
    context.kinds.back() = kind;
    context.rtmFlags.back() = rtm ? 1 : 0;
    context.shapes.back() = shape;
    context.flexFlags.back() = flexible ? 1 : 0;
    return true;
}

// Reads the attributes for the context's mode and leaves them in value1 and value2, the pair
// BuildAnnoText works from. SetupAnnoTarget has to run first, since partId, shape and routeKind
// decide which attributes are read.
void LoadAnnoValues(annotation::AnnoModifyContext& context)
{
    const host::ObjectId part = context.partId;
    switch (context.mode) {
        case 1:
            if (context.shape != 0) {
                context.widthText = AttrOf(part, L"S121");
                context.heightText = AttrOf(part, L"S122");
                context.width = host::WtoI(context.widthText);
                context.height = host::WtoI(context.heightText);
            } else {
                context.diameterText = AttrOf(part, L"S120");
                context.diameter = host::WtoI(context.diameterText);
                const std::wstring bSize = AttrOf(part, L"B120");
                // B120 replaces only the text; the numeric diameter stays the one from S120.
                if (context.routeKind == 1 && AutoAnno_Settings().pipe.bNotation && !bSize.empty())
                    context.diameterText = bSize;
            }
            context.value1 = context.shape != 0 ? context.widthText : context.diameterText;
            context.value2 = context.shape != 0 ? context.heightText : std::wstring{};
            break;
        case 2: {
            std::wstring level = AttrOf(part, L"S401");
            UseSelvElevation(part, level);
            context.elevText = level;
            context.elevation = host::WtoI(level);
            host::StringList base;
            if (ApiComn_extractAttributesArrayID(part, L"KX_BUKUMI_BASEHEIGHT", &base, false) == 0 &&
                base.size() >= 2) {
                // Both elements are needed here: the first is the shown text, the second the
                // number behind it. With fewer than two, the level read above stays.
                context.elevText = base[0];
                context.elevation = host::WtoI(base[1]);
            }
            context.elevWordSel = context.elevWordChoice;
            context.copSnapshot = AutoAnno_Settings().pipe.cop ? 1 : 0;
            context.value1 = context.elevText;
            context.value2.clear();
            break;
        }
        case 3:
            context.useText = AttrOf(part, context.routeKind == 1 ? L"S011" : L"S303");
            context.value1 = context.useText;
            context.value2.clear();
            break;
        default: break;
    }
}

// Builds the text of the context's own part from value1 and value2. Returns 1 and leaves text
// untouched for a mode other than 1, 2 or 3.
int BuildAnnoText(const annotation::AnnoModifyContext& context, std::wstring& text)
{
    const bool flexible = !context.flexFlags.empty() && context.flexFlags[0] != 0;
    switch (context.mode) {
        case 1:
            if (context.routeKind == 1) {
                std::wstring r120;
                // The refrigerant text is used only when the part is such a pipe and its text can
                // be read; otherwise the normal size text is built.
                if (KxceComn_IsCopperRefrigerantPipe(context.partId) &&
                    KxceComn_GetRefrigerantR120(r120, context.partId) == 0)
                    text = r120;
                else
                    text = PipeSizeText(context.value1);
            } else if (context.routeKind == 2 && context.shape == 0) {
                text = context.value1 + AutoAnno_Settings().duct.RoundSizeSuffix;
            } else {
                text = context.value1 + L"X" + context.value2;
            }
            return 0;
        case 2:
            text = ElevationText(context, context.partId, context.routeKind, flexible,
                                 context.value1);
            return 0;
        case 3: text = context.value1; return 0;
        default: return 1;
    }
}

// Makes the same kinds of text as BuildAnnoText, but reads the values from the attributes of the
// given part, so LoadAnnoValues need not have run for it. Returns false for an unknown mode, or
// for a size when the kind is not 1, 2 or 4.
bool PartAnnoText(const annotation::AnnoModifyContext& context, host::ObjectId part, int mode,
                  std::wstring& text)
{
    bool flexible = false;
    const int kind = KindOf(part, flexible);
    if (mode == 1) {
        if (kind == 1) {
            std::wstring r120;
            if (KxceComn_IsCopperRefrigerantPipe(part) &&
                KxceComn_GetRefrigerantR120(r120, part) == 0) {
                text = r120;
                return true;
            }
            std::wstring diameter = AttrOf(part, L"S120");
            const std::wstring bSize = AttrOf(part, L"B120");
            if (AutoAnno_Settings().pipe.bNotation && !bSize.empty())
                diameter = bSize;
            text = PipeSizeText(diameter);
            return true;
        }
        if (kind == 2) {
            // Only MARU gives a diameter text. Every other shape, an empty one included, gives
            // width and height, such as "400X200".
            if (host::ToUpperWide(DuctShapeOf(part)) == L"MARU")
                text = AttrOf(part, L"S120") + AutoAnno_Settings().duct.RoundSizeSuffix;
            else
                text = AttrOf(part, L"S121") + L"X" + AttrOf(part, L"S122");
            return true;
        }
        if (kind == 4) {
            text = AttrOf(part, L"S121") + L"X" + AttrOf(part, L"S122");
            return true;
        }
        return false;
    }
    if (mode == 2) {
        std::wstring level = AttrOf(part, L"S401");
        UseSelvElevation(part, level);
        text = ElevationText(context, part, kind, flexible, level);
        return true;
    }
    if (mode == 3) {
        text = AttrOf(part, kind == 1 ? L"S011" : L"S303");
        return true;
    }
    return false;
}

bool PipeOuterRadius(host::ObjectId part, double& radius)
{
    host::StringList row;
    // The reader keeps S040 inside the material folder (no parent step, root or drive).
    if (PipeComn_readMaterial(row, AttrOf(part, L"S040"), AttrOf(part, L"S120")) != 0 ||
        row.size() < 3)
        return false;
    // The third column of the material row is a diameter, so 60.5 gives a radius of 30.25. On
    // failure radius is left as it was.
    radius = host::WtoF(row[2]) / 2.0;
    return true;
}

// Works out a pipe's whole-number elevation together with the word in front of it. The base is the
// centre line; TOP adds the distance to the outer face and BOP subtracts it. Without elevation
// words the word is empty and the base is only rounded.
int CalcElevationValue(const annotation::AnnoModifyContext& context, host::ObjectId part,
                       std::wstring& word)
{
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    enum class Face { Centre, Top, Bottom } face = Face::Centre;
    word.clear();
    if (context.elevWords) {
        int choice = context.elevWordChoice;
        // Choice 0 keeps the word the part already shows. $TCB is asked only when no elevation
        // text is found; a text that starts with none of the three words leaves the choice at 0,
        // meaning no word and the centre line.
        if (choice == 0) {
            std::wstring shown;
            double widthFactor = 1.0, height = 0.0;
            if (FindAnnoText(part, 2, shown, widthFactor, height) != 0)
                shown = AttrOf(part, L"$TCB");
            shown = WithoutLeadingBlanks(shown);
            choice = tarvo::BeginsWith(shown, L"TOP")   ? 1
                     : tarvo::BeginsWith(shown, L"COP") ? 2
                     : tarvo::BeginsWith(shown, L"BOP") ? 3
                                                        : 0;
        }
        if (choice == 1) {
            word = L"TOP ";
            face = Face::Top;
        } else if (choice == 2) {
            // COP means the centre line, so the number is the same with or without the word, and
            // the setting only decides whether the word is written.
            word = notes.pipe.cop ? L"COP " : L"";
        } else if (choice == 3) {
            word = L"BOP ";
            face = Face::Bottom;
        }
    }
    double offset = 0.0;
    if (face != Face::Centre) {
        // The offset comes from $P04, then from the material table, and last from half of S120.
        // With a base of 1000 and an offset of 30.25, TOP gives 1030.25, rounded to 1030, and BOP
        // gives 969.75, rounded to 970.
        offset = std::fabs(host::WtoF(AttrOf(part, L"$P04")));
        double radius = 0.0;
        if (offset == 0.0)
            offset = PipeOuterRadius(part, radius) ? radius : host::WtoF(AttrOf(part, L"S120")) / 2.0;
    }
    const bool useSelv = (OptionOn(L"DUCT_ELHEIGHT_ANNODISP") && notes.pipe.elevation) ||
                         (OptionOn(L"EL_ROUTE") && notes.pipe.heightPrefix == L"EL");
    double base = host::WtoF(AttrOf(part, useSelv ? L"SELV" : L"S401"));
    if (face == Face::Top)
        base += offset;
    else if (face == Face::Bottom)
        base -= offset;
    return static_cast<int>(std::lround(base));
}

// Replaces value by the part's SELV when the options and the setting of its kind ask for it. In
// all other cases value keeps what the caller read, so it must be filled before the call.
void UseSelvElevation(host::ObjectId part, std::wstring& value)
{
    const bool rvm = tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
    if (!((rvm && OptionOn(L"ELHEIGHTANNOTATION")) || OptionOn(L"EL_ROUTE")))
        return;
    const std::wstring selv = AttrOf(part, L"SELV");
    if (selv.empty())
        return;
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    const bool display = OptionOn(L"DUCT_ELHEIGHT_ANNODISP");
    bool flexible = false;
    const int kind = KindOf(part, flexible);
    if (kind == 2 && ((display && notes.duct.ElevationKeyOn) || notes.duct.HeightPrefix == L"EL"))
        value = selv;
    else if (kind == 1 && !flexible &&
             ((display && notes.pipe.elevation) || notes.pipe.heightPrefix == L"EL"))
        value = selv;
}

std::wstring BuildPipeElevationText(const annotation::AnnoModifyContext& context,
                                    host::ObjectId part)
{
    std::wstring word;
    const int value = CalcElevationValue(context, part, word);
    std::wstring text = WordedElevation(word, HeightAffixOf(1), value);
    TakeBaseHeightText(context.partId, text);
    return text;
}

// Returns 0 when the text was read, 1 when none could be opened and -1 when the part is no
// readable block reference. The outputs are written only with 0, so callers preset them.
int FindAnnoText(host::ObjectId part, int mode, std::wstring& text, double& widthFactor,
                 double& height, host::Point3d* position)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    const host::ObjectId id = FindAnnoTextId(part, mode);
    auto found = host::OpenForRead<host::Text>(id);
    if (!found)
        return 1;
    text = found->TextString();
    widthFactor = found->WidthFactor();
    height = found->Height();
    if (position != nullptr) {
        // A left-aligned text is located by its position, any other by its alignment point.
        const host::Point3d at = found->HorizontalMode() == host::TextHorzMode::Left
                                     ? found->Position()
                                     : found->AlignmentPoint();
        const double turn = -reference->RotationRad();
        const host::Point3d insertion = reference->Position();
        *position = host::Point3d(at.x * std::cos(turn) - at.y * std::sin(turn) + insertion.x,
                                  at.x * std::sin(turn) + at.y * std::cos(turn) + insertion.y,
                                  0.0);
    }
    return 0;
}

bool HasSizeAnnotation(host::ObjectId part)
{
    return !FindAnnoTextId(part, 1).IsNull();
}
