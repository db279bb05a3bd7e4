#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

// The entries of a check list and their check marks, kept parallel.
struct MarkCheckList {
    QStringList items;
    QList<bool> checked;

    void setItems(const QStringList& names);
    int indexOf(const QString& name) const { return items.indexOf(name); }
    QStringList checkedItems() const;
};

namespace KelvraCompDeleteMarksDialog {

// The hourglass while it lives (when there is a window system).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_on = false;
};

// The base mark of an entry: the text before its first hyphen, at most 15
// characters; an entry without a hyphen is its own base.
QString BaseMark(const QString& entry);
bool IsAlternativeSize(const QString& entry);

// For every base mark that is checked while one of its alternative sizes
// is not, asks "You have selected to <verb> mark B. There are alternative
// sizes set for this mark. Do you wish for these sizes to be <done>?"
// (Yes, No, Cancel): Yes checks every size, No unchecks every size and the
// base. False at once on Cancel, the checks left as they are.
bool Checkalternativesizesselected(MarkCheckList& list, const QString& verb, const QString& done,
                                   const LegacyDialogs::DialogHost& host);

// What "Delete" did: the marks flagged deleted, and whether the dialog is
// to stay open (an alternative-size question was cancelled).
struct DeleteResult {
    QStringList deleted;
    bool keepOpen = false;
};

// "Delete": the alternative-size check, the question about marks whose
// loads come from a checked mark, the check again, then each checked mark
// confirmed ("Do you wish to delete "X"?", Yes, No, All) and flagged.
// Cancel at any question deletes nothing; Cancel at an alternative-size
// question also keeps the dialog open.
DeleteResult OKBtnClick(MarkCheckList& list, const QString& path, const QString& name,
                        const LegacyDialogs::DialogHost& host);

// The live marks of the job in the display order of the settings.
QStringList LiveMarks(const QString& path, const QString& name, int orderMode,
                      const LegacyDialogs::DialogHost& host);

} // namespace KelvraCompDeleteMarksDialog

// "Delete Marks".
class TDeleteMarkDlg : public QDialog
{
    Q_OBJECT

public:
    TDeleteMarkDlg(const QString& path, const QString& name, int orderMode, const LegacyDialogs::DialogHost& host,
                   QWidget* parent = nullptr);

    QListWidget* MarkListBox = nullptr;
    MarkCheckList Marks;
    void OKBtnClick();

private:
    void syncFromList();
    void syncToList();

    QString m_path;
    QString m_name;
    LegacyDialogs::DialogHost m_host;
};

// Shows "Delete Marks" for the job of the settings; true when closed with
// "Delete".
bool ShowDeleteMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData);

} // namespace KelvracompInputDialogs
