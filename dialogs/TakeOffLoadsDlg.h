#pragma once

#include "dialogs/ClientDataRules.h"

#include <QDialog>
#include <QList>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class TDesignData;
class TKXNumEdit;
class TKelvracompData;
class TLumoraClientdata;
class TTakeoffData;

// "Set Loads": the default loads, wind, EMC and temperature condition of a
// takeoff job. Load values are not typed: each row's button opens the load
// magnitude picker, the snow row starts the snow-load calculator and waits
// for its answer.
class TLoadsDlg : public QDialog {
    Q_OBJECT
public:
    TLoadsDlg(QWidget* parent, const QString& SystemPath, TTakeoffData& TakeoffData,
              const TLumoraClientdata& ClientData);

    TKXNumEdit* ValueEdit(int Row) const { return m_rows.at(Row - 1).Edit; }
    QPushButton* LoadBtn(int Row) const { return m_rows.at(Row - 1).Button; }
    QPushButton* WindBtn() const { return m_windBtn; }
    QLabel* WindSpeedLabel() const { return m_windLabel; }
    TKXNumEdit* EMCEdit() const { return m_emcEdit; }
    QCheckBox* TemperatureSelect() const { return m_temperature; }

    void accept() override;

private:
    struct Row {
        ClientDataRules::TDefaultLoadRow Load;
        QLabel* Description = nullptr;
        TKXNumEdit* Edit = nullptr;
        QLabel* Unit = nullptr;
        QPushButton* Button = nullptr;
    };

    void LoadBtnClick(int Row);
    void WindBtnClick();
    void SnowLoadTimerTimer();
    void updateWindLabel();

    QString m_systemPath;
    TTakeoffData& m_takeoff;
    const TLumoraClientdata& m_client;
    QList<Row> m_rows;
    QPushButton* m_windBtn = nullptr;
    QLabel* m_windLabel = nullptr;
    TKXNumEdit* m_emcEdit = nullptr;
    QCheckBox* m_temperature = nullptr;
    QTimer m_snowTimer;
    TKXNumEdit* m_snowTarget = nullptr;
    double m_windSpeed = 0.0;
    bool m_cyclonic = false;
};

// Shows the dialog modally; true on OK. Only the job defaults mode is
// there: the member loads mode (DefaultsMode false) says it is not
// available yet and gives false.
bool ShowLoadsDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                  TKelvracompData* MemberData, TDesignData* DesignData, TTakeoffData& TakeoffData, bool DefaultsMode,
                  const TLumoraClientdata& ClientData);
