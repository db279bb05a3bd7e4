#pragma once

#include "dialogs/BlockingMaterialRules.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>
#include <QStringList>

#include <memory>

class KXCanvas;
class SuiteProgramHandOver;
class TLumoraClientdata;
class TTakeoffData;
struct TElemenData;
struct TInternalBearerRecord;

// What the end support dialog works on: one end of a member (a joist area
// at one of its boundaries, a floor beam or lintel, an internal bearer) and
// the element that supports it there (its line mark).
struct EndSupportInputs {
    // beams and lintels: the left end, else the right; bearers: the start,
    // else the end; joist areas: always true
    bool Left = true;
    bool IJoist = false;
    int Floor = 1;
    int BearingMark = -1;
    int MemberMark = -1;
    int MemberDepth = 0;   // mm
    int MemberWidth = 0;   // mm, all plies
    double ReactUp = 0.0;  // kN
    double ReactDown = 0.0;
    QString SystemPath;    // with a trailing separator
    QString DataBasePath;
    QString SharedDataBasePath;
    QString TimberListName;
    QString LastFilePath;
    QString LastFileName;
    // the member's timber, grade and size, and the joist spacing (mm), for
    // the cut-to-length blocking offer
    QString Timber;
    QString Grade;
    QString Size;
    int JoistSpacing = 0;
    TTakeoffData* Job = nullptr;
    TLumoraClientdata* Client = nullptr;
    int MaximumBearingLength = 35;  // mm
};

// How one end of a member sits on its support: butting into it, half or
// full bearing, or bearing over a given length; an overhang past it; the
// rafter cut of an I-joist end; the blocking over it; and the hanging
// bracket, or that the bracket or the whole connection is by others.
//
// The public fields are the controls as the window shows them; the window
// puts the user's change in, calls the event, and shows the fields again.
// Nothing reaches the job before Ok(), except the blocking materials that
// the two material pickers write at once.
class EndSupportRules {
public:
    enum BearingItem { ButtsInto = 0, HalfBearOnto = 1, FullBearing = 2, SpecificBearingLength = 3 };
    enum SupplyItem { SupplyBracket = 0, BracketByOthers = 1 };
    enum Member { NoMember, JoistArea, InternalBearer, FloorBeamOrLintel };
    // where the window puts the focus after a refusal
    enum class Focus { None, BracketName, DoubleBracketName, BlockingMaterial, EndOHBlockingMaterial,
                       SelectBlockingMaterial, EndOHSelectBlockingMaterial };

    static constexpr int MinimumBearingLength = 35;  // mm
    static constexpr int MaximumOverhang = 3000;     // mm
    static const QString NotDefined;
    static const QString CurrentMaterialItem;
    static const QString CutToLengthItem;
    static const QString OtherMaterialItem;

    explicit EndSupportRules(EndSupportInputs Inputs);
    ~EndSupportRules();
    EndSupportRules(const EndSupportRules&) = delete;
    EndSupportRules& operator=(const EndSupportRules&) = delete;

    QString Caption;

    bool Panel1Visible = true;
    int BearLengthSelect = -1;
    bool SpecificBearingLengthPanelVisible = false;
    int SpecificBearingLengthEdit = MinimumBearingLength;
    int SpecificBearingLengthMax() const;

    bool OverhangeditVisible = false;
    bool Overhangedit = false;
    QString OverhangeditCaption;
    bool OHPanelVisible = false;
    QString OHDistLabel;
    int OHDistEdit = 0;
    bool OutSideFaceEditVisible = false;
    bool OutSideFaceEdit = false;

    bool RafterCutIJoistSelectVisible = false;
    bool RafterCutIJoistSelect = false;
    bool RafterCutPanelVisible = false;
    bool WebReinforcementSelect = false;
    bool rbDolvane = false;  // else "Other material"
    QString ebWebReinforcementMaterial;

    bool ConnectionsByOthersSelect = false;
    bool ConnectionsByOthersPanelVisible = false;
    TConnectionsByOthers ConnectionType = EngineeringSpecification;
    bool OtherConnectionsEditVisible = false;
    QString OtherConnectionsEdit;

    bool Panel2Visible = false;
    bool ButtIntoEdit = false;
    bool BearLengthEditEnabled = true;
    int BearLengthEdit = 1;

    // The hanger controls: HangingBracketPanel, DoubleJoistBracketPanel and
    // BracketsByOtherPanel sit inside ButtIntoPanel and show with it.
    bool ButtIntoPanelVisible = false;
    bool HangingBracketRequiredSelect = false;
    bool SupplyBracketSelectVisible = false;
    int SupplyBracketSelect = -1;
    bool HangingBracketPanelVisible = false;
    QString SelectedLabel;
    QString HangBracketPicture;  // the picture file shown; empty for none yet
    bool DoubleControlsVisible = false;  // the double bracket panel, its label and edit
    QString DoubleSelectedLabel;
    QString DoubleHangingPicture;
    QString Label4;
    bool BracketsByOtherPanelVisible = false;
    QString BracketNameEdit;
    QString DoubleBracketNameEdit;

    bool BlockingPanelVisible = false;
    bool ApplyBlockingEdit = false;
    QStringList BlockingMaterialItems;
    int BlockingMaterialEdit = 0;
    bool BlockingControlsVisible = false;  // the material list, the number and the spacing
    bool SelectBlockingMaterial1Visible = false;
    int NumberOfBlockingEdit = 1;
    int ApplyBolckingAt1800Edit = 0;  // every joist, every 2nd joist, 1800 c/c

    bool EndOHBlockingPanelVisible = false;
    bool EndOHBlockingSelect = false;
    QString EndOHBlockingCaption;
    int EndOHBlockingMaterialEdit = 0;
    bool EndOHBlockingControlsVisible = false;
    bool EndOHSelectBlockingMaterialVisible = false;

    Member member() const { return m_member; }
    bool BoundaryExists() const { return m_boundaryExists; }
    bool SingleSkin() const { return m_singleSkin; }
    bool CutToLengthOffered() const { return m_cutToLength; }
    int BearingType() const { return m_bearingType; }
    bool AddOverhang() const { return m_addOverhang; }
    int OverhangLength() const { return m_ohLength; }
    int HangerFixing() const { return m_hangerFixing; }
    int DoubleHangerFixing() const { return m_doubleHangerFixing; }

    // Loads the member's end into the controls.
    void Open();

    // The events of the controls, each after the user's change.
    void BearLengthSelectClick();
    void OverhangeditClick();
    void OutSideFaceEditClick();
    void OHDistEditChange();
    void ButtIntoEditClick();
    void BearLengthEditChange();
    void SpecificBearingLengthEditChange() {}  // only the picture follows
    void RafterCutIJoistSelectClick();
    void WebReinforcementSelectClick();
    void ConnectionsByOthersSelectClick();
    void HangingBracketRequiredSelectClick();
    void SupplyBracketSelectClick();
    void ConnectionTypeClick();
    void ApplyBlockingEditClick();
    void BlockingMaterialEditClick();
    void EndOHBlockingSelectClick();
    void EndOHBlockingMaterialEditClick();

    // The blocking material of the boundary (the end blocking, or the
    // overhang end's), for the picker, and its choice written back at once.
    BlockingMaterialValues BlockingMaterial(bool OverhangEnd);
    void PutBlockingMaterial(bool OverhangEnd, const BlockingMaterialValues& Material);

    // Asks the connection selector for a bracket (for the doubled joists
    // with Double): writes its link file and starts it. False when it could
    // not be started (nothing is shown, the link file is gone).
    bool SelectBracket(bool Double);
    // The selector finished: its choice, when it made one, goes into the
    // bracket label asked for, with its fixing number and picture. The
    // answer file is deleted in any case.
    void SelectorFinished(bool Answered);
    SuiteProgramHandOver& selector() { return *m_selector; }

    // The checks of OK in order; the first that fails shows its message,
    // gives the control to focus and stores nothing. Then the controls are
    // stored into the member's end.
    bool Ok(Focus* FocusOn = nullptr);

    // The support end drawn into a picture of Width x Height pixels.
    void DrawPicture(KXCanvas& Canvas, int Width, int Height);

private:
    bool positionJoist();
    TInternalBearerRecord* bearer();
    TElemenData* beam();
    void loadJoist();
    void loadBearer(const TInternalBearerRecord& R);
    void loadBeam(const TElemenData& R);
    bool findDoubleJoist();
    bool supportSingleSkin() const;
    void fillBlockingMaterials();
    int blockingItem(int Selection, const QString& Specific) const;
    void blockingChoice(int Item, int& Selection, QString& Specific) const;
    void overhangEndPanelRule();
    void loadBrackets();
    QString bracketPicture(const QString& Name) const;
    bool checks(Focus* FocusOn);
    void storeJoist();
    void storeBearer();
    void storeBeam();
    bool outsideFaceShowing() const { return OHPanelVisible && OutSideFaceEditVisible && OutSideFaceEdit; }
    bool supplyShowing() const { return ButtIntoPanelVisible && SupplyBracketSelectVisible; }
    bool hangerChosen() const { return HangingBracketRequiredSelect && SelectedLabel != NotDefined; }

    EndSupportInputs m_in;
    std::unique_ptr<SuiteProgramHandOver> m_selector;
    Member m_member = NoMember;
    bool m_opening = false;
    bool m_boundaryExists = false;
    bool m_singleSkin = true;
    bool m_cutToLength = false;
    bool m_doubleRequest = false;
    // the working values, stored on OK
    int m_bearingType = FullBearing;
    bool m_addOverhang = false;
    int m_ohLength = 0;
    bool m_outsideFace = false;
    bool m_parallel = false;
    bool m_rafterCut = false;
    bool m_stiffen = false;
    QString m_hanger;
    int m_hangerFixing = 0;
    QString m_doubleHanger;
    int m_doubleHangerFixing = 0;
    QString m_bracketByOthers;
    QString m_doubleBracketByOthers;
    bool m_supplyBracket = false;
    bool m_connectionsByOthers = false;
    TConnectionsByOthers m_connectionsType = EngineeringSpecification;
    QString m_connectionsDescription;
};

// Whether the bracket BracketName of the catalogue in SystemPath fits a
// member Depth deep and Width wide (all plies side by side), by the depth
// and width ranges the connection selector shows its brackets by. A bracket
// the catalogue does not hold is not judged: it fits.
bool BracketFitsMember(const QString& SystemPath, const QString& BracketName, int Depth, int Width);
// What the user is told when the member's size changed under its bracket
// at End ("left", "right").
QString BracketNoLongerFitsMessage(const QString& BracketName, const QString& End, int Depth, int Width);
