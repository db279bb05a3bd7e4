#pragma once

#include "drawing/forms/KelvraFrontEditBox.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class TKXEditFormBox;

// The front-page host on screen: an editor control placed on a parent
// window that shows the host's template with the border behind it; the
// property sheet of a report table carries the data-source button, and the
// texts of every property sheet are spell checked as the settings ask.
class KelvraFrontEditBoxView {
public:
    // The host's arguments, then the window the editor is placed on (none:
    // the view keeps the editor itself).
    KelvraFrontEditBoxView(const QString& ASystemPath, const QString& ADatabaseSystemPath,
                           const TKelvraSystemData* AKelvraSystemData, TKelvraFrontData* AKelvraFrontData,
                           const TClientData* AClientData, const TKelvraFrontEditBox::UserRecords& AUserRecords,
                           bool AddVantreesData, const TLumoraClientdata* LumoraClientdata,
                           const TLumoraSystemData* LumoraSystemData,
                           const TTakeOffdataVariables* TakeOffdataVariables, int TakeOffLevel, QWidget* AParent);
    // Frees the host and then the editor with the template it shows.
    ~KelvraFrontEditBoxView();
    KelvraFrontEditBoxView(const KelvraFrontEditBoxView&) = delete;
    KelvraFrontEditBoxView& operator=(const KelvraFrontEditBoxView&) = delete;

    TKelvraFrontEditBox& host() { return *m_host; }
    TKXEditFormBox* editor() const { return m_editor; }

private:
    QPointer<TKXEditFormBox> m_editor;
    std::unique_ptr<TKelvraFrontEditBox> m_host;
};
