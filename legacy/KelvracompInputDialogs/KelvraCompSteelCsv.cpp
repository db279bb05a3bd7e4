/*
 * Writes and reads comma-separated records so that fields with commas, quotes or line breaks
 * survive the round trip. joinRecord quotes each field through quoteField, and readRecords undoes
 * this in one pass over the text; readFile feeds it a whole file.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSteelCsv.h"

#include <QFile>

namespace KelvraCompSteelCsv {

QString quoteField(const QString& Field)
{
    if (!Field.contains(QLatin1Char(',')) && !Field.contains(QLatin1Char('"')) &&
        !Field.contains(QLatin1Char('\n')) && !Field.contains(QLatin1Char('\r')))
        return Field;
    QString quoted = Field;
    // Inner quotes are doubled before the outer ones are added, otherwise the outer ones would be
    // doubled too: 3/4" becomes "3/4""".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString joinRecord(const QStringList& Fields)
{
    QStringList out;
    out.reserve(Fields.size());
    for (const QString& f : Fields)
        out << quoteField(f);
    return out.join(QLatin1Char(','));
}

QList<QStringList> readRecords(const QString& Text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool any = false; // something of the record read
    const int n = static_cast<int>(Text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = Text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one quote in the field, and the second is skipped;
                // a single quote ends the quoted part.
                if (i + 1 < n && Text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part only while the field is empty. Later in a field it is an
        // ordinary character, so an unquoted 3/4" is read as it stands.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            any = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < n && Text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // A blank line gives a record of one empty field, not an empty record.
            record << field;
            records << record;
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // Keeps a last record that has no line end. The flag matters for "a,", whose last field is
    // empty: the record still gets two fields.
    if (any || !field.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}

QList<QStringList> readFile(const QString& FileName, bool* Ok)
{
    QFile file(FileName);
    const bool open = file.open(QIODevice::ReadOnly);
    // Set before the early return, so a caller can tell an unreadable file from an empty one.
    if (Ok)
        *Ok = open;
    if (!open)
        return {};
    return readRecords(QString::fromLatin1(file.readAll()));
}

} // namespace KelvraCompSteelCsv
