/*
 * Builds the list of a job's scheduled members and draws one schedule from it on screen, printer,
 * PDF or DXF. SetUpScheduleList reads the marks, SetPointer turns each into an entry or a further
 * size of one, ancillary members follow, and the list is sorted. DrawSchedule hands it to a
 * ScheduleRun, which settles the column widths, measures each row and then draws it or starts a
 * new page. The list is made of raw linked nodes and must be released with DisposeScheduleData,
 * also after a stopped build. Drawing pictures overwrites the member, steel and timber objects
 * passed in.
 */
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompMemberNotes.h"
#include "design/outputs/KelvraResults1.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "design/outputs/KelvraResults2.h"
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompTimber.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace KelvraCompScheduleUnit {

namespace {

// Used for timber loads, size strings, section drawings and member file reads. Building and
// drawing have to agree on it, because the drawing loads again the sections the list was built
// from.
constexpr MaterialCodeTypeSet mct = mct_Australia;
const QString CRLF = QStringLiteral("\r\n");

using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Real;

// "B1" stands alone, while "B1-2" or "B1#2" is one size of a parent entry, which SetPointer finds
// through the member's LD_Mark.
bool isGrouped(const QString& mark)
{
    return mark.contains(u'-') || mark.contains(u'#');
}

// The "*" cut and the trailing line break of composed notes.
void finishNotes(QString& notes)
{
    // The star goes too: "Paint*office" becomes "Paint", and a note that begins with a star ends
    // up empty.
    const int star = notes.indexOf(u'*');
    if (star >= 0)
        notes.truncate(star);
    // Lines are joined here with CRLF, so two characters go; taking one would leave a bare
    // carriage return behind.
    if (notes.endsWith(u'\n'))
        notes.chop(2);
}

// The weight note of the member: timber at no cost, steel with the
// section's cost and mass per metre.
QString weightNote(TKelvracompData& member, const TTimberProp& timber, const TSteelProp& steel,
                   const TSystemData& systemSettings)
{
    // Any material other than T or S keeps both values at zero and still goes through
    // GetWeightNotes.
    double weight = 0.0, cost = 0.0;
    if (member.Getmat() == u'T') {
        weight = timber.GetTimberWeight(member.GetTimberRecord().NumberOf);
    } else if (member.Getmat() == u'S') {
        weight = steel.GetSD_Mass();
        cost = steel.GetSD_Cost();
    }
    return KelvraCompMemberNotes::GetWeightNotes(member.GetBM_lengthXAxis(), weight, cost, systemSettings, member);
}

// The type is read from the steel object, not from the member, so the member's section must have
// been loaded first. A timber member gives false whatever the steel object still holds from an
// earlier mark.
bool isITSteel(const TKelvracompData& member, const TSteelProp& steel)
{
    return member.Getmat() == u'S' && steel.GetCurrentSteelTypeMark() == IT;
}

// The thickness a plate word carries in its decimals: "200.10" is 10 mm,
// "90.8" 8 mm. The digits are read as written, so no rounding of the real
// creeps in.
double plateThickness(const QString& word)
{
    // Without a point there is no thickness, so "200" gives 0. In "200.10" two digits follow the
    // point and 0.10 is scaled by 100 to 10; the trailing zero counts, since "200.1" would give 1.
    const int dot = word.indexOf(u'.');
    if (dot < 0)
        return 0.0;
    const double value = Str_to_Real(word);
    const double whole = std::trunc(value);
    const int digits = static_cast<int>(word.size()) - dot - 1;
    const double scaled = (value - whole) * std::pow(10.0, digits);
    // (90.8 - 90) * 10 is 7.99999...: the decimals are a whole number
    return std::round(scaled * 1e6) / 1e6;
}

// The whole part is the plate's size in mm. It is cut, not rounded, because "90.8" means 90 and
// rounding would make it 91.
int plateSize(const QString& word)
{
    return static_cast<int>(std::trunc(Str_to_Real(word)));
}

// The outside diameter and wall thickness of a circular section's size
// text: its two words, or the catalogue's one-word form "101.6x3.2CHS".
// False when the text holds neither.
bool tubeWords(const QString& sizeText, QString& diameter, QString& thickness)
{
    // simplified() folds runs of blanks, so uneven spacing still gives clean words. Words after
    // the second are ignored.
    const QStringList words = sizeText.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() >= 2) {
        diameter = words.at(0);
        thickness = words.at(1);
        return true;
    }
    // Static, so the pattern is built once. It is tied to the start only: "101.6x3.2CHS" gives
    // 101.6 and 3.2, and the letters behind are ignored.
    static const QRegularExpression oneWord(QStringLiteral("^(\\d+(?:\\.\\d+)?)[xX](\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch m = oneWord.match(sizeText.trimmed());
    // Both outputs are left untouched when nothing matches, so a caller has to test the result
    // before using them.
    if (!m.hasMatch())
        return false;
    diameter = m.captured(1);
    thickness = m.captured(2);
    return true;
}

// Fills the size record from the member just read.
void fillSize(TMembSizes& size, const QString& mark, TKelvracompData& member, const TTimberProp& timber,
              const TSteelProp& steel)
{
    // The timber and steel objects must already hold this member's section: the manufactured,
    // round and CHS tests below read them, not the member record.
    const QChar mat = member.Getmat();
    const TBeamDetails& rec = member.GetBeamDataRecord();
    size.NumOf = mat == u'T' ? member.GetTimberRecord().NumberOf : mat == u'S' ? member.GetSteelRecord().NumberOf : 0;
    // Only more than one piece gets a prefix: two pieces of 190 by 45 give "2/190x45", a single
    // piece "190x45". The branches below append to this text.
    if (size.NumOf > 1)
        size.size = Int_to_Str(size.NumOf) + u'/';
    size.SectType = mat;
    // the drawing named in the member record, when it lies in its folder
    size.XSectFile.clear();
    if (!member.GetXSectFName().trimmed().isEmpty()) {
        QString file;
        if (SuitePaths::resolveInside(SuitePaths::fromStored(member.GetXSectPath()), member.GetXSectFName(), &file))
            size.XSectFile = file;
    }
    size.TempMark = mark;
    if (mat == u'T') {
        const TTimberRecord& t = member.GetTimberRecord();
        const QString depth = Int_to_Str(t.Depth);
        const QString width = Int_to_Str(t.Width);
        // Manufactured timber is written by its grade alone. Depth and width are still stored
        // below, because the section is loaded again from them when its picture is drawn.
        if (timber.GetManufactured())
            size.size += t.Grade;
        else if (timber.GetRoundTimber())
            size.size = depth + u'-' + width;
        else
            size.size += depth + u'x' + width;
        size.grade = t.Grade;
        size.species = t.Timber;
        size.SectName = t.Timber;
        size.SectGrade = t.Grade;
        size.SectDepth = depth;
        size.SectWidth = width;
    } else if (mat == u'S') {
        const TSteelRecord& st = member.GetSteelRecord();
        QString diameter, thickness;
        if (steel.GetCurrentSteelTypeMark() == CHS && tubeWords(st.SectSize, diameter, thickness)) {
            // A wall thinner than half the diameter leaves a bore: 101.6 and 3.2 read "101.6 x 3.2
            // thick CHS". With 20 and 10 nothing is left open, and the text is "20 dia ROD".
            if (Str_to_Real(thickness) < Str_to_Real(diameter) / 2.0)
                size.size += diameter + QStringLiteral(" x ") + thickness + QStringLiteral(" thick CHS");
            else
                size.size += diameter + QStringLiteral(" dia ROD");
        } else {
            size.size += st.SectSize;
        }
        size.grade = QStringLiteral("Grade ") + st.SectGrade;
        size.SectGrade = st.SectGrade;
        size.SectName = st.SectionName;
        // For steel the depth field carries the whole size text. recordOfSize and LoadCurrSteel
        // read it back as the section size, so the three have to change together.
        size.SectDepth = st.SectSize;
    }
    size.TreatmentStr = KelvraCompMemberNotes::GetTreatmentStr(rec);
}

void commonEntryFields(TMembSched& entry, const QString& mark, TKelvracompData& member, const QString& dataBasePath,
                       int& scheduleCount)
{
    entry.Mark = mark.toUpper();
    entry.ScheduleNum = member.GetDisplayOnScheduleNumber();
    // Keeps the highest schedule number, not the number of schedules in use: entries on schedules
    // 1 and 3 give 3.
    scheduleCount = std::max(scheduleCount, entry.ScheduleNum);
    entry.Description = member.GetDescription();
    entry.Description1 = KelvraCompMemberNotes::GetStandardNotes(member.GetBM_lengthXAxis(), member.GetSpacing(),
                                                                 member, dataBasePath);
}

} // namespace

// Adds a new entry at the end and returns it; the list owns it. The walk goes over the addresses
// of the links, so an empty list needs no case of its own: the first entry is written into List
// itself.
TMembSched* CreateMembSched(TMembSched*& List)
{
    auto* entry = new TMembSched;
    TMembSched** at = &List;
    while (*at)
        at = &(*at)->Next;
    *at = entry;
    return entry;
}

// Adds a size record at the end of the entry's chain, makes it current in Entry.Timb and returns
// its place, counted from 1. SetPointer takes 2 or more as the sign that the entry has options.
int CreateTimb(TMembSched& Entry)
{
    auto* size = new TMembSizes;
    int n = 1;
    TMembSizes** at = &Entry.StartTimb;
    while (*at) {
        at = &(*at)->next;
        ++n;
    }
    *at = size;
    Entry.Timb = size;
    return n;
}

// Expects the flange as the first word and the web as the second. "200.10 90.8" gives a flange of
// 200 mm x 10 mm and a web of 90 mm x 8 mm, the thicknesses formatted as the settings ask. An
// empty size gives an empty note.
QString InsertITNote(const QString& SectSize, const TKelvraSystemData& Settings)
{
    const QString text = SectSize.trimmed();
    if (text.isEmpty())
        return QString();
    const QString flange = KelvraCompString::ExtractWords(1, 1, text).trimmed();
    const QString web = KelvraCompString::ExtractWords(2, 1, text).trimmed();
    return QStringLiteral("Flange = ") + Int_to_Str(plateSize(flange)) + QStringLiteral(" mm x ") +
           Kelvracompsystemdatadlg::GetDistanceString(Settings, plateThickness(flange)) + QStringLiteral(" mm,") +
           QStringLiteral(" Web = ") + Int_to_Str(plateSize(web)) + QStringLiteral(" mm x ") +
           Kelvracompsystemdatadlg::GetDistanceString(Settings, plateThickness(web)) + QStringLiteral(" mm");
}

// Adds the bearing line and then the point load lines behind whatever Notes already holds. A line
// break goes in only when there is text before it, and empty lines are skipped, so no blank lines
// appear.
void CheckForWebStiffners(TKelvracompData& MemberData, const QString& DataBasePath, QString& Notes)
{
    auto add = [&](const QString& line) {
        if (line.isEmpty())
            return;
        if (!Notes.isEmpty())
            Notes += CRLF;
        Notes += line;
    };
    QString bearing;
    KelvraResults1::GetBearingWebStiffnerString(MemberData, DataBasePath, bearing);
    add(bearing);
    QStringList lines;
    KelvraResults1::GetPointLoadWebStiffnerString(MemberData, lines);
    for (const QString& line : lines)
        add(line);
}

// Places one loaded member in the list. An ungrouped mark makes an entry; a grouped one joins the
// first entry bearing its LD_Mark, or makes that entry when there is none. Either way a size
// record is added and filled, and Current ends on the entry used. TimberProp and SteelProp must
// already hold this member's section.
void SetPointer(TMembSched*& List, TMembSched*& Current, TKelvracompData& MemberData, TTimberProp& TimberProp,
                TSteelProp& SteelProp, const TSystemData& SystemSettings, const QString& DataBasePath,
                const TKelvraSystemData& Settings, int& ScheduleCount)
{
    TKelvracompData& m = MemberData;
    // The mark cut to 15 characters decides the grouping and becomes the size's TempMark; an
    // ungrouped entry itself keeps the full mark.
    const QString mark = m.GetBM_Mark().left(15);
    const QChar mat = m.Getmat();
    const bool it = isITSteel(m, SteelProp);
    const QString ownNotes = m.GetNotes();
    const QString reinforcement = KelvraCompMemberNotes::GetReinForcementNote(m, DataBasePath);
    const QString plate = it ? InsertITNote(m.GetSteelRecord().SectSize, Settings) : QString();
    if (!isGrouped(mark)) {
        TMembSched& e = *CreateMembSched(List);
        Current = &e;
        commonEntryFields(e, m.GetBM_Mark(), m, DataBasePath, ScheduleCount);
        // For a member that does not ask for its ratios the strings stay empty, and
        // PrintCurrentMember then leaves those lines out.
        if (m.GetShow_f_F_inSchedule()) {
            e.Maxf_F = m.GetMaxf_F();
            e.f_FString = QStringLiteral("Max stress ratio = ") +
                          Kelvracompsystemdatadlg::GetStress_ratioString(Settings, e.Maxf_F) + u' ' + m.GetMaxf_FFrom();
            e.DynamicRatio = m.GetMaxDynamics();
            if (e.DynamicRatio > 0)
                e.Dynamicstring = QStringLiteral("Dynamic ratio    = ") +
                                  Kelvracompsystemdatadlg::GetStress_ratioString(Settings, e.DynamicRatio);
            e.MaxDefection = m.GetMaxDeflection();
            // PrintCurrentMember finds the load combination again from the end of this text, by
            // the word "from" and what follows it. The wording here and the search there must stay
            // in step.
            e.DeflectionString = QStringLiteral("Max deflection   = ") +
                                 Kelvracompsystemdatadlg::GetDistanceString(Settings, e.MaxDefection) +
                                 QStringLiteral("mm from ") + m.GetMaxDeflectionFrom();
        }
        // Weight comes first, then the stiffener lines, then the member's own notes. The
        // reinforcement or plate note is put in front last and so heads them all.
        QString notes = weightNote(m, TimberProp, SteelProp, SystemSettings);
        if (mat == u'S')
            CheckForWebStiffners(m, DataBasePath, notes);
        if (!notes.isEmpty())
            notes += CRLF;
        notes += ownNotes;
        if (mat == u'T' && !reinforcement.isEmpty())
            notes = reinforcement + CRLF + notes;
        if (it)
            notes = plate + CRLF + notes;
        // Run after the parts are joined, so a star in an early part cuts all the parts behind it
        // as well.
        finishNotes(notes);
        e.Notes = notes;
    } else {
        const QString parent = m.GetLD_Mark();
        Current = nullptr;
        for (TMembSched* e = List; e && !Current; e = e->Next)
            if (e->Mark == parent)
                Current = e;
        // The parent entry takes its schedule number, description and notes from the first grouped
        // member met. No weight note is written for that first size, as the block for options
        // below starts with the second.
        if (!Current) {
            TMembSched& e = *CreateMembSched(List);
            Current = &e;
            commonEntryFields(e, parent, m, DataBasePath, ScheduleCount);
            QString notes = ownNotes;
            if (!reinforcement.isEmpty())
                notes = reinforcement + CRLF + notes;
            if (it)
                notes = plate + CRLF + notes;
            finishNotes(notes);
            e.Notes = notes;
        }
    }
    TMembSched& e = *Current;
    const int n = CreateTimb(e);
    // A second size adds its notes to those of the entry: "Paint" followed by an option with "162
    // kg" becomes "^(1)^ Paint", a line break and "^(2)^ 162 kg".
    if (n > 1) {
        QString weight = weightNote(m, TimberProp, SteelProp, SystemSettings);
        if (mat == u'S')
            CheckForWebStiffners(m, DataBasePath, weight);
        // the parts of the option's notes, each on a line of its own (run
        // together, a weight would read "162 kgPaint")
        QStringList parts;
        if (!e.Notes.isEmpty()) {
            // The first notes get their number only when the second option arrives. Doing it for a
            // third one too would number them twice.
            if (n == 2)
                e.Notes = QStringLiteral("^(1)^ ") + e.Notes;
            // An option with nothing to say adds no number of its own, so the numbers shown may
            // have gaps.
            if (!(ownNotes.isEmpty() && weight.isEmpty() && reinforcement.isEmpty() && !it)) {
                parts << weight << reinforcement << plate << ownNotes;
                parts.removeAll(QString());
                e.Notes += CRLF + QStringLiteral("^(") + Int_to_Str(n) + QStringLiteral(")^ ") + parts.join(CRLF);
            }
        } else {
            parts << reinforcement << plate << weight << ownNotes;
            parts.removeAll(QString());
            e.Notes = parts.join(CRLF);
        }
    }
    fillSize(*e.Timb, mark, m, TimberProp, SteelProp);
}

void SortList(TMembSched*& List)
{
    // selection sort that relinks: at each position the first of the
    // smallest remaining marks is moved there, so equal marks keep their
    // order
    TMembSched** at = &List;
    // at is the address of the link being filled, so moving a mark to the head of the list updates
    // List without a special case.
    while (*at) {
        TMembSched** best = at;
        for (TMembSched** p = &(*at)->Next; *p; p = &(*p)->Next)
            if (KelvraCompString::CompareTwoMarks((*best)->Mark, (*p)->Mark))
                best = p;
        if (best != at) {
            // The gap is closed through moved->Next before that link is overwritten; the other
            // order would lose the rest of the list. For C, A, B the first pass gives A, C, B and
            // the second A, B, C.
            TMembSched* moved = *best;
            *best = moved->Next;
            moved->Next = *at;
            *at = moved;
        }
        at = &(*at)->Next;
    }
}

// Frees the sizes of an entry before the entry itself and leaves List null, so a second call does
// nothing. Other pointers into the list, such as the Current of SetPointer, are dead afterwards.
void DisposeScheduleData(TMembSched*& List)
{
    while (List) {
        TMembSched* next = List->Next;
        while (List->StartTimb) {
            TMembSizes* n = List->StartTimb->next;
            delete List->StartTimb;
            List->StartTimb = n;
        }
        delete List;
        List = next;
    }
}

// Returns the sorted list, which the caller must release. With UseMarkList the marks come from
// MarkList, otherwise from the members flagged PrintToSched. When a named section is not in its
// database, the list built so far comes back unsorted and without ancillary members, and StopMark
// names the mark; an empty StopMark means the build ran to its end.
TMembSched* SetUpScheduleList(bool UseMarkList, TKelvracompData& MemberData, TTimberProp& TimberProp,
                              const TSystemData& SystemSettings, TSteelProp& SteelProp, const QString& DataBasePath,
                              const QStringList& MarkList, const TKelvraSystemData& Settings, int& ScheduleCount,
                              TKelvraApplication* Application, const TKelvraScreen* Screen, QString& StopMark)
{
    StopMark.clear();
    // Starts at 1, so a job whose members all have schedule number 0 still has one schedule.
    ScheduleCount = 1;
    TMembSched* list = nullptr;
    TMembSched* current = nullptr;
    const QString path = Settings.GetLastDataPath();
    const QString job = Settings.GetLastFileName();
    const MessageHost host{Application, Screen};

    // the member file is read once; the marks are then taken from memory
    std::vector<TBeamDetails> records;
    QHash<QString, qsizetype> byMark;
    KelvraCompMemberDataTransfer::ForEachLiveMark(mct, path, job, host, [&](const TBeamDetails& r) {
        const QString key = r.BM_Mark.toQString().toUpper();
        // Keys are in upper case, so "b1" and "B1" are one mark. The first record read wins and
        // later ones are dropped.
        if (!byMark.contains(key)) {
            byMark.insert(key, static_cast<qsizetype>(records.size()));
            records.push_back(r);
        }
    });

    std::vector<const TBeamDetails*> chosen;
    std::vector<QString> chosenMarks;
    if (UseMarkList) {
        for (const QString& mark : MarkList) {
            // A tilde marks an ancillary member; those are taken from the same MarkList further
            // down.
            if (mark.contains(u'~'))
                continue;
            const auto found = byMark.constFind(mark.toUpper());
            // Pointers into records can be kept from here on because the vector is complete. A
            // push_back after this point could move its elements and leave them dangling.
            chosen.push_back(found == byMark.cend() ? nullptr : &records[static_cast<size_t>(*found)]);
            chosenMarks.push_back(mark);
        }
    } else {
        for (const TBeamDetails& r : records)
            if (r.PrintToSched) {
                chosen.push_back(&r);
                chosenMarks.push_back(r.BM_Mark.toQString());
            }
    }

    for (size_t i = 0; i < chosen.size(); ++i) {
        const QString& mark = chosenMarks[i];
        // a mark missing from the file is read as an empty record, as the
        // file routine leaves it
        MemberData.PutBeamDataRecord(chosen[i] ? *chosen[i] : TBeamDetails{});
        // The empty record carries no mark, so the one asked for is put back and the entry can
        // still be named on the schedule.
        if (!chosen[i])
            MemberData.PutBM_Mark(mark);
        const QChar mat = MemberData.Getmat();
        const TTimberRecord& t = MemberData.GetTimberRecord();
        const TSteelRecord& st = MemberData.GetSteelRecord();
        // A member without any section chosen stays on the schedule after the message. Both
        // section objects are reset for it, or it would take over the section of the mark before.
        // A section that is named but not found ends the build instead.
        if ((mat == u'T' && t.Timber.isEmpty()) || (mat == u'S' && st.SectionName.isEmpty())) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("No section has been selected for mark ") + mark,
                                             Application, Screen);
            // the size record is filled from no section at all
            TimberProp = TTimberProp();
            SteelProp = TSteelProp();
        } else if (mat == u'T') {
            // With a mark list the member's own limit state setting counts, the system default
            // being passed along; flagged members are loaded in limit state throughout.
            const bool ls =
                UseMarkList ? MemberData.GetDesignInLimitState(SystemSettings.GetDefaultDesignLimitState()) : true;
            if (!TimberProp.Load(mct, DataBasePath, t.Timber, t.Grade, t.Depth, t.Width, t.NumberOf, ls)) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The selected timber \"") + t.Timber +
                                                    QStringLiteral("\" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the timber database. Please "
                                                                   "check the selection for this mark"),
                                                mtWarning, mbOK, 0, Application, Screen);
                StopMark = mark;
                return list;
            }
        } else if (mat == u'S') {
            if (!SteelProp.Load(DataBasePath, st.SectionName, st.SectSize, st.SectGrade, st.NumberOf, true)) {
                newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Size ") + st.SectSize + u' ' + st.SectionName +
                                                    QStringLiteral(" selected for mark ") + mark +
                                                    QStringLiteral(" was not found in the steel database. Please "
                                                                   "check the selection for this mark"),
                                                mtWarning, mbOK, 0, Application, Screen);
                StopMark = mark;
                return list;
            }
        }
        SetPointer(list, current, MemberData, TimberProp, SteelProp, SystemSettings, DataBasePath, Settings,
                   ScheduleCount);
    }

    // a damaged ancillary file is told; its members are left off
    QList<KelvraCompAncillaryMemberTransfer::AncillaryMember> stored;
    QString why;
    // The state decides for both routes below: for a damaged file the ancillary names stay empty
    // and the loop over them does nothing, while the ordinary members are still sorted and
    // returned.
    const bool damaged = KelvraCompAncillaryMemberTransfer::ReadAncillaryFile(path, job, stored, &why)
        == KelvraCompAncillaryMemberTransfer::ReadState::Damaged;
    if (damaged)
        newkelvrawerr::KELVRAMessageDlg(why, mtWarning, mbOK, 0, Application, Screen);
    QStringList ancillary;
    if (!damaged && UseMarkList) {
        for (const QString& mark : MarkList) {
            // What stands before the tilde is dropped: "~Post 1" and "X~Post 1" both give "Post
            // 1".
            const int tilde = mark.indexOf(u'~');
            if (tilde >= 0)
                ancillary.append(mark.mid(tilde + 1));
        }
    } else if (!damaged) {
        KelvraCompAncillaryMemberTransfer::LoadAncilList(ancillary, path, job);
    }
    for (const QString& mark : ancillary) {
        TMembSched& e = *CreateMembSched(list);
        CreateTimb(e);
        e.Mark = mark;
        // SectType is not set for an ancillary size, so PrintCurrentMember writes its size text as
        // stored instead of composing one, and its picture can come only from the entry's
        // XSectFile.
        e.Timb->TempMark = mark.left(15);
        int scheduleNum = 0;
        KelvraCompAncillaryMemberTransfer::LoadAncilMark(path, job, mark, e.Timb->size, e.Description, e.XSectFile,
                                                         scheduleNum);
        e.ScheduleNum = scheduleNum;
        ScheduleCount = std::max(ScheduleCount, e.ScheduleNum);
    }

    // Sorting waits until the ancillary members are in, so that they take their places by mark
    // among the others.
    SortList(list);
    return list;
}

namespace {

// A canvas that measures exactly as another one does and draws nothing:
// the row laid out on it ends where the drawn row will end.
class MeasureLike final : public KXCanvas {
public:
    // The other canvas is held by reference and must outlive this one. The font is not taken over
    // from it, so it has to be set here before measuring, as wrapped() does.
    explicit MeasureLike(const KXCanvas& like) : m_like(like) {}
    Target target() const override { return m_like.target(); }
    int logicalDpiY() const override { return m_like.logicalDpiY(); }
    QSize textExtent(const QString& text) const override
    {
        // the measured canvas's font is set to this one's for the call
        auto& like = const_cast<KXCanvas&>(m_like);
        // The old font is put back straight after the call, because the canvas measured on may be
        // the one being drawn on.
        const QFont keep = like.font();
        like.setFont(font());
        const QSize size = like.textExtent(text);
        like.setFont(keep);
        return size;
    }
    void textOut(int, int, const QString&) override {}
    void rotatedTextOut(int, int, double, const QString&) override {}
    // The pen position still moves, so code that goes on from the end of a line finds the same
    // point as on a canvas that draws.
    void lineTo(int x, int y) override { m_penPos = QPoint(x, y); }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void arc(int, int, int, int, int, int, int, int) override {}
    void roundRect(int, int, int, int, int, int) override {}
    void polygon(const QVector<QPoint>&) override {}
    void stretchDraw(const QRect&, const QImage&) override {}

private:
    const KXCanvas& m_like;
};

// The last dot counts and stays in the result: "plan.v2.dxf" gives ".DXF". A name without a dot
// gives an empty string.
QString upperExtension(const QString& file)
{
    const int dot = file.lastIndexOf(u'.');
    return dot < 0 ? QString() : file.mid(dot).toUpper();
}

// Schedule number 0 puts an entry on every schedule; another number puts it on that one alone.
bool entryOnSchedule(const TMembSched& e, int scheduleNum)
{
    return e.ScheduleNum == scheduleNum || e.ScheduleNum == 0;
}

int sizeCount(const TMembSched& e)
{
    int n = 0;
    for (const TMembSizes* s = e.StartTimb; s; s = s->next)
        ++n;
    return n;
}

// The member record behind a size: mark, material and section of the
// size record, as SetSizeString and the section drawings read them.
TBeamDetails recordOfSize(const TMembSizes& s)
{
    // The size's own TempMark is used and not the entry's mark, since each option of an entry
    // comes from a member of its own.
    TBeamDetails d;
    d.mat = s.SectType;
    d.BM_Mark = s.TempMark;
    if (s.SectType == u'T') {
        d.TimberRecord.Timber = s.SectName;
        d.TimberRecord.Grade = s.SectGrade;
        d.TimberRecord.Depth = KelvraCompString::Str_to_Int(s.SectDepth);
        d.TimberRecord.Width = KelvraCompString::Str_to_Int(s.SectWidth);
        d.TimberRecord.NumberOf = s.NumOf;
    } else if (s.SectType == u'S') {
        d.SteelRecord.SectionName = s.SectName;
        d.SteelRecord.SectSize = s.SectDepth;
        d.SteelRecord.SectGrade = s.SectGrade;
        d.SteelRecord.NumberOf = s.NumOf;
    }
    return d;
}

// Holds the state of drawing one schedule: the canvases, the column positions, the page and the
// current row. Much of what it is given is kept by reference, so it must not outlive the
// DrawSchedule call, and changes to loc, widths, pageCount and printed reach the caller directly.
class ScheduleRun {
public:
    // A page is owed only when printing straight to a printer with a beginPage callback; otherwise
    // the first page is taken as already begun. The initialisers read the parameters, not the
    // fields of the same names.
    ScheduleRun(PrintLocRec& loc, QChar mode, KXCanvas* out, KXCanvas* measure, TDXFCanvas* dxf, KXPdfDocument* pdf,
                TScheduleWidths& widths, int& firstPageOffset, int& pageCount, bool border, const TMembSched* list,
                const TScheduleSelection& selection, TSystemData& systemSettings, TKelvracompData& member,
                TKELVRAPrinter* printer, const QString& programPath, const QString& dataPath, TSteelProp& steel,
                TTimberProp& timber, int scheduleNum, const TClientData& client, int pageToShow,
                const TKelvraSystemData& settings, TKelvraApplication* app, const TKelvraScreen* screen,
                bool& printed, bool todayDate, const TBeginSchedulePage& beginPage)
        : loc(loc), mode(mode), out(out), measureGiven(measure), dxf(dxf), pdf(pdf), widths(widths),
          firstPageOffset(firstPageOffset), pageCount(pageCount), border(border), list(list), selection(selection),
          systemSettings(systemSettings), member(member), printer(printer), programPath(programPath),
          dataPath(dataPath), steel(steel), timber(timber), scheduleNum(scheduleNum), client(client),
          pageToShow(pageToShow), settings(settings), app(app), screen(screen), printed(printed),
          todayDate(todayDate), beginPage(beginPage),
          pageOwed(beginPage && mode == u'P' && !dxf && !pdf && printer)
    {
    }

    void run(int& rightEdge, int& pageBottomOut);

private:
    // the canvas being drawn on: the output canvas, or the measuring one
    // while a row is laid out or a page of screen mode is passed over
    KXCanvas& cv() const { return drawing ? *out : *measure; }
    // Follows the font set at the moment, so the same call gives another height after font(). Read
    // it before changing the font where the base height is meant.
    int H() const { return NewKelvraGraf::GetMyTextHeight(cv(), QStringLiteral("H")); }
    int W() const { return NewKelvraGraf::GetMyTextWidth(cv(), QStringLiteral("H")); }
    // The output canvas gives the resolution even while measuring, so pen widths and the default
    // table width are the same in both passes.
    int dpi() const { return out->logicalDpiY(); }
    // Sets both canvases alike; otherwise a row measured on one could wrap at other words when
    // drawn on the other. The extra points are added to the base size, not to the current one, so
    // calls do not add up and font(0, false) returns to the base.
    void font(int extra, bool bold)
    {
        QFont f = baseFont;
        f.setPointSize(std::max(1, baseSize + extra));
        f.setBold(bold);
        out->setFont(f);
        measure->setFont(f);
    }
    void fontColour(const QColor& c)
    {
        out->setFontColor(c);
        measure->setFontColor(c);
    }
    // Printing and DXF show every page. On screen only pageToShow is drawn; the pages before it
    // are laid out just to find where it begins.
    bool shownPage() const { return dxf || mode == u'P' || page == pageToShow; }

    // one line of text at (x, y); gives the y below it
    int line(int x, int y, const QString& text)
    {
        PrintLocRec l;
        l.TopX = x;
        l.TopY = y;
        // Text that would cross the cut is not drawn, but its height is still returned, so what
        // follows is placed as if it had been.
        if (y + H() > clipBottom)
            return y + H();
        NewKelvraGraf::GotoTxy(cv(), l, text);
        rightMost = std::max(rightMost, l.BotX);
        return l.TopY;
    }
    // word-wrapped text from (x, y) within width; gives the y below it.
    // Lines that would end below the cut of an over-tall row are left out.
    int wrapped(int x, int y, const QString& text, int width)
    {
        const QStringList lines = NewKelvraGraf::WrapNoteLines(text, cv(), width);
        PrintLocRec l;
        l.TopX = x;
        l.TopY = y;
        for (const QString& t : lines) {
            // Each line is first written to a measuring canvas from a copy of the position, which
            // gives its bottom before anything is drawn. A line past the cut only moves the
            // position on, so the result is still the height of the full text.
            PrintLocRec probe = l;
            MeasureLike m(cv());
            m.setFont(cv().font());
            NewKelvraGraf::GotoTxy(m, probe, t);
            if (probe.TopY > clipBottom) {
                l.TopY = probe.TopY;
                continue;
            }
            NewKelvraGraf::GotoTxy(cv(), l, t);
            rightMost = std::max(rightMost, l.BotX);
        }
        return l.TopY;
    }
    // Notes are set one point smaller than the current font, but never below 1, and the size is
    // put back at the end for the caller's next text. The text is first expanded by SetArrayNotes;
    // when that leaves nothing, y comes back unchanged.
    int PrintCurrNotes(int x, int y, const QString& text, int width)
    {
        const int size = cv().font().pointSize();
        if (size > 1) {
            QFont f = cv().font();
            f.setPointSize(size - 1);
            out->setFont(f);
            measure->setFont(f);
        }
        QString expanded;
        KelvraCompMemberNotes::SetArrayNotes(dataPath, text, expanded);
        const int bottom = expanded.isEmpty() ? y : wrapped(x, y, expanded, width);
        QFont f = cv().font();
        f.setPointSize(size);
        out->setFont(f);
        measure->setFont(f);
        return bottom;
    }

    void SetupBorder();
    int FindActualWidthOfSchedule();
    void InitRectangles();
    void SetUpWidths();
    void PrintHeadings();
    void UnderLine(int width);
    int PrintCurrentMember(const TMembSched& entry, int top);
    int SetStressRatioString(int x, int y, const QString& text, bool ok, int width);
    void drawPicture(const TMembSched& entry, const TMembSizes& size, const QRect& square);
    void DrawDXFFile(const QString& file, const QRect& square);
    bool LoadCurrTimb(const TMembSizes& size);
    bool LoadCurrSteel(const TMembSizes& size);
    // the next row starts at the bottom of the row before
    void SetBotY(int bottom) { loc.TopY = bottom; }
    // a row's columns (mark, sizes, pictures, description) are each written
    // down from the row's top; a column's bottom is where its text ended
    struct ColumnBottoms {
        int mark = 0;
        int size = 0;
        int picture = 0;
        int description = 0;
    };
    // the row's column rectangles start at its top
    void ResetRects(int top) { rowTop = top; }
    // every column of the row begins empty at the row's top
    void ReSetBotYs() { botYs = {rowTop, rowTop, rowTop, rowTop}; }
    int rowTop = 0;
    ColumnBottoms botYs;
    const TBeamDetails* memberRecord(const QString& mark);
    void DrawLines();
    void layOutPage();
    void prepareLandscapeMode();
    bool switchToLandscape();
    void takePrinterPage(const QFont& keep);
    void beginOwedPage(bool toLandscape);
    void newPage();

    PrintLocRec& loc;
    QChar mode;
    KXCanvas* out;
    KXCanvas* measureGiven;
    KXCanvas* measure = nullptr;
    std::unique_ptr<MeasureLike> ownMeasure;
    TDXFCanvas* dxf;
    KXPdfDocument* pdf;
    TScheduleWidths& widths;
    int& firstPageOffset;
    int& pageCount;
    bool border;
    const TMembSched* list;
    const TScheduleSelection& selection;
    TSystemData& systemSettings;
    TKelvracompData& member;
    TKELVRAPrinter* printer;
    const QString& programPath;
    const QString& dataPath;
    TSteelProp& steel;
    TTimberProp& timber;
    int scheduleNum;
    // A copy, so calls made on it cannot change the caller's job details.
    TClientData client;
    int pageToShow;
    const TKelvraSystemData& settings;
    TKelvraApplication* app;
    const TKelvraScreen* screen;
    bool& printed;
    bool todayDate;
    const TBeginSchedulePage& beginPage;
    // the first page is the caller's to begin, once the widths are settled
    bool pageOwed = false;

    QFont baseFont;
    int baseSize = 10;
    bool drawing = true;
    int pageWidth = 0, pageHeight = 0;
    int startX = 0, startY = 0;
    // The position fields are renewed by SetupBorder for each page. actualWidth is a width,
    // whereas widths.Schedule is the x of the table's right edge.
    int tableLeft = 0, tableTop = 0, pageBottom = 0, actualWidth = 0;
    int headingRule = 0;
    // Left edges of the columns, placed by PrintHeadings. With pictures off pictW is 0, and rows
    // then skip the picture work.
    int markX = 0, pictX = 0, pictW = 0, sizeX = 0, descX = 0;
    int page = 1;
    int rightMost = 0;
    // Text whose bottom would pass this y is left out. run() lowers it only while it draws a row
    // taller than the page.
    int clipBottom = std::numeric_limits<int>::max();
    bool firstRow = true;
    bool landscape = false;
    // Set once the width question has been put, or when it must no longer come up, so one drawing
    // asks at most once.
    bool asked = false;
    int pictureNumber = 0;
    TDeviceMode landscapeMode;
    bool recordsRead = false;
    QHash<QString, TBeamDetails> records;
};

// Draws the border on the current canvas and takes the table's area from the content rectangle it
// reports, two letter widths in from the left. It resets loc to the table's top left corner, so
// laying out a page has to begin here.
void ScheduleRun::SetupBorder()
{
    PrintLocRec content;
    KelvraCompBorderUnit::PrintOutBorder(printer, cv(), pdf, 0, 5, pageHeight, pageWidth, firstPageOffset, mode, border,
                                         true, client.GetRefNo(), client.GetJobStr(), programPath, settings, todayDate,
                                         content);
    tableLeft = content.TopX + 2 * W();
    tableTop = content.TopY;
    pageBottom = content.BotY;
    loc.TopX = tableLeft;
    loc.TopY = tableTop;
    loc.BotX = tableLeft;
    loc.BotY = tableTop;
}

// widths.Schedule is an x position, so the table's left edge has to come off it: 800 with content
// from 50 and a letter width of 10 gives 800 - 70 = 730. The border is run on the measuring canvas
// just to learn that edge.
int ScheduleRun::FindActualWidthOfSchedule()
{
    // the left edge of a page without the other side's margins: the same
    // on every page
    TKelvraSystemData oneSided = settings;
    oneSided.PutPrintBothSideOfPage(false);
    PrintLocRec content;
    KelvraCompBorderUnit::PrintOutBorder(printer, *measure, pdf, 0, 5, pageHeight, pageWidth, firstPageOffset, u'S',
                                         border, true, client.GetRefNo(), client.GetJobStr(), programPath, oneSided,
                                         todayDate, content);
    return widths.Schedule - (content.TopX + NewKelvraGraf::GetMyTextWidth(*measure, QStringLiteral("H")) * 2);
}

// Puts all columns on the table's left edge until PrintHeadings places them by the settled widths.
void ScheduleRun::InitRectangles()
{
    markX = pictX = sizeX = descX = loc.TopX;
    pictW = 0;
}

// Starts from a copy of the printer's current settings and changes only the orientation, so the
// paper and the other choices stay. Without current settings a default TDeviceMode is used.
void ScheduleRun::prepareLandscapeMode()
{
    QString device, driver, port;
    TDeviceMode* current = nullptr;
    if (printer->GetPrinter(device, driver, port, &current) && current)
        landscapeMode = *current;
    landscapeMode.dmOrientation = TDeviceMode::DMORIENT_LANDSCAPE;
}

// The printer's page just begun becomes the output, at its size.
void ScheduleRun::takePrinterPage(const QFont& keep)
{
    // A new page may come with another canvas, so it is fetched again and given the former font.
    // The page size is read only while a job is running; otherwise the earlier one stays.
    out = &printer->GetCanvas();
    out->setFont(keep);
    if (printer->Printing()) {
        pageWidth = printer->GetPageWidth();
        pageHeight = printer->GetPageHeight();
    }
}

// The caller begins the schedule's first page; nothing has been drawn for
// the schedule yet.
void ScheduleRun::beginOwedPage(bool toLandscape)
{
    // Cleared before the callback runs, so the page cannot be begun a second time.
    pageOwed = false;
    const QFont keep = out->font();
    beginPage(toLandscape);
    takePrinterPage(keep);
}

bool ScheduleRun::switchToLandscape()
{
    // Fails without a printer, or when no page is owed and no job is running. SetUpWidths then
    // narrows the schedule instead.
    if (!printer || (!pageOwed && !printer->Printing()))
        return false;
    prepareLandscapeMode();
    if (pageOwed) {
        // the page the schedule starts on is begun landscape
        beginOwedPage(true);
    } else {
        // the schedule goes on with a landscape page of the same job; the
        // pages before it and their numbers stay
        const QFont keep = out->font();
        printer->NewPageDC(&landscapeMode);
        takePrinterPage(keep);
    }
    landscape = true;
    return true;
}

// Settles the column widths, taking -1 as a request to work one out. The results are written
// through the reference, so later pages start from settled values; the mark column is measured
// afresh each time.
void ScheduleRun::SetUpWidths()
{
    // 120 mm in pixels, counted from the table's left edge: at 600 dots per inch 600 * 120 / 25.4
    // is 2834.6, cut to 2834.
    if (widths.Schedule == -1)
        widths.Schedule = static_cast<int>(dpi() * 120 / 25.4) + tableLeft;
    // Only printing is held to the page width. For a PDF, without a printer or after an earlier
    // question, the table is narrowed silently to end 20 pixels inside the page; otherwise the
    // user chooses, and a landscape switch that fails also ends in narrowing.
    if (mode == u'P' && !dxf && widths.Schedule >= pageWidth) {
        if (pdf || asked || !printer) {
            widths.Schedule = pageWidth - 20;
        } else {
            asked = true;
            const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
                QStringLiteral("Schedule too wide to fit on the page.\nAutomatically reduce width of scheduleto fit "
                               "(Yes)\nor print in LandScape Mode (No)"),
                mtWarning, mbYes | mbNo, 0, app, screen);
            if (answer == mrNo && switchToLandscape()) {
                // The switch has renewed pageWidth, and the schedule may be too wide even for the
                // landscape page.
                if (widths.Schedule >= pageWidth)
                    widths.Schedule = pageWidth - 20;
            } else {
                widths.Schedule = pageWidth - 20;
            }
        }
    }
    // Read before the font grows, so the column margins are in letter widths of the base font, as
    // in PrintHeadings.
    const int h = W();
    font(2, true);
    widths.Mark = NewKelvraGraf::GetMyTextWidth(cv(), QStringLiteral("Mark"));
    for (const TMembSched* e = list; e; e = e->Next)
        if (entryOnSchedule(*e, scheduleNum))
            widths.Mark = std::max(widths.Mark, NewKelvraGraf::GetMyTextWidth(cv(), e->Mark));
    widths.Mark += 2 * h;
    const bool pictures = systemSettings.GetViewPictOnSched();
    // Measured over the sizes on this schedule, in the larger font that rows use for them. A width
    // given by the caller is kept.
    if (widths.Size == -1) {
        font(2, false);
        int w = NewKelvraGraf::GetMyTextWidth(cv(), QStringLiteral("Size Required"));
        for (const TMembSched* e = list; e; e = e->Next) {
            if (!entryOnSchedule(*e, scheduleNum))
                continue;
            const int n = sizeCount(*e);
            int i = 0;
            for (const TMembSizes* s = e->StartTimb; s; s = s->next) {
                ++i;
                QString text;
                KelvraResults1::SetSizeString(mct, recordOfSize(*s), dataPath, text);
                if (n > 1)
                    text += QStringLiteral(" (Option_") + Int_to_Str(i) + u')';
                if (pictures) {
                    w = std::max({w, NewKelvraGraf::GetMyTextWidth(cv(), s->size),
                                  NewKelvraGraf::GetMyTextWidth(cv(), text)});
                } else {
                    w = std::max({w, NewKelvraGraf::GetMyTextWidth(cv(), s->size + u' ' + text),
                                  NewKelvraGraf::GetMyTextWidth(cv(), s->TreatmentStr)});
                }
            }
        }
        widths.Size = w + 2 * h;
    }
    if (widths.Picture == -1)
        widths.Picture = widths.Mark;
    // A width of 0 makes sizeX fall on pictX, so the sizes move left into the free room.
    if (!pictures)
        widths.Picture = 0;
    font(2, true);
    const int description = 2 * NewKelvraGraf::GetMyTextWidth(cv(), QStringLiteral("HDescription"));
    // Widens the table where needed so that the description keeps twice the room of its padded
    // heading: left edge 100, mark 80, size 200, picture 80 and description 240 need a right edge
    // of 700.
    widths.Schedule =
        std::max(widths.Schedule, tableLeft + widths.Mark + widths.Size + widths.Picture + description);
    font(0, false);
}

// Draws a rule across the table at loc.TopY and moves loc.TopY below it. A width of 0 uses the pen
// as it stands; another width first moves down by the old pen width. run() works out the same drop
// in advance, so a change here has to be made there too.
void ScheduleRun::UnderLine(int width)
{
    const int keep = cv().pen().width();
    if (width != 0) {
        QPen p = cv().pen();
        p.setWidth(NewKelvraGraf::SetPixelValue(width, dpi()));
        cv().setPen(p);
        loc.TopY += keep;
    }
    const QPen pen = cv().pen();
    NewKelvraGraf::DrawLine(cv(), QPoint(tableLeft, loc.TopY), QPoint(tableLeft + actualWidth, loc.TopY), Qt::black,
                            std::max(1, pen.width()), Qt::SolidLine);
    loc.TopY += static_cast<int>(0.3 * H());
    QPen p = cv().pen();
    p.setWidth(keep);
    cv().setPen(p);
}

// Writes the title and column headings and fixes the x positions for the rows of this page. On
// return loc.TopY is where the rows start and the base font is set again, which the measuring in
// run() counts on.
void ScheduleRun::PrintHeadings()
{
    loc.TopY += static_cast<int>(0.3 * H());
    const int h = W();
    loc.TopX += 2 * h;
    font(4, true);
    loc.TopY = line(loc.TopX, loc.TopY, client.GetMemberScheduleHeading(scheduleNum, true));
    font(2, true);
    loc.TopY += static_cast<int>(0.3 * H());
    // Kept for DrawLines, whose column rules start here and so do not cut through the title above.
    headingRule = loc.TopY;
    UnderLine(0);
    // With x = 120, h = 10, mark 80, picture 80 and size 200, markX is 110, pictX 190, pictW 60,
    // sizeX 270 and descX 480. DrawLines sets its rules one h to the left of the columns, at 180,
    // 260 and 470.
    const int x = loc.TopX;
    markX = x - h;
    pictX = x + widths.Mark - h;
    pictW = systemSettings.GetViewPictOnSched() && widths.Picture > 0 ? widths.Picture - 2 * h : 0;
    sizeX = pictX + widths.Picture;
    descX = x + widths.Mark + widths.Size + widths.Picture;
    const int y = loc.TopY;
    int bottom = line(markX, y, QStringLiteral("Mark"));
    bottom = std::max(bottom, line(sizeX, y, QStringLiteral("Size Required")));
    bottom = std::max(bottom, line(descX, y, QStringLiteral("Description")));
    loc.TopY = bottom;
    loc.BotY = bottom;
    font(0, false);
}

// Finds a member's record by its mark in either case, or gives null. The pointer leads into
// records, which does not change after the single read, so it stays good for the rest of the run.
const TBeamDetails* ScheduleRun::memberRecord(const QString& mark)
{
    // A flag tells that the file was read, not a filled table, so a job without members is not
    // read again for each row.
    if (!recordsRead) {
        // the member file is read once per drawing
        recordsRead = true;
        const MessageHost host{app, screen};
        KelvraCompMemberDataTransfer::ForEachLiveMark(mct, settings.GetLastDataPath(), settings.GetLastFileName(),
                                                      host, [&](const TBeamDetails& r) {
                                                          const QString key = r.BM_Mark.toQString().toUpper();
                                                          if (!records.contains(key))
                                                              records.insert(key, r);
                                                      });
    }
    const auto found = records.constFind(mark.toUpper());
    return found == records.cend() ? nullptr : &*found;
}

// A DXF output takes the file as a block fitted into the square; a painter canvas has the drawing
// painted there. A file that does not load, or another kind of canvas, leaves the square empty.
// The font is put back for the text that follows.
void ScheduleRun::DrawDXFFile(const QString& file, const QRect& square)
{
    const QFont keep = out->font();
    PrintLocRec r{square.left(), square.top(), square.left() + square.width(), square.top() + square.height(), 0};
    if (dxf) {
        TDXFBlockObj* block = dxf->DXF().loadBlock(file, false);
        if (block)
            dxf->InsertBlockWithBounds(r, block->getBlockName(), block->getBlockName(), 0.0);
    } else if (auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(out); painterCanvas && painterCanvas->painter()) {
        TDXF drawing;
        drawing.SetWindowInfo(painterCanvas->painter(), pdf != nullptr, r, 0.0, true, 0, Qt::white);
        if (drawing.load(file)) {
            drawing.setBounds(r);
            drawing.draw();
        }
    }
    out->setFont(keep);
}

// The drawing of an ancillary member: the file the user chose, or a name
// inside the job folder; empty for a name that would lead out of it.
QString ancillaryDrawing(const QString& stored, const QString& jobFolder)
{
    const QString name = SuitePaths::fromStored(stored.trimmed());
    if (QDir::isAbsolutePath(name))
        return SuitePaths::resolve(QString(), name);
    QString file;
    return SuitePaths::resolveInside(jobFolder, name, &file) ? file : QString();
}

// The timber of a size: species, grade, limit state on, pieces, and the
// width and depth read back from their texts.
bool ScheduleRun::LoadCurrTimb(const TMembSizes& size)
{
    return timber.Load(mct, dataPath, size.species, size.grade, KelvraCompString::Str_to_Int(size.SectDepth),
                       KelvraCompString::Str_to_Int(size.SectWidth), size.NumOf, true);
}

// The steel of a size: section name, size text, grade and pieces.
bool ScheduleRun::LoadCurrSteel(const TMembSizes& size)
{
    return steel.Load(dataPath, size.SectName, size.SectDepth, size.SectGrade, size.NumOf, true);
}

// Fills the square with the entry's own drawing file when one is named, otherwise with the section
// of the size's member. The second way loads that member and its section into the shared member,
// timber and steel objects, so their former contents are lost. What cannot be found leaves the
// square empty.
void ScheduleRun::drawPicture(const TMembSched& entry, const TMembSizes& size, const QRect& square)
{
    if (!entry.XSectFile.isEmpty()) {
        const QString file = ancillaryDrawing(entry.XSectFile, settings.GetLastDataPath());
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return; // a drawing that is not there is left out
        const QString ext = upperExtension(file);
        if (ext == QLatin1String(".DXF")) {
            DrawDXFFile(file, square);
        } else if (ext == QLatin1String(".WMF") || ext == QLatin1String(".BMP")) {
            // Which formats can be read depends on the image plugins Qt finds; a picture it cannot
            // read comes back null and is left out.
            QImageReader reader(file);
            const QImage picture = reader.read();
            if (!picture.isNull())
                cv().stretchDraw(square, picture);
        }
        return;
    }
    if (size.SectType != u'T' && size.SectType != u'S')
        return;
    const TBeamDetails* rec = memberRecord(size.TempMark);
    if (!rec)
        return;
    member.PutBeamDataRecord(*rec);
    if (!(size.SectType == u'T' ? LoadCurrTimb(size) : LoadCurrSteel(size)))
        return;
    const QFont keep = cv().font();
    KelvraResults2::DrawMemberXSection(mct, dxf ? static_cast<KXCanvas&>(*dxf) : *out, member, &steel, &timber,
                                       size.XSectFile, dataPath, square, u'P', size.SectType, pdf);
    out->setFont(keep);
}

// Writes a check and its verdict, blue when met and red when exceeded. The screen always has the
// colours, paper only when the settings ask for them; in black the words alone tell the verdict.
// Black is set again at the end, because the texts that follow set no colour themselves.
int ScheduleRun::SetStressRatioString(int x, int y, const QString& text, bool ok, int width)
{
    const bool colours = settings.GetPrintColor() || mode == u'S';
    fontColour(colours ? (ok ? QColor(Qt::blue) : QColor(Qt::red)) : QColor(Qt::black));
    const int bottom =
        wrapped(x, y, text + (ok ? QStringLiteral(", Ok") : QStringLiteral(", Exceeds Allowable")), width);
    fontColour(Qt::black);
    return bottom;
}

// Lays out one row from top and returns the bottom of its longest column. run() calls it to
// measure and then to draw, so both passes have to take the same steps: pictures and selection
// lists are tied to drawing, while the positions move in both.
int ScheduleRun::PrintCurrentMember(const TMembSched& entry, int top)
{
    const int h = W();
    ResetRects(top);
    ReSetBotYs();
    font(2, true);
    botYs.mark = line(markX, rowTop, entry.Mark);
    font(2, false);
    const bool pictures = pictW > 0;
    const int n = sizeCount(entry);
    int i = 0;
    for (const TMembSizes* s = entry.StartTimb; s; s = s->next) {
        ++i;
        QString text;
        if (s->SectType == u'T' || s->SectType == u'S')
            KelvraResults1::SetSizeString(mct, recordOfSize(*s), dataPath, text);
        else
            text = s->size;
        if (n > 1)
            text += QStringLiteral(" ^(Option_") + Int_to_Str(i) + QStringLiteral(")^");
        // One letter width is held back, so with sizeX 270 and a size column of 200 the text ends
        // by 460, short of the rule at 470.
        botYs.size = wrapped(sizeX, botYs.size, text, widths.Size - h);
        if (!s->TreatmentStr.isEmpty())
            botYs.size = wrapped(sizeX, botYs.size, s->TreatmentStr, widths.Size - h);
        if (pictures) {
            const QRect square(pictX, botYs.picture, pictW, pictW);
            // A picture that would cross the cut is left out whole, but its room is still counted
            // below.
            if (drawing && square.top() + square.height() <= clipBottom)
                drawPicture(entry, *s, square);
            if (drawing && mode == u'S' && !dxf) {
                // On screen the rectangles and the entry marks are added picture by picture in the
                // same order; an entry with two options therefore adds its mark twice.
                if (selection.PictureRects)
                    NewKelvraGraf::AddSelectRectData(
                        TRect{square.left(), square.top(), square.left() + pictW, square.top() + pictW},
                        ++pictureNumber, QString(), *selection.PictureRects);
                if (selection.PictureMarks)
                    selection.PictureMarks->append(entry.Mark);
            }
            botYs.picture += pictW;
            // Before another option both columns go on from the lower one. From 100, a picture of
            // 60 and a letter height of 12 reach 172; with the text ending at 124 both continue at
            // 172, so each picture stands beside its own size.
            if (s->next) {
                botYs.picture += H();
                botYs.picture = botYs.size = std::max(botYs.picture, botYs.size);
            } else {
                botYs.picture += H() / 4;
            }
        }
    }
    font(0, false);
    // From descX to the table's right edge, less one letter width: 100 + 730 - 480 - 10 = 340.
    const int width = tableLeft + actualWidth - descX - h;
    // A reference, so every text written below also moves the column bottom that is compared at
    // the end of the row.
    int& y = botYs.description;
    if (!entry.Description.isEmpty())
        y = wrapped(descX, y, entry.Description, width);
    y = PrintCurrNotes(descX, y, entry.Description1, width);
    // A ratio equal to the allowed stress still passes; the dynamic ratio below is held to the
    // same limit.
    if (!entry.f_FString.isEmpty())
        y = SetStressRatioString(descX, y, entry.f_FString, systemSettings.GetAllow_stress() >= entry.Maxf_F,
                                 width);
    if (!entry.Dynamicstring.isEmpty())
        y = SetStressRatioString(descX, y, entry.Dynamicstring,
                                 systemSettings.GetAllow_stress() >= entry.DynamicRatio, width);
    if (!entry.DeflectionString.isEmpty()) {
        // the verdict takes the limits of the entry's own member; a line
        // whose combination is not among its headings has no verdict
        const QString word = entry.DeflectionString.section(u' ', -1, -1, QString::SectionSkipEmpty);
        int combination = 0;
        const TBeamDetails* rec = entry.StartTimb ? memberRecord(entry.StartTimb->TempMark) : nullptr;
        TKelvracompData own;
        if (rec) {
            own.PutBeamDataRecord(*rec);
            // The first heading that fits is taken. The last word is enough for a heading without
            // blanks; the test on "from " and the heading finds those made of several words. Blank
            // headings are passed over.
            for (int c = 1; c <= 15 && combination == 0; ++c) {
                const QString heading = own.GetAppliedLoadCombHeading(c, true);
                if (!heading.trimmed().isEmpty() &&
                    (heading == word || entry.DeflectionString.endsWith(QStringLiteral("from ") + heading)))
                    combination = c;
            }
        }
        if (combination > 0) {
            // Only timber has a profile looked up, by the member's timber name; other materials
            // pass an empty one to the limit.
            const QString profile = own.Getmat() == u'T'
                                        ? own.GetDeflectionProfile(KelvraCompTimber::GetTimberDeflectionProfile(
                                              mct, dataPath, own.GetTimberRecord().Timber))
                                        : QString();
            const double limit = own.GetAppliedDeflectionLimit(combination, profile, dataPath);
            y = SetStressRatioString(descX, y, entry.DeflectionString, limit >= entry.MaxDefection, width);
        } else {
            y = wrapped(descX, y, entry.DeflectionString, width);
        }
        fontColour(Qt::black);
    }
    if (!entry.Notes.contains(QStringLiteral("^)"))) {
        y = PrintCurrNotes(descX, y, entry.Notes, width);
    } else {
        QString rest = entry.Notes;
        while (rest.contains(QStringLiteral("^)"))) {
            const int end = rest.indexOf(QStringLiteral("^)")) + 2;
            const QString label = rest.left(end);
            rest = rest.mid(end).trimmed();
            const int next = rest.indexOf(QStringLiteral("^("));
            const QString text = (next < 0 ? rest : rest.left(next)).trimmed();
            rest = next < 0 ? QString() : rest.mid(next).trimmed();
            const int indent = NewKelvraGraf::GetMyTextWidth(cv(), label) / 2;
            const int labelBottom = line(descX, y, label);
            const int textBottom = PrintCurrNotes(descX + indent, y, text, width - indent);
            y = std::max(labelBottom, textBottom);
        }
        if (!rest.isEmpty())
            y = PrintCurrNotes(descX, y, rest, width);
    }
    const int bottom = std::max({botYs.mark, botYs.size, botYs.picture, botYs.description});
    if (drawing && mode == u'S' && !dxf) {
        // The area to click is the description column over the full height of the row; pictures
        // have rectangles of their own.
        if (selection.EntryRects)
            NewKelvraGraf::AddSelectRectData(TRect{descX, rowTop, descX + width, bottom}, 0, QString(),
                                             *selection.EntryRects);
        if (selection.EntryMarks)
            selection.EntryMarks->append(entry.Mark);
    }
    return bottom;
}

// Closes the table of a page with the column rules and then the frame. loc.TopY must stand at the
// bottom of the last row, as run() sets it before each call.
void ScheduleRun::DrawLines()
{
    const bool print = mode == u'P';
    loc.TopY += print ? 6 : 1;
    const int h = W();
    std::vector<int> xs;
    if (pictW > 0)
        xs.push_back(pictX - h);
    xs.push_back(sizeX - h);
    xs.push_back(descX - h);
    for (int x : xs)
        NewKelvraGraf::DrawLine(cv(), QPoint(x, headingRule), QPoint(x, loc.TopY), Qt::black,
                                std::max(1, cv().pen().width()), Qt::SolidLine);
    const Qt::BrushStyle brush = cv().brushStyle();
    // Without this the frame would be filled with the current brush and could cover the rows
    // already drawn.
    cv().setBrushStyle(Qt::NoBrush);
    NewKelvraGraf::DrawRect(cv(), QPoint(tableLeft, tableTop), QPoint(tableLeft + actualWidth, loc.TopY), Qt::black,
                            print ? NewKelvraGraf::SetPixelValue(6, dpi()) : 1, Qt::SolidLine);
    cv().setBrushStyle(brush);
    QPen p = cv().pen();
    p.setWidth(1);
    cv().setPen(p);
}

// Prepares a page in two passes: a dry one to settle the widths, then the border and headings on
// the canvas in use. A first page still owed is begun between them.
void ScheduleRun::layOutPage()
{
    // the widths are settled on the page's geometry before anything is
    // drawn, so that a switch to landscape leaves no half-drawn page
    const bool shown = drawing;
    drawing = false;
    // Remembered now because a switch to landscape inside SetUpWidths may begin the page and clear
    // pageOwed. The widths have to be settled again in that case too.
    const bool owed = pageOwed;
    const TScheduleWidths given = widths;
    SetupBorder();
    InitRectangles();
    SetUpWidths();
    if (owed) {
        if (pageOwed)
            beginOwedPage(false);
        // the widths again on the page begun (its margins follow the
        // printing and its number); the question is not asked again
        asked = true;
        // Goes back to the caller's widths. Those just settled are no longer -1, so they would be
        // kept from the earlier page size instead of being worked out again.
        widths = given;
        SetupBorder();
        InitRectangles();
        SetUpWidths();
    }
    drawing = shown;
    SetupBorder();
    InitRectangles();
    // Needs the settled widths, and has to come before PrintHeadings, whose rule is actualWidth
    // long.
    actualWidth = FindActualWidthOfSchedule();
    PrintHeadings();
}

// Goes on with the next page of the PDF or of the running printer job; after a switch to landscape
// each page asks for that mode again. The canvas is fetched anew and given the former font. With
// neither a PDF nor a running job the same canvas stays in use.
void ScheduleRun::newPage()
{
    const QFont keep = out->font();
    if (pdf) {
        KXFont f;
        settings.GetFontRec(f);
        out = &NewKelvraGraf::SetPDFNewPage(*pdf, false, f);
    } else if (printer && printer->Printing()) {
        if (landscape)
            printer->NewPageDC(&landscapeMode);
        else
            printer->NewPage();
        out = &printer->GetCanvas();
    }
    out->setFont(keep);
}

// Goes through the list, measuring each row before drawing it. On entry loc.TopX and loc.TopY are
// the starting point and loc.BotX and loc.BotY the page size. On return BotX is the table's right
// edge and BotY its bottom, or the starting y when nothing was printed.
void ScheduleRun::run(int& rightEdge, int& pageBottomOut)
{
    if (!out)
        return;
    if (dxf)
        out = dxf; // the drawing takes every text and line
    if (measureGiven) {
        measure = measureGiven;
    } else {
        ownMeasure = std::make_unique<MeasureLike>(*out);
        measure = ownMeasure.get();
    }
    baseFont = out->font();
    // Qt gives -1 as the point size of a font set in pixels; 10 points are used then.
    baseSize = baseFont.pointSize() > 0 ? baseFont.pointSize() : 10;
    // The measuring canvas may be the caller's, so its font is put back at the end.
    const QFont keepMeasureFont = measure->font();
    measure->setFont(baseFont);
    pageWidth = loc.BotX;
    pageHeight = loc.BotY;
    loc.BotX = 0;
    loc.BotY = 0;
    startX = loc.TopX;
    startY = loc.TopY;
    QPen pen = out->pen();
    pen.setColor(Qt::black);
    out->setPen(pen);
    fontColour(Qt::black);
    printed = false;
    firstRow = true;
    pageCount = 1;
    page = 1;
    int rowsOnPage = 0;
    int lastBottom = loc.TopY;

    for (const TMembSched* e = list; e;) {
        if (!entryOnSchedule(*e, scheduleNum)) {
            e = e->Next;
            continue;
        }
        // Border and headings wait for the first entry that belongs on this schedule. Without one
        // nothing is drawn, no owed page is begun and printed stays false.
        if (!printed) {
            drawing = shownPage();
            layOutPage();
            printed = true;
            rowsOnPage = 0;
            lastBottom = loc.TopY;
        }
        SetBotY(lastBottom);
        // the rule above the row moves it down; the row is laid out where
        // it will be drawn
        const bool screen = mode == u'S';
        // On screen each row has a thin rule above it. On paper the schedule's first row gets a
        // heavy one and later rows use the pen as it stands.
        const int ruleWidth = screen ? 1 : (firstRow ? 6 : 0);
        const int keepPen = out->pen().width();
        // Must equal the distance UnderLine will move loc.TopY, or the row is drawn at another
        // height than it was measured for. With a pen 2 wide and a letter height of 24, 0.3 * 24
        // is cut to 7: the drop is 9 with a rule width and 7 without.
        const int ruleDrop = (ruleWidth != 0 ? keepPen : 0) + static_cast<int>(0.3 * H());
        const bool wasDrawing = drawing;
        drawing = false;
        const int measured = PrintCurrentMember(*e, loc.TopY + ruleDrop);
        drawing = wasDrawing;
        // One letter height stays free at the bottom: with the page ending at 1000 and a height of
        // 24 a row must end above 976. A DXF drawing has no pages, so there every row fits.
        const bool fits = dxf || measured < pageBottom - H();
        // A row that does not fit on an empty page will not fit on the next one either. Without
        // this case the loop would begin new pages for ever.
        const bool overTall = !fits && rowsOnPage == 0;
        if (fits || overTall) {
            if (shownPage()) {
                drawing = true;
                UnderLine(ruleWidth);
                // a row taller than a whole page is printed on its own page,
                // cut at the page bottom
                clipBottom = overTall ? pageBottom : std::numeric_limits<int>::max();
                const int bottom = PrintCurrentMember(*e, loc.TopY);
                clipBottom = std::numeric_limits<int>::max();
                // The height returned for a cut row still counts the text left out, so it is held
                // to the page bottom.
                lastBottom = std::min(bottom, overTall ? pageBottom : bottom);
            } else {
                // the row was laid out where it would stand: the page shown
                // starts with the same rows as when all pages are drawn
                lastBottom = overTall ? pageBottom : measured;
            }
            firstRow = false;
            ++rowsOnPage;
            e = e->Next;
            continue;
        }
        // the row goes to the next page
        ++pageCount;
        // The entry is not moved on here, so the same row is measured again on the new page.
        ++page;
        // On paper the table is closed before the page is left. On screen only one page is shown,
        // and it is closed after the loop.
        if (mode == u'P') {
            loc.TopY = lastBottom;
            DrawLines();
        }
        // The page to show is complete. pageCount is then one more than its number, which tells
        // that another page follows but not how many there are.
        if (mode == u'S' && page > pageToShow)
            break;
        if (mode == u'P')
            newPage();
        // Has to be set before layOutPage, which returns to this value for the border and headings
        // it draws after its dry pass.
        drawing = shownPage();
        layOutPage();
        rowsOnPage = 0;
        lastBottom = loc.TopY;
    }
    // Closes the last page, or the shown one after the break above. When the list ended before the
    // page to show, drawing is off and these lines go to the measuring canvas.
    if (printed) {
        loc.TopY = lastBottom;
        DrawLines();
    }
    // Text can run beyond the frame, so the farther of the two edges is reported.
    rightEdge = std::max(rightMost, tableLeft + actualWidth);
    pageBottomOut = pageBottom;
    // Takes the table's bottom from loc.TopY before that is put back to the start; in the other
    // order it would be lost.
    loc.BotY = printed ? loc.TopY : startY;
    loc.TopX = startX;
    loc.TopY = startY;
    loc.BotX = widths.Schedule;
    drawing = true;
    out->setFont(baseFont);
    measure->setFont(keepMeasureFont);
}

} // namespace

// Draws the entries of List that belong on ScheduleNum and reports through Loc, Widths, PageCount,
// RightEdge, PageBottom and Printed. A Mode other than 'P' counts as screen. Without any canvas it
// returns at once, with one page and nothing printed.
void DrawSchedule(PrintLocRec& Loc, QChar Mode, KXCanvas* OutCanvas, KXCanvas* MeasureCanvas, TDXFCanvas* DXFCanvas,
                  KXPdfDocument* PDF, TScheduleWidths& Widths, int& FirstPageOffset, int& PageCount, bool Border,
                  const TMembSched* List, const TScheduleSelection& Selection, int& RightEdge, int& PageBottom,
                  TSystemData& SystemSettings, TKelvracompData& MemberData, TKELVRAPrinter* Printer,
                  const QString& ProgramPath, const QString& DataBasePath, TSteelProp& SteelProp,
                  TTimberProp& TimberProp, int ScheduleNum, const TClientData& ClientData, int PageToShow,
                  const TKelvraSystemData& Settings, TKelvraApplication* Application, const TKelvraScreen* Screen,
                  bool& Printed, bool TodayDate, const TBeginSchedulePage& BeginPage)
{
    Printed = false;
    PageCount = 1;
    RightEdge = Loc.TopX;
    PageBottom = Loc.BotY;
    // A DXF canvas alone is enough. When both are given, run() puts the DXF canvas in the place of
    // OutCanvas.
    KXCanvas* out = OutCanvas ? OutCanvas : DXFCanvas;
    if (!out)
        return;
    ScheduleRun(Loc, Mode == u'P' ? u'P' : u'S', out, MeasureCanvas, DXFCanvas, PDF, Widths, FirstPageOffset,
                PageCount, Border, List, Selection, SystemSettings, MemberData, Printer, ProgramPath, DataBasePath,
                SteelProp, TimberProp, ScheduleNum, ClientData, PageToShow, Settings, Application, Screen, Printed,
                TodayDate, BeginPage)
        .run(RightEdge, PageBottom);
}

} // namespace KelvraCompScheduleUnit
