#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The comma-separated files the steel editor exchanges with spreadsheet
// programs: a field holding a comma, a double quote or a line break is
// written in double quotes (a quote inside doubled) and read back as one
// field; other fields stand as they are.
namespace KelvraCompSteelCsv {

QString quoteField(const QString& Field);
// The fields joined by ",", without a line end.
QString joinRecord(const QStringList& Fields);
// Every record of the text, a line break inside quotes kept in its field;
// "\r\n", "\n" and "\r" end a record. A final line end adds no record.
QList<QStringList> readRecords(const QString& Text);
// The records of a file (read as Latin-1, as spreadsheet programs write
// for this market); empty when the file cannot be read.
QList<QStringList> readFile(const QString& FileName, bool* Ok = nullptr);

} // namespace KelvraCompSteelCsv
