#include "model/member/TDesignData.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/FileStamp.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>

namespace {

const QString DesignExt = QStringLiteral(".NVNR");
const QString BackupExt = QStringLiteral(".NVN_");
const QString OldestExt = QStringLiteral(".VNR");
const QString AllMarksExt = QStringLiteral(".TAM");
const QString JobExt = QStringLiteral(".TOF");
const QString AllMarksSection = QStringLiteral("All Marks");
const QString LaterVersionText = QStringLiteral(
    "This job has been created with a later version of LUMORA and can not be opened with this version of LUMORA. "
    "Contact Vantree Timber to update your copy of LUMORA");

// The smallest record a file can hold: every value one tag byte. Bounds a
// mark count read from a damaged file by the bytes left.
ConvertDesignDataFileHook& convertDesignDataFile()
{
    static ConvertDesignDataFileHook hook;
    return hook;
}

// The design files of this version as last read whole, by their stamps: the
// take-off asks its job's design file for one mark of every member it
// opens, and reading and decoding every record each time made opening a
// job of many beams slow. A file written since (another stamp), or written
// by this program (writeFile forgets it), is read again; a stamp only
// counts once the file has been left alone for longer than a clock step.
struct ReadDesignFile {
    FileStamp stamp;
    QList<TDesignRecord> records;
};

struct DesignFileCache {
    QMutex mutex;
    QHash<QString, ReadDesignFile> files;
};

DesignFileCache& designFiles()
{
    static DesignFileCache cache;
    return cache;
}

constexpr int MaxDesignFilesKept = 8;

void forgetDesignFile(const QString& path)
{
    DesignFileCache& c = designFiles();
    const QMutexLocker lock(&c.mutex);
    c.files.remove(path);
}

constexpr qint64 SmallestRecordBytes = 4 + 18 + 8 + 9 + 8 + 300 + 17 + 15 + 5 + 5 + 9 + 7 + 9 + 9;

QString jobFile(const QString& FPath, const QString& FName, const QString& ext)
{
    return SuitePaths::resolve(SuitePaths::fromStored(FPath), FName + ext);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int indexOfName(const QStringList& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (sameName(list.at(i), name))
            return i;
    return -1;
}

// Versions 3 and 4 named the marks that load a member by three words; the
// newer text puts the kind of load in front of them.
QString upgradeMarkToApply(const QString& old)
{
    QString out;
    for (const QString& item : old.split(QLatin1Char(','))) {
        if (item.isEmpty())
            break;
        const QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        out += QStringLiteral("P R ") + words.value(0) + QLatin1Char(' ') + words.value(1) + QLatin1Char(' ') +
               words.value(2) + QLatin1Char(',');
    }
    return out;
}

} // namespace

void SetConvertDesignDataFile(ConvertDesignDataFileHook Hook)
{
    convertDesignDataFile() = std::move(Hook);
}

void TDesignData::ReadDesignRecord(TKXReader& r, TDesignRecord& d, int version)
{
    d.Mark = r.ReadString();
    d.MasterMark = r.ReadString();
    d.Description = r.ReadString();
    d.Notes = r.ReadString();
    for (double& v : d.DimensionValues)
        v = r.ReadFloat();
    for (double& v : d.LoadValues)
        v = r.ReadFloat();
    d.SpanString = r.ReadString();
    d.Spacing = r.ReadInteger();
    d.DesignCapacity = r.ReadInteger();
    d.Timber = r.ReadString();
    d.Grade = r.ReadString();
    d.Depth = r.ReadInteger();
    d.Width = r.ReadInteger();
    d.NumberOf = r.ReadInteger();
    d.StructuralCategory = r.ReadInteger();
    d.MemberCalculated = r.ReadBoolean();
    d.MemberOK = r.ReadBoolean();
    d.StressRatio_ = r.ReadFloat();
    d.MaxDeflection = r.ReadFloat();
    const qint32 action = r.ReadInteger();
    d.FailActionType = (action >= Axial && action <= Hole) ? static_cast<ActType>(action) : Axial;
    d.FailCaseNum = r.ReadInteger();
    d.BearingString = r.ReadString();
    d.WebStiffner = r.ReadBoolean();
    for (int react = 0; react < 10; ++react)
        for (int lc = 0; lc < 15; ++lc) {
            d.Reaction1[react][lc] = r.ReadFloat();
            d.ElasticReaction[react][lc] = r.ReadFloat();
        }
    d.FailYYAxis = r.ReadBoolean();
    d.Blocking = r.ReadBoolean();
    d.RLWSelRoofType = r.ReadInteger();
    d.RLWNonCouple = r.ReadInteger();
    d.RLWCombination = r.ReadInteger();
    d.RLWNoUnderPurlin = r.ReadInteger();
    d.RLWSpan = r.ReadFloat();
    d.RLWLHEave = r.ReadFloat();
    d.RLWRHEave = r.ReadFloat();
    d.RLWPitch = r.ReadFloat();
    d.WindSpeedUltimate = r.ReadFloat();
    d.Cyclonic = r.ReadBoolean();
    d.CantileverReinForcement = r.ReadBoolean();
    d.NumCantReinforcement = r.ReadInteger();
    d.RoundHole = r.ReadString();
    d.SquareHole = r.ReadString();
    d.Pitch = r.ReadFloat();
    for (double& v : d.Deflection_)
        v = r.ReadFloat();
    d.LOSPTreated = r.ReadBoolean();
    d.Treatmentclass = static_cast<quint8>(std::clamp(r.ReadInteger(), 0, 2));
    d.DynamicResponceRatio = r.ReadFloat();
    d.MaxUplift = r.ReadFloat();
    d.UpLiftSpacing = r.ReadInteger();
    d.MarkFromTakeoff = r.ReadBoolean();
    d.UnableToDesign = r.ReadBoolean();
    d.BeamSupportsBeamByOthers = r.ReadBoolean();
    d.AllowSpacingToBeEdited = r.ReadBoolean();
    d.EndsSupportedByBrackets = r.ReadBoolean();
    d.BracketName = r.ReadString();
    d.BracketConnectionOption = r.ReadInteger();
    d.GlueLamFinishGrade = r.ReadString();
    d.Temperature = r.ReadBoolean();
    d.EMC = static_cast<float>(r.ReadFloat());
    d.OvalHole = r.ReadString();
    d.TopPlateGrade = r.ReadString();
    d.BearingFailure = r.ReadBoolean();
    d.SupportCrushingFailure = r.ReadBoolean();
    d.LCHeadingStr = r.ReadString();
    d.LCFactStr = r.ReadString();
    d.MarkToApplyString = r.ReadString();
    d.AdditionalReactStr = r.ReadString();
    d.AddStrengthLCFactStr = r.ReadString();
    d.AddLCHeadingStr = r.ReadString();
    d.AreaSupported = r.ReadFloat();
    d.AnalyseMemberOnly = r.ReadBoolean();
    d.RLWRidgeStruted = r.ReadBoolean();
    d.AddRibbonPlate = r.ReadBoolean();
    d.RibbonPlateTimber = r.ReadString();
    d.RibbonPlateGrade = r.ReadString();
    d.RibbonPlateDepth = r.ReadInteger();
    d.RibbonPlateWidth = r.ReadInteger();
    d.RibbonPlateLOSPTreated = r.ReadBoolean();
    d.RibbonPlateTreatmentclass = static_cast<quint8>(std::clamp(r.ReadInteger(), 0, 2));
    d.CrossDepth = r.ReadInteger();
    d.CrossWidth = r.ReadInteger();
    d.CrossSpacing = r.ReadInteger();
    d.CrossLocation = r.ReadInteger();
    d.CrossGrade = r.ReadString();
    // Older layouts end early; what they lack takes the values an upgrade gives.
    d.UseEuroCodeForDynamicsCheck = version >= 2 ? r.ReadBoolean() : true;
    d.SteelToTimberDesign = version >= 3 ? r.ReadBoolean() : false;
    d.AdditionalAxialStr = version >= 4 ? r.ReadString() : QString();
    d.IgnoreIBeamPenetration = version >= 5 ? r.ReadBoolean() : false;
    if (version == 3 || version == 4)
        d.MarkToApplyString = upgradeMarkToApply(d.MarkToApplyString);
}

void TDesignData::WriteDesignRecord(TKXWriter& w, const TDesignRecord& d)
{
    w.WriteString(d.Mark);
    w.WriteString(d.MasterMark);
    w.WriteString(d.Description);
    w.WriteString(d.Notes);
    for (double v : d.DimensionValues)
        w.WriteFloat(v);
    for (double v : d.LoadValues)
        w.WriteFloat(v);
    w.WriteString(d.SpanString);
    w.WriteInteger(d.Spacing);
    w.WriteInteger(d.DesignCapacity);
    w.WriteString(d.Timber);
    w.WriteString(d.Grade);
    w.WriteInteger(d.Depth);
    w.WriteInteger(d.Width);
    w.WriteInteger(d.NumberOf);
    w.WriteInteger(d.StructuralCategory);
    w.WriteBoolean(d.MemberCalculated);
    w.WriteBoolean(d.MemberOK);
    w.WriteFloat(d.StressRatio_);
    w.WriteFloat(d.MaxDeflection);
    w.WriteInteger(d.FailActionType);
    w.WriteInteger(d.FailCaseNum);
    w.WriteString(d.BearingString);
    w.WriteBoolean(d.WebStiffner);
    for (int react = 0; react < 10; ++react)
        for (int lc = 0; lc < 15; ++lc) {
            w.WriteFloat(d.Reaction1[react][lc]);
            w.WriteFloat(d.ElasticReaction[react][lc]);
        }
    w.WriteBoolean(d.FailYYAxis);
    w.WriteBoolean(d.Blocking);
    w.WriteInteger(d.RLWSelRoofType);
    w.WriteInteger(d.RLWNonCouple);
    w.WriteInteger(d.RLWCombination);
    w.WriteInteger(d.RLWNoUnderPurlin);
    w.WriteFloat(d.RLWSpan);
    w.WriteFloat(d.RLWLHEave);
    w.WriteFloat(d.RLWRHEave);
    w.WriteFloat(d.RLWPitch);
    w.WriteFloat(d.WindSpeedUltimate);
    w.WriteBoolean(d.Cyclonic);
    w.WriteBoolean(d.CantileverReinForcement);
    w.WriteInteger(d.NumCantReinforcement);
    w.WriteString(d.RoundHole);
    w.WriteString(d.SquareHole);
    w.WriteFloat(d.Pitch);
    for (double v : d.Deflection_)
        w.WriteFloat(v);
    w.WriteBoolean(d.LOSPTreated);
    w.WriteInteger(d.Treatmentclass);
    w.WriteFloat(d.DynamicResponceRatio);
    w.WriteFloat(d.MaxUplift);
    w.WriteInteger(d.UpLiftSpacing);
    w.WriteBoolean(d.MarkFromTakeoff);
    w.WriteBoolean(d.UnableToDesign);
    w.WriteBoolean(d.BeamSupportsBeamByOthers);
    w.WriteBoolean(d.AllowSpacingToBeEdited);
    w.WriteBoolean(d.EndsSupportedByBrackets);
    w.WriteString(d.BracketName);
    w.WriteInteger(d.BracketConnectionOption);
    w.WriteString(d.GlueLamFinishGrade);
    w.WriteBoolean(d.Temperature);
    w.WriteFloat(d.EMC);
    w.WriteString(d.OvalHole);
    w.WriteString(d.TopPlateGrade);
    w.WriteBoolean(d.BearingFailure);
    w.WriteBoolean(d.SupportCrushingFailure);
    w.WriteString(d.LCHeadingStr);
    w.WriteString(d.LCFactStr);
    w.WriteString(d.MarkToApplyString);
    w.WriteString(d.AdditionalReactStr);
    w.WriteString(d.AddStrengthLCFactStr);
    w.WriteString(d.AddLCHeadingStr);
    w.WriteFloat(d.AreaSupported);
    w.WriteBoolean(d.AnalyseMemberOnly);
    w.WriteBoolean(d.RLWRidgeStruted);
    w.WriteBoolean(d.AddRibbonPlate);
    w.WriteString(d.RibbonPlateTimber);
    w.WriteString(d.RibbonPlateGrade);
    w.WriteInteger(d.RibbonPlateDepth);
    w.WriteInteger(d.RibbonPlateWidth);
    w.WriteBoolean(d.RibbonPlateLOSPTreated);
    w.WriteInteger(d.RibbonPlateTreatmentclass);
    w.WriteInteger(d.CrossDepth);
    w.WriteInteger(d.CrossWidth);
    w.WriteInteger(d.CrossSpacing);
    w.WriteInteger(d.CrossLocation);
    w.WriteString(d.CrossGrade);
    w.WriteBoolean(d.UseEuroCodeForDynamicsCheck);
    w.WriteBoolean(d.SteelToTimberDesign);
    w.WriteString(d.AdditionalAxialStr);
    w.WriteBoolean(d.IgnoreIBeamPenetration);
}

void TDesignData::SortMarkList(QStringList& list)
{
    // Alphabetical first, letter case ignored, so names the mark order
    // holds equal keep that order; CompareTwoMarks(a, b) is true when b
    // sorts before a.
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return KelvraCompString::CompareTwoMarks(b, a); });
}

void TDesignData::tell(const QString& text)
{
    m_lastError = text;
    PromptRequest request;
    request.type = mtWarning;
    request.icon = PromptIcon::Warning;
    request.text = text;
    showPrompt(request);
}

TDesignData::FileState TDesignData::readFile(const QString& FPath, const QString& FName,
                                             QList<TDesignRecord>* wanted, QStringList* names)
{
    QList<TDesignRecord> upgraded;
    QList<TDesignRecord>* records = wanted;
    if (records)
        records->clear();
    if (names)
        names->clear();
    const QString path = jobFile(FPath, FName, DesignExt);
    if (!QFileInfo::exists(path)) {
        const QString oldest = jobFile(FPath, FName, OldestExt);
        if (QFileInfo::exists(oldest) && convertDesignDataFile()) {
            convertDesignDataFile()(FPath, FName);
            if (!QFileInfo::exists(path)) {
                tell(QStringLiteral("The design file %1 could not be converted. Its designs are left as they are.")
                         .arg(QDir::toNativeSeparators(oldest)));
                return FileState::Refused;
            }
            // the converted file (version 1) is read and upgraded below
        } else if (QFileInfo::exists(oldest)) {
            tell(QStringLiteral("The design file %1 is of the oldest format, which this version can not convert. "
                                "Its designs are left as they are.")
                     .arg(QDir::toNativeSeparators(oldest)));
            return FileState::Refused;
        } else {
            return FileState::Missing;
        }
    }
    const FileStamp before = FileStamp::ofFile(path);
    if (before.exists) {
        DesignFileCache& c = designFiles();
        const QMutexLocker lock(&c.mutex);
        const auto known = c.files.constFind(path);
        if (known != c.files.cend() && known->stamp == before) {
            if (records)
                *records = known->records;
            if (names)
                for (const TDesignRecord& r : known->records)
                    names->append(r.Mark);
            return FileState::Whole;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("The design file %1 could not be opened: %2").arg(path, file.errorString()));
        return FileState::Refused;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    TKXReader reader(bytes);
    qint32 version = 0;
    try {
        version = reader.ReadInteger();
    } catch (const TKXReadError&) {
        m_lastError = QStringLiteral("The design file %1 is damaged: it holds no version.").arg(path);
        return FileState::Damaged;
    }
    if (version > FileVersion) {
        tell(LaterVersionText);
        return FileState::Refused;
    }
    if (version < 1) {
        tell(QStringLiteral("The design file %1 is of an unknown version (%2) and can not be opened with this "
                            "version of LUMORA.")
                 .arg(path)
                 .arg(version));
        return FileState::Refused;
    }
    try {
        const qint32 n = reader.ReadInteger();
        if (n < 0 || qint64(n) * SmallestRecordBytes > bytes.size() - reader.position())
            throw TKXReadError(QStringLiteral("the mark count %1 is more than the file can hold").arg(n));
        // An upgrade rewrites whole records, so those are kept even when
        // only the names were asked for.
        if (!records && version < FileVersion)
            records = &upgraded;
        TDesignRecord record;
        if (records)
            records->reserve(n);
        if (names)
            names->reserve(n);
        for (qint32 i = 0; i < n; ++i) {
            ReadDesignRecord(reader, record, version);
            if (records)
                records->append(record);
            if (names)
                names->append(record.Mark);
        }
        // the count is the file's word for its marks: a mark or bytes after
        // the counted ones would be lost to the next save
        if (!reader.atEnd())
            throw TKXReadError(QStringLiteral("data follows the %1 marks the file counts").arg(n));
    } catch (const TKXReadError& e) {
        m_lastError = QStringLiteral("The design file %1 is damaged: %2").arg(path, e.message());
        return FileState::Damaged;
    }
    if (version < FileVersion && !writeFile(path, *records))
        return FileState::Refused;
    if (version == FileVersion && records && before.exists && before.settled() && FileStamp::ofFile(path) == before) {
        DesignFileCache& c = designFiles();
        const QMutexLocker lock(&c.mutex);
        if (c.files.size() >= MaxDesignFilesKept)
            c.files.clear();
        c.files.insert(path, ReadDesignFile{before, *records});
    }
    return FileState::Whole;
}

bool TDesignData::writeFile(const QString& path, const QList<TDesignRecord>& records)
{
    forgetDesignFile(path);
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(FileVersion);
        writer.WriteInteger(static_cast<qint32>(records.size()));
        for (const TDesignRecord& record : records)
            WriteDesignRecord(writer, record);
    }
    QString error;
    if (!AtomicSave::saveFile(path, bytes, &error)) {
        tell(QStringLiteral("The design file could not be written: %1").arg(error));
        return false;
    }
    return true;
}

bool TDesignData::keepBackup(const QString& FPath, const QString& FName)
{
    QFile file(jobFile(FPath, FName, DesignExt));
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("The design file %1 could not be read: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    QString error;
    if (!AtomicSave::saveFile(jobFile(FPath, FName, BackupExt), bytes, &error)) {
        tell(QStringLiteral("The backup of the design file could not be written: %1").arg(error));
        return false;
    }
    return true;
}

void TDesignData::LoadAllMarks(const QString& FPath, const QString& FName, QStringList* List, bool LoadfromFile)
{
    if (List)
        List->clear();
    if (LoadfromFile) {
        MarkList.clear();
        QStringList names;
        const FileState state = readFile(FPath, FName, nullptr, &names);
        QSet<QString> seen;
        seen.reserve(names.size());
        for (const QString& name : names)
            if (!seen.contains(name.toUpper())) {
                seen.insert(name.toUpper());
                MarkList.append(name);
            }
        // A damaged file keeps what it holds; only a whole one is rewritten,
        // the first record of each name kept.
        if (state == FileState::Whole && MarkList.size() != names.size()) {
            QList<TDesignRecord> records;
            if (readFile(FPath, FName, &records) == FileState::Whole) {
                QList<TDesignRecord> kept;
                seen.clear();
                for (const TDesignRecord& record : records)
                    if (!seen.contains(record.Mark.toUpper())) {
                        seen.insert(record.Mark.toUpper());
                        kept.append(record);
                    }
                writeFile(jobFile(FPath, FName, DesignExt), kept);
            }
        }
        if (state == FileState::Whole)
            SortMarkList(MarkList);
    }
    if (List)
        *List = MarkList;
}

int TDesignData::GetNumberOfMarks(const QString&, const QString&) const
{
    return static_cast<int>(MarkList.size());
}

QString TDesignData::GetMarkNumber(const QString&, const QString&, int I) const
{
    return MarkList.value(I);
}

bool TDesignData::CheckMarkExists(const QString& FPath, const QString& FName, const QString& Mark,
                                  bool CheckTakeOffFile)
{
    return indexOfName(ExistingMarkNames(FPath, FName, CheckTakeOffFile), Mark) >= 0;
}

QStringList TDesignData::ExistingMarkNames(const QString& FPath, const QString& FName, bool CheckTakeOffFile)
{
    QStringList list;
    LoadAllMarks(FPath, FName, &list, true);
    if (CheckTakeOffFile) {
        QString source = jobFile(FPath, FName, AllMarksExt);
        if (!QFileInfo::exists(source))
            source = jobFile(FPath, FName, JobExt);
        if (QFileInfo::exists(source)) {
            TKXIniFile ini(source);
            QStringList keys;
            ini.ReadSection(AllMarksSection, keys);
            for (const QString& key : keys)
                if (indexOfName(list, key) < 0)
                    list.append(key);
        }
    }
    return list;
}

QList<TDesignRecord> TDesignData::LoadAllRecords(const QString& FPath, const QString& FName)
{
    QList<TDesignRecord> records;
    m_lastLoadWhole = readFile(FPath, FName, &records) != FileState::Damaged;
    return records;
}

bool TDesignData::LoadMark(MaterialCodeTypeSet, const QString& FPath, const QString& FName, const QString&,
                           const QString& Mark, bool LoadAnyMark)
{
    bool found = false;
    if (!Mark.isEmpty() || LoadAnyMark) {
        QList<TDesignRecord> records;
        readFile(FPath, FName, &records);
        for (const TDesignRecord& record : records)
            if (record.Mark == Mark) {
                DesignRecord = record;
                found = true;
                break;
            }
        if (!found && LoadAnyMark && !records.isEmpty()) {
            DesignRecord = records.first();
            found = true;
        }
    }
    if (!found) {
        InitDesignRecord();
        DesignRecord.Mark = Mark;
        DataChanged = true;
    }
    return found;
}

bool TDesignData::SaveMark(const QString& FPath, const QString& FName, const QString&)
{
    if (QString(DesignRecord.Mark).remove(QLatin1Char(' ')).isEmpty())
        return false;
    QList<TDesignRecord> records;
    const FileState state = readFile(FPath, FName, &records);
    if (state == FileState::Refused || state == FileState::Damaged) {
        tell(QStringLiteral("The mark %1 was not saved: the design file of the job can not be written over. %2")
                 .arg(DesignRecord.Mark, state == FileState::Damaged ? m_lastError : QString()));
        return false;
    }
    if (state == FileState::Whole && !keepBackup(FPath, FName))
        return false;
    // The exact name first; else a name that differs only in letter case,
    // which the new spelling replaces (two such names are one mark).
    qsizetype at = -1;
    for (qsizetype i = 0; i < records.size() && at < 0; ++i)
        if (records.at(i).Mark == DesignRecord.Mark)
            at = i;
    for (qsizetype i = 0; i < records.size() && at < 0; ++i)
        if (sameName(records.at(i).Mark, DesignRecord.Mark))
            at = i;
    if (at >= 0)
        records[at] = DesignRecord;
    else
        records.append(DesignRecord);
    if (!writeFile(jobFile(FPath, FName, DesignExt), records))
        return false;
    const int listed = indexOfName(MarkList, DesignRecord.Mark);
    if (listed >= 0)
        MarkList[listed] = DesignRecord.Mark;
    else {
        MarkList.append(DesignRecord.Mark);
        SortMarkList(MarkList);
    }
    DataChanged = false;
    return true;
}

bool TDesignData::DeleteMark(const QString& FPath, const QString& FName, const QString& Mark)
{
    const QString path = jobFile(FPath, FName, DesignExt);
    if (Mark.isEmpty() || !QFileInfo::exists(path))
        return false;
    QList<TDesignRecord> records;
    const FileState state = readFile(FPath, FName, &records);
    if (state != FileState::Whole) {
        tell(QStringLiteral("The mark %1 was not deleted: the design file of the job can not be written over. %2")
                 .arg(Mark, state == FileState::Damaged ? m_lastError : QString()));
        return false;
    }
    if (!keepBackup(FPath, FName))
        return false;
    QList<TDesignRecord> kept;
    QStringList names;
    for (const TDesignRecord& record : records)
        if (!record.Mark.isEmpty() && record.Mark != Mark) {
            kept.append(record);
            names.append(record.Mark);
        }
    if (kept.isEmpty()) {
        if (!QFile::remove(path)) {
            tell(QStringLiteral("The design file %1 could not be removed.").arg(path));
            return false;
        }
    } else if (!writeFile(path, kept))
        return false;
    MarkList = names;
    return true;
}

void TDesignData::PutGlueLamFinishGrade(const QString& S)
{
    // any text other than the grade held is a change, even one whose first
    // letter is that grade
    if (S != DesignRecord.GlueLamFinishGrade)
        DataChanged = true;
    DesignRecord.GlueLamFinishGrade = S.isEmpty() ? QStringLiteral("C") : S.left(1);
}

void TDesignData::PutTreatmentclass(int S)
{
    DesignRecord.Treatmentclass = static_cast<quint8>(std::clamp(S, 0, 2));
}

void TDesignData::PutRibbonPlateTreatmentclass(int S)
{
    DesignRecord.RibbonPlateTreatmentclass = static_cast<quint8>(std::clamp(S, 0, 2));
}

void TDesignData::PutBracketName_(const QString& S, qint32 T)
{
    if (S != DesignRecord.BracketName || T != DesignRecord.BracketConnectionOption)
        DataChanged = true;
    DesignRecord.BracketName = S;
    DesignRecord.BracketConnectionOption = T;
}

void TDesignData::PutTopPlateGrade(const QString& S)
{
    if (S.compare(DesignRecord.TopPlateGrade, Qt::CaseInsensitive) != 0)
        DataChanged = true;
    DesignRecord.TopPlateGrade = S;
}

qint32 TDesignData::GetStructuralCategory()
{
    if (DesignRecord.StructuralCategory < 1 || DesignRecord.StructuralCategory > 3)
        DesignRecord.StructuralCategory = 1;
    return DesignRecord.StructuralCategory;
}

double TDesignData::GetReaction(int ReactNo, int LC) const
{
    if (ReactNo < 1 || ReactNo > 10 || LC < 1 || LC > 15)
        return 0;
    return DesignRecord.Reaction1[ReactNo - 1][LC - 1];
}

void TDesignData::PutReaction(int ReactNo, int LC, double S)
{
    if (ReactNo >= 1 && ReactNo <= 10 && LC >= 1 && LC <= 15)
        DesignRecord.Reaction1[ReactNo - 1][LC - 1] = S;
}

double TDesignData::GetElasticReaction(int ReactNo, int LC) const
{
    if (ReactNo < 1 || ReactNo > 10 || LC < 1 || LC > 15)
        return 0;
    return DesignRecord.ElasticReaction[ReactNo - 1][LC - 1];
}

void TDesignData::PutElasticReaction(int ReactNo, int LC, double S)
{
    if (ReactNo >= 1 && ReactNo <= 10 && LC >= 1 && LC <= 15)
        DesignRecord.ElasticReaction[ReactNo - 1][LC - 1] = S;
}

void GetReactions(double& Uplift, double& Downward, bool Support, const TDesignData& DesignData)
{
    Uplift = 0;
    Downward = 0;
    // the end support follows the spans: one per span word, less the start
    // cantilever's; a cantilevered end has no support
    const QStringList spans = DesignData.GetSpanString().simplified().split(u' ', Qt::SkipEmptyParts);
    int react = Support ? 2 : 1;
    if (!spans.isEmpty()) {
        const bool startCantilever = spans.first().toDouble() < 0;
        if (!Support && startCantilever)
            return;
        if (Support && spans.last().toDouble() < 0)
            return;
        if (Support)
            react = static_cast<int>(spans.size()) + (startCantilever ? 0 : 1);
    }
    for (int lc = 1; lc <= 15; ++lc) {
        const double r = DesignData.GetReaction(react, lc);
        Downward = std::max(Downward, r);
        Uplift = std::min(Uplift, r);
    }
}

QString SetTimperPropertiesString(const TTimberPropertiesRecord& Timber)
{
    const QChar sep = QLatin1Char('~');
    return Timber.Material + sep + Timber.Grade + sep + Timber.Depth + sep + Timber.Width + sep +
           QString::number(Timber.NumberOf) + sep + Timber.GlueLamFinishGrade + sep +
           (Timber.LOSPTreaded ? QStringLiteral("1") : QStringLiteral("0")) + sep +
           QString::number(Timber.TreatmentClass);
}
