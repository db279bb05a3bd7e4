#include "core/load/DLDFile.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>

namespace DLDFile {

static void readMarkInto(TKXReader& r, TDLD& d);
static void readOldMarkInto(TKXReader& r, TDLD& d, int version);

namespace {

[[noreturn]] void tooMany(const char* what, qint64 count, int limit)
{
    throw TKXReadError(QStringLiteral("the record holds %1 %2, more than the %3 a record can hold")
                           .arg(count)
                           .arg(QLatin1String(what))
                           .arg(limit));
}

void checkCount(const char* what, qint64 count, int limit)
{
    if (count > limit)
        tooMany(what, count, limit);
}

template <int N>
void readText(TKXReader& r, FixedString<N>& field)
{
    field = r.ReadString();
}

void writeCombination(TKXWriter& w, const CombFactorRec& c, int baseCases, const str4& deflectionNumber)
{
    for (int b = 1; b <= baseCases; ++b)
        w.WriteString(c.Factor[b]);
    w.WriteString(c.K1);
    w.WriteString(c.SF);
    w.WriteString(c.DF);
    w.WriteString(deflectionNumber);
}

void readCombination(TKXReader& r, CombFactorRec& c, int baseCases, str4& deflectionNumber)
{
    for (int b = 1; b <= baseCases; ++b)
        readText(r, c.Factor[b]);
    readText(r, c.K1);
    readText(r, c.SF);
    readText(r, c.DF);
    readText(r, deflectionNumber);
}

void readFlags(TKXReader& r, TDLD& d, int row)
{
    for (int s = Fbend; s <= Fcpar; ++s) {
        d.ApplySysFactor[row][s] = r.ReadBoolean();
        d.ApplySysFactorLC[row][s] = r.ReadBoolean();
    }
}

// Items 1 to 3 of every stream version: mark, axis and the four counts.
void readHead(TKXReader& r, TDLD& d)
{
    readText(r, d.Mark);
    d.Axis = r.ReadBoolean() ? LA_Xaxis_ : LA_Yaxis_;
    d.NumOfBaseLoadCases = r.ReadInteger();
    d.LSStrengthNumOfCombinedCases = r.ReadInteger();
    d.LSServiceNumOfCombinedCases = r.ReadInteger();
    d.NumOfCombinedCases = r.ReadInteger();
    checkCount("base load cases", d.NumOfBaseLoadCases, TDLD::MaxBaseCases);
    checkCount("strength combinations", d.LSStrengthNumOfCombinedCases, TDLD::MaxCombinations);
    checkCount("serviceability combinations", d.LSServiceNumOfCombinedCases, TDLD::MaxCombinations);
    checkCount("permissible-stress combinations", d.NumOfCombinedCases, TDLD::MaxCombinations);
}

int rowsOf(const TDLD& d)
{
    return std::max({d.NumOfCombinedCases, d.LSStrengthNumOfCombinedCases, d.LSServiceNumOfCombinedCases});
}

qint8 systemFactorCount(TKXReader& r)
{
    const qint32 n = r.ReadInteger();
    checkCount("system factors", n, TDLD::MaxSystemFactors);
    return static_cast<qint8>(std::max(n, -128));
}

// Items 4 to 7 as versions 3 to 6 hold them.
void readSystemFactors(TKXReader& r, TDLD& d)
{
    d.NumOfSystemFactors[1] = systemFactorCount(r);
    for (int f = 1; f <= d.NumOfSystemFactors[1]; ++f) {
        readText(r, d.SystemFactor[f][1]);
        readFlags(r, d, f);
    }
    d.NumOfSystemFactors[2] = systemFactorCount(r);
    for (int f = 1; f <= d.NumOfSystemFactors[2]; ++f)
        readText(r, d.SystemFactor[f][2]);
}

// Items 10 to 13.
// The base load cases of a stream record: the long-term flag from version 2
// on, the calculate flag from version 5 on.
void readBaseCases(TKXReader& r, TDLD& d, int version)
{
    for (int b = 1; b <= d.NumOfBaseLoadCases; ++b) {
        WykBaseCaseRec& c = d.BaseLoads[b];
        readText(r, c._typ);
        c._mag = r.ReadString();
        c._Loc = r.ReadString();
        readText(r, c._Pos);
        readText(r, c._j2S);
        readText(r, c._j2US);
        if (version >= 2)
            c.ApplyJ2 = r.ReadBoolean();
        if (version >= 5)
            c._calculate = r.ReadBoolean();
    }
}

void readCombinationsAndLimits(TKXReader& r, TDLD& d)
{
    const int B = std::max(0, d.NumOfBaseLoadCases);
    for (int k = 1; k <= d.NumOfCombinedCases; ++k)
        readCombination(r, d.CombFactors[k], B, d.DeflectionNumber[k]);
    for (int k = 1; k <= d.LSStrengthNumOfCombinedCases; ++k)
        readCombination(r, d.LSStrengthCombFactors[k], B, d.LSStrengthDeflectionNumber[k]);
    for (int k = 1; k <= d.LSServiceNumOfCombinedCases; ++k)
        readCombination(r, d.LSServiceCombFactors[k], B, d.LSServiceDeflectionNumber[k]);
    for (int k = 1; k <= rowsOf(d); ++k) {
        d.DeflectionLim[1][k].Max = r.ReadFloat();
        d.DeflectionLim[1][k].Ratio = r.ReadInteger();
        d.DeflectionLim[2][k].Max = r.ReadFloat();
        d.DeflectionLim[2][k].Ratio = r.ReadInteger();
    }
}

// The UTF-16 text of a fixed record field of `units` code units.
QString fixedText(const char* p, int units)
{
    return fixedFieldText(QByteArrayView(p, 2 * units));
}

template <int N>
void fixedInto(FixedString<N>& field, const char* p, int units)
{
    field = fixedText(p, units);
}

} // namespace

QString fileName(const QString& FPath, const QString& FName)
{
    if (eightBitFile(FName))
        return FPath + FName;
    return FPath + FName + QStringLiteral(".DLD");
}

bool eightBitFile(const QString& FName)
{
    return FName.contains(QLatin1String(".SYS"), Qt::CaseInsensitive);
}

void WriteMark(TKXWriter& w, const TDLD& d)
{
    const int B = std::clamp(d.NumOfBaseLoadCases, 0, TDLD::MaxBaseCases);
    const int S = std::clamp(d.LSStrengthNumOfCombinedCases, 0, TDLD::MaxCombinations);
    const int V = std::clamp(d.LSServiceNumOfCombinedCases, 0, TDLD::MaxCombinations);
    const int C = std::clamp(d.NumOfCombinedCases, 0, TDLD::MaxCombinations);
    const int F1 = std::clamp<int>(d.NumOfSystemFactors[1], 0, TDLD::MaxSystemFactors);
    const int F2 = std::clamp<int>(d.NumOfSystemFactors[2], 0, TDLD::MaxSystemFactors);
    w.WriteString(d.Mark);
    w.WriteBoolean(d.Axis == LA_Xaxis_);
    w.WriteInteger(B);
    w.WriteInteger(S);
    w.WriteInteger(V);
    w.WriteInteger(C);
    w.WriteInteger(F1);
    for (int f = 1; f <= F1; ++f) {
        w.WriteString(d.SystemFactor[f][1]);
        for (int s = Fbend; s <= Fcpar; ++s) {
            w.WriteBoolean(d.ApplySysFactor[f][s]);
            w.WriteBoolean(d.ApplySysFactorLC[f][s]);
        }
    }
    w.WriteInteger(F2);
    for (int f = 1; f <= F2; ++f)
        w.WriteString(d.SystemFactor[f][2]);
    for (int b = 1; b <= B; ++b) {
        const WykBaseCaseRec& c = d.BaseLoads[b];
        w.WriteString(c._typ);
        w.WriteString(c._mag);
        w.WriteString(c._Loc);
        w.WriteString(c._Pos);
        w.WriteString(c._j2S);
        w.WriteString(c._j2US);
        w.WriteBoolean(c.ApplyJ2);
        w.WriteBoolean(c._calculate);
    }
    w.WriteBoolean(d.LoopSpan.UseLoopAsSpan);
    w.WriteString(d.LoopSpan.SpanLoopValue);
    w.WriteString(d.LoopSpan.SpanLCCases);
    w.WriteInteger(d.LoopSpan.NumUpliftSpans);
    for (int k = 1; k <= C; ++k)
        writeCombination(w, d.CombFactors[k], B, d.DeflectionNumber[k]);
    for (int k = 1; k <= S; ++k)
        writeCombination(w, d.LSStrengthCombFactors[k], B, d.LSStrengthDeflectionNumber[k]);
    for (int k = 1; k <= V; ++k)
        writeCombination(w, d.LSServiceCombFactors[k], B, d.LSServiceDeflectionNumber[k]);
    for (int k = 1; k <= std::max({C, S, V}); ++k) {
        w.WriteFloat(d.DeflectionLim[1][k].Max);
        w.WriteInteger(d.DeflectionLim[1][k].Ratio);
        w.WriteFloat(d.DeflectionLim[2][k].Max);
        w.WriteInteger(d.DeflectionLim[2][k].Ratio);
    }
}

void ReadMark(TKXReader& r, TDLD& d)
{
    d = TDLD{};
    readMarkInto(r, d);
}

static void readMarkInto(TKXReader& r, TDLD& d)
{
    readHead(r, d);
    readSystemFactors(r, d);
    readBaseCases(r, d, CurrentVersion);
    d.LoopSpan.UseLoopAsSpan = r.ReadBoolean();
    readText(r, d.LoopSpan.SpanLoopValue);
    readText(r, d.LoopSpan.SpanLCCases);
    d.LoopSpan.NumUpliftSpans = r.ReadInteger();
    readCombinationsAndLimits(r, d);
}

void ReadOldMark(TKXReader& r, TDLD& d, int version)
{
    d = TDLD{};
    readOldMarkInto(r, d, version);
}

static void readOldMarkInto(TKXReader& r, TDLD& d, int version)
{
    readHead(r, d);
    if (version <= 2) {
        d.NumOfSystemFactors[1] = systemFactorCount(r);
        d.NumOfSystemFactors[2] = systemFactorCount(r);
        for (int k = 1; k <= rowsOf(d); ++k) {
            readText(r, d.SystemFactor[k][1]);
            readText(r, d.SystemFactor[k][2]);
            readFlags(r, d, k);
        }
    } else {
        readSystemFactors(r, d);
    }
    readBaseCases(r, d, version);
    d.LoopSpan.UseLoopAsSpan = r.ReadBoolean();
    readText(r, d.LoopSpan.SpanLoopValue);
    readText(r, d.LoopSpan.SpanLCCases);
    readCombinationsAndLimits(r, d);
    if (version >= 4) {
        for (int i = 0; i < 8; ++i)
            d.Spare[static_cast<std::size_t>(i)] = r.ReadBoolean() ? 1 : 0;
    }
    if (version == 1) {
        // a case is long-term unless a strength combination leaves it out
        for (int b = 1; b <= d.NumOfBaseLoadCases; ++b) {
            bool apply = true;
            for (int k = 1; k <= d.LSStrengthNumOfCombinedCases; ++k) {
                if (KelvraCompString::Str_to_Real(d.LSStrengthCombFactors[k].Factor[b]) == 0.0)
                    apply = false;
            }
            d.BaseLoads[b].ApplyJ2 = apply;
        }
    }
}

bool readFixedRecord(const char* p, TDLD& d, QString& message)
{
    d = TDLD{};
    const int markLength = std::min<int>(static_cast<quint8>(p[0]), 10);
    d.Mark = WinAnsi::toUnicode(QByteArray(p + 1, markLength));
    const quint8 axis = static_cast<quint8>(p[11]);
    d.Axis = axis <= LA_Yaxis_ ? static_cast<LoadAxis>(axis) : LA_bend_;
    d.NumOfBaseLoadCases = qFromLittleEndian<qint32>(p + 12);
    d.LSStrengthNumOfCombinedCases = qFromLittleEndian<qint32>(p + 16);
    d.LSServiceNumOfCombinedCases = qFromLittleEndian<qint32>(p + 20);
    d.NumOfCombinedCases = qFromLittleEndian<qint32>(p + 24);
    d.NumOfSystemFactors[1] = static_cast<qint8>(p[28]);
    d.NumOfSystemFactors[2] = static_cast<qint8>(p[29]);
    const auto over = [&](const char* what, qint64 n, int limit) {
        if (n <= limit)
            return false;
        message = QStringLiteral("the record of mark %1 holds %2 %3, more than the %4 its layout stores")
                      .arg(d.Mark.toQString())
                      .arg(n)
                      .arg(QLatin1String(what))
                      .arg(limit);
        return true;
    };
    if (over("base load cases", d.NumOfBaseLoadCases, FixedBaseCases)
        || over("strength combinations", d.LSStrengthNumOfCombinedCases, FixedRows)
        || over("serviceability combinations", d.LSServiceNumOfCombinedCases, FixedRows)
        || over("permissible-stress combinations", d.NumOfCombinedCases, FixedRows)
        || over("strength system factors", d.NumOfSystemFactors[1], FixedRows)
        || over("deflection system factors", d.NumOfSystemFactors[2], FixedRows))
        return false;
    for (int n = 1; n <= FixedRows; ++n) {
        fixedInto(d.SystemFactor[n][1], p + 30 + ((n - 1) * 2) * 122, 61);
        fixedInto(d.SystemFactor[n][2], p + 30 + ((n - 1) * 2 + 1) * 122, 61);
        for (int s = Fbend; s <= Fcpar; ++s) {
            d.ApplySysFactor[n][s] = p[1982 + (n - 1) * 10 + s] != 0;
            d.ApplySysFactorLC[n][s] = p[2062 + (n - 1) * 10 + s] != 0;
        }
    }
    for (int b = 1; b <= FixedBaseCases; ++b) {
        const char* q = p + 2142 + (b - 1) * 292;
        WykBaseCaseRec& c = d.BaseLoads[b];
        fixedInto(c._typ, q, 3);
        c._mag = fixedText(q + 6, 61);
        c._Loc = fixedText(q + 128, 61);
        fixedInto(c._Pos, q + 250, 7);
        fixedInto(c._j2S, q + 264, 7);
        fixedInto(c._j2US, q + 278, 7);
    }
    d.LoopSpan.UseLoopAsSpan = p[9442] != 0;
    fixedInto(d.LoopSpan.SpanLoopValue, p + 9444, 11);
    fixedInto(d.LoopSpan.SpanLCCases, p + 9466, 21);
    auto combinations = [&](BoundedArray<CombFactorRec, 1, 15>& set, int offset) {
        for (int k = 1; k <= FixedRows; ++k) {
            const char* q = p + offset + (k - 1) * 380;
            for (int b = 1; b <= FixedBaseCases; ++b)
                fixedInto(set[k].Factor[b], q + (b - 1) * 14, 7);
            fixedInto(set[k].K1, q + 350, 5);
            fixedInto(set[k].SF, q + 360, 5);
            fixedInto(set[k].DF, q + 370, 5);
        }
    };
    combinations(d.CombFactors, 9508);
    combinations(d.LSStrengthCombFactors, 12548);
    combinations(d.LSServiceCombFactors, 15588);
    for (int k = 1; k <= FixedRows; ++k) {
        fixedInto(d.DeflectionNumber[k], p + 18628 + (k - 1) * 10, 5);
        fixedInto(d.LSStrengthDeflectionNumber[k], p + 18708 + (k - 1) * 10, 5);
        fixedInto(d.LSServiceDeflectionNumber[k], p + 18788 + (k - 1) * 10, 5);
        for (int t = 1; t <= 2; ++t) {
            const char* q = p + (t == 1 ? 18868 : 18964) + (k - 1) * 12;
            const quint64 bits = qFromLittleEndian<quint64>(q);
            double max = 0.0;
            std::memcpy(&max, &bits, sizeof max);
            d.DeflectionLim[t][k].Max = max;
            d.DeflectionLim[t][k].Ratio = qFromLittleEndian<qint32>(q + 8);
        }
    }
    return true;
}

int versionOf(const QByteArray& bytes)
{
    TKXReader probe(bytes);
    try {
        const qint32 version = probe.ReadInteger();
        return version >= 1 && version <= CurrentVersion ? version : 0;
    } catch (const TKXReadError&) {
        return 0;
    }
}

bool indexRecords(const QByteArray& bytes, std::vector<RecordExtent>& extents, QString& message)
{
    std::vector<RecordExtent> fresh;
    try {
        TKXReader r(bytes);
        if (r.ReadInteger() != CurrentVersion) {
            message = QStringLiteral("the file is not in the current layout");
            return false;
        }
        const qint32 count = r.ReadInteger();
        fresh.reserve(static_cast<std::size_t>(std::clamp<qint64>(count, 0, bytes.size() / 16)));
        // one record at a time through the same scratch record: what one
        // leaves behind is written over or ignored, only the extent counts
        auto scratch = std::make_unique<TDLD>();
        for (qint32 i = 0; i < count; ++i) {
            RecordExtent e;
            e.begin = static_cast<qsizetype>(r.position());
            readMarkInto(r, *scratch);
            e.end = static_cast<qsizetype>(r.position());
            e.mark = scratch->Mark.toQString();
            e.axis = scratch->Axis;
            fresh.push_back(std::move(e));
        }
    } catch (const TKXReadError& e) {
        message = e.message();
        extents = std::move(fresh);
        return false;
    }
    extents = std::move(fresh);
    return true;
}

bool readRecord(const QByteArray& bytes, const RecordExtent& extent, TDLD& record, QString& message)
{
    if (extent.begin < 0 || extent.end < extent.begin || extent.end > bytes.size()) {
        message = QStringLiteral("the record lies outside the file");
        return false;
    }
    try {
        TKXReader r(QByteArray::fromRawData(bytes.constData() + extent.begin, extent.end - extent.begin));
        ReadMark(r, record);
    } catch (const TKXReadError& e) {
        message = e.message();
        return false;
    }
    return true;
}

QByteArray withRecord(const QByteArray& bytes, const std::vector<RecordExtent>& extents, int replace,
                      const TDLD& record, bool eightBit)
{
    QByteArray fresh;
    {
        TKXWriter w(&fresh);
        w.SetEightBitStrings(eightBit);
        WriteMark(w, record);
    }
    const qint32 count = static_cast<qint32>(extents.size()) + (replace < 0 ? 1 : 0);
    QByteArray out;
    {
        TKXWriter w(&out);
        w.WriteInteger(CurrentVersion);
        w.WriteInteger(count);
    }
    qsizetype total = out.size() + fresh.size();
    for (const RecordExtent& e : extents)
        total += e.end - e.begin;
    out.reserve(total);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        if (static_cast<int>(i) == replace)
            out.append(fresh);
        else
            out.append(bytes.constData() + extents[i].begin, extents[i].end - extents[i].begin);
    }
    if (replace < 0)
        out.append(fresh);
    return out;
}

bool readBytes(const QByteArray& bytes, Contents& contents, QString& message)
{
    Contents fresh;
    const int version = versionOf(bytes);
    if (version == 0) {
        fresh.version = 0;
        if (bytes.size() % FixedRecordSize != 0) {
            message = QStringLiteral("its size of %1 bytes is no whole number of %2-byte records")
                          .arg(bytes.size())
                          .arg(FixedRecordSize);
            return false;
        }
        const qsizetype n = bytes.size() / FixedRecordSize;
        for (qsizetype i = 0; i < n; ++i) {
            TDLD d;
            if (!readFixedRecord(bytes.constData() + i * FixedRecordSize, d, message))
                return false;
            fresh.records.push_back(std::move(d));
        }
        contents = std::move(fresh);
        return true;
    }
    fresh.version = version;
    try {
        TKXReader r(bytes);
        r.ReadInteger();
        const qint32 count = r.ReadInteger();
        // a record takes at least a few bytes: a damaged count reserves no more
        fresh.records.reserve(static_cast<std::size_t>(std::clamp<qint64>(count, 0, bytes.size() / 16)));
        for (qint32 i = 0; i < count; ++i) {
            TDLD& d = fresh.records.emplace_back();
            if (version == CurrentVersion)
                readMarkInto(r, d);
            else
                readOldMarkInto(r, d, version);
        }
    } catch (const TKXReadError& e) {
        message = e.message();
        return false;
    }
    contents = std::move(fresh);
    return true;
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString& message)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        message = f.errorString();
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        message = f.errorString();
        return false;
    }
    return true;
}

bool readFile(const QString& path, Contents& contents, QString& message)
{
    QByteArray bytes;
    return readFileBytes(path, bytes, message) && readBytes(bytes, contents, message);
}

QByteArray toBytes(const std::vector<TDLD>& records, bool eightBit)
{
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        w.SetEightBitStrings(eightBit);
        w.WriteInteger(CurrentVersion);
        w.WriteInteger(static_cast<qint32>(records.size()));
        for (const TDLD& d : records)
            WriteMark(w, d);
    }
    return bytes;
}

std::vector<TDLD> asStored(const std::vector<TDLD>& records)
{
    Contents stored;
    QString unused;
    // the writer keeps every count within the tables, so this reads back
    if (!readBytes(toBytes(records), stored, unused))
        return records;
    return std::move(stored.records);
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString& message)
{
    return AtomicSave::saveFile(path, bytes, &message);
}

bool writeFile(const QString& path, const std::vector<TDLD>& records, QString& message, bool eightBit)
{
    return writeBytes(path, toBytes(records, eightBit), message);
}

} // namespace DLDFile
