#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TLumoraSystemData;

// "Email job to Vantree": a message to the supplier with the job's files
// packed into one archive beside the job.
class TSendJobToVantreeDlg : public QDialog {
    Q_OBJECT
public:
    TSendJobToVantreeDlg(QWidget* Parent, const QString& SystemPath, const TLumoraSystemData& SystemData);

    QLineEdit* NameEdit = nullptr;
    QLineEdit* EmailFromEdit = nullptr;
    QLineEdit* EmailToEdit = nullptr;
    QLineEdit* SubjectEdit = nullptr;
    QPlainTextEdit* MessageEdit = nullptr;
    QPushButton* SendBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // why the last send failed
    const QString& lastError() const { return m_lastError; }

private:
    void SendBtnClick();
    QString m_lastError;

    QString m_systemPath;
    const TLumoraSystemData& m_systemData;
};

bool ShowSendJobToVantreeDlg(QWidget* Owner, const QString& SystemPath, const TLumoraSystemData& SystemData);
