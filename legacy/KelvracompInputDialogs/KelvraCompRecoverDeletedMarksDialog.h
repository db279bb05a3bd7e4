#pragma once

#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"

#include <QDialog>

class QListWidget;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

namespace KelvraCompRecoverDeletedMarksDialog {

// The deleted marks of the job, in file order.
QStringList DeletedMarks(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host);
// Erases (erase) or recovers every checked entry after the alternative-size
// check; Cancel there touches no mark (false). The marks processed.
bool ProcessSelectedItems(MarkCheckList& list, bool erase, const QString& path, const QString& name,
                          const LegacyDialogs::DialogHost& host, QStringList* processed = nullptr);

} // namespace KelvraCompRecoverDeletedMarksDialog

// "Recover Deleted Marks".
class TFormRecoverDeletedMarks : public QDialog
{
    Q_OBJECT

public:
    TFormRecoverDeletedMarks(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host,
                             QWidget* parent = nullptr);

    QListWidget* MarkListBox = nullptr;
    MarkCheckList Marks;

    void RefreshList();
    void SelectItems(bool Checked);
    void ProcessSelectedItems(bool Erase);

private:
    void syncFromList();
    void syncToList();

    QString m_path;
    QString m_name;
    LegacyDialogs::DialogHost m_host;
};

// True when closed with "Close".
bool ShowRecoverDeletedMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData);

} // namespace KelvracompInputDialogs
