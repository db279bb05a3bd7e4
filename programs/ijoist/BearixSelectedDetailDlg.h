#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDetailsData;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedData;

// The drawing behind a clicked hot spot: accept it into the job with
// notes, remove it, print it, or open its PDF or DWG twin.
class TSelectedDetailDlg : public QDialog {
    Q_OBJECT
public:
    TSelectedDetailDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details, TSelectedData& Selected,
                       const TLumoraSystemData& System, const TLumoraClientdata& Client, TKELVRAPrinter* Printer);

    QPushButton* OKBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* LoadDWGBtn = nullptr;
    QPushButton* LoadPDFBtn = nullptr;
    QLabel* DetailLabel = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;

    void OKBtnClick();
    void DeleteBtnClick();
    void PrintBtnClick();
    // ".pdf", ".dwg" or ".dxf": the twin opened with the desktop's viewer
    void LoadTwin(const QString& Extension, const QString& Kind);
    // The file the picture is drawn from.
    QString PictureFile() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString m_systemPath;
    TDetailsData& m_details;
    TSelectedData& m_selected;
    const TLumoraSystemData& m_system;
    const TLumoraClientdata& m_client;
    TKELVRAPrinter* m_printer;
    QString m_drawing;
    QWidget* m_image = nullptr;
};

// The dialog for the hot spot under the details cursor; Printer is the
// suite printer while it is open. True when closed with Accept or Delete.
bool ShowSelectedDetailDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                           TSelectedData& Selected, const TLumoraSystemData& System, const TLumoraClientdata& Client,
                           TKELVRAPrinter* Printer);
