#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TKELVRAPrinter;
class TKXNumEdit;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedDetails;

// The bracket picture of the dialogs, white where there is none.
class ConnectionPictureBox : public QWidget {
public:
    explicit ConnectionPictureBox(QWidget* Parent = nullptr);
    void setPicture(const QImage& Picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_picture;
};

// "Selected Connection": the picture and costs of a bracket; in link
// mode the bracket is checked against the caller's reactions, in job mode
// against the end reactions of the marks ticked.
class TSelectedConnectionDlg : public QDialog {
    Q_OBJECT
public:
    struct Arguments {
        QString SystemPath;
        QString ConnectFName;
        bool LinkMode = false;
        TLumoraSystemData* SystemData = nullptr;
        TLumoraClientdata* ClientData = nullptr;
        TSelectedDetails* SelectedDetails = nullptr;
        double ReactUp = 0;
        double ReactDown = 0;
        int VanrUserID = 0;
        TKELVRAPrinter* Printer = nullptr;
    };

    TSelectedConnectionDlg(QWidget* Parent, const Arguments& Args);

    ConnectionPictureBox* Image1 = nullptr;
    QListWidget* MarksListBox = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    TKXNumEdit* CostEdit = nullptr;
    QLabel* CostPerBoxLabel = nullptr;
    TKXNumEdit* CostPerBoxEdit = nullptr;
    // the bracket's capacity per fixing option, against the reactions in
    // link mode
    QLabel* CapacityLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* PrintBtn = nullptr;

    QString SelectedName() const { return m_selectedName; }
    int SelectedOption() const { return m_selectedOption; }

    void OkBtnClick();
    void PrintBtnClick();

private:
    void FillMarks();
    void ShowCosts();
    void ShowCapacity();
    // Stores the edits' costs; written when they differ from the file's.
    void StoreCosts();
    QString costFile();

    Arguments m_args;
    QString m_selectedName;
    int m_selectedOption = 0;
};

// The dialog, modal over Handle; true when closed with OK. In link mode
// SelectedName and SelectedOption then hold the bracket's name and the
// option that carries the reactions; when false they are empty and 0.
bool ShowSelectedConnectionDlg(QWidget* Handle, const QString& SystemPath, const QString& ConnectFName, bool LinkMode,
                               TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                               TSelectedDetails& SelectedDetails, double ReactUp, double ReactDown,
                               QString& SelectedName, int& SelectedOption, int VanrUserID, TKELVRAPrinter* Printer);
