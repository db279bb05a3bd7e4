#pragma once

#include <QList>
#include <QString>

class TNailAndScrewDataClass;

// The product codes of the brackets and nail boxes in one list, without a
// window: the rows of the "KODREL Codes" grid, their storing and their
// check against the suite's product-code table.
namespace KodrelCodesRules {

inline const QString CheckFileName = QStringLiteral("KODREL BRACKETS CODE CHECK.PDF");
inline const QString CheckTitle = QStringLiteral("KODREL BRACKETS CODE CHECK");
inline const QString NoProductCode = QStringLiteral("No Product Code Entered");
inline const QString NoBarCode = QStringLiteral("No Bar Code Found");

// A row of the grid and where it came from: a catalogue record by its
// position in the file, or box BoxIndex of nail kind KindIndex.
struct TCodeRow {
    QString Text;
    QString Code;
    bool Bracket = true;
    int RecordPos = -1;
    int KindIndex = -1;
    int BoxIndex = -1;

    friend bool operator==(const TCodeRow&, const TCodeRow&) = default;
};

// One row per catalogue record in file order (its name and product
// number), then one per box of each nail kind: box text + " " + kind +
// " (" + kind index + "," + box index + ")" and its code.
QList<TCodeRow> BuildRows(const QString& SystemPath, const TNailAndScrewDataClass& Nails);

// Stores the code of each row into the record or the nail box the row was
// filled from (records of the same name each keep their own) and writes
// the catalogue (when a product number changed) and the nail list. False
// with Error when a file could not be written.
bool StoreRows(const QString& SystemPath, const QList<TCodeRow>& Rows, TNailAndScrewDataClass& Nails,
               QString* Error = nullptr);

// An entry of the check.
struct TBracketRecord {
    QString Name;
    QString ProductCode;
    QString BarCode;
    bool NoProductCodeExists = false;
    bool NoBarCodeFound = false;

    friend bool operator==(const TBracketRecord&, const TBracketRecord&) = default;
};
// Each row's code looked up in the product-code table of the program
// folder (which is written back afterwards, as the table keeps it).
QList<TBracketRecord> CheckCodes(const QString& SystemPath, const QList<TCodeRow>& Rows);
// The three texts of an entry as the list prints them.
QString CodeText(const TBracketRecord& Entry);
QString BarCodeText(const TBracketRecord& Entry);

} // namespace KodrelCodesRules
