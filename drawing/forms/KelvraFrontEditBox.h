#pragma once

#include "drawing/forms/KXEditFormBoxRules.h"
#include "drawing/forms/KXStdBorder.h"

#include <QString>

#include <functional>
#include <memory>

class KXPdfDocument;
class QPainter;
class QPrinter;
class TClientData;
class TKELVRAPrinter;
class TKelvraFrontData;
class TKelvraSystemData;
struct TTakeOffdataVariables;

// The host of front-page templates: an editor holding the current template
// with the border settings that its page-layout file (".PLF") keeps, and
// the report front data whose sources the template's tables show.
class TKelvraFrontEditBox {
public:
    static const QString LoadErrorsMessage;

    static const QString PdfTitle;
    static const QString OwnerNotice;

    // The certifier's registration number by name, from the suite's user
    // records; empty when there is none.
    using UserRecords = std::function<QString(const QString& ACertifier)>;

    static const QString LumoraVersion;

    // The registration numbers the suite settings keep for their users
    // (the user list and its registration numbers, entries 1 to 10).
    static UserRecords UserRecordsOf(const TLumoraSystemData& ALumoraSystemData);

    TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData);
    // With the settings and the job the standard border can be drawn. With
    // AddVantreesData the supplier's client, settings and take-off branches
    // are filled too, the take-off values from floor TakeOffLevel. AEditor
    // is the editor control's template the host works on (a window shows
    // it); without one the host keeps its own and only prints.
    TKelvraFrontEditBox(const QString& ASystemPath, const QString& ADatabaseSystemPath,
                        const TKelvraSystemData* AKelvraSystemData, TKelvraFrontData* AKelvraFrontData,
                        const TClientData* AClientData, const UserRecords& AUserRecords = {},
                        bool AddVantreesData = false, const TLumoraClientdata* LumoraClientdata = nullptr,
                        const TLumoraSystemData* LumoraSystemData = nullptr,
                        const TTakeOffdataVariables* TakeOffdataVariables = nullptr, int TakeOffLevel = 0,
                        KXEditFormBoxRules* AEditor = nullptr);
    TKelvraFrontEditBox(const TKelvraFrontEditBox&) = delete;
    TKelvraFrontEditBox& operator=(const TKelvraFrontEditBox&) = delete;

    // Prints the front data's templates (or its extra templates, from the
    // job folder) one page each into the document, each page sized from its
    // template, the title block counting on from StartPageNumber. A missing,
    // damaged or newer template gives a page without items and the run
    // goes on. With StartNewJob the document is set up here and finished.
    bool PrintKelvraFrontSelectedPages(KXPdfDocument& APdfDocument, bool StartNewJob, bool ExtraTemplates,
                                       int StartPageNumber, const QString& LumoraSignatureFileName);
    // The same on the suite printer, on its paper: with StartNewJob the
    // document is begun and ended here, else the first template goes on
    // the page the caller is printing. The title block counts on from
    // StartPageNumber plus the printer's page number. A printer error is
    // reported through the message helpers and gives false.
    bool PrintKelvraFrontSelectedPages(TKELVRAPrinter& APrinter, bool StartNewJob, bool ExtraTemplates,
                                       int StartPageNumber, const QString& LumoraSignatureFileName);
    // The same on a plain printer. It keeps no page number of its own, so
    // the pages are counted here: from 1 when the job starts here, else
    // from APageNumber (the page the caller is on; 1 without one), which
    // is handed back as the last page printed.
    bool PrintKelvraFrontSelectedPages(QPrinter& APrinter, bool StartNewJob, bool ExtraTemplates,
                                       int StartPageNumber, const QString& LumoraSignatureFileName,
                                       int* APageNumber = nullptr);
    // Template I (from 0) of the front data's templates (or extra
    // templates) alone, as a job of its own on the printer its layout is
    // assigned to, or on the default printer when that one is not
    // installed. The printer's selection is restored afterwards. A printer
    // error is reported through the message helpers and gives false.
    bool PrintTemplateToAssignedPrinter(TKELVRAPrinter& APrinter, bool ExtraTemplates, int I, int StartPageNumber,
                                        const QString& LumoraSignatureFileName);
    // The border behind the page: the standard one, the supplier's, or the
    // owner notice along the left edge.
    void DoDrawBorder(TKXDC& ADC);

    // The client, consultants, user, job and certification variables below
    // "FrontPageData". The certifier's registration number comes from
    // ARegistrationNumber (empty without one).
    static void FillVariables(const TKelvraSystemData& AKelvraSystemData, const TClientData& AClientData,
                              const QString& ADatabaseSystemPath, const QString& ACertifier,
                              const std::function<QString(const QString&)>& ARegistrationNumber);
    // The supplier's branches below the root: "LUMORA Client Data",
    // "LumoraSystemData" and "Lumora Takeoff Data", the take-off values
    // from floor TakeOffLevel of the record (the fallback values without
    // a record or without that floor).
    static void FillSupplierVariables(const TLumoraClientdata* LumoraClientdata,
                                      const TLumoraSystemData* LumoraSystemData,
                                      const TTakeOffdataVariables* TakeOffdataVariables, int TakeOffLevel);
    // "d/m/yyyy"; "Unknown" for a date not set.
    static QString JobDateText(double ADate);

    bool ShowPageRef() const { return _StdBorder && _StdBorder->ShowPageRef(); }
    void SetShowPageRef(bool Value)
    {
        if (_StdBorder)
            _StdBorder->SetShowPageRef(Value);
    }
    TKXStdBorder* StdBorder() const { return _StdBorder.get(); }

    // Loads a page-layout file into the editor. A missing file empties the
    // editor and keeps the border flags; the empty page refers to no
    // take-off value. A file that cannot be read, is damaged or comes from
    // a newer version is reported through the message helpers and leaves
    // an empty page, so a print run goes on. False then.
    bool LoadPageLayout(const QString& AFilename, const QString& LumoraSignatureFileName);
    // Written in one step: a failed save keeps the old file (and says why).
    bool SavePageLayout(const QString& AFilename);

    bool DrawBorder() const { return _DrawBorder; }
    void SetDrawBorder(bool Value);
    bool DrawVantreesBorder() const { return _DrawVantreesBorder; }
    void SetDrawVantreesBorder(bool Value);
    bool Modified() const { return _Modified || EditFormBox.GetModified(); }
    void SetModified(bool Value);
    bool GetTakeOffVariableExists() const { return _TakeOffVariable; }

    bool VantreesFeatures() const { return _VantreesFeatures; }
    TKelvraFrontData* KelvraFrontData() const { return _KelvraFrontData; }
    QString DatabaseSystemPath() const { return _DatabaseSystemPath; }

private:
    // Declared first: EditFormBox refers to it when the host keeps its own.
    std::unique_ptr<KXEditFormBoxRules> _OwnEditFormBox;

public:
    KXEditFormBoxRules& EditFormBox;

private:
    void report(const QString& text) const;
    int templateCount(bool ExtraTemplates) const;
    // One template on a printer page: loaded, drawn at the printable
    // area's corner scaled from points to the device, the border on top.
    void printOnPainter(QPainter& APainter, double ADpiX, double ADpiY, bool ExtraTemplates, int I,
                        int APageNumber, const QString& LumoraSignatureFileName);

    QString templateFile(bool ExtraTemplates, int I) const;

    TKelvraFrontData* _KelvraFrontData;
    QString _SystemPath;
    QString _DatabaseSystemPath;
    const TKelvraSystemData* _KelvraSystemData = nullptr;
    std::unique_ptr<TKXStdBorder> _StdBorder;
    TVANRStdBorder _VanrBorder;
    KXPdfDocument* CurrPdfDocument = nullptr;
    TKELVRAPrinter* CurrPrinter = nullptr;
    bool _VantreesFeatures = false;
    bool _DrawBorder = false;
    bool _DrawVantreesBorder = false;
    bool _TakeOffVariable = false;
    bool _Modified = false;
};
