#include "model/jobs/KelvraCompClientData.h"

#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/load/FixedString.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/IniFileSave.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>

#include <algorithm>
#include <utility>

using namespace KelvraCompClientData;

namespace {

struct TextKey {
    const char* key;
    QString TClientRecord::*field;
};

#define KEY(Name) TextKey{#Name, &TClientRecord::Name}

// The text keys before "JobCreated", in file order.
const TextKey ClientKeys[] = {
    KEY(ClientName), KEY(ClientAddress), KEY(ClientAddress2), KEY(ClientSuburb), KEY(ClientPostCode),
    KEY(ClientState), KEY(ClientPhone), KEY(ClientFax), KEY(ClientMobile), KEY(Job), KEY(JobAddress),
    KEY(JobAddress2), KEY(JobSuburb), KEY(JobPostCode), KEY(JobState), KEY(RefNo), KEY(Brief),
    KEY(ClientEmailAddress), KEY(Brief2)};

// The text keys after "JobDueDate", in file order.
const TextKey PartyKeys[] = {
    KEY(ClientAddressMap), KEY(ClientCompanyName), KEY(JobAddressMap), KEY(ProjectType), KEY(JobPhotoPath),
    KEY(BuilderName), KEY(BuilderAddress), KEY(BuilderAddress2), KEY(BuilderSuburb), KEY(BuilderState),
    KEY(BuilderPostCode), KEY(BuilderAddressMap), KEY(BuilderPhone), KEY(BuilderFax), KEY(BuilderMobile),
    KEY(BuilderEmailAddress), KEY(BuilderCompanyName),
    KEY(BuildingSurveyorName), KEY(BuildingSurveyorAddress), KEY(BuildingSurveyorAddress2),
    KEY(BuildingSurveyorSuburb), KEY(BuildingSurveyorState), KEY(BuildingSurveyorPostCode),
    KEY(BuildingSurveyorAddressMap), KEY(BuildingSurveyorPhone), KEY(BuildingSurveyorFax),
    KEY(BuildingSurveyorMobile), KEY(BuildingSurveyorEmailAddress), KEY(BuildingSurveyorCompanyName),
    KEY(GeologistName), KEY(GeologistAddress), KEY(GeologistAddress2), KEY(GeologistSuburb), KEY(GeologistState),
    KEY(GeologistPostCode), KEY(GeologistAddressMap), KEY(GeologistPhone), KEY(GeologistFax), KEY(GeologistMobile),
    KEY(GeologistEmailAddress), KEY(GeologistCompanyName),
    KEY(ArchitectName), KEY(ArchitectAddress), KEY(ArchitectAddress2), KEY(ArchitectSuburb), KEY(ArchitectState),
    KEY(ArchitectPostCode), KEY(ArchitectAddressMap), KEY(ArchitectPhone), KEY(ArchitectFax), KEY(ArchitectMobile),
    KEY(ArchitectEmailAddress), KEY(ArchitectCompanyName)};

#undef KEY

const QString VersionKey = QStringLiteral("VersionNumber");
const QString JobCreatedKey = QStringLiteral("JobCreated");
const QString SameAddressKey = QStringLiteral("ClientJobSameAddress");
const QString HeadingCountKey = QStringLiteral("NumberOfMemberScheduleHeading");
const QString HeadingKey = QStringLiteral("MemberScheduleHeading");
const QString JobStatusKey = QStringLiteral("JobStatus");
const QString InvoiceKey = QStringLiteral("JobInvoiceNumber");
const QString CompletionKey = QStringLiteral("JobCompletionDate");
const QString DueKey = QStringLiteral("JobDueDate");
const QString MaterialCodeTypeKey = QStringLiteral("MaterialCodeType");

bool hasText(const QString& s)
{
    for (const QChar c : s) {
        if (c != QLatin1Char(' '))
            return true;
    }
    return false;
}

// Day first, two-digit day and month, four-digit year.
QString dateText(TDateTime value)
{
    const QString text = KelvraCompString::KelvraDateToStr(value);
    // a value outside the years 1 to 9999 would give a text no reader takes
    return text.isEmpty() ? KelvraCompString::KelvraDateToStr(0.0) : text;
}

// A date text is taken as day first when the number between its first and
// second "/" can be a month. False in `ok` when that part is not a number.
bool canBeDayFirst(const QString& text, bool& ok)
{
    ok = true;
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0)
        return true;
    const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
    const QString middle = text.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed();
    const int month = middle.toInt(&ok);
    return ok && month < 13;
}

QString fixedText(const QByteArray& record, int offset, int width)
{
    return fixedFieldText(QByteArrayView(record).sliced(offset, width));
}

QString absolute(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

// Deletes the files of a backup generation (sub-folders stay) and then the
// folder itself when it is empty. A link in place of the folder is removed
// as a link: nothing outside the backup folder is touched.
void emptyAndRemove(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        QFile::remove(folder);
        return;
    }
    if (!info.isDir())
        return;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files)
        QFile::remove(file.filePath());
    QDir().rmdir(folder);
}

} // namespace

namespace KelvraCompClientData {

bool readDateText(const QString& text, bool monthFirst, TDateTime& value)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    int numbers[3] = {0, 0, 0};
    qsizetype yearDigits = 0;
    for (int i = 0; i < 3; ++i) {
        const QString part = parts[i].trimmed();
        if (part.isEmpty() || part.size() > 4)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            numbers[i] = numbers[i] * 10 + (c.unicode() - '0');
        }
        yearDigits = part.size();
    }
    int year = numbers[2];
    if (yearDigits <= 2) {
        // a two-digit year falls within the 100 years from 50 years before today
        const int windowStart = QDate::currentDate().year() - 50;
        year += windowStart / 100 * 100;
        if (year < windowStart)
            year += 100;
    }
    const int day = monthFirst ? numbers[1] : numbers[0];
    const int month = monthFirst ? numbers[0] : numbers[1];
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    value = DateTimeValue::fromDate(date);
    return true;
}

} // namespace KelvraCompClientData

bool TClientData::Load1(const TKXIniFile& S)
{
    TClientRecord rec;
    const int version = S.ReadInteger(DetailsSection, VersionKey, 0);

    // Files written month first are told by a date whose middle number
    // cannot be a month; all three dates are then read month first.
    const QString created = S.ReadString(DetailsSection, JobCreatedKey, dateText(DateTimeValue::fromDate(QDate::currentDate())));
    const QString completion = S.ReadString(DetailsSection, CompletionKey, dateText(0.0));
    const QString due = S.ReadString(DetailsSection, DueKey, dateText(0.0));
    bool monthFirst = false;
    for (const QString* text : {&created, &completion, &due}) {
        bool ok = true;
        if (!canBeDayFirst(*text, ok))
            monthFirst = true;
        if (!ok) {
            m_lastError = QObject::tr("The job details %1 hold a date that is not a date: \"%2\".")
                              .arg(S.FileName(), *text);
            return false;
        }
    }
    // A missing key's default text is made in the format in force, so it
    // reads back as its date (today, or 0) in a file written month first too.
    auto date = [&](const QString& key, const QString& text, TDateTime missing, TDateTime& value) {
        if (!S.ValueExists(DetailsSection, key)) {
            value = missing;
            return true;
        }
        if (readDateText(text, monthFirst, value))
            return true;
        m_lastError =
            QObject::tr("The job details %1 hold a date that is not a date: \"%2\".").arg(S.FileName(), text);
        return false;
    };

    for (const TextKey& k : ClientKeys)
        rec.*k.field = S.ReadString(DetailsSection, QLatin1String(k.key), QString());
    if (!date(JobCreatedKey, created, DateTimeValue::fromDate(QDate::currentDate()), rec.JobCreated))
        return false;
    rec.ClientJobSameAddress = S.ReadBool(DetailsSection, SameAddressKey, true);
    const int headings = S.ReadInteger(DetailsSection, HeadingCountKey, 0);
    if (headings < 1) {
        rec.MemberScheduleHeading = {AllSchedulesHeading, MemberScheduleHeadingText};
    } else {
        // A saved file holds a key for each of its headings besides its other
        // keys, so a count beyond the number of keys is damage: it would
        // otherwise make up to two thousand million empty headings.
        QStringList keys;
        S.ReadSection(DetailsSection, keys);
        const qsizetype count = std::min<qsizetype>(headings, keys.size());
        for (qsizetype i = 0; i < count; ++i)
            rec.MemberScheduleHeading.append(S.ReadString(DetailsSection, HeadingKey + QString::number(i), QString()));
    }
    rec.JobStatus = S.ReadString(DetailsSection, JobStatusKey, NotStarted);
    rec.JobInvoiceNumber = S.ReadString(DetailsSection, InvoiceKey, QString());
    if (!date(CompletionKey, completion, 0.0, rec.JobCompletionDate) || !date(DueKey, due, 0.0, rec.JobDueDate))
        return false;
    for (const TextKey& k : PartyKeys)
        rec.*k.field = S.ReadString(DetailsSection, QLatin1String(k.key), QString());
    rec.MaterialCodeType = static_cast<MaterialCodeTypeSet>(S.ReadInteger(DetailsSection, MaterialCodeTypeKey, 0) & 0xFF);

    ClientRec = std::move(rec);
    VersionNumber = version;
    return true;
}

bool TClientData::Save1(TKXIniFile& S) const
{
    const TClientRecord& r = ClientRec;
    bool ok = S.WriteInteger(DetailsSection, VersionKey, FileVersion);
    for (const TextKey& k : ClientKeys)
        ok = S.WriteString(DetailsSection, QLatin1String(k.key), r.*k.field) && ok;
    ok = S.WriteString(DetailsSection, JobCreatedKey, dateText(r.JobCreated)) && ok;
    ok = S.WriteBool(DetailsSection, SameAddressKey, r.ClientJobSameAddress) && ok;
    ok = S.WriteInteger(DetailsSection, HeadingCountKey, static_cast<int>(r.MemberScheduleHeading.size())) && ok;
    for (qsizetype i = 0; i < r.MemberScheduleHeading.size(); ++i)
        ok = S.WriteString(DetailsSection, HeadingKey + QString::number(i), r.MemberScheduleHeading[i]) && ok;
    ok = S.WriteString(DetailsSection, JobStatusKey, r.JobStatus) && ok;
    ok = S.WriteString(DetailsSection, InvoiceKey, r.JobInvoiceNumber) && ok;
    ok = S.WriteString(DetailsSection, CompletionKey, dateText(r.JobCompletionDate)) && ok;
    ok = S.WriteString(DetailsSection, DueKey, dateText(r.JobDueDate)) && ok;
    for (const TextKey& k : PartyKeys)
        ok = S.WriteString(DetailsSection, QLatin1String(k.key), r.*k.field) && ok;
    ok = S.WriteInteger(DetailsSection, MaterialCodeTypeKey, r.MaterialCodeType) && ok;
    return ok;
}

bool TClientData::LoadFromFile(const QString& FName)
{
    const TKXIniFile ini(FName);
    return Load1(ini);
}

bool TClientData::SaveToFile(const QString& FName)
{
    if (!m_failedFile.isEmpty() && m_failedFile == absolute(FName)) {
        m_lastError = QObject::tr("The job details %1 were not loaded, so they are not saved over.").arg(FName);
        return false;
    }
    return IniFileSave::saveFresh(FName, [this](TKXIniFile& ini) { return Save1(ini); }, &m_lastError);
}

bool TClientData::Save(const QString& FPath, const QString& FName)
{
    return SaveToFile(SuitePaths::resolve(FPath, FName + DetailsSuffix));
}

bool TClientData::Load(const QString& FPath, const QString& FName)
{
    const QString fileName = SuitePaths::resolve(FPath, FName + DetailsSuffix);
    TClientData fresh;
    bool loaded = fresh.LoadFromFile(fileName);
    if (loaded && fresh.VersionNumber < 1 && QFileInfo::exists(fileName))
        loaded = fresh.readOlderForms(fileName, fresh.ClientRec);
    if (!loaded) {
        m_lastError = fresh.m_lastError;
        m_failedFile = absolute(fileName);
        return false;
    }
    ClientRec = std::move(fresh.ClientRec);
    VersionNumber = fresh.VersionNumber;
    m_failedFile.clear();
    return true;
}

bool TClientData::readOlderForms(const QString& fileName, TClientRecord& rec)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(fileName).isDir()) {
        m_lastError = QObject::tr("The job details %1 could not be opened: %2").arg(fileName, file.errorString());
        return false;
    }

    bool streamForm = false;
    try {
        TKXReader reader(&file, TKXReader::DefaultBufferSize);
        try {
            streamForm = reader.ReadInteger() == StreamFormMark;
        } catch (const TKXReadError&) {
            streamForm = false;
        }
        if (streamForm) {
            rec.ClientName = reader.ReadString();
            rec.ClientAddress = reader.ReadString();
            rec.Job = reader.ReadString();
            rec.JobAddress = reader.ReadString();
            rec.RefNo = reader.ReadString();
            rec.Brief = reader.ReadString();
            try {
                rec.JobCreated = reader.ReadDateTime();
            } catch (const TKXReadError&) {
                rec.JobCreated = 0.0;
            }
            try {
                for (QString* s : {&rec.ClientAddress2, &rec.ClientSuburb, &rec.ClientState, &rec.ClientPostCode,
                                   &rec.ClientPhone, &rec.ClientMobile, &rec.JobAddress2, &rec.JobSuburb,
                                   &rec.JobState, &rec.JobPostCode})
                    *s = reader.ReadString();
                rec.ClientJobSameAddress = reader.ReadBoolean();
            } catch (const TKXReadError&) {
                for (QString* s : {&rec.ClientAddress2, &rec.ClientSuburb, &rec.ClientState, &rec.ClientPostCode,
                                   &rec.ClientPhone, &rec.ClientMobile, &rec.JobAddress2, &rec.JobSuburb,
                                   &rec.JobState, &rec.JobPostCode, &rec.ClientEmailAddress, &rec.Brief2,
                                   &rec.JobInvoiceNumber})
                    s->clear();
                rec.ClientJobSameAddress = false;
                rec.JobStatus = NotStarted;
                rec.JobCompletionDate = 0.0;
                rec.JobDueDate = 0.0;
            }
            rec.MemberScheduleHeading = {AllSchedulesHeading, MemberScheduleHeadingText};
            try {
                rec.MaterialCodeType = static_cast<MaterialCodeTypeSet>(reader.ReadInteger() & 0xFF);
            } catch (const TKXReadError&) {
                rec.MaterialCodeType = mct_Australia;
            }
            return true;
        }
    } catch (const TKXReadError& e) {
        m_lastError = QObject::tr("The job details %1 could not be read: %2").arg(fileName, e.message());
        return false;
    }

    // the older fixed record
    if (!file.seek(0)) {
        m_lastError = QObject::tr("The job details %1 could not be read: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray record = file.read(FixedRecordSize);
    if (record.size() < FixedRecordSize) {
        m_lastError = QObject::tr("The job details %1 could not be read: the file ends early.").arg(fileName);
        return false;
    }
    rec.ClientName = fixedText(record, 0, 202);
    rec.ClientAddress = fixedText(record, 202, 202);
    rec.Job = fixedText(record, 404, 202);
    rec.JobAddress = fixedText(record, 606, 202);
    rec.RefNo = fixedText(record, 808, 202);
    rec.Brief = fixedText(record, 1010, 512);
    rec.JobCreated = 0.0;
    return true;
}

QString TClientData::GetJobStr() const
{
    const TClientRecord& r = ClientRec;
    QString address;
    for (const QString* part : {&r.JobAddress2, &r.JobSuburb, &r.JobState, &r.JobPostCode}) {
        if (hasText(*part))
            address += QStringLiteral(", ") + *part;
    }
    if (hasText(r.Job) && hasText(r.JobAddress))
        return r.Job + QStringLiteral(" at ") + r.JobAddress + address;
    if (!r.Job.isEmpty())
        return r.Job;
    return r.JobAddress + address;
}

QString TClientData::defaultHeading(int Level) const
{
    if (Level > 1 || ClientRec.MemberScheduleHeading.size() > 1)
        return MemberScheduleHeadingText + QLatin1Char(' ') + KelvraCompString::Int_to_Str(Level);
    return MemberScheduleHeadingText;
}

QString TClientData::GetMemberScheduleHeading(int Level, bool InitBlankString)
{
    if (Level == 0)
        return AllSchedulesHeading;
    if (Level < 0)
        return QString();
    const QStringList& list = ClientRec.MemberScheduleHeading;
    if (Level < list.size()) {
        const QString& stored = list[Level];
        return stored.isEmpty() && InitBlankString ? defaultHeading(Level) : stored;
    }
    const QString heading = defaultHeading(Level);
    PutMemberScheduleHeading(Level, heading);
    return heading;
}

void TClientData::PutMemberScheduleHeading(int Level, const QString& S)
{
    if (Level < 0)
        return;
    QStringList& list = ClientRec.MemberScheduleHeading;
    while (list.size() < Level + 1)
        list.append(QString());
    list[Level] = S;
}

void TClientData::DeleteMemberScheduleHeading(int Level)
{
    QStringList& list = ClientRec.MemberScheduleHeading;
    if (Level >= 0 && Level < list.size())
        list.removeAt(Level);
}

bool TClientData::BackupLastJobFiles(const QString& FPath, const QString& FName)
{
    const QString backup = SuitePaths::programFile(BackupFolderName + QLatin1Char('\\'));
    if (!QDir().mkpath(backup))
        return false;
    auto generation = [&](int n) {
        return SuitePaths::resolve(backup, BackupFolderName + QLatin1Char(' ') + QString::number(n));
    };

    emptyAndRemove(generation(BackupGenerations));
    // a rename onto a folder that is still there fails, and that generation stays
    for (int n = BackupGenerations - 1; n >= 1; --n) {
        if (QFileInfo::exists(generation(n)))
            QDir().rename(generation(n), generation(n + 1));
    }
    // Generation 1 still there means the older ones could not move down:
    // it holds the newest backup and is kept as it is.
    const QString newest = generation(1);
    if (QFileInfo::exists(newest) || QFileInfo(newest).isSymLink())
        return false;
    if (!QDir().mkdir(newest))
        return false;

    bool copied = true;
    for (const QString& suffix : BackupSuffixes) {
        const QString source = SuitePaths::resolve(FPath, FName + suffix);
        if (QFileInfo(source).isFile()
            && !KelvraFileCopy::copyQuietly(source, newest + QLatin1Char('/') + FName + suffix))
            copied = false;
    }
    return copied;
}
