/*
 * Reads brick types and wall marks from ini files into plain records. A wall names its brick type
 * only by text, so a caller takes that name from a loaded wall and loads the type from the
 * catalogue. Load clears DataChanged on a wall, and PutCalculatedOk sets it again when the verdict
 * differs from the stored one.
 */
#include "legacy/KelvraCompOutput/BrickWallDataClass.h"

#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"

namespace BrickWallDataClass {

using KelvraCompString::Str_to_Real;

void TBrickTypeData::Load(const QString& Path, const QString& TypeName)
{
    const TKXIniFile ini(Path + QLatin1String(BrickCatalogueName));
    *this = TBrickTypeData();
    Name = TypeName;
    // An empty name never counts as found. The reads below run either way and fall back on their
    // defaults.
    Found = !TypeName.isEmpty() && ini.SectionExists(TypeName);
    BrickHeight = ini.ReadInteger(TypeName, QStringLiteral("BrickHeight"), 0);
    BrickWidth = ini.ReadInteger(TypeName, QStringLiteral("BrickWidth"), 0);
    BrickDepth = ini.ReadInteger(TypeName, QStringLiteral("BrickDepth"), 0);
    BrickFaceShellThickness = ini.ReadInteger(TypeName, QStringLiteral("BrickFaceShellThickness"), 0);
    fmt = Str_to_Real(ini.ReadString(TypeName, QStringLiteral("fmt"), QStringLiteral("0")));
    fuc = Str_to_Real(ini.ReadString(TypeName, QStringLiteral("fuc"), QStringLiteral("0")));
    fut = Str_to_Real(ini.ReadString(TypeName, QStringLiteral("fut"), QStringLiteral("0")));
    // A type without this key is solid, so its shell thickness then plays no part in the
    // calculation.
    Solid_or_Core_Units = ini.ReadBool(TypeName, QStringLiteral("Solid_or_Core_Units"), true);
}

void TBrickWallData::GetAllMarks(const QString& Path, const QString& FileName, int SortOrder, QStringList& List) const
{
    List.clear();
    const TKXIniFile ini(Path + FileName + QLatin1String(BrickFileExtension));
    ini.ReadSection(QStringLiteral("Marks"), List);
    if (SortOrder == 1)
        KelvraCompString::SetStringListInOrder(List);
    // Runs from the end so that a removal does not shift entries still to be visited; the signed
    // index also lets an empty list skip the loop.
    for (qsizetype i = List.size() - 1; i >= 0; --i)
        if (KelvraCompString::Strip(u'A', u' ', List.at(i)).isEmpty())
            List.removeAt(i);
}

// An empty Mark picks the first one in the chosen order. When the job has no marks, only the mark
// name and DataChanged are reset and the other fields keep their former values.
void TBrickWallData::Load(const QString& Path, const QString& FileName, int SortOrder, QString Mark)
{
    if (Mark.isEmpty()) {
        QStringList marks;
        GetAllMarks(Path, FileName, SortOrder, marks);
        if (!marks.isEmpty())
            Mark = marks.first();
    }
    BrickWallRecord.Mark = Mark;
    DataChanged = false;
    if (Mark.isEmpty())
        return;
    const TKXIniFile ini(Path + FileName + QLatin1String(BrickFileExtension));
    TBrickWallRecord& r = BrickWallRecord;
    r.Description = ini.ReadString(Mark, QStringLiteral("Description"), QString());
    r.Notes = ini.ReadString(Mark, QStringLiteral("Notes"), QString());
    // The defaults here repeat the initial values in TBrickWallRecord; keep the two in step.
    r.Height = ini.ReadInteger(Mark, QStringLiteral("Height"), 100);
    r.Length = ini.ReadInteger(Mark, QStringLiteral("Length"), 100);
    r.NumberOfSkins = ini.ReadInteger(Mark, QStringLiteral("NumberOfSkins"), 1);
    r.Cavity = ini.ReadInteger(Mark, QStringLiteral("Cavity"), 10);
    r.BrickOverlap = ini.ReadInteger(Mark, QStringLiteral("BrickOverlap"), 0);
    r.tj = ini.ReadInteger(Mark, QStringLiteral("tj"), 8);
    r.BrickType = ini.ReadString(Mark, QStringLiteral("BrickType"), QString());
    r.LeftEdgeRestraint = ini.ReadInteger(Mark, QStringLiteral("LeftEdgeRestraint"), 0);
    r.RightEdgeRestraint = ini.ReadInteger(Mark, QStringLiteral("RightEdgeRestraint"), 0);
    r.TopEdgeRestraint = ini.ReadInteger(Mark, QStringLiteral("TopEdgeRestraint"), 0);
    r.AppliedWindLoad = Str_to_Real(ini.ReadString(Mark, QStringLiteral("AppliedWindLoad"), QStringLiteral("0")));
    r.CalculatedOk = ini.ReadBool(Mark, QStringLiteral("CalculatedOk"), false);
    r.DateMarkCreated = ini.ReadReal(Mark, QStringLiteral("DateMarkCreated"), 0);
    r.DateMarkLastEdited = ini.ReadReal(Mark, QStringLiteral("DateMarkLastEdited"), 0);
}

void TBrickWallData::PutCalculatedOk(bool Value)
{
    // Recalculating a wall to the same verdict leaves it unchanged, so printing alone need not
    // mark it as edited.
    if (BrickWallRecord.CalculatedOk != Value)
        DataChanged = true;
    BrickWallRecord.CalculatedOk = Value;
}

} // namespace BrickWallDataClass
