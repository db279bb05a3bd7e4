/*
 * Keeps one connection of the catalogue in plain fields and moves it in and out as the user
 * browses, adds, deletes and saves. EditLocation and EditPos say which connection the fields
 * belong to, with -1 for an empty location. Moving to another connection or location first runs
 * StoreCurrentConnection, and a refusal leaves the position unchanged. Changes stay in memory
 * until SaveAndExit writes the catalogue.
 */
#include "programs/tiedown/TieDownAddConnectionRules.h"

#include "programs/tiedown/TiedownMainRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"

#include <QFileInfo>

using namespace TiedownConstants;

namespace TieDownAddConnectionRules {

namespace {

// Serves only to test for emptiness; the text itself is stored with its blanks. Removing the
// spaces first lets trimmed catch what is left, such as a lone tab between two spaces.
QString noBlanks(QString Text)
{
    Text.remove(u' ');
    return Text.trimmed();
}

QStringList emptyRow()
{
    QStringList row;
    for (int c = 0; c < GridColumns; ++c)
        row.append(QString());
    return row;
}

} // namespace

QString NoCapacityMessage(const QString& FixingDetails, const QString& Heading)
{
    return QStringLiteral("No Tie Down capacity for \"") + FixingDetails + QStringLiteral("\", ") + Heading
           + QStringLiteral(" has been entered.");
}

// Nothing is shown yet, as EditPos is still -1; Showing has to be called to load the first
// connection.
TAddConnectionEditor::TAddConnectionEditor(const QString& SystemPath) : m_systemPath(SystemPath), Catalogue(SystemPath)
{
    Rows.append(emptyRow());
}

QString TAddConnectionEditor::pictureFile() const
{
    return TiedownMainRules::PictureFile(m_systemPath, EditPicture);
}

bool TAddConnectionEditor::showsConnection() const
{
    return EditPos >= 0 && EditPos < Catalogue.GetNumberTieDowns(ToTiedownLocation(EditLocation));
}

bool TAddConnectionEditor::lastEnabled() const
{
    return EditPos > 0 && Catalogue.GetNumberTieDowns(ToTiedownLocation(EditLocation)) > 0;
}

// In an empty location this compares -1 with -1 and gives false, so no separate test is needed.
bool TAddConnectionEditor::nextEnabled() const
{
    return EditPos < Catalogue.GetNumberTieDowns(ToTiedownLocation(EditLocation)) - 1;
}

void TAddConnectionEditor::ShowCurrentConnection()
{
    const TTiedownLocations l = ToTiedownLocation(EditLocation);
    if (showsConnection()) {
        Name = Catalogue.GetTieDownName(l, EditPos);
        Notes = QStringList{Catalogue.GetTieDownNotes(l, EditPos)};
        Code = Catalogue.GetCode(l, EditPos);
        // GetNumberOfConnections returns the highest row index, not the count: 2 for three rows
        // and -1 for none, which gives 3 and 0 here.
        const int count = Catalogue.GetNumberOfConnections(l, EditPos) + 1;
        // a connection without rows keeps the grid's first row as it was
        const QStringList first = Rows.value(0, emptyRow());
        Rows.clear();
        for (int r = 0; r < std::max(1, count); ++r)
            Rows.append(r == 0 ? first : emptyRow());
        for (int r = 0; r < count; ++r) {
            QStringList& row = Rows[r];
            row[0] = Catalogue.GetFixingDetails(l, EditPos, r);
            for (int j = 0; j < JointGroupCount; ++j)
                row[j + 1] = KelvraCompString::Real_to_str(
                    Catalogue.GetTieDownCapacity(l, EditPos, ToJointGroup(j), r), 0, 2, 2);
        }
        EditPicture = Catalogue.GetPicture(l, EditPos);
        return;
    }
    Name.clear();
    Notes.clear();
    Code.clear();
    EditPicture.clear();
    Rows = {emptyRow()};
}

// Checks everything into a local list before the first Put, so a refusal leaves the catalogue
// untouched. With no connection shown it succeeds at once, which lets the user leave an empty
// location.
TStoreResult TAddConnectionEditor::StoreCurrentConnection()
{
    if (!showsConnection())
        return {};
    if (noBlanks(Name).isEmpty())
        return {false, NoNameMessage, TFocus::Name};
    if (pictureFile().isEmpty())
        return {false, NoGraphicMessage, TFocus::SelectPicture};
    TieDownConnectionClass::TUpLiftCapacityArray rows;
    for (const QStringList& row : Rows) {
        const QString fixing = row.value(0);
        // Rows without a fixing text are skipped, so unused rows from AddRow do no harm. Of three
        // grid rows with a blank middle one, the first and third are stored as rows 0 and 1.
        if (noBlanks(fixing).isEmpty())
            continue;
        TieDownConnectionClass::TUpLiftCapacity c;
        c.FixingDetails = fixing;
        for (int j = 0; j < JointGroupCount; ++j) {
            const double v = KelvraCompString::Str_to_Real(row.value(j + 1));
            // Zero counts as not entered, while a negative value is accepted. Column 0 holds the
            // fixing text, so joint group 0 is read from cell 1 and reported under heading "J2".
            if (v == 0)
                return {false, NoCapacityMessage(fixing, GridHeadings.at(j + 1)), TFocus::Grid};
            c.TieDownValues[std::size_t(j)] = v;
        }
        rows.append(c);
    }
    if (rows.isEmpty())
        return {false, NoCapacitiesMessage, TFocus::Grid};
    const TTiedownLocations l = ToTiedownLocation(EditLocation);
    Catalogue.PutTieDownName(l, EditPos, Name);
    Catalogue.PutTieDownNotes(l, EditPos, Notes.join(QString()));
    Catalogue.PutPicture(l, EditPos, EditPicture);
    Catalogue.PutCode(l, EditPos, Code);
    // The row count must be set before the rows are filled, because the Put methods below ignore a
    // row that does not exist.
    Catalogue.PutNumberOfConnections(l, EditPos, int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        Catalogue.PutFixingDetails(l, EditPos, rows.at(r).FixingDetails, r);
        for (int j = 0; j < JointGroupCount; ++j)
            Catalogue.PutTieDownCapacity(l, EditPos, rows.at(r).TieDownValues[std::size_t(j)], ToJointGroup(j), r);
    }
    return {};
}

// A number that is not a location falls back to location 0.
void TAddConnectionEditor::Showing(int Location)
{
    EditLocation = IsTiedownLocation(Location) ? Location : 0;
    EditPos = Catalogue.GetNumberTieDowns(ToTiedownLocation(EditLocation)) > 0 ? 0 : -1;
    ShowCurrentConnection();
}

// The store must come first, as it writes to the old EditLocation and EditPos, which Showing
// replaces.
TStoreResult TAddConnectionEditor::ChangeLocation(int Location)
{
    TStoreResult r = StoreCurrentConnection();
    if (r.Ok)
        Showing(Location);
    return r;
}

TStoreResult TAddConnectionEditor::Previous()
{
    TStoreResult r = StoreCurrentConnection();
    if (r.Ok && lastEnabled()) {
        --EditPos;
        ShowCurrentConnection();
    }
    return r;
}

// At the last connection the fields are still stored and the result is still Ok; only the move is
// left out.
TStoreResult TAddConnectionEditor::Next()
{
    TStoreResult r = StoreCurrentConnection();
    if (r.Ok && nextEnabled()) {
        ++EditPos;
        ShowCurrentConnection();
    }
    return r;
}

// The empty record enters the catalogue at once: with two connections the size becomes 3 and
// EditPos becomes 2.
void TAddConnectionEditor::AddConnection()
{
    const TTiedownLocations l = ToTiedownLocation(EditLocation);
    const int count = Catalogue.GetNumberTieDowns(l);
    Catalogue.PutNumberTieDowns(l, count + 1);
    EditPos = count;
    ShowCurrentConnection();
}

bool TAddConnectionEditor::DeleteCurrent()
{
    using namespace newkelvrawerr;
    if (KELVRAMessageDlg(DeleteQuestion, mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    if (!showsConnection())
        return false;
    const TTiedownLocations l = ToTiedownLocation(EditLocation);
    Catalogue.DeleteTieDown(l, EditPos);
    // The next connection moves into the freed position. Deleting position 2 of three gives min(2,
    // 1) = 1, and deleting the only one gives min(0, -1) = -1, which clears the fields.
    EditPos = std::min(EditPos, Catalogue.GetNumberTieDowns(l) - 1);
    ShowCurrentConnection();
    return true;
}

void TAddConnectionEditor::AddRow()
{
    Rows.append(emptyRow());
}

void TAddConnectionEditor::SelectPicture(const QString& ChosenFile)
{
    // only the name: the picture is looked for in the pictures folder
    EditPicture = QFileInfo(ChosenFile).fileName();
}

// The connection on screen is stored first, otherwise its latest edits would be missing from the
// file.
TStoreResult TAddConnectionEditor::SaveAndExit()
{
    TStoreResult r = StoreCurrentConnection();
    if (!r.Ok)
        return r;
    if (!Catalogue.Free(m_systemPath, true))
        return {false, Catalogue.lastError(), TFocus::None};
    return r;
}

} // namespace TieDownAddConnectionRules
