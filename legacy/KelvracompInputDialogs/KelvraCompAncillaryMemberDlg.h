#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QTableWidget;
class TClientData;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

namespace KelvraCompAncillaryMemberDlg {

// One row of the grid.
struct AncillaryRow {
    QString mark;
    QString memberSize;
    QString description;
    QString file;   // name part of the drawing file
    QString path;   // its folder, with the trailing separator
    QString heading;

    bool blank() const;
    friend bool operator==(const AncillaryRow&, const AncillaryRow&) = default;
};

// The member-schedule headings of the job, in order.
QStringList ScheduleHeadings(TClientData& ClientData);
// The rows of the job's ancillary file (at least one, empty); a stored
// heading index beyond the headings shows the first heading. A file that
// cannot be read whole gives the one empty row and, in Refused, the message
// naming the file.
QList<AncillaryRow> LoadRows(const QString& Path, const QString& FileName, const QStringList& Headings,
                             QString* Refused = nullptr);
// Checks every row and, when all pass, rewrites the ancillary file with
// them (rows blank in every cell are left out). The first failing row's
// message is shown and nothing is written (false). A file there that cannot
// be read whole is never written over.
bool SaveData(const QList<AncillaryRow>& Rows, const QString& Path, const QString& FileName,
              const QStringList& Headings, const LegacyDialogs::DialogHost& Host);

} // namespace KelvraCompAncillaryMemberDlg

// "Ancilliary Members".
class TAncilliaryMemberDlg : public QDialog
{
    Q_OBJECT

public:
    TAncilliaryMemberDlg(const QString& Path, const QString& FileName, const QStringList& Headings,
                         const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    QTableWidget* StringGrid = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* OKBtn = nullptr;

    QList<KelvraCompAncillaryMemberDlg::AncillaryRow> rows() const;
    void SetStringGridData(const QList<KelvraCompAncillaryMemberDlg::AncillaryRow>& Rows);
    void AddBtnClick();
    void btnDeleteClick();
    void OKBtnClick();
    void StringGridSelectCell(int Row, int Column);

private:
    void renumber();

    QString m_path;
    QString m_name;
    QStringList m_headings;
    LegacyDialogs::DialogHost m_host;
    bool m_refused = false;   // the file could not be read: shown, never saved
};

// True when the list was saved.
bool ShowAncilliaryMemberDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData,
                             TClientData& ClientData);

} // namespace KelvracompInputDialogs
