#pragma once

#include "programs/tiedown/TieDownConnectionClass.h"

#include <QList>
#include <QString>
#include <QStringList>

// The catalogue editor's rules, without a window: one connection of one
// location shown at a time in plain fields and a capacity grid, checked
// before the editor moves on, and the whole catalogue written or dropped
// at the end.
namespace TieDownAddConnectionRules {

inline const QString NoNameMessage =
    QStringLiteral("You need to enter a Tie Down name for the current tie down before continuing.");
inline const QString NoGraphicMessage = QStringLiteral("there is no graphic for the current Tie Down.");
inline const QString NoCapacitiesMessage = QStringLiteral("No Tie Down capacities have been entered.");
inline const QString DeleteQuestion = QStringLiteral("Do you wish to remove the current?");
inline const QStringList GridHeadings{QStringLiteral("Fixing Detail"), QStringLiteral("J2"), QStringLiteral("J3"),
                                      QStringLiteral("J4"),            QStringLiteral("JD4"), QStringLiteral("JD5"),
                                      QStringLiteral("JD6")};
constexpr int GridColumns = 7;

// "No Tie Down capacity for "<fixing>", <heading> has been entered."
QString NoCapacityMessage(const QString& FixingDetails, const QString& Heading);

// The control a refused store sends the focus to.
enum class TFocus { None, Name, SelectPicture, Grid };

struct TStoreResult {
    bool Ok = true;
    QString Message;
    TFocus Focus = TFocus::None;
};

class TAddConnectionEditor {
public:
    // The catalogue of SystemPath, read fresh; the first location shown.
    explicit TAddConnectionEditor(const QString& SystemPath);

    // The fields as the dialog shows and edits them.
    QString Name;
    QStringList Notes; // the memo's lines
    QString Code;
    QList<QStringList> Rows; // the grid's data rows, GridColumns cells each
    QString EditPicture;

    int editLocation() const { return EditLocation; }
    int editPos() const { return EditPos; }
    TTieDowns& catalogue() { return Catalogue; }
    const QString& systemPath() const { return m_systemPath; }
    // The picture file shown; empty when it is not in the pictures folder.
    QString pictureFile() const;

    bool lastEnabled() const;
    bool nextEnabled() const;

    void ShowCurrentConnection();
    TStoreResult StoreCurrentConnection();

    // The commands; a refused store comes back with its message and the
    // editor stays on the connection shown.
    void Showing(int Location);
    TStoreResult ChangeLocation(int Location);
    TStoreResult Previous();
    TStoreResult Next();
    void AddConnection();
    // Asks "Do you wish to remove the current?"; true when removed.
    bool DeleteCurrent();
    void AddRow();
    void SelectPicture(const QString& ChosenFile);
    // Store and write "Tiedowns.DTA"; a failed write is a refusal too.
    TStoreResult SaveAndExit();

private:
    bool showsConnection() const;

    QString m_systemPath;
    TTieDowns Catalogue;
    int EditLocation = 0;
    int EditPos = -1;
};

} // namespace TieDownAddConnectionRules
