/*
 * Brings a job's member file to the current format version before it is used. UpdateDataFile
 * checks that the file exists, opens and starts with a version, asks the user, backs up the job's
 * files, and only then runs the converter installed for that version. Converters sit in one table
 * shared by the whole program, so they must be installed before the first conversion. Success is
 * judged by reading the version again from the converted file, and files from before version 24
 * then have their axial loads checked.
 */
#include "model/member/KelvraCompConvertDataFile.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <map>

namespace KelvraCompConvertDataFile {

namespace {

// The table is built on first use, so setVersionConverter also works when called during static
// initialization.
std::map<int, TVersionConverter>& converters()
{
    static std::map<int, TVersionConverter> table;
    return table;
}

// The side files of the oldest member files come last: their converter
// removes them once the members are in the new member file, so the
// back-up is the only copy of them left.
constexpr std::array<const char*, 19> JobFileSet = {".KJX", ".NBM", ".ANC", ".DLD", ".WND", ".LDS", ".3LDS",
                                                    ".FNT", ".FOT", ".BDX", ".RAM", ".SKT", ".BRK", ".SLB",
                                                    ".CON", ".NTS", ".NLX", ".NLY", ".VAR"};
// Each of these is also in JobFileSet, so by the time UpdateDataFile may delete them a whole
// back-up has been made. Keep it a subset when adding an extension.
constexpr std::array<const char*, 6> DeletedWithMemberFile = {".KJX", ".ANC", ".NTS", ".NLX", ".NLY", ".VAR"};

QString jobFile(const QString& path, const QString& name, const char* extension)
{
    return SuitePaths::resolve(SuitePaths::fromStored(path), name + QLatin1String(extension));
}

} // namespace

void checkAxialLoads(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host)
{
    // The callback runs once for each live mark and builds its own report, so a mark with several
    // such loads still gives one message and a mark without any gives none.
    KelvraCompMemberDataTransfer::ForEachLiveMark(mct, path, name, host, [&](const TBeamDetails& record) {
        if (record.UseKelvraDLDLoadStructure)
            return;
        QString report;
        const auto list = [&](const TLoadArray& loads, int count) {
            // Load arrays count from 1. The stored count is clamped to the array, so a negative
            // one lists nothing and one that is too large stops at High.
            for (int i = 1; i <= qBound(0, count, TLoadArray::High); ++i) {
                const TBeamLoads& load = loads[i];
                // A load is listed when its magnitude holds "A>" but its type is not A in either
                // case. Load 3 with the magnitude "10A>5" adds the line: Load 3, "10A>5".
                if (load.LR_Magnitude.contains(QLatin1String("A>"))
                    && load.LR_LType.toQString().compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
                    report += QStringLiteral("Load ") + QString::number(i) + QStringLiteral(", \"")
                        + load.LR_Magnitude + QStringLiteral("\"\n");
            }
        };
        list(record.LoadData.XLoadArray, record.LoadData.NumberOfLoadsX);
        list(record.LoadData.YLoadArray, record.LoadData.NumberOfLoadsY);
        if (!report.isEmpty())
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Check load magnitude of applied axial loads in mark ")
                                                 + record.BM_Mark.toQString() + QStringLiteral(";\n") + report,
                                             host.application, host.screen);
    });
}

void setVersionConverter(int version, TVersionConverter converter)
{
    // A second converter for the same version replaces the first.
    if (converter)
        converters()[version] = std::move(converter);
    else
        converters().erase(version);
}

// The result 0 covers a file that cannot be opened, one without a readable first integer and one
// that really holds 0. UpdateDataFile calls holdsVersion first to keep these apart.
int ReadFileVersion(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        TKXReader reader(&file);
        return reader.ReadInteger();
    } catch (const TKXReadError&) {
        return 0;
    }
}

namespace {

// Whether the file's first value can be read as its version at all.
bool holdsVersion(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        TKXReader reader(&file);
        reader.ReadInteger();
        return true;
    } catch (const TKXReadError&) {
        return false;
    }
}

} // namespace

// Source and back-up must differ in path or name, because the first pass deletes whatever carries
// the back-up's name.
bool BackupJobFileSet(const QString& sourcePath, const QString& jobName, const QString& backupPath,
                      const QString& backupName, QString* failedFile, QString* error)
{
    bool whole = true;
    // While whole is still true this is the first failure, and only that one is reported; later
    // ones do not overwrite it.
    const auto failed = [&](const QString& file, const QString& why) {
        if (whole) {
            if (failedFile)
                *failedFile = file;
            if (error)
                *error = why;
        }
        whole = false;
    };
    // All old back-up files go before the first copy. Otherwise a file the job no longer has would
    // stay from an earlier back-up and mix with the new set.
    for (const char* extension : JobFileSet) {
        const QString target = jobFile(backupPath, backupName, extension);
        if (QFileInfo::exists(target) && !QFile::remove(target))
            failed(target, QStringLiteral("the back-up of an earlier conversion could not be removed"));
    }
    for (const char* extension : JobFileSet) {
        const QString source = jobFile(sourcePath, jobName, extension);
        // A job need not have every file of the set; an absent one is skipped and does not count
        // as a failure.
        if (!QFileInfo(source).isFile())
            continue;
        QString why;
        if (!KelvraFileCopy::copyQuietly(source, jobFile(backupPath, backupName, extension), &why))
            failed(source, why);
    }
    return whole;
}

bool UpdateDataFile(const QString& path, const QString& name, MaterialCodeTypeSet mct, bool& refused,
                    const MessageHost& host)
{
    const QString file = MemberFileImage::fileName(path, name);
    if (!QFileInfo(file).isFile()) {
        // nothing to convert, and nothing to offer for deletion
        refused = true;
        return false;
    }
    {
        // A member file that is there but cannot be opened says nothing of
        // its version: it is reported and left alone, never taken for a
        // version 0 file that leads to the offer to delete it.
        QFile probe(file);
        // The probe is closed at the end of this block, before the file is read again or rewritten
        // by a converter.
        if (!probe.open(QIODevice::ReadOnly)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file ") + file
                                                 + QStringLiteral(" could not be opened: ") + probe.errorString(),
                                             host.application, host.screen);
            refused = true;
            return false;
        }
    }
    if (!holdsVersion(file)) {
        // no version to go by (an empty file, a byte, no number first):
        // nothing can be converted, and nothing is offered for deletion
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file ") + file
                                             + QStringLiteral(" is damaged: it does not start with a file version. "
                                                              "It has been left as it is."),
                                         host.application, host.screen);
        refused = true;
        return false;
    }
    const int version = ReadFileVersion(file);
    const int current = KelvraCompMemberDataTransfer::MemberFileVersion;
    // Cleared here for both successful returns; every failing return below sets it again.
    refused = false;
    // The usual case ends here, without a question or a back-up.
    if (version == current)
        return true;
    const QString n = QString::number(version);
    if (version > current) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file ") + name
                                             + QStringLiteral(" has been created with a later version of KELVRAcomp, "
                                                              "using file version number ")
                                             + n + QStringLiteral(". Contact KELVRA Systems to update your copy of KELVRAcomp."),
                                         host.application, host.screen);
        refused = true;
        return false;
    }

    const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
        QStringLiteral("You are about to load file (") + name + QStringLiteral(") created with KELVRA SUITE version number ")
            + n + QStringLiteral(".\n(After conversion this file can not be loaded with previous version of KELVRA SUITE.)\n"
                                 "Do you want to proceed?"),
        mtWarning, mbYes | mbNo, 0, host.application, host.screen);
    if (answer != mrYes) {
        // declining keeps the job as it is: its files are not offered for deletion
        refused = true;
        return false;
    }

    // Without a whole back-up the old file would be the only copy of the
    // members a failed conversion might lose: nothing is converted then.
    QString failedFile, why;
    // The old version is part of the back-up's name: job B12 at version 17 is copied to
    // B12_VER_17. Back-ups from different versions therefore stand side by side, while a repeat
    // from the same version replaces the earlier one.
    if (!BackupJobFileSet(path, name, path, name + QStringLiteral("_VER_") + n, &failedFile, &why)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The back-up of the job failed at ") + failedFile
                                             + QStringLiteral(": ") + why + QStringLiteral("\nThe file ") + name
                                             + QStringLiteral(" has not been converted."),
                                         host.application, host.screen);
        refused = true;
        return false;
    }
    bool converted = false;
    const auto it = converters().find(version);
    // A version without a converter, or one below 1, leaves converted false and ends at the same
    // question as a failed conversion.
    if (version >= 1 && it != converters().end()) {
        try {
            // The converter's own word is not enough: the file must also read back as the current
            // version. The && skips that reading when the converter reports failure.
            converted = it->second(path, name) && ReadFileVersion(file) == current;
        } catch (const DamagedMemberFile& e) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file ") + name
                                                 + QStringLiteral(" is damaged and has not been converted: ") + e.why()
                                                 + QStringLiteral(".\nThe job's files are kept as they are (a copy is "
                                                                  "under the name ")
                                                 + name + QStringLiteral("_VER_") + n + QStringLiteral(")."),
                                             host.application, host.screen);
            refused = true;
            return false;
        } catch (const std::exception&) {
            // Any other standard exception counts as a plain failure and leads to the question
            // below.
            converted = false;
        }
    }
    if (!converted) {
        const TModalResult remove = newkelvrawerr::KELVRAMessageDlg(
            QStringLiteral("Error updating data structure for file ") + name
                + QStringLiteral("\nDo you wish do delete this data file?"),
            mtWarning, mbYes | mbNo, 0, host.application, host.screen);
        // Only a yes deletes the member file and its companions; the copies under the _VER_ name
        // are not touched.
        if (remove == mrYes) {
            QFile::remove(file);
            for (const char* extension : DeletedWithMemberFile)
                QFile::remove(jobFile(path, name, extension));
            QFile::remove(SuitePaths::resolve(SuitePaths::fromStored(path), QStringLiteral("Temp.duv")));
        }
        // Set whatever the answer was, since no usable member file of the current version is left
        // in either case.
        refused = true;
        return false;
    }
    // Uses the version read before the conversion, as the file itself now holds the current one. A
    // file that was at 23 is checked, one that was at 24 is not.
    if (version < 24)
        checkAxialLoads(mct, path, name, host);
    return true;
}

} // namespace KelvraCompConvertDataFile
