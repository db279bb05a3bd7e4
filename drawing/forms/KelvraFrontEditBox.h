#pragma once

#include "drawing/forms/KXEditFormBoxRules.h"
#include "drawing/forms/KXStdBorder.h"

#include <QString>

#include <functional>
#include <memory>

class KXPdfDocument;
class TClientData;
class TKelvraFrontData;
class TKelvraSystemData;

// The host of front-page templates: an editor holding the current template
// with the border settings that its page-layout file (".PLF") keeps, and
// the report front data whose sources the template's tables show.
class TKelvraFrontEditBox {
public:
    static const QString LoadErrorsMessage;

    static const QString PdfTitle;
    static const QString OwnerNotice;

    TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData);
    // With the settings and the job the standard border can be drawn.
    TKelvraFrontEditBox(const QString& ASystemPath, const QString& ADatabaseSystemPath,
                        const TKelvraSystemData* AKelvraSystemData, TKelvraFrontData* AKelvraFrontData,
                        const TClientData* AClientData, const TLumoraClientdata* LumoraClientdata = nullptr,
                        const TLumoraSystemData* LumoraSystemData = nullptr);

    // Prints the front data's templates (or its extra templates, from the
    // job folder) one page each into the document, each page sized from its
    // template, the title block counting on from StartPageNumber. A missing,
    // damaged or newer template gives a page without items and the run
    // goes on. With StartNewJob the document is set up here and finished.
    bool PrintKelvraFrontSelectedPages(KXPdfDocument& APdfDocument, bool StartNewJob, bool ExtraTemplates,
                                       int StartPageNumber, const QString& LumoraSignatureFileName);
    // The border behind the page: the standard one, the supplier's, or the
    // owner notice along the left edge.
    void DoDrawBorder(TKXDC& ADC);

    // The client, consultants, user, job and certification variables below
    // "FrontPageData". The certifier's registration number comes from
    // ARegistrationNumber (empty without one).
    static void FillVariables(const TKelvraSystemData& AKelvraSystemData, const TClientData& AClientData,
                              const QString& ADatabaseSystemPath, const QString& ACertifier,
                              const std::function<QString(const QString&)>& ARegistrationNumber);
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
    // editor and keeps the border flags. A file that cannot be read, is
    // damaged or comes from a newer version is reported through the message
    // helpers and leaves an empty page, so a print run goes on. False then.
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

    KXEditFormBoxRules EditFormBox;

private:
    void report(const QString& text) const;

    QString templateFile(bool ExtraTemplates, int I) const;

    TKelvraFrontData* _KelvraFrontData;
    QString _SystemPath;
    QString _DatabaseSystemPath;
    const TKelvraSystemData* _KelvraSystemData = nullptr;
    std::unique_ptr<TKXStdBorder> _StdBorder;
    TVANRStdBorder _VanrBorder;
    KXPdfDocument* CurrPdfDocument = nullptr;
    bool _DrawBorder = false;
    bool _DrawVantreesBorder = false;
    bool _TakeOffVariable = false;
    bool _Modified = false;
};
