#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace KelvracompInputDialogs {

// The rules of the timber material import apart from its widgets: the
// species of two timber databases side by side, and the copy of one
// species' values with chosen grades or manufactured codes.
namespace TimberImportRules {

// Species, grades or codes of the destination, alphabetical whatever the case.
QStringList DestinationSpecies(const QString& DataBasePath);
// The order of the source list: entries the destination lacks first,
// each group alphabetical whatever the case. True when A goes before B.
bool CompareStrings(const QString& A, const QString& B, const QStringList& Destination);
QStringList SortedSource(QStringList Source, const QStringList& Destination);
// A source row the destination lacks is shown yellow.
bool IsNew(const QString& Entry, const QStringList& Destination);
bool CanCopyToNew(const QString& SourceSpecies, const QStringList& Destination);
bool CanCopyToExisting(const QString& SourcePath, const QString& SourceSpecies, const QString& DataBasePath,
                       const QString& DestinationSpecies);

// One copy of the grade/code form.
class GradeImport {
public:
    GradeImport(const QString& DataBasePath, const QString& SourcePath, const QString& SectionName,
                const QString& DesSectionName, bool SaveToNew);

    bool IsManufactured() const { return m_manufactured; }
    const QString& Target() const { return m_target; }
    QStringList DestList;   // empty when copying to a new species
    QStringList SourList;
    QList<bool> Checked;    // line for line with SourList, all checked at first

    void CopyCommonProperties();
    void CopyTimberGradeProperties(const QString& Grade);
    void CopyTimberManufacturedCodeProperties(const QString& Code, bool WithDesign);
    // OK: the species' values, then every checked entry from the top.
    void OKBtnClick();

private:
    QString m_destination, m_source, m_sectionName, m_target;
    bool m_manufactured = false;
};

} // namespace TimberImportRules

} // namespace KelvracompInputDialogs
