#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace KelvracompInputDialogs {

// "Set New Steel Section": a new steel material, stored in the data base
// on OK.
class TNewSteelSection : public QDialog
{
    Q_OBJECT

public:
    TNewSteelSection(const QString& SteelPath, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* SectNameEdit = nullptr;
    QComboBox* SectTypeEdit = nullptr;
    QLineEdit* SectCodeEdit = nullptr;

private:
    QString m_steelPath;
};

// True on OK, with Name the new material's name (left as it was otherwise).
bool ShowNewSteelSectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SteelPath, QString& Name);

} // namespace KelvracompInputDialogs
