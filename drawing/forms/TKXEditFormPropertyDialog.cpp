/*
 * Builds a fixed-size dialog with one tab per kind of property and moves values between its
 * controls and a KXEditFormPropertyRules object. The path is a round trip: a caller fills rules(),
 * showRules() spreads them over the tabs, the user edits, and takeRules() collects the controls
 * after the dialog was accepted. Line colour and font are the exception, since their button
 * handlers write straight into m_rules and the controls just display the result. The nested modal
 * windows run through std::function members, which the constructor fills with the real dialogs, so
 * a replaced helper changes what a handler opens.
 */
#include "drawing/forms/TKXEditFormPropertyDialog.h"

#include "core/controls/TKXNumEdit.h"
#include "drawing/forms/TKXImgCombo.h"
#include "drawing/forms/TKXVarEditor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <climits>
#include <cmath>

namespace {

// TColor keeps red in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128,
// blue 255. Bits above these 24 are dropped.
QColor toQColor(TColor c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

// Inverse of toQColor() for the 24 colour bits: red 0, green 128, blue 255 packs to 0x8000 |
// 0xFF0000 = 0xFF8000. Alpha is not stored.
TColor toTColor(const QColor& c)
{
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

// Order matters here: the tabs exist before the controls that use them as parents, the line style
// list is filled after its combo has its width, and the signals are connected last, so none of the
// set-up calls reaches a handler. There is no layout; positions are pixels relative to each
// control's parent, which also owns and deletes the control.
TKXEditFormPropertyDialog::TKXEditFormPropertyDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Object Properties"));
    setFixedSize(745, 291);
    Pages = new QTabWidget(this);
    Pages->setGeometry(4, 4, 737, 248);
    // addTab() appends the page and takes ownership of it, so the order of the five calls below
    // fixes the tab order.
    auto page = [this](const char* caption) {
        auto* w = new QWidget;
        Pages->addTab(w, QString::fromLatin1(caption));
        return w;
    };
    BasicTab = page("Colours and Lines");
    TextTab = page("Text");
    PictureTab = page("Picture");
    TableTab = page("Table");
    CustomTab = page("Custom");
    auto label = [](QWidget* on, const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromLatin1(text), on);
        l->move(x, y);
        return l;
    };

    LineSectionLabel = label(BasicTab, "Line", 8, 8);
    LineColourLabel = label(BasicTab, "Colour:", 16, 32);
    LineColour = new QPushButton(BasicTab);
    LineColour->setGeometry(90, 28, 60, 20);
    LineStyleLabel = label(BasicTab, "Style:", 16, 60);
    LineStyle = new TKXImgCombo(BasicTab);
    LineStyle->setGeometry(90, 56, 110, 22);
    LineThicknessLabel = label(BasicTab, "Thickness:", 16, 92);
    LineThickness = new TKXNumEdit(BasicTab);
    LineThickness->setGeometry(90, 88, 60, 21);
    LineThickness->setFormat(KXNum_Real);
    LineThickness->setDecimalPlaces(2);
    LineThicknessUnitsLabel = label(BasicTab, "pt", 154, 92);
    LineThicknessPreview = new QLabel(BasicTab);
    LineThicknessPreview->setGeometry(16, 120, 180, 20);
    // Groups the rectangle controls so that showRules() can show or hide them with one call. Their
    // coordinates count from the panel's corner: x = 16 inside it is x = 256 on the tab.
    PanelRectangleProperties = new QWidget(BasicTab);
    PanelRectangleProperties->setGeometry(240, 0, 480, 200);
    RectSectionLabel = label(PanelRectangleProperties, "Rectangle", 8, 8);
    RectRound = new QCheckBox(QStringLiteral("Round Corners"), PanelRectangleProperties);
    RectRound->move(16, 30);
    RectRadiusLabel = label(PanelRectangleProperties, "Corner Radius:", 16, 60);
    RectRadius = new TKXNumEdit(PanelRectangleProperties);
    RectRadius->setGeometry(110, 56, 60, 21);
    RectRadius->setFormat(KXNum_Real);
    RectRadius->setDecimalPlaces(2);
    RectRadiusUnitsLabel = label(PanelRectangleProperties, "pt", 174, 60);
    PanelRectangleProperties->hide();

    FontSectionLabel = label(TextTab, "Font", 8, 8);
    FontButton = new QPushButton(QStringLiteral("Select a Font"), TextTab);
    FontButton->setGeometry(16, 28, 100, 25);
    label(TextTab, "Name:", 16, 60);
    FontNameLabel = label(TextTab, "", 60, 60);
    label(TextTab, "Size:", 16, 78);
    FontSizeLabel = label(TextTab, "", 60, 78);
    label(TextTab, "Style:", 16, 96);
    FontStyleLabel = label(TextTab, "", 60, 96);
    // These labels start empty and sit in no layout that would widen them when a font name
    // arrives, so they get their room in advance.
    for (QLabel* l : {FontNameLabel, FontSizeLabel, FontStyleLabel})
        l->setMinimumWidth(150);
    TextAlignmentLabel = label(TextTab, "Alignment:", 16, 120);
    TextAlignmentCombo = new QComboBox(TextTab);
    TextAlignmentCombo->setGeometry(90, 116, 100, 22);
    // AlignmentIndex in the rules is a position in this list, so reordering the texts changes what
    // a stored index means.
    TextAlignmentCombo->addItems(KXEditFormPropertyRulesTexts::Alignments);
    // Caption, spin box and unit share one panel because showRules() moves them together to
    // another tab when the rules ask for it.
    PanelRotationAngle = new QWidget(TextTab);
    PanelRotationAngle->setGeometry(16, 150, 200, 26);
    label(PanelRotationAngle, "Rotation Angle", 0, 4);
    TextRotationAngleEdit = new QSpinBox(PanelRotationAngle);
    TextRotationAngleEdit->setGeometry(96, 0, 60, 22);
    // A QSpinBox defaults to 0 to 99 and clamps what setValue() gives it, which would turn an
    // angle of 270 into 99. With the full int range the rules' value passes unchanged in both
    // directions.
    TextRotationAngleEdit->setRange(INT_MIN, INT_MAX);
    label(PanelRotationAngle, "(deg)", 160, 4);
    PanelRotationAngle->hide();
    TextSectionLabel = label(TextTab, "Text", 260, 8);
    TextLabel = label(TextTab, "Enter Text Here:", 268, 28);
    TextBox = new QTextEdit(TextTab);
    TextBox->setGeometry(268, 46, 450, 140);
    // The text travels to and from the rules as plain lines, so formatting in pasted text would be
    // lost anyway.
    TextBox->setAcceptRichText(false);
    TextInsertVariableButton = new QPushButton(QStringLiteral("Insert Variable"), TextTab);
    TextInsertVariableButton->setGeometry(268, 190, 100, 25);

    PictureSectionLabel = label(PictureTab, "Picture", 8, 8);
    PictureFilenameLabel = label(PictureTab, "Filename:", 16, 32);
    PictureFilename = new QLineEdit(PictureTab);
    PictureFilename->setGeometry(90, 28, 400, 21);
    PictureBrowseButton = new QPushButton(QStringLiteral("Browse"), PictureTab);
    PictureBrowseButton->setGeometry(496, 26, 75, 25);
    PictureLockProportions = new QCheckBox(QStringLiteral("Keep Original Proportions"), PictureTab);
    PictureLockProportions->move(16, 64);
    PictureOrigSizeLock = new QCheckBox(QStringLiteral("Lock To Original Size"), PictureTab);
    PictureOrigSizeLock->hide();
    VanrSignatureFileSelect = new QCheckBox(QStringLiteral("Signature File"), PictureTab);
    VanrSignatureFileSelect->move(16, 90);

    TableSectionLabel = label(TableTab, "Table", 8, 8);
    TableRowsLabel = label(TableTab, "Rows:", 16, 32);
    TableRows = new QSpinBox(TableTab);
    TableRows->setGeometry(90, 28, 60, 22);
    TableColumnsLabel = label(TableTab, "Columns:", 16, 60);
    TableColumns = new QSpinBox(TableTab);
    TableColumns->setGeometry(90, 56, 60, 22);
    // Widened for the same reason as the rotation angle: with the default range, 120 rows would
    // come back from takeRules() as 99.
    for (QSpinBox* s : {TableRows, TableColumns})
        s->setRange(INT_MIN, INT_MAX);

    btnSpellCheck = new QPushButton(this);
    btnSpellCheck->setGeometry(8, 258, 28, 25);
    btnSpellCheck->setToolTip(QStringLiteral("Check spelling"));
    btnSpellCheck->setText(QStringLiteral("abc"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(582, 258, 75, 25);
    OKButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setGeometry(662, 258, 75, 25);

    // everything starts off but the font labels, the rotation panel, the
    // text box, the file name and "Signature File"
    for (QWidget* w : std::initializer_list<QWidget*>{
             LineSectionLabel, LineColourLabel, LineColour, LineStyleLabel, LineStyle, LineThicknessLabel,
             LineThickness, LineThicknessUnitsLabel, LineThicknessPreview, RectSectionLabel, RectRound,
             RectRadiusLabel, RectRadius, RectRadiusUnitsLabel, FontSectionLabel, FontButton, TextAlignmentLabel,
             TextAlignmentCombo, TextSectionLabel, TextLabel, TextInsertVariableButton, PictureSectionLabel,
             PictureFilenameLabel, PictureBrowseButton, PictureLockProportions, TableSectionLabel, TableRowsLabel,
             TableRows, TableColumnsLabel, TableColumns})
        w->setEnabled(false);
    // Hiding a tab keeps its index, so indexOf() still finds the page when showRules() or
    // AttachCustomElement() turns it on.
    for (int i = Pages->count() - 1; i >= 0; --i)
        Pages->setTabVisible(i, false);
    // The samples are drawn to the combo's current width, so this has to follow its setGeometry()
    // call, which makes it 110 pixels wide.
    LineStyle->setupLineStyleComboBox();
    // Works on the text box's own document and on m_spelling, the same checker that SpellCheck()
    // asks.
    m_highlighter = new KXSpellHighlighter(TextBox->document(), m_spelling);

    // The default pickers change their argument on confirmation and leave it alone on cancel. This
    // one needs the flag, because getFont() returns the initial font when cancelled.
    pickFont = [this](QFont& font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        if (ok)
            font = chosen;
        return ok;
    };
    // A cancelled colour dialog returns an invalid QColor, so validity doubles as the answer.
    pickColour = [this](QColor& colour) {
        const QColor chosen = QColorDialog::getColor(colour, this);
        if (chosen.isValid())
            colour = chosen;
        return chosen.isValid();
    };
    // Here an empty name means cancel. The current file name is passed in as the starting place of
    // the file dialog.
    pickPicture = [this](QString& file) {
        const QString chosen = QFileDialog::getOpenFileName(this, QString(), file,
                                                            QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp)"));
        if (!chosen.isEmpty())
            file = chosen;
        return !chosen.isEmpty();
    };
    runVarEditor = [](TKXVarEditor& editor) { return editor.exec(); };

    connect(FontButton, &QPushButton::clicked, this, &TKXEditFormPropertyDialog::FontButtonClick);
    connect(LineColour, &QPushButton::clicked, this, &TKXEditFormPropertyDialog::LineColourClick);
    connect(TextInsertVariableButton, &QPushButton::clicked, this,
            &TKXEditFormPropertyDialog::TextInsertVariableButtonClick);
    connect(PictureBrowseButton, &QPushButton::clicked, this, &TKXEditFormPropertyDialog::PictureBrowseButtonClick);
    // textChanged also reports changes made by code, which textEdited would not, so the sample
    // line follows a value set by showRules() as well as typing.
    connect(LineThickness, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    // The new state goes into the rules before radiusEnabled() is asked, so the answer can take it
    // into account.
    connect(RectRound, &QCheckBox::toggled, this, [this](bool on) {
        m_rules.RoundCornersChecked = on;
        for (QWidget* w : std::initializer_list<QWidget*>{RectRadiusLabel, RectRadius, RectRadiusUnitsLabel})
            w->setEnabled(m_rules.radiusEnabled());
    });
    // Connected to clicked, not toggled, so that setChecked() in showRules() does not run it while
    // the dialog is being filled. The name typed so far goes into the rules first, because
    // setSignatureFileChecked() works on the rules; whatever PictureFilename holds afterwards is
    // put back into the field.
    connect(VanrSignatureFileSelect, &QCheckBox::clicked, this, [this](bool on) {
        m_rules.PictureFilename = PictureFilename->text();
        m_rules.setSignatureFileChecked(on);
        PictureFilename->setText(m_rules.PictureFilename);
        PictureBrowseButton->setEnabled(m_rules.browse);
    });
    connect(btnSpellCheck, &QPushButton::clicked, this, [this] { m_highlighter->rehighlight(); });
    // Accepting copies no control into the rules; that is left to the caller's takeRules().
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (m_rules.doAutomaticSpellCheck)
            m_highlighter->rehighlight();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TKXEditFormPropertyDialog::~TKXEditFormPropertyDialog() = default;

// Sections on hidden tabs are filled too. Calling it again overwrites edits that takeRules() has
// not fetched yet.
void TKXEditFormPropertyDialog::showRules()
{
    const KXEditFormPropertyRules& r = m_rules;
    // Must list the tabs in the order of KXEditFormPropertyRules::Page, because the loop index is
    // cast to that type.
    const QWidget* pages[] = {BasicTab, TextTab, PictureTab, TableTab, CustomTab};
    for (int p = 0; p < KXEditFormPropertyRules::PageCount; ++p)
        Pages->setTabVisible(Pages->indexOf(const_cast<QWidget*>(pages[p])),
                             r.pageVisible(KXEditFormPropertyRules::Page(p)));
    LineSectionLabel->setEnabled(r.lineHeading);
    for (QWidget* w : std::initializer_list<QWidget*>{LineColourLabel, LineColour})
        w->setEnabled(r.lineColour);
    for (QWidget* w : std::initializer_list<QWidget*>{LineStyleLabel, LineStyle})
        w->setEnabled(r.lineStyle);
    for (QWidget* w : std::initializer_list<QWidget*>{LineThicknessLabel, LineThickness, LineThicknessUnitsLabel,
                                                      LineThicknessPreview})
        w->setEnabled(r.lineThickness);
    PanelRectangleProperties->setVisible(r.rectanglePanelVisible);
    RectSectionLabel->setEnabled(r.rectHeading);
    RectRound->setEnabled(r.roundCorners);
    // If the state changes, this fires the toggled handler, which stores the same value and sets
    // the radius controls. Without a change nothing fires, so the loop below sets them in either
    // case.
    RectRound->setChecked(r.RoundCornersChecked);
    for (QWidget* w : std::initializer_list<QWidget*>{RectRadiusLabel, RectRadius, RectRadiusUnitsLabel})
        w->setEnabled(r.radiusEnabled());
    LineThickness->setValue(r.LineThickness);
    RectRadius->setValue(r.Radius);
    updateSwatch();

    FontSectionLabel->setEnabled(r.fontHeading);
    FontButton->setEnabled(r.fontButton);
    SetFontStyleLabels();
    TextAlignmentLabel->setEnabled(r.alignment);
    TextAlignmentCombo->setEnabled(r.alignment);
    TextAlignmentCombo->setCurrentIndex(r.AlignmentIndex);
    TextSectionLabel->setEnabled(r.textHeading);
    TextLabel->setEnabled(r.textInput);
    // Reverse of the split in takeRules(): the list "a", "", "b" becomes three lines with an empty
    // one in the middle.
    TextBox->setPlainText(r.Text.join(QLatin1Char('\n')));
    TextInsertVariableButton->setEnabled(r.insertVariable);
    switch (r.rotationPlace) {
    case KXEditFormPropertyRules::RotationPlace::Hidden:
        PanelRotationAngle->hide();
        break;
    case KXEditFormPropertyRules::RotationPlace::TextPage:
        PanelRotationAngle->show();
        break;
    case KXEditFormPropertyRules::RotationPlace::RectanglePanel:
        // Changing the parent hides a widget, so show() has to come after setParent(). The
        // position counts from the corner of the new parent, so move() follows it too.
        PanelRotationAngle->setParent(PanelRectangleProperties);
        PanelRotationAngle->move(220, 19);
        PanelRotationAngle->show();
        break;
    case KXEditFormPropertyRules::RotationPlace::PicturePage:
        PanelRotationAngle->setParent(PictureTab);
        PanelRotationAngle->move(32, 150);
        PanelRotationAngle->show();
        break;
    }
    TextRotationAngleEdit->setValue(r.RotationAngle);

    PictureSectionLabel->setEnabled(r.pictureHeading);
    PictureFilenameLabel->setEnabled(r.pictureFile);
    PictureFilename->setText(r.PictureFilename);
    PictureBrowseButton->setEnabled(r.browse);
    PictureLockProportions->setEnabled(r.lockProportions);
    PictureLockProportions->setChecked(r.LockProportionsChecked);
    VanrSignatureFileSelect->setVisible(r.signatureVisible);
    VanrSignatureFileSelect->setChecked(r.SignatureFileChecked);

    TableSectionLabel->setEnabled(r.tableHeading);
    TableRowsLabel->setEnabled(r.tableRows);
    TableRows->setEnabled(r.tableRows);
    TableColumnsLabel->setEnabled(r.tableColumns);
    TableColumns->setEnabled(r.tableColumns);
    TableRows->setValue(r.TableRows);
    TableColumns->setValue(r.TableColumns);
}

// Reads the controls as they stand, disabled and hidden ones included, so sections the user could
// not reach are written back as well. Without this call after Cancel, the edits held in these
// controls never get to the rules.
void TKXEditFormPropertyDialog::takeRules()
{
    KXEditFormPropertyRules& r = m_rules;
    r.LineThickness = LineThickness->Value();
    r.RoundCornersChecked = RectRound->isChecked();
    r.Radius = RectRadius->Value();
    r.RotationAngle = TextRotationAngleEdit->value();
    r.AlignmentIndex = TextAlignmentCombo->currentIndex();
    // An empty box gives a list with one empty string, not an empty list, since split() keeps
    // empty parts.
    r.Text = TextBox->toPlainText().split(QLatin1Char('\n'));
    r.PictureFilename = PictureFilename->text();
    r.LockProportionsChecked = PictureLockProportions->isChecked();
    r.SignatureFileChecked = VanrSignatureFileSelect->isChecked();
    r.TableRows = TableRows->value();
    r.TableColumns = TableColumns->value();
}

// The custom tab becomes the child's parent and so deletes it with the dialog. A later showRules()
// sets this tab's visibility from pageVisible() again, so the order of the two calls matters.
void TKXEditFormPropertyDialog::AttachCustomElement(const QString& ACaption, QWidget* ANewChild)
{
    const int i = Pages->indexOf(CustomTab);
    Pages->setTabVisible(i, true);
    Pages->setTabText(i, ACaption);
    ANewChild->setParent(CustomTab);
    ANewChild->show();
}

void TKXEditFormPropertyDialog::SetFontStyleLabels()
{
    FontNameLabel->setText(m_rules.FontName);
    FontSizeLabel->setText(QString::number(m_rules.FontSize));
    FontStyleLabel->setText(KXEditFormPropertyRules::FontStyleLabel(m_rules.FontStyle));
}

// Builds a QFont from the rules, lets pickFont change it and takes it apart again into name, size
// and style bits. On cancel the rules stay as they were.
void TKXEditFormPropertyDialog::FontButtonClick()
{
    QFont font(m_rules.FontName, m_rules.FontSize);
    font.setBold(m_rules.FontStyle & fontStyleBit(fsBold));
    font.setItalic(m_rules.FontStyle & fontStyleBit(fsItalic));
    font.setUnderline(m_rules.FontStyle & fontStyleBit(fsUnderline));
    font.setStrikeOut(m_rules.FontStyle & fontStyleBit(fsStrikeOut));
    if (!pickFont(font))
        return;
    m_rules.FontName = font.family();
    // The rules hold whole points, so a fraction is cut off: 10.5 becomes 10.
    m_rules.FontSize = static_cast<int>(font.pointSizeF());
    // Rebuilt from zero, so that styles the user switched off disappear instead of staying set
    // from the old value.
    TFontStyles style = 0;
    if (font.bold())
        style |= fontStyleBit(fsBold);
    if (font.italic())
        style |= fontStyleBit(fsItalic);
    if (font.underline())
        style |= fontStyleBit(fsUnderline);
    if (font.strikeOut())
        style |= fontStyleBit(fsStrikeOut);
    m_rules.FontStyle = style;
    SetFontStyleLabels();
}

// The picker works on a QColor, so the rules' value is converted on the way in and back on the way
// out; the swatch is refreshed after a confirmed choice.
void TKXEditFormPropertyDialog::LineColourClick()
{
    QColor colour = toQColor(m_rules.LineColour);
    if (!pickColour(colour))
        return;
    m_rules.LineColour = toTColor(colour);
    updateSwatch();
}

void TKXEditFormPropertyDialog::updateSwatch()
{
    // name() gives #rrggbb, so the TColor 0x0000FF, pure red, reaches the style sheet as #ff0000.
    LineColour->setStyleSheet(QStringLiteral("background: %1; border: none").arg(toQColor(m_rules.LineColour).name()));
}

// Parses the field's text itself, so that input which is no number, such as an empty field, can be
// told apart and drawn one pixel wide.
void TKXEditFormPropertyDialog::updatePreview()
{
    QPixmap preview(LineThicknessPreview->size());
    preview.fill(palette().button().color());
    QPainter painter(&preview);
    bool ok = false;
    const double thickness = LineThickness->text().toDouble(&ok);
    // Rounded to whole pixels, with halves going to the even neighbour in the default rounding
    // mode: 1.5 and 2.5 both give 2. A thickness of 0.4 gives 0, which Qt draws as a one-pixel
    // line.
    painter.setPen(QPen(Qt::black, ok ? std::nearbyint(thickness) : 1.0));
    painter.drawLine(0, preview.height() / 2, preview.width(), preview.height() / 2);
    painter.end();
    LineThicknessPreview->setPixmap(preview);
}

// Just the field changes here; the rules learn the name in takeRules(), or earlier if the
// signature box is clicked.
void TKXEditFormPropertyDialog::PictureBrowseButtonClick()
{
    QString file = PictureFilename->text();
    if (pickPicture(file))
        PictureFilename->setText(file);
}

void TKXEditFormPropertyDialog::TextInsertVariableButtonClick()
{
    TKXVarEditor editor(this);
    // A path P is inserted as $(P) at the cursor, replacing any selected text. textCursor()
    // returns a copy, but inserting through it edits the document itself. OK without a selected
    // variable inserts nothing.
    if (runVarEditor(editor) == QDialog::Accepted && editor.SelectedVar())
        TextBox->textCursor().insertText(QStringLiteral("$(") + editor.SelectedVar()->GetFullPath() + QLatin1Char(')'));
    TextBox->setFocus();
}

// The ranges are offsets into the checked string, so the same text must serve for the check and
// for mid(): start 4 and length 3 take the characters 4 to 6.
QStringList TKXEditFormPropertyDialog::SpellCheck() const
{
    QStringList wrong;
    const QString text = TextBox->toPlainText();
    for (const auto& [start, length] : m_spelling.misspelt(text))
        wrong << text.mid(start, length);
    return wrong;
}
