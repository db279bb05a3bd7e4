#pragma once

#include <QList>
#include <QString>

// One product the supplier lists: its code, its bar code and the bar code
// a retailer reselling it uses.
struct TKodrelRecord {
    QString Product;
    QString Length;   // never stored; always empty
    QString Barcode;
    QString TavrennBarCode;
    QString Class_;
    QString Description;
    QString Qty;
    bool WriteInLM = false;   // ordered in lineal metres

    friend bool operator==(const TKodrelRecord&, const TKodrelRecord&) = default;
};

// The table of known product codes, kept in "KODRELCODES.SYS" in the
// system folder, and the filling of product-code templates.
//
// The file is a value stream: the record count, then per record the
// product, its bar code and retailer bar code in one text (separated by
// one blank; bar codes are single words), class, description, quantity
// and the lineal-metre flag.
//
// A template may hold the placeholders "~DEPTH~", "~WIDTH~", "~CODE~",
// "~LENGTH~", "~TREATMENT~" and "~FINISH~"; each is filled once (its first
// occurrence).
class TKodrelCodes {
public:
    static inline const QString FileName = QStringLiteral("KODRELCODES.SYS");

    // An empty table; filled from SystemPath + "KODRELCODES.SYS" when that
    // file exists. A damaged file leaves the table empty (readFailed()).
    explicit TKodrelCodes(const QString& SystemPath = QString());

    // With a system folder, writes the table there; then empties the
    // table. A table whose file could not be read is never written over
    // that file. False, with a message, when nothing or not all could be
    // written; the file then stays as it was.
    bool Free(const QString& SystemPath);

    // The supplier's bar code of the product the template fills to (empty
    // when none is listed). FinalProductCode gets the filled code; the
    // retailer code is set only when a product is found. With
    // TrySwapDepthAndWidth, a template holding both "~DEPTH~" and
    // "~WIDTH~" is tried once more with the two exchanged.
    QString GetProductBarCode(const QString& ProductCode, const QString& FinishGrade, const QString& TimberCODE,
                              int Depth, int Width, int TreatmentClass, bool LOSPTreated, bool TrySwapDepthAndWidth,
                              const QString& Length_, QString& FinalProductCode, QString& TavrennBarCode) const;
    // Of the first product of exactly that code; true when none is listed.
    bool GetWriteInLM(const QString& ProductCode) const;
    void PutWriteInLM(const QString& ProductCode, bool S);
    void PutTavrennProductBarCode(const QString& ProductCode, const QString& TavrennBarCode_);

    // The whole file into the table; false (table empty, lastError() says
    // why) on a stream that is cut short or not a product-code file.
    bool LoadFile(const QString& FileName_);
    // The table as the whole new file, through the atomic save.
    bool WriteFile(const QString& FileName_);

    const QList<TKodrelRecord>& records() const { return KodrelArray; }
    QList<TKodrelRecord>& records() { return KodrelArray; }
    bool readFailed() const { return m_readFailed; }
    const QString& lastError() const { return m_lastError; }

private:
    QString DetermineBarCode(const QString& ProductCode, const QString& FinishGrade, const QString& TimberCODE,
                             int Depth, int Width, int TreatmentClass, bool LOSPTreated, bool TrySwapDepthAndWidth,
                             QString Length_, QString& FinalProductCode, QString& TavrennBarCode) const;
    TKodrelRecord* find(const QString& ProductCode);
    const TKodrelRecord* find(const QString& ProductCode) const;
    void tell(const QString& text);

    QList<TKodrelRecord> KodrelArray;
    bool m_readFailed = false;
    QString m_lastError;
};

namespace LumoraKodrelCodes {
// Text with the first occurrence of Variable replaced by Value.
QString ReplaceVariable(const QString& Text, const QString& Variable, const QString& Value);
} // namespace LumoraKodrelCodes
