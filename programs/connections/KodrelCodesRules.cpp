/*
 * Gathers the product codes of catalogue brackets and nail boxes into one list of rows, writes
 * edited rows back, and looks up their bar codes. BuildRows notes in each row where it came from,
 * and StoreRows uses those indexes, not the text, to find the target again. Catalogue and nail
 * list must therefore keep their order between the two calls. CheckCodes only reads the rows; its
 * entries get their printed wording from CodeText and BarCodeText.
 */
#include "programs/connections/KodrelCodesRules.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TKodrelCodes.h"

namespace KodrelCodesRules {

QList<TCodeRow> BuildRows(const QString& SystemPath, const TNailAndScrewDataClass& Nails)
{
    QList<TCodeRow> rows;
    TConnectionDesignData catalogue;
    QList<ConnectionsDataClass::TConnectRec> records;
    // If the catalogue cannot be read, the list holds just the nail boxes.
    if (catalogue.ReadAll(SystemPath, records)) {
        for (int i = 0; i < records.size(); ++i)
            rows.append({records[i].ConnectName, records[i].KODRELProductNumber, true, i, -1, -1});
    }
    const auto& kinds = Nails.NailAndScrewData();
    for (int k = 0; k < kinds.size(); ++k) {
        const auto& kind = kinds[k];
        for (int b = 0; b < kind.SizeofBox.size(); ++b) {
            const QString text = kind.SizeofBox[b] + u' ' + kind.Description + QStringLiteral(" (")
                + QString::number(k) + u',' + QString::number(b) + u')';
            // value(b) gives an empty code when the kind has fewer codes than boxes. The text for
            // box 0 of kind 2 ends in " (2,0)", which keeps equal descriptions apart.
            rows.append({text, kind.KODRELCODE.value(b), false, -1, k, b});
        }
    }
    return rows;
}

bool StoreRows(const QString& SystemPath, const QList<TCodeRow>& Rows, TNailAndScrewDataClass& Nails,
               QString* Error)
{
    TConnectionDesignData catalogue;
    QList<ConnectionsDataClass::TConnectRec> records;
    const bool haveCatalogue = catalogue.ReadAll(SystemPath, records);
    bool changed = false;
    for (const TCodeRow& row : Rows) {
        if (row.Bracket) {
            // The catalogue was read anew, so a position may no longer exist; such a row is
            // skipped.
            if (!haveCatalogue || row.RecordPos < 0 || row.RecordPos >= records.size())
                continue;
            ConnectionsDataClass::TConnectRec& rec = records[row.RecordPos];
            const QString before = rec.KODRELProductNumber;
            rec.KODRELProductNumber = row.Code;
            // Compares what the record holds after the assignment, not row.Code, so only a
            // difference the field really took marks the catalogue for writing.
            if (QString(rec.KODRELProductNumber) != before) {
                rec.FileVersion = 1;
                changed = true;
            }
        } else if (Nails.SetCurrentNailAndScrew(QString(), row.KindIndex)
                   && row.BoxIndex >= 0 && row.BoxIndex < Nails.GetNumberOfSizeofBox()) {
            Nails.PutKODRELCODE(row.BoxIndex, row.Code);
        }
    }
    if (changed) {
        // The file is rebuilt from all records in their old order, changed or not, which keeps the
        // positions in the rows valid. If this save fails, the nail list is not saved either.
        QByteArray bytes;
        for (const auto& rec : records)
            bytes += ConnectionsDataClass::writeConnectRec(rec);
        if (!AtomicSave::saveFile(SuitePaths::resolve(SystemPath, ConnectionsDataClass::ConnectDataFile), bytes,
                                  Error))
            return false;
    }
    if (!Nails.Save(SystemPath)) {
        if (Error)
            *Error = Nails.lastError();
        return false;
    }
    return true;
}

QList<TBracketRecord> CheckCodes(const QString& SystemPath, const QList<TCodeRow>& Rows)
{
    QList<TBracketRecord> entries;
    TKodrelCodes codes(SystemPath);
    for (const TCodeRow& row : Rows) {
        TBracketRecord e;
        e.Name = row.Text;
        QString bare = row.Code;
        // remove() alters the string it is called on, so the test for a blank code uses a copy and
        // the lookup still gets the code as typed.
        if (bare.remove(u' ').isEmpty()) {
            e.NoProductCodeExists = true;
        } else {
            e.ProductCode = row.Code;
            QString finalCode, retailer;
            e.BarCode = codes.GetProductBarCode(row.Code, QString(), QString(), 0, 0, 0, false, false, QString(),
                                                finalCode, retailer);
            e.NoBarCodeFound = e.BarCode.isEmpty();
        }
        entries.append(e);
    }
    // Comes after the last lookup, as the table is written back here.
    codes.Free(SystemPath);
    return entries;
}

QString CodeText(const TBracketRecord& Entry)
{
    return Entry.NoProductCodeExists ? NoProductCode : Entry.ProductCode;
}

QString BarCodeText(const TBracketRecord& Entry)
{
    // Both flags are needed: an entry without a product code is never looked up, so its
    // NoBarCodeFound stays false.
    return Entry.NoProductCodeExists || Entry.NoBarCodeFound ? NoBarCode : Entry.BarCode;
}

} // namespace KodrelCodesRules
