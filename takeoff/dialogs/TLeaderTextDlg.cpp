/*
 * Edits one leader's text, font, leader line flag and arrow ratio in a modal window. The
 * constructor builds the widgets and then calls FormShow, which loads m_values through
 * LeaderTextRules. A picked font goes into m_values at once, while the other values stay in their
 * widgets until OKBtnClick gathers them and stores the whole set. Cancel, Escape and the close box
 * end in reject, which has the rules cancel instead.
 */
#include "takeoff/dialogs/TLeaderTextDlg.h"

#include "core/print/KXFontMap.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Starts from the kept font, so whatever a KXFont holds besides the name, size and these four
// styles survives a trip through the font dialog.
KXFont fromQFont(const QFont& f, const KXFont& kept)
{
    KXFont out = kept;
    out.name = f.family();
    // pointSize() is -1 for a font sized in pixels; the kept size then stays.
    if (f.pointSize() > 0)
        out.setSize(f.pointSize());
    out.setStyle(fsBold, f.bold());
    out.setStyle(fsItalic, f.italic());
    out.setStyle(fsUnderline, f.underline());
    out.setStyle(fsStrikeOut, f.strikeOut());
    return out;
}

} // namespace

TLeaderTextDlg::TLeaderTextDlg(QWidget* Parent, TTakeoffData& Job, const TLumoraSystemData& Settings,
                               TTakeoffSystemdata& TakeoffSettings, int Mark, int Floor, bool NewLeader,
                               const QString& SystemPath, const QString& DataBasePath,
                               const QString& SharedDataBasePath)
    : QDialog(Parent)
    , m_job(Job)
    , m_settings(Settings)
    , m_takeoffSettings(TakeoffSettings)
    , m_mark(Mark)
    , m_floor(Floor)
    , m_new(NewLeader)
    , m_systemPath(SystemPath)
    , m_dataBasePath(DataBasePath)
    , m_sharedDataBasePath(SharedDataBasePath)
{
    setWindowTitle(QStringLiteral("Leader Text"));
    auto* layout = new QVBoxLayout(this);
    LeaderTextEdit = new QPlainTextEdit(this);
    layout->addWidget(LeaderTextEdit);
    auto* hint = new QLabel(QStringLiteral("Double click onto the note to insert shortcut notes."), this);
    hint->setStyleSheet(QStringLiteral("color: maroon"));
    layout->addWidget(hint);
    auto* row = new QHBoxLayout;
    TextFontBtn = new QPushButton(QStringLiteral("Text Font"), this);
    ShowLeaderEdit = new QCheckBox(QStringLiteral("Show Leader"), this);
    sebArrowRatio = new QDoubleSpinBox(this);
    // Limits and values are rounded to one decimal: a loaded ratio of 1.26, if within the limits,
    // shows as 1.3, and OK then stores 1.3.
    sebArrowRatio->setDecimals(1);
    sebArrowRatio->setRange(LeaderTextRules::MinArrowRatio, LeaderTextRules::MaxArrowRatio);
    sebArrowRatio->setSingleStep(0.1);
    row->addWidget(TextFontBtn);
    row->addWidget(ShowLeaderEdit);
    row->addWidget(new QLabel(QStringLiteral("Arrow ratio"), this));
    row->addWidget(sebArrowRatio);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    btnSpellCheck = new QPushButton(QStringLiteral("Spell Check"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnSpellCheck);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    // Spelling is attached to the document, which setPlainText refills rather than replaces, so
    // later text changes need no new attachment.
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(LeaderTextEdit->document());
    // Both objects are watched because focus events reach the edit itself, while mouse events
    // reach its viewport.
    LeaderTextEdit->installEventFilter(this);
    LeaderTextEdit->viewport()->installEventFilter(this);
    connect(TextFontBtn, &QPushButton::clicked, this, &TLeaderTextDlg::TextFontBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TLeaderTextDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TLeaderTextDlg::reject);
    connect(btnSpellCheck, &QPushButton::clicked, this,
            [this] { TVeskCommonDataModuleUnit::current().CheckControl(LeaderTextEdit); });
    FormShow();
}

TLeaderTextDlg::~TLeaderTextDlg() = default;

// Loads m_values afresh and overwrites the widgets, so a call after the user has started editing
// would drop those edits, a picked font included.
void TLeaderTextDlg::FormShow()
{
    LeaderTextRules::load(m_job, m_takeoffSettings, m_mark, m_floor, m_values);
    LeaderTextEdit->setPlainText(m_values.text);
    ShowLeaderEdit->setChecked(m_values.showLeader);
    sebArrowRatio->setValue(m_values.arrowRatio);
}

bool TLeaderTextDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick && Watched == LeaderTextEdit->viewport()) {
        InsertShortCutNote();
        // Swallowing the event keeps the edit from also selecting the word under the mouse.
        return true;
    }
    if (Event->type() == QEvent::FocusOut && Watched == LeaderTextEdit && m_settings.GetDoSpellCheck())
        TVeskCommonDataModuleUnit::current().CheckControl(LeaderTextEdit);
    return QDialog::eventFilter(Watched, Event);
}

// Works on the text now in the edit, not on m_values.text, so unsaved typing is kept. setPlainText
// also clears the undo history; a cancelled picker leaves the edit untouched.
void TLeaderTextDlg::InsertShortCutNote()
{
    QString name;
    if (ShowShortCutNoteDlg(this, m_settings, m_systemPath, m_dataBasePath, m_sharedDataBasePath, name))
        LeaderTextEdit->setPlainText(LeaderTextRules::appendNoteReference(LeaderTextEdit->toPlainText(), name));
}

void TLeaderTextDlg::TextFontBtnClick()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(m_values.font), this);
    if (ok)
        m_values.font = fromQFont(chosen, m_values.font);
}

void TLeaderTextDlg::OKBtnClick()
{
    // The check runs before the text is read below, so a correction it makes in the edit is part
    // of what gets stored.
    if (m_settings.GetDoSpellCheck()) {
        TVeskCommonDataModuleUnit& spell = TVeskCommonDataModuleUnit::current();
        spell.StartSequenceCheck();
        spell.CheckWinControl(LeaderTextEdit);
        spell.StopSequenceCheck();
    }
    m_values.text = LeaderTextEdit->toPlainText();
    m_values.showLeader = ShowLeaderEdit->isChecked();
    m_values.arrowRatio = sebArrowRatio->value();
    LeaderTextRules::store(m_job, m_takeoffSettings, m_mark, m_floor, m_values);
    accept();
}

// Nothing is copied back from the widgets here. The rules are given m_new so that they can tell a
// newly made leader from an existing one.
void TLeaderTextDlg::reject()
{
    LeaderTextRules::cancel(m_job, m_mark, m_floor, m_new);
    QDialog::reject();
}

bool ShowLeaderTextDlg(QWidget* Parent, TTakeoffData& Job, const TLumoraSystemData& Settings,
                       TTakeoffSystemdata& TakeoffSettings, int Mark, int Floor, bool NewLeader,
                       const QString& SystemPath, const QString& DataBasePath, const QString& SharedDataBasePath)
{
    TLeaderTextDlg dialog(Parent, Job, Settings, TakeoffSettings, Mark, Floor, NewLeader, SystemPath, DataBasePath,
                          SharedDataBasePath);
    return dialog.exec() == QDialog::Accepted;
}
