#include "model/settings/KelvraCompProgramSystemData.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/FontRecords.h"
#include "model/settings/IniFileSave.h"
#include "model/settings/RecordImage.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace KelvraCompProgramSystemData {
namespace {

template <typename Io, typename Rec>
void mapRounding(const Io& io, int at, Rec& r)
{
    io.integer(at, r.SignficantDigits1);
    io.integer(at + 4, r.SignficantDigits2);
    io.real(at + 8, r.RoundUpTo);
}

template <typename Io, typename Rec>
void mapRecord(const Io& io, Rec& r)
{
    io.string(0, r.SD.LastFileName);
    io.string(256, r.SD.LastDataPath1);
    io.string(512, r.SD.LastDataPath2);
    mapFontRec(io, 768, r.SD.FontRec);
    io.boolean(1036, r.SD.PrintColor);
    io.boolean(1037, r.SD.SpareField);
    io.boolean(1038, r.SD.PageNumbers);
    io.string(1040 + 0, r.UD.Company);
    io.string(1040 + 81, r.UD.SubHeading);
    io.string(1040 + 122, r.UD.Address);
    io.string(1040 + 203, r.UD.State);
    io.string(1040 + 214, r.UD.PostCode);
    io.string(1040 + 225, r.UD.Phone);
    io.string(1040 + 246, r.UD.Fax);
    io.string(1040 + 267, r.UD.User);
    io.string(1040 + 288, r.UD.PractNumber);
    io.string(1040 + 309, r.UD.Address2);
    io.string(1430, r.CompanyBMP);
    for (int i = 1; i <= 4; ++i) {
        const int at = 1686 + 768 * (i - 1);
        io.string(at, r.LF[i].FileName);
        io.string(at + 256, r.LF[i].Path1);
        io.string(at + 512, r.LF[i].Path2);
    }
    io.boolean(4758, r.RoundBorders);
    io.string(4759, r.PageLetter);
    io.boolean(4764, r.PrintBorderAroundSinglePage);
    io.boolean(4765, r.PrintBothSideOfPage);
    io.boolean(4766, r.ShowIntroductionScreen);
    io.boolean(4767, r.ShowRammedEarthEquation);
    io.string(4768, r.Mobile);
    io.string(4789, r.email);
    mapRounding(io, 4852, r.ForceRound);
    mapRounding(io, 4868, r.MomentRound);
    mapRounding(io, 4884, r.PressureRound);
    mapRounding(io, 4900, r.DistanceRound);
    mapRounding(io, 4916, r.AreaRound);
    mapRounding(io, 4932, r.InertiaRound);
    mapRounding(io, 4948, r.Stress_ratoiRound);
    mapRounding(io, 4964, r.StressRound);
    mapRounding(io, 4980, r.VolumeRound);
    io.integer(4996, r.DisplaySetInOrder);
    io.integer(5000, r.PrintSetInOrder);
    io.string(5004, r.DataBaseSystemPath1);
    io.string(5260, r.DataBaseSystemPath2);
    io.boolean(5516, r.PrintDiagramsDownLeft);
    io.integer(5520, r.VersionNumber);
    io.integer(5524, r.LeftMargin);
    io.integer(5528, r.RightMargin);
    io.boolean(5532, r.ShowDateOnPrintOuts);
    io.boolean(5533, r.ShowTimeOnPrintOuts);
    io.string(5534, r.PrintDate);
    io.integer(5556, r.TopMargin);
    io.integer(5560, r.BottomMargin);
    io.boolean(5564, r.DoSpellCheck);
    io.boolean(5565, r.SaveMarkNameInUC);
    io.string(5566, r.NSISPath);
}

// The nine rounding sections in file order, with their fields and defaults.
struct RoundingKind {
    const char* section;
    TRoundingRecord TSystemRecord::*field;
    int d1;
    int d2;
    double roundUpTo;
};
const RoundingKind RoundingKinds[] = {
    {"SysData_ForceRound", &TSystemRecord::ForceRound, 2, 1, 10.0},
    {"SysData_MomentRound", &TSystemRecord::MomentRound, 2, 1, 10.0},
    {"SysData_PressureRound", &TSystemRecord::PressureRound, 2, 1, 10.0},
    {"SysData_DistanceRound", &TSystemRecord::DistanceRound, 1, 0, 10.0},
    {"SysData_AreaRound", &TSystemRecord::AreaRound, 1, 0, 10.0},
    {"SysData_InertiaRound", &TSystemRecord::InertiaRound, 2, 1, 10.0},
    {"SysData_Stress_ratoiRound", &TSystemRecord::Stress_ratoiRound, 2, 0, 0.0},
    {"SysData_StressRound", &TSystemRecord::StressRound, 1, 0, 10.0},
    {"SysData_VolumeRound", &TSystemRecord::VolumeRound, 1, 0, 10.0},
};

// "RoundUpTo" is text with two decimals whatever its size.
QString roundUpToText(double value)
{
    return KelvraCompString::Real_to_str(value, 0, 2, 2);
}

QString today()
{
    return KelvraCompString::KelvraDateToStr(DateTimeValue::fromDate(QDate::currentDate()));
}

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TRoundingRecord defaultRounding(int d1, int d2, double roundUpTo)
{
    TRoundingRecord r;
    r.SignficantDigits1 = d1;
    r.SignficantDigits2 = d2;
    r.RoundUpTo = roundUpTo;
    return r;
}

void readRawRecord(QByteArrayView bytes, TSystemRecord& record)
{
    RecordImage image(TSystemRecord::RecordSize);
    mapRecord(RecordWriter{image}, record);
    image.overlay(bytes);
    mapRecord(RecordReader{image}, record);
}

QByteArray rawRecord(const TSystemRecord& record)
{
    RecordImage image(TSystemRecord::RecordSize);
    mapRecord(RecordWriter{image}, record);
    return image.bytes();
}

} // namespace KelvraCompProgramSystemData

using namespace KelvraCompProgramSystemData;

TKelvraSystemData::TKelvraSystemData(const QString& SystemPath)
{
    setConstructorDefaults();

    const QString fileName = SuitePaths::resolve(SystemPath, FileName);
    LoadFromFile(fileName);

    if (SysData.VersionNumber < 1 && QFileInfo(fileName).isFile()) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            readRawRecord(file.read(TSystemRecord::RecordSize), SysData);
        if (SysData.Stress_ratoiRound.SignficantDigits1 < 2)
            SysData.Stress_ratoiRound.SignficantDigits1 = 2;
        if (SysData.PrintDate.isEmpty())
            SysData.PrintDate = today();
    }

    // the last job's name is a file of its folder; a stored name leading
    // anywhere else is not the last job
    QString lastJob;
    const bool inside = GetLastFileName().isEmpty()
        || SuitePaths::resolveInside(GetLastDataPath(), GetLastFileName() + QStringLiteral(".KJX"), &lastJob);
    const QString samples = SystemPath + QStringLiteral("JobSamples\\");
    const QString sample = SuitePaths::resolve(samples, QStringLiteral("Job Sample.KJX"));
    if ((lastJob.isEmpty() || !QFileInfo(lastJob).isFile()) && QFileInfo(sample).isFile())
        PutLastFileDetails(samples, QStringLiteral("Job Sample"));
    else if (!inside)
        PutLastFileDetails(QString(), QString());
}

void TKelvraSystemData::setConstructorDefaults()
{
    SysData = TSystemRecord();
    SysData.SD.FontRec.FR_name = "Arial";
    SysData.SD.FontRec.FR_size = 8;
    SysData.ShowIntroductionScreen = true;
    SysData.ShowRammedEarthEquation = false;
    for (const RoundingKind& kind : RoundingKinds)
        SysData.*kind.field = defaultRounding(kind.d1, kind.d2, kind.roundUpTo);
    SysData.PrintDiagramsDownLeft = false;
    SysData.TopMargin = 10;
    SysData.BottomMargin = 10;
    SysData.LeftMargin = 20;
    SysData.RightMargin = 5;
    SysData.ShowDateOnPrintOuts = true;
    SysData.ShowTimeOnPrintOuts = true;
    SysData.PrintDate = today();
}

bool TKelvraSystemData::Save(const QString& SystemPath, const QString& DataBaseSysPath)
{
    SysData.VersionNumber = FileVersion;
    SysData.UD.PractNumber.clear();
    if (!DataBaseSysPath.isEmpty())
        PutDataBaseSystemPath(DataBaseSysPath);
    return SaveToFile(SuitePaths::resolve(SystemPath, FileName));
}

void TKelvraSystemData::LoadFromFile(const QString& FName)
{
    const TKXIniFile ini(FName);
    Load1(ini);
}

bool TKelvraSystemData::SaveToFile(const QString& FName)
{
    return IniFileSave::saveFresh(FName, [this](TKXIniFile& ini) { return Save1(ini); }, &m_lastError);
}

void TKelvraSystemData::Load1(const TKXIniFile& S)
{
    TSystemRecord& r = SysData;
    const QString sd = L("SysData_SD");
    const QString font = L("SysData_SD_FontRec");
    const QString ud = L("SysData_UD");
    auto text = [&](const QString& sec, const char* key) { return S.ReadString(sec, L(key), QString()); };
    auto own = [&](const char* key, const QString& def) {
        return S.ReadString(L("SysData_") + L(key), L(key), def);
    };
    auto ownBool = [&](const char* key, bool def) { return S.ReadBool(L("SysData_") + L(key), L(key), def); };
    auto ownInt = [&](const char* key, int def) { return S.ReadInteger(L("SysData_") + L(key), L(key), def); };

    r.SD.LastFileName = text(sd, "LastFileName");
    r.SD.LastDataPath1 = text(sd, "LastDataPath1");
    r.SD.LastDataPath2 = text(sd, "LastDataPath2");
    r.SD.FontRec.FR_name = S.ReadString(font, L("FR_name"), L("Arial"));
    r.SD.FontRec.FR_size = S.ReadInteger(font, L("FR_size"), 8);
    TFontStyles style = 0;
    for (int i = 0; i <= 3; ++i) {
        if (S.ReadInteger(font, L("FR_style") + QString::number(i), -1) == i)
            style = static_cast<TFontStyles>(style | (1u << i));
    }
    r.SD.FontRec.FR_style = style;
    r.SD.FontRec.FR_Color = S.ReadInteger(font, L("FR_Color"), 0);
    r.SD.PrintColor = S.ReadBool(sd, L("PrintColor"), false);
    r.SD.SpareField = S.ReadBool(sd, L("SpareField"), false);
    r.SD.PageNumbers = S.ReadBool(sd, L("PageNumbers"), true);

    r.UD.Company = text(ud, "Company");
    r.UD.SubHeading = text(ud, "SubHeading");
    r.UD.Address = text(ud, "Address");
    r.UD.State = text(ud, "State");
    r.UD.PostCode = text(ud, "PostCode");
    r.UD.Phone = text(ud, "Phone");
    r.UD.Fax = text(ud, "Fax");
    r.UD.User = text(ud, "User");
    r.UD.PractNumber = text(ud, "PractNumber");
    r.UD.Address2 = text(ud, "Address2");
    r.CompanyBMP = text(L("SysData"), "CompanyBMP");

    const QString lf = L("SysData_LF_FileName");
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        r.LF[i].FileName = S.ReadString(lf, L("FileName") + n, QString());
        r.LF[i].Path1 = S.ReadString(lf, L("FilePath1") + n, QString());
        r.LF[i].Path2 = S.ReadString(lf, L("FilePath2") + n, QString());
    }

    r.RoundBorders = ownBool("RoundBorders", true);
    r.PageLetter = own("PageLetter", L("C"));
    r.PrintBorderAroundSinglePage = ownBool("PrintBorderAroundSinglePage", true);
    r.PrintBothSideOfPage = ownBool("PrintBothSideOfPage", true);
    r.ShowIntroductionScreen = ownBool("ShowIntroductionScreen", true);
    r.ShowRammedEarthEquation = ownBool("ShowRammedEarthEquation", false);
    r.Mobile = own("Mobile", QString());
    r.email = own("email", QString());
    for (const RoundingKind& kind : RoundingKinds) {
        const QString sec = L(kind.section);
        TRoundingRecord& rr = r.*kind.field;
        rr.SignficantDigits1 = S.ReadInteger(sec, L("SignficantDigits1"), kind.d1);
        rr.SignficantDigits2 = S.ReadInteger(sec, L("SignficantDigits2"), kind.d2);
        rr.RoundUpTo = KelvraCompString::Str_to_Real(
            S.ReadString(sec, L("RoundUpTo"), kind.roundUpTo == 0.0 ? L("0") : L("10")));
    }
    r.DisplaySetInOrder = ownInt("DisplaySetInOrder", 0);
    r.PrintSetInOrder = ownInt("PrintSetInOrder", 0);
    r.DataBaseSystemPath1 = own("DataBaseSystemPath1", QString());
    r.DataBaseSystemPath2 = own("DataBaseSystemPath2", QString());
    r.PrintDiagramsDownLeft = ownBool("PrintDiagramsDownLeft", false);
    r.VersionNumber = ownInt("VersionNumber", 0);
    r.LeftMargin = ownInt("LeftMargin", 20);
    r.RightMargin = ownInt("RightMargin", 5);
    r.ShowDateOnPrintOuts = ownBool("ShowDateOnPrintOuts", false);
    r.ShowTimeOnPrintOuts = ownBool("ShowTimeOnPrintOuts", false);
    r.PrintDate = own("PrintDate", QString());
    r.TopMargin = ownInt("TopMargin", 10);
    r.BottomMargin = ownInt("BottomMargin", 10);
    r.DoSpellCheck = ownBool("DoSpellCheck", true);
    r.SaveMarkNameInUC = ownBool("SaveMarkNameInUC", true);
    r.NSISPath = own("NSISPath", QString());
}

bool TKelvraSystemData::Save1(TKXIniFile& S) const
{
    const TSystemRecord& r = SysData;
    bool ok = true;
    auto text = [&](const QString& sec, const QString& key, const QString& v) { ok = ok && S.WriteString(sec, key, v); };
    auto flag = [&](const QString& sec, const QString& key, bool v) { ok = ok && S.WriteBool(sec, key, v); };
    auto number = [&](const QString& sec, const QString& key, int v) { ok = ok && S.WriteInteger(sec, key, v); };
    auto ownText = [&](const char* key, const QString& v) { text(L("SysData_") + L(key), L(key), v); };
    auto ownFlag = [&](const char* key, bool v) { flag(L("SysData_") + L(key), L(key), v); };
    auto ownNumber = [&](const char* key, int v) { number(L("SysData_") + L(key), L(key), v); };

    const QString sd = L("SysData_SD");
    const QString font = L("SysData_SD_FontRec");
    const QString ud = L("SysData_UD");
    text(sd, L("LastFileName"), r.SD.LastFileName);
    text(sd, L("LastDataPath1"), r.SD.LastDataPath1);
    text(sd, L("LastDataPath2"), r.SD.LastDataPath2);
    text(font, L("FR_name"), r.SD.FontRec.FR_name);
    number(font, L("FR_size"), r.SD.FontRec.FR_size);
    for (int i = 0; i <= 3; ++i) {
        if (r.SD.FontRec.FR_style & (1u << i))
            number(font, L("FR_style") + QString::number(i), i);
    }
    number(font, L("FR_Color"), r.SD.FontRec.FR_Color);
    flag(sd, L("PrintColor"), r.SD.PrintColor);
    flag(sd, L("SpareField"), r.SD.SpareField);
    flag(sd, L("PageNumbers"), r.SD.PageNumbers);

    text(ud, L("Company"), r.UD.Company);
    text(ud, L("SubHeading"), r.UD.SubHeading);
    text(ud, L("Address"), r.UD.Address);
    text(ud, L("State"), r.UD.State);
    text(ud, L("PostCode"), r.UD.PostCode);
    text(ud, L("Phone"), r.UD.Phone);
    text(ud, L("Fax"), r.UD.Fax);
    text(ud, L("User"), r.UD.User);
    text(ud, L("PractNumber"), r.UD.PractNumber);
    text(ud, L("Address2"), r.UD.Address2);
    text(L("SysData"), L("CompanyBMP"), r.CompanyBMP);

    const QString lf = L("SysData_LF_FileName");
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        text(lf, L("FileName") + n, r.LF[i].FileName);
        text(lf, L("FilePath1") + n, r.LF[i].Path1);
        text(lf, L("FilePath2") + n, r.LF[i].Path2);
    }

    ownFlag("RoundBorders", r.RoundBorders);
    ownText("PageLetter", r.PageLetter);
    ownFlag("PrintBorderAroundSinglePage", r.PrintBorderAroundSinglePage);
    ownFlag("PrintBothSideOfPage", r.PrintBothSideOfPage);
    ownFlag("ShowIntroductionScreen", r.ShowIntroductionScreen);
    ownFlag("ShowRammedEarthEquation", r.ShowRammedEarthEquation);
    ownText("Mobile", r.Mobile);
    ownText("email", r.email);
    for (const RoundingKind& kind : RoundingKinds) {
        const QString sec = L(kind.section);
        const TRoundingRecord& rr = r.*kind.field;
        number(sec, L("SignficantDigits1"), rr.SignficantDigits1);
        number(sec, L("SignficantDigits2"), rr.SignficantDigits2);
        text(sec, L("RoundUpTo"), roundUpToText(rr.RoundUpTo));
    }
    ownNumber("DisplaySetInOrder", r.DisplaySetInOrder);
    ownNumber("PrintSetInOrder", r.PrintSetInOrder);
    ownText("DataBaseSystemPath1", r.DataBaseSystemPath1);
    ownText("DataBaseSystemPath2", r.DataBaseSystemPath2);
    ownFlag("PrintDiagramsDownLeft", r.PrintDiagramsDownLeft);
    ownNumber("VersionNumber", r.VersionNumber);
    ownNumber("LeftMargin", r.LeftMargin);
    ownNumber("RightMargin", r.RightMargin);
    ownFlag("ShowDateOnPrintOuts", r.ShowDateOnPrintOuts);
    ownFlag("ShowTimeOnPrintOuts", r.ShowTimeOnPrintOuts);
    ownText("PrintDate", r.PrintDate);
    ownNumber("TopMargin", r.TopMargin);
    ownNumber("BottomMargin", r.BottomMargin);
    ownFlag("DoSpellCheck", r.DoSpellCheck);
    ownFlag("SaveMarkNameInUC", r.SaveMarkNameInUC);
    ownText("NSISPath", r.NSISPath);
    return ok;
}

void TKelvraSystemData::PutLastFileDetails(const QString& Path, const QString& Name)
{
    SysData.SD.LastDataPath1 = firstPart(Path);
    SysData.SD.LastDataPath2 = secondPart(Path);
    SysData.SD.LastFileName = Name;

    const QString wanted = Path + Name;
    int found = 0;
    for (int n = 1; n <= 4 && found == 0; ++n) {
        const TLastFileEntry& e = SysData.LF[n];
        const QString stored = e.Path1.toQString() + e.Path2.toQString() + e.FileName.toQString();
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
            found = n;
    }
    const int last = found != 0 ? found : 4;
    for (int i = last; i > 1; --i)
        SysData.LF[i] = SysData.LF[i - 1];

    TLastFileEntry& first = SysData.LF[1];
    first.FileName = Name;
    first.Path1 = firstPart(Path);
    first.Path2 = secondPart(Path);
}

void TKelvraSystemData::GetLastFileDetails(QString& Fname, QString& FPath, int i) const
{
    if (i < 1 || i > 4) {
        Fname.clear();
        FPath.clear();
        return;
    }
    Fname = SysData.LF[i].FileName;
    FPath = SysData.LF[i].Path1.toQString() + SysData.LF[i].Path2.toQString();
}

QString TKelvraSystemData::GetCompanyBMP(const QString& StartupPath) const
{
    if (SysData.CompanyBMP.isEmpty())
        return QString();
    // a stored logo name leading out of the program folder names no logo
    QString path;
    if (!SuitePaths::resolveInside(StartupPath, SysData.CompanyBMP, &path))
        return QString();
    return QFileInfo(path).isFile() ? path : QString();
}

QString TKelvraSystemData::GetDataBaseSystemPath(const QString& SystemPath)
{
    if (SysData.DataBaseSystemPath1.isEmpty())
        PutDataBaseSystemPath(SystemPath);
    return SysData.DataBaseSystemPath1.toQString() + SysData.DataBaseSystemPath2.toQString();
}

void TKelvraSystemData::PutDataBaseSystemPath(const QString& S)
{
    SysData.DataBaseSystemPath1 = firstPart(S);
    SysData.DataBaseSystemPath2 = secondPart(S);
}

void TKelvraSystemData::GetFontRec(KXFont& S) const
{
    FontRecords::toFont(SysData.SD.FontRec, S);
}

void TKelvraSystemData::PutFontRec(const KXFont& S)
{
    SysData.SD.FontRec = FontRecords::fromFont(S);
}
