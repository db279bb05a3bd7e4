#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace KelvracompInputDialogs {

// "Select File Type To Import": the kind of frame-analysis file and the
// file itself.
class TSelectImportFromDlg : public QDialog {
    Q_OBJECT
public:
    TSelectImportFromDlg(QWidget* Parent, const QString& Folder);

    QGroupBox* ProgramGroup = nullptr;
    QButtonGroup* ProgramSelect = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    QString FileName() const { return m_fileName; }
    int FileType() const;

    void OkBtnClick();

private:
    QString m_folder;
    QString m_fileName;
};

// The entry routine: true when a file was chosen (its name and the index
// of its type, 0 the multi-frame text file); after Cancel SourceFile is
// empty.
bool ShowSelectImportFromDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder, QString& SourceFile,
                             int& FileType);

} // namespace KelvracompInputDialogs
