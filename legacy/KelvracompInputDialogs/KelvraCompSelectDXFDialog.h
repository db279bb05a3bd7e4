#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace KelvracompInputDialogs {

// "Select DXF File": a user-drawn cross-section file, chosen from a folder
// list and a file list of "*.DXF", with a preview.
class TSelectDXFDlg : public QDialog
{
    Q_OBJECT

public:
    TSelectDXFDlg(const QString& FileName, QWidget* parent = nullptr);

    // The full name of the selected file, empty when none is.
    QString selectedFile() const;
    void openFolder(const QString& Folder);
    void FileListBox1Click();
    void ClearBtnClick();

    QListWidget* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* FolderLabel = nullptr;

private:
    QString m_folder;
};

// True on Select, with FileName the selected file's full name (empty when
// none is selected).
bool ShowDXFClass(const LegacyDialogs::DialogHost& Host, QString& FileName);

} // namespace KelvracompInputDialogs
