/*
 * Builds the keypad dialog in which a load magnitude formula is put together, checked and handed
 * back to the caller. The keys, typing and the reference buttons share one path: state() copies
 * the text and caret out of the edit field, a LoadCalculatorRules routine works on that copy, and
 * show() writes it back. The caller's formula is put in the field before the dialog appears, and
 * FormShow then enables the keys that suit the member and load type. OK closes the dialog only
 * when CheckFormula accepts the text.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompLoadCalculatorForm.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/files/SuitePaths.h"
#include "dialogs/TReactionDlg.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace LoadCalculatorRules;

namespace {

// Rewrites the field's text in capitals and refuses nothing, so a wrong formula can be typed
// freely and is judged only on OK.
class UpperCase final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

// CompData is kept by reference and must outlive the dialog; SystemData may be null, in which case
// picker() makes its own settings. The keys have to be built before the visibility and connect
// steps at the end, which look them up by caption.
TLoadMagintudeDlg::TLoadMagintudeDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                     TKelvracompData& CompData, TKelvraSystemData* SystemData,
                                     const QString& LoadType, bool ShowWind, int LoadIndex)
    : QDialog(Parent), m_host(Host), m_compData(CompData), m_systemData(SystemData), m_loadType(LoadType),
      m_showWind(ShowWind), m_loadIndex(LoadIndex)
{
    setObjectName(QStringLiteral("LoadMagintudeDlg"));
    auto* layout = new QVBoxLayout(this);
    Equation = new QLineEdit(this);
    Equation->setObjectName(QStringLiteral("Equation"));
    Equation->setMaxLength(EquationLength);
    // The edit field is the parent and so deletes the validator.
    Equation->setValidator(new UpperCase(Equation));
    // QLineEdit has no double-click signal, so the dialog watches the field's events in
    // eventFilter.
    Equation->installEventFilter(this);
    layout->addWidget(Equation);

    auto* keys = new QHBoxLayout;
    auto* pad = new QWidget(this);
    auto* padGrid = new QGridLayout(pad);
    const QStringList padKeys{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("/"),
                              QStringLiteral("("), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("*"), QStringLiteral(")"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("-"), QStringLiteral("^"), QStringLiteral("0"),
                              QStringLiteral("."), QStringLiteral(","), QStringLiteral("+"), QStringLiteral("'")};
    // Five keys to a row in list order: "6" is index 7 and lands in row 1, column 2. The 20 keys
    // fill rows 0 to 3.
    for (int i = 0; i < padKeys.size(); ++i) {
        QPushButton* key = addKey(pad, padKeys[i],
                                  padKeys[i] == QLatin1String("'")
                                      ? QStringLiteral("Any characters after the ' are ignored by the solver routines")
                                      : QString());
        padGrid->addWidget(key, i / 5, i % 5);
    }
    const QStringList functions{QStringLiteral("ATAN"), QStringLiteral("SIN"), QStringLiteral("COS"),
                                QStringLiteral("TAN"),  QStringLiteral("SQRT"), QStringLiteral("SQR"),
                                QStringLiteral("EXP"),  QStringLiteral("LN")};
    // Four to a row below the pad's four rows: SQRT is index 4 and lands in row 5, column 0. Row 6
    // is left for Backspace and Clear, each two columns wide.
    for (int i = 0; i < functions.size(); ++i)
        padGrid->addWidget(addKey(pad, functions[i]), 4 + i / 4, i % 4);
    BackspaceBtn = new QPushButton(QStringLiteral("Backspace"), pad);
    BackspaceBtn->setObjectName(QStringLiteral("BackspaceBtn"));
    BackspaceBtn->setToolTip(QStringLiteral("Delete Last Character"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one instead of OK.
    BackspaceBtn->setAutoDefault(false);
    ClearBtn = new QPushButton(QStringLiteral("Clear"), pad);
    ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    ClearBtn->setToolTip(QStringLiteral("Clear Equation"));
    ClearBtn->setAutoDefault(false);
    padGrid->addWidget(BackspaceBtn, 6, 0, 1, 2);
    padGrid->addWidget(ClearBtn, 6, 2, 1, 2);
    keys->addWidget(pad);

    auto* groups = new QVBoxLayout;
    VariablesGroup = new QGroupBox(QStringLiteral(" Variables "), this);
    auto* variables = new QGridLayout(VariablesGroup);
    const QList<QPair<QString, QString>> variableKeys{
        {QStringLiteral("SPN"), QStringLiteral("Span of member")}, {QStringLiteral("SPC"), QString()},
        {QStringLiteral("LW0"), QString()}, {QStringLiteral("LW1"), QString()}, {QStringLiteral("LW2"), QString()},
        {QStringLiteral("LW3"), QString()}, {QStringLiteral("LS0"), QString()}, {QStringLiteral("LS1"), QString()},
        {QStringLiteral("LS2"), QString()}, {QStringLiteral("LS3"), QString()}};
    for (int i = 0; i < variableKeys.size(); ++i)
        variables->addWidget(addKey(VariablesGroup, variableKeys[i].first, variableKeys[i].second), i / 5, i % 5);
    groups->addWidget(VariablesGroup);
    FunctionsGroup = new QGroupBox(QStringLiteral(" Functions "), this);
    auto* functionKeys = new QHBoxLayout(FunctionsGroup);
    functionKeys->addWidget(addKey(FunctionsGroup, QStringLiteral("SW"), QStringLiteral("Self Weight of the Timber")));
    functionKeys->addWidget(
        addKey(FunctionsGroup, QStringLiteral("G42"), QStringLiteral("Load Distribution of Point Loads")));
    functionKeys->addWidget(
        addKey(FunctionsGroup, QStringLiteral("G43"), QStringLiteral("Load Distribution of Distributed Loads")));
    functionKeys->addWidget(addKey(FunctionsGroup, QStringLiteral("RLL"),
                                   QStringLiteral("Automatically calculates the Roof Live Load (the spacing must be "
                                                  "non-zero for UDLs)")));
    groups->addWidget(FunctionsGroup);
    WindGroup = new QGroupBox(QStringLiteral("  Wind Variables "), this);
    auto* windKeys = new QHBoxLayout(WindGroup);
    windKeys->addWidget(addKey(WindGroup, QStringLiteral("WPU"), QStringLiteral("Wind Pressure for strength")));
    windKeys->addWidget(addKey(WindGroup, QStringLiteral("WIND"), QStringLiteral("Wind Pressure")));
    windKeys->addWidget(addKey(WindGroup, QStringLiteral("WPS"), QStringLiteral("Wind Pressure for servicibility")));
    groups->addWidget(WindGroup);
    OtherMarksGroup = new QGroupBox(QStringLiteral(" Loads From Other Marks "), this);
    auto* otherKeys = new QHBoxLayout(OtherMarksGroup);
    // These two do not go through addKey, because a click opens the reference picker instead of
    // inserting the caption. They are entered in m_keys by hand so that Key() finds them for the
    // connections below and for FormShow.
    for (const QString& caption : {QStringLiteral("REACTION"), QStringLiteral("AXIAL LOAD")}) {
        auto* key = new QPushButton(caption, OtherMarksGroup);
        key->setObjectName(caption == QLatin1String("REACTION") ? QStringLiteral("ReactionBtn")
                                                                : QStringLiteral("AxialLoadBtn"));
        key->setAutoDefault(false);
        m_keys.insert(caption, key);
        otherKeys->addWidget(key);
    }
    groups->addWidget(OtherMarksGroup);
    keys->addLayout(groups);
    layout->addLayout(keys);

    NoteLabel = new QLabel(
        QStringLiteral("This window is intended to show you  what features are avaliable in defining a load "
                       "magnitude. If you wish to type the magnitude directly into the magnitude column, you can "
                       "turn this window OFF from the SET, SYSTEM DATA menu item."),
        this);
    NoteLabel->setWordWrap(true);
    NoteLabel->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(NoteLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setToolTip(QStringLiteral("Save the current formula or value and exit"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setToolTip(QStringLiteral("Ignore changes and exit"));
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // the wind keys by the flag
    Key(QStringLiteral("WIND"))->setVisible(ShowWind);
    // With ShowWind set, WIND stands alone and the group of other marks is shown; without it, WPU
    // and WPS take the place of WIND and that group is hidden.
    Key(QStringLiteral("WPU"))->setVisible(!ShowWind);
    Key(QStringLiteral("WPS"))->setVisible(!ShowWind);
    OtherMarksGroup->setVisible(ShowWind);

    connect(OKBtn, &QPushButton::clicked, this, &TLoadMagintudeDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The type is written with its namespace because inside this class the plain name Equation
    // means the edit field.
    connect(BackspaceBtn, &QPushButton::clicked, this, [this] {
        LoadCalculatorRules::Equation e = state();
        Backspace(e);
        show(e);
    });
    connect(ClearBtn, &QPushButton::clicked, this, [this] {
        Equation->clear();
        SetFocusToEqn();
    });
    connect(Key(QStringLiteral("REACTION")), &QPushButton::clicked, this, [this] { referenceKey(false); });
    connect(Key(QStringLiteral("AXIAL LOAD")), &QPushButton::clicked, this, [this] { referenceKey(true); });
    // textEdited is raised by user edits and not by setText, so text written by show() does not
    // come back through this connection.
    connect(Equation, &QLineEdit::textEdited, this, &TLoadMagintudeDlg::EquationChange);
}

// Defined here because the unique_ptr to TKelvraSystemData needs the complete type to delete it,
// and the header only declares that class.
TLoadMagintudeDlg::~TLoadMagintudeDlg() = default;

// The caption is label, object name suffix and map key at once, so it must be unique: a second key
// with the same caption would replace the first in m_keys. What a click inserts is decided by
// KeyText, not by the label itself.
QPushButton* TLoadMagintudeDlg::addKey(QWidget* Parent, const QString& Caption, const QString& Hint)
{
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(QStringLiteral("Key_") + Caption);
    key->setAutoDefault(false);
    // The focus stays in the edit field while the keypad is clicked with the mouse.
    key->setFocusPolicy(Qt::NoFocus);
    if (!Hint.isEmpty())
        key->setToolTip(Hint);
    m_keys.insert(Caption, key);
    connect(key, &QPushButton::clicked, this, [this, Caption] { ModifyEquation(KeyText(Caption)); });
    return key;
}

QPushButton* TLoadMagintudeDlg::Key(const QString& Caption) const
{
    // The constructor and FormShow use the result without a null test, so a caption changed where
    // the key is made must be changed there too.
    return m_keys.value(Caption, nullptr);
}

LoadCalculatorRules::Equation TLoadMagintudeDlg::state() const
{
    // A copy: changes to it have no effect on the field until show() is called.
    return LoadCalculatorRules::Equation{Equation->text(), Equation->cursorPosition()};
}

void TLoadMagintudeDlg::show(const LoadCalculatorRules::Equation& E)
{
    // While the guard is up, EquationChange returns at once, so the field is not processed again
    // halfway through being written.
    m_guard = true;
    Equation->setText(E.Text);
    // The caret is set after the text because setText moves it to the end.
    Equation->setCursorPosition(E.Caret);
    Equation->setFocus();
    m_guard = false;
}

void TLoadMagintudeDlg::ModifyEquation(const QString& Text)
{
    LoadCalculatorRules::Equation e = state();
    // The namespace is needed: the plain name would find this member function, which takes the
    // text alone. SetFocusToEqn and EquationChange call their rules in the same way.
    LoadCalculatorRules::ModifyEquation(e, Text);
    show(e);
}

void TLoadMagintudeDlg::SetFocusToEqn()
{
    LoadCalculatorRules::Equation e = state();
    LoadCalculatorRules::SetFocusToEqn(e);
    show(e);
}

LoadCalculatorRules::ReferencePicker TLoadMagintudeDlg::picker()
{
    // The returned function captures this, so it must not be kept beyond the life of the dialog.
    return [this](bool Axial, const QString& Existing, QString& Marks) {
        // Without settings from the caller, a set is made from the program folder at the first
        // pick and kept for later picks. The caller's settings win whenever they are given.
        if (!m_systemData && !m_ownSettings)
            m_ownSettings = std::make_unique<TKelvraSystemData>(SuitePaths::programFolder());
        const TKelvraSystemData& settings = m_systemData ? *m_systemData : *m_ownSettings;
        return ShowReactionDlg(m_loadIndex, Axial, settings, m_compData, m_host.application, m_host.screen, Marks,
                               Existing);
    };
}

void TLoadMagintudeDlg::referenceKey(bool Axial)
{
    LoadCalculatorRules::Equation e = state();
    InsertReference(e, Axial, m_loadType, picker(), MessageHost{m_host.application, m_host.screen});
    show(e);
}

void TLoadMagintudeDlg::EquationChange()
{
    if (m_guard)
        return;
    LoadCalculatorRules::Equation e = state();
    LoadCalculatorRules::EquationChange(e, m_loadType, picker(), MessageHost{m_host.application, m_host.screen});
    // Written back only when the rules altered something. For ordinary typing the field is left
    // alone, since setText would drop its undo history and selection.
    if (e.Text != Equation->text() || e.Caret != Equation->cursorPosition())
        show(e);
}

void TLoadMagintudeDlg::EquationDblClick()
{
    // The rules get a temporary copy and nothing is written back, so a double click leaves the
    // formula as it is.
    Review(state(), picker());
}

void TLoadMagintudeDlg::OKBtnClick()
{
    // A refused formula keeps the dialog open and puts the user back in the field.
    if (CheckFormula(Equation->text(), MessageHost{m_host.application, m_host.screen})) {
        accept();
        return;
    }
    SetFocusToEqn();
}

void TLoadMagintudeDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Show events can come more than once, for example when a minimised window is restored; the
    // flag keeps FormShow to the first, so the caret is not moved again later.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TLoadMagintudeDlg::FormShow()
{
    // The flags depend on the member and the load type. The reaction flag also governs AXIAL LOAD,
    // and the wind flag governs WIND, WPU and WPS, whichever of them are visible.
    const KeyEnables k = Enables(m_compData, m_loadType);
    Key(QStringLiteral("REACTION"))->setEnabled(k.Reaction);
    Key(QStringLiteral("AXIAL LOAD"))->setEnabled(k.Reaction);
    Key(QStringLiteral("SPC"))->setEnabled(k.Spacing);
    Key(QStringLiteral("LW0"))->setEnabled(k.LW0);
    Key(QStringLiteral("LW1"))->setEnabled(k.LW1);
    Key(QStringLiteral("LW2"))->setEnabled(k.LW2);
    // LW3 and LS3 are disabled for every member and load type; the flags have no say in them.
    Key(QStringLiteral("LW3"))->setEnabled(false);
    Key(QStringLiteral("LS0"))->setEnabled(k.LS0);
    Key(QStringLiteral("LS1"))->setEnabled(k.LS1);
    Key(QStringLiteral("LS2"))->setEnabled(k.LS2);
    Key(QStringLiteral("LS3"))->setEnabled(false);
    for (const QString& wind : {QStringLiteral("WIND"), QStringLiteral("WPU"), QStringLiteral("WPS")})
        Key(wind)->setEnabled(k.Wind);
    SetFocusToEqn();
}

bool TLoadMagintudeDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // The event is not consumed, so the field still gets the double click and selects text as
    // usual.
    if (Watched == Equation && Event->type() == QEvent::MouseButtonDblClick)
        EquationDblClick();
    return QDialog::eventFilter(Watched, Event);
}

bool ShowLoadMagintudeDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData, QString& Formula,
                          TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind, int /*Reserved*/,
                          int LoadIndex)
{
    return LegacyDialogs::ShowHostedDialog<TLoadMagintudeDlg>(
        Host, QStringLiteral("Load Magnitude"),
        [&](QWidget* owner) {
            auto form = std::make_unique<TLoadMagintudeDlg>(owner, Host, CompData, SystemData, LoadType, ShowWind,
                                                            LoadIndex);
            // The field has to be filled before the dialog is shown, because FormShow places the
            // caret by the text it finds. Capitals and the length limit match what the field
            // imposes on typed text.
            form->Equation->setText(Formula.toUpper().left(EquationLength));
            return form;
        },
        [&](TLoadMagintudeDlg& form) { Formula = form.Equation->text(); });
}

} // namespace KelvracompInputDialogs
