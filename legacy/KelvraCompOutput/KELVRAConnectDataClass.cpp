/*
 * Fills each joint's records from an ini file, with a built-in default for each absent key, so a
 * joint is complete even without a file. The collection finds the connection file beside the job
 * file, creates joints numbered from 1 and lets each read its sections. The number must be set
 * before a joint loads, since it can be part of the section names. Joints are then handed out by
 * position, as pointers the collection owns.
 */
#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"

#include "core/files/TKXIniFile.h"

#include <QFileInfo>

#include <algorithm>

namespace KELVRAConnectDataClass {

namespace {

// Reads of an ini object that may be absent (the defaults then).
struct Reader {
    // Not owned, and used only while a Load runs; null makes each read return its default.
    const TKXIniFile* ini;
    QString section;
    QString text(const char* key, const QString& def) const
    {
        return ini ? ini->ReadString(section, QLatin1String(key), def) : def;
    }
    int integer(const char* key, int def) const { return ini ? ini->ReadInteger(section, QLatin1String(key), def) : def; }
    double real(const char* key, double def) const { return ini ? ini->ReadReal(section, QLatin1String(key), def) : def; }
    bool boolean(const char* key, bool def) const { return ini ? ini->ReadBool(section, QLatin1String(key), def) : def; }
};

// Both bolt groups use these keys under their own prefix, as in TopBoltRecord.NumberOf. Count and
// gauge are parameters because their defaults differ between the groups.
void readBolts(const Reader& r, const char* prefix, TBoltRecord& b, int number, int gauge)
{
    const QByteArray p(prefix);
    // The joined key is a temporary that lives until the end of the full expression, so constData
    // is valid for the read; a pointer kept for a later line would dangle.
    b.NumberOf = r.integer((p + ".NumberOf").constData(), number);
    b.BoltOffSet = r.integer((p + ".BoltOffSet").constData(), 60);
    b.BoltGauge = r.integer((p + ".BoltGauge").constData(), gauge);
    b.BoltDiameter = r.integer((p + ".BoltDiameter").constData(), 24);
    b.BoltGrade = r.text((p + ".BoltGrade").constData(), QStringLiteral("8.8/S"));
}

} // namespace

TConnectionDataClass::TConnectionDataClass()
{
    // Goes through Load for the defaults, so a new joint and one read from an empty ini file get
    // the same values from one list.
    Load(nullptr);
}

void TConnectionDataClass::Load(const TKXIniFile* ini)
{
    p_VersionNumber = ini ? ini->ReadInteger(QStringLiteral("TConnectionDataClass"), QStringLiteral("VersionNumber"), 0) : 0;
    // From version 1 on the joint number leads the section name: joint 3 reads 3SHSEndPlateData
    // and 3UBEndPlateData. With version 0, or no version key, the plain names are read whatever
    // the number.
    const QString number = p_VersionNumber >= 1 ? QString::number(p_Number) : QString();
    const Reader s{ini, number + QStringLiteral("SHSEndPlateData")};
    p_Name = s.text("Name", QStringLiteral("JNT")).left(NameLength);
    p_Notes = s.text("Notes", QString()).left(NotesLength);
    TSHSEndPlateData& h = SHSEndPlateData;
    h = TSHSEndPlateData();
    h.PlateDimensions.Depth = s.integer("PlateDimensions.Depth", 290);
    h.PlateDimensions.Width = s.integer("PlateDimensions.Width", 210);
    h.PlateDimensions.Thickness = s.integer("PlateDimensions.Thickness", 18);
    h.PlateDimensions.YieldStress = s.integer("PlateDimensions.YieldStress", 350);
    h.PlateDimensions.TensileStress = s.integer("PlateDimensions.TensileStress", 480);
    h.WeldLegLength = s.integer("WeldLegLength", 6);
    h.BeamDepth = s.integer("BeamDepth", 150);
    h.BeamWidth = s.integer("BeamWidth", 150);
    h.BeamWebThickness = s.integer("BeamWebThickness", 6);
    h.BoltOffset_So = s.integer("BoltOffset_So", 40);
    h.BoltOffset_C = s.integer("BoltOffset_C", 0);
    h.NumBolts = s.integer("NumBolts", 2);
    h.BoltDia = s.integer("BoltDia", 16);
    h.BoltTensileStrength = s.integer("BoltTensileStrength", 125);
    h.BoltYieldLoad = s.integer("BoltYieldLoad", 100);
    h.DesignMomentStrength = s.real("DesignMomentStrength", 35.0);
    h.DesignMomentService = s.real("DesignMomentService", 21.5);
    h.MinPlateThick_Tbu = s.real("MinPlateThick_Tbu", 0);
    h.MinPlateThick_Tpu = s.real("MinPlateThick_Tpu", 0);
    h.MaxPlateThick = s.real("MaxPlateThick", 0);
    h.MinPlateThick_Tbs = s.real("MinPlateThick_Tbs", 0);

    const Reader u{ini, number + QStringLiteral("UBEndPlateData")};
    TUBEndPlateData& d = UBEndPlateData;
    // The fresh record also drops the UBResultsRecord of an earlier design, so results do not
    // outlive the input they came from.
    d = TUBEndPlateData();
    d.HaunchRecord.Section = u.text("HaunchRecord.Section", QStringLiteral("Universal Beams"));
    d.HaunchRecord.Size = u.text("HaunchRecord.Size", QStringLiteral("180UB16.1"));
    d.HaunchRecord.Grade = u.text("HaunchRecord.Grade", QStringLiteral("300Plus"));
    // Zero means no haunch: CalcUBEndPlateClick then neither looks up the haunch section nor adds
    // to the rafter depth.
    d.HaunchRecord.EndDepth = u.integer("HaunchRecord.EndDepth", 0);
    d.HaunchRecord.Length = u.integer("HaunchRecord.Length", 2000);
    d.DoublePlateRecord.TopThickness = u.integer("DoublePlateRecord.TopThickness", 10);
    d.DoublePlateRecord.TopLength = u.integer("DoublePlateRecord.TopLength", 100);
    d.DoublePlateRecord.BottomThickness = u.integer("DoublePlateRecord.BottomThickness", 10);
    d.DoublePlateRecord.BottomLength = u.integer("DoublePlateRecord.BottomLength", 100);
    d.DoublePlateRecord.YiedStress = u.integer("DoublePlateRecord.YiedStress", 250);
    d.StiffenerRecord.PlateDepth = u.integer("StiffenerRecord.PlateDepth", 50);
    d.StiffenerRecord.PlateThickness = u.integer("StiffenerRecord.PlateThickness", 10);
    d.StiffenerRecord.PlateYieldStress = u.integer("StiffenerRecord.PlateYieldStress", 250);
    d.StiffenerRecord.WeldSize = u.integer("StiffenerRecord.WeldSize", 5);
    // The default does not begin with E48, so WeldGradeFactor gives 1 for it.
    d.StiffenerRecord.WeldGrade = u.text("StiffenerRecord.WeldGrade", QStringLiteral("E41XX/W40X")).left(WeldGradeLength);
    d.StiffenerRecord.KeepStiffenerHorizontal = u.boolean("StiffenerRecord.KeepStiffenerHorizontal", false);
    d.EndPlateRecord.Width = u.integer("EndPlateRecord.Width", 200);
    d.EndPlateRecord.Depth = u.integer("EndPlateRecord.Depth", 540);
    d.EndPlateRecord.TopExtension = u.integer("EndPlateRecord.TopExtension", 75);
    d.EndPlateRecord.BottomExtension = u.integer("EndPlateRecord.BottomExtension", 75);
    d.EndPlateRecord.Thickness = u.integer("EndPlateRecord.Thickness", 16);
    d.EndPlateRecord.YieldStress = u.integer("EndPlateRecord.YieldStress", 250);
    d.EndPlateRecord.TensileStress = u.integer("EndPlateRecord.TensileStress", 410);
    d.EndPlateRecord.WeldGrade = u.text("EndPlateRecord.WeldGrade", QStringLiteral("E41XX/W40X"));
    d.EndPlateRecord.WeldType = u.text("EndPlateRecord.WeldType", QStringLiteral("FS Butt"));
    readBolts(u, "TopBoltRecord", d.TopBoltRecord, 4, 140);
    readBolts(u, "BottomBoltRecord", d.BottomBoltRecord, 2, 70);
    d.RafterSection = u.text("RafterSection", QStringLiteral("Universal Beams"));
    d.RafterSize = u.text("RafterSize", QStringLiteral("410UB53.7"));
    d.RafterGrade = u.text("RafterGrade", QStringLiteral("300Plus"));
    d.RafterAngle = u.real("RafterAngle", 0);
    d.ColumnSection = u.text("ColumnSection", QStringLiteral("Universal Beams"));
    d.ColumnSize = u.text("ColumnSize", QStringLiteral("250UB25.7"));
    d.ColumnGrade = u.text("ColumnGrade", QStringLiteral("300Plus"));
    d.ColumnTopExtension = u.integer("ColumnTopExtension", 75);
    d.ColumnCropAngle = u.real("ColumnCropAngle", 0);
    d.AppliedMoment = u.real("AppliedMoment", 210.0);
    d.AppliedShear = u.real("AppliedShear", 150.0);
    d.AppliedAxial = u.real("AppliedAxial", 0);
    // Values other than 0 and 1 take the third angle formula in CalcUBEndPlateClick.
    d.JointType = u.integer("JointType", 0);
    // Comes last, so a joint just read, from a file or from the defaults, does not count as
    // changed.
    DataChanged = false;
}

void ConnectionDataCollectionClass::Load(const TKXIniFile* ini)
{
    // A missing count key, like a missing ini, means one joint; a count of zero or less leaves the
    // list empty.
    const int n = ini ? ini->ReadInteger(QStringLiteral("ConnectionDataCollectionClass"),
                                         QStringLiteral("NumberOfConnectionData"), 1)
                      : 1;
    // Destroys the old joints, so pointers obtained earlier from GetConnectionData are no longer
    // valid.
    p_ConnectionDataList.clear();
    // a hostile count does not take the memory or the time of a report
    const int limit = 10000;
    for (int i = 1; i <= std::min(n, limit); ++i) {
        auto c = std::make_unique<TConnectionDataClass>();
        c->p_Number = i;
        c->Load(ini);
        // Each joint is held by its own unique_ptr, so its address stays the same while the list
        // grows.
        p_ConnectionDataList.push_back(std::move(c));
    }
}

void ConnectionDataCollectionClass::LoadFromFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    // completeBaseName drops only the last suffix: job.v2.dat leads to job.v2 plus the connection
    // extension, in the same folder.
    const QString path = info.path() + u'/' + info.completeBaseName() + QLatin1String(ConnectionFileExtension);
    // Cleared before the file test, so a job without a connection file does not keep the joints of
    // the job loaded before it.
    p_ConnectionDataList.clear();
    // the job has no connections without its file
    if (!QFileInfo(path).isFile())
        return;
    const TKXIniFile ini(path);
    Load(&ini);
    Renumber();
}

// Sets each number to its list position plus one, the numbering that GetConnectionData and the
// numbered section names count by.
void ConnectionDataCollectionClass::Renumber()
{
    for (std::size_t i = 0; i < p_ConnectionDataList.size(); ++i)
        p_ConnectionDataList[i]->p_Number = static_cast<qint32>(i + 1);
}

// Counts from 1, so 1 gives the first joint, while 0 or a number past the end gives null. The
// collection keeps ownership, so the caller must not delete the joint.
TConnectionDataClass* ConnectionDataCollectionClass::GetConnectionData(int i)
{
    if (i < 1 || i > GetNumberOfConnectionData())
        return nullptr;
    return p_ConnectionDataList[static_cast<std::size_t>(i - 1)].get();
}

} // namespace KELVRAConnectDataClass
