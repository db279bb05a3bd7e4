/*
 * Gathers what a front page shows and offers it to report forms as tables of text.
 * TKelvraFrontData keeps lists of codes, notes, documents and templates in its own members, but
 * single values such as CompType live in the global variable tree below FrontPageData. Its four
 * data sources read from it: the two document sources and the notes source fill a grid in Update,
 * and GetDataSource runs Update before giving a source out. Load and Save carry the lists and
 * single values to and from an ini file ending in .FNT.
 */
#include "drawing/forms/KelvraFrontDataClass.h"

#include "core/files/TKXIniFile.h"
#include "drawing/forms/KXEditFormBoxRules.h"
#include "drawing/forms/KXVar.h"
#include "model/settings/IniFileSave.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The node of the variable tree below which the constructor, GetValue and SetValue work; all three
// must use the same name.
const QString FrontPageData = QStringLiteral("FrontPageData");
const QString LastSelected = QStringLiteral("LastSelected");
const QString DataBaseFile = QStringLiteral("KelvraFrontDataBase.dta");

// The parts are joined as they stand, so FPath must end with its separator: "jobs/" and "A" give
// "jobs/A.FNT".
QString fntPath(const QString& FPath, const QString& FName)
{
    return FPath + FName + QStringLiteral(".FNT");
}

// A total number of pages that is not a whole number counts as none, so a
// mistyped total never stops a print run.
int pageTotal(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // " 12 " gives 12, while "12a" and an empty text give 0. A negative number passes through, so
    // the caller tests for more than 0.
    return ok ? n : 0;
}

} // namespace

void TKELVRAPageLayout::GetAllTemplates(const QString& DataBaseSystemPath, QStringList& List)
{
    // Cleared before the folder is checked, so a missing folder gives an empty list and not the
    // former one.
    List.clear();
    const QDir dir(DataBaseSystemPath);
    // The empty path needs its own test, because QDir takes it as the current directory, which
    // exists.
    if (DataBaseSystemPath.isEmpty() || !dir.exists())
        return;
    // The extension compares without case, as on the file systems the
    // templates came from.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& f : files) {
        if (!f.endsWith(QStringLiteral(".PLF"), Qt::CaseInsensitive))
            continue;
        // The name ends at the first period, so "A.B.plf" is listed as "A". The order is whatever
        // the directory gives.
        List.append(f.left(f.indexOf(QLatin1Char('.'))));
    }
}

// ---------------------------------------------------------------------------

KelvraFrontDataSource::KelvraFrontDataSource(TKelvraFrontData* AData, const QString& ADescription)
    : Description(ADescription), _KelvraFrontData(AData)
{
}

// A position outside the grid gives an empty text, so a form may ask for more rows or columns than
// there are.
QString KelvraFrontDataSource::cell(int AY, int AX) const
{
    if (AY < 0 || AY >= _Data.size() || AX < 0 || AX >= _Data[AY].size())
        return {};
    return _Data[AY][AX];
}

QString KelvraFrontDataSource::GetData(int AY, int AX) const
{
    return cell(AY, AX);
}

// The base source has nothing to gather; sources with a grid fill it in their own Update.
bool KelvraFrontDataSource::Update(const QString&)
{
    return true;
}

// Gives the grid its full size at once and puts the cursor on row 0. AddText never makes the grid
// larger, so an Update must ask here for all the rows and columns it will fill. Negative sizes
// count as 0.
void KelvraFrontDataSource::ResetCursor(int ARows, int AColumns)
{
    _Data.clear();
    _RowCount = std::max(0, ARows);
    _ColumnCount = std::max(0, AColumns);
    QStringList row;
    for (int i = 0; i < _ColumnCount; ++i)
        row.append(QString());
    _Data.fill(row, _RowCount);
    _PosY = 0;
    _PosX = 0;
}

void KelvraFrontDataSource::AddText(int AColumn, const QString& AText)
{
    // Text for a cell outside the grid is dropped. This also covers the cursor standing below the
    // last row, since NextRow moves on without a check.
    if (_PosY < 0 || _PosY >= _Data.size() || AColumn < 0 || AColumn >= _Data[_PosY].size())
        return;
    _Data[_PosY][AColumn] = AText;
}

void KelvraFrontDataSource::NextRow()
{
    ++_PosY;
    _PosX = 0;
}

KelvraFrontListOfCodes::KelvraFrontListOfCodes(TKelvraFrontData* AData)
    : KelvraFrontDataSource(AData, QStringLiteral("List of Codes Used"))
{
    Name = QStringLiteral("CODES");
}

// Codes need no grid: text and row count come straight from the data object, so a change to the
// selection shows without an Update. The column is ignored.
QString KelvraFrontListOfCodes::GetData(int AY, int) const
{
    return _KelvraFrontData->GetSelectedCodes(AY);
}

int KelvraFrontListOfCodes::GetRowCount() const
{
    return _KelvraFrontData->GetNumberOfSelectedCodes();
}

KelvraFrontListOfDocumentsToCertify::KelvraFrontListOfDocumentsToCertify(TKelvraFrontData* AData)
    : KelvraFrontDataSource(AData, QStringLiteral("List of Documents to Certify"))
{
    Name = QStringLiteral("DOCCERT");
}

bool KelvraFrontListOfDocumentsToCertify::Update(const QString&)
{
    const TKelvraFrontData& d = *_KelvraFrontData;
    const int n = d.GetNumberOfDocumentsForCertification();
    // One row more than there are documents, as the computations themselves may take the first.
    ResetCursor(n + 1, 3);
    const int total = pageTotal(d.GetTotalNumberOfPages());
    // With a total of 12, page letter "C" and reference "R", the second column reads "Ref : R,
    // pages C1..12". Without a usable total the row is left out and the documents begin at row 0.
    if (total > 0) {
        AddText(0, d.GetCompType());
        AddText(1, QStringLiteral("Ref : ") + d.GetReferenceNumber() + QStringLiteral(", pages ") + d.GetPageLetter()
                       + QStringLiteral("1..") + QString::number(total));
        AddText(2, QStringLiteral("Date : ") + d.GetPrintDate());
        NextRow();
    }
    // i counts documents, not grid rows: after the computations' row, document 0 stands in row 1.
    // The cursor keeps the row, so each pass must end with NextRow.
    for (int i = 0; i < n; ++i) {
        AddText(0, d.GetDocumentsForCertificationTitle(i));
        AddText(1, QStringLiteral("Ref : ") + d.GetDocumentsForCertificationReference(i));
        AddText(2, QStringLiteral("Date : ") + d.GetDocumentsForCertificationDate(i));
        NextRow();
    }
    return true;
}

KelvraFrontListOfDocumentsUsed::KelvraFrontListOfDocumentsUsed(TKelvraFrontData* AData)
    : KelvraFrontDataSource(AData, QStringLiteral("List of Documents Used"))
{
    Name = QStringLiteral("DOCUSED");
}

bool KelvraFrontListOfDocumentsUsed::Update(const QString&)
{
    const TKelvraFrontData& d = *_KelvraFrontData;
    const int n = d.GetNumberOfDocumentsUsed();
    // Only the listed documents appear here, so document i is always row i.
    ResetCursor(n, 3);
    for (int i = 0; i < n; ++i) {
        AddText(0, d.GetDocumentsUsedTitle(i));
        AddText(1, QStringLiteral("Ref : ") + d.GetDocumentsUsedReference(i));
        AddText(2, QStringLiteral("Date : ") + d.GetDocumentsUsedDate(i));
        NextRow();
    }
    return true;
}

KelvraFrontListOfNotes::KelvraFrontListOfNotes(TKelvraFrontData* AData)
    : KelvraFrontDataSource(AData, QStringLiteral("List of Notes"))
{
    Name = QStringLiteral("NOTES");
}

// Each selected note names a section of the database file, whose keys hold the lines of the note.
// The widest note must be known before the grid is sized, hence two passes: the first counts the
// keys, the second reads the texts.
bool KelvraFrontListOfNotes::Update(const QString& DataBaseSystemPath)
{
    const TKelvraFrontData& d = *_KelvraFrontData;
    const int n = d.GetNumberOfSelectedNotes();
    const TKXIniFile ini(DataBaseSystemPath + DataBaseFile);
    QList<int> counts;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        QStringList keys;
        ini.ReadSection(d.GetSelectedNotes(i), keys);
        counts.append(int(keys.size()));
        m = std::max(m, int(keys.size()));
    }
    // Notes with 2 and 4 lines give m = 4 and a grid of 2 rows by 5 columns. The spare column
    // stays empty, and GetData skips it.
    ResetCursor(n, m + 1);
    for (int i = 0; i < n; ++i) {
        // Lines are looked up by number, not by the key names found: 3 keys mean that "1", "2" and
        // "3" are read. A number without a key leaves its cell empty.
        for (int k = 0; k < counts[i]; ++k)
            AddText(k, ini.ReadString(d.GetSelectedNotes(i), QString::number(k + 1), QString()));
        NextRow();
    }
    return true;
}

// Returns the whole note as one text, so the column is ignored. Note "N" with the cells "a", ""
// and "b" gives "N~CRS~1.a~CRE~~CRS~3.b~CRE~": an empty line is skipped but keeps its number, so
// numbers still match the keys in the file.
QString KelvraFrontListOfNotes::GetData(int AY, int) const
{
    // Scene-text markup: each line of the note on a numbered line of its own.
    QString s = _KelvraFrontData->GetSelectedNotes(AY);
    // The name comes from the current selection but the lines from the last Update. A note
    // selected since then has no grid row and shows its name alone.
    if (AY < 0 || AY >= _Data.size())
        return s;
    const QStringList& row = _Data[AY];
    for (int i = 0; i < row.size(); ++i) {
        const QString t = row[i].trimmed();
        if (t.isEmpty())
            continue;
        s += QStringLiteral("~CRS~") + QString::number(i + 1) + QLatin1Char('.') + t + QStringLiteral("~CRE~");
    }
    return s;
}

int KelvraFrontListOfNotes::GetRowCount() const
{
    return _KelvraFrontData->GetNumberOfSelectedNotes();
}

// ---------------------------------------------------------------------------

TKelvraFrontData::TKelvraFrontData()
{
    // The order of these four is the index GetDataSource takes. The sources keep a pointer back to
    // this object, which owns them.
    _DataSourceList.append(new KelvraFrontListOfCodes(this));
    _DataSourceList.append(new KelvraFrontListOfDocumentsToCertify(this));
    _DataSourceList.append(new KelvraFrontListOfDocumentsUsed(this));
    _DataSourceList.append(new KelvraFrontListOfNotes(this));
    // The tree is shared by the whole program and CreateChild overwrites, so constructing another
    // TKelvraFrontData resets these values for every object that reads them.
    TKXVar* front = KXVar::GlobalRootVar()->CreateChild(FrontPageData, QString(), QString());
    front->CreateChild(QStringLiteral("CompType"), QString(), QStringLiteral("Type of Computations"));
    // The period makes two levels, CertifiedBy and below it Name. GetValue reaches the value by
    // the same dotted name.
    front->CreateChild(QStringLiteral("CertifiedBy.Name"), QString(), QString());
    front->CreateChild(QStringLiteral("CertificationDate"), QString(), QString());
    front->CreateChild(QStringLiteral("TotalNumberOfPages"), QString(), QString());
}

TKelvraFrontData::~TKelvraFrontData()
{
    // Only the sources are freed; the values stay in the global tree.
    qDeleteAll(_DataSourceList);
}

const QStringList& TKelvraFrontData::ListSectionNames()
{
    // The position ties each name to a member in list(), so both must change together. The texts
    // are section names in stored files; with a changed one, Load would look in a different
    // section from the one earlier saves wrote.
    static const QStringList names{QStringLiteral("SelectedCodes"), QStringLiteral("SelectedNotes"),
                                   QStringLiteral("DocumentsForCertification"), QStringLiteral("DocumentsUsed"),
                                   QStringLiteral("TemplatestoPrint"), QStringLiteral("ExtraTemplatesToPrint")};
    return names;
}

QStringList* TKelvraFrontData::list(int index)
{
    QStringList* lists[] = {&SelectedCodes, &SelectedNotes, &DocumentsForCertification,
                            &DocumentsUsed, &TemplatesToPrint, &ExtraTemplatesToPrint};
    // The index is not checked and must be 0 to 5, which holds while callers count over
    // ListSectionNames.
    return lists[index];
}

bool TKelvraFrontData::Load(const QString& FPath, const QString& FName)
{
    const TKXIniFile ini(fntPath(FPath, FName));
    const QStringList& sections = ListSectionNames();
    for (int i = 0; i < sections.size(); ++i) {
        // The items of a list are the keys of its section; their values carry nothing, and Save
        // writes 0 for each.
        ini.ReadSection(sections[i], *list(i));
        // a line without a key ("=0") names nothing, and no save could
        // write it back
        list(i)->removeIf([](const QString& key) { return key.trimmed().isEmpty(); });
    }
    PutCompType(ini.ReadString(LastSelected, QStringLiteral("CompType"), QString()));
    PutCertifiedBy(ini.ReadString(LastSelected, QStringLiteral("CertifiedBy.Name"), QString()));
    PutTotalNumberOfPages(ini.ReadString(LastSelected, QStringLiteral("TotalNumberOfPages"), QString()));
    PutCertificationDate(ini.ReadString(LastSelected, QStringLiteral("CertificationDate"), QString()));
    PutPDFPrinterName(ini.ReadString(LastSelected, QStringLiteral("PDFPrinterName"), QString()));
    // Set after the last Put, so freshly loaded data counts as unchanged.
    DataChanged = false;
    return true;
}

bool TKelvraFrontData::Save(const QString& FPath, const QString& FName)
{
    m_lastError.clear();
    const QStringList& sections = ListSectionNames();
    const bool ok = IniFileSave::saveFresh(
        fntPath(FPath, FName),
        [&](TKXIniFile& ini) {
            // The first failed write ends the callback with false, and the && chain below stops in
            // the same way.
            for (int i = 0; i < sections.size(); ++i)
                for (const QString& item : *list(i))
                    if (!ini.WriteInteger(sections[i], item, 0))
                        return false;
            // The values go through their getters, so what is stored is what the getter shows: a
            // blank total of pages is written as "0".
            return ini.WriteString(LastSelected, QStringLiteral("CompType"), GetCompType())
                && ini.WriteString(LastSelected, QStringLiteral("CertifiedBy.Name"), GetCertifiedBy())
                && ini.WriteString(LastSelected, QStringLiteral("TotalNumberOfPages"), GetTotalNumberOfPages())
                && ini.WriteString(LastSelected, QStringLiteral("CertificationDate"), GetCertificationDate())
                && ini.WriteString(LastSelected, QStringLiteral("PDFPrinterName"), GetPDFPrinterName());
        },
        &m_lastError);
    // After a failed save DataChanged keeps its state, so the edits still count as unsaved, and
    // m_lastError is there to receive the reason.
    if (ok)
        DataChanged = false;
    return ok;
}

// Splits "title~reference~date" into words 1 to 3. "T~R~D" gives T, R and D; "T~D" gives T, an
// empty reference and D; a text without "~" is word 3 alone. Further "~" stay in word 3, so
// "T~R~D~E" ends with "D~E". Any other N gives an empty text.
QString TKelvraFrontData::ExtractWord(const QString& S, int N)
{
    const int p1 = S.indexOf(QLatin1Char('~'));
    if (p1 < 0)
        return N == 3 ? S : QString();
    const int p2 = S.indexOf(QLatin1Char('~'), p1 + 1);
    switch (N) {
    case 1:
        return S.left(p1);
    case 2:
        return p2 < 0 ? QString() : S.mid(p1 + 1, p2 - p1 - 1);
    case 3:
        return p2 < 0 ? S.mid(p1 + 1) : S.mid(p2 + 1);
    default:
        return {};
    }
}

QString TKelvraFrontData::GetDocumentsForCertificationTitle(int I) const
{
    // value() gives an empty text for an index outside the list, so this getter and the five below
    // it need no range check.
    return ExtractWord(DocumentsForCertification.value(I), 1);
}
QString TKelvraFrontData::GetDocumentsForCertificationReference(int I) const
{
    return ExtractWord(DocumentsForCertification.value(I), 2);
}
QString TKelvraFrontData::GetDocumentsForCertificationDate(int I) const
{
    return ExtractWord(DocumentsForCertification.value(I), 3);
}
QString TKelvraFrontData::GetDocumentsUsedTitle(int I) const
{
    return ExtractWord(DocumentsUsed.value(I), 1);
}
QString TKelvraFrontData::GetDocumentsUsedReference(int I) const
{
    return ExtractWord(DocumentsUsed.value(I), 2);
}
QString TKelvraFrontData::GetDocumentsUsedDate(int I) const
{
    return ExtractWord(DocumentsUsed.value(I), 3);
}

void TKelvraFrontData::PutSelectedCodes(const QString& S)
{
    SelectedCodes.append(S);
    // Sorting after each addition can move earlier codes, so an index into the list does not stay
    // valid across this call. Duplicates are kept.
    SelectedCodes.sort();
}

// Day 5 of month 3 begins "5/3/", without leading zeros and whatever the locale.
QString TKelvraFrontData::ShortDate(const QDate& ADate)
{
    return QStringLiteral("%1/%2/%3").arg(ADate.day()).arg(ADate.month()).arg(ADate.year());
}

QString TKelvraFrontData::GetCertificationDate() const
{
    const QString v = GetValue(QStringLiteral("CertificationDate"));
    return v.isEmpty() ? ShortDate(QDate::currentDate()) : v;
}

QString TKelvraFrontData::GetTotalNumberOfPages() const
{
    const QString v = GetValue(QStringLiteral("TotalNumberOfPages"));
    // The test trims because the tree's SetValue stores an empty text as one blank, which must
    // also read as "0".
    return v.trimmed().isEmpty() ? QStringLiteral("0") : v;
}

QString TKelvraFrontData::GetValue(const QString& Name) const
{
    // The lookup ignores the case of a to z. A name that is not in the tree reads as an empty
    // text, the same as a value never set.
    const TKXVar* v = KXVar::GlobalRootVar()->FindChildPath(FrontPageData + QLatin1Char('.') + Name);
    return v ? v->Value().toString() : QString();
}

void TKelvraFrontData::SetValue(const QString& Name, const QString& Value)
{
    // With auto-create on, a missing name is added to the tree, so the assertion on a missing path
    // is not reached from here.
    KXVar::GlobalRootVar()->SetValue(FrontPageData + QLatin1Char('.') + Name, Value, true);
}

// Each call refreshes the source, so the notes file is read again every time. The result stays
// owned by this object; an index outside the list gives null.
KelvraFrontDataSource* TKelvraFrontData::GetDataSource(int AIdx, const QString& DataBaseSystemPath)
{
    if (AIdx < 0 || AIdx >= _DataSourceList.size())
        return nullptr;
    KelvraFrontDataSource* s = _DataSourceList[AIdx];
    s->Update(DataBaseSystemPath);
    return s;
}

void TKelvraFrontData::AttachTo(KXEditFormBoxRules& AEditFormBox, const QString& DataBaseSystemPath)
{
    // Going through GetDataSource means every grid is filled before the form receives its source.
    for (int i = 0; i < GetDataSourceCount(); ++i)
        AEditFormBox.AddReportSource(GetDataSource(i, DataBaseSystemPath));
}
