#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TLumoraSystemData;

// The start-up choice of a fresh start: a new job, the last job, another
// job or leave.
namespace MenuSelectionDlg {

enum TSelectionOption {
    NewJobOption = 1,
    LastJobOption = 2,
    OpenJobOption = 3,
    ExitProgramOption = 5,
};

inline const QString MakeASelection = QStringLiteral("Make a selection before continuing.");

// Whether the last job can be opened: the header of the settings' last
// file exists. False without settings.
bool LastJobExists(const TLumoraSystemData* Settings);

class TSelectionDlg : public QDialog {
    Q_OBJECT
public:
    TSelectionDlg(QWidget* Owner, const TLumoraSystemData* Settings);

    void FormShow();
    // The option checked (as ShowSelectionDlg gives it).
    int Result() const;

    QRadioButton* NewJobBtn() const { return m_newJobBtn; }
    QRadioButton* LastJobBtn() const { return m_lastJobBtn; }
    QRadioButton* OpenJobBtn() const { return m_openJobBtn; }
    QRadioButton* ExitProgramBtn() const { return m_exitProgramBtn; }
    QPushButton* OkBtn() const { return m_okBtn; }

    // Closing without a checked option is refused with a message.
    void done(int Code) override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    bool anyChecked() const;

    const TLumoraSystemData* m_settings;
    QRadioButton* m_newJobBtn = nullptr;
    QRadioButton* m_lastJobBtn = nullptr;
    QRadioButton* m_openJobBtn = nullptr;
    QRadioButton* m_exitProgramBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
};

// Shows the dialog; gives the option chosen (1, 2, 3 or 5).
int ShowSelectionDlg(QWidget* Owner, const TLumoraSystemData* Settings);

} // namespace MenuSelectionDlg
