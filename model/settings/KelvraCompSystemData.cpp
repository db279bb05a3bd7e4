#include "model/settings/KelvraCompSystemData.h"

#include "core/files/IniFileCache.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/IniFileSave.h"
#include "model/settings/RecordImage.h"

#include <QFileInfo>

namespace KelvraCompSystemData {
namespace {

const QString SecSD = QStringLiteral("SysData_SD");
const QString SecSys = QStringLiteral("SysData");
constexpr int LineStyleNameOffset = 98;

template <typename Io, typename Rec>
void mapRecord(const Io& io, Rec& r)
{
    io.real(0, r.SD.Allow_stress);
    io.boolean(8, r.SD.LL_def);
    io.boolean(9, r.SD.DesignLimitState);
    io.boolean(10, r.SD.AxialReactsPosDown);
    io.boolean(12, r.PrintBorderAroundSched);
    io.boolean(13, r.ViewPictOnSched);
    io.boolean(14, r.ShowWeights);
    io.integer(16, r.MinWeight);
    io.integer(20, r.SchedMarkWidth);
    io.integer(24, r.SchedSizeWidth);
    io.integer(28, r.SchedWidth);
    io.integer(32, r.SchedPictWidth);
    io.boolean(36, r.ShowSimplifiedInput);
    io.boolean(37, r.UseLoadMagintudecalculator);
    io.boolean(38, r.ShowUDLListEditor);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 7; ++j)
            io.integer(40 + 4 * (7 * (i - 1) + (j - 1)), r.ToolBarPositions[i][j]);
    }
    io.boolean(96, r.ShowIntroductionScreen);
    io.boolean(97, r.ShowSteelCost);
    io.boolean(300, r.UseHalfLayEqn);
    io.integer(304, r.UsedSimplifiedCount);
    io.integer(308, r.MainFormHeight);
    io.integer(312, r.MainFormWidth);
    io.integer(316, r.MainFormLeft);
    io.integer(320, r.MainFormTop);
    io.integer(324, r.PageControl1Height);
    io.integer(328, r.SchedulePixelsPerInch);
    io.integer(332, r.VersionNumber);
    io.boolean(336, r.FloatingMarkListVisible);
    io.integer(340, r.FloatingMarkListLEft);
    io.integer(344, r.FloatingMarkListTop);
    io.integer(348, r.FloatingMarkListWidth);
    io.integer(352, r.FloatingMarkListHeight);
    io.boolean(356, r.FloatingMarkShowAppliedLoadToMarksSelect);
    io.boolean(357, r.FloatingMarkShowSizeSelect);
    io.boolean(358, r.FloatingMarkShowDescriptionSelect);
    io.integer(360, r.FloatingMarkShowDependiciesType);
    io.boolean(364, r.EndSpanFromEdgeOfSupport);
}

QString toolBarKey(int i, int j)
{
    return QStringLiteral("ToolBarPositions") + QString::number(i) + QString::number(j);
}

void setNoFileValues(TSystemRecord& r)
{
    r = TSystemRecord();
    r.SD.Allow_stress = 1.0;
    r.ShowSimplifiedInput = true;
    r.UseLoadMagintudecalculator = true;
    r.ShowIntroductionScreen = true;
    r.UseHalfLayEqn = false;
    r.SD.DesignLimitState = true;
    r.SD.LL_def = true;
    r.UsedSimplifiedCount = 1;
    r.SchedMarkWidth = 300;
    r.SchedSizeWidth = 1000;
    r.SchedWidth = 3000;
    r.SchedPictWidth = 300;
    r.ShowUDLListEditor = true;
}

} // namespace

void readRawRecord(QByteArrayView bytes, TSystemRecord& record)
{
    RecordImage image(TSystemRecord::RecordSize);
    image.writeBytes(0, rawRecord(record));
    image.overlay(bytes);
    mapRecord(RecordReader{image}, record);
    record.LineStyleName = FixedString<100>::fromRecord(image.slice(LineStyleNameOffset, FixedString<100>::RecordSize));
}

QByteArray rawRecord(const TSystemRecord& record)
{
    RecordImage image(TSystemRecord::RecordSize);
    mapRecord(RecordWriter{image}, record);
    image.writeBytes(LineStyleNameOffset, record.LineStyleName.toRecord());
    return image.bytes();
}

} // namespace KelvraCompSystemData

using namespace KelvraCompSystemData;

TSystemData::TSystemData()
{
    TSystemRecord& r = SysData;
    r.SD.Allow_stress = 1.0;
    r.SD.DesignLimitState = true;
    r.SD.LL_def = true;
    r.PrintBorderAroundSched = false;
    r.ViewPictOnSched = false;
    r.ShowWeights = false;
    r.MinWeight = 1;
    r.SchedMarkWidth = 300;
    r.SchedSizeWidth = 1000;
    r.SchedWidth = 3000;
    r.SchedPictWidth = 300;
    r.ShowSimplifiedInput = true;
    r.UseLoadMagintudecalculator = true;
    r.ShowIntroductionScreen = true;
    r.ShowSteelCost = false;
    r.UseHalfLayEqn = false;
    r.UsedSimplifiedCount = 1;
    r.SchedulePixelsPerInch = 1;
    r.MainFormHeight = 455;
    r.MainFormWidth = 608;
    r.MainFormLeft = 400;
    r.MainFormTop = 220;
    r.PageControl1Height = 400;
    r.ShowUDLListEditor = true;
}

void TSystemData::Load(const QString& SystemPath)
{
    const QString fileName = SuitePaths::resolve(SystemPath, FileName);
    LoadFromFile(fileName);
    if (SysData.VersionNumber > 0)
        return;

    QFile file(fileName);
    if (QFileInfo(fileName).isFile() && file.open(QIODevice::ReadOnly)) {
        readRawRecord(file.read(TSystemRecord::RecordSize), SysData);
    } else {
        setNoFileValues(SysData);
    }
}

bool TSystemData::Save(const QString& SystemPath)
{
    return SaveToFile(SuitePaths::resolve(SystemPath, FileName));
}

void TSystemData::LoadFromFile(const QString& FName)
{
    // the settings are read key by key: the file is found and read once
    const TKXIniFile file(FName);
    const TKXIniFile ini(file.FileName(), IniFileCache::document(file.FileName()));
    Load1(ini);
}

bool TSystemData::SaveToFile(const QString& FName)
{
    return IniFileSave::saveFresh(FName, [this](TKXIniFile& ini) { return Save1(ini); }, &m_lastError);
}

void TSystemData::Load1(const TKXIniFile& S)
{
    TSystemRecord& r = SysData;
    r.SD.Allow_stress = KelvraCompString::Str_to_Real(S.ReadString(SecSD, QStringLiteral("Allow_stress"), QStringLiteral("1.0")));
    r.SD.LL_def = S.ReadBool(SecSD, QStringLiteral("LL_def"), true);
    r.SD.DesignLimitState = S.ReadBool(SecSD, QStringLiteral("DesignLimitState"), true);
    r.SD.AxialReactsPosDown = S.ReadBool(SecSD, QStringLiteral("AxialReactsPosDown"), false);
    r.PrintBorderAroundSched = S.ReadBool(SecSys, QStringLiteral("PrintBorderAroundSched"), false);
    r.ViewPictOnSched = S.ReadBool(SecSys, QStringLiteral("ViewPictOnSched"), false);
    r.ShowWeights = S.ReadBool(SecSys, QStringLiteral("ShowWeights"), false);
    r.MinWeight = S.ReadInteger(SecSys, QStringLiteral("MinWeight"), 1);
    r.SchedMarkWidth = S.ReadInteger(SecSys, QStringLiteral("SchedMarkWidth"), 300);
    r.SchedSizeWidth = S.ReadInteger(SecSys, QStringLiteral("SchedSizeWidth"), 1000);
    r.SchedWidth = S.ReadInteger(SecSys, QStringLiteral("SchedWidth"), 3000);
    r.SchedPictWidth = S.ReadInteger(SecSys, QStringLiteral("SchedPictWidth"), 300);
    r.ShowSimplifiedInput = S.ReadBool(SecSys, QStringLiteral("ShowSimplifiedInput"), true);
    r.UseLoadMagintudecalculator = S.ReadBool(SecSys, QStringLiteral("UseLoadMagintudecalculator"), true);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 7; ++j)
            r.ToolBarPositions[i][j] = S.ReadInteger(SecSys, toolBarKey(i, j), 0);
    }
    r.ShowIntroductionScreen = S.ReadBool(SecSys, QStringLiteral("ShowIntroductionScreen"), true);
    r.ShowSteelCost = S.ReadBool(SecSys, QStringLiteral("ShowSteelCost"), false);
    r.LineStyleName = S.ReadString(SecSys, QStringLiteral("LineStyleName"), QString());
    r.UseHalfLayEqn = S.ReadBool(SecSys, QStringLiteral("UseHalfLayEqn"), false);
    r.UsedSimplifiedCount = S.ReadInteger(SecSys, QStringLiteral("UsedSimplifiedCount"), 1);
    r.MainFormHeight = S.ReadInteger(SecSys, QStringLiteral("MainFormHeight"), 455);
    r.MainFormWidth = S.ReadInteger(SecSys, QStringLiteral("MainFormWidth"), 608);
    r.MainFormLeft = S.ReadInteger(SecSys, QStringLiteral("MainFormLeft"), 400);
    r.MainFormTop = S.ReadInteger(SecSys, QStringLiteral("MainFormTop"), 220);
    r.PageControl1Height = S.ReadInteger(SecSys, QStringLiteral("PageControl1Height"), 400);
    r.SchedulePixelsPerInch = S.ReadInteger(SecSys, QStringLiteral("SchedulePixelsPerInch"), 1);
    r.VersionNumber = S.ReadInteger(SecSys, QStringLiteral("VersionNumber"), 0);
    r.FloatingMarkListVisible = S.ReadBool(SecSys, QStringLiteral("FloatingMarkListVisible"), false);
    r.FloatingMarkListLEft = S.ReadInteger(SecSys, QStringLiteral("FloatingMarkListLEft"), 0);
    r.FloatingMarkListTop = S.ReadInteger(SecSys, QStringLiteral("FloatingMarkListTop"), 0);
    r.FloatingMarkListWidth = S.ReadInteger(SecSys, QStringLiteral("FloatingMarkListWidth"), 0);
    r.FloatingMarkListHeight = S.ReadInteger(SecSys, QStringLiteral("FloatingMarkListHeight"), 0);
    r.FloatingMarkShowAppliedLoadToMarksSelect = S.ReadBool(SecSys, QStringLiteral("FloatingMarkShowAppliedLoadToMarksSelect"), false);
    r.FloatingMarkShowSizeSelect = S.ReadBool(SecSys, QStringLiteral("FloatingMarkShowSizeSelect"), true);
    r.FloatingMarkShowDescriptionSelect = S.ReadBool(SecSys, QStringLiteral("FloatingMarkShowDescriptionSelect"), true);
    r.FloatingMarkShowDependiciesType = S.ReadInteger(SecSys, QStringLiteral("FloatingMarkShowDependiciesType"), 0);
    r.ShowUDLListEditor = S.ReadBool(SecSys, QStringLiteral("ShowUDLListEditor"), true);
    r.EndSpanFromEdgeOfSupport = S.ReadBool(SecSys, QStringLiteral("EndSpanFromEdgeOfSupport"), false);
}

bool TSystemData::Save1(TKXIniFile& S) const
{
    const TSystemRecord& r = SysData;
    bool ok = true;
    auto text = [&](const QString& sec, const char* key, const QString& v) { ok = ok && S.WriteString(sec, QString::fromLatin1(key), v); };
    auto flag = [&](const QString& sec, const char* key, bool v) { ok = ok && S.WriteBool(sec, QString::fromLatin1(key), v); };
    auto number = [&](const QString& sec, const QString& key, int v) { ok = ok && S.WriteInteger(sec, key, v); };
    auto num = [&](const QString& sec, const char* key, int v) { number(sec, QString::fromLatin1(key), v); };

    // Two decimals: 1.0 is written as 1.00. A value past the range of the
    // text conversion is written as 0, which reads back as 1.0.
    text(SecSD, "Allow_stress", KelvraCompString::Real_to_str(r.SD.Allow_stress, 0, 2, 2));
    flag(SecSD, "LL_def", r.SD.LL_def);
    flag(SecSD, "DesignLimitState", r.SD.DesignLimitState);
    flag(SecSD, "AxialReactsPosDown", r.SD.AxialReactsPosDown);
    flag(SecSys, "PrintBorderAroundSched", r.PrintBorderAroundSched);
    flag(SecSys, "ViewPictOnSched", r.ViewPictOnSched);
    flag(SecSys, "ShowWeights", r.ShowWeights);
    num(SecSys, "MinWeight", r.MinWeight);
    num(SecSys, "SchedMarkWidth", r.SchedMarkWidth);
    num(SecSys, "SchedSizeWidth", r.SchedSizeWidth);
    num(SecSys, "SchedWidth", r.SchedWidth);
    num(SecSys, "SchedPictWidth", r.SchedPictWidth);
    flag(SecSys, "ShowSimplifiedInput", r.ShowSimplifiedInput);
    flag(SecSys, "UseLoadMagintudecalculator", r.UseLoadMagintudecalculator);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 7; ++j)
            number(SecSys, toolBarKey(i, j), r.ToolBarPositions[i][j]);
    }
    flag(SecSys, "ShowIntroductionScreen", r.ShowIntroductionScreen);
    flag(SecSys, "ShowSteelCost", r.ShowSteelCost);
    text(SecSys, "LineStyleName", r.LineStyleName);
    flag(SecSys, "UseHalfLayEqn", r.UseHalfLayEqn);
    num(SecSys, "UsedSimplifiedCount", r.UsedSimplifiedCount);
    num(SecSys, "MainFormHeight", r.MainFormHeight);
    num(SecSys, "MainFormWidth", r.MainFormWidth);
    num(SecSys, "MainFormLeft", r.MainFormLeft);
    num(SecSys, "MainFormTop", r.MainFormTop);
    num(SecSys, "PageControl1Height", r.PageControl1Height);
    num(SecSys, "SchedulePixelsPerInch", r.SchedulePixelsPerInch);
    num(SecSys, "VersionNumber", FileVersion);
    flag(SecSys, "FloatingMarkListVisible", r.FloatingMarkListVisible);
    num(SecSys, "FloatingMarkListLEft", r.FloatingMarkListLEft);
    num(SecSys, "FloatingMarkListTop", r.FloatingMarkListTop);
    num(SecSys, "FloatingMarkListWidth", r.FloatingMarkListWidth);
    num(SecSys, "FloatingMarkListHeight", r.FloatingMarkListHeight);
    flag(SecSys, "FloatingMarkShowAppliedLoadToMarksSelect", r.FloatingMarkShowAppliedLoadToMarksSelect);
    flag(SecSys, "FloatingMarkShowSizeSelect", r.FloatingMarkShowSizeSelect);
    flag(SecSys, "FloatingMarkShowDescriptionSelect", r.FloatingMarkShowDescriptionSelect);
    num(SecSys, "FloatingMarkShowDependiciesType", r.FloatingMarkShowDependiciesType);
    flag(SecSys, "ShowUDLListEditor", r.ShowUDLListEditor);
    flag(SecSys, "EndSpanFromEdgeOfSupport", r.EndSpanFromEdgeOfSupport);
    return ok;
}

double TSystemData::GetAllow_stress()
{
    if (SysData.SD.Allow_stress == 0.0)
        SysData.SD.Allow_stress = 1.0;
    return SysData.SD.Allow_stress;
}

qint32 TSystemData::GetToolBarPositions(int I, int J) const
{
    if (I < 1 || I > 2 || J < 1 || J > 7)
        return 0;
    return SysData.ToolBarPositions[I][J];
}

void TSystemData::PutToolBarPositions(int I, int J, qint32 S)
{
    if (I >= 1 && I <= 2 && J >= 1 && J <= 7)
        SysData.ToolBarPositions[I][J] = S;
}
