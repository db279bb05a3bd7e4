#pragma once

#include <QString>
#include <QStringList>

// Unreinforced brick wall panels under lateral pressure: the wall marks of
// a job ("<job>.BRK"), the brick types of the catalogue
// ("BrickWallData.dta") and the results of one wall's check. Lengths in mm,
// strengths in MPa, pressures in kPa.
namespace BrickWallDataClass {

inline constexpr const char* BrickFileExtension = ".BRK";
inline constexpr const char* BrickCatalogueName = "BrickWallData.dta";

class TBrickTypeData {
public:
    // Reads the section TypeName of Path + "BrickWallData.dta"; a missing
    // type leaves every value 0 and solid units (GetFound false).
    void Load(const QString& Path, const QString& TypeName);

    QString GetName() const { return Name; }
    int GetBrickHeight() const { return BrickHeight; }
    int GetBrickWidth() const { return BrickWidth; }
    int GetBrickDepth() const { return BrickDepth; }
    int GetBrickFaceShellThickness() const { return BrickFaceShellThickness; }
    double Getfmt() const { return fmt; }
    double Getfuc() const { return fuc; }
    double Getfut() const { return fut; }
    bool GetSolid_or_Core_Units() const { return Solid_or_Core_Units; }
    bool GetFound() const { return Found; }

    QString Name;
    qint32 BrickHeight = 0;   // hu
    qint32 BrickWidth = 0;    // lu, the unit's length along the wall
    qint32 BrickDepth = 0;    // tu, the thickness of one skin
    qint32 BrickFaceShellThickness = 0; // ts of hollow units
    double fmt = 0;           // f'mt
    double fuc = 0;           // f'uc, printed only
    double fut = 0;           // f'ut
    bool Solid_or_Core_Units = true;
    bool Found = false;
};

struct TBrickWallRecord {
    QString Mark;
    QString Description;
    QString Notes;
    qint32 Height = 100;
    qint32 Length = 100;
    qint32 NumberOfSkins = 1;
    qint32 Cavity = 10;
    qint32 BrickOverlap = 0;
    qint32 tj = 8;
    QString BrickType;
    qint32 LeftEdgeRestraint = 0;  // 0 simply supported, 1 rotationally restrained, 2 free
    qint32 RightEdgeRestraint = 0;
    qint32 TopEdgeRestraint = 0;
    double AppliedWindLoad = 0;
    bool CalculatedOk = false;
    double DateMarkCreated = 0;
    double DateMarkLastEdited = 0;
};

class TBrickWallData {
public:
    void GetAllMarks(const QString& Path, const QString& FileName, int SortOrder, QStringList& List) const;
    void Load(const QString& Path, const QString& FileName, int SortOrder, QString Mark);
    void PutCalculatedOk(bool Value);

    QString GetMark() const { return BrickWallRecord.Mark; }
    QString GetDescription() const { return BrickWallRecord.Description; }
    QString GetNotes() const { return BrickWallRecord.Notes; }
    int GetHeight() const { return BrickWallRecord.Height; }
    int GetLength() const { return BrickWallRecord.Length; }
    int GetNumberOfSkins() const { return BrickWallRecord.NumberOfSkins; }
    int GetCavity() const { return BrickWallRecord.Cavity; }
    int GetBrickOverlap() const { return BrickWallRecord.BrickOverlap; }
    int Gettj() const { return BrickWallRecord.tj; }
    QString GetBrickType() const { return BrickWallRecord.BrickType; }
    int GetLeftEdgeRestraint() const { return BrickWallRecord.LeftEdgeRestraint; }
    int GetRightEdgeRestraint() const { return BrickWallRecord.RightEdgeRestraint; }
    int GetTopEdgeRestraint() const { return BrickWallRecord.TopEdgeRestraint; }
    double GetAppliedWindLoad() const { return BrickWallRecord.AppliedWindLoad; }
    bool GetCalculatedOk() const { return BrickWallRecord.CalculatedOk; }

    bool DataChanged = false;
    TBrickWallRecord BrickWallRecord;
};

#define BRICK_RESULT(name)                                                                                             \
    double Get##name() const { return name; }                                                                          \
    void Put##name(double v) { name = v; }

class TBrickCalculatedData {
public:
    BRICK_RESULT(Ag)
    BRICK_RESULT(Ad)
    BRICK_RESULT(littlefd)
    BRICK_RESULT(bigFd)
    BRICK_RESULT(Mch)
    BRICK_RESULT(Mcv)
    BRICK_RESULT(Zu)
    BRICK_RESULT(Zp)
    BRICK_RESULT(Zd)
    BRICK_RESULT(Ksz)
    BRICK_RESULT(Kp)
    BRICK_RESULT(Wd)
    BRICK_RESULT(CapacityFactor)
    BRICK_RESULT(af)
    BRICK_RESULT(k1)
    BRICK_RESULT(k2)
    BRICK_RESULT(Ld)
    BRICK_RESULT(Hd)
    BRICK_RESULT(G)
    BRICK_RESULT(Rf1)
    BRICK_RESULT(Rf2)
    BRICK_RESULT(SlopeFactor)
    BRICK_RESULT(Mcd)
    BRICK_RESULT(B)
    BRICK_RESULT(Zt)
    bool GetCalculationError() const { return CalculationError; }
    void PutCalculationError(bool v) { CalculationError = v; }

    double Ag = 0;       // mm2, gross area of one unit's face
    double Ad = 0;       // mm2 per metre of bed
    double littlefd = 0; // MPa
    double bigFd = 0;    // kN per metre
    double Mch = 0;      // N.mm per metre
    double Mcv = 0;      // N.mm per metre
    double Zu = 0;       // mm3 per metre
    double Zp = 0;
    double Zd = 0;
    double Ksz = 0;
    double Kp = 0;
    double Wd = 0;       // kPa, one skin
    double CapacityFactor = 0;
    double af = 0;
    double k1 = 0;
    double k2 = 0;
    bool CalculationError = false;
    double Ld = 0;       // mm
    double Hd = 0;       // mm
    double G = 0;
    double Rf1 = 0;
    double Rf2 = 0;
    double SlopeFactor = 0;
    double Mcd = 0;      // kN.m per metre
    double B = 0;        // mm
    double Zt = 0;       // mm3 per mm
};

#undef BRICK_RESULT

} // namespace BrickWallDataClass
