#pragma once

#include "takeoff/a3/composer/A3ComposerRules.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class A3ConnectionHandOver;
class PrinterDialogService;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TKXNumEdit;
class TA3Dlg;

// The sheet of the composer: the built sheet drawn once into a cached
// image, repainted from it.
class A3SheetView final : public QWidget {
public:
    A3SheetView(A3ComposerRules& rules, QWidget* parent);
    // Draws the sheet again into the cache (after a rebuild or a drop).
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    A3ComposerRules& m_rules;
    QImage m_cache;
};

// The overlay above the sheet: the selected graphic with its outline, and
// the mouse.
class A3OverlayView final : public QWidget {
public:
    A3OverlayView(A3ComposerRules& rules, TA3Dlg& dialog, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void updateAround(const TRect& before);
    A3ComposerRules& m_rules;
    TA3Dlg& m_dialog;
};

// "Site Issue Plan Setup": the composer of a floor's Site Issue Plan. Its
// rules are A3ComposerRules; this window shows them and routes the user's
// commands to them.
class TA3Dlg final : public QDialog {
public:
    TA3Dlg(const TakeoffDialogContext& context, QWidget* parent = nullptr,
           A3ComposerRules::SourceMaker sourceMaker = {}, A3ComposerRules::ListMaker listMaker = {});
    ~TA3Dlg() override;

    A3ComposerRules& rules() { return *m_rules; }
    A3SheetView* sheetView() const { return m_sheet; }
    A3OverlayView* overlay() const { return m_overlay; }
    QScrollArea* scrollArea() const { return m_scroll; }
    A3ConnectionHandOver& handOver() { return *m_handOver; }
    // The action reached by its menu captions (tests and the pop-ups).
    QAction* action(const QStringList& path) const;
    QMenu* popupFor(int kind) const;

    // The dialogs the commands open; tests replace them.
    std::function<std::optional<QFont>(const QFont& current, QColor& colour)> chooseFont;
    std::function<QString(const QString& start)> chooseLogo;
    void setPrinterDialogs(PrinterDialogService* dialogs);

    // The full rebuild with the controls shown again.
    void FormShow();
    // Repaint of the sheet and the overlay.
    void repaintSheet();
    void showControls();
    void ConnectionDetailClick();
    void closeComposer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    friend class A3OverlayView;
    void buildMenus();
    void buildControls();
    void placeViews();
    void takeViewSize();
    QAction* optionAction(QMenu* menu, const QString& caption, A3ComposerRules::Option option);

    std::unique_ptr<A3ComposerRules> m_rules;
    A3ConnectionHandOver* m_handOver = nullptr;
    std::unique_ptr<PrinterDialogService> m_ownPrinterDialogs;
    PrinterDialogService* m_printerDialogs = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    A3SheetView* m_sheet = nullptr;
    A3OverlayView* m_overlay = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QComboBox* m_paper = nullptr;
    QWidget* m_scalePanel = nullptr;
    TKXNumEdit* m_scale = nullptr;
    QPushButton* m_prevFloor = nullptr;
    QPushButton* m_nextFloor = nullptr;
    QPushButton* m_prevSheet = nullptr;
    QPushButton* m_nextSheet = nullptr;
    QSpinBox* m_sheetNumber[3] = {};
    QSpinBox* m_numberOfSheets = nullptr;
    QCheckBox* m_preliminary = nullptr;
    QCheckBox* m_landscape[3] = {};
    QLabel* m_sizeNotSuitable = nullptr;
    QLabel* m_floorLabel = nullptr;
    QMenu* m_memberMenu = nullptr;
    QMenu* m_popups[5] = {};
    QList<std::pair<QAction*, A3ComposerRules::Option>> m_options;
    QAction* m_zoomInItem = nullptr;
    QAction* m_zoomOutItem = nullptr;
    QAction* m_moveTo[2][3] = {};
    QAction* m_split = nullptr;
    QAction* m_merge = nullptr;
    bool m_settingUp = false;
    bool m_maximisedOnce = false;
    bool m_closed = false;
    int m_keptPrinterIndex = -1;
};

namespace A3ComposerDialog {

// ShowA3Dlg: the composer of the context's current floor, modal; the A3
// printer is current while it is open.
bool ShowA3Dlg(const TakeoffDialogContext& context, QWidget* owner);

} // namespace A3ComposerDialog
