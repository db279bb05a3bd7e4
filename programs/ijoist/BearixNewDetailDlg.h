#pragma once

#include "core/load/KelvraCommonTypes.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;
class TDetailsData;

// The checks of the new-detail dialog, in their order; empty when OK may
// close it. NumberTaken: another hot spot of the group has the number.
namespace BearixNewDetailRules {
QString Check(const QString& File, const QString& Name, int Number, const TDetailsData& Details);
}

// A hot spot's drawing, name and number: a new one over the rubber band,
// or hot spot SearchNum edited.
class TNewDetailDlg : public QDialog {
    Q_OBJECT
public:
    TNewDetailDlg(QWidget* Parent, const QString& SystemPath, bool Edit, int SearchNum, int CanvasHeight,
                  int CanvasWidth, TDetailsData& Details, const TRect& Rect);
    QLineEdit* DetailNameEdit = nullptr;
    QSpinBox* DetailNumberEdit = nullptr;
    QString ChosenFile; // file name inside "DXF/"
    void OKClick();
    void DrawPreview();

private:
    QString m_systemPath;
    bool m_edit;
    int m_searchNum;
    int m_canvasHeight;
    int m_canvasWidth;
    TDetailsData& m_details;
    TRect m_rect;
    QLabel* Image1 = nullptr;
};

bool ShowNewDetailDlg(QWidget* Parent, const QString& SystemPath, bool Edit, int SearchNum, int CanvasHeight,
                      int CanvasWidth, TDetailsData& Details, const TRect& Rect);
