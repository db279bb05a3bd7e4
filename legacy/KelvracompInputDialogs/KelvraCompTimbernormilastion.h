/*
 * Declares the normalisation factor grid dialog and the function that shows it over a host;
 * loading happens during construction, saving in OkBtnClick.
 */
#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace KelvracompInputDialogs {

// "Normalisation factors": per depth or width of a species, the eight
// factors of one grade.
class TNormilasitionFactordlg : public QDialog {
    Q_OBJECT
public:
    TNormilasitionFactordlg(QWidget* Parent, const QString& Path, const QString& Species, const QString& Grade,
                            const QString& Sizes, bool IsDepth);

    QTableWidget* StringGrid1 = nullptr;
    QPushButton *OkBtn = nullptr, *CancelBtn = nullptr;
    void OkBtnClick();

private:
    void FormShow();
    void SetHeadings();

    QString m_path, m_species, m_grade, m_sizes;
    // True for depths, false for widths; the constructor sets it from IsDepth, and it steers the
    // heading, the caption, the load and the save.
    bool m_isDepth = true;
};

bool ShowNormilasitionFactordlg(const QString& Path, const QString& Species, const QString& Grade,
                                const QString& Sizes, bool IsDepth, const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
