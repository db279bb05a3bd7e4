#pragma once

#include <QString>
#include <QStringList>

class TClientData;

// The job table "JobTable.DB" of the data folder, a Paradox table kept for
// the firm's job register: one record per job, found by its JobTitle. The
// table is used only when it exists; it is changed on a work copy in the
// same folder that replaces the table through the atomic save when whole.
namespace KelvraCommonInputDialogs::JobTable {

QString FileName(const QString& DataFolder);
bool Exists(const QString& DataFolder);

// The fields the dialog writes, in this order (JobID, JobTitle and
// JobDirectory for new records only).
const QStringList& FieldNames();

// The JobID of every record, in the table's order; false when the table
// cannot be read.
bool ReadJobIDs(const QString& DataFolder, QStringList& IDs, QString* error = nullptr);

// A new record for the job: JobID the next identifier of the table,
// JobTitle, JobDirectory and the job's details. False with the reason.
bool AppendJob(const QString& DataFolder, const QString& JobTitle, const QString& JobDirectory,
               const TClientData& Job, QString* error = nullptr);

// The details written into the record whose JobTitle is JobTitle (exact
// match); `found` false (and true returned) when there is none.
bool EditJob(const QString& DataFolder, const QString& JobTitle, const TClientData& Job, bool& found,
             QString* error = nullptr);

} // namespace KelvraCommonInputDialogs::JobTable
