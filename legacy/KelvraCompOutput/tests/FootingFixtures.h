#pragma once

#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/MemberFileImage.h"
#include "core/files/TKXWriter.h"
#include "core/text/WinAnsi.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <map>

// Fixtures of the footing and slab tests: the files of fixtures/ (written
// by WriteFootingFixtures.pas and write_footing_fixtures.py), member files
// with given loads, footing records built in memory.
namespace FootingFixtures {

using namespace ZudoroVodiDataClass;
using ZudoroVodiSystemDataClass::TFootingSystemDataClass;

inline const QString Job = QStringLiteral("JOB");

inline QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/legacy/KelvraCompOutput/tests/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString sourceFile(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/legacy/KelvraCompOutput/tests/") + QLatin1String(name);
}

// One member's loads: per reaction 1..10 and the axial load, each a list of
// values over the load combinations (the rest 0).
struct MemberLoads {
    std::map<int, std::vector<double>> reactions;
    std::vector<double> axial;
};

inline TBeamDetails member(const QString& name, const MemberLoads& loads)
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = name;
    m.CrossingStr = QStringLiteral("0 0 0 0 ");
    m.NaturalFrequencyFactors = QStringLiteral("0");
    for (const auto& [r, values] : loads.reactions)
        for (std::size_t c = 0; c < values.size(); ++c)
            m.GravityElasticReacts[r][static_cast<int>(c) + 1] = values[c];
    for (std::size_t c = 0; c < loads.axial.size(); ++c)
        m.ElasticAxialLoad[static_cast<int>(c) + 1] = loads.axial[c];
    return m;
}

inline void writeMemberFile(const TestFolder& folder, const QList<TBeamDetails>& members)
{
    QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(members.size()));
    for (const TBeamDetails& m : members)
        bytes += MemberFileWriting::encodeMark(m);
    folder.write(Job + QStringLiteral(".NBM"), bytes);
}

inline QByteArray footingFile(const QList<TFootingRecord>& records)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(3);
        writer.WriteInteger(static_cast<qint32>(records.size()));
        for (const TFootingRecord& r : records)
            WriteRecord(writer, r);
    }
    return bytes;
}

// A footing of the given shape (0 round, 1 square, 2 rectangular) at a soil
// pressure of 100 kPa, founded at 600 and 400 deep, no footing weight.
inline TFootingRecord footing(const QString& mark, int shape, int minimum)
{
    TFootingRecord r;
    TFootingInputRecord& in = r.FootingInputRecord;
    in.Mark = mark;
    in.SoilBearingPressure = 100;
    in.FoundingDepth = 600;
    in.FootingDepth = 400;
    in.FootingShape = shape;
    in.MinimiumDiameter = minimum;
    in.RectangleEdgeDistance1 = minimum;
    in.MassOfConcrete = 24;
    in.SoilType = QStringLiteral("Sand");
    return r;
}

inline TFootingSystemDataClass settings(int step = 50, double sfg = 1.0, double sfu = 1.4)
{
    TFootingSystemDataClass s;
    s.FSD.DiameterIncrement = s.FSD.SquareIncrement = s.FSD.RectangleIncrement = step;
    s.FSD.SafteyFactorGravity = sfg;
    s.FSD.SafteyFactorUpLift = sfu;
    s.FSD.DefaultConcreteMass = 24;
    return s;
}

// Builds the Free Pascal reader and reads `file` with it ("FOT" or "BDX"),
// one value a line; empty when fpc is missing.
inline QStringList readWithFreePascal(const TestFolder& folder, const QString& kind, const QString& file)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (fpc.isEmpty())
        return {};
    QProcess compile;
    compile.setWorkingDirectory(folder.path());
    compile.start(fpc, {QStringLiteral("-v0"), QStringLiteral("-FE") + folder.path(), sourceFile("ReadFootingFiles.pas")});
    if (!compile.waitForFinished(120000) || compile.exitCode() != 0) {
        ADD_FAILURE() << compile.readAllStandardOutput().toStdString();
        return {};
    }
    QProcess read;
    read.start(folder.file(QStringLiteral("ReadFootingFiles")), {kind, folder.file(file)});
    if (!read.waitForFinished(30000) || read.exitCode() != 0) {
        ADD_FAILURE() << "the Free Pascal reader failed: " << read.readAllStandardOutput().toStdString();
        return {};
    }
    QStringList lines = WinAnsi::toUnicode(read.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line's end
    return lines;
}

} // namespace FootingFixtures
