#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/forms/KelvraFrontDataClass.h"

#include <QFile>
#include <QObject>

const QString TKelvraFrontEditBox::LoadErrorsMessage = QStringLiteral("There were errors while loading the file (%1).");

namespace {
constexpr int LayoutBufferSize = 1024;
}

TKelvraFrontEditBox::TKelvraFrontEditBox(const QString& ADatabaseSystemPath, TKelvraFrontData* AKelvraFrontData)
    : _KelvraFrontData(AKelvraFrontData), _DatabaseSystemPath(ADatabaseSystemPath)
{
    if (_KelvraFrontData)
        _KelvraFrontData->AttachTo(EditFormBox, _DatabaseSystemPath);
    EditFormBox.SetModified(false);
}

void TKelvraFrontEditBox::report(const QString& text) const
{
    PromptRequest request;
    request.type = mtError;
    request.text = text;
    showPrompt(request);
}

bool TKelvraFrontEditBox::LoadPageLayout(const QString& AFilename, const QString& LumoraSignatureFileName)
{
    bool loaded = false;
    if (!QFile::exists(AFilename)) {
        EditFormBox.Reset();
    } else {
        _TakeOffVariable = false;
        QFile file(AFilename);
        if (!file.open(QIODevice::ReadOnly)) {
            report(QObject::tr("Cannot open file \"%1\". %2").arg(AFilename, file.errorString()));
            EditFormBox.Reset();
        } else {
            TKXReader reader(&file, LayoutBufferSize);
            try {
                reader.ReadInteger();
                bool flag = false;
                if (!EditFormBox.Read(reader, flag, LumoraSignatureFileName)) {
                    // a newer or damaged template prints as an empty page
                    // rather than ending the run
                    EditFormBox.Reset();
                    report(EditFormBox.lastError() == KXEditFormBoxRules::NewerVersionMessage
                               ? EditFormBox.lastError()
                               : LoadErrorsMessage.arg(EditFormBox.lastError()));
                } else {
                    _TakeOffVariable = _TakeOffVariable || flag;
                    _DrawBorder = reader.ReadBoolean();
                    // files written before the supplier's border end here
                    try {
                        _DrawVantreesBorder = reader.ReadBoolean();
                    } catch (const TKXReadError&) {
                        _DrawVantreesBorder = false;
                    }
                    loaded = true;
                }
            } catch (const TKXReadError& e) {
                report(LoadErrorsMessage.arg(e.message()));
            }
        }
    }
    EditFormBox.repaint();
    return loaded;
}

bool TKelvraFrontEditBox::SavePageLayout(const QString& AFilename)
{
    QString error;
    const bool saved = AtomicSave::saveWith(
        AFilename,
        [&](QIODevice& device) {
            TKXWriter writer(&device, LayoutBufferSize);
            writer.WriteInteger(0);
            EditFormBox.Write(writer);
            writer.WriteBoolean(_DrawBorder);
            writer.WriteBoolean(_DrawVantreesBorder);
            return writer.FlushBuffer();
        },
        &error);
    if (!saved)
        report(error.isEmpty() ? QObject::tr("%1 could not be saved.").arg(AFilename) : error);
    return saved;
}

void TKelvraFrontEditBox::SetDrawBorder(bool Value)
{
    if (Value == _DrawBorder)
        return;
    _DrawBorder = Value;
    _Modified = true;
}

void TKelvraFrontEditBox::SetDrawVantreesBorder(bool Value)
{
    if (Value == _DrawVantreesBorder)
        return;
    _DrawVantreesBorder = Value;
    _Modified = true;
}

void TKelvraFrontEditBox::SetModified(bool Value)
{
    if (Value == Modified())
        return;
    _Modified = Value;
    EditFormBox.SetModified(Value);
}
