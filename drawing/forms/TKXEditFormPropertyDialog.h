/*
 * Declares the dialog that edits an item's properties through a rules object it holds by value. A
 * caller fills rules(), calls showRules(), runs the dialog and, once it is accepted, calls
 * takeRules(). Controls, handlers and modal helpers are public, so other code can set, trigger or
 * replace them without a user at the screen.
 */
#pragma once

#include "drawing/forms/KXEditFormPropertyRules.h"
#include "drawing/forms/KXSpelling.h"

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>

// Names are enough here, because these types appear just as pointers or in a std::function
// signature.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QWidget;
class TKXImgCombo;
class TKXNumEdit;
class TKXVarEditor;

// "Object Properties": the item's pages, filled from and taken back into
// the rules, which the items read and write.
class TKXEditFormPropertyDialog : public QDialog {
    Q_OBJECT

public:
    // Leaves all tabs hidden until showRules() or AttachCustomElement() turns them on.
    explicit TKXEditFormPropertyDialog(QWidget* parent = nullptr);
    ~TKXEditFormPropertyDialog() override;

    KXEditFormPropertyRules& rules() { return m_rules; }
    // The rules onto the controls: pages, enabled sections, values.
    void showRules();
    // The controls' values back into the rules (after OK).
    void takeRules();
    // Opens the custom tab under the given caption; the dialog takes ownership of the child.
    void AttachCustomElement(const QString& ACaption, QWidget* ANewChild);
    const KXSpelling& spelling() const { return m_spelling; }

    // The modal helpers, replaceable by tests: true when confirmed.
    std::function<bool(QFont&)> pickFont;
    // The argument carries the current colour in and the chosen one out; the caller reads it back
    // after true.
    std::function<bool(QColor&)> pickColour;
    std::function<bool(QString&)> pickPicture;
    // Gives the exec() code instead of a bool: QDialog::Accepted lets the variable be inserted.
    std::function<int(TKXVarEditor&)> runVarEditor;

    // Controls.
    QTabWidget* Pages = nullptr;
    // The controls are plain pointers without ownership, since their Qt parents delete them.
    QWidget* BasicTab = nullptr;
    QWidget* TextTab = nullptr;
    QWidget* PictureTab = nullptr;
    QWidget* TableTab = nullptr;
    QWidget* CustomTab = nullptr;
    QLabel* LineSectionLabel = nullptr;
    QLabel* LineColourLabel = nullptr;
    QPushButton* LineColour = nullptr;
    QLabel* LineStyleLabel = nullptr;
    TKXImgCombo* LineStyle = nullptr;
    QLabel* LineThicknessLabel = nullptr;
    TKXNumEdit* LineThickness = nullptr;
    QLabel* LineThicknessUnitsLabel = nullptr;
    QLabel* LineThicknessPreview = nullptr;
    // Also becomes the parent of PanelRotationAngle when the rules place the angle beside the
    // rectangle settings.
    QWidget* PanelRectangleProperties = nullptr;
    QLabel* RectSectionLabel = nullptr;
    QCheckBox* RectRound = nullptr;
    QLabel* RectRadiusLabel = nullptr;
    TKXNumEdit* RectRadius = nullptr;
    QLabel* RectRadiusUnitsLabel = nullptr;
    QLabel* FontSectionLabel = nullptr;
    QPushButton* FontButton = nullptr;
    QLabel* FontNameLabel = nullptr;
    QLabel* FontSizeLabel = nullptr;
    QLabel* FontStyleLabel = nullptr;
    QLabel* TextAlignmentLabel = nullptr;
    QComboBox* TextAlignmentCombo = nullptr;
    QWidget* PanelRotationAngle = nullptr;
    QSpinBox* TextRotationAngleEdit = nullptr;
    QLabel* TextSectionLabel = nullptr;
    QLabel* TextLabel = nullptr;
    QTextEdit* TextBox = nullptr;
    QPushButton* TextInsertVariableButton = nullptr;
    QLabel* PictureSectionLabel = nullptr;
    QLabel* PictureFilenameLabel = nullptr;
    QLineEdit* PictureFilename = nullptr;
    QPushButton* PictureBrowseButton = nullptr;
    QCheckBox* PictureLockProportions = nullptr;
    QCheckBox* PictureOrigSizeLock = nullptr;
    QCheckBox* VanrSignatureFileSelect = nullptr;
    QLabel* TableSectionLabel = nullptr;
    QLabel* TableRowsLabel = nullptr;
    QSpinBox* TableRows = nullptr;
    QLabel* TableColumnsLabel = nullptr;
    QSpinBox* TableColumns = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void FontButtonClick();
    void LineColourClick();
    void TextInsertVariableButtonClick();
    void PictureBrowseButtonClick();
    // Misspelt words of the text box; empty when all are known.
    QStringList SpellCheck() const;

private:
    void SetFontStyleLabels();
    void updateSwatch();
    void updatePreview();

    // Holds colour and font live while the dialog is open, the other values as of the last
    // takeRules().
    KXEditFormPropertyRules m_rules;
    KXSpelling m_spelling;
    // A pointer, because it needs the text box's document, which exists only once the constructor
    // body has run that far.
    KXSpellHighlighter* m_highlighter = nullptr;
};
