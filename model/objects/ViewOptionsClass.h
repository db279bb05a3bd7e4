#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "model/objects/ZMModel.h"

// The save record of the view options: 256 bytes in the binary form, in
// this order. Colours are Windows colour values (red in the low byte).
struct ViewOptionsSaveDataType {
    static constexpr int Size = 256;

    qint32 recordSize = Size;
    qint32 BackgroundColour = 0xFFFF80;
    qint32 RoofColor = 0x0000FF;
    qint32 WallColor = 0xFF0000;
    qint32 SubFloorColor = 0x808080;
    qint32 CantileverPathColor = 0x0000FF;
    qint32 OverhangPatchColor = 0x0000FF;
    qint32 BracingColor = 0x00FFFF;
    qint32 DoorColor = 0x408000;
    qint32 WindowColor = 0xC08000;
    qint32 InsideWallColor = 0x408000;
    qint32 WallFillColor = 0xEFBDC0;
    qint32 InsideWallFillColor = 0x4FC240;
    qint32 SelectedColor = 0x0080FF;
    qint32 TieDownColor = 0x0000FF;
    qint32 StudColor = 0x000080;
    qint32 TimberColor = 0x008080;
    qint32 CSTTimberColor = 0x008080;
    qint32 LVLTimberColor = 0x008080;
    qint32 MIBTimberColor = 0x008080;
    qint32 MIBFlTimberColor = 0x008080;
    qint32 MIBCSTTimberColor = 0x008080;
    qint32 RTTimberColor = 0x008080;
    qint32 SSTTimberColor = 0x008080;
    qint32 RFSTimberColor = 0x000000;
    qint32 SteelColor = 0xFF0000;
    qint32 EASteelColor = 0xFF0000;
    qint32 UASteelColor = 0xFF0000;
    qint32 UBSteelColor = 0xFF0000;
    qint32 UCSteelColor = 0xFF0000;
    qint32 TFBSteelColor = 0xFF0000;
    qint32 CHSteelColor = 0xFF0000;
    qint32 CHSSteelColor = 0xFF0000;
    qint32 PRSteelColor = 0xFF0000;
    qint32 RHSSteelColor = 0xFF0000;
    qint32 SHSSteelColor = 0xFF0000;
    qint32 ITSteelColor = 0xFF0000;
    qint32 MSFSteelColor = 0xFF0000;
    qint32 LSBSteelColor = 0xFF0000;
    qint32 SPSteelColor = 0xFF0000;
    qint32 THSteelColor = 0x000000;
    qint32 RestraintFullColor = 0xFF0000;
    qint32 RestraintPartialColor = 0xFF0000;
    qint32 RestraintLateralColor = 0xFF0000;
    qint32 RestraintContinuousColor = 0xFF0000;
    qint32 RestraintFullRotColor = 0xFF0000;
    qint32 RestraintPartialRotColor = 0xFF0000;
    bool FillWallsColor = false;
    bool ShowCoordinateSystem = true;
    bool ShowGlobalCSystem = true;
    bool ShowPointNumbers = true;
    bool ShowPoints = true;
    bool ShowWallNumbers = false;
    bool ShowBracingLabels = true;
    bool ShowOpeningLabels = false;
    bool DrawSolid = true;
    bool Draw2D = true;
    bool ShowBracingNumbers = true;
    bool ShowOpeningNumbers = true;
    bool ShowStudNumbers = true;
    bool ShowFastenerLabels = true;
    bool ShowMemberNumbers = true;
    bool ShowReactionNumbers = true;
    bool ShowRestraintNumbers = true;
    bool ShowSupportNumbers = true;
    bool ShowReactions = true;
    bool ShowRestraints = true;
    bool ShowSupports = true;
    double SpanDepth = 20.0;
    double LoadDepth = 40.0;
    double ArrowDepth = 20.0;
    double ArrowWidth = 20.0;
    double PPIRatio = 1.0;   // of the drawing being made: neither XML nor ini
    bool Printing = false;   // likewise

    friend bool operator==(const ViewOptionsSaveDataType&, const ViewOptionsSaveDataType&) = default;
};

// The display options of the model views: labels, numbers and symbols
// shown, solid or 2-D members, the colours of every kind of member and
// restraint, and the sizes of span lines, loads and arrows. Stored as any
// model object: XML attributes (".3CVO"), a 256-byte binary record, and
// read from the older ini form (".CVO").
class ViewOptionsClass : public ZMModelClass {
public:
    static const ZMClassInfo ClassInfo;

    // The creation defaults of the record.
    explicit ViewOptionsClass(ZMObjectClass* parent = nullptr) : ZMModelClass(parent) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    const ViewOptionsSaveDataType& options() const { return saveData; }
    ViewOptionsSaveDataType& options() { return saveData; }

    // The value, or the least the option takes: 10 for the span depth, 20
    // for the load depth, 10 for the arrow depth and width.
    void SetspanDepth(double Value);
    void SetloadDepth(double Value);
    void SetArrowDepth(double Value);
    void SetArrowWidth(double Value);
    // One scale back to its creation default; every scale of the set, in
    // the order of ScaleType.
    void ResetScale(ScaleType sct);
    void ResetAllScales(ScaleSetType ListedScales);

    // The XML form under the name with the extension ".3CVO".
    bool SaveToFile(const QString& fileName, ZMProgressClass* progress, QString* error = nullptr) override;
    // The ini form: the file with the extension ".CVO", read as Load(file, "VO").
    void LoadFromFile(const QString& FName);

    void SaveIt(ZMStreamWriter& out) override;
    // Throws EDBBlobSize "ViewOptionsClass" for a record of another size.
    void RestoreIt(ZMStreamReader& in) override;
    void SaveXMLAttributes(ZMXmlAttributes& attributes) override;
    // Throws EConvertError for a colour, switch or size that is no number.
    void RestoreAttribute(const QString& name, const QString& value) override;
    void Load(TKXIniFile& S, const QString& subStr) override;

private:
    ViewOptionsSaveDataType saveData;
};

namespace ViewOptions {

// Registers the view options with the object model's class registry after
// the classes of the named loads (as class 7), so that readers meeting the
// class name can build it. The takeoff and design programs call it when
// they start; only the first call registers.
void registerViewOptionsClass();

} // namespace ViewOptions
