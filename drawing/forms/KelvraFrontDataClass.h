#pragma once

#include "drawing/forms/KXEditFormItem.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class KXEditFormBoxRules;
class TKelvraFrontData;

// The page templates (".PLF", one per file) of a folder.
class TKELVRAPageLayout {
public:
    // The names before the first "." of every ".PLF" file of the folder;
    // empty when the folder is missing. The path ends with a separator.
    static void GetAllTemplates(const QString& DataBaseSystemPath, QStringList& List);
};

// A report table's rows prepared from the front data.
class KelvraFrontDataSource : public TKXEditFormReportTableSource {
public:
    KelvraFrontDataSource(TKelvraFrontData* AData, const QString& ADescription);
    QString GetData(int AY, int AX) const override;
    int GetColumnCount() const override { return _ColumnCount; }
    int GetRowCount() const override { return _RowCount; }
    // Refills the cells; false with the reason in lastError() when the
    // front data cannot be turned into rows.
    virtual bool Update(const QString& DataBaseSystemPath);
    const QString& lastError() const { return m_lastError; }

    QString Description;

protected:
    void ResetCursor(int ARows, int AColumns);
    void AddText(int AColumn, const QString& AText);
    void NextRow();
    QString cell(int AY, int AX) const;

    QVector<QStringList> _Data;
    int _ColumnCount = 0;
    int _RowCount = 0;
    int _PosY = 0;
    int _PosX = 0;
    TKelvraFrontData* _KelvraFrontData;
    QString m_lastError;
};

class KelvraFrontListOfCodes : public KelvraFrontDataSource {
public:
    explicit KelvraFrontListOfCodes(TKelvraFrontData* AData);
    QString GetData(int AY, int AX) const override;
    int GetColumnCount() const override { return 1; }
    int GetRowCount() const override;
};

class KelvraFrontListOfDocumentsToCertify : public KelvraFrontDataSource {
public:
    explicit KelvraFrontListOfDocumentsToCertify(TKelvraFrontData* AData);
    bool Update(const QString& DataBaseSystemPath) override;
};

class KelvraFrontListOfDocumentsUsed : public KelvraFrontDataSource {
public:
    explicit KelvraFrontListOfDocumentsUsed(TKelvraFrontData* AData);
    bool Update(const QString& DataBaseSystemPath) override;
};

class KelvraFrontListOfNotes : public KelvraFrontDataSource {
public:
    explicit KelvraFrontListOfNotes(TKelvraFrontData* AData);
    QString GetData(int AY, int AX) const override;
    int GetColumnCount() const override { return 1; }
    int GetRowCount() const override;
    bool Update(const QString& DataBaseSystemPath) override;
};

// The front data of one report: the codes, notes and documents chosen,
// the templates to print, and the certification values kept as report
// variables below "FrontPageData" (one tree for every front data object).
class TKelvraFrontData {
public:
    TKelvraFrontData();
    ~TKelvraFrontData();
    TKelvraFrontData(const TKelvraFrontData&) = delete;
    TKelvraFrontData& operator=(const TKelvraFrontData&) = delete;

    // FPath + FName + ".FNT". A missing file loads as empty lists.
    bool Load(const QString& FPath, const QString& FName);
    // Written anew in one step; the old file stays whole when the write
    // fails (false, the reason in lastError()).
    bool Save(const QString& FPath, const QString& FName);
    const QString& lastError() const { return m_lastError; }

    bool GetDataChanged() const { return DataChanged; }
    void PutDataChanged(bool S) { DataChanged = S; }

    QString GetSelectedCodes(int I) const { return SelectedCodes.value(I); }
    QString GetSelectedNotes(int I) const { return SelectedNotes.value(I); }
    QString GetTemplatestoPrint(int I) const { return TemplatesToPrint.value(I); }
    QString GetExtraTemplatestoPrint(int I) const { return ExtraTemplatesToPrint.value(I); }
    QString GetDocumentsForCertificationTitle(int I) const;
    QString GetDocumentsForCertificationReference(int I) const;
    QString GetDocumentsForCertificationDate(int I) const;
    QString GetDocumentsUsedTitle(int I) const;
    QString GetDocumentsUsedReference(int I) const;
    QString GetDocumentsUsedDate(int I) const;

    void PutSelectedCodes(const QString& S);
    void PutSelectedNotes(const QString& S) { SelectedNotes.append(S); }
    void PutDocumentsForCertification(const QString& S) { DocumentsForCertification.append(S); }
    void PutDocumentsUsed(const QString& S) { DocumentsUsed.append(S); }
    void PutTemplatesToPrint(const QString& S) { TemplatesToPrint.append(S); }
    void PutExtraTemplatesToPrint(const QString& S) { ExtraTemplatesToPrint.append(S); }
    void ClearSelectedCodes() { SelectedCodes.clear(); }
    void ClearSelectedNotes() { SelectedNotes.clear(); }
    void ClearDocumentsForCertification() { DocumentsForCertification.clear(); }
    void ClearDocumentsUsed() { DocumentsUsed.clear(); }
    void ClearTemplatesToPrint() { TemplatesToPrint.clear(); }
    void ClearExtraTemplatesToPrint() { ExtraTemplatesToPrint.clear(); }
    int GetNumberOfSelectedCodes() const { return int(SelectedCodes.size()); }
    int GetNumberOfSelectedNotes() const { return int(SelectedNotes.size()); }
    int GetNumberOfDocumentsForCertification() const { return int(DocumentsForCertification.size()); }
    int GetNumberOfDocumentsUsed() const { return int(DocumentsUsed.size()); }
    int GetNumberOfTemplatesToPrint() const { return int(TemplatesToPrint.size()); }
    int GetNumberOfExtraTemplatesToPrint() const { return int(ExtraTemplatesToPrint.size()); }

    QString GetCompType() const { return GetValue(QStringLiteral("CompType")); }
    void PutCompType(const QString& S) { SetValue(QStringLiteral("CompType"), S); }
    QString GetCertifiedBy() const { return GetValue(QStringLiteral("CertifiedBy.Name")); }
    void PutCertifiedBy(const QString& S) { SetValue(QStringLiteral("CertifiedBy.Name"), S); }
    // Today's date when unset.
    QString GetCertificationDate() const;
    void PutCertificationDate(const QString& S) { SetValue(QStringLiteral("CertificationDate"), S); }
    // "0" when unset.
    QString GetTotalNumberOfPages() const;
    void PutTotalNumberOfPages(const QString& S) { SetValue(QStringLiteral("TotalNumberOfPages"), S); }
    QString GetPrintDate() const { return GetValue(QStringLiteral("PrintDate")); }
    void PutPrintDate(const QString& S) { SetValue(QStringLiteral("PrintDate"), S); }
    QString GetReferenceNumber() const { return GetValue(QStringLiteral("ReferenceNumber")); }
    void PutReferenceNumber(const QString& S) { SetValue(QStringLiteral("ReferenceNumber"), S); }
    QString GetPageLetter() const { return GetValue(QStringLiteral("PageLetter")); }
    void PutPageLetter(const QString& S) { SetValue(QStringLiteral("PageLetter"), S); }
    QString GetPDFPrinterName() const { return GetValue(QStringLiteral("PDFPrinterName")); }
    void PutPDFPrinterName(const QString& S) { SetValue(QStringLiteral("PDFPrinterName"), S); }

    int GetDataSourceCount() const { return int(_DataSourceList.size()); }
    // The source after a fresh Update.
    KelvraFrontDataSource* GetDataSource(int AIdx, const QString& DataBaseSystemPath);
    void AttachTo(KXEditFormBoxRules& AEditFormBox, const QString& DataBaseSystemPath);

    // The program's short date, "d/m/yyyy" whatever the machine's locale.
    static QString ShortDate(const QDate& ADate);
    // Field N (1..3) of a "title~reference~date" entry.
    static QString ExtractWord(const QString& S, int N);

    static const QStringList& ListSectionNames();

private:
    QString GetValue(const QString& Name) const;
    void SetValue(const QString& Name, const QString& Value);
    QStringList* list(int index);

    bool DataChanged = false;
    QStringList SelectedCodes;
    QStringList SelectedNotes;
    QStringList DocumentsForCertification;
    QStringList DocumentsUsed;
    QStringList TemplatesToPrint;
    QStringList ExtraTemplatesToPrint;
    QList<KelvraFrontDataSource*> _DataSourceList;
    QString m_lastError;
};
