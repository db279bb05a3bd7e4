/*
 * Ties a front-page host to the editor control that shows its template. The control is created
 * first, the host is then built on the control's rules object, and two callbacks lead back from
 * the control: one draws the border, the other opens the property sheet. Both work through plain
 * pointers, so teardown order matters.
 */
#include "drawing/forms/KelvraFrontEditBoxView.h"

#include "drawing/forms/KelvraFrontPropertySheet.h"
#include "drawing/forms/TKXEditFormBox.h"

KelvraFrontEditBoxView::KelvraFrontEditBoxView(
    const QString& ASystemPath, const QString& ADatabaseSystemPath, const TKelvraSystemData* AKelvraSystemData,
    TKelvraFrontData* AKelvraFrontData, const TClientData* AClientData,
    const TKelvraFrontEditBox::UserRecords& AUserRecords, bool AddVantreesData,
    const TLumoraClientdata* LumoraClientdata, const TLumoraSystemData* LumoraSystemData,
    const TTakeOffdataVariables* TakeOffdataVariables, int TakeOffLevel, QWidget* AParent)
    : m_editor(new TKXEditFormBox(AParent))
{
    // The host works on the rules inside the editor instead of a template of its own, so the
    // editor has to exist before this call.
    m_host = std::make_unique<TKelvraFrontEditBox>(ASystemPath, ADatabaseSystemPath, AKelvraSystemData,
                                                   AKelvraFrontData, AClientData, AUserRecords, AddVantreesData,
                                                   LumoraClientdata, LumoraSystemData, TakeOffdataVariables,
                                                   TakeOffLevel, &m_editor->rules());
    TKelvraFrontEditBox* host = m_host.get();
    m_editor->OnBkGndPaint = [host](TKXEditFormBox*, TKXDC& ADC) { host->DoDrawBorder(ADC); };
    // Without front data no handler is set, and the editor falls back to its default property
    // sheet.
    if (AKelvraFrontData)
        KelvraFrontPropertySheet::install(*m_editor, *AKelvraFrontData, ADatabaseSystemPath, AddVantreesData);
}

KelvraFrontEditBoxView::~KelvraFrontEditBoxView()
{
    // the host works on the editor's template, so it goes first
    if (m_editor) {
        // The QPointer is null when a parent window has already deleted the editor; then there are
        // no callbacks to clear and the delete below does nothing.
        m_editor->OnBkGndPaint = nullptr;
        m_editor->OnShowPropertySheet = nullptr;
    }
    m_host.reset();
    delete m_editor.data();
}
