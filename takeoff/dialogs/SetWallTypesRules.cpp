/*
 * Edits the wall types held in an ini file, where one section lists the names and each type has a
 * section of its own. Fill reads the name lists and loads the first type; Load saves the type
 * being left before it moves to the next, so the control values passed in always belong to the
 * loaded name. For the user's list, reads come from the working folder and writes go to the shared
 * one, and copyToWorking brings the two level after each write. DeleteLoaded erases a type and
 * then starts again through Fill.
 */
#include "takeoff/dialogs/SetWallTypesRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TakeoffWallTypes.h"

#include <QDir>

namespace {

// These strings are the section and key names in both files; changing one cuts off the values
// already stored under it.
const QString WallTypesSection = QStringLiteral("Wall Types");
const QString ExternalKey = QStringLiteral("External");
const QString SingleSkinKey = QStringLiteral("Single Skin");
const QString DoubleExternalKey = QStringLiteral("Double External");
const QString CavityKey = QStringLiteral("Cavity");
const QString DoubleInternalKey = QStringLiteral("Double Internal");
const QString SingleThicknessKey = QStringLiteral("Single Thickness");
const QString InternalThicknessKey = QStringLiteral("Internal Thickness");
const QString TopPlateGradeKey = QStringLiteral("TopPlateGrade");

// The names are the keys of the list section; the values beside them are not read.
QStringList wallNames(const QString& file)
{
    QStringList names;
    TKXIniFile(file).ReadSection(WallTypesSection, names);
    return names;
}

// Compares absolute, tidied paths as text, so "data" and "data/../data" match; links are not
// resolved and a difference in letter case counts as another folder.
bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

} // namespace

SetWallTypesRules::SetWallTypesRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                                     const QString& OrigionalDataBaseSystemPath, bool DefaultList)
    : m_systemPath(SystemPath)
    , m_dataBase(DataBaseSystemPath)
    , m_shared(OrigionalDataBaseSystemPath)
    , m_default(DefaultList)
{
}

// The first entry doubles as the fallback for an unknown grade, so "None" must stay in front.
const QStringList& SetWallTypesRules::Grades()
{
    static const QStringList grades = {
        QStringLiteral("None"), QStringLiteral("MGP10"), QStringLiteral("MGP12"), QStringLiteral("MGP15"),
        QStringLiteral("F5"),   QStringLiteral("F7"),    QStringLiteral("F8"),    QStringLiteral("F11"),
        QStringLiteral("F14"),  QStringLiteral("F17"),   QStringLiteral("F22"),   QStringLiteral("F27"),
    };
    return grades;
}

QString SetWallTypesRules::ReadFile() const
{
    if (m_default)
        return SuitePaths::resolve(m_systemPath, TakeoffWallTypes::WallTypeFile);
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(m_dataBase, m_shared, TakeoffWallTypes::UserWallTypeFile);
    return SuitePaths::resolve(m_dataBase, TakeoffWallTypes::UserWallTypeFile);
}

// For the user's list this is not the file ReadFile gives unless both folders are the same, so a
// write shows up in Read only after copyToWorking.
QString SetWallTypesRules::WriteFile() const
{
    if (m_default)
        return SuitePaths::resolve(m_systemPath, TakeoffWallTypes::WallTypeFile);
    return SuitePaths::resolve(m_shared, TakeoffWallTypes::UserWallTypeFile);
}

QString SetWallTypesRules::Fill()
{
    m_entries = wallNames(ReadFile());
    if (m_default) {
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(m_dataBase, m_shared,
                                                                 TakeoffWallTypes::UserWallTypeFile);
        m_other = wallNames(SuitePaths::resolve(m_dataBase, TakeoffWallTypes::UserWallTypeFile));
    } else {
        m_other = wallNames(SuitePaths::resolve(m_systemPath, TakeoffWallTypes::WallTypeFile));
    }
    // Forgetting the loaded name first makes the save inside Load do nothing; otherwise the empty
    // values passed below would be validated as that type's.
    m_loaded.clear();
    // value(0) of an empty list is an empty string, which Load takes as nothing to load.
    Load(m_entries.value(0), WallTypeValues());
    return m_loaded;
}

bool SetWallTypesRules::Load(const QString& Text, const WallTypeValues& Fields)
{
    if (!SaveLoaded(Fields))
        return false;
    QString name = Text;
    // A new name is added to the list in memory only and reaches the file when the type is saved.
    // Until then Read gives it the defaults, whose zero thickness does not pass Validate.
    if (!name.isEmpty() && !m_entries.contains(name)) {
        if (m_other.contains(name)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The wall ") + name +
                                             QStringLiteral(" has already been defined in the default wall list."));
            name = m_entries.value(0);
        } else {
            m_entries.append(name);
        }
    }
    m_values = WallTypeValues();
    if (name.trimmed().isEmpty()) {
        m_loaded.clear();
        return true;
    }
    m_loaded = name;
    m_values = Read(name);
    return true;
}

// Missing keys give an external, single skin wall with zero thicknesses, and a grade outside
// Grades() becomes "None".
WallTypeValues SetWallTypesRules::Read(const QString& Name) const
{
    const TKXIniFile ini(ReadFile());
    WallTypeValues v;
    v.External = ini.ReadBool(Name, ExternalKey, true);
    v.SingleSkin = ini.ReadBool(Name, SingleSkinKey, true);
    v.DoubleExternal = ini.ReadInteger(Name, DoubleExternalKey, 0);
    v.Cavity = ini.ReadInteger(Name, CavityKey, 0);
    v.DoubleInternal = ini.ReadInteger(Name, DoubleInternalKey, 0);
    v.SingleThickness = ini.ReadInteger(Name, SingleThicknessKey, 0);
    v.InternalThickness = ini.ReadInteger(Name, InternalThicknessKey, 0);
    const QString grade = ini.ReadString(Name, TopPlateGradeKey, QString());
    v.TopPlateGrade = Grades().contains(grade) ? grade : Grades().first();
    return v;
}

QString SetWallTypesRules::Validate(const WallTypeValues& Values)
{
    // A double skin needs all three parts, reported in this order: 110, 50 and 0 gives the message
    // for the internal skin. For an internal wall the SingleSkin flag is not looked at.
    if (Values.External && !Values.SingleSkin) {
        if (Values.DoubleExternal <= 0)
            return QStringLiteral("The thickness of the external skin has not been set.");
        if (Values.Cavity <= 0)
            return QStringLiteral("The cavity of the wall has not been set.");
        if (Values.DoubleInternal <= 0)
            return QStringLiteral("The thickness of the internal skin has not been set.");
        return {};
    }
    const int thickness = Values.External ? Values.SingleThickness : Values.InternalThickness;
    if (thickness <= 0)
        return QStringLiteral("The thickness of the wall has not been set.");
    return {};
}

bool SetWallTypesRules::SaveLoaded(const WallTypeValues& Fields)
{
    // With nothing loaded there is nothing to lose, so moving on is allowed.
    if (m_loaded.isEmpty())
        return true;
    // A refusal leaves m_loaded as it was, which is how Load keeps the user on the unfinished
    // type.
    const QString why = Validate(Fields);
    if (!why.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return false;
    }
    if (!write(m_loaded, Fields))
        return false;
    m_values = Fields;
    return true;
}

bool SetWallTypesRules::write(const QString& Name, const WallTypeValues& Values)
{
    TKXIniFile ini(WriteFile());
    if (!ini.beginUpdate()) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
        return false;
    }
    // The key is what puts the name in the list; writing it again for a known type adds no second
    // entry.
    ini.WriteString(WallTypesSection, Name, QStringLiteral("0"));
    ini.WriteBool(Name, ExternalKey, Values.External);
    // Only the thicknesses of the chosen construction are written. Keys of another construction
    // already in the section are left there, so a wall turned from double to single skin still
    // holds its old skin values in the file.
    if (Values.External) {
        ini.WriteBool(Name, SingleSkinKey, Values.SingleSkin);
        if (Values.SingleSkin) {
            ini.WriteInteger(Name, SingleThicknessKey, Values.SingleThickness);
        } else {
            ini.WriteInteger(Name, DoubleExternalKey, Values.DoubleExternal);
            ini.WriteInteger(Name, CavityKey, Values.Cavity);
            ini.WriteInteger(Name, DoubleInternalKey, Values.DoubleInternal);
        }
    } else {
        ini.WriteInteger(Name, InternalThicknessKey, Values.InternalThickness);
    }
    ini.WriteString(Name, TopPlateGradeKey, Values.TopPlateGrade);
    if (!ini.endUpdate()) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
        return false;
    }
    return copyToWorking();
}

bool SetWallTypesRules::copyToWorking()
{
    // The default list has a single copy, and with one folder for both roles the file would be
    // copied onto itself.
    if (m_default || sameFolder(m_dataBase, m_shared))
        return true;
    return KelvraFileCopy::CopyFile(WriteFile(), SuitePaths::resolve(m_dataBase, TakeoffWallTypes::UserWallTypeFile));
}

bool SetWallTypesRules::DeleteLoaded()
{
    if (m_loaded.isEmpty())
        return false;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete the wall ") + m_loaded +
                                            QStringLiteral("?"),
                                        mtWarning, mbYes | mbNo, 0) != mrYes)
        return false;
    TKXIniFile ini(WriteFile());
    if (!ini.beginUpdate()) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
        return false;
    }
    ini.EraseSection(m_loaded);
    // The list section is read, emptied and written again without the name, which keeps the other
    // names in their order.
    QStringList names;
    ini.ReadSection(WallTypesSection, names);
    names.removeAll(m_loaded);
    ini.EraseSection(WallTypesSection);
    for (const QString& name : names)
        ini.WriteString(WallTypesSection, name, QStringLiteral("1"));
    if (!ini.endUpdate()) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
        return false;
    }
    // The copy has to come before Fill, which reads the working file and would otherwise list the
    // erased type again.
    copyToWorking();
    m_loaded.clear();
    Fill();
    return true;
}
