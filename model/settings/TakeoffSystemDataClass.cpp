#include "model/settings/TakeoffSystemDataClass.h"

#include "core/files/SuitePaths.h"

#include <QFileInfo>

namespace TakeoffSystemDataClass {
namespace {

template <typename Io, typename Rec>
void mapStoredJoist(const Io& io, int at, Rec& r)
{
    io.integer(at + 0, r.DefaultBearingDistance_);
    io.boolean(at + 4, r.DefaultApplyEndBlocking_);
    io.integer(at + 8, r.DefaultBlockingMaterial);
    io.integer(at + 12, r.NewDefaultBlockingMaterialSelection);
    io.integer(at + 20, r.DefaultSpacing_);
    io.boolean(at + 24, r.DefaultJoistOverSupport_);
    io.integer(at + 28, r.DefaultJoistOverSupportNumberOf_);
    io.byte(at + 32, r.DefaultAlignJoistFromOutSide_);
    io.boolean(at + 33, r.DefaultApplyInternalBlocking_);
    io.boolean(at + 34, r.DefaultBlockingAt1800_);
    io.boolean(at + 35, r.DefaultFirstJoistAtJoistSpacing_);
    io.integer(at + 36, r.DefaultFirstJoistOffSetDistance_);
    io.integer(at + 40, r.DefaultFirstJoistAlignment_);
}

// The sub-floor defaults: four flags, the pier spacings at 4 and 8, the two
// models at 12 and 113, the maximum-length flag at 214 and length at 216.
template <typename Io, typename Rec>
void mapSubFloor(const Io& io, int at, Rec& r)
{
    io.boolean(at + 0, r.DefaultExternalIGWallSystem);
    io.boolean(at + 1, r.DefaultExternalPlaceBearerAlongBoundary);
    io.boolean(at + 2, r.DefaultExternalUseIGPier);
    io.boolean(at + 3, r.DefaultInternalUseIGPier);
    io.integer(at + 4, r.DefaultExternalPierSpacing);
    io.integer(at + 8, r.DefaultInternalPierSpacing);
    io.string(at + 12, r.DefaultExternalModel);
    io.string(at + 113, r.DefaultInternalModel);
    io.boolean(at + 214, r.DefaultUseMaximumSupplyLength_);
    io.integer(at + 216, r.DefaultMaximumSupplyLength_);
}

template <typename Io, typename Rec>
void mapData(const Io& io, Rec& d)
{
    io.string(0, d.DefaultPostCode);
    io.string(5, d.DefaultBeamCode);
    io.string(10, d.DefaultJoistCode);
    io.string(15, d.DefaultLintelCode);
    io.integer(20, d.ExtWallColor);
    io.integer(24, d.IntWallColor);
    io.integer(28, d.JoistColor);
    io.integer(32, d.BeamColor);
    io.integer(36, d.LintelColor);
    io.integer(40, d.PostColor);
    io.integer(44, d.DWServiceColor);
    io.integer(48, d.ConstructColor);
    io.integer(52, d.ExtWallThick);
    io.integer(56, d.IntWallThick);
    io.integer(60, d.JoistThick);
    io.integer(64, d.BeamThick);
    io.integer(68, d.LintelThick);
    io.integer(72, d.PostThick);
    io.integer(76, d.DWServiceThick);
    io.integer(80, d.ConstructThick);
    for (int i = 1; i <= 8; ++i)
        io.integer(84 + 4 * (i - 1), d.ToolbarPos[i]);
    io.boolean(116, d.JoistSizesOnScreen);
    io.boolean(117, d.ExternalBuildingDimensions);
    io.boolean(118, d.InternalSupports);
    io.boolean(119, d.MemberMarks);
    io.boolean(120, d.OutLineFloorBelow);
    io.boolean(121, d.PointLoadsfromUpperFloor);
    io.boolean(122, d.InternalBuildingDimensions);
    mapStoredJoist(io, 124, d.DefaultJoistData);
    io.string(168, d.DefaultRoofBeamCode);
    io.string(173, d.DefaultRafterCode);
    io.integer(180, d.BeamOthersColor);
    io.integer(184, d.BeamOthersThick);
    io.boolean(188, d.OutLineFloorAbove);
    mapSubFloor(io, 192, d.DefaultSubFloorData);
    io.integer(412, d.ScreenColor);
    io.integer(416, d.JoistDlgWidth);
    io.integer(420, d.JoistDlgHeight);
    mapStoredJoist(io, 424, d.DefaultRafterData);
    io.boolean(468, d.JoistDefaultBlockingEvery2ndJoist);
    io.boolean(469, d.RafterDefaultBlockingEvery2ndJoist);
    io.integer(472, d.JoistDlgTop);
    io.integer(476, d.JoistDlgLeft);
    io.integer(480, d.SheetingDlgTop);
    io.integer(484, d.SheetingDlgLeft);
    io.integer(488, d.SheetingDlgWidth);
    io.integer(492, d.SheetingDlgHeight);
    io.string(496, d.DefaultSheetingCode);
    io.integer(504, d.SheetingColor);
    io.integer(508, d.SheetingThick);
    io.string(512, d.DefaultJoistSpecificBlockingMaterial_);
    io.string(613, d.DefaultRafterSpecificBlockingMaterial_);
    io.string(714, d.CompanyLogo1);
    io.string(970, d.CompanyLogo2);
    io.integer(1228, d.CompanyLogoRect.Left);
    io.integer(1232, d.CompanyLogoRect.Top);
    io.integer(1236, d.CompanyLogoRect.Right);
    io.integer(1240, d.CompanyLogoRect.Bottom);
    io.string(1244, d.DefaultBeamByOthersCode);
    io.boolean(1249, d.ShowConstructionLines);
    io.integer(1252, d.PWServiceColor);
    io.integer(1256, d.PWServiceThick);
    io.integer(1260, d.SolidEndJoistColor);
    io.boolean(1264, d.ShowWallNumbersOnScreen);
    io.boolean(1265, d.ShowPostMark);
    io.real(1268, d.ArrowRatio);
}

constexpr int JoistRecordOffset = 124;
constexpr int RafterRecordOffset = 424;

} // namespace

void readData(const RecordImage& image, TData& data)
{
    mapData(RecordReader{image}, data);
}

void writeData(const TData& data, RecordImage& image)
{
    mapData(RecordWriter{image}, data);
}

} // namespace TakeoffSystemDataClass

using namespace TakeoffSystemDataClass;

void TTakeoffSystemdata::Load(const QString& Path, bool UseInVantreesOffice)
{
    Q_UNUSED(UseInVantreesOffice);
    m_joistHangerName.clear();
    m_rafterHangerName.clear();

    RecordImage image(TData::RecordSize);
    TData fresh;
    if (image.loadFile(SuitePaths::resolve(Path, FileName))) {
        readData(image, fresh);
        Data = fresh;
        m_image = image;
        correctLoaded();
    } else {
        Data = fresh;
        m_image = image;
        setFirstStartDefaults();
    }
}

void TTakeoffSystemdata::correctLoaded()
{
    TData& d = Data;
    if (!(d.ArrowRatio > 0.0))
        d.ArrowRatio = 1.0;
    if (d.DefaultJoistData.DefaultSpacing_ <= 0)
        d.DefaultJoistData.DefaultSpacing_ = 450;
    if (d.DefaultRafterData.DefaultSpacing_ <= 0)
        d.DefaultRafterData.DefaultSpacing_ = 900;
    if (d.DefaultRoofBeamCode.isEmpty())
        d.DefaultRoofBeamCode = "RB";
    if (d.DefaultRafterCode.isEmpty())
        d.DefaultRafterCode = "RAFT";
    if (d.DefaultSheetingCode.isEmpty())
        d.DefaultSheetingCode = "FS";
    d.JoistDlgWidth = std::max(d.JoistDlgWidth, 580);
    d.JoistDlgHeight = std::max(d.JoistDlgHeight, 540);
    d.SheetingDlgWidth = std::max(d.SheetingDlgWidth, 540);
    d.SheetingDlgHeight = std::max(d.SheetingDlgHeight, 330);
    if (d.SheetingThick <= 0)
        d.SheetingThick = 1;
    if (d.SolidEndJoistColor == d.ExtWallColor || d.SolidEndJoistColor == d.IntWallColor)
        d.SolidEndJoistColor = d.JoistColor;
}

void TTakeoffSystemdata::setFirstStartDefaults()
{
    TData& d = Data;
    d.DefaultPostCode = "P";
    d.DefaultBeamCode = "FB";
    d.DefaultBeamByOthersCode = "B";
    d.DefaultJoistCode = "FJ";
    d.DefaultLintelCode = "L";
    d.DefaultRoofBeamCode = "RB";
    d.DefaultRafterCode = "RAFT";
    d.DefaultSheetingCode = "FS";
    d.ExtWallThick = 2;
    d.IntWallThick = 2;
    d.JoistThick = 1;
    d.BeamThick = 2;
    d.BeamOthersThick = 2;
    d.LintelThick = 2;
    d.PostThick = 2;
    d.DWServiceThick = 2;
    d.PWServiceThick = 2;
    d.ConstructThick = 1;
    d.SheetingThick = -1;   // corrected to 1 when the saved file is loaded
    d.JoistSizesOnScreen = true;
    d.ExternalBuildingDimensions = true;
    d.InternalBuildingDimensions = true;
    d.InternalSupports = true;
    d.MemberMarks = true;
    d.ShowConstructionLines = true;
    d.OutLineFloorBelow = false;
    d.OutLineFloorAbove = false;
    d.PointLoadsfromUpperFloor = false;

    TStoredDefaultJoistData joist;
    joist.DefaultBearingDistance_ = 2;
    joist.DefaultApplyEndBlocking_ = true;
    joist.DefaultBlockingMaterial = 0;
    joist.NewDefaultBlockingMaterialSelection = 0;
    joist.DefaultSpacing_ = 450;
    joist.DefaultJoistOverSupport_ = true;
    joist.DefaultJoistOverSupportNumberOf_ = 2;
    joist.DefaultAlignJoistFromOutSide_ = 0;
    joist.DefaultApplyInternalBlocking_ = true;
    joist.DefaultBlockingAt1800_ = false;
    d.DefaultJoistData = joist;

    TStoredDefaultJoistData rafter = joist;
    rafter.DefaultSpacing_ = 900;
    rafter.DefaultJoistOverSupport_ = false;
    rafter.DefaultApplyInternalBlocking_ = false;
    d.DefaultRafterData = rafter;

    d.DefaultJoistSpecificBlockingMaterial_.clear();
    d.DefaultRafterSpecificBlockingMaterial_.clear();
    d.JoistDefaultBlockingEvery2ndJoist = false;
    d.RafterDefaultBlockingEvery2ndJoist = false;
    // every element colour starts black: a black screen would show none of
    // them, so the plan starts on white
    d.ScreenColor = 0xFFFFFF;
    d.JoistDlgWidth = 580;
    d.JoistDlgHeight = 540;
    d.SheetingDlgWidth = 540;
    d.SheetingDlgHeight = 330;
    d.CompanyLogo1.clear();
    d.CompanyLogo2.clear();
    d.CompanyLogoRect = TRect();
}

bool TTakeoffSystemdata::Save(const QString& Path)
{
    RecordImage image = m_image;
    writeData(Data, image);
    for (int at : {JoistRecordOffset, RafterRecordOffset})
        image.writeInt(at + TStoredDefaultJoistData::JoisthangerNameOffset, 0);
    if (!image.saveFile(SuitePaths::resolve(Path, FileName), &m_lastError))
        return false;
    m_image = image;
    return true;
}

namespace {

void fillDefault(const TStoredDefaultJoistData& s, const QString& hangerName, const string100& material,
                 bool every2nd, TDefaultJoistData& out)
{
    out.DefaultBearingDistance = s.DefaultBearingDistance_;
    out.DefaultApplyEndBlocking = s.DefaultApplyEndBlocking_;
    out.NewDefaultBlockingMaterialSelection = s.NewDefaultBlockingMaterialSelection;
    out.DefaultJoisthangerName = hangerName;
    out.DefaultSpacing = s.DefaultSpacing_;
    out.DefaultJoistOverSupport = s.DefaultJoistOverSupport_;
    out.DefaultJoistOverSupportNumberOf = s.DefaultJoistOverSupportNumberOf_;
    out.DefaultAlignJoistFromOutSide = s.DefaultAlignJoistFromOutSide_;
    out.DefaultApplyInternalBlocking = s.DefaultApplyInternalBlocking_;
    out.DefaultBlockingAt1800 = s.DefaultBlockingAt1800_;
    out.DefaultFirstJoistAtJoistSpacing = s.DefaultFirstJoistAtJoistSpacing_;
    out.DefaultFirstJoistOffSetDistance = s.DefaultFirstJoistOffSetDistance_;
    out.DefaultFirstJoistAlignment = s.DefaultFirstJoistAlignment_;
    out.DefaultSpecificBlockingMaterial = material.toQString();
    out.DefaultBlockingEvery2ndJoist = every2nd;
}

void storeDefault(const TDefaultJoistData& in, TStoredDefaultJoistData& s, QString& hangerName,
                  string100& material, bool& every2nd)
{
    s.DefaultBearingDistance_ = in.DefaultBearingDistance;
    s.DefaultApplyEndBlocking_ = in.DefaultApplyEndBlocking;
    s.NewDefaultBlockingMaterialSelection = in.NewDefaultBlockingMaterialSelection;
    hangerName = in.DefaultJoisthangerName;
    s.DefaultSpacing_ = in.DefaultSpacing;
    s.DefaultJoistOverSupport_ = in.DefaultJoistOverSupport;
    s.DefaultJoistOverSupportNumberOf_ = in.DefaultJoistOverSupportNumberOf;
    s.DefaultAlignJoistFromOutSide_ = in.DefaultAlignJoistFromOutSide;
    s.DefaultApplyInternalBlocking_ = in.DefaultApplyInternalBlocking;
    s.DefaultBlockingAt1800_ = in.DefaultBlockingAt1800;
    s.DefaultFirstJoistAtJoistSpacing_ = in.DefaultFirstJoistAtJoistSpacing;
    s.DefaultFirstJoistOffSetDistance_ = in.DefaultFirstJoistOffSetDistance;
    s.DefaultFirstJoistAlignment_ = in.DefaultFirstJoistAlignment;
    material = in.DefaultSpecificBlockingMaterial;
    every2nd = in.DefaultBlockingEvery2ndJoist;
}

} // namespace

TDefaultJoistData& TTakeoffSystemdata::GetDefaultJoistData_()
{
    fillDefault(Data.DefaultJoistData, m_joistHangerName, Data.DefaultJoistSpecificBlockingMaterial_,
                Data.JoistDefaultBlockingEvery2ndJoist, DefaultDataRecord);
    return DefaultDataRecord;
}

TDefaultJoistData& TTakeoffSystemdata::GetDefaultRafterData_()
{
    fillDefault(Data.DefaultRafterData, m_rafterHangerName, Data.DefaultRafterSpecificBlockingMaterial_,
                Data.RafterDefaultBlockingEvery2ndJoist, DefaultDataRecord);
    return DefaultDataRecord;
}

void TTakeoffSystemdata::PutDefaultJoistData(const TDefaultJoistData& S)
{
    storeDefault(S, Data.DefaultJoistData, m_joistHangerName, Data.DefaultJoistSpecificBlockingMaterial_,
                 Data.JoistDefaultBlockingEvery2ndJoist);
}

void TTakeoffSystemdata::PutDefaultRafterData(const TDefaultJoistData& S)
{
    storeDefault(S, Data.DefaultRafterData, m_rafterHangerName, Data.DefaultRafterSpecificBlockingMaterial_,
                 Data.RafterDefaultBlockingEvery2ndJoist);
}

void TTakeoffSystemdata::PutCompanyLogo(const QString& S)
{
    Data.CompanyLogo1 = firstPart(S);
    Data.CompanyLogo2 = S.size() > 255 ? S.mid(255) : QString();
}

qint32 TTakeoffSystemdata::GetToolBarPosX(int i) const
{
    return (i >= 1 && i <= 4) ? Data.ToolbarPos[i] : 0;
}

qint32 TTakeoffSystemdata::GetToolBarPosY(int i) const
{
    return (i >= 1 && i <= 4) ? Data.ToolbarPos[i + 4] : 0;
}

void TTakeoffSystemdata::PutToolBarPosX(int i, qint32 s)
{
    if (i >= 1 && i <= 4)
        Data.ToolbarPos[i] = s;
}

void TTakeoffSystemdata::PutToolBarPosY(int i, qint32 s)
{
    if (i >= 1 && i <= 4)
        Data.ToolbarPos[i + 4] = s;
}
