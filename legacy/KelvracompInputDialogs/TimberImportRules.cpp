/*
 * Copies a species' values and its ticked grades or manufactured codes from one timber database to
 * another, and sorts and tests the species names beforehand. GradeImport asks the source once
 * whether the species is manufactured; the answer decides which kind of entry it lists and which
 * copy method OK runs. The common values go first, then the ticked entries from the top, read
 * under the source name and written under the target name. The copy methods return nothing, so a
 * caller learns of no failure from them.
 */
#include "legacy/KelvracompInputDialogs/TimberImportRules.h"

#include "model/materials/KelvraCompTimber.h"

#include <algorithm>

namespace KelvracompInputDialogs {
namespace TimberImportRules {

namespace {
constexpr MaterialCodeTypeSet Code = mct_Australia;
using namespace KelvraCompTimber;

QStringList entriesOf(const QString& Path, const QString& Species, bool Manufactured)
{
    QStringList list;
    if (Manufactured)
        GetTimberIBeamSizeList(Code, Path, Species, list);
    else
        GetTimberGradeList(Code, Path, Species, list);
    return list;
}

// The blank after the last size lets two results be joined as they are: "90 " and "120 " give "90
// 120 ".
QString sizesText(const QStringList& Sizes)
{
    QString text;
    for (const QString& s : Sizes)
        text += s + QLatin1Char(' ');
    return text;
}
} // namespace

QStringList DestinationSpecies(const QString& DataBasePath)
{
    QStringList list;
    GetAllTimberSpecies(Code, DataBasePath, list);
    list.sort(Qt::CaseInsensitive);
    return list;
}

bool IsNew(const QString& Entry, const QStringList& Destination)
{
    return !Destination.contains(Entry, Qt::CaseInsensitive);
}

// With only "Ash" in the destination, "Oak" goes before "Ash" because it is new, although it comes
// later in the alphabet. Names equal but for case give false both ways, as a sort needs;
// SortedSource is stable, so these keep their given order.
bool CompareStrings(const QString& A, const QString& B, const QStringList& Destination)
{
    const bool newA = IsNew(A, Destination);
    const bool newB = IsNew(B, Destination);
    if (newA != newB)
        return newA;
    return A.compare(B, Qt::CaseInsensitive) < 0;
}

QStringList SortedSource(QStringList Source, const QStringList& Destination)
{
    std::stable_sort(Source.begin(), Source.end(),
                     [&](const QString& a, const QString& b) { return CompareStrings(a, b, Destination); });
    return Source;
}

bool CanCopyToNew(const QString& SourceSpecies, const QStringList& Destination)
{
    const QString name = SourceSpecies.trimmed();
    return !name.isEmpty() && IsNew(name, Destination);
}

bool CanCopyToExisting(const QString& SourcePath, const QString& SourceSpecies, const QString& DataBasePath,
                       const QString& DestinationSpecies)
{
    const QString name = SourceSpecies.trimmed();
    // Both species must be manufactured or neither, since GradeImport lists the destination by the
    // source's kind.
    return !name.isEmpty()
        && GetTimberManufactured(Code, SourcePath, name) == GetTimberManufactured(Code, DataBasePath, DestinationSpecies);
}

GradeImport::GradeImport(const QString& DataBasePath, const QString& SourcePath, const QString& SectionName,
                         const QString& DesSectionName, bool SaveToNew)
    : m_destination(DataBasePath)
    , m_source(SourcePath)
    , m_sectionName(SectionName)
    , m_target(SaveToNew ? SectionName : DesSectionName)
{
    m_manufactured = GetTimberManufactured(Code, m_source, m_sectionName);
    if (!SaveToNew)
        DestList = entriesOf(m_destination, DesSectionName, m_manufactured);
    SourList = entriesOf(m_source, m_sectionName, m_manufactured);
    Checked = QList<bool>(SourList.size(), true);
}

void GradeImport::CopyCommonProperties()
{
    const QString& s = m_sectionName;
    const QString& p = m_source;
    QStringList have, from;
    GetTimberDepthList(Code, m_destination, m_target, have);
    GetTimberDepthList(Code, p, s, from);
    // The target's own sizes stay and the source's follow; a size in both stands twice in the
    // text. The two lists are used again for the widths, which relies on the getters replacing
    // their content.
    const QString depths = sizesText(have) + sizesText(from);
    GetTimberWidthList(Code, m_destination, m_target, have);
    GetTimberWidthList(Code, p, s, from);
    const QString widths = sizesText(have) + sizesText(from);
    // Apart from the sizes, the values stored are the source's, also for an existing target. The 0
    // or 1 are box positions in the properties editor: 0 is Radiata Pine or Vertical.
    StoreTimber(Code, m_destination, m_target, GetUseAS1720(Code, p, s), GetUseInGrade(Code, p, s),
                GetTimberManufactured(Code, p, s), GetTimberComposite(Code, p, s), GetTimberRoundTimber(Code, p, s),
                GetTimberGlueLam(Code, p, s), GetTimberIsSoftWood(Code, p, s), GetTimberJ2(Code, p, s, 0, false, false),
                GetTimberJ2(Code, p, s, 0, false, true), GetTimberDepthUnderSize(Code, p, s),
                GetTimberWidthUnderSize(Code, p, s), GetTimberPreCamber(Code, p, s), GetDefaultTimberGrade(Code, p, s),
                depths, widths, GetTimberRadiataPine(Code, p, s) ? 0 : 1, GetTimberLamsVertical(Code, p, s) ? 0 : 1,
                GetTimberLaminationThickness(Code, p, s), GetTimberSteelDiameter(Code, p, s),
                GetTimberESteel(Code, p, s), GetTimberJ2WidthCheckValue(Code, p, s));
}

void GradeImport::CopyTimberGradeProperties(const QString& G)
{
    const bool f = G.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
    const QString& s = m_sectionName;
    const QString& p = m_source;
    if (f) {
        // These three writes take no species, so they change the grade for the whole destination
        // database; the capacity factors below go under the target species.
        WriteFGradeProperties(Code, m_destination, G, false, false, ReadFGradeProperties(Code, p, G, false, false));
        WriteFGradeProperties(Code, m_destination, G, true, true, ReadFGradeProperties(Code, p, G, true, true));
        WriteFGradeProperties(Code, m_destination, G, true, false, ReadFGradeProperties(Code, p, G, true, false));
        for (int c = 1; c <= 3; ++c)
            WriteFGradeCapacityFactors(Code, m_destination, m_target, ReadFGradeCapacityFactors(Code, p, s, c), c);
    } else {
        WriteInGradeGradeProperties(Code, m_destination, m_target, G, false,
                                    ReadInGradeGradeProperties(Code, p, s, G, false));
        WriteInGradeGradeProperties(Code, m_destination, m_target, G, true,
                                    ReadInGradeGradeProperties(Code, p, s, G, true));
        for (int c = 1; c <= 3; ++c)
            WriteInGradeCapacityFactors(Code, m_destination, m_target, ReadInGradeCapacityFactors(Code, p, s, c), c);
    }
    WriteTimberDensity(Code, m_destination, m_target, GetTimberDensity(Code, p, s));
    WriteTimberMoisture(Code, m_destination, m_target, GetTimberMoisture(Code, p, s));
    QStringList sizes;
    GetTimberDepthList(Code, p, s, sizes);
    // Only the source's sizes are walked, so factors of sizes that the destination alone has are
    // not written here.
    for (const QString& d : sizes)
        WriteDepthNormisationFactors(Code, m_destination, m_target, G, d, GetDepthNormalisation(Code, p, s, G, d));
    GetTimberWidthList(Code, p, s, sizes);
    for (const QString& w : sizes)
        WriteWidthNormisationFactors(Code, m_destination, m_target, G, w, GetWidthNormalisation(Code, p, s, G, w));
}

void GradeImport::CopyTimberManufacturedCodeProperties(const QString& C, bool WithDesign)
{
    for (const bool ls : {false, true}) {
        TManufacturedDetails rec;
        LoadISectionProperties(Code, m_source, m_sectionName, C, ls, rec);
        WriteIBeamSizeProperties(Code, m_destination, m_target, C, ls, rec);
        // The design values are written for the first ticked code only, as OKBtnClick decides.
        if (WithDesign)
            WriteIBeamDesignProperties(Code, m_destination, m_target, C, rec, ls);
    }
    PutTimberNote(Code, m_destination, m_target, GetTimberNote(Code, m_source, m_sectionName));
}

void GradeImport::OKBtnClick()
{
    CopyCommonProperties();
    int n = 0;
    for (int i = 0; i < SourList.size(); ++i) {
        if (!Checked.value(i))
            continue;
        // Counts ticked entries, not rows: with the first row unticked, the second row has n = 1
        // and brings the design values.
        ++n;
        if (m_manufactured)
            CopyTimberManufacturedCodeProperties(SourList[i], n == 1);
        else
            CopyTimberGradeProperties(SourList[i]);
    }
}

} // namespace TimberImportRules
} // namespace KelvracompInputDialogs
