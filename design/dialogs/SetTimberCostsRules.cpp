/*
 * Keeps the timber cost profiles, each an ini file of prices, and the price grid through which
 * they are edited. FormShow builds the list of items; TimbListClick and GradeSelectClick store the
 * grid shown, unless it is still loading, and then fill Headings and Rows for the new choice;
 * SetCell and CalculateCosts change cells. The grid is read from the working folder, while
 * saveGrid writes to the shared folder and copies the result to the working one. saveGrid finds
 * its target through m_profile, m_item, m_grade and the headings, so the grid has to be saved
 * before any of them changes.
 */
#include "design/dialogs/SetTimberCostsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/MaterialRecords.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace TimberCostProfiles {

// An empty result means the name can be used. The name turns into a file name in ProfileFile, so
// separators, control characters and ".." are refused anywhere in it; "a..b" fails too. Blanks at
// the ends are not refused; TimbListClick trims them before it asks.
QString ProfileNameRefusal(const QString& Profile)
{
    const QString shown = QStringLiteral("\"") + Profile + QStringLiteral("\"");
    if (Profile.trimmed().isEmpty())
        return QStringLiteral("Enter a name for the cost profile.");
    for (const QChar c : Profile) {
        if (c == u'/' || c == u'\\' || c == u':')
            return QStringLiteral("The cost profile name ") + shown
                 + QStringLiteral(" cannot be used: it holds a path separator.");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("The cost profile name ") + shown
                 + QStringLiteral(" cannot be used: it holds a control character.");
    }
    if (Profile.contains(QStringLiteral("..")))
        return QStringLiteral("The cost profile name ") + shown + QStringLiteral(" cannot be used: it holds \"..\".");
    return {};
}

QString ProfileFile(const QString& Profile)
{
    // The default profile is matched without regard to case and has a file name of its own; any
    // other name gets the suffix.
    return Profile.compare(DefaultProfile, Qt::CaseInsensitive) == 0 ? DefaultFile : Profile + CostSuffix;
}

bool ProfilePath(const QString& DataFolder, const QString& FileName, QString& Path, QString* Error)
{
    const QString folder = SuitePaths::resolve(DataFolder, Folder);
    return SuitePaths::resolveInside(folder, FileName, &Path, Error);
}

namespace {

bool fail(const QString& Message, QString* Error)
{
    if (Error)
        *Error = Message;
    return false;
}

// Copies a file of the shared folder into the working one (through the
// suite's copy, which says so when it fails).
bool copyToWorking(const QString& SharedDataPath, const QString& WorkingDataPath, const QString& FileName,
                   QString* Error)
{
    QString source;
    QString target;
    if (!ProfilePath(SharedDataPath, FileName, source, Error) || !ProfilePath(WorkingDataPath, FileName, target, Error))
        return false;
    QDir().mkpath(QFileInfo(target).path());
    if (!KelvraFileCopy::CopyFile(source, target))
        return fail(KelvraFileCopy::copyErrorText(source, target), Error);
    return true;
}

} // namespace

// Makes sure the working folder has a profile list. An existing one is left alone, even if the
// shared list differs; otherwise the default profile is entered in the shared list and that list
// is copied over.
bool EnsureProfileList(const QString& WorkingDataPath, const QString& SharedDataPath, QString* Error)
{
    QString working;
    QString shared;
    if (!ProfilePath(WorkingDataPath, ListFile, working, Error) || !ProfilePath(SharedDataPath, ListFile, shared, Error))
        return false;
    QDir().mkpath(QFileInfo(working).path());
    if (QFile::exists(working))
        return true;
    QDir().mkpath(QFileInfo(shared).path());
    TKXIniFile list(shared);
    if (!list.WriteString(ProfilesSection, DefaultProfile, DefaultProfile))
        return fail(list.lastError(), Error);
    if (QFileInfo(shared) == QFileInfo(working))
        return true;
    return copyToWorking(SharedDataPath, WorkingDataPath, ListFile, Error);
}

QStringList ReadProfiles(const QString& WorkingDataPath)
{
    QString path;
    if (!ProfilePath(WorkingDataPath, ListFile, path, nullptr))
        return {};
    const TKXIniFile list(path);
    QStringList names;
    list.ReadSection(ProfilesSection, names);
    QStringList profiles;
    for (const QString& n : std::as_const(names)) {
        // The profile's name is the entry's value; the key stands in where there is no value.
        const QString value = list.ReadString(ProfilesSection, n, n);
        if (!value.trimmed().isEmpty() && !profiles.contains(value, Qt::CaseInsensitive))
            profiles << value;
    }
    // The result is never empty; FormShow takes its first() without a test.
    if (profiles.isEmpty())
        profiles << DefaultProfile;
    std::sort(profiles.begin(), profiles.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return profiles;
}

// Orders sizes such as "90x45" by the number after the x, then by the one before it: "240x45",
// "90x35", "190x45" become "90x35", "190x45", "240x45". Entries without an x in their first word
// are dropped from the list.
void SortSizeList(QStringList& List)
{
    auto widthOf = [](const QString& s) {
        const QString word = KelvraCompString::ExtractWords(1, 1, s);
        return word.mid(word.indexOf(u'x') + 1);
    };
    QStringList sized;
    std::vector<double> widths;
    for (const QString& s : std::as_const(List)) {
        if (!KelvraCompString::ExtractWords(1, 1, s).contains(u'x'))
            continue;
        sized << s;
        const double w = widthOf(s).toDouble();
        if (std::find(widths.begin(), widths.end(), w) == widths.end())
            widths.push_back(w);
    }
    std::sort(widths.begin(), widths.end());
    QStringList out;
    for (double w : widths) {
        QStringList group;
        for (const QString& s : std::as_const(sized))
            if (widthOf(s).toDouble() == w)
                group << s;
        std::stable_sort(group.begin(), group.end(), [](const QString& a, const QString& b) {
            return a.left(a.indexOf(u'x')).toDouble() < b.left(b.indexOf(u'x')).toDouble();
        });
        out << group;
    }
    List = out;
}

// Turns a price per cubic metre into a price per metre of length, rounded to cents: 850 for 90 x
// 45 gives 850 * 0.09 * 0.045 = 3.4425, which becomes 344.25 cents and then 3.44.
double CubeRatePrice(double Rate, double DepthMm, double WidthMm)
{
    // halves go to the even cent (the default rounding mode)
    return std::nearbyint(Rate * DepthMm / 1000.0 * WidthMm / 1000.0 * 100.0) / 100.0;
}

// The cross section of an I-beam in square metres from sizes in millimetres: the web between the
// flanges plus both flanges. Depth 240, flange depth 36, web 10 and flange width 45 give (168 * 10
// + 2 * 45 * 36) / 1000000 = 0.00492.
double IBeamSectionArea(int Depth, int FlangeDepth, double WebThick, int FlangeWidth)
{
    return ((Depth - 2.0 * FlangeDepth) * WebThick + 2.0 * FlangeWidth * FlangeDepth) / 1000000.0;
}

QString PriceText(double Price)
{
    return QString::number(Price, 'f', 2);
}

} // namespace TimberCostProfiles

using namespace TimberCostProfiles;
namespace LTS = KelvraComp_LumoraTimberSize;

namespace {

// The same order as the treated headings of the cut-to-length and blocking grids in layOut;
// saveGrid takes the class from the heading, so a different order would store prices under the
// wrong class.
const QStringList TreatmentClasses = {QStringLiteral("H2S"), QStringLiteral("H2"), QStringLiteral("H3")};

QString noBlanks(QString s)
{
    return s.remove(u' ');
}

QString firstWord(const QString& s)
{
    return KelvraCompString::ExtractWords(1, 1, s);
}

} // namespace

SetTimberCostsRules::SetTimberCostsRules(MaterialCodeTypeSet Mct, TState State, const QString& SystemPath,
                                         const QString& WorkingDataPath, const QString& SharedDataPath,
                                         PieceNamer Namer)
    : m_mct(Mct), m_state(State), m_systemPath(SystemPath), m_working(WorkingDataPath), m_shared(SharedDataPath),
      m_namer(std::move(Namer))
{
}

bool SetTimberCostsRules::FormShow()
{
    // While this is set, TimbListClick and GradeSelectClick do not save, so a grid left from an
    // earlier showing is not written back. Every way out has to clear it again, or later edits
    // would not be saved on a change of item.
    m_loading = true;
    QString error;
    QString folder;
    if (!ProfilePath(m_working, DefaultFile, folder, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        m_loading = false;
        return false;
    }
    QDir().mkpath(QFileInfo(folder).path());
    LTS::CheckIfDataBaseFileExists(m_working, m_shared, Folder + DefaultFile);
    if (!EnsureProfileList(m_working, m_shared, &error)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The list of cost profiles could not be made:\n") + error);
        m_loading = false;
        return false;
    }
    Profiles = ReadProfiles(m_working);
    // Has to be set before TimbListClick: openProfile looks for a file to copy from under
    // m_profile when the shared one is missing.
    m_profile = Profiles.first();

    m_timbers.clear();
    LTS::GetLumoraUserTimber(m_mct, m_systemPath, m_working, m_shared, &m_timbers, nullptr, true);
    Items = m_timbers;
    buildPieces();
    // kindOf and materialOf look names up in m_timbers and m_blocking, so both are filled before
    // TimbListClick lays out an item.
    LTS::GetAllSpecificBlockingMaterial(m_mct, m_systemPath, m_blocking);
    // a blocking timber that is one of the user's timbers too keeps both
    // its graded sizes and its blocking depths, as two items
    for (const QString& b : std::as_const(m_blocking)) {
        const QString item = m_timbers.contains(b) ? b + BlockingItemSuffix : b;
        if (!Items.contains(item))
            Items << item;
    }
    Items << FloorSheets << CutToLengthBlocking;
    std::sort(Items.begin(), Items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The two fixed items are always present, so Items.first() exists even when no timber is
    // found.
    const bool opened = TimbListClick(m_profile, Items.first());
    m_loading = false;
    return opened;
}

// Lists the cut-to-length pieces by name; the names become row titles in layOut and ini keys in
// saveGrid. A piece's length is a listed distance less the width of the timber: 450 with a flange
// width of 45 gives 405. Pieces are gathered timber by timber, thinned out where reduce is set,
// then named.
void SetTimberCostsRules::buildPieces()
{
    m_pieces.clear();
    QStringList timbers;
    LTS::GetLumoraUserTimber(m_mct, m_systemPath, m_working, m_shared, &timbers, nullptr, true);
    for (const QString& t : std::as_const(timbers)) {
        struct Piece {
            int depth;
            int length;
            QString grade;
        };
        std::vector<Piece> pieces;
        bool reduce = false;
        const bool manufactured = KelvraCompTimber::GetTimberManufactured(m_mct, m_systemPath, t);
        if (manufactured) {
            if (!LTS::GetApplyCutToLengthBlocking(m_mct, m_systemPath, t, QString(), m_state))
                continue;
            reduce = LTS::GetUseAnyWidthForSameDepth(m_mct, m_systemPath, t, QString());
            QStringList products;
            LTS::GetLumoraUserTimberGrades(m_mct, m_systemPath, m_working, m_shared, t, &products, nullptr, true);
            for (const QString& g : std::as_const(products)) {
                TManufacturedDetails rec;
                KelvraCompTimber::LoadISectionProperties(m_mct, m_systemPath, t, g, true, rec);
                const QString spacings = LTS::GetApplyCutToLengthBlockingSpacings(m_mct, m_systemPath, t, QString(), g,
                                                                                  m_state);
                for (int i = 1; i <= KelvraCompString::WordCnt(spacings); ++i) {
                    const int s = KelvraCompString::ExtractWords(i, 1, spacings).toInt();
                    pieces.push_back({rec.Depth, s - rec.FlangeWidth, g});
                }
            }
        } else {
            QStringList grades;
            LTS::GetLumoraTimberGradeList(m_mct, m_systemPath, t, grades);
            for (const QString& g : std::as_const(grades)) {
                if (!LTS::GetApplyCutToLengthBlocking(m_mct, m_systemPath, t, g, m_state))
                    continue;
                QStringList sizes;
                LTS::GetLumoraTimberDepthAndWidthList(m_mct, m_systemPath, t, g, sizes, true);
                const bool anyWidth = LTS::GetUseAnyWidthForSameDepth(m_mct, m_systemPath, t, g);
                // One grade with this setting is enough to have the pieces of all the timber's
                // grades reduced below.
                reduce = reduce || anyWidth;
                for (const QString& z : std::as_const(sizes)) {
                    const int zd = z.section(u'x', 0, 0).toInt();
                    const int zw = z.section(u'x', 1, 1).toInt();
                    const QString use = LTS::GetApplyCutToLengthBlockingSizeToUse(m_mct, m_systemPath, t, g, z, m_state);
                    if (anyWidth) {
                        for (int i = 1; i <= KelvraCompString::WordCnt(use); ++i)
                            pieces.push_back({zd, KelvraCompString::ExtractWords(i, 1, use).toInt() - zw, g});
                    } else {
                        // Without another size to use, the size stands for itself. With one, that
                        // size's depth and width count instead: 190x45 told to use 140x45 at a
                        // spacing of 450 gives a piece 140 deep and 405 long.
                        const QString y = use.isEmpty() ? z : firstWord(use);
                        const int yd = y.section(u'x', 0, 0).toInt();
                        const int yw = y.section(u'x', 1, 1).toInt();
                        const QString spacings =
                            LTS::GetApplyCutToLengthBlockingSpacings(m_mct, m_systemPath, t, g, z, m_state);
                        for (int i = 1; i <= KelvraCompString::WordCnt(spacings); ++i)
                            pieces.push_back({yd, KelvraCompString::ExtractWords(i, 1, spacings).toInt() - yw, g});
                    }
                }
            }
        }
        // Pieces of equal depth and length become one whatever their grade, and the first one
        // found lends its grade to the name. Without reduction the pieces stay in the order they
        // were gathered.
        if (reduce) {
            std::vector<Piece> distinct;
            for (const Piece& p : pieces)
                if (std::none_of(distinct.begin(), distinct.end(),
                                 [&](const Piece& d) { return d.depth == p.depth && d.length == p.length; }))
                    distinct.push_back(p);
            std::stable_sort(distinct.begin(), distinct.end(), [](const Piece& a, const Piece& b) {
                return a.depth != b.depth ? a.depth < b.depth : a.length < b.length;
            });
            pieces = distinct;
        }
        for (const Piece& p : pieces) {
            const QString name = m_namer ? m_namer(t, p.grade, QString::number(p.depth), QString::number(p.length))
                                         : QString::number(p.depth) + u'x' + QString::number(p.length);
            // An empty name from the namer leaves the piece out. A name met before, from this
            // timber or an earlier one, is not entered again, as two rows would share one ini key.
            if (!name.isEmpty() && !m_pieces.contains(name))
                m_pieces << name;
        }
    }
}

SetTimberCostsRules::ItemKind SetTimberCostsRules::kindOf(const QString& Item) const
{
    if (Item == FloorSheets)
        return ItemKind::FloorSheets;
    if (Item == CutToLengthBlocking)
        return ItemKind::CutToLength;
    // A timber in both lists is Blocking only under its suffixed item; its plain name falls
    // through to Manufactured or Sawn. A timber in the blocking list alone is Blocking under its
    // plain name.
    if (m_blocking.contains(materialOf(Item)) && (Item != materialOf(Item) || !m_timbers.contains(Item)))
        return ItemKind::Blocking;
    if (KelvraCompTimber::GetTimberManufactured(m_mct, m_systemPath, Item))
        return ItemKind::Manufactured;
    return ItemKind::Sawn;
}

QString SetTimberCostsRules::materialOf(const QString& Item) const
{
    if (Item.endsWith(BlockingItemSuffix)) {
        const QString timber = Item.chopped(BlockingItemSuffix.size());
        // The suffix is cut off only where FormShow would have put it on; a material whose own
        // name happens to end that way keeps it.
        if (m_blocking.contains(timber) && m_timbers.contains(timber))
            return timber;
    }
    return Item;
}

QString SetTimberCostsRules::workingProfilePath() const
{
    QString path;
    ProfilePath(m_working, ProfileFile(m_profile), path, nullptr);
    return path;
}

// Makes sure the profile's file exists and only then makes it the current one, so after a failure
// m_profile still names the profile shown before.
bool SetTimberCostsRules::openProfile(const QString& Profile)
{
    QString error;
    const QString file = ProfileFile(Profile);
    QString shared;
    if (!ProfilePath(m_shared, file, shared, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    if (!QFile::exists(shared)) {
        // a new profile starts as a copy of the one shown before
        QString previous;
        // m_profile still names the old profile here. Outside loading, TimbListClick has saved its
        // grid just before, so the copy holds the latest prices as well.
        if (!ProfilePath(m_shared, ProfileFile(m_profile), previous, &error)) {
            newkelvrawerr::KELVRAShowMessage(error);
            return false;
        }
        if (!QFile::exists(previous))
            ProfilePath(m_working, ProfileFile(m_profile), previous, nullptr);
        QDir().mkpath(QFileInfo(shared).path());
        if (QFile::exists(previous)) {
            if (!KelvraFileCopy::CopyFile(previous, shared))
                return false;
        } else {
            // With nothing to copy from, the new file starts with its name entry alone, and the
            // grid shows its defaults for the prices.
            TKXIniFile ini(shared);
            if (!ini.WriteString(ProfileSection, ProfileSection, Profile)) {
                newkelvrawerr::KELVRAShowMessage(ini.lastError());
                return false;
            }
        }
        QString working;
        if (!ProfilePath(m_working, file, working, &error)) {
            newkelvrawerr::KELVRAShowMessage(error);
            return false;
        }
        if (QFileInfo(working) != QFileInfo(shared)) {
            QDir().mkpath(QFileInfo(working).path());
            if (!KelvraFileCopy::CopyFile(shared, working))
                return false;
        }
    } else {
        LTS::CheckIfDataBaseFileExists(m_working, m_shared, Folder + file);
    }
    m_profile = Profile;
    return true;
}

bool SetTimberCostsRules::TimbListClick(const QString& Profile, const QString& Item)
{
    const QString profile = Profile.trimmed();
    const QString refusal = ProfileNameRefusal(profile);
    if (!refusal.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refusal);
        return false;
    }
    // Saved under the old m_profile and m_item, so it must come before openProfile and layOut. It
    // runs whether or not Dirty is set, and a failure keeps the old item on show.
    if (!m_loading && !m_item.isEmpty() && !saveGrid())
        return false;
    if (!openProfile(profile))
        return false;
    if (!Profiles.contains(profile, Qt::CaseInsensitive)) {
        Profiles << profile;
        std::sort(Profiles.begin(), Profiles.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }
    layOut(Item);
    m_item = Item;
    Dirty = false;
    return true;
}

void SetTimberCostsRules::layOut(const QString& Item)
{
    const TKXIniFile ini(workingProfilePath());
    // The last argument is shown where the profile has no entry: "0" for a base price, an empty
    // cell for a treated one, which saveGrid then does not store.
    auto price = [&](const QString& section, const QString& key, const QString& missing) {
        return ini.ReadString(section, key, missing);
    };
    Headings.clear();
    Rows.clear();
    Grades.clear();
    GradeVisible = false;
    FixedWidth = 0;
    m_grade.clear();
    switch (kindOf(Item)) {
    case ItemKind::FloorSheets: {
        Headings = {QStringLiteral("Sheet"), QStringLiteral("Cost")};
        FixedWidth = 360;
        TDefaultSheetingData sheets(m_systemPath, m_working, m_shared);
        QStringList names;
        sheets.GetAllSheetingMaterial(names, true);
        sheets.Free(m_systemPath, m_working, m_shared, false);
        for (const QString& n : std::as_const(names))
            Rows << QStringList{n, price(FloorSheets, n, QStringLiteral("0"))};
        // A row with no name keeps the grid from being empty; saveGrid passes over it.
        if (Rows.isEmpty())
            Rows << QStringList{QString(), QStringLiteral("0")};
        break;
    }
    case ItemKind::CutToLength:
        Headings = {QStringLiteral("Material"), QStringLiteral("Cost"), QStringLiteral("H2S Cost/Pack"),
                    QStringLiteral("H2 Cost/Pack"), QStringLiteral("H3 Cost/Pack")};
        FixedWidth = 544;
        for (const QString& b : std::as_const(m_pieces)) {
            QStringList row{b, price(CutToLengthBlocking, b, QStringLiteral("0"))};
            for (const QString& c : TreatmentClasses)
                row << price(c, b, QString());
            Rows << row;
        }
        if (Rows.isEmpty())
            Rows << QStringList{QString(), QStringLiteral("0"), QString(), QString(), QString()};
        break;
    case ItemKind::Blocking: {
        Headings = {QStringLiteral("Depth mm"), QStringLiteral("Cost/m"), QStringLiteral("H2S Cost/m"),
                    QStringLiteral("H2 Cost/m"), QStringLiteral("H3 Cost/m")};
        const QString timber = materialOf(Item);
        const QString depths = LTS::GetSpecificBlockingMaterialDepths(m_mct, m_systemPath, timber);
        for (int i = 1; i <= KelvraCompString::WordCnt(depths); ++i) {
            const QString d = KelvraCompString::ExtractWords(i, 1, depths);
            QStringList row{d, price(timber, d, QStringLiteral("0"))};
            for (const QString& c : TreatmentClasses)
                row << price(timber + u' ' + c, d, QString());
            Rows << row;
        }
        break;
    }
    case ItemKind::Manufactured: {
        Headings = {QStringLiteral("Size / Grade"), QStringLiteral("Cost/m")};
        QStringList classes;
        // A class gets a column only if this timber is treated to it, so the column number does
        // not tell the class; saveGrid reads it from the heading.
        if (LTS::GetH2STreatment(m_mct, m_systemPath, Item, QString()))
            classes << QStringLiteral("H2S");
        if (LTS::GetH2Treatment_(m_mct, m_systemPath, Item, QString()))
            classes << QStringLiteral("H2");
        if (LTS::GetH3Treatment(m_mct, m_systemPath, Item, QString()))
            classes << QStringLiteral("H3");
        for (const QString& c : std::as_const(classes))
            Headings << c + QStringLiteral(" Cost/m");
        QStringList products;
        LTS::GetLumoraUserTimberGrades(m_mct, m_systemPath, m_working, m_shared, Item, &products, nullptr, true);
        for (const QString& n : std::as_const(products)) {
            QStringList row{n, price(Item, noBlanks(n), QStringLiteral("0"))};
            for (const QString& c : std::as_const(classes)) {
                const QString key = Item + u' ' + noBlanks(n);
                if (ini.ValueExists(c, key)) {
                    row << price(c, key, QString());
                } else {
                    // No price is stored for this product, so it is worked out from the rate per
                    // cubic metre kept under the timber's name in the class section. A rate of
                    // 1000 and an area of 0.00492 show 4.92. Once saveGrid has written the cell,
                    // the stored price is read instead.
                    TManufacturedDetails rec;
                    KelvraCompTimber::LoadISectionProperties(m_mct, m_systemPath, Item, n, true, rec);
                    const double rate = ini.ReadFloat(c, Item, 0.0);
                    row << PriceText(rate * IBeamSectionArea(rec.Depth, rec.FlangeDepth, rec.WebThick, rec.FlangeWidth));
                }
            }
            Rows << row;
        }
        break;
    }
    case ItemKind::Sawn:
        Headings = {QStringLiteral("Size / Grade"), QStringLiteral("Cost/m")};
        GradeVisible = true;
        LTS::GetLumoraTimberGradeList(m_mct, m_systemPath, Item, Grades);
        // layOutGrade takes the timber from m_item, so it is set here, before TimbListClick does
        // so.
        m_item = Item;
        if (!Grades.isEmpty()) {
            const bool loading = m_loading;
            m_loading = true;   // the item's change saved the grid already
            GradeSelectClick(Grades.first());
            m_loading = loading;
        }
        break;
    }
}

// Shows one grade of the sawn timber in m_item. Base prices are in the section of timber and
// grade, such as "Pine F5", treated ones in "Pine F5 H2", with the size as key. A treated price
// that is missing shows as 0 here, not as an empty cell, so saveGrid stores it as 0.
void SetTimberCostsRules::layOutGrade(const QString& Grade)
{
    const TKXIniFile ini(workingProfilePath());
    const QString t = m_item;
    QStringList sizes;
    LTS::GetLumoraTimberDepthAndWidthList(m_mct, m_systemPath, t, Grade, sizes, true);
    SortSizeList(sizes);
    Headings = {Headings.value(0, QStringLiteral("Size / Grade")), QStringLiteral("Cost/m")};
    QStringList classes;
    if (LTS::GetH2STreatment(m_mct, m_systemPath, t, Grade))
        classes << QStringLiteral("H2S");
    if (LTS::GetH2Treatment_(m_mct, m_systemPath, t, Grade))
        classes << QStringLiteral("H2");
    if (LTS::GetH3Treatment(m_mct, m_systemPath, t, Grade))
        classes << QStringLiteral("H3");
    for (const QString& c : std::as_const(classes))
        Headings << c + QStringLiteral(" Cost/m");
    Rows.clear();
    const QString section = t + u' ' + Grade;
    for (const QString& z : std::as_const(sizes)) {
        const QString key = noBlanks(z);
        QStringList row{z, ini.ReadString(section, key, QStringLiteral("0"))};
        for (const QString& c : std::as_const(classes))
            row << ini.ReadString(section + u' ' + c, key, QStringLiteral("0"));
        Rows << row;
    }
    m_grade = Grade;
}

bool SetTimberCostsRules::GradeSelectClick(const QString& Grade)
{
    // saveGrid builds the section from m_grade, which names the old grade until layOutGrade has
    // run.
    if (!m_loading && !saveGrid())
        return false;
    layOutGrade(Grade);
    Dirty = false;
    return true;
}

void SetTimberCostsRules::SetCell(int Row, int Column, const QString& Text)
{
    // Column 0 holds the row's name, from which saveGrid makes the key, so it cannot be changed.
    if (Row < 0 || Row >= Rows.size() || Column < 1 || Column >= Headings.size())
        return;
    QStringList& row = Rows[Row];
    while (row.size() <= Column)
        row << QString();
    if (row[Column] == Text)
        return;
    row[Column] = Text;
    Dirty = true;
}

void SetTimberCostsRules::CalculateCosts(const QString& RateText, int Column)
{
    bool ok = false;
    const double rate = RateText.trimmed().toDouble(&ok);
    if (!ok || rate == 0.0 || !std::isfinite(rate)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No cost entered."));
        return;
    }
    // A column that holds no price falls back to the base price in column 1, which every layout
    // has.
    const int column = Column >= 1 && Column < Headings.size() ? Column : 1;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The program will now set the ") + Headings.at(column)
                                            + QStringLiteral(". Is this correct?"),
                                        mtInformation, mbYes | mbNo, 0)
        == mrNo)
        return;
    // Rows whose first word has no x, such as a plain depth, keep their prices. "90x45" at a rate
    // of 850 is set to 3.44. The new prices are only in the grid until saveGrid runs.
    for (int r = 0; r < Rows.size(); ++r) {
        const QString size = firstWord(Rows[r].value(0));
        const int x = size.indexOf(u'x');
        if (x < 0)
            continue;
        const double price = CubeRatePrice(rate, size.left(x).toDouble(), size.mid(x + 1).toDouble());
        SetCell(r, column, PriceText(price));
    }
}

// Writes the grid into the shared profile and copies it to the working folder, after the profile
// is entered in the lists. Any failure returns false with Dirty as it was, and the callers then
// stay on the item shown.
bool SetTimberCostsRules::saveGrid()
{
    if (m_item.isEmpty())
        return true;
    QString error;
    // the profile is registered in the list of the shared folder first
    QString listPath;
    if (!ProfilePath(m_shared, ListFile, listPath, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    QDir().mkpath(QFileInfo(listPath).path());
    {
        TKXIniFile list(listPath);
        if (!list.WriteString(ProfilesSection, m_profile, m_profile)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The cost profile list could not be saved:\n")
                                             + list.lastError());
            return false;
        }
    }
    QString workingList;
    ProfilePath(m_working, ListFile, workingList, nullptr);
    if (QFileInfo(workingList) != QFileInfo(listPath) && !copyToWorking(m_shared, m_working, ListFile, &error))
        return false;

    QString shared;
    if (!ProfilePath(m_shared, ProfileFile(m_profile), shared, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    TKXIniFile ini(shared);
    // The results of the single writes below are not looked at; endUpdate's result tells whether
    // the profile was stored.
    if (!ini.beginUpdate()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The cost profile could not be saved:\n") + ini.lastError());
        return false;
    }
    // A profile started as a copy took over its source's entries; this sets its own name.
    ini.WriteString(ProfileSection, ProfileSection, m_profile);
    const ItemKind kind = kindOf(m_item);
    for (const QStringList& row : std::as_const(Rows)) {
        const QString name = row.value(0);
        if (name.trimmed().isEmpty())
            continue;
        for (int c = 1; c < Headings.size(); ++c) {
            const QString value = row.value(c).trimmed();
            // "H2S Cost/m" gives "H2S", so a treated heading has to begin with its class.
            const QString cls = firstWord(Headings.at(c));
            const bool treated = c > 1;
            QString section;
            QString key;
            // Section and key have to match what layOut and layOutGrade read. For product "240 45"
            // of "Beam" the base price goes to section "Beam", key "24045", and the H2 price to
            // section "H2", key "Beam 24045"; for a sawn timber it is the section that carries the
            // class.
            switch (kind) {
            case ItemKind::FloorSheets:
                section = FloorSheets;
                key = name;
                break;
            case ItemKind::CutToLength:
                section = treated ? cls : CutToLengthBlocking;
                key = name;
                break;
            case ItemKind::Blocking:
                section = treated ? materialOf(m_item) + u' ' + cls : materialOf(m_item);
                key = noBlanks(name);
                break;
            case ItemKind::Manufactured:
                section = treated ? cls : m_item;
                key = treated ? m_item + u' ' + noBlanks(name) : noBlanks(name);
                break;
            case ItemKind::Sawn:
                section = treated ? m_item + u' ' + m_grade + u' ' + cls : m_item + u' ' + m_grade;
                key = noBlanks(name);
                break;
            }
            // an empty treated cell is no price of its own
            if (treated && value.isEmpty())
                continue;
            // An emptied base price is stored as 0, the value a missing one shows.
            ini.WriteString(section, key, value.isEmpty() ? QStringLiteral("0") : value);
        }
    }
    if (!ini.endUpdate()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The cost profile could not be saved:\n") + ini.lastError());
        return false;
    }
    QString working;
    ProfilePath(m_working, ProfileFile(m_profile), working, nullptr);
    // The next layout reads the working copy, so it has to follow the shared one; Dirty is cleared
    // only once that has worked.
    if (QFileInfo(working) != QFileInfo(shared)) {
        QDir().mkpath(QFileInfo(working).path());
        if (!KelvraFileCopy::CopyFile(shared, working))
            return false;
    }
    Dirty = false;
    return true;
}

bool SetTimberCostsRules::Save()
{
    return saveGrid();
}

bool SetTimberCostsRules::CanClose()
{
    if (!Dirty)
        return true;
    const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
        QStringLiteral("The costs shown have been changed.\nDo you wish to save them?"), mtConfirmation,
        mbYes | mbNo | mbCancel, 0);
    // With Yes the answer is whether the save worked, so a failed save keeps the form open; No
    // lets it close without storing the changes, and Cancel keeps it open.
    if (answer == mrYes)
        return saveGrid();
    return answer == mrNo;
}
