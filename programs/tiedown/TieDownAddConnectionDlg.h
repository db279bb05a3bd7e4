#pragma once

#include "programs/tiedown/TieDownAddConnectionRules.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace TieDownAddConnectionDlg {

// "Add/Edit Connection": the editor of the connection catalogue.
class TAddConnectionDlg : public QDialog {
    Q_OBJECT

public:
    TAddConnectionDlg(const QString& SystemPath, QWidget* Parent = nullptr);
    ~TAddConnectionDlg() override;

    TieDownAddConnectionRules::TAddConnectionEditor& editor() { return *m_editor; }
    // The picture dialog: the chosen file, empty on Cancel. Tests put theirs.
    std::function<QString(const QString& Folder, const QString& Name)> PictureChooser;

    void ShowCurrentConnection();
    bool StoreCurrentConnection();
    void reject() override;

private:
    void readFields();
    void focusOn(TieDownAddConnectionRules::TFocus Focus);
    void updateButtons();
    void showPicture();
    void locationChanged(int Index);

    std::unique_ptr<TieDownAddConnectionRules::TAddConnectionEditor> m_editor;
    QComboBox* m_location = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_next = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_image = nullptr;
    QPushButton* m_selectPicture = nullptr;
};

} // namespace TieDownAddConnectionDlg

// Shows the editor modally over Parent on the catalogue of SystemPath; true
// when it closed with "Save and Exit" (the catalogue then written).
bool ShowAddConnectionDlg(QWidget* Parent, const QString& SystemPath,
                          const std::function<void(TieDownAddConnectionDlg::TAddConnectionDlg&)>& Prepare = {});
