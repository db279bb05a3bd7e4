#pragma once

#include <QDialog>

class QRadioButton;

namespace KelvracompInputDialogs {

// The order chosen for a material's sizes in "SteelOrderFile.Dta" of the
// steel data folder: 0 depth (also when none is stored), 1 mass, 2 Ixx,
// 3 width.
int storedSteelOrder(const QString& SteelPath, const QString& Material);
bool storeSteelOrder(const QString& SteelPath, const QString& Material, int Order);

// "Sort member size data": orders the sizes of one material.
class TFormSortByStellData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSortByStellData(QWidget* parent = nullptr);

    void FormShow();
    void accept() override;

    QString p_DataBaseSystemPath;
    QString p_CurrSectionName;
    QRadioButton* DepthOrderSelect = nullptr;
    QRadioButton* MassOrderSelect = nullptr;
    QRadioButton* IxxOrderSelect = nullptr;
    QRadioButton* WidthOrderSelect = nullptr;
};

} // namespace KelvracompInputDialogs
