#include "engine/loads/ReferencedMembers.h"

#include "core/controls/newkelvrawerr.h"
#include "engine/loads/LoadTransferContext.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/TKelvracompData.h"

using namespace KelvraCompMemberDataTransfer;

ReferencedMembers::ReferencedMembers(const LoadTransferContext& context) : m_context(context) { }

ReferencedMembers::~ReferencedMembers() = default;

double ReferencedMembers::Value(const QString& mark, bool axial, int r, int c, bool warn,
                                TAppliedCombinationValues& values)
{
    std::shared_ptr<Entry>& entry = m_marks[mark];
    if (!entry) {
        entry = std::make_shared<Entry>();
        entry->record = KELVRAcompconstants::CreateBeamDetails();
        ++m_reads;
        entry->result = FindLiveMark(m_context.MaterialCodeType, m_context.LastDataPath, m_context.LastFileName,
                                     m_context.Host, mark, *entry->record);
    }
    const MessageHost& host = m_context.Host;
    switch (entry->result) {
    case FindResult::Found:
        return CombinationOfMark(*entry->record, axial, r, c, values);
    case FindResult::ReadError:
        if (warn)
            newkelvrawerr::KELVRAShowMessage(
                (axial ? QStringLiteral("An error has occured while retrieving axial load data for ")
                       : QStringLiteral("An error has occured while retrieving reaction data for "))
                    + mark + u'.',
                host.application, host.screen);
        break;
    case FindResult::Missing:
        if (warn)
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("Warning. The reactions for mark ") + mark
                    + QStringLiteral(" could not be found on the file.\nCheck the loading patterns for member ")
                    + m_context.CompData->GetBM_Mark(),
                host.application, host.screen);
        break;
    case FindResult::Unopened:
        break;
    }
    values = TAppliedCombinationValues();
    return 0.0;
}
