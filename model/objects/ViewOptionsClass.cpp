/*
 * Holds the view options in one record and moves it to and from three stored forms: a fixed
 * 256-byte binary record, XML attributes, and an ini form that is only read here. Tables of
 * pointers to members list the record's fields, and the save and restore methods walk them, so a
 * table row settles where a field sits in the binary form or which name it has in the text forms.
 * SaveIt and RestoreIt must take the same steps in the same order, while XML and ini values are
 * found by name. The setters' least values apply to the ini sizes, not to binary or XML ones.
 */
#include "model/objects/ViewOptionsClass.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/jobs/JobFileNames.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlText.h"
#include "model/objects/ZMXmlWriter.h"

#include <algorithm>
#include <iterator>

namespace {

using Record = ViewOptionsSaveDataType;
using Colour = qint32 Record::*;
using Switch = bool Record::*;
using Size = double Record::*;

// The colours in the order of the binary record.
const Colour RecordColours[] = {
    &Record::BackgroundColour, &Record::RoofColor, &Record::WallColor, &Record::SubFloorColor,
    &Record::CantileverPathColor, &Record::OverhangPatchColor, &Record::BracingColor, &Record::DoorColor,
    &Record::WindowColor, &Record::InsideWallColor, &Record::WallFillColor, &Record::InsideWallFillColor,
    &Record::SelectedColor, &Record::TieDownColor, &Record::StudColor, &Record::TimberColor,
    &Record::CSTTimberColor, &Record::LVLTimberColor, &Record::MIBTimberColor, &Record::MIBFlTimberColor,
    &Record::MIBCSTTimberColor, &Record::RTTimberColor, &Record::SSTTimberColor, &Record::RFSTimberColor,
    &Record::SteelColor, &Record::EASteelColor, &Record::UASteelColor, &Record::UBSteelColor,
    &Record::UCSteelColor, &Record::TFBSteelColor, &Record::CHSteelColor, &Record::CHSSteelColor,
    &Record::PRSteelColor, &Record::RHSSteelColor, &Record::SHSSteelColor, &Record::ITSteelColor,
    &Record::MSFSteelColor, &Record::LSBSteelColor, &Record::SPSteelColor, &Record::THSteelColor,
    &Record::RestraintFullColor, &Record::RestraintPartialColor, &Record::RestraintLateralColor,
    &Record::RestraintContinuousColor, &Record::RestraintFullRotColor, &Record::RestraintPartialRotColor};

// Pairs a stored name with the record field it fills, so one loop can handle a whole table. A
// colour without a row in a form's table is neither written to nor read from that form.
struct NamedColour {
    const char* name;
    Colour field;
};

// The XML attributes of the colours, in the order they are written.
const NamedColour XmlColours[] = {
    {"backgroundColour", &Record::BackgroundColour}, {"roofColor", &Record::RoofColor},
    {"wallColor", &Record::WallColor}, {"subFloorColor", &Record::SubFloorColor},
    {"cantileverPathColor", &Record::CantileverPathColor}, {"overhangPatchColor", &Record::OverhangPatchColor},
    {"bracingColor", &Record::BracingColor}, {"doorColor", &Record::DoorColor},
    {"windowColor", &Record::WindowColor}, {"insideWallColor", &Record::InsideWallColor},
    {"wallFillColor", &Record::WallFillColor}, {"insideWallFillColor", &Record::InsideWallFillColor},
    {"selectedColor", &Record::SelectedColor}, {"tieDownColor", &Record::TieDownColor},
    {"studColor", &Record::StudColor}, {"steelColor", &Record::SteelColor},
    {"TimberColor", &Record::TimberColor}, {"CSTTimberColor", &Record::CSTTimberColor},
    {"LVLTimberColor", &Record::LVLTimberColor}, {"MIBTimberColor", &Record::MIBTimberColor},
    {"MIBFlTimberColor", &Record::MIBFlTimberColor}, {"MIBCSTTimberColor", &Record::MIBCSTTimberColor},
    {"RTTimberColor", &Record::RTTimberColor}, {"SSTTimberColor", &Record::SSTTimberColor},
    {"RFSTimberColor", &Record::RFSTimberColor}, {"EASteelColor", &Record::EASteelColor},
    {"UASteelColor", &Record::UASteelColor}, {"UBSteelColor", &Record::UBSteelColor},
    {"UCSteelColor", &Record::UCSteelColor}, {"TFBSteelColor", &Record::TFBSteelColor},
    {"CHSteelColor", &Record::CHSteelColor}, {"CHSSteelColor", &Record::CHSSteelColor},
    {"PRSteelColor", &Record::PRSteelColor}, {"RHSSteelColor", &Record::RHSSteelColor},
    {"SHSSteelColor", &Record::SHSSteelColor}, {"ITSteelColor", &Record::ITSteelColor},
    {"MSFSteelColor", &Record::MSFSteelColor}, {"LSBSteelColor", &Record::LSBSteelColor},
    {"THSteelColor", &Record::THSteelColor}, {"SPSteelColor", &Record::SPSteelColor},
    {"restraintFullColor", &Record::RestraintFullColor}, {"restraintPartialColor", &Record::RestraintPartialColor},
    {"restraintLateralColor", &Record::RestraintLateralColor},
    {"restraintContinuousColor", &Record::RestraintContinuousColor},
    {"restraintFullRotColor", &Record::RestraintFullRotColor},
    {"restraintPartialRotColor", &Record::RestraintPartialRotColor}};

// The ini keys of the colours: no timber colours, no "THSteelColor" and
// no "SPSteelColor".
const NamedColour IniColours[] = {
    {"BackgroundColour", &Record::BackgroundColour}, {"RoofColor", &Record::RoofColor},
    {"WallColor", &Record::WallColor}, {"SubFloorColor", &Record::SubFloorColor},
    {"CantileverPathColor", &Record::CantileverPathColor}, {"OverhangPatchColor", &Record::OverhangPatchColor},
    {"BracingColor", &Record::BracingColor}, {"DoorColor", &Record::DoorColor},
    {"WindowColor", &Record::WindowColor}, {"InsideWallColor", &Record::InsideWallColor},
    {"WallFillColor", &Record::WallFillColor}, {"InsideWallFillColor", &Record::InsideWallFillColor},
    {"SelectedColor", &Record::SelectedColor}, {"TieDownColor", &Record::TieDownColor},
    {"StudColor", &Record::StudColor}, {"SteelColor", &Record::SteelColor},
    {"EASteelColor", &Record::EASteelColor}, {"UASteelColor", &Record::UASteelColor},
    {"UBSteelColor", &Record::UBSteelColor}, {"UCSteelColor", &Record::UCSteelColor},
    {"TFBSteelColor", &Record::TFBSteelColor}, {"CHSteelColor", &Record::CHSteelColor},
    {"CHSSteelColor", &Record::CHSSteelColor}, {"PRSteelColor", &Record::PRSteelColor},
    {"RHSSteelColor", &Record::RHSSteelColor}, {"SHSSteelColor", &Record::SHSSteelColor},
    {"ITSteelColor", &Record::ITSteelColor}, {"MSFSteelColor", &Record::MSFSteelColor},
    {"LSBSteelColor", &Record::LSBSteelColor}, {"RestraintFullColor", &Record::RestraintFullColor},
    {"RestraintPartialColor", &Record::RestraintPartialColor},
    {"RestraintLateralColor", &Record::RestraintLateralColor},
    {"RestraintContinuousColor", &Record::RestraintContinuousColor},
    {"RestraintFullRotColor", &Record::RestraintFullRotColor},
    {"RestraintPartialRotColor", &Record::RestraintPartialRotColor}};

// The switches in the order of the record, the XML and the ini form, with
// the default of the ini form (which leaves out 2-D drawing).
struct NamedSwitch {
    // Compared with regard to letter case when an attribute is read, so changing the spelling cuts
    // the link to files already saved.
    const char* xmlName;
    const char* iniName;
    Switch field;
    // Handed to ReadBool for a key the ini file lacks. It equals the record's own default except
    // for Draw2D, which is true in a new record but false after loading an ini file without that
    // key.
    bool iniDefault;
};

// The row order is part of the binary format, because the switches are stored without names. With
// 188 bytes of size field and colours before them, draw2D at index 9 is byte 197; moving a row
// would make existing records load into the wrong switches.
const NamedSwitch Switches[] = {
    {"fillWallsColor", "FillWallsColor", &Record::FillWallsColor, false},
    {"showCoordinateSystem", "ShowCoordinateSystem", &Record::ShowCoordinateSystem, true},
    {"showGlobalCSystem", "ShowGlobalCSystem", &Record::ShowGlobalCSystem, true},
    {"showPointNumbers", "ShowPointNumbers", &Record::ShowPointNumbers, true},
    {"showPoints", "ShowPoints", &Record::ShowPoints, true},
    {"showWallNumbers", "ShowWallNumbers", &Record::ShowWallNumbers, false},
    {"showBracingLabels", "ShowBracingLabels", &Record::ShowBracingLabels, true},
    {"showOpeningLabels", "ShowOpeningLabels", &Record::ShowOpeningLabels, false},
    {"drawSolid", "DrawSolid", &Record::DrawSolid, true},
    {"draw2D", "Draw2D", &Record::Draw2D, false},
    {"showBracingNumbers", "ShowBracingNumbers", &Record::ShowBracingNumbers, true},
    {"showOpeningNumbers", "ShowOpeningNumbers", &Record::ShowOpeningNumbers, true},
    {"showStudNumbers", "ShowStudNumbers", &Record::ShowStudNumbers, true},
    {"showFastenerLabels", "ShowFastenerLabels", &Record::ShowFastenerLabels, true},
    {"showMemberNumbers", "ShowMemberNumbers", &Record::ShowMemberNumbers, true},
    {"showReactionNumbers", "ShowReactionNumbers", &Record::ShowReactionNumbers, true},
    {"showRestraintNumbers", "ShowRestraintNumbers", &Record::ShowRestraintNumbers, true},
    {"showSupportNumbers", "ShowSupportNumbers", &Record::ShowSupportNumbers, true},
    {"showReactions", "ShowReactions", &Record::ShowReactions, true},
    {"showRestraints", "ShowRestraints", &Record::ShowRestraints, true},
    {"showSupports", "ShowSupports", &Record::ShowSupports, true}};

// As NamedColour, for the sizes that are stored as real numbers.
struct NamedSize {
    const char* name;
    Size field;
};

// PPIRatio has no row because it goes into the binary record only. The ini form does not use this
// table either: Load reads its two sizes by hand.
const NamedSize XmlSizes[] = {{"spanDepth", &Record::SpanDepth},
                              {"loadDepth", &Record::LoadDepth},
                              {"ArrowDepth", &Record::ArrowDepth},
                              {"ArrowWidth", &Record::ArrowWidth}};

// These counts make up the fixed size: 4 bytes for the size field, 46 * 4 = 184 for colours, 21
// for switches, 3 of padding, 5 * 8 = 40 for doubles, 1 for Printing and 3 of padding give 256.
// The XML and ini tables are not counted here, so a new colour has to be entered there separately.
static_assert(std::size(RecordColours) == 46 && std::size(Switches) == 21,
              "the record holds 46 colours and 21 switches");

// The least values are enforced in the setters alone; the creation defaults of 20, 40, 20 and 20
// lie above them.
constexpr double MinSpanDepth = 10.0;
constexpr double MinLoadDepth = 20.0;
constexpr double MinArrowSize = 10.0;

} // namespace

// The name is also the text of the error RestoreIt throws. Only the address of the base class's
// info is taken, so it does not matter which of the two static objects is initialised first. The
// function builds a new object under the given parent, for code that knows just the class name.
const ZMClassInfo ViewOptionsClass::ClassInfo{
    "ViewOptionsClass", &ZMModelClass::ClassInfo,
    [](ZMObjectClass* parent) -> ZMObjectClass* { return new ViewOptionsClass(parent); }};

// Raises a value that is too small instead of refusing it: 5 is stored as 10, 35 stays 35.
void ViewOptionsClass::SetspanDepth(double Value)
{
    saveData.SpanDepth = std::max(Value, MinSpanDepth);
}

void ViewOptionsClass::SetloadDepth(double Value)
{
    saveData.LoadDepth = std::max(Value, MinLoadDepth);
}

void ViewOptionsClass::SetArrowDepth(double Value)
{
    saveData.ArrowDepth = std::max(Value, MinArrowSize);
}

void ViewOptionsClass::SetArrowWidth(double Value)
{
    saveData.ArrowWidth = std::max(Value, MinArrowSize);
}

void ViewOptionsClass::ResetScale(ScaleType sct)
{
    // A fresh record supplies the values, so the initialisers in the struct remain the one place
    // where creation defaults are set.
    const Record defaults;
    switch (sct) {
    case sct_SpanDepth:
        saveData.SpanDepth = defaults.SpanDepth;
        break;
    case sct_LoadDepth:
        saveData.LoadDepth = defaults.LoadDepth;
        break;
    case sct_ArrowDepth:
        saveData.ArrowDepth = defaults.ArrowDepth;
        break;
    case sct_ArrowWidth:
        saveData.ArrowWidth = defaults.ArrowWidth;
        break;
    }
}

void ViewOptionsClass::ResetAllScales(ScaleSetType ListedScales)
{
    // Each scale has its own bit in the set, found with scaleBit. A set holding the span depth and
    // arrow width bits puts those two back to 20 and leaves the load depth and arrow depth alone;
    // an empty set changes nothing.
    for (ScaleType t : {sct_SpanDepth, sct_LoadDepth, sct_ArrowDepth, sct_ArrowWidth}) {
        if (ListedScales & scaleBit(t))
            ResetScale(t);
    }
}

// Changes only the extension and leaves the writing to the base class. LoadFromFile looks for
// ".CVO" instead, so it does not read back what is saved here.
bool ViewOptionsClass::SaveToFile(const QString& fileName, ZMProgressClass* progress, QString* error)
{
    return ZMModelClass::SaveToFile(JobFileNames::LumoraChangeFileExt(fileName, QStringLiteral(".3CVO")), progress,
                                    error);
}

void ViewOptionsClass::LoadFromFile(const QString& FName)
{
    // The extension is changed before the path is converted, so fromStored receives the name of
    // the ini file itself.
    TKXIniFile file(SuitePaths::fromStored(JobFileNames::LumoraChangeFileExt(FName, QStringLiteral(".CVO"))));
    Load(file, QStringLiteral("VO"));
}

void ViewOptionsClass::SaveIt(ZMStreamWriter& out)
{
    ZMModelClass::SaveIt(out);
    // Set again before writing, since options() gives callers write access to the field and
    // RestoreIt rejects any other number.
    saveData.recordSize = Record::Size;
    out.writeInt32(saveData.recordSize);
    // Written field by field, not as a block of memory: the file has its doubles at byte 212,
    // while a compiler that aligns doubles to 8 bytes would place them at 216.
    for (Colour c : RecordColours)
        out.writeInt32(saveData.*c);
    for (const NamedSwitch& s : Switches)
        out.writeBool(saveData.*s.field);
    // The 21 switches end at byte 209; three filler bytes bring the doubles to 212.
    out.writePadding(3);
    for (Size s : {&Record::SpanDepth, &Record::LoadDepth, &Record::ArrowDepth, &Record::ArrowWidth,
                   &Record::PPIRatio})
        out.writeDouble(saveData.*s);
    // Byte 252, followed by three filler bytes that complete the 256.
    out.writeBool(saveData.Printing);
    out.writePadding(3);
}

void ViewOptionsClass::RestoreIt(ZMStreamReader& in)
{
    ZMModelClass::RestoreIt(in);
    // Read into a local record, so that an exception part way through leaves saveData as it was.
    // The base class's part has already been restored by then.
    Record r;
    r.recordSize = in.readInt32();
    // Checked before anything else of the record is read, because the fields carry no names and a
    // record of another size could not be matched to them.
    if (r.recordSize != Record::Size)
        throw EDBBlobSize(QString::fromLatin1(ClassInfo.className));
    for (Colour c : RecordColours)
        r.*c = in.readInt32();
    for (const NamedSwitch& s : Switches)
        r.*s.field = in.readBool();
    // Must match the filler written by SaveIt, or the doubles and everything after them would be
    // read from the wrong bytes.
    in.skip(3);
    for (Size s : {&Record::SpanDepth, &Record::LoadDepth, &Record::ArrowDepth, &Record::ArrowWidth,
                   &Record::PPIRatio})
        r.*s = in.readDouble();
    r.Printing = in.readBool();
    in.skip(3);
    // Takes over the complete record at once, with the sizes as stored, even below the setters'
    // least values.
    saveData = r;
}

void ViewOptionsClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    ZMModelClass::SaveXMLAttributes(attributes);
    for (const NamedSwitch& s : Switches)
        attributes.add(QString::fromLatin1(s.xmlName), ZMXmlText::boolToText(saveData.*s.field));
    // Colours are written as decimal numbers: the default background 0xFFFF80 becomes "16777088".
    for (const NamedColour& c : XmlColours)
        attributes.add(QString::fromLatin1(c.name), QString::number(saveData.*c.field));
    // "." whatever the locale, so that a file reads the same on every machine
    for (const NamedSize& s : XmlSizes)
        attributes.add(QString::fromLatin1(s.name), ZMXmlText::realToText(saveData.*s.field));
}

// Called with one attribute at a time, in whatever order they come; a field whose attribute is
// absent keeps its present value. The names in the three tables do not overlap, so the order of
// the searches does not affect the result.
void ViewOptionsClass::RestoreAttribute(const QString& name, const QString& value)
{
    const auto is = [&name](const char* n) { return name == QLatin1String(n); };
    for (const NamedSwitch& s : Switches) {
        if (is(s.xmlName)) {
            // The text is converted before the assignment, so a conversion that throws leaves the
            // field unchanged.
            saveData.*s.field = ZMXmlText::textToBool(value);
            return;
        }
    }
    for (const NamedColour& c : XmlColours) {
        if (is(c.name)) {
            saveData.*c.field = ZMXmlText::textToInt(value);
            return;
        }
    }
    // stored as read, without the setters' least values; "." or ","
    for (const NamedSize& s : XmlSizes) {
        // A spanDepth of "5" therefore stays 5 here, while the same number in an ini file becomes
        // 10.
        if (is(s.name)) {
            saveData.*s.field = ZMXmlText::textToReal(value);
            return;
        }
    }
    // Names found in no table may belong to the base class, which gets them last.
    ZMModelClass::RestoreAttribute(name, value);
}

// Fields without an ini key, such as the timber colours and the arrow sizes, are not reset and
// keep what the object held before.
void ViewOptionsClass::Load(TKXIniFile& S, const QString& subStr)
{
    ZMModelClass::Load(S, subStr);
    // For the "VO" passed by LoadFromFile the section is "VO1ViewOptionsClass".
    const QString section = subStr + QStringLiteral("1ViewOptionsClass");
    const Record defaults;
    for (const NamedSwitch& s : Switches)
        saveData.*s.field = S.ReadBool(section, QString::fromLatin1(s.iniName), s.iniDefault);
    // A missing colour key gives the creation default, not the object's present colour.
    for (const NamedColour& c : IniColours)
        saveData.*c.field = S.ReadInteger(section, QString::fromLatin1(c.name), defaults.*c.field);
    // Read as whole numbers, and passed through the setters so that a small stored value is
    // raised: a LoadDepth of 15 becomes 20. The fallbacks 20 and 40 repeat the record's defaults
    // and should be changed together with them.
    SetspanDepth(S.ReadInteger(section, QStringLiteral("SpanDepth"), 20));
    SetloadDepth(S.ReadInteger(section, QStringLiteral("LoadDepth"), 40));
}

namespace ViewOptions {

void registerViewOptionsClass()
{
    // A local static is initialised once, even when several threads call at the same time, so
    // later calls skip the body. If the body throws, the next call runs it again.
    static const bool registered = [] {
        // Has to come first, so that this class is registered after those of the object model and
        // keeps its place in the order.
        VeroziZadiModel::registerObjectModelClasses();
        ZMObjectClass::RegisterClass(ViewOptionsClass::ClassInfo);
        return true;
    }();
    (void)registered;
}

} // namespace ViewOptions
