#pragma once

#include "drawing/forms/KXEditFormBoxRules.h"

#include <QString>

class TKelvraFrontData;

// The host of front-page templates: an editor holding the current template
// with the border settings that its page-layout file (".PLF") keeps, and
// the report front data whose sources the template's tables show.
class TKelvraFrontEditBox {
public:
    static const QString LoadErrorsMessage;

    TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData);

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

    TKelvraFrontData* _KelvraFrontData;
    QString _DatabaseSystemPath;
    bool _DrawBorder = false;
    bool _DrawVantreesBorder = false;
    bool _TakeOffVariable = false;
    bool _Modified = false;
};
