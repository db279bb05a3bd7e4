#pragma once

#include "core/load/KelvraProgramConstants.h"
#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TLumoraClientdata;

// The timber cost profiles: "COST PROFILES\" of the shared data folder
// holds the profile list and one price file per profile; every file is
// written there and copied into the working data folder, which readers
// use. "Default" is always "ZIDUZAZU.DTA"; profile P is P + "Cost.DTA".
namespace TimberCostProfiles {

inline const QString Folder = QStringLiteral("COST PROFILES\\");
inline const QString ListFile = QStringLiteral("ZIDUZAZUPROFILE.DTA");
inline const QString DefaultFile = QStringLiteral("ZIDUZAZU.DTA");
inline const QString CostSuffix = QStringLiteral("Cost.DTA");
inline const QString DefaultProfile = QStringLiteral("Default");
inline const QString ProfilesSection = QStringLiteral("Profiles");
inline const QString ProfileSection = QStringLiteral("Profile");
inline const QString FloorSheets = QStringLiteral("Floor Sheets");
inline const QString CutToLengthBlocking = QStringLiteral("Cut to Length Blocking");

// Why a typed profile name cannot name a file (a path separator, "..", a
// control character, nothing but blanks); empty when it can.
QString ProfileNameRefusal(const QString& Profile);
// The price file of a profile, relative to the data folder.
QString ProfileFile(const QString& Profile);
// The full path of a profile's price file (or the list, for ListFile) in
// Folder: false with a message when the name would lead outside it.
bool ProfilePath(const QString& DataFolder, const QString& FileName, QString& Path, QString* Error);

// Makes the working folder's list available: when the working folder
// has none, the shared list gets "Default" (made when missing) and is
// copied over. False when a write or copy failed (said so).
bool EnsureProfileList(const QString& WorkingDataPath, const QString& SharedDataPath, QString* Error);
// The profile names of the working list, in alphabetical order.
QStringList ReadProfiles(const QString& WorkingDataPath);

// Distinct widths ascending; per width the sizes holding "x" + width, by
// depth. Entries without "x" are dropped.
void SortSizeList(QStringList& List);
// rate x depth x width (m) to the cent, halves to even.
double CubeRatePrice(double Rate, double DepthMm, double WidthMm);
// The section area of an I-joist in m2: ((D - 2 tf) tw + 2 bf tf) / 1e6.
double IBeamSectionArea(int Depth, int FlangeDepth, double WebThick, int FlangeWidth);
// A price as the grid shows a computed one: two decimals.
QString PriceText(double Price);

} // namespace TimberCostProfiles

// The rules of "Set Timber Costs": which items, which profile, the grid
// of the item shown and how it is read from and written to the profile.
class SetTimberCostsRules {
public:
    // The cut-to-length piece name of a piece of timber, grade, length and
    // depth (as the takeoff's schedules name it).
    using PieceNamer = std::function<QString(const QString& Timber, const QString& Grade, const QString& Depth,
                                             const QString& Length)>;

    SetTimberCostsRules(MaterialCodeTypeSet Mct, TState State, const QString& SystemPath,
                        const QString& WorkingDataPath, const QString& SharedDataPath, PieceNamer Namer);

    // Folders, the profile list and the items; the first item shown. False
    // when the list could not be made (said so).
    bool FormShow();

    // Shows Item of Profile (a typed or chosen name): the grid shown is
    // saved first. False, with nothing changed, when the name is refused
    // or a file could not be written or copied (said so).
    bool TimbListClick(const QString& Profile, const QString& Item);
    bool GradeSelectClick(const QString& Grade);
    // Saves the grid shown into the current profile; false when a file
    // could not be written or copied (said so), the edits kept.
    bool Save();
    // The window is closing by its title bar: with unsaved edits the user
    // is asked whether to save them (Yes, No, Cancel). True when it may
    // close.
    bool CanClose();

    void SetCell(int Row, int Column, const QString& Text);
    // "Calculate costs based on m3 rate" with the rate typed: after the
    // user agrees, fills Column (1 when none is selected) with rate x depth
    // x width of each row's size. A rate of 0 or no number says so.
    void CalculateCosts(const QString& RateText, int Column);

    // the pieces of the cut-to-length blocking of the user's timbers
    QStringList PieceNames() const { return m_pieces; }
    // The item of the blocking prices (by depth) of a blocking timber that
    // is also one of the user's timbers, whose own item lists its graded
    // sizes: its name and this.
    static inline const QString BlockingItemSuffix = QStringLiteral(" (Blocking)");
    // the shown grid: Headings[0] is column 0's; Rows[r][0] the item
    QStringList Profiles;
    QStringList Items;
    QStringList Grades;
    QStringList Headings;
    QList<QStringList> Rows;
    bool GradeVisible = false;
    int FixedWidth = 0;   // pixels, where the item's layout fixes it
    bool Dirty = false;

    QString CurrentProfile() const { return m_profile; }
    QString CurrentItem() const { return m_item; }
    QString CurrentGrade() const { return m_grade; }

    enum class ItemKind { FloorSheets, CutToLength, Blocking, Manufactured, Sawn };
    ItemKind kindOf(const QString& Item) const;
    // The timber whose prices an item holds.
    QString materialOf(const QString& Item) const;

private:
    bool openProfile(const QString& Profile);
    void layOut(const QString& Item);
    void layOutGrade(const QString& Grade);
    QString workingProfilePath() const;
    bool saveGrid();
    void buildPieces();

    MaterialCodeTypeSet m_mct;
    TState m_state;
    QString m_systemPath, m_working, m_shared;
    PieceNamer m_namer;
    QStringList m_blocking;
    QStringList m_timbers;   // the user's
    QStringList m_pieces;
    QString m_profile, m_item, m_grade;
    bool m_loading = false;
};
