#pragma once

#include "dialogs/ClientDataRules.h"
#include "dialogs/MemberLoadsRules.h"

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
// takeoff job, or (member mode) the loads of the member being designed as
// its member model lays them out. Load values are not typed (the point
// loads PL1 and PL2 excepted): each row's button opens the load magnitude
// picker, a snow row starts the snow-load calculator and waits for its
// answer.
class TLoadsDlg : public QDialog {
    Q_OBJECT
public:
    // Job defaults mode.
    TLoadsDlg(QWidget* parent, const QString& SystemPath, TTakeoffData& TakeoffData,
              const TLumoraClientdata& ClientData);
    // Member mode: the member model of DesignData's master mark is loaded
    // into MemberData.
    TLoadsDlg(QWidget* parent, const QString& SystemPath, const QString& DataBaseSystemPath,
              TTakeoffData& TakeoffData, const TLumoraClientdata& ClientData, TDesignData& DesignData,
              TKelvracompData& MemberData);

    TKXNumEdit* ValueEdit(int Row) const { return m_rows.at(Row - 1).Edit; }
    QPushButton* LoadBtn(int Row) const { return m_rows.at(Row - 1).Button; }
    QPushButton* WindBtn() const { return m_windBtn; }
    QLabel* WindSpeedLabel() const { return m_windLabel; }
    TKXNumEdit* EMCEdit() const { return m_emcEdit; }
    QCheckBox* TemperatureSelect() const { return m_temperature; }

    void accept() override;
    void reject() override;

private:
    void build();
    void showDefaults();
    void showMember();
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
    QString m_dataBaseSystemPath;
    TTakeoffData& m_takeoff;
    TDesignData* m_design = nullptr;
    TKelvracompData* m_member = nullptr;
    QList<MemberLoadsRules::TMemberLoadRow> m_memberRows;
    MemberLoadsRules::TMemberLoadsAtShow m_atShow;
    const TLumoraClientdata& m_client;
    QList<Row> m_rows;
    QPushButton* m_windBtn = nullptr;
    QLabel* m_windLabel = nullptr;
    TKXNumEdit* m_emcEdit = nullptr;
    QCheckBox* m_temperature = nullptr;
    QList<QWidget*> m_newZealandHidden;
    QTimer m_snowTimer;
    TKXNumEdit* m_snowTarget = nullptr;
    double m_windSpeed = 0.0;
    bool m_cyclonic = false;
};

// Shows the dialog modally; true on OK. Member mode (DefaultsMode false)
// needs the design and member data; without them it gives false.
bool ShowLoadsDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                  TKelvracompData* MemberData, TDesignData* DesignData, TTakeoffData& TakeoffData, bool DefaultsMode,
                  const TLumoraClientdata& ClientData);
